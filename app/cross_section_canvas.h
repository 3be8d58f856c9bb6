#pragma once

// The drawing primitives of the cross-section and the canvas that records them. The
// painters of layers and frames draw on a canvas with a current pen and brush, as a
// window canvas works; the canvas keeps each shape with the pen and brush it was drawn
// with, so the picture is plain data: testable without a window and rendered by any
// painter. Colours are the records' 0x00BBGGRR numbers; coordinates are pixels from the
// picture's top left corner, x to the right and y downwards.

#include <cstdint>
#include <string>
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

enum class ShapeKind : std::uint8_t {
    Rectangle, // Points[0] the top left corner, Points[1] the corner beyond the bottom right one
    Ellipse,   // inside the box of Points[0] and Points[1], as a rectangle
    Polygon,   // closed and filled
    Polyline,  // open, not filled
    Arc,       // part of the ellipse in the box of Points[0] and Points[1]
    Text
};

// Where a text stands.
enum class TextPlacement : std::uint8_t {
    TopLeft,       // its top left corner at the point
    CentredInSpan, // top at the point's y, centred in the span from the point's x
    UpwardsCentred // turned to read upwards, top towards the left at the point's x, centred on its y
};

struct DrawShape {
    ShapeKind Kind = ShapeKind::Rectangle;
    DrawPen Pen;
    DrawBrush Brush;
    std::vector<DrawPoint> Points;
    // Arcs: counter-clockwise from StartAngle over SpanAngle, in degrees of the ellipse's
    // own parameter (0 to the right, 90 up).
    double StartAngle = 0;
    double SpanAngle = 0;
    // Texts: the words, the font size in points, where they stand and the length of the
    // span they are centred in; the text cell is filled with the brush colour.
    std::string Text;
    int FontSize = 8;
    TextPlacement Placement = TextPlacement::TopLeft;
    int Span = 0;
};

// Records shapes drawn with a current pen and brush.
class TRecordingCanvas {
  public:
    DrawPen Pen;
    DrawBrush Brush;

    void Rectangle(int x1, int y1, int x2, int y2);
    void Ellipse(int x1, int y1, int x2, int y2);
    void Polygon(std::vector<DrawPoint> points);
    void Polyline(std::vector<DrawPoint> points);
    void Line(int x1, int y1, int x2, int y2);
    // The part of the ellipse in the box (x1, y1)-(x2, y2) from the ray through (x3, y3)
    // counter-clockwise to the ray through (x4, y4), both rays from the box's centre; the
    // whole ellipse when the two rays coincide.
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    void Text(int x, int y, std::string text, int fontSize, TextPlacement placement, int span = 0);

    // Sets a pen of the colour and width, solid.
    void SetPen(std::uint32_t colour, int width = 1);
    void SetBrush(std::uint32_t colour, DrawFill fill = DrawFill::Solid);

    const std::vector<DrawShape>& Shapes() const { return shapes_; }
    std::vector<DrawShape> TakeShapes() { return std::move(shapes_); }

  private:
    void Add(ShapeKind kind, std::vector<DrawPoint> points);
    std::vector<DrawShape> shapes_;
};
