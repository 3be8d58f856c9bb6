#pragma once

// The single entry of the report writer: a report kind chooses the output (printer, PDF
// file or preview) and the report, and one call draws the whole document.

#include "reports/construction_report_data.h"
#include "reports/materials_report.h"
#include "reports/page_canvas.h"
#include "reports/report_page.h"

#include <filesystem>
#include <optional>

class QPrinter;
struct TCompositeReportSource;
struct TOutdoorIndoorReportSource;

enum class ReportChannel { Printer, Pdf, Preview };
enum class ReportBody { Construction, Composite, Materials, OutdoorIndoor };

struct TReportKind {
    ReportChannel Channel;
    ReportBody Body;
};

// Kinds 0 to 9: the construction report to the printer, as PDF and in the preview (0-2),
// the composite report likewise (3-5), the materials report to the printer and the
// preview (6, 7), the outdoor-to-indoor report likewise (8, 9). None above 9.
std::optional<TReportKind> DescribeReportKind(int kind);

namespace ReportKinds {
constexpr int ConstructionPrinter = 0;
constexpr int ConstructionPdf = 1;
constexpr int ConstructionPreview = 2;
constexpr int MaterialsPrinter = 6;
constexpr int MaterialsPreview = 7;
constexpr int CompositePrinter = 3;
constexpr int CompositePdf = 4;
constexpr int CompositePreview = 5;
constexpr int OutdoorIndoorPrinter = 8;
constexpr int OutdoorIndoorPreview = 9;
} // namespace ReportKinds

// What the reports read. A report whose source is missing draws its page start only.
struct TReportSources {
    const TConstructionReport* Construction = nullptr;
    const TMaterialsReport* Materials = nullptr;
    const TCompositeReportSource* Composite = nullptr;
    const TOutdoorIndoorReportSource* OutdoorIndoor = nullptr;
};

// Draws the page of report `kind` on a canvas of `paper`'s size. A kind above 9 draws nothing.
void DrawReport(int kind, TPageCanvas& canvas, const TReportSources& sources, const TPaper& paper);

// Where a kind's document goes.
struct TReportBox {
    std::filesystem::path PdfFile; // the PDF channel's file, as the system names it
    QPrinter* Printer = nullptr; // the printer and preview channels' device
    // The program's region, whose paper is used when no printer is installed.
    CountrySetting Region = CountrySetting::Australia;
};

// Chooses the paper from the default printer (the region's without one), sets the output up and
// draws the document of `kind`. The PDF is written whole to a temporary file and renamed
// over its name. Throws EngineError when the output cannot be written or printed.
void PrintReport(int kind, const TReportSources& sources, const TReportBox& box);
// The same on a given paper.
void PrintReport(int kind, const TReportSources& sources, const TReportBox& box, const TPaper& paper);
