#include "reports/section_canvas.h"

#include <cmath>
#include <numbers>

namespace {

// The direction from the centre (cx, cy) through (px, py) as a parameter angle of the
// ellipse with half axes rx and ry, in degrees from 0 to 360. A flat box has no
// parameter; its rays keep their plain direction.
double RayAngle(double cx, double cy, double rx, double ry, double px, double py)
{
    const double dx = px - cx;
    const double up = cy - py;
    const double radians = (rx > 0 && ry > 0) ? std::atan2(up / ry, dx / rx) : std::atan2(up, dx);
    double degrees = radians * 180.0 / std::numbers::pi;
    if (degrees < 0)
        degrees += 360.0;
    return degrees;
}

} // namespace

DrawFill FillOfTexture(std::int32_t texture)
{
    if (texture < 0 || texture > static_cast<std::int32_t>(DrawFill::DiagonalCross))
        return DrawFill::Clear;
    return static_cast<DrawFill>(texture);
}

DrawFill HatchOfTexture(std::int32_t texture)
{
    const DrawFill fill = FillOfTexture(texture);
    return fill == DrawFill::Solid ? DrawFill::Clear : fill;
}

ArcSweep ArcSweepOf(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    const double cx = (x1 + x2) / 2.0;
    const double cy = (y1 + y2) / 2.0;
    const double rx = std::abs(x2 - x1) / 2.0;
    const double ry = std::abs(y2 - y1) / 2.0;
    const double start = RayAngle(cx, cy, rx, ry, x3, y3);
    const double end = RayAngle(cx, cy, rx, ry, x4, y4);
    double span = end - start;
    if (span <= 0)
        span += 360.0;
    return {start, span};
}

void HatchedRectangle(TSectionCanvas& canvas, std::uint32_t fillColour, std::int32_t texture,
                      std::uint32_t hatchColour, int x1, int y1, int x2, int y2)
{
    canvas.SetBrush(fillColour);
    canvas.Rectangle(x1, y1, x2, y2);
    canvas.SetBrush(hatchColour, HatchOfTexture(texture));
    canvas.Rectangle(x1, y1, x2, y2);
}
