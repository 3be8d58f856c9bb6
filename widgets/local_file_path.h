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

// LocalFilePath for the name a window keeps for its own file (a Save that asks for no
// name): a name that reads as `known`, the file the window opened or saved, is `known`, so
// that file is saved back by the bytes it was opened by even when another entry reads alike.
std::filesystem::path LocalFilePath(const QString& name, const std::filesystem::path& known);

// LocalFilePath for a name the user chose in a dialog or typed. Such a name may stand for
// any entry that reads as it, so one that several entries read as is refused, even when
// `open`, the file the window opened or saved, is among them. Only where no entry reads as
// it (the open file was removed since) does a name that reads as `open` keep its bytes.
std::filesystem::path ChosenFilePath(const QString& name, const std::filesystem::path& open);

// `path` as the windows show it: its bytes read as the platform reads a name.
QString ShownPath(const std::filesystem::path& path);
