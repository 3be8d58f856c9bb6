#include "engine/file_size_limit.h"

namespace {

struct SizeUnit {
    std::uintmax_t Bytes;
    const char* Name;
};

// The unit a limit reads best in.
SizeUnit UnitOf(std::uintmax_t limit)
{
    constexpr std::uintmax_t kilobyte = 1u << 10;
    constexpr std::uintmax_t megabyte = 1u << 20;
    if (limit >= megabyte)
        return {megabyte, "MB"};
    if (limit >= kilobyte)
        return {kilobyte, "KB"};
    return {1, "bytes"};
}

std::uintmax_t PowerOfTen(int exponent)
{
    std::uintmax_t power = 1;
    for (int i = 0; i < exponent; ++i)
        power *= 10;
    return power;
}

// `bytes` in `unit`, rounded to the nearest at `decimals` decimals, times 10^decimals.
std::uintmax_t Scaled(std::uintmax_t bytes, SizeUnit unit, int decimals)
{
    const std::uintmax_t scale = PowerOfTen(decimals);
    return bytes / unit.Bytes * scale + ((bytes % unit.Bytes) * scale + unit.Bytes / 2) / unit.Bytes;
}

std::string Text(std::uintmax_t scaled, int decimals, SizeUnit unit)
{
    const std::uintmax_t scale = PowerOfTen(decimals);
    std::string text = std::to_string(scaled / scale);
    if (decimals > 0) {
        const std::string fraction = std::to_string(scaled % scale);
        text += "." + std::string(static_cast<std::size_t>(decimals) - fraction.size(), '0') + fraction;
    }
    return text + " " + unit.Name;
}

} // namespace

std::optional<std::string> SizeExcess(std::uintmax_t size, std::uintmax_t limit, const std::string& kind)
{
    if (size <= limit)
        return std::nullopt;
    const SizeUnit unit = UnitOf(limit);
    const int limitDecimals = limit % unit.Bytes == 0 ? 0 : 1;
    const std::uintmax_t shownLimit = Scaled(limit, unit, limitDecimals);
    // Whole units when it is, else one decimal, or as many more as it takes for the size to
    // read as more than the limit.
    int decimals = size % unit.Bytes == 0 ? 0 : 1;
    auto readsAsMore = [&] {
        return Scaled(size, unit, decimals) * PowerOfTen(limitDecimals) > shownLimit * PowerOfTen(decimals);
    };
    while (decimals < 9 && !readsAsMore())
        ++decimals;
    return "the file holds " + Text(Scaled(size, unit, decimals), decimals, unit) + ", more than the " +
           Text(shownLimit, limitDecimals, unit) + " a " + kind + " file may hold";
}
