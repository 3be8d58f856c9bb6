#pragma once

// For the programs that render windows to files: the outdoor-to-indoor calculator's Print
// writes its report to a PDF file instead of a printer.

#include "tools/outdoor_indoor_windows/indoor_outdoor_calc_form.h"
#include "tools/outdoor_indoor_windows/outdoor_indoor_report_chart.h"

#include "reports/outdoor_indoor_report_page.h"
#include "reports/print_report.h"

#include <QPrinter>
#include <QString>

#include <cstdio>
#include <string>

// Prints `calculator`'s report into `file`, with `initials` in its header, and names the file
// on the standard output.
inline void PrintOutdoorIndoorReportTo(TFmIndoorOutDoorCalc& calculator, const QString& file,
                                       const std::string& initials = {})
{
    const auto print = calculator.PrintReport;
    calculator.PrintReport = [&calculator, &file, &initials](const TOutdoorIndoorReportInputs& inputs, int) {
        TOutdoorIndoorReportSource source;
        source.Inputs = inputs;
        if (!initials.empty())
            source.Inputs.Initials = initials;
        source.ProgramVersion = "8.0";
        source.ProgramRelease = 12;
        source.Chart = OutdoorIndoorReportChart(*calculator.ChartLp, inputs.Calc.Bandwidth);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        TReportSources sources;
        sources.OutdoorIndoor = &source;
        TReportBox box;
        box.Printer = &printer;
        PrintReport(ReportKinds::OutdoorIndoorPrinter, sources, box, A4Paper());
        std::printf("%s\n", qPrintable(file));
    };
    calculator.PrintClick();
    calculator.PrintReport = print;
}
