#include "reports/report_section_marks.h"

#include "reports/report_numbers.h"
#include "reports/section_symbols.h"

#include "engine/leak_models.h"

#include <algorithm>

using namespace DrawColour;

namespace {

// Loop i of an absorber line of unit u from the left edge x0 and the top y, upright: an
// arc open to the right, then one open to the left, e further on and half a pitch lower.
void UprightLoop(TPageSectionCanvas& canvas, int x0, int y, int u, int i)
{
    const int e = (150 * u) / 36;
    const int yi = y + 7 * u * i;
    const int a = (7 * u) / 2;
    canvas.Arc(x0, yi, x0 + 6 * u, yi + 5 * u, x0 + 6 * u, yi, x0 + 6 * u, yi + 5 * u);
    canvas.Arc(x0 + e, yi + a, x0 + e + 6 * u, yi + (17 * u) / 2, x0 + e, yi + (19 * u) / 2, x0 + e, yi + a);
}

// The same loop turned to run along a lying cavity from x, its top edge at y0.
void LyingLoop(TPageSectionCanvas& canvas, int x, int y0, int u, int i)
{
    const int e = (150 * u) / 36;
    const int xi = x + 7 * u * i;
    const int a = (7 * u) / 2;
    canvas.Arc(xi, y0, xi + 5 * u, y0 + 6 * u, xi + 5 * u, y0 + 6 * u, xi, y0 + 6 * u);
    canvas.Arc(xi + a, y0 + e, xi + (17 * u) / 2, y0 + e + 6 * u, xi + a, y0 + e, xi + (17 * u) / 2, y0 + e);
}

void Loops(TPageSectionCanvas& canvas, std::int32_t colour, int count, auto loop)
{
    for (int i = 0; i < count; ++i) {
        canvas.SetPen(ColourOfRecord(colour), 8);
        loop(i);
        canvas.SetPen(Black);
    }
    canvas.Page().Font.Size = 11;
}

int Unit(int thickness, int per)
{
    return std::max(1, thickness / per);
}

// How many of `count` upright loops of unit u from y end within a wall `height` tall (one
// at the least): a thick absorber, or any on the shorter Letter picture, would otherwise
// hang below the wall across the dimensions and their labels.
int LoopsWithin(int count, int y, int u, int height)
{
    int fitting = 1;
    while (fitting < count && y + 7 * u * fitting + (17 * u) / 2 <= height)
        ++fitting;
    return fitting;
}

// The leak's waves from the page point p, each box `step` page units larger, from angle
// `from` to `to` of the box (lower right corner, middle of a side), then the caption.
void LeakWavesFrom(TPageSectionCanvas& canvas, const ReportSectionContext& c, TPagePoint p, int step,
                   bool belowFloor)
{
    TPageCanvas& page = canvas.Page();
    // The outermost wave and the caption below it stay inside the section's area.
    page.Font.Size = 8;
    const QString caption = QString::fromStdString(LeakCaption(c));
    const TPagePoint corner = canvas.At(canvas.Area.Right, canvas.Area.Bottom);
    p.X = std::min(p.X, corner.X - 7 * step);
    p.Y = std::min(p.Y, corner.Y - 7 * step - page.TextHeight(caption));
    page.Pen = TPagePen{1, Qt::red, PagePenStyle::Solid};
    page.Brush.Clear = true;
    page.Brush.Hatch = PageHatch::None;
    for (int k = 1; k <= 7; ++k) {
        const int r = step * k;
        const TPageRect box{p.X - r, p.Y - r, p.X + r, p.Y + r};
        const ArcSweep sweep =
            belowFloor
                ? ArcSweepOf(box.Left, box.Top, box.Right, box.Bottom, p.X, box.Bottom, box.Right, box.Bottom)
                : ArcSweepOf(box.Left, box.Top, box.Right, box.Bottom, box.Right, box.Bottom, box.Right, p.Y);
        page.Arc(box, sweep.StartAngle, sweep.SpanAngle);
    }
    const QColor before = page.Font.Colour;
    page.Font.Colour = Qt::black;
    page.TextOut(p.X + 7 * step, p.Y + 7 * step, caption);
    page.Font.Colour = before;
    page.Font.Size = 11;
    canvas.SetPen(Black);
    page.Pen = TPagePen{};
}

} // namespace

