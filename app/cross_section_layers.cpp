#include "app/cross_section_layers.h"

#include "reports/section_scale.h"

#include "engine/panel_properties.h"

#include <algorithm>
#include <optional>
#include <vector>

using namespace CrossSectionLayout;
using CrossSectionScale::Linings;
using CrossSectionScale::Millimetres;
using CrossSectionScale::PictureExtent;
using CrossSectionScale::Pixels;

namespace {

// Sheets are drawn between one pixel and 600 whatever the record holds.
int DrawnThickness(double metres)
{
    return std::clamp(Millimetres(metres), 1, 600);
}

bool IsFlat(MatType sort)
{
    return sort == MatType::Isotropic || sort == MatType::Orthotropic || sort == MatType::Trapezoidal ||
           sort == MatType::Corrugated || sort == MatType::CompositeSteelFloor;
}

// A layer of flat sheets or cored panels as it is drawn: its sides and core with their
// drawn thicknesses (pixels), how many sheets, and the step from one sheet to the next.
struct TLayerSheets {
    const TSheetMaterial& A;
    const TSheetMaterial& B;
    const TCoreMaterial& Core;
    int DA;
    int DC;
    int DB;
    int Sheets;
    bool Cored;
    int Pitch;
};

// None for a kind that is neither flat nor cored (a damaged record): nothing is drawn.
std::optional<TLayerSheets> LayerSheets(const TPlate& layer)
{
    const bool cored = IsCored(layer.Sort);
    if (!cored && !IsFlat(layer.Sort))
        return std::nullopt;
    const int dA = DrawnThickness(layer.SideA.Thickness);
    const int dC = DrawnThickness(layer.Core.T);
    const int dB = DrawnThickness(layer.SideB.Thickness);
    const int sheets = Linings(layer.NumberOfLinings);
    const int pitch = cored ? dA + dC + dB : dA;
    return TLayerSheets{layer.SideA, layer.SideB, layer.Core, dA, dC, dB, sheets, cored, pitch};
}

// The core's hatch alone over a face already filled.
void TexturePass(TRecordingCanvas& canvas, std::int32_t texture, std::uint32_t colour, int x1, int y1, int x2,
                 int y2)
{
    canvas.SetBrush(colour, HatchOfTexture(texture));
    canvas.Rectangle(x1, y1, x2, y2);
}

// The thickness of one sheet and the number of sheets a layer is drawn with.
int SheetThicknessPixels(const TPlate& layer)
{
    return std::clamp(SheetPixels(layer), 1, 600);
}

// The same at the lying scale, still at least a pixel.
int LyingSheetPixels(const TPlate& layer)
{
    return std::max(1, SheetThicknessPixels(layer) / 2);
}

// A trapezoidal sheet of 20 periods: the near face at c with its crests at
// c - direction·H, the far face `T` further on.
void TrapezoidalSheet(TRecordingCanvas& canvas, const TPlate& layer, bool upright, int c, int direction,
                      int V, int W, int H, int L, int T)
{
    const int origin = upright ? UprightTop : LyingLeft;
    canvas.SetBrush(ColourOfRecord(layer.SideA.Colour));
    canvas.Polygon(TrapezoidalOutline(upright, origin, 20, c, direction, {V, W, H, L}, T));
}

// A composite steel deck of 20 periods: the near face straight at c, the far face `T`
// further on with recesses of depth H over the rib width facing the near face.
void SteelDeckSheet(TRecordingCanvas& canvas, const TPlate& layer, bool upright, int c, int V, int W, int H,
                    int L, int T)
{
    const int origin = upright ? UprightTop : LyingLeft;
    canvas.SetBrush(ColourOfRecord(layer.SideA.Colour));
    canvas.Polygon(SteelDeckOutline(upright, origin, 20, c, {V, W, H, L}, T));
}

// 31 periods of a corrugation of half width e and period f about the line `centre`:
// half-ellipses bulging alternately to the far side (right, or up when lying) and back.
void CorrugationWave(TRecordingCanvas& canvas, bool upright, int centre, int e, int f)
{
    const int origin = upright ? UprightTop : LyingLeft;
    for (int j = 0; j <= 30; ++j)
        DrawCorrugationPeriod(canvas, upright, centre, e, origin + j * f, origin + ((2 * j + 1) * f) / 2,
                              origin + (j + 1) * f);
}

// A corrugated layer: per sheet the wave in side A's colour as wide as the sheet, then its
// two outlines; the next sheet starts from the last outline.
void CorrugatedSheets(TRecordingCanvas& canvas, const TPlate& layer, bool upright, int c, int direction,
                      int e, int f)
{
    const int T = SheetThicknessPixels(layer);
    const int width = upright ? T : std::max(1, T / 2);
    const int outline = upright ? T / 2 : T / 4;
    const int sheets = Linings(layer.NumberOfLinings);
    for (int i = 0; i < sheets && c < PictureExtent; ++i) {
        canvas.SetPen(ColourOfRecord(layer.SideA.Colour), width);
        c -= direction * e;
        CorrugationWave(canvas, upright, c, e, f);
        canvas.SetPen(DrawColour::Black, 1);
        CorrugationWave(canvas, upright, c + outline, e, f);
        c = c + outline - (upright ? T : T / 2);
        CorrugationWave(canvas, upright, c, e, f);
    }
}

// One absorber loop pair of unit u at step i, upright: the first arc open to the right,
// the second, half a pitch lower and G further on, open to the left. Lying pictures turn
// it a quarter: along the element on x, across on y.
void AbsorberLoop(TRecordingCanvas& canvas, bool upright, int across, int along, int u, int i)
{
    const int W = 6 * u;
    const int H = 5 * u;
    const int G = (150 * u) / 36;
    const int P = 7 * u;
    const int x = across;
    const int y = along;
    struct ArcPoints {
        int x1, y1, x2, y2, x3, y3, x4, y4;
    };
    const ArcPoints arcs[] = {
        {x, y + i * P, x + W, y + i * P + H, x + G + W / 2, y + H / 2 + P / 2 + (i - 1) * P, x + G + W / 2,
         y + H / 2 + P / 2 + i * P},
        {x + G, y + i * P + P / 2, x + G + W, y + i * P + P / 2 + H, x + W / 2, y + H / 2 + (i + 1) * P,
         x + W / 2, y + H / 2 + i * P},
    };
    for (const ArcPoints& a : arcs) {
        if (upright)
            canvas.Arc(a.x1, a.y1, a.x2, a.y2, a.x3, a.y3, a.x4, a.y4);
        else // mirrored across the diagonal, so the same arc runs the other way round
            canvas.Arc(a.y1, a.x1, a.y2, a.x2, a.y4, a.x4, a.y3, a.x3);
    }
}

// Absorber loops: `first` is where the first box begins across the depth.
void AbsorberLoops(TRecordingCanvas& canvas, bool upright, std::uint32_t colour, int first, int along, int u,
                   int count, int width)
{
    for (int i = 0; i < count; ++i) {
        canvas.SetPen(colour, width);
        AbsorberLoop(canvas, upright, first, along, u, i);
        canvas.SetPen(DrawColour::Black, 1);
    }
}

int UprightUnit(int thickness)
{
    return std::max(1, thickness / 10);
}

int LyingUnit(int thickness)
{
    return std::max(1, thickness / 20);
}

} // namespace

