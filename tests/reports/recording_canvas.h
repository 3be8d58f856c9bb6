#pragma once

// A page canvas that keeps every drawing operation with the state it was drawn in.

#include "reports/page_canvas.h"

#include <QSize>

#include <optional>
#include <vector>

enum class DrawOpKind { Rectangle, Line, Polyline, Polygon, Ellipse, Text, Picture };

struct TDrawOp {
    DrawOpKind Kind;
    std::vector<TPagePoint> Points; // line ends, polyline and polygon points
    TPageRect Rect;                 // rectangle, ellipse and picture bounds
    QString Text;
    TPagePoint At; // top left of a text
    TPagePen Pen;
    TPageBrush Brush;
    TPageFont Font;
    QSize PictureSize;
};

class TRecordingCanvas : public TPageCanvas {
  public:
    TRecordingCanvas(int width, int height) : width_(width), height_(height) {}

    int PageWidth() const override { return width_; }
    int PageHeight() const override { return height_; }
    void Rectangle(const TPageRect& rect) override { Add(DrawOpKind::Rectangle).Rect = rect; }
    void Line(TPagePoint from, TPagePoint to) override { Add(DrawOpKind::Line).Points = {from, to}; }
    void Polyline(const std::vector<TPagePoint>& points) override
    {
        Add(DrawOpKind::Polyline).Points = points;
    }
    void Polygon(const std::vector<TPagePoint>& points) override { Add(DrawOpKind::Polygon).Points = points; }
    void Ellipse(const TPageRect& bounds) override { Add(DrawOpKind::Ellipse).Rect = bounds; }
    void TextOut(int x, int y, const QString& text) override
    {
        TDrawOp& op = Add(DrawOpKind::Text);
        op.At = {x, y};
        op.Text = text;
    }
    void StretchDraw(const TPageRect& rect, const QImage& picture) override
    {
        TDrawOp& op = Add(DrawOpKind::Picture);
        op.Rect = rect;
        op.PictureSize = picture.size();
    }

    std::vector<TDrawOp> Ops;

    // The texts drawn exactly as `text`, in drawing order.
    std::vector<const TDrawOp*> Texts(const QString& text) const
    {
        std::vector<const TDrawOp*> found;
        for (const TDrawOp& op : Ops)
            if (op.Kind == DrawOpKind::Text && op.Text == text)
                found.push_back(&op);
        return found;
    }
    // The first text drawn as `text`; none when it was not drawn.
    const TDrawOp* Text(const QString& text) const
    {
        const std::vector<const TDrawOp*> found = Texts(text);
        return found.empty() ? nullptr : found.front();
    }
    // The first text that begins with `start`.
    const TDrawOp* TextStarting(const QString& start) const
    {
        for (const TDrawOp& op : Ops)
            if (op.Kind == DrawOpKind::Text && op.Text.startsWith(start))
                return &op;
        return nullptr;
    }
    std::vector<const TDrawOp*> OfKind(DrawOpKind kind) const
    {
        std::vector<const TDrawOp*> found;
        for (const TDrawOp& op : Ops)
            if (op.Kind == kind)
                found.push_back(&op);
        return found;
    }

  private:
    TDrawOp& Add(DrawOpKind kind)
    {
        Ops.push_back(TDrawOp{kind, {}, {}, {}, {}, Pen, Brush, Font, {}});
        return Ops.back();
    }

    int width_;
    int height_;
};
