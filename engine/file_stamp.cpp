/*
 * Turns a file's contents into a stamp of size and 64-bit digest, and stamps a file on disk by
 * reading it whole. A missing file gives the default stamp, and a file that cannot be read gives
 * an unreadable one.
 */
#include "engine/file_stamp.h"

#include "engine/engine_error.h"
#include "engine/file_read.h"

#include <system_error>

TFileStamp StampOfBytes(std::string_view contents)
{
    // 64-bit FNV-1a: two different saves of a project all but never share a digest.
    std::uint64_t digest = 14695981039346656037ull;
    for (const char c : contents) {
        digest ^= static_cast<unsigned char>(c);
        digest *= 1099511628211ull;
    }
    return {true, true, contents.size(), digest};
}

TFileStamp StampOfFile(const std::filesystem::path& path, std::uintmax_t limit)
{
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    // A status error other than not_found falls through to the read, which raises, so the caller
    // gets the unreadable stamp.
    if (status.type() == std::filesystem::file_type::not_found)
        return {};
    try {
        return StampOfBytes(ReadRegularFile(path, limit, "stamped"));
    } catch (const EngineError&) {
        // StampOfBytes always sets Readable, so this stamp never equals that of any file that was
        // read.
        return {true, false, 0, 0};
    }
}
