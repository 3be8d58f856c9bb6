/*
 * Paints the layers of the report's cross-section as flat, cored, trapezoidal, corrugated and
 * steel-deck sheets. A sheet either stands in a wall, drawn from x down SectionHeight, or lies in
 * a floor, drawn from y across to LyingRight at half depth. ReportDrawFirstVerticalLayer and
 * ReportDrawFirstHorizontalLayer choose a painter for a panel's layer 1 from its material sort and
 * turn the profile's pixel sizes into a ProfileShape. Painters set their pen and brush, draw, and
 * mostly leave the brush white for the next; profiled painters also add their dimension lines.
 * Sheet thicknesses are clamped to 1..600 and repeated once per lining.
 */
#include "reports/report_section_layers.h"

#include "reports/report_section_dimensions.h"

#include <algorithm>

using namespace DrawColour;

namespace {

// Profiled sheets hold at most this many periods.
constexpr int MostPeriods = 22;
// Upright profiled sheets begin this far down the wall.
constexpr int ProfileTop = 51;

int Bounded(double metres)
{
    // Converts metres through SectionMm and clamps the result, so a zero or huge thickness still
    // draws a sheet between 1 and 600 units deep.
    return std::clamp(SectionMm(metres), 1, 600);
}

int Linings(const ReportSectionContext& c, int p, int l)
{
    // The loops below draw one sheet per lining, and none when this count is zero or less.
    return c.LayerLinings[static_cast<std::size_t>(p)][static_cast<std::size_t>(l)];
}

// The first layer's sheet across the depth, bounded as every sheet is.
int SheetDepth(const ReportSectionContext& c, int p, int l)
{
    // Reads the layer's stored LayerThickness rather than its material, clamped to the same 1..600
    // as Bounded.
    return std::clamp(c.LayerThickness[static_cast<std::size_t>(p)][static_cast<std::size_t>(l)], 1, 600);
}

// The sheets of a layer side by side, each of side A with its texture hatched in black.
void FlatVerticalSheets(TPageSectionCanvas& canvas, const ReportSectionContext& c, int p, int l, int x)
{
    const TSheetMaterial& a = c.Layer(p, l).SideA;
    const int dA = Bounded(a.Thickness);
    // Sheet m spans x + dA*m to x + dA*(m+1) over the height from 1. With dA 12 and two linings,
    // the sheets span x..x+12 and x+12..x+24.
    for (int m = 0; m < Linings(c, p, l); ++m) {
        canvas.SetPen(Black);
        HatchedRectangle(canvas, ColourOfRecord(a.Colour), a.Texture, Black, x + dA * m, 1, x + dA * (m + 1),
                         c.SectionHeight);
        canvas.SetBrush(White);
    }
}

// The sheets of a layer stacked, each of side A with its texture hatched in silver.
void FlatHorizontalSheets(TPageSectionCanvas& canvas, const ReportSectionContext& c, int p, int l, int y)
{
    const TSheetMaterial& a = c.Layer(p, l).SideA;
    const int dA = Bounded(a.Thickness);
    for (int t = 0; t < Linings(c, p, l); ++t) {
        canvas.SetPen(Black);
        // Lying sheets are drawn at half depth, each edge halved from the full product. With dA 13
        // and two linings, the sheets span y..y+6 and y+6..y+13, so halving errors do not add up.
        HatchedRectangle(canvas, ColourOfRecord(a.Colour), a.Texture, Silver, 1, y + (dA * t) / 2,
                         c.LyingRight(), y + (dA * (t + 1)) / 2);
        canvas.SetPen(Black);
        canvas.SetBrush(ColourOfRecord(a.Colour));
    }
    canvas.SetBrush(White);
}

// The number of periods a length holds, within the point buffer's reach.
int Periods(int length, int period, int least)
{
    // Periods a length holds, at least `least` and at most MostPeriods: length 500 with period 40
    // gives 12. Callers return early when the period is 0 or less, so this never divides by zero.
    return std::clamp(length / period, least, MostPeriods);
}

// A steel deck standing along the section's height (its sheet whole) or lying along its
// width (half the sheet's depth); flat sheets where the profile has no period.
void DrawSteelDeck(TPageSectionCanvas& canvas, const ReportSectionContext& c, int p, int l, bool standing,
                   int at, int d, ProfileShape shape)
{
    // A profile without a period is drawn as flat sheets instead.
    if (shape.L <= 0)
        return standing ? FlatVerticalSheets(canvas, c, p, l, at) : FlatHorizontalSheets(canvas, c, p, l, at);
    // shape is a copy, so scaling its rib height by d leaves the caller's shape unchanged.
    shape.H *= d;
    canvas.SetPen(Black);
    canvas.SetBrush(ColourOfRecord(c.Layer(p, l).SideA.Colour));
    const int periods = Periods(standing ? c.SectionHeight : c.LyingRight(), shape.L, 1);
    // Lying decks take half the sheet depth, matching the half scale of lying sheets.
    const int depth = standing ? SheetDepth(c, p, l) : SheetDepth(c, p, l) / 2;
    canvas.Polygon(SteelDeckOutline(standing, 1, periods, at, shape, depth));
    canvas.SetBrush(White);
}

} // namespace

