#pragma once

#include <filesystem>
#include <string_view>

// Writes `bytes` to a temporary file beside the file `path` names, flushes it
// to the disk and renames it over that file, so a failure at any point leaves
// an existing file whole. A symbolic link is followed: its target receives the
// new contents and the link stays. An existing file keeps its permissions; one
// that may not be written, or that is not a regular file, is refused.
//
// Every save has a temporary file of its own ("<name>.<six characters>.saving"),
// locked while it is written, so two programs saving the same file at once never
// touch each other's half-written file: the last rename wins and the file is
// always one of the two saves whole. The temporary file is removed on every
// failure; one left by a save that was killed (unlocked and a minute old) is
// removed by the next save of the same file.
// Raises EngineError "Cannot write <path>: <reason>".
void ReplaceFileContents(const std::filesystem::path& path, std::string_view bytes);
