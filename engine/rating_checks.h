#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <string_view>

// Guards shared by the single-number ratings. A rating reads only finite band
// values and hands back only finite, representable numbers; anything else ends
// the calculation with an EngineError. Nothing here allocates unless it throws.

[[noreturn]] void ThrowNonFiniteBand(std::string_view rating, double centre);
[[noreturn]] void ThrowNotFinite(std::string_view rating, std::string_view what);
[[noreturn]] void ThrowOutOfRange(std::string_view rating);
[[noreturn]] void ThrowBadRangeType(std::string_view rating, int rangeType);

// Throws unless every value of bands first..last is finite.
template <std::size_t N>
void RequireFiniteBands(const std::array<double, N>& values, const std::array<double, N>& centres, int first,
                        int last, std::string_view rating)
{
    for (int i = first; i <= last; ++i)
        if (!std::isfinite(values[i]))
            ThrowNonFiniteBand(rating, centres[i]);
}

inline void RequireFiniteValue(double value, std::string_view rating, std::string_view what)
{
    if (!std::isfinite(value))
        ThrowNotFinite(rating, what);
}

// The largest rating a fit may reach; far beyond any real spectrum, and small
// enough that the fit's integer steps stay exact and fit an int.
inline constexpr double MaxFitRating = 1.0e9;

// Round (halves to even) to an int; throws when the value is not finite or not an int.
inline int RoundRating(double value, std::string_view rating)
{
    if (!(std::fabs(value) <= 2.0e9))
        ThrowOutOfRange(rating);
    return static_cast<int>(std::nearbyint(value));
}

inline double FiniteRating(double value, std::string_view rating)
{
    if (!std::isfinite(value))
        ThrowOutOfRange(rating);
    return value;
}
