#include "engine/file_size_limit.h"

#include <system_error>

namespace {

std::string Megabytes(std::uintmax_t bytes)
{
    constexpr std::uintmax_t megabyte = 1u << 20;
    return std::to_string((bytes + megabyte - 1) / megabyte) + " MB";
}

} // namespace

std::optional<std::string> FileSizeExcess(const std::filesystem::path& path, std::uintmax_t limit,
                                          const std::string& kind)
{
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (error)
        return std::nullopt;
    // Opening a named pipe would wait for a writer for ever: only a regular file is opened.
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        return "it is not a regular file";
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error)
        return std::nullopt;
    return SizeExcess(size, limit, kind);
}

std::optional<std::string> SizeExcess(std::uintmax_t size, std::uintmax_t limit, const std::string& kind)
{
    if (size <= limit)
        return std::nullopt;
    return "the file holds " + Megabytes(size) + ", more than the " + Megabytes(limit) + " a " + kind +
           " file may hold";
}
