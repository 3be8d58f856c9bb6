#include "engine/new_file.h"

#include "engine/engine_error.h"

#include <utility>

namespace {

// Made before the temporary file, so that a failure to make it names the file too.
TSaveTemporary MakeTemporary(const std::filesystem::path& path)
{
    try {
        return TSaveTemporary(path);
    } catch (const EngineError& error) {
        throw EngineError("Cannot write " + path.string() + ": " + error.what());
    }
}

} // namespace

TNewFile::TNewFile(std::filesystem::path path) : path_(std::move(path)), temporary_(MakeTemporary(path_))
{
}

template <typename Step>
void TNewFile::Run(Step step)
{
    try {
        step();
    } catch (const EngineError& error) {
        throw EngineError("Cannot write " + path_.string() + ": " + error.what());
    }
}

void TNewFile::Write(std::string_view bytes)
{
    Run([&] { temporary_.Write(bytes); });
}

void TNewFile::Commit()
{
    Run([&] { temporary_.PlaceNew(NewFileMode()); });
}
