#pragma once

// What a file held when the program last read or wrote it, so that a save can tell
// whether another program (or a second copy of this one) has changed the file since:
// such a file is not overwritten without asking.

#include <cstdint>
#include <filesystem>
#include <string_view>

struct TFileStamp {
    bool Exists = false;
    bool Readable = true;     // false: the file is there but could not be read
    std::uintmax_t Size = 0;  // bytes
    std::uint64_t Digest = 0; // of the contents
    bool operator==(const TFileStamp&) const = default;
};

// The stamp of a file holding `contents`.
TFileStamp StampOfBytes(std::string_view contents);

// The stamp of the file `path` as it is now: not existing, unreadable (never equal to
// the stamp of a file read), or its contents' stamp.
TFileStamp StampOfFile(const std::filesystem::path& path, std::uintmax_t limit);
