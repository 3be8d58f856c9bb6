/*
 * Works out the scale and origin at which the cross-section is shown in a panel. GeometryBounds
 * joins the boxes of all non-text shapes, clipped by the frame's cuts and started from its kept
 * region. FitPicture scales that to the room; because texts keep their size, it measures again
 * with DrawnBounds and shrinks until the texts fit too. Lastly it shifts Origin so the measured
 * top left meets the room's corner.
 */
#include "app/cross_section_fit.h"

#include "app/cross_section_painter.h"

#include "reports/picture_kinds.h"

#include <algorithm>
#include <cmath>

namespace {

// The width of the picture a lying construction was drawn for.
constexpr int LyingPictureWidth = 1237;
// However large a drawing, it is not shrunk further than this.
constexpr double SmallestScale = 1e-6;

bool Upright(std::uint8_t kind)
{
    using namespace DrawKinds;
    // Upright kinds are cut below; every other kind is treated as lying and cut at the right.
    return kind == SingleWall || kind == DoubleWall || kind == Glazing || kind == TripleWall ||
           kind == PorousMaterial || kind == FourPanelWall;
}

// The drawing-plane box a shape covers, its pen included; empty for texts.
QRectF ShapeBox(const DrawShape& shape)
{
    if (shape.Kind == ShapeKind::Text || shape.Points.empty())
        return {};
    double left = shape.Points[0].X;
    double right = left;
    double top = shape.Points[0].Y;
    double bottom = top;
    for (const DrawPoint& p : shape.Points) {
        left = std::min<double>(left, p.X);
        right = std::max<double>(right, p.X);
        top = std::min<double>(top, p.Y);
        bottom = std::max<double>(bottom, p.Y);
    }
    // A pen width below 1 counts as 1; half the width lies outside each point, so width 3 adds 1.5
    // all round.
    const double pen = std::max(1, shape.Pen.Width) / 2.0;
    return QRectF(QPointF(left - pen, top - pen), QPointF(right + pen, bottom + pen));
}

// `box` without what lies beyond the frame's cuts.
QRectF Cut(QRectF box, const TPictureFrame& frame)
{
    if (frame.CutBelow && box.bottom() > *frame.CutBelow)
        box.setBottom(*frame.CutBelow);
    if (frame.CutRight && box.right() > *frame.CutRight)
        box.setRight(*frame.CutRight);
    // A box lying wholly beyond a cut ends up inverted, e.g. top 500 with CutBelow 400, and is
    // dropped as an empty box.
    return box.isValid() ? box : QRectF();
}

QRectF Joined(const QRectF& a, const QRectF& b)
{
    if (a.isNull())
        return b;
    if (b.isNull())
        return a;
    return a.united(b);
}

// What the shapes other than texts cover in the drawing plane.
QRectF GeometryBounds(const std::vector<DrawShape>& shapes, const TPictureFrame& frame)
{
    // Starting from the kept region makes it count even where nothing is drawn.
    QRectF bounds = frame.Kept ? QRectF(*frame.Kept) : QRectF();
    for (const DrawShape& shape : shapes)
        bounds = Joined(bounds, Cut(ShapeBox(shape), frame));
    return bounds;
}

QRectF Shown(const QRectF& drawing, const TPictureFit& fit)
{
    if (drawing.isNull())
        return {};
    return QRectF(fit.ToWidget(drawing.topLeft()), drawing.size() * fit.Scale);
}

QRectF TextBounds(const std::vector<DrawShape>& shapes, const TPictureFit& fit)
{
    QRectF bounds;
    for (const DrawShape& shape : shapes)
        if (shape.Kind == ShapeKind::Text && !shape.Points.empty())
            bounds = Joined(bounds, TextCellOf(shape, fit).Box);
    return bounds;
}

} // namespace

TPictureFrame PictureFrameOf(const TCrossSection& drawing)
{
    TPictureFrame frame;
    if (Upright(drawing.DrawKind))
        frame.CutBelow = drawing.CopyTop + drawing.CopyHeight + 20;
    else
        frame.CutRight = LyingPictureWidth;
    if (drawing.RainInterval) {
        const TDrawArea rain = RainField();
        // The drops' outlines included.
        frame.Kept = QRect(QPoint(rain.TopLeft.X - 1, rain.TopLeft.Y - 1),
                           QPoint(rain.BottomRight.X + 1, rain.BottomRight.Y + 1));
    }
    return frame;
}

QPoint TPictureFit::ToDrawing(QPointF widget) const
{
    const QPointF p = (widget - Origin) / Scale;
    // floor rather than truncation, so a point just left of or above the origin maps to -1 instead
    // of 0.
    return QPoint(static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y())));
}

QRectF DrawnBounds(const std::vector<DrawShape>& shapes, const TPictureFrame& frame, const TPictureFit& fit)
{
    return Joined(Shown(GeometryBounds(shapes, frame), fit), TextBounds(shapes, fit));
}

TPictureFit FitPicture(const std::vector<DrawShape>& shapes, const TPictureFrame& frame, QRect room)
{
    TPictureFit fit;
    const QRectF geometry = GeometryBounds(shapes, frame);
    // Whole pixels: a box reaching into a pixel paints it.
    const double width = std::max(1, room.width() - 1);
    const double height = std::max(1, room.height() - 1);
    if (!geometry.isNull())
        fit.Scale = std::min({1.0, width / std::max(1.0, geometry.width()), height / std::max(1.0, geometry.height())});
    // Texts keep their size as the drawing shrinks: shrink again until they fit too.
    QRectF bounds = DrawnBounds(shapes, frame, fit);
    // At most 12 rounds; each shrinks by at least 1%, so a ratio just under 1 still makes
    // progress.
    for (int round = 0; round < 12 && (bounds.width() > width || bounds.height() > height); ++round) {
        const double shrink = std::min(width / bounds.width(), height / bounds.height());
        fit.Scale = std::max(SmallestScale, fit.Scale * std::min(shrink, 0.99));
        bounds = DrawnBounds(shapes, frame, fit);
        if (fit.Scale == SmallestScale)
            break;
    }
    // An empty drawing leaves Origin at the room's top left.
    if (bounds.isNull())
        bounds = QRectF(0, 0, 0, 0);
    // Bounds were measured with Origin still zero; flooring the left edge moves, e.g., a left of
    // -3.5 to room.left + 4, so a partly covered pixel stays inside the room.
    fit.Origin = QPointF(room.left() - std::floor(bounds.left()), room.top() - std::floor(bounds.top()));
    return fit;
}
