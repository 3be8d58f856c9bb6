#pragma once

// The description of the construction on its report: every panel and layer with its
// material data, the cavities, joists, floor covering, rain and facing, in a grid of
// text lines chosen by the picture kind.

#include "reports/construction_report_data.h"
#include "reports/page_canvas.h"
#include "reports/report_page.h"

// The width a layer line with its material data may take; wider, the data is left off.
inline constexpr int LayerLineLimit = 870;

// The y of text line n of the description: 33 apart from 1235 (less the bottom offset).
int DescriptionLineY(const TReportPage& page, int n);
// The top of the description's heading, the first of it on the page.
int DescriptionHeadingY(const TReportPage& page);

void PrintConstructionDescription(TPageCanvas& canvas, const TConstructionReport& report,
                                  const TReportPage& page);
