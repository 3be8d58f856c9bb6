#include "reports/painter_canvas.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPolygonF>

namespace {

Qt::PenStyle QtPenStyle(PagePenStyle style)
{
    switch (style) {
    case PagePenStyle::Dash:
        return Qt::DashLine;
    case PagePenStyle::Dot:
        return Qt::DotLine;
    case PagePenStyle::Solid:
        break;
    }
    return Qt::SolidLine;
}

} // namespace

TPainterCanvas::TPainterCanvas(QPainter& painter, int pageWidth, int pageHeight)
    : painter_(painter), pageWidth_(pageWidth), pageHeight_(pageHeight),
      scale_(painter.device()->logicalDpiX() / 254.0)
{
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setRenderHint(QPainter::TextAntialiasing);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform);
}

QPointF TPainterCanvas::Device(TPagePoint point) const
{
    return {point.X * scale_, point.Y * scale_};
}

QRectF TPainterCanvas::Device(const TPageRect& rect) const
{
    return {Device(TPagePoint{rect.Left, rect.Top}), Device(TPagePoint{rect.Right, rect.Bottom})};
}

void TPainterCanvas::ApplyPenAndBrush()
{
    QPen pen(Pen.Colour, std::max(1, Pen.Width) * scale_, QtPenStyle(Pen.Style), Qt::SquareCap,
             Qt::MiterJoin);
    painter_.setPen(pen);
    painter_.setBrush(Brush.Clear ? QBrush(Qt::NoBrush) : QBrush(Brush.Colour));
}

void TPainterCanvas::Rectangle(const TPageRect& rect)
{
    ApplyPenAndBrush();
    painter_.drawRect(Device(rect));
}

void TPainterCanvas::Line(TPagePoint from, TPagePoint to)
{
    ApplyPenAndBrush();
    painter_.drawLine(Device(from), Device(to));
}

void TPainterCanvas::Polyline(const std::vector<TPagePoint>& points)
{
    ApplyPenAndBrush();
    QPolygonF line;
    for (const TPagePoint& p : points)
        line << Device(p);
    painter_.drawPolyline(line);
}

void TPainterCanvas::Polygon(const std::vector<TPagePoint>& points)
{
    ApplyPenAndBrush();
    QPolygonF shape;
    for (const TPagePoint& p : points)
        shape << Device(p);
    painter_.drawPolygon(shape);
}

void TPainterCanvas::Ellipse(const TPageRect& bounds)
{
    ApplyPenAndBrush();
    painter_.drawEllipse(Device(bounds));
}

void TPainterCanvas::TextOut(int x, int y, const QString& text)
{
    const QFont font = PageQFont(Font);
    painter_.save();
    painter_.setFont(font);
    painter_.setPen(Font.Colour);
    const QFontMetricsF metrics(font, painter_.device());
    if (!Brush.Clear) {
        painter_.fillRect(
            QRectF(Device(TPagePoint{x, y}), QSizeF(metrics.horizontalAdvance(text), metrics.height())),
            Brush.Colour);
    }
    painter_.translate(Device(TPagePoint{x, y}));
    if (Font.Angle != 0)
        painter_.rotate(-Font.Angle);
    painter_.drawText(QPointF(0, metrics.ascent()), text);
    painter_.restore();
}

void TPainterCanvas::StretchDraw(const TPageRect& rect, const QImage& picture)
{
    if (!picture.isNull())
        painter_.drawImage(Device(rect), picture);
}
