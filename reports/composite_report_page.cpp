/*
 * Draws the composite transmission-loss report page onto a TPageCanvas: the title, the
 * construction header, the chart, and a table block made of a rating box, an octave summary and
 * the element table. Positions are fixed page coordinates offset from page.Left. The element table
 * and its frame subtract page.BottomOffset, so they move up by that amount. The helpers change
 * font size and pen width and leave them changed. PrintCompositeTable resets the pen and font
 * colour at its end, and DrawCompositeReport sets the font size before each part.
 * DrawCompositeReport also writes page.ChartRect, which the chart drawing uses.
 */
#include "reports/composite_report_page.h"

#include "reports/construction_report.h"
#include "reports/report_numbers.h"
#include "widgets/qt_text.h"

namespace {

constexpr int RowPitch = 48;
// The least room between an element's name and its area.
constexpr int NameGap = 15;

// The table's rows stand 48 apart from 2020 (less the bottom offset): the n-th row, from 1.
int RowY(double n, int base, const TReportPage& page)
{
    // n is a double so a rule can sit 2.3 rows down; e.g. n 2, base 2020, BottomOffset 0 gives
    // 48*2+2020 = 2116.
    return ReportRound(RowPitch * n + base - page.BottomOffset);
}

void PrintRatingBox(TPageCanvas& canvas, const TCompositeReport& table, int x4)
{
    canvas.Font.Size = 11;
    const std::vector<TCompositeReportRating>& box = table.RatingBox;
    // With one entry only box[0] prints; entries past index 2 never print.
    if (!box.empty())
        canvas.TextOut(x4, 970, Q(box[0].Label));
    if (box.size() == 2) {
        // Rated by ASTM: the OITC line alone.
        canvas.TextOut(x4, 1070, Q(box[1].Label));
    } else if (box.size() >= 3) {
        // The value stands 75 right of the label when box[1] has no subscript, else 175, for both
        // lines; box[2]'s subscript does not affect it.
        const int v = box[1].Subscript.empty() ? 75 : 175;
        for (std::size_t i = 1; i <= 2; ++i) {
            const int y = i == 1 ? 1045 : 1095;
            canvas.Font.Size = 11;
            canvas.TextOut(x4, y, Q(box[i].Label));
            canvas.Font.Size = 8;
            canvas.TextOut(x4 + 30, y + 25, Q(box[i].Subscript));
            canvas.Font.Size = 11;
            canvas.TextOut(x4 + v, y, Q(box[i].Value));
        }
    }
    // The frame is drawn for every box size, an empty one included.
    canvas.Pen.Width = 3;
    canvas.Polygon({{x4 - 10, 950}, {x4 - 10, 1175}, {x4 + 320, 1175}, {x4 + 320, 950}});
}

void PrintOctaveSummary(TPageCanvas& canvas, const TCompositeReportSource& source, int x)
{
    canvas.Pen.Width = 3;
    canvas.Rectangle({x + 970, 1420, x + 1740, 1650});
    canvas.Line({x + 970, 1530}, {x + 1740, 1530});
    canvas.Font.Size = 11;
    canvas.TextOut(x + 1050, 1430, Q(source.Header.Texts.txtCompositeTLFrequencyHz));
    canvas.Pen.Width = 1;
    for (int i = 1; i <= 6; ++i)
        canvas.Line({x + 970 + 110 * i, 1530}, {x + 970 + 110 * i, 1650});
    const TCompositeReport& table = source.Table;
    // The labels drive the loop: a value without a label is not printed, and a label without a
    // value leaves its cell empty.
    for (std::size_t i = 0; i < table.OctaveLabels.size(); ++i) {
        const int column = x + 1000 + 110 * static_cast<int>(i);
        canvas.Font.Size = 8;
        canvas.TextOut(column, 1490, Q(table.OctaveLabels[i]));
        canvas.Font.Size = 11;
        if (i < table.OctaveValues.size())
            canvas.TextOut(column, 1550, Q(table.OctaveValues[i]));
    }
}

// Where the columns of a table page stand.
struct TableColumns {
    // Band k stands at FirstBand + BandPitch*k, e.g. band 2 on the third-octave page at x+320+126
    // = x+446.
    int Name, Area, Main, Second;
    int ElementHeading, AreaHeading, BandHeading, RuleStart, RuleEnd;
    int FirstBand, BandPitch;
    int HeadingSize; // of the rating and band headings
};

TableColumns ColumnsOf(CompositePage tablePage, const TReportPage& page)
{
    const int x = page.Left;
    if (tablePage == CompositePage::Octaves)
        // The octave columns stand where they stand on A4, whatever the paper.
        return {x + 50,  x + 350,  x + 1450, x + 1600, x + 60, x + 350, page.Column2() + 100,
                x + 480, x + 1700, 710,      130,      8};
    return {x + 20,  x + 220,  x + 1643, x + 1710, x + 20, x + 200, page.Column2() + 200,
            x + 300, x + 1790, x + 320,  63,       7};
}

// A name in the table's font, made smaller where it would run into the area column; it
// keeps the line its neighbours stand on.
void PrintName(TPageCanvas& canvas, const TableColumns& columns, const QString& name, int y)
{
    // On the third-octave page room is 220-15-20 = 185. A wider name scales the font by room/width
    // in integer arithmetic, e.g. size 8 and width 370 give size 4.
    const int room = columns.Area - NameGap - columns.Name;
    const int width = canvas.TextWidth(name);
    if (width <= room) {
        canvas.TextOut(columns.Name, y, name);
        return;
    }
    const TPageFont font = canvas.Font;
    const int height = canvas.TextHeight(name);
    canvas.Font.Size = font.Size * room / width;
    // The top moves down by the height lost, so the smaller name's bottom stays on its neighbours'
    // line; the font is restored after.
    canvas.TextOut(columns.Name, y + height - canvas.TextHeight(name), name);
    canvas.Font = font;
}

void PrintRow(TPageCanvas& canvas, const TableColumns& columns, const TCompositeReportRow& row, int y,
              int bandY, bool composite)
{
    // The composite row prints no name but still prints its area, ratings and bands.
    if (!composite)
        PrintName(canvas, columns, Q(row.Name), y);
    canvas.TextOut(columns.Area, y, Q(row.Area));
    canvas.TextOut(columns.Main, y, Q(row.MainRating));
    canvas.TextOut(columns.Second, y, Q(row.SecondRating));
    for (std::size_t k = 0; k < row.Bands.size(); ++k)
        canvas.TextOut(columns.FirstBand + columns.BandPitch * static_cast<int>(k), bandY, Q(row.Bands[k]));
}

void PrintElementTable(TPageCanvas& canvas, const TCompositeReport& table, const TReportPage& page)
{
    const int x = page.Left;
    const bool octaves = table.Page == CompositePage::Octaves;
    const TableColumns columns = ColumnsOf(table.Page, page);
    canvas.Font.Size = 8;
    canvas.Pen.Width = 1;

    // The elements in use, then the composite.
    const int used = table.Rows.empty() ? 0 : static_cast<int>(table.Rows.size()) - 1;
    for (int n = 1; n <= used; ++n)
        PrintRow(canvas, columns, table.Rows[static_cast<std::size_t>(n - 1)], RowY(n, 2020, page),
                 octaves ? RowY(n, 2021, page) : RowY(n, 2020, page), false);

    const int headingY = 1990 - page.BottomOffset;
    canvas.TextOut(columns.ElementHeading, headingY, Q(table.ElementHeading));
    canvas.TextOut(columns.AreaHeading, headingY, Q(table.AreaHeading));
    canvas.TextOut(columns.BandHeading, 1960 - page.BottomOffset, Q(table.BandHeading));
    canvas.Font.Size = columns.HeadingSize;
    const int labelY = 2010 - page.BottomOffset;
    canvas.TextOut(columns.Main, labelY, Q(table.MainRatingHeading));
    canvas.TextOut(columns.Second, labelY, Q(table.SecondRatingHeading));
    for (std::size_t k = 0; k < table.BandLabels.size(); ++k)
        canvas.TextOut(columns.FirstBand + columns.BandPitch * static_cast<int>(k), labelY,
                       Q(table.BandLabels[k]));

    auto rule = [&](int from, int y) { canvas.Line({from, y}, {columns.RuleEnd, y}); };
    rule(columns.RuleStart, 2000 - page.BottomOffset);
    rule(x + (octaves ? 30 : 20), 2050 - page.BottomOffset);
    // The two lower rules follow the row count. With three elements and BottomOffset 0, one is at
    // 48*4+2010 = 2202, above the composite at 2212, and one at about 48*5.3+2000 = 2254, below
    // it.
    rule(x + 20, RowY(used + 1, 2010, page));
    rule(x + 20, RowY(used + 2.3, 2000, page));

    if (!table.Rows.empty()) {
        const int y = RowY(used + 1, 2020, page);
        PrintRow(canvas, columns, table.Rows.back(), y, y, true);
    }
}

} // namespace

