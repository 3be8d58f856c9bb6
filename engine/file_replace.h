#pragma once

#include <filesystem>
#include <string_view>

// Writes `bytes` to a temporary file beside the file `path` names, flushes it
// to the disk and renames it over that file, so a failure at any point leaves
// an existing file whole. A symbolic link is followed: its target receives the
// new contents and the link stays. An existing file keeps its permissions; one
// that may not be written is refused. The temporary file is removed on every
// failure, and one left by an earlier save that was killed is removed too.
// Raises EngineError "Cannot write <path>: <reason>".
void ReplaceFileContents(const std::filesystem::path& path, std::string_view bytes);
