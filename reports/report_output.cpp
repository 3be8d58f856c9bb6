/*
 * Runs the steps of a report's print and preview commands. ReportPrinter makes a window's printer
 * once. PrintWithOptions asks for options and then prints on the paper the chosen page's shape
 * implies. PreviewAsksToPrint hands the preview window a callback that prints the report with the
 * program's region.
 */
#include "reports/report_output.h"

#include "reports/preview_window.h"
#include "reports/report_page.h"

#include <QDialog>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

QPrinter& ReportPrinter(std::shared_ptr<QPrinter>& printer, CountrySetting region)
{
    // The paper is picked only when the printer is first made, so a printer already held keeps
    // whatever page size was set on it later.
    if (!printer) {
        printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
        const TPaper offered = ChoosePaper(DefaultPrinterPageSize(), region);
        printer->setPageSize(QPageSize(offered.Letter ? QPageSize::Letter : QPageSize::A4));
    }
    return *printer;
}

bool PrintWithOptions(QWidget* parent, QPrinter& printer, const AskPrintOptionsFunction& ask, int kind,
                      const TReportSources& sources)
{
    if (!ask || !ask(parent, printer))
        return false;
    // The paper follows the chosen page's shape in millimetres, so a landscape page prints as
    // Letter.
    const TPaper paper = PaperForPage(printer.pageLayout().pageSize().size(QPageSize::Millimeter));
    TReportBox box;
    box.Printer = &printer;
    PrintReport(kind, sources, box, paper);
    return true;
}

bool PreviewAsksToPrint(QWidget* parent, const RunPreviewFunction& run, int kind, const TReportSources& sources,
                        CountrySetting region)
{
    TForm4 preview(
        [kind, &sources, region](QPrinter& printer) {
            TReportBox box;
            box.Printer = &printer;
            box.Region = region;
            PrintReport(kind, sources, box);
        },
        parent);
    return run && run(preview) == QDialog::Accepted;
}
