/*
 * Builds the shipped table of flanking limits, one spectrum for each junction index. It also looks
 * a junction's limit up by index, giving a shared zero spectrum for an index outside the table.
 */
#include "engine/flanking_limits.h"

namespace {

// Bands 50 Hz to 5 kHz of one junction, placed at indices 4 to 24.
constexpr spectrum Limit(const std::array<double, 21>& bands)
{
    // The value-initialised spectrum leaves every index outside 4 to 24 at 0. For example,
    // bands[0] lands at s[4] and bands[20] at s[24].
    spectrum s{};
    for (std::size_t i = 0; i < bands.size(); ++i)
        s[i + 4] = bands[i];
    return s;
}

} // namespace

std::array<spectrum, 31> StandardFlankingLimits()
{
    // Entries that are not assigned below, the custom entry 30 among them, stay all 0.
    std::array<spectrum, 31> t{};
    // Light-weight junctions.
    t[0] = Limit({35, 37, 39, 41, 43, 45, 47, 49, 52, 52, 52, 52, 51, 50, 46, 44, 46, 46, 47, 49, 51});
    t[1] = Limit({52, 54, 56, 58, 60, 62, 64, 66, 68, 70, 70, 70, 71, 72, 80, 80, 78, 72, 72, 78, 80});
    t[2] = Limit({47, 49, 51, 53, 55, 57, 59, 61, 63, 69, 70, 72, 75, 75, 75, 75, 80, 75, 70, 75, 78});
    t[3] = Limit({40, 42, 44, 46, 48, 50, 52, 54, 56, 58, 59, 57, 57, 62, 62, 66, 64, 64, 66, 72, 74});
    t[4] = Limit({39, 41, 43, 45, 47, 49, 51, 53, 55, 51, 50, 52, 57, 59, 59, 61, 67, 67, 71, 71, 78});
    // Masonry junctions.
    t[20] = Limit({41, 42, 43, 44, 45, 44, 45, 42, 41, 44, 47, 49, 52, 54, 57, 60, 63, 65, 66, 68, 70});
    t[21] = Limit({44, 45, 45, 44, 46, 44, 43, 46, 48, 51, 53, 56, 59, 61, 65, 66, 68, 69, 71, 73, 74});
    t[22] = Limit({46, 46, 44, 46, 45, 46, 48, 50, 53, 56, 58, 61, 63, 66, 68, 70, 71, 73, 74, 76, 78});
    t[23] = Limit({41, 42, 42, 41, 43, 41, 40, 43, 45, 48, 50, 53, 56, 58, 62, 63, 65, 66, 68, 70, 71});
    t[24] = Limit({41, 42, 42, 41, 44, 43, 43, 47, 50, 54, 57, 61, 65, 68, 73, 75, 78, 80, 83, 86, 88});
    return t;
}

namespace {

// This has static storage, so the reference returned for an out-of-range path stays valid after
// the call.
const spectrum NoLimit{};

} // namespace

const spectrum& FlankingLimitOf(const TFlankingLimits& limits, int path)
{
    // The size is cast to int so that a negative path compares as out of range instead of
    // wrapping.
    if (path < 0 || path >= static_cast<int>(limits.Limits.size()))
        return NoLimit;
    return limits.Limits[static_cast<std::size_t>(path)];
}
