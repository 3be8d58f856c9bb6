#pragma once

// Reads a file that a user names (a project, a list): only a regular file is read,
// so that a named pipe, a device or a folder given as a file is refused at once
// instead of holding the program in a read that never ends; and only up to a size
// limit, beyond which a file is refused before it is read.

#include <cstdint>
#include <filesystem>
#include <string>

// The whole contents of `path`. Raises EngineError with the reason: "the file cannot
// be read (<system reason>)", "it is not a regular file" or the text of
// SizeExcess for a `kind` file larger than `limit`.
std::string ReadRegularFile(const std::filesystem::path& path, std::uintmax_t limit, const std::string& kind);
