/*
 * Draws page-unit shapes through a QPainter. Device multiplies every position by scale_, the
 * device's dots per tenth of a millimetre. Closed shapes go through PrepareClosedShape: their
 * hatch lines are drawn first, clipped to the outline, then the pen and brush are set and the
 * shape is drawn over them, so its outline lies on top. Text and hatching save and restore the
 * painter, so their fonts, clips and transforms do not carry over to later drawing.
 */
#include "reports/painter_canvas.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>

namespace {

// Any style other than Dash or Dot draws solid.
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

// Distance between hatch lines and their width, in tenths of a millimetre.
constexpr double HatchPitch = 8;
constexpr double HatchLineWidth = 1;

bool DrawsHorizontal(PageHatch hatch)
{
    return hatch == PageHatch::Horizontal || hatch == PageHatch::Cross;
}

bool DrawsVertical(PageHatch hatch)
{
    return hatch == PageHatch::Vertical || hatch == PageHatch::Cross;
}

// Falling from the top left to the bottom right.
bool DrawsForward(PageHatch hatch)
{
    return hatch == PageHatch::ForwardDiagonal || hatch == PageHatch::DiagonalCross;
}

bool DrawsBackward(PageHatch hatch)
{
    return hatch == PageHatch::BackwardDiagonal || hatch == PageHatch::DiagonalCross;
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

QPolygonF TPainterCanvas::Device(const std::vector<TPagePoint>& points) const
{
    QPolygonF polygon;
    for (const TPagePoint& p : points)
        polygon << Device(p);
    return polygon;
}

void TPainterCanvas::PrepareClosedShape(const QPainterPath& outline)
{
    HatchInside(outline);
    ApplyPenAndBrush();
}

void TPainterCanvas::ApplyPenAndBrush()
{
    // A pen width of zero or less still draws one page unit wide. Square caps and miter joins keep
    // the corners of rectangles and polygons sharp.
    QPen pen(Pen.Colour, std::max(1, Pen.Width) * scale_, QtPenStyle(Pen.Style), Qt::SquareCap,
             Qt::MiterJoin);
    painter_.setPen(pen);
    // A hatched brush fills nothing here; its lines were already drawn by HatchInside, and a fill
    // would cover them.
    const bool filled = !Brush.Clear && Brush.Hatch == PageHatch::None;
    painter_.setBrush(filled ? QBrush(Brush.Colour) : QBrush(Qt::NoBrush));
}

void TPainterCanvas::HatchInside(const QPainterPath& outline)
{
    if (Brush.Hatch == PageHatch::None)
        return;
    const PageHatch hatch = Brush.Hatch;
    const QRectF box = outline.boundingRect();
    const double pitch = HatchPitch * scale_;
    // The clip path and the hatch pen stay within this save and restore, so later shapes are
    // neither clipped nor drawn with the hatch pen.
    painter_.save();
    painter_.setClipPath(outline, Qt::IntersectClip);
    painter_.setPen(QPen(Brush.Colour, HatchLineWidth * scale_, Qt::SolidLine, Qt::FlatCap));
    painter_.setBrush(Qt::NoBrush);
    // Lines on a grid tied to the page, so that neighbouring shapes hatch alike.
    const auto first = [pitch](double from) { return std::floor(from / pitch) * pitch; };
    if (DrawsHorizontal(hatch))
        for (double y = first(box.top()); y <= box.bottom(); y += pitch)
            painter_.drawLine(QPointF(box.left(), y), QPointF(box.right(), y));
    if (DrawsVertical(hatch))
        for (double x = first(box.left()); x <= box.right(); x += pitch)
            painter_.drawLine(QPointF(x, box.top()), QPointF(x, box.bottom()));
    // Diagonal lines are spaced by their constant x − y or x + y. A step of pitch × √2 in that
    // constant gives a perpendicular gap of exactly pitch, matching the straight hatches.
    const double diagonalPitch = pitch * std::sqrt(2.0);
    if (DrawsForward(hatch))
        for (double c = first(box.left() - box.bottom()); c <= box.right() - box.top(); c += diagonalPitch)
            painter_.drawLine(QPointF(box.top() + c, box.top()), QPointF(box.bottom() + c, box.bottom()));
    if (DrawsBackward(hatch))
        for (double c = first(box.left() + box.top()); c <= box.right() + box.bottom(); c += diagonalPitch)
            painter_.drawLine(QPointF(c - box.top(), box.top()), QPointF(c - box.bottom(), box.bottom()));
    painter_.restore();
}

void TPainterCanvas::Rectangle(const TPageRect& rect)
{
    QPainterPath outline;
    outline.addRect(Device(rect));
    PrepareClosedShape(outline);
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
    painter_.drawPolyline(Device(points));
}

void TPainterCanvas::Polygon(const std::vector<TPagePoint>& points)
{
    const QPolygonF shape = Device(points);
    QPainterPath outline;
    outline.addPolygon(shape);
    outline.closeSubpath();
    PrepareClosedShape(outline);
    painter_.drawPolygon(shape);
}

void TPainterCanvas::Ellipse(const TPageRect& bounds)
{
    QPainterPath outline;
    outline.addEllipse(Device(bounds));
    PrepareClosedShape(outline);
    painter_.drawEllipse(Device(bounds));
}

void TPainterCanvas::Arc(const TPageRect& bounds, double startDegrees, double spanDegrees)
{
    if (!std::isfinite(startDegrees) || !std::isfinite(spanDegrees))
        return;
    ApplyPenAndBrush();
    // QPainter takes angles in sixteenths of a degree, so 90° becomes 1440. Non-finite angles are
    // skipped above because they have no integer value.
    painter_.drawArc(Device(bounds), static_cast<int>(std::lround(startDegrees * 16)),
                     static_cast<int>(std::lround(spanDegrees * 16)));
}

void TPainterCanvas::TextOut(int x, int y, const QString& text)
{
    const QFont font = PageQFont(Font);
    painter_.save();
    painter_.setFont(font);
    painter_.setPen(Font.Colour);
    // Measured on the painter's device, so the cell fill below is in device dots, matching the
    // translated origin.
    const QFontMetricsF metrics(font, painter_.device());
    painter_.translate(Device(TPagePoint{x, y}));
    if (Font.Angle != 0)
        painter_.rotate(-Font.Angle);
    // The text's cell turns with it.
    if (!Brush.Clear)
        painter_.fillRect(QRectF(0, 0, metrics.horizontalAdvance(text), metrics.height()), Brush.Colour);
    // drawText places the baseline at the point, so dropping by the ascent puts the cell's top
    // left at the translated origin.
    painter_.drawText(QPointF(0, metrics.ascent()), text);
    painter_.restore();
}

void TPainterCanvas::StretchDraw(const TPageRect& rect, const QImage& picture)
{
    // A null picture draws nothing.
    if (!picture.isNull())
        painter_.drawImage(Device(rect), picture);
}

void TPainterCanvas::NewPage()
{
    // Only paged devices, such as a printer or a PDF writer, start a new page; on any other device
    // the call does nothing.
    if (auto* pages = dynamic_cast<QPagedPaintDevice*>(painter_.device()))
        pages->newPage();
}
