/*
 * Draws shapes given in section units onto the shared page canvas. Each call first limits its
 * input to Area, then maps the remaining coordinates through X and Y. Only then does it copy this
 * canvas's pen and brush onto the page canvas with ApplyPenAndBrush and draw, because the page
 * canvas's pen and brush are shared with everything else on the page. Rectangles are cut at the
 * area's edges, points are held inside it, and arcs and ellipses are drawn whole or not at all.
 * Text is held by its measured size rather than by its anchor point alone.
 */
#include "reports/page_section_canvas.h"

#include "widgets/stored_colour.h"
#include "reports/report_numbers.h"

#include <algorithm>

namespace {

// Solid and Clear both map to no hatch; a solid fill comes from ApplyPenAndBrush leaving the page
// brush not clear instead.
PageHatch HatchOf(DrawFill fill)
{
    switch (fill) {
    case DrawFill::Horizontal:
        return PageHatch::Horizontal;
    case DrawFill::Vertical:
        return PageHatch::Vertical;
    case DrawFill::ForwardDiagonal:
        return PageHatch::ForwardDiagonal;
    case DrawFill::BackwardDiagonal:
        return PageHatch::BackwardDiagonal;
    case DrawFill::Cross:
        return PageHatch::Cross;
    case DrawFill::DiagonalCross:
        return PageHatch::DiagonalCross;
    case DrawFill::Solid:
    case DrawFill::Clear:
        break;
    }
    return PageHatch::None;
}

} // namespace

int TPageSectionCanvas::X(int x) const
{
    // Scales, then shifts, then rounds with ReportRound. For example, x = 10 with scale 0.5 and
    // origin 100 gives 105.
    return ReportRound(x * mapping_.SectionScaleX + mapping_.SectionOriginX);
}

int TPageSectionCanvas::Y(int y) const
{
    return ReportRound(y * mapping_.SectionScaleY + mapping_.SectionOriginY);
}

int TPageSectionCanvas::HeldX(int x) const
{
    // Moves a coordinate to the nearest edge, so a point past the right edge lands on it rather
    // than disappearing. With the default Area, only values beyond ±100000 change.
    return std::clamp(x, Area.Left, Area.Right);
}

int TPageSectionCanvas::HeldY(int y) const
{
    return std::clamp(y, Area.Top, Area.Bottom);
}

bool TPageSectionCanvas::Inside(int x1, int y1, int x2, int y2) const
{
    // The corners may come in either order; both must lie within Area, edges included.
    return std::min(x1, x2) >= Area.Left && std::max(x1, x2) <= Area.Right && std::min(y1, y2) >= Area.Top &&
           std::max(y1, y2) <= Area.Bottom;
}

void TPageSectionCanvas::ApplyPenAndBrush()
{
    // Runs before every shape, since the page canvas keeps whatever pen and brush the last drawing
    // left. A hatched fill leaves the brush clear and sets only the hatch.
    page_.Pen =
        TPagePen{Pen.Width, ColourOf(Pen.Colour), Pen.Dotted ? PagePenStyle::Dot : PagePenStyle::Solid};
    page_.Brush.Colour = ColourOf(Brush.Colour);
    page_.Brush.Clear = Brush.Fill != DrawFill::Solid;
    page_.Brush.Hatch = HatchOf(Brush.Fill);
}

std::vector<TPagePoint> TPageSectionCanvas::Mapped(const std::vector<DrawPoint>& points) const
{
    std::vector<TPagePoint> page;
    page.reserve(points.size());
    // Each point is held on each axis on its own, so parts of a polygon beyond the area are
    // flattened onto its edge.
    for (const DrawPoint& p : points)
        page.push_back(At(HeldX(p.X), HeldY(p.Y)));
    return page;
}

void TPageSectionCanvas::Rectangle(int x1, int y1, int x2, int y2)
{
    // Corners are sorted, then cut to Area. For example, x1 = 50 and x2 = -20 with Area.Left = 0
    // give left 0 and right 50. A rectangle wholly outside, such as x from 200 to 300 with
    // Area.Right = 150, gives left > right and draws nothing.
    const int left = std::max(std::min(x1, x2), Area.Left);
    const int right = std::min(std::max(x1, x2), Area.Right);
    const int top = std::max(std::min(y1, y2), Area.Top);
    const int bottom = std::min(std::max(y1, y2), Area.Bottom);
    if (left > right || top > bottom)
        return;
    TPageRect rect{X(left), Y(top), X(right), Y(bottom)};
    // A face thinner than a page unit still shows.
    if (rect.Right == rect.Left)
        ++rect.Right;
    if (rect.Bottom == rect.Top)
        ++rect.Bottom;
    ApplyPenAndBrush();
    page_.Rectangle(rect);
}

void TPageSectionCanvas::Ellipse(int x1, int y1, int x2, int y2)
{
    // An ellipse with any corner outside the area is skipped whole, not cut.
    if (!Inside(x1, y1, x2, y2))
        return;
    ApplyPenAndBrush();
    page_.Ellipse({X(x1), Y(y1), X(x2), Y(y2)});
}

void TPageSectionCanvas::Polygon(std::vector<DrawPoint> points)
{
    ApplyPenAndBrush();
    page_.Polygon(Mapped(points));
}

void TPageSectionCanvas::Polyline(std::vector<DrawPoint> points)
{
    ApplyPenAndBrush();
    page_.Polyline(Mapped(points));
}

void TPageSectionCanvas::Line(int x1, int y1, int x2, int y2)
{
    ApplyPenAndBrush();
    // Each end is held on its own, so a line crossing an edge is not cut there; its slope changes
    // instead.
    page_.Line(At(HeldX(x1), HeldY(y1)), At(HeldX(x2), HeldY(y2)));
}

void TPageSectionCanvas::ArcSwept(int x1, int y1, int x2, int y2, ArcSweep sweep)
{
    if (!Inside(x1, y1, x2, y2))
        return;
    ApplyPenAndBrush();
    page_.Arc({X(x1), Y(y1), X(x2), Y(y2)}, sweep.StartAngle, sweep.SpanAngle);
}

void TPageSectionCanvas::TextAt(int x, int y, const QString& text)
{
    // The anchor is held in section units first; TextAtPage then holds the whole text again in
    // page units.
    TextAtPage(X(HeldX(x)), Y(HeldY(y)), text);
}

void TPageSectionCanvas::TextAtPage(int x, int y, const QString& text)
{
    // The whole text stays inside the area; a little past its right edge is allowed.
    const int right = X(Area.Right) + TextOverhang - page_.TextWidth(text);
    const int bottom = Y(Area.Bottom) - page_.TextHeight(text);
    // Leaves the page brush clear for later drawing until the next ApplyPenAndBrush.
    page_.Brush.Clear = true;
    page_.TextOut(std::max(X(Area.Left), std::min(x, right)), std::max(Y(Area.Top), std::min(y, bottom)),
                  text);
}
