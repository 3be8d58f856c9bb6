#include "reports/report_page.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinterInfo>

namespace {

constexpr double LargestA4Ratio = 0.74;
constexpr int FrameMargin = 50;

} // namespace

TPaper A4Paper()
{
    return TPaper{false, 2100, 2970};
}

TPaper LetterPaper()
{
    return TPaper{true, 2159, 2794};
}

TPaper ChoosePaper(std::optional<QSizeF> defaultPrinterPage)
{
    if (!defaultPrinterPage || defaultPrinterPage->height() <= 0 || defaultPrinterPage->width() <= 0)
        return A4Paper();
    const double ratio = defaultPrinterPage->width() / defaultPrinterPage->height();
    return ratio <= LargestA4Ratio ? A4Paper() : LetterPaper();
}

std::optional<QSizeF> DefaultPrinterPageSize()
{
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (printer.isNull())
        return std::nullopt;
    const QPageSize page = printer.defaultPageSize();
    if (!page.isValid())
        return std::nullopt;
    return page.size(QPageSize::Millimeter);
}

TReportPage MakeReportPage(const TPaper& paper)
{
    TReportPage page;
    page.Paper = paper;
    page.Left = paper.Letter ? 240 : 180;
    page.BottomOffset = paper.Letter ? 110 : 0;
    page.SectionHeight = paper.Letter ? 240 : 300;
    return page;
}

void DrawPageFrame(TPageCanvas& canvas)
{
    canvas.Brush.Clear = true;
    canvas.Pen.Width = 3;
    canvas.Rectangle(
        {FrameMargin, FrameMargin, canvas.PageWidth() - FrameMargin, canvas.PageHeight() - FrameMargin});
}
