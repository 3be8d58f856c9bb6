// The calculator window's report commands: the composite report of the page shown, on the
// printer, in the preview and as a PDF file, with "Save and PDF" writing the composite file
// first. The report writer draws it from values: the job header the program gives, the
// report's texts and the chart's series.

#include "tools/windows/composite_tl_form.h"

#include "reports/pdf_dialog.h"
#include "reports/pdf_file_names.h"
#include "reports/picture_kinds.h"
#include "reports/print_report.h"
#include "reports/report_output.h"

#include "widgets/local_file_path.h"

#include "engine/engine_error.h"
#include "engine/interface_texts.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QtCharts/QCategoryAxis>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include <algorithm>
#include <filesystem>

namespace {

constexpr const char* CompositeSuffix = ".crv";

// The page's band of a chart point: one-third octaves from 50 Hz stand at 1, 2, 3 ...;
// octaves from 63 Hz at 1, 2, 3 ... stand where their middle third does (2, 5, 8 ...).
double BandPosition(CompositePage page, double x)
{
    return page == CompositePage::Octaves ? 2 + 3 * (x - 1) : x;
}

bool SameFile(const QString& a, const QString& b)
{
    return !a.isEmpty() && !b.isEmpty() && QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

} // namespace

TReportChart TCompositeTLForm::ReportChart() const
{
    TReportChart chart;
    chart.LevelTitle = levelAxis_->titleText();
    chart.FrequencyTitle = frequencyAxis_->titleText();
    chart.LevelMinimum = levelAxis_->min();
    chart.LevelMaximum = levelAxis_->max();
    const CompositePage page = CurrentPage();
    for (const QLineSeries* series : series_) {
        if (!series->isVisible() || series->count() == 0)
            continue;
        TReportChartSeries s;
        s.Title = series->name();
        s.Colour = series->pen().color();
        s.Width = std::max(1, static_cast<int>(std::lround(series->pen().widthF())));
        s.Marks = series->pointsVisible();
        for (const QPointF& p : series->points())
            s.Points.emplace_back(BandPosition(page, p.x()), p.y());
        chart.Series.push_back(std::move(s));
    }
    return chart;
}

TCompositeReportSource TCompositeTLForm::ReportSource() const
{
    if (!services_.ReportHeader)
        throw EngineError("The composite report needs the program's job header.");
    TCompositeReportSource source;
    source.Header = services_.ReportHeader();
    // The header's title and accuracy line speak of the composite's airborne rating,
    // whatever the main window shows (a floor's impact level, a roof's rain noise).
    source.Header.DrawKind = DrawKinds::SingleWall;
    source.Header.Result.RatingName = CompositeRatingName(Composite.Data);
    source.Header.Texts.ReportTexts.Title = source.Header.Texts.txtSoundInsulationPrediction;
    // The file the report's lines are in, not the main window's project.
    source.Header.ProjectFileName = Composite.State.FileName;
    const TInterfaceTexts& t = source.Header.Texts;
    const int range = services_.RatingSettings ? services_.RatingSettings().CCorrectionRange : 0;
    source.Table = CompositeReportContents(Composite, CurrentPage(), range,
                                           {t.txtElement, t.txtArea2, t.txtThirdOctaveBandCentreFrequencyHz},
                                           units_.DecimalSeparator, units_.AreaFactor());
    source.Chart = ReportChart();
    return source;
}

void TCompositeTLForm::PrintSpeedButtonClick()
{
    CTLCalculate();
    const TCompositeReportSource source = ReportSource();
    TReportSources sources;
    sources.Composite = &source;
    QPrinter& printer = services_.Printer ? services_.Printer() : ReportPrinter(printer_, services_.Region);
    PrintWithOptions(this, printer, AskPrintOptions, ReportKinds::CompositePrinter, sources);
}

void TCompositeTLForm::PrintPreviewSpeedButtonClick()
{
    CTLCalculate();
    const TCompositeReportSource source = ReportSource();
    TReportSources sources;
    sources.Composite = &source;
    if (PreviewAsksToPrint(this, RunPreview, ReportKinds::CompositePreview, sources, services_.Region))
        PrintSpeedButtonClick();
}

void TCompositeTLForm::WriteReportPdf(const std::filesystem::path& file)
{
    const TCompositeReportSource source = ReportSource();
    TReportSources sources;
    sources.Composite = &source;
    TReportBox box;
    box.PdfFile = file;
    box.Region = services_.Region;
    PrintReport(ReportKinds::CompositePdf, sources, box);
}

void TCompositeTLForm::SBMakePDFClick()
{
    CTLCalculate();
    TCtlPDFDialog dialog(this);
    if (services_.SetDialogLanguage)
        services_.SetDialogLanguage(&dialog);
    dialog.EdCTLFileName->setText(PdfNameBesideProject(SaveFileName, CompositeSuffix));
    dialog.CompositeFileName = SaveFileName;
    const int result = RunPdfDialog ? RunPdfDialog(dialog) : QDialog::Rejected;
    const QString typed = dialog.EdCTLFileName->text();
    if (result == TCtlPDFDialog::SaveAndPdfResult) {
        SaveCompositeAndPdf(typed);
        return;
    }
    if (result != QDialog::Accepted)
        return;
    const QString pdf = ResolvePdfFileName(typed, DefaultReportFolder(SaveFileName), CompositeSuffix);
    if (pdf.isEmpty())
        throw EngineError("Type a name for the PDF file.");
    const std::filesystem::path pdfFile = PdfFilePath(pdf, SaveFileName, watchedFile_.Path, CompositeSuffix);
    if (!MayWriteFile(this, pdfFile))
        return;
    WriteReportPdf(pdfFile);
}

void TCompositeTLForm::SaveCompositeAndPdf(const QString& typedName)
{
    const QString folder = DefaultReportFolder(SaveFileName);
    const QString file = ProjectNameForPdf(typedName, folder, CompositeSuffix);
    const QString pdf = ResolvePdfFileName(typedName, folder, CompositeSuffix);
    if (file.isEmpty() || pdf.isEmpty())
        throw EngineError("Type a name for the PDF file.");
    // Saving over the calculator's own file is a save; over any other file, only when agreed.
    // A name several files answer to is refused before anything is asked.
    const std::filesystem::path path = ChosenFilePath(file, watchedFile_.Path);
    if (!SameFile(file, SaveFileName) && !MayWriteFile(this, path))
        return;
    const std::filesystem::path pdfFile = PdfFilePath(pdf, file, path, CompositeSuffix);
    if (!MayWriteFile(this, pdfFile))
        return;
    if (!SaveCompositeAs(file))
        return;
    WriteReportPdf(pdfFile);
}