int SheetPixels(const TPlate& layer)
{
    return Millimetres(SheetThickness(layer));
}

void DrawUprightLayer(TRecordingCanvas& canvas, const TPlate& layer, int x, int direction)
{
    switch (layer.Sort) {
    case MatType::Trapezoidal:
        return DrawTrapezoidalVertical(canvas, layer, x, direction);
    case MatType::Corrugated:
        return DrawCorrugatedVertical(canvas, layer, x, direction);
    case MatType::CompositeSteelFloor:
        return DrawSteelDeckVertical(canvas, layer, x);
    default:
        return DrawVerticalLayer(canvas, layer, x);
    }
}

void DrawLyingLayer(TRecordingCanvas& canvas, const TPlate& layer, int y, int direction)
{
    switch (layer.Sort) {
    case MatType::Trapezoidal:
        return DrawTrapezoidalHorizontal(canvas, layer, y, direction);
    case MatType::Corrugated:
        return DrawCorrugatedHorizontal(canvas, layer, y, direction);
    case MatType::CompositeSteelFloor:
        return DrawSteelDeckHorizontal(canvas, layer, y);
    default:
        return DrawHorizontalLayer(canvas, layer, y);
    }
}

void DrawVerticalLayer(TRecordingCanvas& canvas, const TPlate& layer, int x)
{
    const std::optional<TLayerSheets> drawn = LayerSheets(layer);
    if (!drawn)
        return;
    const auto& [a, b, core, dA, dC, dB, sheets, cored, pitch] = *drawn;
    for (int i = 0; i < sheets && x + i * pitch < PictureExtent; ++i) {
        canvas.SetPen(DrawColour::Black);
        const int left = x + i * pitch;
        if (!cored) {
            HatchedRectangle(canvas, ColourOfRecord(a.Colour), a.Texture, DrawColour::Silver, left,
                             UprightTop, left + dA, UprightBottom);
        } else {
            const int right = x + (i + 1) * pitch;
            HatchedRectangle(canvas, ColourOfRecord(a.Colour), a.Texture, DrawColour::Silver, left,
                             UprightTop, left + dA, UprightBottom);
            HatchedRectangle(canvas, ColourOfRecord(core.Colour), core.Texture, DrawColour::Silver, left + dA,
                             UprightTop, right - dB, UprightBottom);
            HatchedRectangle(canvas, ColourOfRecord(b.Colour), b.Texture, DrawColour::Silver, left + dA + dC,
                             UprightTop, right, UprightBottom);
        }
        canvas.SetBrush(ColourOfRecord(a.Colour));
    }
}

