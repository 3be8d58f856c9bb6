/*
 * Turns a slit leak's metre dimensions into the drawn picture: sizes are rounded to millimetres,
 * mapped to pixels by piecewise scales that compress ever more as they grow, and the slit length
 * sets the perspective of the receding edges. Any other leak kind returns the picture unshown,
 * with its defaults.
 */
#include "engine/leak_picture.h"

#include "engine/number_format.h"

#include <cmath>

namespace {
constexpr int EdgeSlitCentreY = 175;
constexpr double DimensionLineHeight = 0.01; // m

int Round(double value)
{
    return static_cast<int>(std::nearbyint(value));
}
} // namespace

int LeakPictureSlitHeight(int a)
{
    // Small gaps are drawn to scale, larger ones ever more compressed.
    if (a < 2)
        return 2;
    if (a <= 34)
        return a;
    if (a <= 69)
        return (a - 35) / 2 + 35;
    if (a >= 75 && a <= 124)
        return (a - 55) / 4 + 55;
    return Round((1.0 - 30.0 / a) * 100.0);
}

int LeakPictureSlitDepth(int b)
{
    if (b <= 20)
        return b;
    if (b <= 199)
        return (b - 20) / 4 + 20;
    if (b <= 449)
        return (b - 200) / 5 + 65;
    return Round((1.0 - 18.75 / b) * 120.0);
}

TLeakPicture LeakPictureGeometry(const TLeakageParameters& lp, char decimalSeparator)
{
    TLeakPicture picture;
    picture.Shown = lp.LeakType == SlitLeak;
    if (!picture.Shown)
        return picture;
    picture.SlitCentred = lp.SPosition != 1;
    picture.SlitCentreY = picture.SlitCentred ? 0 : EdgeSlitCentreY;
    picture.SlitHeight = LeakPictureSlitHeight(Round(1000.0 * lp.height));
    picture.SlitDepth = LeakPictureSlitDepth(Round(1000.0 * lp.slitdepth));
    // Rises from 0.1 at zero length towards 1: a 4 m slit gives (1 − 1/5)·0.9 + 0.1 = 0.82.
    picture.RecedingScale = (1.0 - 1.0 / (lp.length + 1.0)) * 0.9 + 0.1;
    picture.HeightDimension = lp.height > DimensionLineHeight;
    // Always metric, whatever the display units.
    picture.LengthLabel = FormatGeneral(lp.length, 15, decimalSeparator) + "m";
    picture.DepthLabel = FormatGeneral(lp.slitdepth * 1000.0, 15, decimalSeparator) + "mm";
    picture.HeightLabel = FormatGeneral(lp.height * 1000.0, 15, decimalSeparator) + "mm";
    return picture;
}
