#include "databases/list_file.h"

#include "databases/list_values.h"
#include "engine/engine_error.h"
#include "engine/program_state.h"
#include "engine/xml_helpers.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <sstream>
#include <string>
#include <system_error>
#include <unistd.h>

const char* ListRootName(ListKind kind)
{
    switch (kind) {
    case ListKind::Materials:
    case ListKind::Cores:
        return "OrvelMaterials";
    case ListKind::Profiles:
        return "OrvelProfiles";
    case ListKind::Glazing:
        return "OrvelGlazing";
    case ListKind::FloorCovers:
        return "OrvelFloorCover";
    case ListKind::Absorbers:
        return "OrvelAbsorption";
    }
    return "OrvelMaterials";
}

pugi::xml_node NewListDocument(pugi::xml_document& document, ListKind kind)
{
    document.reset();
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version").set_value("1.0");
    pugi::xml_node root = document.append_child(ListRootName(kind));
    AddXmlAttribute(root, "xmlns", ListNamespace);
    AddXmlAttribute(root, "Version", ProgramVersion);
    AddXmlAttribute(root, "Release", std::to_string(ProgramRelease));
    return root;
}

void LoadListDocument(pugi::xml_document& document, const std::filesystem::path& path)
{
    const pugi::xml_parse_result result = document.load_file(path.c_str());
    if (result.status == pugi::status_file_not_found || result.status == pugi::status_io_error)
        throw ListFileError("", "The file cannot be opened");
    if (!result)
        throw ListFileError("", std::string("The file is not well-formed XML: ") + result.description() +
                                    " at offset " + std::to_string(result.offset));
    if (!document.document_element())
        throw ListFileError("", "The file holds no root element");
}

std::vector<pugi::xml_node> ListRecordNodes(const pugi::xml_document& document)
{
    std::vector<pugi::xml_node> records;
    for (pugi::xml_node child : document.document_element().children())
        if (child.type() == pugi::node_element)
            records.push_back(child);
    return records;
}

void SaveListDocument(const pugi::xml_document& document, const std::filesystem::path& path)
{
    std::ostringstream text;
    document.save(text, "  ", pugi::format_indent, pugi::encoding_utf8);
    const std::string bytes = text.str();

    std::random_device seed;
    std::filesystem::path temporary = path;
    temporary += ".tmp" + std::to_string(seed() % 1000000u);
    auto fail = [&](const std::string& what) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw EngineError("Cannot write " + path.string() + ": " + what);
    };

    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr)
        fail(std::strerror(errno));
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() &&
                         std::fflush(file) == 0 && ::fsync(fileno(file)) == 0;
    const int error = errno;
    if (std::fclose(file) != 0 || !written)
        fail(std::strerror(written ? errno : error));
    std::error_code renamed;
    std::filesystem::rename(temporary, path, renamed);
    if (renamed)
        fail(renamed.message());
}
