#pragma once

// File names as the windows hold them (QString) and as the system holds them (bytes).
// The platform reads a name that is not valid UTF-8 with U+FFFD in place of the bytes it
// cannot read, and writes that character back: the file could be neither opened nor
// saved over under the name shown. Its bytes are found again in the folder's listing, and
// a name that several entries of a folder read as is refused, never taken for one of them.

#include <QString>

#include <filesystem>

// The path of the file `name` stands for: its UTF-8 bytes, except that a part holding
// U+FFFD is the one entry of its folder that the platform reads as that part (with none, a
// new file, the part keeps its UTF-8 bytes). A part that several entries read as ("x\xE9"
// beside "x\xE8", or beside an "x" followed by a real U+FFFD) raises EngineError naming
// the folder and the name.
std::filesystem::path LocalFilePath(const QString& name);

// LocalFilePath, except that a name that reads as `known`, the file a window opened or
// saved, is `known`: that file is saved back by the bytes it was opened by.
std::filesystem::path LocalFilePath(const QString& name, const std::filesystem::path& known);

// `path` as the windows show it: its bytes read as the platform reads a name.
QString ShownPath(const std::filesystem::path& path);
