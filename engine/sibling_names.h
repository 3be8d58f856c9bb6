#pragma once

// The files a save puts beside the file it saves (its temporary file, its lock) are named
// after it: "<name><suffix>". A name near the file system's limit for one name leaves no
// room for the suffix; it is then shortened, at a character boundary, to what fits.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

// What the name of a file beside `target` starts with when its suffix has
// `suffixLength` bytes: the target's name, or as much of it as fits.
std::string SiblingStem(const std::filesystem::path& target, std::size_t suffixLength);

// The path of the file beside `target` named by its stem and `suffix`.
std::filesystem::path SiblingPath(const std::filesystem::path& target, std::string_view suffix);

// The folder that holds `target` ("." for a bare name).
std::filesystem::path FolderOf(const std::filesystem::path& target);

// Whether the name `path` still leads to the open file `file` (itself, not through a
// link): a file beside the target is removed by its name only while it does.
bool StillNamed(int file, const std::filesystem::path& path);
