#pragma once

// The report's dimension lines: thicknesses below a wall, a cored sheet's core, cavity
// gaps, depths beside a floor, and the sizes of profiled sheets. Values are shown in the
// display units; labels beside vertical lines are turned to read upwards.

#include "reports/report_section_context.h"
#include "reports/section_profiles.h"

#include <optional>

// The total thickness `metres` below a wall, from x.
void ReportDrawPanelThicknessDimension(TPageSectionCanvas& canvas, const ReportSectionContext& c,
                                       double metres, int x);
// The core of a cored sheet from x; `sideB` its far face (mm).
void ReportDrawCoreThicknessDimension(TPageSectionCanvas& canvas, const ReportSectionContext& c, int sideB,
                                      double core, int x);
// A cavity from x; the label of a narrow one stands to the right or, when `labelRight`
// is false, to the left, past the wall's outer `face` on that side (section x, where the
// wall's thickness is dimensioned) when it does not fit before it.
void ReportDrawCavityDimension(TPageSectionCanvas& canvas, const ReportSectionContext& c, int x,
                               bool labelRight, double metres, std::optional<int> face);
// A cavity's depth beside a floor from y, `depth` millimetres; a label its ticks cannot
// hold stands below the construction from page y `below`. Returns the page y a further
// such label may start from.
int ReportDrawVerticalDimension(TPageSectionCanvas& canvas, const ReportSectionContext& c, int y, int depth,
                                double metres, int below);
// The whole depth beside a floor from y, `depth` millimetres; a label its ticks cannot
// hold stands just below them. Returns the page y below the construction from which a
// cavity's label may stand.
int ReportDrawVerticalDimensionMm(TPageSectionCanvas& canvas, const ReportSectionContext& c, int depth,
                                  double metres, int y);

// The sizes of a profiled sheet at its face x (walls) or y (floors).
void ReportDrawTrapezoidalDimensions(TPageSectionCanvas& canvas, const ReportSectionContext& c,
                                     const TProfile& profile, int x, int d, ProfileShape shape);
void ReportDrawTrapezoidalDimensionsHorizontal(TPageSectionCanvas& canvas, const ReportSectionContext& c,
                                               const TProfile& profile, int y, int d, ProfileShape shape);
void ReportDrawCorrugatedDimension(TPageSectionCanvas& canvas, const ReportSectionContext& c,
                                   const TProfile& profile, int x, int d, int height, int period);
void ReportDrawCorrugatedDimensionHorizontal(TPageSectionCanvas& canvas, const ReportSectionContext& c,
                                             const TProfile& profile, int y, int d, int height, int period);
