#pragma once

// The composite transmission-loss report: the job header of the construction report, the
// composite's rating box and octave summary, the table of the elements in use with the
// composite on its last row, and the calculator's chart.

#include "reports/construction_report_data.h"
#include "reports/page_canvas.h"
#include "reports/report_chart.h"
#include "reports/report_page.h"

#include "tools/composite_report.h"

struct TCompositeReportSource {
    // The job header, the texts of the language in use, the logo and the date. Its
    // accuracy line names Header.Result.RatingName.
    TConstructionReport Header;
    // What the calculator shows, as texts.
    TCompositeReport Table;
    TReportChart Chart;
};

// After the page start: the heading, the job header, the composite table and the chart.
// `page` gets the chart rectangle.
void DrawCompositeReport(TPageCanvas& canvas, const TCompositeReportSource& source, TReportPage& page);

// The rating box, the octave summary, the element table and its frame.
void PrintCompositeTable(TPageCanvas& canvas, const TCompositeReportSource& source, const TReportPage& page);
