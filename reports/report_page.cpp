/*
 * Picks a report's paper, A4 or Letter, from the default printer's page shape or from the
 * program's region. It also gives the page geometry and frame that the report drawing shares.
 * Paper sizes are in tenths of a millimetre.
 */
#include "reports/report_page.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinterInfo>

namespace {

constexpr double LargestA4Ratio = 0.74;
constexpr int FrameMargin = 50;

bool HasSize(QSizeF page)
{
    return page.width() > 0 && page.height() > 0;
}

} // namespace

TPaper A4Paper()
{
    return TPaper{false, 2100, 2970};
}

TPaper LetterPaper()
{
    return TPaper{true, 2159, 2794};
}

TPaper RegionPaper(CountrySetting region)
{
    return region == CountrySetting::USA || region == CountrySetting::Canada ? LetterPaper() : A4Paper();
}

TPaper PaperForPage(QSizeF page)
{
    if (!HasSize(page))
        return A4Paper();
    // A4 is 210/297 ≈ 0.707 and Letter is 215.9/279.4 ≈ 0.773. The 0.74 cut lies between them, so
    // a 210×297 page gives A4, and any landscape page (ratio above 1) gives Letter.
    return page.width() / page.height() <= LargestA4Ratio ? A4Paper() : LetterPaper();
}

TPaper ChoosePaper(std::optional<QSizeF> defaultPrinterPage, CountrySetting region)
{
    // A default page with zero width or height falls back to the region's paper, not to the A4
    // that PaperForPage would give.
    if (!defaultPrinterPage || !HasSize(*defaultPrinterPage))
        return RegionPaper(region);
    return PaperForPage(*defaultPrinterPage);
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
