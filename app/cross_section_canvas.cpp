#include "app/cross_section_canvas.h"

#include <utility>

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

void TRecordingCanvas::ArcSwept(int x1, int y1, int x2, int y2, ArcSweep sweep)
{
    Add(ShapeKind::Arc, {{x1, y1}, {x2, y2}});
    shapes_.back().StartAngle = sweep.StartAngle;
    shapes_.back().SpanAngle = sweep.SpanAngle;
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
