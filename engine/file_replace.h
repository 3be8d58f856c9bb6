#pragma once

#include <filesystem>
#include <string_view>

// Writes `bytes` to a temporary file beside `path`, flushes it to the disk and
// renames it over `path`, so a failure at any point leaves an existing file
// whole. Raises EngineError "Cannot write <path>: <reason>".
void ReplaceFileContents(const std::filesystem::path& path, std::string_view bytes);
