#pragma once

// The shapes of profiled sheets, shared by the main window's cross-section and the
// report's: a profile's sizes in drawing units, the outline of a trapezoidal sheet or a
// composite steel deck period by period, and the half-ellipses of a corrugation. The
// running coordinate is along the element (y upright, x lying); the other is across it.

#include "reports/section_canvas.h"

#include "engine/construction_records.h"

#include <vector>

// A profile's sizes in units of the lying scale: rib width, height, period and valley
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

// The sizes of one profile period as drawn: valley, rib width, rib height and period.
struct ProfileShape {
    int V = 0;
    int W = 0;
    int H = 0;
    int L = 0;
};

// A closed trapezoidal sheet of `periods` periods from `origin`: the near face at c with
// its crests at c - direction·H, then the far face T further on, back in reverse order.
std::vector<DrawPoint> TrapezoidalOutline(bool upright, int origin, int periods, int c, int direction,
                                          ProfileShape shape, int T);
// A closed composite steel deck: the near face straight at c, the far face T further on
// with recesses of depth H over the rib width towards the near face.
std::vector<DrawPoint> SteelDeckOutline(bool upright, int origin, int periods, int c, ProfileShape shape,
                                        int T);

// One period of a corrugation about the line `centre`, half width e: the half-ellipse
// bulging to the far side (right, or up when lying) from `start` to `middle`, then the
// one bulging back from `middle` to `end`.
void DrawCorrugationPeriod(TSectionCanvas& canvas, bool upright, int centre, int e, int start, int middle,
                           int end);
