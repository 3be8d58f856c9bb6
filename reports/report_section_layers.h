#pragma once

// The report's painters of the construction's material: the sheets of a layer upright
// (walls, glazing) or lying (ceilings, floors, roofs), trapezoidal, corrugated and
// composite steel deck sheets with their profile sizes, and the floor covering with its
// underlay. Sheets are drawn 1 to 600 mm thick whatever the record holds; a profile whose
// period comes to nothing in section units is drawn as a flat sheet.

#include "reports/report_section_context.h"
#include "reports/section_profiles.h"

void ReportDrawVerticalLayer(TPageSectionCanvas& canvas, const ReportSectionContext& c, int p, int l, int x);
void ReportDrawHorizontalLayer(TPageSectionCanvas& canvas, const ReportSectionContext& c, int p, int l,
                               int y);
// The covering `cover` and underlay `underlay` (mm) from y down.
void ReportDrawFloorCovering(TPageSectionCanvas& canvas, const ReportSectionContext& c, int cover,
                             int underlay, int y);

// The first layer of panel p by its kind of sheet, upright at x or lying at y; `direction`
// +1 for the panel before a cavity, -1 for one after it.
void ReportDrawFirstVerticalLayer(TPageSectionCanvas& canvas, const ReportSectionContext& c, int p, int x,
                                  int direction);
void ReportDrawFirstHorizontalLayer(TPageSectionCanvas& canvas, const ReportSectionContext& c, int p, int y,
                                    int direction);

// Profiled sheets; `shape` in millimetres for walls (the profile's values doubled) and
// at half scale for floors.
void ReportDrawTrapezoidalVertical(TPageSectionCanvas& canvas, const ReportSectionContext& c, int p, int l,
                                   int x, int d, ProfileShape shape);
void ReportDrawTrapezoidalHorizontal(TPageSectionCanvas& canvas, const ReportSectionContext& c, int p, int l,
                                     int y, int d, ProfileShape shape);
void ReportDrawSteelDeckVertical(TPageSectionCanvas& canvas, const ReportSectionContext& c, int p, int l,
                                 int x, int d, ProfileShape shape);
void ReportDrawSteelDeckHorizontal(TPageSectionCanvas& canvas, const ReportSectionContext& c, int p, int l,
                                   int y, int d, ProfileShape shape);
// Corrugations of half height `half` and period `period`.
void ReportDrawCorrugatedVertical(TPageSectionCanvas& canvas, const ReportSectionContext& c, int p, int l,
                                  int x, int d, int half, int period);
void ReportDrawCorrugatedHorizontal(TPageSectionCanvas& canvas, const ReportSectionContext& c, int p, int l,
                                    int y, int d, int half, int period);
