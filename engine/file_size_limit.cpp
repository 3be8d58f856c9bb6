#include "engine/file_size_limit.h"

namespace {

std::string Megabytes(std::uintmax_t bytes)
{
    constexpr std::uintmax_t megabyte = 1u << 20;
    return std::to_string((bytes + megabyte - 1) / megabyte) + " MB";
}

} // namespace

std::optional<std::string> SizeExcess(std::uintmax_t size, std::uintmax_t limit, const std::string& kind)
{
    if (size <= limit)
        return std::nullopt;
    return "the file holds " + Megabytes(size) + ", more than the " + Megabytes(limit) + " a " + kind +
           " file may hold";
}