void ReportDrawCavityAbsorberVertical(TPageSectionCanvas& canvas, const ReportSectionContext& c, int k, int x,
                                      int y, int thickness)
{
    const int u = Unit(thickness, 10);
    const int x0 = x - (6 * u + (150 * u) / 36) / 2;
    Loops(canvas, c.Cavity(k).Absorber.Colour, LoopsWithin(31 / u + 1, y, u, c.SectionHeight),
          [&](int i) { UprightLoop(canvas, x0, y, u, i); });
}

void ReportDrawCavityAbsorberHorizontal(TPageSectionCanvas& canvas, const ReportSectionContext& c, int k,
                                        int x, int y, int thickness)
{
    const int u = Unit(thickness, 20);
    const int y0 = y - (6 * u + (150 * u) / 36) / 2;
    Loops(canvas, c.Cavity(k).Absorber.Colour, 30 / u + 1, [&](int i) { LyingLoop(canvas, x, y0, u, i); });
}

void ReportDrawInfillVertical(TPageSectionCanvas& canvas, const ReportSectionContext& c, int x, int y,
                              int thickness)
{
    const int u = Unit(thickness, 10);
    Loops(canvas, c.Construction().FacingMaterial.Colour, LoopsWithin(31 / u + 1, y, u, c.SectionHeight),
          [&](int i) { UprightLoop(canvas, x, y, u, i); });
}

void ReportDrawInfillHorizontal(TPageSectionCanvas& canvas, const ReportSectionContext& c, int x, int y,
                                int thickness)
{
    const int u = Unit(thickness, 20);
    Loops(canvas, c.Construction().FacingMaterial.Colour, 30 / u + 1,
          [&](int i) { LyingLoop(canvas, x, y, u, i); });
}

void ReportDrawRainDrops(TPageSectionCanvas& canvas)
{
    canvas.SetPen(Navy);
    canvas.SetBrush(Aqua);
    // Ten units lower than the rows 28 and -22 would stand, so that the upper row clears
    // the file name printed just above the section.
    constexpr int lower = 10;
    for (int r = 0; r <= 1; ++r)
        for (int k = 0; k <= 2; ++k)
            canvas.Polygon(RainDropOutline(100 * k + 50 * r, 28 + lower - 50 * r, 2));
    canvas.SetPen(Black);
    canvas.SetBrush(White);
}

void ReportDrawLeakWaves(TPageSectionCanvas& canvas, const ReportSectionContext& c, int x, int y)
{
    const int step = 8 * ReportRound(canvas.Mapping().SectionScaleX);
    LeakWavesFrom(canvas, c, canvas.At(canvas.HeldX(x), canvas.HeldY(y)), step, false);
}

void ReportDrawLeakWavesAlt(TPageSectionCanvas& canvas, const ReportSectionContext& c, int x, int y)
{
    const int step = ReportRound(8 * canvas.Mapping().SectionScaleY);
    LeakWavesFrom(canvas, c, canvas.At(canvas.HeldX(x), canvas.HeldY(y)), step, true);
}

std::string LeakCaption(const ReportSectionContext& c)
{
    const TReportSectionInputs& in = c.Report.Section;
    const std::string& unit = c.Report.Texts.txtUnitThickness;
    if (c.Construction().LeakageParameters.LeakType == SlitLeak)
        return in.SlitCaption + " leak  " + in.SlitHeight + unit + " H x" + in.SlitLength + unit + " W x" +
               in.SlitDepth + unit + " D";
    return in.ApertureCaption + " leak  " + in.ApertureRadius + unit + " R x" + in.ApertureDepth + unit +
           " D";
}
