/*
 * Prints construction reports for example projects and the composite calculator's report pages
 * through ReportTextLines, and writes each one as text lines under a folder. Each report's date is
 * set to PrintingDay before drawing, so dumps made on different days compare equal.
 */
#include "report_dumps.h"

#include "named_controls.h"
#include "report_texts.h"
#include "tool_windows.h"
#include "user_commands.h"

#include "app/main_window.h"
#include "reports/composite_report_page.h"
#include "reports/construction_report_data.h"
#include "reports/print_report.h"
#include "tools/windows/composite_tl_form.h"

#include <QTabWidget>

namespace {

// Reports print the day they are made on: one fixed day keeps the dumps alike.
const QDate PrintingDay(2000, 1, 1);

} // namespace

const char* const ReportedExamples[5] = {"steel_stud_wall", "timber_joist_floor_with_ceiling",
                                         "trapezoidal_roof_in_rain", "double_glazing_6_12_6", "wall_with_slit"};

void DumpConstructionReport(TForm1& window, const DumpFolder& folder, const QString& name)
{
    // The date is changed on this local copy, not on anything the window holds.
    TConstructionReport report = window.ConstructionReport();
    report.Date = PrintingDay;
    TReportSources sources;
    sources.Construction = &report;
    folder.Write(name, ReportTextLines(ReportKinds::ConstructionPdf, sources));
}

void DumpConstructionReports(TForm1& window, const DumpFolder& folder)
{
    for (const char* example : ReportedExamples) {
        // A file that fails to open is told as a problem, but the report of whatever the window
        // then holds is still written under this example's name.
        if (!OpenProject(window, ExampleProject(example)))
            Problem(QStringLiteral("cannot open %1").arg(QString::fromLatin1(example)));
        DumpConstructionReport(window, folder, QStringLiteral("construction-") + QString::fromLatin1(example));
    }
}

void DumpCompositeReports(TCompositeTLForm& calculator, const DumpFolder& folder)
{
    const char* const pages[] = {"composite-thirds", "composite-octaves"};
    // Writes at most the two pages named in `pages`, or fewer when the tab widget has fewer tabs;
    // the first page is selected again afterwards.
    for (int page = 0; page < calculator.PageControl2->count() && page < 2; ++page) {
        calculator.PageControl2->setCurrentIndex(page);
        TCompositeReportSource source = calculator.ReportSource();
        source.Header.Date = PrintingDay;
        TReportSources sources;
        sources.Composite = &source;
        folder.Write(QString::fromLatin1(pages[page]), ReportTextLines(ReportKinds::CompositePdf, sources));
    }
    calculator.PageControl2->setCurrentIndex(0);
}