void DrawHorizontalLayer(TRecordingCanvas& canvas, const TPlate& layer, int y)
{
    const std::optional<TLayerSheets> drawn = LayerSheets(layer);
    if (!drawn)
        return;
    const auto& [a, b, core, dA, dC, dB, sheets, cored, pitch] = *drawn;
    // A sheet thinner than two millimetres still shows as one pixel.
    auto bottom = [](int top, int end) { return end == top ? end + 1 : end; };
    for (int i = 0; i < sheets && y + (i * pitch) / 2 < PictureExtent; ++i) {
        canvas.SetPen(DrawColour::Black);
        if (!cored) {
            const int top = y + (i * dA) / 2;
            const int end = bottom(top, y + ((i + 1) * dA) / 2);
            HatchedRectangle(canvas, ColourOfRecord(a.Colour), a.Texture, DrawColour::Silver, LyingLeft, top,
                             LyingRight, end);
        } else {
            const int P = pitch;
            const int topA = y + (i * P) / 2;
            canvas.SetBrush(ColourOfRecord(a.Colour));
            canvas.Rectangle(LyingLeft, topA, LyingRight, bottom(topA, y + (i * P + dA) / 2));
            const int coreTop = y + (i * P + dA) / 2;
            const int coreEnd = y + ((i + 1) * P - dB) / 2;
            canvas.SetBrush(ColourOfRecord(core.Colour));
            canvas.Rectangle(LyingLeft, coreTop, LyingRight, coreEnd);
            canvas.SetBrush(ColourOfRecord(b.Colour));
            canvas.Rectangle(LyingLeft, y + (i * P + dA + dC) / 2, LyingRight, y + ((i + 1) * P) / 2);
            // Only the core carries its texture, outlined in its own colour.
            canvas.SetPen(ColourOfRecord(core.Colour));
            TexturePass(canvas, core.Texture, DrawColour::Silver, LyingLeft, coreTop, LyingRight, coreEnd);
            canvas.SetPen(DrawColour::Black);
        }
        canvas.SetBrush(ColourOfRecord(a.Colour));
    }
}

void DrawTrapezoidalVertical(TRecordingCanvas& canvas, const TPlate& layer, int x, int direction)
{
    const ProfilePixels p = GetProfileDimensions(layer.Profile);
    if (p.RibL <= 0)
        return DrawVerticalLayer(canvas, layer, x);
    if (layer.NumberOfLinings < 1)
        return;
    TrapezoidalSheet(canvas, layer, true, x, direction, 2 * p.RibV, 2 * p.RibW, 2 * p.RibH, 2 * p.RibL,
                     SheetThicknessPixels(layer));
}

void DrawTrapezoidalHorizontal(TRecordingCanvas& canvas, const TPlate& layer, int y, int direction)
{
    const ProfilePixels p = GetProfileDimensions(layer.Profile);
    if (p.RibL <= 0)
        return DrawHorizontalLayer(canvas, layer, y);
    if (layer.NumberOfLinings < 1)
        return;
    TrapezoidalSheet(canvas, layer, false, y, direction, p.RibV, p.RibW, p.RibH, p.RibL,
                     LyingSheetPixels(layer));
}

