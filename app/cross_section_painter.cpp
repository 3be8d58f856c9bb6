/*
 * Replays a recorded list of shapes onto a Qt painter, whether a widget's or an image's.
 * PaintCrossSection sets the fit's transform over the painter's own and clips to the frame's cuts.
 * It then sets each shape's pen and brush and draws the shape by its kind. Texts are laid out by
 * TextCellOf in widget pixels, and the drawing transform is restored after each one.
 * RenderCrossSection fills an image with the background and paints into it, with antialiasing off
 * so edges stay on the recorded pixel grid.
 */
#include "app/cross_section_painter.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <cmath>

namespace {

// Shapes are drawn the way a window canvas draws them: a rectangle or ellipse covers its
// box up to, not including, the far corner; lines are not smoothed.
QRect BoxOf(const DrawShape& shape)
{
    const DrawPoint a = shape.Points[0];
    const DrawPoint b = shape.Points[1];
    const int left = std::min(a.X, b.X);
    const int top = std::min(a.Y, b.Y);
    const int right = std::max(a.X, b.X);
    const int bottom = std::max(a.Y, b.Y);
    // Corners may come in either order. The minus one leaves out the far row and column: points
    // (10,20) and (40,30) give a box at 10,20 of width 29 and height 9. A box with no extent
    // clamps to size 0.
    return QRect(left, top, std::max(0, right - left - 1), std::max(0, bottom - top - 1));
}

QPen PenOf(const DrawPen& pen)
{
    QPen qpen(ColourOf(pen.Colour), std::max(1, pen.Width), pen.Dotted ? Qt::DotLine : Qt::SolidLine);
    // Widths of 1 or less become a one-pixel cosmetic pen, so thin outlines stay one pixel at any
    // fit scale; wider pens grow and shrink with the drawing.
    if (pen.Width <= 1)
        qpen.setCosmetic(true);
    qpen.setCapStyle(Qt::RoundCap);
    qpen.setJoinStyle(Qt::RoundJoin);
    return qpen;
}

QBrush BrushOf(const DrawBrush& brush)
{
    const QColor colour = ColourOf(brush.Colour);
    switch (brush.Fill) {
    case DrawFill::Solid:
        return QBrush(colour);
    case DrawFill::Clear:
        return Qt::NoBrush;
    case DrawFill::Horizontal:
        return QBrush(colour, Qt::HorPattern);
    case DrawFill::Vertical:
        return QBrush(colour, Qt::VerPattern);
    case DrawFill::ForwardDiagonal: // falling from left to right
        return QBrush(colour, Qt::FDiagPattern);
    case DrawFill::BackwardDiagonal: // rising from left to right
        return QBrush(colour, Qt::BDiagPattern);
    case DrawFill::Cross:
        return QBrush(colour, Qt::CrossPattern);
    case DrawFill::DiagonalCross:
        return QBrush(colour, Qt::DiagCrossPattern);
    }
    // Reached only for a fill value none of the cases name, which then paints no fill.
    return Qt::NoBrush;
}

QPolygon PolygonOf(const DrawShape& shape)
{
    QPolygon polygon;
    polygon.reserve(static_cast<qsizetype>(shape.Points.size()));
    for (const DrawPoint& p : shape.Points)
        polygon << QPoint(p.X, p.Y);
    return polygon;
}

// The smallest text a shrunk drawing sets, in points.
constexpr double SmallestTextPoints = 7;

QFont TextFont(double points)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(points);
    return font;
}

// A text on its own background, in widget pixels.
void PaintText(QPainter& painter, const TTextCell& cell, const DrawShape& shape)
{
    painter.setFont(cell.Font);
    painter.save();
    if (cell.Upwards) {
        painter.translate(cell.Box.left(), cell.Box.bottom());
        painter.rotate(-90);
    } else {
        painter.translate(cell.Box.topLeft());
    }
    const QRectF box(0, 0, cell.Upwards ? cell.Box.height() : cell.Box.width(),
                     cell.Upwards ? cell.Box.width() : cell.Box.height());
    painter.fillRect(box, ColourOf(shape.Brush.Colour));
    painter.setPen(ColourOf(shape.Pen.Colour));
    painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, cell.Text);
    painter.restore();
}

} // namespace

