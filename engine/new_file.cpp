/*
 * Making, writing and placing the temporary each run inside NamingTheFile with the target path, so
 * every failure is reported against that path.
 */
#include "engine/new_file.h"

#include <utility>

TNewFile::TNewFile(std::filesystem::path path)
    : path_(std::move(path)), temporary_(NamingTheFile(path_, [this] { return TSaveTemporary(path_); }))
{
}

void TNewFile::Write(std::string_view bytes)
{
    NamingTheFile(path_, [&] { temporary_.Write(bytes); });
}

void TNewFile::Commit()
{
    NamingTheFile(path_, [this] { temporary_.PlaceNew(NewFileMode()); });
}
