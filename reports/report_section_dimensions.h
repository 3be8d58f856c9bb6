#pragma once

// The report's dimension lines: thicknesses below a wall, a cored sheet's core, cavity
// gaps, depths beside a floor, and the sizes of profiled sheets. Values are shown in the
// display units; labels beside vertical lines are turned to read upwards.

#include "reports/report_section_context.h"
#include "reports/section_profiles.h"

// The total thickness `metres` below a wall, from x.
void ReportDrawPanelThicknessDimension(TPageSectionCanvas& canvas, const ReportSectionContext& c,
                                       double metres, int x);
// The core of a cored sheet from x; `sideB` its far face (mm).
void ReportDrawCoreThicknessDimension(TPageSectionCanvas& canvas, const ReportSectionContext& c, int sideB,
                                      double core, int x);
// A cavity from x; the label of a narrow one stands to the right or, when `labelRight`
// is false, to the left.
void ReportDrawCavityDimension(TPageSectionCanvas& canvas, const ReportSectionContext& c, int x,
                               bool labelRight, double metres);
// A depth beside a floor from y: `depth` in section units, or in millimetres.
void ReportDrawVerticalDimension(TPageSectionCanvas& canvas, const ReportSectionContext& c, int y, int depth,
                                 double metres);
void ReportDrawVerticalDimensionMm(TPageSectionCanvas& canvas, const ReportSectionContext& c, int depth,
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