TTextCell TextCellOf(const DrawShape& shape, const TPictureFit& fit)
{
    TTextCell cell;
    cell.Text = QString::fromStdString(shape.Text);
    const int size = std::max(1, shape.FontSize);
    const QFontMetrics own(TextFont(size));
    // At a scale of 1 or more the text keeps its own size. Shrunk pictures scale it down but never
    // below 7 points: size 10 at scale 0.5 gives 7 points, not 5, so a shrunk text can outgrow its
    // place.
    cell.Font = TextFont(fit.Scale >= 1 ? size : std::max(SmallestTextPoints, size * fit.Scale));
    const QFontMetrics metrics(cell.Font);
    const int width = metrics.horizontalAdvance(cell.Text);
    const int height = metrics.height();
    const DrawPoint at = shape.Points[0];
    const QPointF shown = fit.ToWidget(QPointF(at.X, at.Y));
    const QPointF anchor(std::round(shown.x()), std::round(shown.y()));
    // The height the text has at the drawing's own scale, shown shrunk: the text stands
    // on the bottom of that cell.
    const double bottom = std::round(fit.ToWidget(QPointF(at.X, at.Y + own.height())).y());
    switch (shape.Placement) {
    case TextPlacement::TopLeft:
        cell.Box = QRectF(anchor.x(), bottom - height, width, height);
        break;
    case TextPlacement::CentredInSpan:
        // Span is in drawing pixels, so it is scaled before the text's widget width is taken off.
        // Half the remainder is cut toward zero, so a text wider than its span starts left of the
        // anchor.
        cell.Box = QRectF(anchor.x() + std::trunc((shape.Span * fit.Scale - width) / 2), bottom - height, width,
                          height);
        break;
    case TextPlacement::UpwardsCentred:
        cell.Upwards = true;
        // The box is the text's height wide and its width tall. Its middle sits near the anchor's
        // y: a width of 9 gives a top 5 pixels above the anchor, since 9/2 - 9 is -5 in integers.
        cell.Box = QRectF(anchor.x(), anchor.y() + width / 2 - width, height, width);
        break;
    }
    return cell;
}

void PaintCrossSection(QPainter& painter, const std::vector<DrawShape>& shapes, const TPictureFrame& frame,
                       const TPictureFit& fit)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBackgroundMode(Qt::TransparentMode);
    const QTransform widget = painter.worldTransform();
    // The fit maps recorded coordinates first and the widget's own transform applies after it.
    const QTransform drawing = fit.Transform() * widget;
    painter.setWorldTransform(drawing);
    // Beyond the frame's cut the element goes on, unseen.
    constexpr double far = 1e9;
    if (frame.CutBelow)
        painter.setClipRect(QRectF(-far, -far, 2 * far, *frame.CutBelow + far), Qt::IntersectClip);
    if (frame.CutRight)
        painter.setClipRect(QRectF(-far, -far, *frame.CutRight + far, 2 * far), Qt::IntersectClip);
    for (const DrawShape& shape : shapes) {
        painter.setPen(PenOf(shape.Pen));
        painter.setBrush(BrushOf(shape.Brush));
        switch (shape.Kind) {
        case ShapeKind::Rectangle:
            // Rectangles, ellipses and arcs need exactly two corner points; other shapes of these
            // kinds are skipped.
            if (shape.Points.size() == 2)
                painter.drawRect(BoxOf(shape));
            break;
        case ShapeKind::Ellipse:
            if (shape.Points.size() == 2)
                painter.drawEllipse(BoxOf(shape));
            break;
        case ShapeKind::Polygon:
            painter.drawPolygon(PolygonOf(shape), Qt::OddEvenFill);
            break;
        case ShapeKind::Polyline:
            painter.drawPolyline(PolygonOf(shape));
            break;
        case ShapeKind::Arc:
            // Qt takes arc angles in sixteenths of a degree. An angle that is not finite skips the
            // arc rather than passing a meaningless integer.
            if (shape.Points.size() == 2 && std::isfinite(shape.StartAngle) && std::isfinite(shape.SpanAngle))
                painter.drawArc(BoxOf(shape), static_cast<int>(std::lround(shape.StartAngle * 16)),
                                static_cast<int>(std::lround(shape.SpanAngle * 16)));
            break;
        case ShapeKind::Text:
            if (!shape.Points.empty()) {
                // Text is painted in widget pixels so the transform does not scale its glyphs.
                painter.setWorldTransform(widget);
                PaintText(painter, TextCellOf(shape, fit), shape);
                painter.setWorldTransform(drawing);
            }
            break;
        }
    }
    painter.restore();
}

QImage RenderCrossSection(const std::vector<DrawShape>& shapes, QSize size, std::uint32_t background,
                          const TPictureFrame& frame, const TPictureFit& fit)
{
    // expandedTo keeps the image at least one pixel each way, and the fill covers whatever no
    // shape paints.
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.fill(ColourOf(background));
    QPainter painter(&image);
    painter.setClipRect(image.rect());
    PaintCrossSection(painter, shapes, frame, fit);
    return image;
}