void DrawSteelDeckVertical(TRecordingCanvas& canvas, const TPlate& layer, int x)
{
    const ProfilePixels p = GetProfileDimensions(layer.Profile);
    if (p.RibL <= 0)
        return DrawVerticalLayer(canvas, layer, x);
    if (layer.NumberOfLinings < 1)
        return;
    SteelDeckSheet(canvas, layer, true, x, 2 * p.RibV, 2 * p.RibW, 2 * p.RibH, 2 * p.RibL,
                   SheetThicknessPixels(layer));
}

void DrawSteelDeckHorizontal(TRecordingCanvas& canvas, const TPlate& layer, int y)
{
    const ProfilePixels p = GetProfileDimensions(layer.Profile);
    if (p.RibL <= 0)
        return DrawHorizontalLayer(canvas, layer, y);
    if (layer.NumberOfLinings < 1)
        return;
    SteelDeckSheet(canvas, layer, false, y, p.RibV, p.RibW, p.RibH, p.RibL, LyingSheetPixels(layer));
}

void DrawCorrugatedVertical(TRecordingCanvas& canvas, const TPlate& layer, int x, int direction)
{
    const ProfilePixels p = GetProfileDimensions(layer.Profile);
    const int e = 2 * p.QuarterH;
    const int f = 2 * p.RibL;
    // Half a period must keep at least a pixel, and the wave some height.
    if (e < 1 || f < 2)
        return DrawVerticalLayer(canvas, layer, x);
    CorrugatedSheets(canvas, layer, true, x, direction, e, f);
}

void DrawCorrugatedHorizontal(TRecordingCanvas& canvas, const TPlate& layer, int y, int direction)
{
    const ProfilePixels p = GetProfileDimensions(layer.Profile);
    if (p.QuarterH < 1 || p.RibL < 2)
        return DrawHorizontalLayer(canvas, layer, y);
    CorrugatedSheets(canvas, layer, false, y, direction, p.QuarterH, p.RibL);
}

void DrawFloorCovering(TRecordingCanvas& canvas, const TFloorCover& cover, int covering, int underlay, int y)
{
    HatchedRectangle(canvas, ColourOfRecord(cover.Colour), cover.Texture, DrawColour::Black, LyingLeft, y,
                     LyingRight, y + covering / 2);
    // The underlay band shows, one pixel high, even without an underlay.
    const int top = y + covering / 2 - 1;
    const int bottom = y + (covering + underlay) / 2;
    HatchedRectangle(canvas, ColourOfRecord(cover.UnderlayColour), cover.UnderlayTexture, DrawColour::Black,
                     LyingLeft, top, LyingRight, bottom);
    canvas.SetBrush(ColourOfRecord(cover.UnderlayColour));
}

void DrawCavityAbsorberVertical(TRecordingCanvas& canvas, std::int32_t colour, int x, int y, int thickness)
{
    const int u = UprightUnit(thickness);
    const int first = x - (6 * u + (150 * u) / 36) / 2;
    AbsorberLoops(canvas, true, ColourOfRecord(colour), first, y, u, 80 / u + 1, 4);
}

void DrawCavityAbsorberHorizontal(TRecordingCanvas& canvas, std::int32_t colour, int x, int y, int thickness)
{
    const int u = LyingUnit(thickness);
    const int first = y - (6 * u + (150 * u) / 36) / 2;
    AbsorberLoops(canvas, false, ColourOfRecord(colour), first, x, u, 227 / u + 1, 3);
}

void DrawInfillVertical(TRecordingCanvas& canvas, std::int32_t colour, int x, int y, int thickness)
{
    if (thickness == 0)
        return;
    const int u = UprightUnit(thickness);
    AbsorberLoops(canvas, true, ColourOfRecord(colour), x, y, u, 80 / u + 1, 4);
}

void DrawInfillHorizontal(TRecordingCanvas& canvas, std::int32_t colour, int x, int y, int thickness)
{
    if (thickness == 0)
        return;
    const int u = LyingUnit(thickness);
    AbsorberLoops(canvas, false, ColourOfRecord(colour), y, x, u, 227 / u + 1, 3);
}