void ReportDrawVerticalLayer(TPageSectionCanvas& canvas, const ReportSectionContext& c, int p, int l, int x)
{
    const TPlate& layer = c.Layer(p, l);
    if (layer.Sort == MatType::Isotropic || layer.Sort == MatType::Orthotropic)
        return FlatVerticalSheets(canvas, c, p, l, x);
    // Only cored sorts go on; any other sort draws nothing here.
    if (!IsCored(layer.Sort))
        return; // profiled sheets have painters of their own
    const int a = Bounded(layer.SideA.Thickness);
    const int k = Bounded(layer.Core.T);
    const int b = Bounded(layer.SideB.Thickness);
    // e is one lining's full thickness: side A, core and side B. With a 12, k 50 and b 12, e is
    // 74, and lining m spans x+74m..x+74(m+1).
    const int e = a + k + b;
    for (int m = 0; m < Linings(c, p, l); ++m) {
        canvas.SetPen(Black);
        const int left = x + e * m;
        HatchedRectangle(canvas, ColourOfRecord(layer.SideA.Colour), layer.SideA.Texture, Silver, left, 1,
                         left + a, c.SectionHeight);
        HatchedRectangle(canvas, ColourOfRecord(layer.Core.Colour), layer.Core.Texture, Silver, left + a, 1,
                         x + e * (m + 1) - b, c.SectionHeight);
        HatchedRectangle(canvas, ColourOfRecord(layer.SideB.Colour), layer.SideB.Texture, Silver,
                         left + a + k, 1, x + e * (m + 1), c.SectionHeight);
        canvas.SetBrush(White);
        canvas.SetPen(Black);
    }
}

void ReportDrawHorizontalLayer(TPageSectionCanvas& canvas, const ReportSectionContext& c, int p, int l, int y)
{
    const TPlate& layer = c.Layer(p, l);
    // Profiled sorts that reach this painter are drawn as flat sheets, and composite steel floors
    // draw nothing here.
    switch (layer.Sort) {
    case MatType::Isotropic:
    case MatType::Orthotropic:
    case MatType::Trapezoidal:
    case MatType::Corrugated:
        return FlatHorizontalSheets(canvas, c, p, l, y);
    case MatType::CompositeSteelFloor:
        return;
    default:
        break;
    }
    if (!IsCored(layer.Sort))
        return;
    const int a = Bounded(layer.SideA.Thickness);
    const int k = Bounded(layer.Core.T);
    const int b = Bounded(layer.SideB.Thickness);
    const int e = a + k + b;
    const int right = c.LyingRight();
    for (int t = 0; t < Linings(c, p, l); ++t) {
        canvas.SetPen(Black);
        canvas.SetBrush(ColourOfRecord(layer.SideA.Colour));
        // Each lining is three bands at half scale, each edge halved from its full sum. With a 12,
        // k 50 and b 12 (e 74), lining 0's bands are y..y+6, y+6..y+31 and y+31..y+37.
        canvas.Rectangle(1, y + (e * t) / 2, right, y + (a + e * t) / 2);
        const int coreTop = y + (a + e * t) / 2;
        const int coreBottom = y + (e * (t + 1) - b) / 2;
        canvas.SetBrush(ColourOfRecord(layer.Core.Colour));
        canvas.Rectangle(1, coreTop, right, coreBottom);
        canvas.SetBrush(ColourOfRecord(layer.SideB.Colour));
        canvas.Rectangle(1, y + (a + k + e * t) / 2, right, y + (e * (t + 1)) / 2);
        // The core alone again, hatched in silver and outlined in its own colour.
        canvas.SetPen(ColourOfRecord(layer.Core.Colour));
        canvas.SetBrush(Silver, HatchOfTexture(layer.Core.Texture));
        canvas.Rectangle(1, coreTop, right, coreBottom);
        canvas.SetPen(Black);
        // Brush back to side A's colour before the next lining.
        canvas.SetBrush(ColourOfRecord(layer.SideA.Colour));
    }
    canvas.SetBrush(White);
}

