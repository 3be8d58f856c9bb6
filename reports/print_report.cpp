/*
 * Maps report kinds to an output channel and a report body, and draws the chosen report through
 * one painter on a PDF writer or a printer. DescribeReportKind is the gate every entry passes; an
 * unknown kind returns without drawing. DrawReport picks the body, PrintReport sets the page
 * layout and document title on the device, and DrawReportOn opens the painter and hands a page
 * canvas to DrawReport. Preview kinds take the printer path, on the printer the caller passes.
 */
#include "reports/print_report.h"

#include "reports/composite_report_page.h"
#include "reports/construction_report.h"
#include "reports/outdoor_indoor_report_page.h"
#include "reports/painter_canvas.h"

#include "engine/engine_error.h"
#include "engine/file_replace.h"

#include <QBuffer>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>

namespace {

constexpr int PdfResolution = 600;

QPageSize PageSizeOf(const TPaper& paper)
{
    // Letter only when the paper says so; every other paper is set up as A4.
    return QPageSize(paper.Letter ? QPageSize::Letter : QPageSize::A4);
}

// The page start of the composite, materials and outdoor-to-indoor reports: the frame
// and a rectangle round the whole page, in 14 point Arial.
void OtherReportPageStart(TPageCanvas& canvas)
{
    DrawPageFrame(canvas);
    canvas.Font.Size = 14;
    canvas.Font.Name = QStringLiteral("Arial");
    canvas.Rectangle({0, 0, canvas.PageWidth(), canvas.PageHeight()});
}

QString DocumentTitle(const TReportSources& sources)
{
    // The title comes from the first source present in this order, whatever body the kind asks
    // for; with none it is a fixed text.
    if (sources.Construction)
        return QString::fromStdString(sources.Construction->Texts.ReportTexts.Title);
    if (sources.Materials)
        return QString::fromStdString(sources.Materials->Texts.ReportTexts.Title);
    if (sources.Composite)
        return QString::fromStdString(
            sources.Composite->Header.Texts.txtCompositeTransmissionLossCalculation);
    if (sources.OutdoorIndoor)
        return QString::fromStdString(sources.OutdoorIndoor->Inputs.Texts.ReportTitle);
    return QStringLiteral("Orvel report");
}

} // namespace

std::optional<TReportKind> DescribeReportKind(int kind)
{
    static constexpr TReportKind Kinds[] = {
        {ReportChannel::Printer, ReportBody::Construction},
        {ReportChannel::Pdf, ReportBody::Construction},
        {ReportChannel::Preview, ReportBody::Construction},
        {ReportChannel::Printer, ReportBody::Composite},
        {ReportChannel::Pdf, ReportBody::Composite},
        {ReportChannel::Preview, ReportBody::Composite},
        {ReportChannel::Printer, ReportBody::Materials},
        {ReportChannel::Preview, ReportBody::Materials},
        {ReportChannel::Printer, ReportBody::OutdoorIndoor},
        {ReportChannel::Preview, ReportBody::OutdoorIndoor},
    };
    // Matches the ten entries of Kinds; kind 4, for example, is the composite report as PDF.
    if (kind < 0 || kind > 9)
        return std::nullopt;
    return Kinds[kind];
}

void DrawReport(int kind, TPageCanvas& canvas, const TReportSources& sources, const TPaper& paper)
{
    const std::optional<TReportKind> described = DescribeReportKind(kind);
    if (!described)
        return;
    TReportPage page = MakeReportPage(paper);
    // The construction report draws its own page start, and without its source only the frame; the
    // other bodies get the framed 14 point page start before their content.
    if (described->Body == ReportBody::Construction) {
        if (sources.Construction)
            DrawConstructionReport(canvas, *sources.Construction, page);
        else
            DrawPageFrame(canvas);
        return;
    }
    OtherReportPageStart(canvas);
    if (described->Body == ReportBody::Materials && sources.Materials)
        DrawMaterialsReport(canvas, *sources.Materials, page);
    else if (described->Body == ReportBody::Composite && sources.Composite)
        DrawCompositeReport(canvas, *sources.Composite, page);
    else if (described->Body == ReportBody::OutdoorIndoor && sources.OutdoorIndoor)
        DrawOutdoorIndoorReport(canvas, *sources.OutdoorIndoor, page);
}

namespace {

// Draws the document of `kind` on `device`; `failure` says what could not be started.
void DrawReportOn(QPaintDevice& device, const char* failure, int kind, const TReportSources& sources,
                  const TPaper& paper)
{
    QPainter painter;
    // A device that cannot be painted on ends the report with the given message instead of drawing
    // nothing.
    if (!painter.begin(&device))
        throw EngineError(failure);
    TPainterCanvas canvas(painter, paper.Width, paper.Height);
    DrawReport(kind, canvas, sources, paper);
    painter.end();
}

} // namespace

void PrintReport(int kind, const TReportSources& sources, const TReportBox& box)
{
    PrintReport(kind, sources, box, ChoosePaper(DefaultPrinterPageSize(), box.Region));
}

void PrintReport(int kind, const TReportSources& sources, const TReportBox& box, const TPaper& paper)
{
    const std::optional<TReportKind> described = DescribeReportKind(kind);
    if (!described)
        return;
    if (described->Channel == ReportChannel::Pdf) {
        if (box.PdfFile.empty())
            throw EngineError("No file name was given for the PDF.");
        // The PDF is built in memory first, so the file on disk is only touched once the whole
        // document exists.
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        {
            // The writer lives only in this block, so it is gone before the buffer's bytes are
            // read.
            QPdfWriter writer(&buffer);
            writer.setResolution(PdfResolution);
            writer.setPageLayout(
                QPageLayout(PageSizeOf(paper), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
            writer.setTitle(DocumentTitle(sources));
            writer.setCreator(QStringLiteral("Orvel"));
            DrawReportOn(writer, "The PDF could not be started.", kind, sources, paper);
        }
        const QByteArray& bytes = buffer.data();
        ReplaceFileContents(box.PdfFile,
                            std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        return;
    }
    if (box.Printer == nullptr)
        throw EngineError("No printer was given for the report.");
    QPrinter& printer = *box.Printer;
    // Full page and zero margins put the canvas origin at the paper's corner, as the PDF layout
    // does.
    printer.setFullPage(true);
    printer.setPageLayout(QPageLayout(PageSizeOf(paper), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    printer.setDocName(DocumentTitle(sources));
    DrawReportOn(printer, "The printer could not be started.", kind, sources, paper);
}