void PrintCompositeTable(TPageCanvas& canvas, const TCompositeReportSource& source, const TReportPage& page)
{
    const int x = page.Left;
    PrintRatingBox(canvas, source.Table, x + 1460);
    PrintOctaveSummary(canvas, source, x);
    PrintElementTable(canvas, source.Table, page);

    // Resetting the pen keeps the frame from taking the width the helpers left.
    canvas.Pen = TPagePen{};
    canvas.Font.Colour = Qt::black;
    canvas.Rectangle({x, 1950 - page.BottomOffset, x + 1810, 2800 - page.BottomOffset});
}

void DrawCompositeReport(TPageCanvas& canvas, const TCompositeReportSource& source, TReportPage& page)
{
    canvas.Font.Size = 14;
    canvas.TextOut(page.Left, 760, Q(source.Header.Texts.txtCompositeTransmissionLossCalculation));
    PrintConstructionHeader(canvas, source.Header, page);
    PrintCompositeTable(canvas, source, page);
    // The table helpers leave size 7 or 8; the chart is drawn at 11.
    canvas.Font.Size = 11;
    // The chart, its legend included, ends above the table, which moves up on Letter paper.
    page.ChartRect = {page.Left - 20, 800, page.Left + 730, 1900 - page.BottomOffset};
    DrawReportChart(canvas, page.ChartRect, source.Chart);
}
