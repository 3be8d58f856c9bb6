#pragma once

// The main window's cross-section as recorded shapes. The painters of layers and frames
// draw on a section canvas with a current pen and brush, as a window canvas works; this
// canvas keeps each shape with the pen and brush it was drawn with, so the picture is
// plain data: testable without a window and rendered by any painter. Colours are the
// records' 0x00BBGGRR numbers; coordinates are pixels from the picture's top left
// corner, x to the right and y downwards.

#include "reports/section_canvas.h"

#include <cstdint>
#include <string>
#include <vector>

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
class TRecordingCanvas : public TSectionCanvas {
  public:
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Ellipse(int x1, int y1, int x2, int y2) override;
    void Polygon(std::vector<DrawPoint> points) override;
    void Polyline(std::vector<DrawPoint> points) override;
    void Line(int x1, int y1, int x2, int y2) override;
    void ArcSwept(int x1, int y1, int x2, int y2, ArcSweep sweep) override;
    void Text(int x, int y, std::string text, int fontSize, TextPlacement placement, int span = 0);

    const std::vector<DrawShape>& Shapes() const { return shapes_; }
    std::vector<DrawShape> TakeShapes() { return std::move(shapes_); }

  private:
    void Add(ShapeKind kind, std::vector<DrawPoint> points);
    std::vector<DrawShape> shapes_;
};