void ReportDrawFloorCovering(TPageSectionCanvas& canvas, const ReportSectionContext& c, int cover,
                             int underlay, int y)
{
    // The covering's colours and textures come from the construction's current floor cover. cover
    // and underlay are drawn at half depth.
    const TFloorCover& f = c.Construction().CurrentFloorCover;
    const int right = c.LyingRight();
    canvas.SetPen(Black);
    HatchedRectangle(canvas, ColourOfRecord(f.Colour), f.Texture, Black, 1, y, right, y + cover / 2);
    // The underlay starts one unit above the covering's lower edge, overlapping it. cover 20 and
    // underlay 10 give a covering from y to y+10 and an underlay from y+9 to y+15.
    HatchedRectangle(canvas, ColourOfRecord(f.UnderlayColour), f.UnderlayTexture, Black, 1, y + cover / 2 - 1,
                     right, y + (cover + underlay) / 2);
    canvas.SetBrush(White);
    canvas.SetPen(Black);
}

void ReportDrawFirstVerticalLayer(TPageSectionCanvas& canvas, const ReportSectionContext& c, int p, int x,
                                  int direction)
{
    const TPlate& layer = c.Layer(p, 1);
    const ProfilePixels v = GetProfileDimensions(layer.Profile);
    // Walls use the profile's pixel sizes doubled, while floors use them as they are.
    const ProfileShape wall{2 * v.RibV, 2 * v.RibW, 2 * v.RibH, 2 * v.RibL};
    switch (layer.Sort) {
    case MatType::Trapezoidal:
        return ReportDrawTrapezoidalVertical(canvas, c, p, 1, x, direction, wall);
    case MatType::Corrugated:
        // Corrugated walls get twice the quarter height as `half` and twice the rib length as the
        // period.
        return ReportDrawCorrugatedVertical(canvas, c, p, 1, x, direction, 2 * v.QuarterH, 2 * v.RibL);
    case MatType::CompositeSteelFloor:
        return ReportDrawSteelDeckVertical(canvas, c, p, 1, x, 1, wall);
    default:
        return ReportDrawVerticalLayer(canvas, c, p, 1, x);
    }
}

void ReportDrawFirstHorizontalLayer(TPageSectionCanvas& canvas, const ReportSectionContext& c, int p, int y,
                                    int direction)
{
    const TPlate& layer = c.Layer(p, 1);
    const ProfilePixels v = GetProfileDimensions(layer.Profile);
    // Lying profiles keep the pixel sizes undoubled, matching the half scale of lying sheets.
    const ProfileShape floor{v.RibV, v.RibW, v.RibH, v.RibL};
    switch (layer.Sort) {
    case MatType::Trapezoidal:
        return ReportDrawTrapezoidalHorizontal(canvas, c, p, 1, y, direction, floor);
    case MatType::Corrugated:
        return ReportDrawCorrugatedHorizontal(canvas, c, p, 1, y, direction, v.QuarterH, v.RibL);
    case MatType::CompositeSteelFloor:
        return ReportDrawSteelDeckHorizontal(canvas, c, p, 1, y, 1, floor);
    default:
        return ReportDrawHorizontalLayer(canvas, c, p, 1, y);
    }
}

