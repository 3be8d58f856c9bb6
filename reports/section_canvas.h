#pragma once

// The drawing primitives every cross-section is drawn with, the main window's and the
// report's alike: pens and brushes of the records' 0x00BBGGRR colours and texture
// numbers, and a canvas with a current pen and brush, as a window canvas works. The
// window's canvas records the shapes in pixels; the report's maps each point to the page.
// The symbols and hatches both pictures share are drawn on this canvas.

#include <cstdint>
#include <vector>

// Colours the drawing uses, as 0x00BBGGRR numbers.
namespace DrawColour {
constexpr std::uint32_t Black = 0x000000;
constexpr std::uint32_t White = 0xFFFFFF;
constexpr std::uint32_t Gray = 0x808080;
constexpr std::uint32_t Silver = 0xC0C0C0;
constexpr std::uint32_t Maroon = 0x000080;
constexpr std::uint32_t Green = 0x008000;
constexpr std::uint32_t Yellow = 0x00FFFF;
constexpr std::uint32_t Red = 0x0000FF;
constexpr std::uint32_t Navy = 0x800000;
constexpr std::uint32_t Aqua = 0xFFFF00;
constexpr std::uint32_t SkyBlue = 0xF0CAA6;
constexpr std::uint32_t LightGray = 0xEEEEEE;
constexpr std::uint32_t Timber = 0xB7F0FF;
constexpr std::uint32_t Bonding = 0xB9D9FD;
constexpr std::uint32_t Incidence = 0x8A5A00;
} // namespace DrawColour

// The colour a record stores; the byte above blue is not a colour.
inline std::uint32_t ColourOfRecord(std::int32_t colour)
{
    return static_cast<std::uint32_t>(colour) & 0xFFFFFFu;
}

// How a shape is filled: a solid colour, nothing, or hatch lines of the colour over what
// lies below. The numbers are the texture numbers the records store.
enum class DrawFill : std::uint8_t {
    Solid,
    Clear,
    Horizontal,
    Vertical,
    ForwardDiagonal,  // lines falling from left to right
    BackwardDiagonal, // lines rising from left to right
    Cross,
    DiagonalCross
};
// The fill of a record's texture number; a number outside 0..7 fills nothing.
DrawFill FillOfTexture(std::int32_t texture);
// The hatch a texture draws over a filled face: its lines, or nothing for a solid texture.
DrawFill HatchOfTexture(std::int32_t texture);

struct DrawPen {
    std::uint32_t Colour = DrawColour::Black;
    int Width = 1;
    bool Dotted = false;
    bool operator==(const DrawPen&) const = default;
};

struct DrawBrush {
    std::uint32_t Colour = DrawColour::White;
    DrawFill Fill = DrawFill::Solid;
    bool operator==(const DrawBrush&) const = default;
};

struct DrawPoint {
    int X = 0;
    int Y = 0;
    bool operator==(const DrawPoint&) const = default;
};

// An arc given as a window canvas takes it: the box of its ellipse, and the rays from the
// box's centre through a start and an end point, drawn counter-clockwise; as angles of the
// ellipse's own parameter (degrees, 0 to the right, 90 up). Equal rays give the whole
// ellipse. A uniform scale of the box and the points keeps the angles.
struct ArcSweep {
    double StartAngle = 0;
    double SpanAngle = 0;
};
ArcSweep ArcSweepOf(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);

class TSectionCanvas {
  public:
    virtual ~TSectionCanvas() = default;

    DrawPen Pen;
    DrawBrush Brush;

    virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
    virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
    virtual void Polygon(std::vector<DrawPoint> points) = 0;
    virtual void Polyline(std::vector<DrawPoint> points) = 0;
    virtual void Line(int x1, int y1, int x2, int y2) = 0;
    // Part of the ellipse in the box (x1, y1)-(x2, y2), by the sweep.
    virtual void ArcSwept(int x1, int y1, int x2, int y2, ArcSweep sweep) = 0;

    // The part of the ellipse in the box (x1, y1)-(x2, y2) from the ray through (x3, y3)
    // counter-clockwise to the ray through (x4, y4).
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
    {
        ArcSwept(x1, y1, x2, y2, ArcSweepOf(x1, y1, x2, y2, x3, y3, x4, y4));
    }

    // Sets a pen of the colour and width, solid.
    void SetPen(std::uint32_t colour, int width = 1) { Pen = DrawPen{colour, width, false}; }
    void SetBrush(std::uint32_t colour, DrawFill fill = DrawFill::Solid) { Brush = DrawBrush{colour, fill}; }
};

// The hatch of a textured face: the rectangle filled with its colour, then drawn again
// with hatch lines of `hatchColour` in its texture (a solid texture draws only the outline
// again). The brush is left with the hatch.
void HatchedRectangle(TSectionCanvas& canvas, std::uint32_t fillColour, std::int32_t texture,
                      std::uint32_t hatchColour, int x1, int y1, int x2, int y2);
