#pragma once

// The report's marks beside the construction's material: the looped line of a cavity
// absorber or a porous facing, the rain drops over a roof and the waves of a leak with
// their caption.

#include "reports/report_section_context.h"

// Loops of an absorber `thickness` units thick in a wall cavity, centred on x from y
// down; in a lying cavity from x along, centred on y. The colour is cavity k's absorber's.
void ReportDrawCavityAbsorberVertical(TPageSectionCanvas& canvas, const ReportSectionContext& c, int k, int x,
                                      int y, int thickness);
void ReportDrawCavityAbsorberHorizontal(TPageSectionCanvas& canvas, const ReportSectionContext& c, int k,
                                        int x, int y, int thickness);
// The porous facing's loops, from the left edge x (upright) or the top y (lying).
void ReportDrawInfillVertical(TPageSectionCanvas& canvas, const ReportSectionContext& c, int x, int y,
                              int thickness);
void ReportDrawInfillHorizontal(TPageSectionCanvas& canvas, const ReportSectionContext& c, int x, int y,
                                int thickness);
// Two rows of drops over a roof.
void ReportDrawRainDrops(TPageSectionCanvas& canvas);
// The waves of a leak spreading from (x, y) to the right of a wall, or below a floor,
// with the leak's caption.
void ReportDrawLeakWaves(TPageSectionCanvas& canvas, const ReportSectionContext& c, int x, int y);
void ReportDrawLeakWavesAlt(TPageSectionCanvas& canvas, const ReportSectionContext& c, int x, int y);
// The caption of the leak: its page, its sizes as typed and their unit.
std::string LeakCaption(const ReportSectionContext& c);