void ReportDrawTrapezoidalVertical(TPageSectionCanvas& canvas, const ReportSectionContext& c, int p, int l,
                                   int x, int d, ProfileShape shape)
{
    if (shape.L <= 0)
        return FlatVerticalSheets(canvas, c, p, l, x);
    canvas.SetPen(Black);
    canvas.SetBrush(ColourOfRecord(c.Layer(p, l).SideA.Colour));
    // A standing profile starts ProfileTop down the wall and holds SectionHeight / L periods,
    // clamped to 1..22.
    canvas.Polygon(TrapezoidalOutline(true, ProfileTop, Periods(c.SectionHeight, shape.L, 1), x, d, shape,
                                      SheetDepth(c, p, l)));
    canvas.SetBrush(White);
    ReportDrawTrapezoidalDimensions(canvas, c, c.Layer(p, l).Profile, x, d, shape);
}

void ReportDrawTrapezoidalHorizontal(TPageSectionCanvas& canvas, const ReportSectionContext& c, int p, int l,
                                     int y, int d, ProfileShape shape)
{
    if (shape.L <= 0)
        return FlatHorizontalSheets(canvas, c, p, l, y);
    canvas.SetPen(Black, 3);
    canvas.SetBrush(ColourOfRecord(c.Layer(p, l).SideA.Colour));
    // The lying outline's period count comes from the context's LyingPeriods, and its outline uses
    // a pen 3 wide.
    canvas.Polygon(TrapezoidalOutline(false, 1, c.LyingPeriods(shape.L), y, d, shape, SheetDepth(c, p, l)));
    canvas.SetPen(Black);
    ReportDrawTrapezoidalDimensionsHorizontal(canvas, c, c.Layer(p, l).Profile, y, d, shape);
    canvas.SetBrush(White);
}

void ReportDrawSteelDeckVertical(TPageSectionCanvas& canvas, const ReportSectionContext& c, int p, int l,
                                 int x, int d, ProfileShape shape)
{
    DrawSteelDeck(canvas, c, p, l, true, x, d, shape);
}

void ReportDrawSteelDeckHorizontal(TPageSectionCanvas& canvas, const ReportSectionContext& c, int p, int l,
                                   int y, int d, ProfileShape shape)
{
    DrawSteelDeck(canvas, c, p, l, false, y, d, shape);
}

void ReportDrawCorrugatedVertical(TPageSectionCanvas& canvas, const ReportSectionContext& c, int p, int l,
                                  int x, int d, int half, int period)
{
    if (period <= 0)
        return FlatVerticalSheets(canvas, c, p, l, x);
    const int T = SheetDepth(c, p, l);
    canvas.SetPen(Black);
    canvas.SetBrush(ColourOfRecord(c.Layer(p, l).SideA.Colour));
    // Draws periods 0..last. Each spans g*period+1 to (g+1)*period+1, with its middle point half a
    // period in: period 40 and g 1 give 41, 61 and 81.
    auto chain = [&](int centre, int last) {
        for (int g = 0; g <= last; ++g)
            DrawCorrugationPeriod(canvas, true, centre, half, g * period + 1, ((2 * g + 1) * period) / 2 + 1,
                                  (g + 1) * period + 1);
    };
    // centre is the middle of the sheet depth, moved by d*half. One chain runs the whole height; a
    // second chain of four periods stands T to the left.
    const int centre = x + T / 2 - d * half;
    chain(centre, c.SectionHeight / period);
    chain(centre - T, 3);
    ReportDrawCorrugatedDimension(canvas, c, c.Layer(p, l).Profile, x, d, 2 * half, period);
}

void ReportDrawCorrugatedHorizontal(TPageSectionCanvas& canvas, const ReportSectionContext& c, int p, int l,
                                    int y, int d, int half, int period)
{
    if (period <= 0)
        return FlatHorizontalSheets(canvas, c, p, l, y);
    canvas.SetPen(Black);
    canvas.SetBrush(ColourOfRecord(c.Layer(p, l).SideA.Colour));
    const int centre = y - d * half;
    // g runs to LyingRight/period inclusive, one period more than fits whole. LyingRight 500 with
    // period 40 gives g 0..12, the last period ending at 521.
    for (int g = 0; g <= c.LyingRight() / period; ++g)
        DrawCorrugationPeriod(canvas, false, centre, half, 1 + g * period, 1 + ((2 * g + 1) * period) / 2,
                              1 + (g + 1) * period);
    // The dimension is given the full corrugation height, twice `half`.
    ReportDrawCorrugatedDimensionHorizontal(canvas, c, c.Layer(p, l).Profile, y, d, 2 * half, period);
}
