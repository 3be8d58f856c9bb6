#pragma once

// The page canvas every report draws on. Positions and lengths are tenths of a
// millimetre from the top left corner of the paper, y downwards; font sizes are
// points; pen widths are tenths of a millimetre. Text stands with the top left
// corner of its cell at the given point. The drawing state (pen, brush, font) is
// set on the canvas and applies to every later operation, as on a window canvas.
// A PDF file, a printer and the preview draw through one canvas over a painter;
// the tests draw on one that records the operations.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QString>

#include <vector>

struct TPagePoint {
    int X = 0;
    int Y = 0;
    friend bool operator==(const TPagePoint&, const TPagePoint&) = default;
};

struct TPageRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    friend bool operator==(const TPageRect&, const TPageRect&) = default;
};

enum class PagePenStyle { Solid, Dash, Dot };

struct TPagePen {
    int Width = 1;
    QColor Colour = Qt::black;
    PagePenStyle Style = PagePenStyle::Solid;
};

// A clear brush leaves what lies below a shape or a text visible.
struct TPageBrush {
    bool Clear = true;
    QColor Colour = Qt::white;
};

struct TPageFont {
    QString Name = QStringLiteral("Tahoma");
    double Size = 10; // points
    bool Bold = false;
    bool Underline = false;
    QColor Colour = Qt::black;
    double Angle = 0; // degrees, counter-clockwise
};

class TPageCanvas {
  public:
    virtual ~TPageCanvas() = default;

    TPagePen Pen;
    TPageBrush Brush;
    TPageFont Font;

    virtual int PageWidth() const = 0;
    virtual int PageHeight() const = 0;

    virtual void Rectangle(const TPageRect& rect) = 0;
    virtual void Line(TPagePoint from, TPagePoint to) = 0;
    virtual void Polyline(const std::vector<TPagePoint>& points) = 0;
    virtual void Polygon(const std::vector<TPagePoint>& points) = 0;
    virtual void Ellipse(const TPageRect& bounds) = 0;
    virtual void TextOut(int x, int y, const QString& text) = 0;
    // A picture stretched into `rect`.
    virtual void StretchDraw(const TPageRect& rect, const QImage& picture) = 0;

    // A line from the pen position, which then moves to its end.
    void MoveTo(int x, int y) { position_ = {x, y}; }
    void LineTo(int x, int y)
    {
        Line(position_, {x, y});
        position_ = {x, y};
    }

    // The size of a text in the current font, in tenths of a millimetre. Every canvas
    // measures alike, so that a report lays out the same on paper, in a PDF and in a test.
    int TextWidth(const QString& text) const;
    int TextHeight(const QString& text) const;

  private:
    TPagePoint position_;
};

// The platform font a page font stands for, in points.
QFont PageQFont(const TPageFont& font);
