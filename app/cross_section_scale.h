#pragma once

// The scale of the cross-section: lengths in metres become whole pixels by rounding,
// halves to the even neighbour. A length the picture cannot hold (not finite, or beyond
// a hundred metres) is held at that bound, so that no sum of lengths leaves the integers.

#include <algorithm>
#include <cmath>

namespace CrossSectionScale {

// The farthest a pixel length may reach; far beyond any picture.
constexpr double LargestPixels = 100000;
// The most sheets a layer is drawn with.
constexpr int MostLinings = 100;
// No shape is begun beyond this coordinate: the picture ends long before.
constexpr int PictureExtent = 4000;

// `metres` × `pixelsPerMetre`, rounded.
inline int Pixels(double metres, double pixelsPerMetre)
{
    const double value = metres * pixelsPerMetre;
    if (!std::isfinite(value))
        return 0;
    return static_cast<int>(std::nearbyint(std::clamp(value, -LargestPixels, LargestPixels)));
}

// Whole millimetres: one pixel per millimetre.
inline int Millimetres(double metres)
{
    return Pixels(metres, 1000);
}

// A lining count the drawing can hold.
inline int Linings(int count)
{
    return std::clamp(count, 0, MostLinings);
}

// A depth beyond `limit` pixels is drawn with a tenth of its excess.
inline int Compressed(int depth, int limit)
{
    return depth > limit ? limit + (depth - limit) / 10 : depth;
}

} // namespace CrossSectionScale
