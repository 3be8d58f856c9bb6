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
    return QRect(left, top, std::max(0, right - left - 1), std::max(0, bottom - top - 1));
}

QPen PenOf(const DrawPen& pen)
{
    QPen qpen(ColourOf(pen.Colour), std::max(1, pen.Width), pen.Dotted ? Qt::DotLine : Qt::SolidLine);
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

// A text on its own background, placed as the shape says.
void PaintText(QPainter& painter, const DrawShape& shape)
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(std::max(1, shape.FontSize));
    painter.setFont(font);
    const QFontMetrics metrics(font);
    const QString text = QString::fromStdString(shape.Text);
    const int width = metrics.horizontalAdvance(text);
    const QRect cell(0, 0, width, metrics.height());
    const DrawPoint at = shape.Points[0];
    painter.save();
    switch (shape.Placement) {
    case TextPlacement::TopLeft:
        painter.translate(at.X, at.Y);
        break;
    case TextPlacement::CentredInSpan:
        painter.translate(at.X + (shape.Span - width) / 2, at.Y);
        break;
    case TextPlacement::UpwardsCentred:
        painter.translate(at.X, at.Y + width / 2);
        painter.rotate(-90);
        break;
    }
    painter.fillRect(cell, ColourOf(shape.Brush.Colour));
    painter.setPen(ColourOf(shape.Pen.Colour));
    painter.drawText(cell, Qt::AlignLeft | Qt::AlignTop, text);
    painter.restore();
}

} // namespace

QColor ColourOf(std::uint32_t colour)
{
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

std::uint32_t RecordColourOf(const QColor& colour)
{
    return static_cast<std::uint32_t>(colour.red()) | (static_cast<std::uint32_t>(colour.green()) << 8) |
           (static_cast<std::uint32_t>(colour.blue()) << 16);
}

void PaintCrossSection(QPainter& painter, const std::vector<DrawShape>& shapes)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBackgroundMode(Qt::TransparentMode);
    for (const DrawShape& shape : shapes) {
        painter.setPen(PenOf(shape.Pen));
        painter.setBrush(BrushOf(shape.Brush));
        switch (shape.Kind) {
        case ShapeKind::Rectangle:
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
            if (shape.Points.size() == 2 && std::isfinite(shape.StartAngle) && std::isfinite(shape.SpanAngle))
                painter.drawArc(BoxOf(shape), static_cast<int>(std::lround(shape.StartAngle * 16)),
                                static_cast<int>(std::lround(shape.SpanAngle * 16)));
            break;
        case ShapeKind::Text:
            if (!shape.Points.empty())
                PaintText(painter, shape);
            break;
        }
    }
    painter.restore();
}

QImage RenderCrossSection(const std::vector<DrawShape>& shapes, QSize size, std::uint32_t background)
{
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.fill(ColourOf(background));
    QPainter painter(&image);
    painter.setClipRect(image.rect());
    PaintCrossSection(painter, shapes);
    return image;
}
