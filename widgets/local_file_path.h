#pragma once

// File names as the windows hold them (QString) and as the system holds them (bytes).
// The platform reads a name that is not valid UTF-8 with U+FFFD in place of the bytes it
// cannot read, and writes that character back: the file could be neither opened nor
// saved over under the name shown. Its bytes are found again in the folder's listing.

#include <QString>

#include <filesystem>

// The path of the file that `name` stands for: its UTF-8 bytes, except that a part
// holding U+FFFD that names nothing becomes the one entry of its folder whose name the
// platform reads as that part. With no such entry (a new file), or several, the part
// stays as it reads.
std::filesystem::path LocalFilePath(const QString& name);

// `path` as the windows show it: its bytes read as the platform reads a name.
QString ShownPath(const std::filesystem::path& path);
