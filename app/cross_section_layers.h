#pragma once

// The painters of the cross-section's materials: one layer of a panel upright (walls,
// glazing) or lying (ceilings, floors, roofs) by its kind of sheet, the floor covering
// with its underlay, the absorber in a cavity and the porous facing. Upright pictures
// draw one pixel per millimetre across the depth, lying pictures one pixel per two
// millimetres. A painter draws at the position it is given and moves nothing: the walk
// through the construction keeps the running position.

#include "app/cross_section_canvas.h"

#include "engine/construction_records.h"
#include "engine/floor_records.h"

#include <cstdint>

namespace CrossSectionLayout {
// Upright layers reach from y = 50 down past the picture; lying layers from x = 50 right.
constexpr int UprightTop = 50;
constexpr int UprightBottom = 800;
constexpr int LyingLeft = 50;
constexpr int LyingRight = 1600;
} // namespace CrossSectionLayout

// A profile's sizes in pixels of the lying scale: rib width, height, period and valley
// (half millimetres) and a quarter of the rib height (quarter millimetres). Upright
// pictures take twice each.
struct ProfilePixels {
    int RibW = 0;
    int RibH = 0;
    int RibL = 0;
    int RibV = 0;
    int QuarterH = 0;
};
ProfilePixels GetProfileDimensions(const TProfile& profile);

// How far a layer's profile reaches beyond its flat face: twice the half rib height of a
// trapezoidal sheet, four times the quarter rib height of a corrugated one, else 0.
int ProfileAllowance(const TPlate& layer);

// The sheet thickness of a layer in whole millimetres.
int SheetPixels(const TPlate& layer);

// A layer by its kind of sheet, upright from x or lying from y. `direction` is +1 for the
// first panel (ribs towards the source) and -1 for the panels behind a cavity.
void DrawUprightLayer(TRecordingCanvas& canvas, const TPlate& layer, int x, int direction);
void DrawLyingLayer(TRecordingCanvas& canvas, const TPlate& layer, int y, int direction);

// Flat and cored sheets side by side or stacked, one per lining; a profiled layer is
// drawn as flat sheets of its side A.
void DrawVerticalLayer(TRecordingCanvas& canvas, const TPlate& layer, int x);
void DrawHorizontalLayer(TRecordingCanvas& canvas, const TPlate& layer, int y);

// Profiled sheets. A profile whose period (or, for corrugations, amplitude) rounds to
// nothing is drawn as a flat sheet.
void DrawTrapezoidalVertical(TRecordingCanvas& canvas, const TPlate& layer, int x, int direction);
void DrawTrapezoidalHorizontal(TRecordingCanvas& canvas, const TPlate& layer, int y, int direction);
void DrawCorrugatedVertical(TRecordingCanvas& canvas, const TPlate& layer, int x, int direction);
void DrawCorrugatedHorizontal(TRecordingCanvas& canvas, const TPlate& layer, int y, int direction);
void DrawSteelDeckVertical(TRecordingCanvas& canvas, const TPlate& layer, int x);
void DrawSteelDeckHorizontal(TRecordingCanvas& canvas, const TPlate& layer, int y);

// The covering (`covering` pixels thick at the lying scale's millimetres) and its
// underlay (`underlay`, 0 when it has none), from y down.
void DrawFloorCovering(TRecordingCanvas& canvas, const TFloorCover& cover, int covering, int underlay, int y);

// Absorber loops down a wall cavity, centred on x from y, or along a lying cavity from x,
// centred on y; `thickness` in millimetres.
void DrawCavityAbsorberVertical(TRecordingCanvas& canvas, std::int32_t colour, int x, int y, int thickness);
void DrawCavityAbsorberHorizontal(TRecordingCanvas& canvas, std::int32_t colour, int x, int y, int thickness);

// The porous facing's loops, beginning at x (upright) or y (lying); nothing when its
// thickness is 0.
void DrawInfillVertical(TRecordingCanvas& canvas, std::int32_t colour, int x, int y, int thickness);
void DrawInfillHorizontal(TRecordingCanvas& canvas, std::int32_t colour, int x, int y, int thickness);
