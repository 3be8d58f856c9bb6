/*
 * Draws a report on an A4-sized canvas that drops every shape and image. It records each text with
 * its page, position, font size, boldness and quoted text, which gives the report's texts in the
 * order DrawReport writes them.
 */
#include "report_texts.h"

#include "reports/print_report.h"

namespace {

// A page that keeps only what is written on it.
class TextCanvas : public TPageCanvas {
  public:
    explicit TextCanvas(const TPaper& paper) : paper_(paper) {}

    int PageWidth() const override { return paper_.Width; }
    int PageHeight() const override { return paper_.Height; }
    void Rectangle(const TPageRect&) override {}
    void Line(TPagePoint, TPagePoint) override {}
    void Polyline(const std::vector<TPagePoint>&) override {}
    void Polygon(const std::vector<TPagePoint>&) override {}
    void Ellipse(const TPageRect&) override {}
    void Arc(const TPageRect&, double, double) override {}
    void StretchDraw(const TPageRect&, const QImage&) override {}
    // Pages are counted from zero here and written from one, so text before any NewPage is on page
    // 1 and text after the first NewPage is on page 2.
    void NewPage() override { ++page_; }
    void TextOut(int x, int y, const QString& text) override
    {
        Lines << QStringLiteral("page %1 at %2,%3 font %4%5 %6")
                     .arg(page_ + 1)
                     .arg(x)
                     .arg(y)
                     .arg(Exact(Font.Size), Font.Bold ? QStringLiteral(" bold") : QString(), Quoted(text));
    }

    DumpLines Lines;

  private:
    TPaper paper_;
    int page_ = 0;
};

} // namespace

DumpLines ReportTextLines(int kind, const TReportSources& sources)
{
    const TPaper paper = A4Paper();
    TextCanvas canvas(paper);
    DrawReport(kind, canvas, sources, paper);
    return canvas.Lines;
}
