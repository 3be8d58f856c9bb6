#include "reports/outdoor_indoor_report_page.h"

#include "reports/report_furniture.h"

namespace {

// The table of the calculator draws its rules with a pen of 0.2 mm.
constexpr int RulePen = 2;

// Texts in the header block (above the table) and in the table below it.
constexpr int TableTop = 775;

void DrawTexts(TPageCanvas& canvas, const TOutdoorIndoorReportPage& contents, bool table)
{
    canvas.Brush.Clear = true;
    for (const TReportText& text : contents.Texts) {
        if ((text.Y >= TableTop) != table)
            continue;
        canvas.Font.Size = text.PointSize;
        canvas.Font.Bold = text.Bold;
        canvas.TextOut(text.X, text.Y, QString::fromStdString(text.Text));
    }
    canvas.Font.Bold = false;
}

} // namespace

void DrawOutdoorIndoorReport(TPageCanvas& canvas, const TOutdoorIndoorReportSource& source, TReportPage& page)
{
    // Laid out first: a calculation that cannot be printed stops before its body is drawn.
    const TOutdoorIndoorReportPage contents = OutdoorIndoorReportPage(source.Inputs, page.Left);
    page.ChartRect = {contents.Chart.Left, contents.Chart.Top, contents.Chart.Right, contents.Chart.Bottom};
    canvas.Font.Name = QStringLiteral("Arial");
    canvas.Font.Size = 11;

    DrawTexts(canvas, contents, false);
    canvas.Font.Size = 11;
    const QImage logo = ReportLogo(source.UseCustomLogo, source.CustomLogoFile);
    PrintPageHeader(canvas, page.Left, source.Inputs.Texts.ReportTitle, source.ProgramVersion,
                    source.ProgramRelease, logo);
    DrawReportLogo(canvas, page.Left, logo);
    DrawReportChart(canvas, page.ChartRect, source.Chart);

    DrawTexts(canvas, contents, true);
    canvas.Pen.Width = RulePen;
    for (const TReportRule& rule : contents.Rules)
        canvas.Line({rule.X1, rule.Y1}, {rule.X2, rule.Y2});
    canvas.Pen.Width = 1;
}
