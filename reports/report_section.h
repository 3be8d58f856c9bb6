#pragma once

// The construction report's cross-section: the picture of the construction the main
// window last drew, to scale, in the area below the description. It sets the page's
// section scale and origin, draws the panels, cavities, what bridges them, coverings,
// facings, rain, the leak marker and the dimension lines, and leaves the brush white and
// the font black.

#include "reports/construction_report_data.h"
#include "reports/page_canvas.h"
#include "reports/report_page.h"

void DrawConstructionSection(TPageCanvas& canvas, const TConstructionReport& report, TReportPage& page);
