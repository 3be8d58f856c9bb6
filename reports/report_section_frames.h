#pragma once

// What bridges the cavities of the report's cross-section, by connection code: one
// symbol across a wall cavity, and the two first supports along a lying cavity.

#include "reports/report_section_context.h"

// The symbol of `code` across a wall cavity from x, `depth` deep, between panels
// `before` and `after`.
void ReportDrawWallConnection(TPageSectionCanvas& canvas, const ReportSectionContext& c, int code, int x,
                              int depth, int before, int after);

// The supports of `code` in the first lying cavity (panels 1 and 2) or the second (panels
// 2 and 3) from y, `depth` deep at half scale. Supports that would stand beyond the
// picture's right end are left out.
void ReportDrawCeilingSymbols(TPageSectionCanvas& canvas, const ReportSectionContext& c, int code,
                              bool second, int y, int depth);
