/*
 * Records drawing calls as DrawShape values: every primitive goes through Add, which copies the
 * current Pen and Brush into the new shape, so later pen or brush changes leave recorded shapes
 * alone. Arc and Text then fill their extra fields on the shape Add just appended.
 */
#include "app/cross_section_canvas.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace {

// The direction from the centre (cx, cy) through (px, py) as a parameter angle of the
// ellipse with half axes rx and ry, in degrees from 0 to 360. A flat box has no
// parameter; its rays keep their plain direction.
double RayAngle(double cx, double cy, double rx, double ry, double px, double py)
{
    const double dx = px - cx;
    // y is flipped because screen y grows downwards; dividing by the half axes gives the ellipse
    // parameter, e.g. box (0,0)-(200,100) and point (200,0): atan2(50/50, 100/100) is 45 degrees,
    // where the plain direction would be about 26.6.
    const double up = cy - py;
    const double radians = (rx > 0 && ry > 0) ? std::atan2(up / ry, dx / rx) : std::atan2(up, dx);
    double degrees = radians * 180.0 / std::numbers::pi;
    // atan2 returns -180 to 180 degrees; this moves negative angles into 0 to 360.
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

void TRecordingCanvas::Add(ShapeKind kind, std::vector<DrawPoint> points)
{
    DrawShape shape;
    shape.Kind = kind;
    shape.Pen = Pen;
    shape.Brush = Brush;
    shape.Points = std::move(points);
    shapes_.push_back(std::move(shape));
}

void TRecordingCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    Add(ShapeKind::Rectangle, {{x1, y1}, {x2, y2}});
}

void TRecordingCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    Add(ShapeKind::Ellipse, {{x1, y1}, {x2, y2}});
}

void TRecordingCanvas::Polygon(std::vector<DrawPoint> points)
{
    Add(ShapeKind::Polygon, std::move(points));
}

void TRecordingCanvas::Polyline(std::vector<DrawPoint> points)
{
    Add(ShapeKind::Polyline, std::move(points));
}

void TRecordingCanvas::Line(int x1, int y1, int x2, int y2)
{
    Add(ShapeKind::Polyline, {{x1, y1}, {x2, y2}});
}

void TRecordingCanvas::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    const double cx = (x1 + x2) / 2.0;
    const double cy = (y1 + y2) / 2.0;
    const double rx = std::abs(x2 - x1) / 2.0;
    const double ry = std::abs(y2 - y1) / 2.0;
    const double start = RayAngle(cx, cy, rx, ry, x3, y3);
    const double end = RayAngle(cx, cy, rx, ry, x4, y4);
    double span = end - start;
    // Equal rays give 0, which becomes 360 for the whole ellipse; start 300 and end 30 give -270,
    // so the span is 90.
    if (span <= 0)
        span += 360.0;
    Add(ShapeKind::Arc, {{x1, y1}, {x2, y2}});
    // Add leaves the angles at their defaults, so they are set on the shape it just appended.
    shapes_.back().StartAngle = start;
    shapes_.back().SpanAngle = span;
}

void TRecordingCanvas::Text(int x, int y, std::string text, int fontSize, TextPlacement placement, int span)
{
    Add(ShapeKind::Text, {{x, y}});
    DrawShape& shape = shapes_.back();
    shape.Text = std::move(text);
    shape.FontSize = fontSize;
    shape.Placement = placement;
    shape.Span = span;
}

void TRecordingCanvas::SetPen(std::uint32_t colour, int width)
{
    // The pen is always solid, whatever Dotted was before.
    Pen = DrawPen{colour, width, false};
}

void TRecordingCanvas::SetBrush(std::uint32_t colour, DrawFill fill)
{
    Brush = DrawBrush{colour, fill};
}
