#pragma once

// The outdoor-to-indoor report: the calculator's header block and band table, the title
// line with the logo, and the calculator's chart at the top right.

#include "reports/page_canvas.h"
#include "reports/report_chart.h"
#include "reports/report_page.h"

#include "tools/outdoor_indoor/outdoor_indoor_report.h"

#include <string>

struct TOutdoorIndoorReportSource {
    // The calculation as the calculator shows it, with the texts of the language in use.
    TOutdoorIndoorReportInputs Inputs;
    std::string ProgramVersion = "8.0";
    int ProgramRelease = 0;
    // The custom logo file, when the setting asks for it; otherwise the program's own.
    bool UseCustomLogo = false;
    std::string CustomLogoFile;
    TReportChart Chart;
};

// After the page start: the header block, the title line and logo, the chart and the
// table. `page` gets the chart rectangle. Throws EngineError for a room volume or a
// printed reverberation time of zero or less.
void DrawOutdoorIndoorReport(TPageCanvas& canvas, const TOutdoorIndoorReportSource& source,
                             TReportPage& page);
