#pragma once

// The construction report: one page with the job header and accuracy note, the
// description of the construction, the cross-section area, the rating box, the table of
// one-third-octave and octave values and the chart.

#include "reports/construction_report_data.h"
#include "reports/page_canvas.h"
#include "reports/report_page.h"

#include <optional>

// DnT,w of a main rating for a receiving room of `volume` m³ behind a partition of
// `area` m²: the rating + Round(10·log10(0.32·V/S)); none when either is not positive.
std::optional<int> StandardizedLevelDifference(int rating, double volume, double area);

// The page start, the header, the description, the leak note of a leak-only
// calculation, the results table and the chart, in that order. `page` gets the chart
// rectangle and the section mapping.
void DrawConstructionReport(TPageCanvas& canvas, const TConstructionReport& report, TReportPage& page);

// The parts, each drawn at the positions of `page`.
void PrintConstructionHeader(TPageCanvas& canvas, const TConstructionReport& report, const TReportPage& page);
void PrintLeakNote(TPageCanvas& canvas, const TConstructionReport& report, const TReportPage& page);
void PrintResultsTable(TPageCanvas& canvas, const TConstructionReport& report, const TReportPage& page);
