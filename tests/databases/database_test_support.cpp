/*
 * Gives the database tests a temporary folder, a list file built by the program's own writer, and
 * a whole file read back as text. The folder is made on construction and deleted with everything
 * in it on destruction.
 */
#include "database_test_support.h"

#include "engine/program_state.h"

#include <fstream>
#include <random>
#include <sstream>

ScratchFolder::ScratchFolder()
{
    std::random_device seed;
    // A random suffix keeps separate test runs from sharing one folder.
    path_ = std::filesystem::temp_directory_path() / ("orvel-databases-" + std::to_string(seed()));
    std::filesystem::create_directories(path_);
}

ScratchFolder::~ScratchFolder()
{
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void WriteListFile(const std::filesystem::path& path, ListKind kind, int count,
                   const std::function<void(pugi::xml_node, int)>& add)
{
    pugi::xml_document document;
    const pugi::xml_node root = NewListDocument(document, kind);
    for (int i = 0; i < count; ++i)
        add(root, i);
    SaveListDocument(document, path);
}

std::string ReadWholeFile(const std::filesystem::path& path)
{
    // Binary mode returns the bytes exactly as they are on disk.
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}
