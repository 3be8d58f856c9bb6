// The reports of the two calculators: the composite transmission-loss report and the
// outdoor-to-indoor report drawn on a recording canvas at their page positions, and
// written as real PDF files whose text is read back with pdftotext.

#include "recording_canvas.h"
#include "report_fixture.h"

#include "../app/pdf_text.h"
#include "../tools/composite_test_support.h"

#include "reports/composite_report_page.h"
#include "reports/outdoor_indoor_report_page.h"
#include "reports/print_report.h"
#include "reports/report_page.h"

#include "tools/composite_calculation.h"
#include "tools/outdoor_indoor/band_columns.h"
#include "tools/outdoor_indoor/outdoor_indoor_calculation.h"

#include "languages/interface_languages.h"

#include "engine/engine_error.h"

#include <QPrinter>
#include <QRawFont>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

namespace {

// Builds composite and outdoor-to-indoor report sources from small calculations, draws them with
// DrawReport on a TRecordingCanvas that keeps every drawing op, and checks the text, font, line
// and rectangle positions in page units on A4 and Letter. The helpers find the text drawn at an
// exact point, a horizontal rule at a given height, or a rectangle wider than 300 units inside an
// area. The PDF tests print through PrintReport, either straight to a file or through a QPrinter
// set to PDF output. They then read the words back with PdfText. NaN is the not-finite value that
// the dash tests plant in the data.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// ---------------------------------------------------------------------------------------
// Sources

// `lines` of the calculator in use, each with its own TL, rated by ISO (or ASTM) and
// shown on `page`.
TCompositeReportSource CompositeSource(const std::vector<int>& lines,
                                       CompositePage page = CompositePage::ThirdOctaves,
                                       std::uint8_t standard = 0)
{
    // Each requested line is filled flat by its position i in `lines`, not by its line number. The
    // name cycles through the four below, the first line gets area 10 and the rest 2, and the TL
    // is 30 + 5i. So {1, 4, 8} gives Wall at 30 dB on 10, Door at 35 dB on 2 and Window at 40 dB
    // on 2.
    TCompositeTL composite;
    const char* const names[] = {"Wall", "Door", "Window", "Vent"};
    for (std::size_t i = 0; i < lines.size(); ++i)
        PutFlatLine(composite, lines[i], names[i % 4], i == 0 ? 10 : 2, 30 + 5.0 * static_cast<double>(i));
    // The first value of the pair is the standard passed in: 0 as ISO, 1 as ASTM. The table below
    // is built only after this calculation, so its rows, rating box and octave values are computed
    // strings.
    CompositeCalculate(composite, {standard, 1});
    TCompositeReportSource source;
    source.Header = report_fixture::WallReport();
    const TInterfaceTexts& t = source.Header.Texts;
    // The header is the wall report, whose job name and accuracy line the composite page prints
    // again. The three texts are the table headings the tests look for, "Element" and the
    // third-octave band title.
    source.Table = CompositeReportContents(
        composite, page, 1, {t.txtElement, t.txtArea2, t.txtThirdOctaveBandCentreFrequencyHz}, '.', 1);
    TReportChartSeries series;
    series.Title = "Composite TL";
    // One flat series at 35 over positions 1 to 21, one point per third-octave band. It does not
    // depend on the computed TL, so the chart checks do not rest on the calculation.
    for (int position = 1; position <= 21; ++position)
        series.Points.emplace_back(position, 35);
    source.Chart.Series.push_back(series);
    return source;
}

// A calculated outdoor-to-indoor calculation: traffic at 70 dB through a window of 10 m²
// (30 dB) into a room of 50 m³ at 0.5 s.
TOutdoorIndoorReportSource OutdoorIndoorSource(std::int32_t bandwidth = OctaveBands)
{
    TOutdoorIndoorReportSource source;
    TOutdoorIndoorReportInputs& in = source.Inputs;
    // Starts from a fresh calculation and sets only what the report prints: the title, a flat 70
    // dB incident level in every band, and one facade element of 10 m² with R 30 in every band.
    in.Calc = NewOutdoorIndoorCalc();
    in.Calc.Bandwidth = bandwidth;
    in.Calc.Title = "Bedroom 2";
    in.Calc.Lpinc.fill(70);
    in.Calc.Facade[0].Description = "Window";
    in.Calc.Facade[0].Area = 10;
    in.Calc.Facade[0].R.fill(30);
    const int elements[] = {0};
    // Only facade element 0 takes part. The single numbers are copied into the inputs because the
    // report prints these stored values as they are, which the dash test relies on.
    const TOutdoorIndoorResults results = RecalculateOutdoorIndoor(in.Calc, 4, elements, {});
    in.IncidentSingleNumber = results.IncidentSingleNumber;
    in.RoomSingleNumber = results.RoomSingleNumber;
    const TInterfaceTexts texts = report_fixture::EnglishTexts();
    // Empty slots print nothing. Slots 1, 2, 4, 6 and 7 carry the row labels the tests search for,
    // such as the incident level at y 950 and the room level at y 1625.
    std::array<std::string, 10> calcTexts{};
    calcTexts[1] = "Incident sound level (freefield)";
    calcTexts[2] = "Overall dBA";
    calcTexts[4] = "Facade Shape Level diff.";
    calcTexts[6] = "Element sound level contribution";
    calcTexts[7] = "Room sound level";
    in.Texts = ReportTextsOf(texts, calcTexts, "Path");
    in.Comment = "Facing the ring road";
    in.FilePath = "/jobs/bedroom.orz";
    in.Initials = "AB";
    in.Date = {2024, 3, 5};
    source.ProgramVersion = "8.0";
    source.ProgramRelease = 12;
    TReportChartSeries incident;
    incident.Title = "Lp Incident";
    // Seven points, every third of the 21 chart positions starting at 2, each at the 70 dB
    // incident level.
    for (int position : {2, 5, 8, 11, 14, 17, 20})
        incident.Points.emplace_back(position, 70);
    source.Chart.Series.push_back(incident);
    return source;
}

// The canvas takes the paper's size so its coordinates match the page DrawReport lays out. The
// kind number picks both channel and body.
TRecordingCanvas Draw(int kind, const TReportSources& sources, const TPaper& paper = A4Paper())
{
    TRecordingCanvas canvas(paper.Width, paper.Height);
    DrawReport(kind, canvas, sources, paper);
    return canvas;
}

// Points the sources at the caller's composite source, so that source must stay alive while
// DrawReport runs; the outdoor-to-indoor helper below does the same for its own kind.
TRecordingCanvas DrawComposite(const TCompositeReportSource& source, const TPaper& paper = A4Paper())
{
    TReportSources sources;
    sources.Composite = &source;
    return Draw(ReportKinds::CompositePreview, sources, paper);
}

TRecordingCanvas DrawOutdoorIndoor(const TOutdoorIndoorReportSource& source, const TPaper& paper = A4Paper())
{
    TReportSources sources;
    sources.OutdoorIndoor = &source;
    return Draw(ReportKinds::OutdoorIndoorPreview, sources, paper);
}

// The text drawn at (x, y); null when none.
const TDrawOp* TextAt(const TRecordingCanvas& canvas, int x, int y)
{
    for (const TDrawOp& op : canvas.Ops)
        if (op.Kind == DrawOpKind::Text && op.At == TPagePoint{x, y})
            return &op;
    return nullptr;
}

QString TextOf(const TRecordingCanvas& canvas, int x, int y)
{
    // A missing text gives "<nothing>", so a failing EXPECT_EQ prints a readable mismatch instead
    // of dereferencing null.
    const TDrawOp* op = TextAt(canvas, x, y);
    return op ? op->Text : QStringLiteral("<nothing>");
}

bool HasLineAt(const TRecordingCanvas& canvas, int y)
{
    // Only the first two points are compared, both at height y, so only a horizontal line there
    // counts.
    for (const TDrawOp* op : canvas.OfKind(DrawOpKind::Line))
        if (op->Points[0].Y == y && op->Points[1].Y == y)
            return true;
    return false;
}

const TDrawOp* PictureOrChartFrame(const TRecordingCanvas& canvas, const TPageRect& rect)
{
    // Returns the first rectangle lying wholly within rect and wider than 300 units; narrower
    // rectangles drawn in the same area are passed over.
    for (const TDrawOp* op : canvas.OfKind(DrawOpKind::Rectangle))
        if (op->Rect.Left >= rect.Left && op->Rect.Right <= rect.Right && op->Rect.Top >= rect.Top &&
            op->Rect.Bottom <= rect.Bottom && op->Rect.Width() > 300)
            return op;
    return nullptr;
}

// ---------------------------------------------------------------------------------------
// Composite report

TEST(CompositeReportPage, HeadingHeaderRatingBoxAndTheUsedLinesInTurn)
{
    // Lines 2, 5 and 9 of the calculator stand on rows 1 to 3, the composite on row 4.
    const TCompositeReportSource source = CompositeSource({1, 4, 8});
    // Rows sit 48 units apart from y 2068, so the elements fill 2068, 2116 and 2164 and the
    // composite falls at 2212. Every x is an offset from the A4 left margin of 180.
    const TRecordingCanvas canvas = DrawComposite(source);
    const int x = 180;

    const TDrawOp* heading = TextAt(canvas, x, 760);
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->Text, "Composite Transmission Loss Calculation");
    EXPECT_EQ(heading->Font.Size, 14);
    EXPECT_EQ(heading->Font.Name, "Arial");
    // The program line at y 100 and the job name at 365 stand where the construction page puts
    // them, taken from the wall report's header.
    EXPECT_EQ(TextOf(canvas, x, 100), "Sound Insulation Prediction (v8.0.12)");
    EXPECT_EQ(TextOf(canvas, x, 365), "Job Name:Party wall");
    EXPECT_TRUE(canvas.TextStarting("Margin of error")) << "the job header's accuracy line";

    const std::vector<TCompositeReportRow>& rows = source.Table.Rows;
    ASSERT_EQ(rows.size(), 4u);
    struct Row {
        int Y;
        QString Name;
    };
    for (const Row& row : {Row{2068, "Wall"}, Row{2116, "Door"}, Row{2164, "Window"}}) {
        EXPECT_EQ(TextOf(canvas, x + 20, row.Y), row.Name) << row.Y;
        EXPECT_EQ(TextAt(canvas, x + 20, row.Y)->Font.Size, 8);
    }
    // The composite row is compared with the strings the table holds, so the check follows
    // whatever formatting CompositeReportContents chose.
    EXPECT_EQ(TextOf(canvas, x + 220, 2212), QString::fromStdString(rows[3].Area))
        << "the composite's total area";
    EXPECT_EQ(TextOf(canvas, x + 1643, 2212), QString::fromStdString(rows[3].MainRating));
    EXPECT_EQ(TextOf(canvas, x + 1710, 2212), QString::fromStdString(rows[3].SecondRating));
    EXPECT_EQ(TextOf(canvas, x + 320, 2212), QString::fromStdString(rows[3].Bands[0]));
    // Band values start at x + 320 and step 63, so column 20 is the 21st band; the Wall line is
    // flat at 30 dB.
    EXPECT_EQ(TextOf(canvas, x + 320 + 63 * 20, 2068), "30") << "5 kHz of the first element";
    // Band headings stand 58 units above the first row, "Element" 20 above them, and the band
    // title higher still at 1960.
    EXPECT_EQ(TextOf(canvas, x + 320, 2010), "50");
    EXPECT_EQ(TextOf(canvas, x + 20, 1990), "Element");
    EXPECT_EQ(TextOf(canvas, x + 720, 1960), "Third Octave Band Centre Frequency (Hz)");

    // The rating box: Rw with C and Ctr over 50-5000 Hz.
    const int x4 = x + 1460;
    // The rating box starts 1460 right of the margin at y 970; its first entry is label and value
    // drawn as one text.
    EXPECT_EQ(TextOf(canvas, x4, 970), QString::fromStdString(source.Table.RatingBox[0].Label));
    EXPECT_TRUE(TextOf(canvas, x4, 970).startsWith("Rw  "));
    // The range texts stand 30 right of the box edge as subscripts of C and Ctr; RatingBox[2] is
    // the value printed beside them at x4 + 175.
    EXPECT_EQ(TextOf(canvas, x4 + 30, 1070), "50-5000");
    EXPECT_EQ(TextOf(canvas, x4 + 30, 1120), "tr,50-5000");
    EXPECT_EQ(TextOf(canvas, x4 + 175, 1095), QString::fromStdString(source.Table.RatingBox[2].Value));

    // The octave summary with the composite's octaves.
    EXPECT_EQ(TextOf(canvas, x + 1050, 1430), "Composite TL per Frequency (Hz)");
    // Octave columns begin at x + 1000 and step 110. Column 0 is 63 Hz, and column 6 shows
    // OctaveValues[6].
    EXPECT_EQ(TextOf(canvas, x + 1000, 1490), "63");
    EXPECT_EQ(TextOf(canvas, x + 1000 + 660, 1550), QString::fromStdString(source.Table.OctaveValues[6]));

    // The rules under the composite and the frame round the table.
    EXPECT_TRUE(HasLineAt(canvas, 2202)) << "above the composite row";
    EXPECT_TRUE(HasLineAt(canvas, 2254)) << "below it";
    bool frame = false;
    for (const TDrawOp* op : canvas.OfKind(DrawOpKind::Rectangle))
        frame = frame || op->Rect == TPageRect{x, 1950, x + 1810, 2800};
    EXPECT_TRUE(frame);
    // The chart must fit within x − 20 to x + 730 and 800 to 1900, above the table top at 1950.
    EXPECT_TRUE(PictureOrChartFrame(canvas, {x - 20, 800, x + 730, 1900})) << "the chart in its rectangle";
}

TEST(CompositeReportPage, PositionsThatMoveWithThePaperAndTheNumberOfLines)
{
    // Rows step 48 from FirstRowY, the composite follows the last element row, and the last rule
    // is 42 below it. Fourteen lines on A4 give 2068 + 14·48 = 2740 and 2782; one line on Letter
    // gives 1958 + 48 = 2006 and 2048.
    struct Case {
        const char* What;
        std::vector<int> Lines;
        TPaper Paper;
        int Left;
        int FirstRowY;
        int CompositeRowY;
        int LastRuleY;
    };
    const Case cases[] = {
        {"all fourteen lines on A4",
         {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13},
         A4Paper(),
         180,
         2068,
         2740,
         2782},
        {"one line on Letter", {3}, LetterPaper(), 240, 1958, 2006, 2000 + 158 - 110},
        {"no line in use", {}, A4Paper(), 180, 2068, 2068, 2110},
    };
    for (const Case& c : cases) {
        const TCompositeReportSource source = CompositeSource(c.Lines);
        const TRecordingCanvas canvas = DrawComposite(source, c.Paper);
        // With no line in use there is no Wall row, and the composite takes the first row position
        // itself.
        if (!c.Lines.empty()) {
            EXPECT_EQ(TextOf(canvas, c.Left + 20, c.FirstRowY), "Wall") << c.What;
        }
        // The composite row is found by any text in its main rating column at x + 1643.
        EXPECT_NE(TextAt(canvas, c.Left + 1643, c.CompositeRowY), nullptr) << c.What;
        EXPECT_TRUE(HasLineAt(canvas, c.LastRuleY)) << c.What;
        // The rating box and the octave summary stay where they are on any paper.
        EXPECT_NE(TextAt(canvas, c.Left + 1460, 970), nullptr) << c.What;
        EXPECT_NE(TextAt(canvas, c.Left + 1050, 1430), nullptr) << c.What;
    }
}

// The chart, its legend the lowest of it, ends above the table's frame, which stands 110
// higher on Letter paper.
TEST(CompositeReportPage, TheChartAndItsLegendEndAboveTheTable)
{
    // Adds one series per element after the composite series, so the legend has four element names
    // to place, Vent among them.
    TCompositeReportSource source = CompositeSource({0, 1, 2, 3});
    for (const char* title : {"Wall", "Door", "Window", "Vent"}) {
        TReportChartSeries element;
        element.Title = title;
        element.Points = {{1, 30}, {21, 40}};
        source.Chart.Series.push_back(element);
    }
    for (const TPaper& paper : {A4Paper(), LetterPaper()}) {
        SCOPED_TRACE(paper.Name().toStdString());
        const TRecordingCanvas canvas = DrawComposite(source, paper);
        const int left = paper.Letter ? 240 : 180;
        // The table moves up 110 on Letter, the bottom offset that the Letter page geometry has.
        const int tableTop = 1950 - (paper.Letter ? 110 : 0);
        // The chart is drawn after the table: everything after the table's frame is the chart's.
        std::size_t frame = canvas.Ops.size();
        for (std::size_t k = 0; k < canvas.Ops.size(); ++k)
            if (canvas.Ops[k].Kind == DrawOpKind::Rectangle &&
                canvas.Ops[k].Rect == TPageRect{left, tableTop, left + 1810, 2800 - (paper.Letter ? 110 : 0)})
                frame = k;
        ASSERT_LT(frame, canvas.Ops.size());
        const TDrawOp* legend = nullptr;
        // This canvas only measures text in each op's font; the test takes At as the text's top,
        // so its bottom is At.Y plus TextHeight.
        TRecordingCanvas measure(paper.Width, paper.Height);
        for (std::size_t k = frame + 1; k < canvas.Ops.size(); ++k) {
            const TDrawOp& op = canvas.Ops[k];
            int bottom = op.Rect.Bottom;
            if (op.Kind == DrawOpKind::Text) {
                measure.Font = op.Font;
                bottom = op.At.Y + measure.TextHeight(op.Text);
                if (op.Text == "Vent")
                    legend = &op;
            }
            // Lines and polygons count by their lowest point, and every op after the frame, not
            // only the chart outline, must end above tableTop.
            for (const TPagePoint& point : op.Points)
                bottom = std::max(bottom, point.Y);
            EXPECT_LT(bottom, tableTop) << op.Text.toStdString();
        }
        EXPECT_NE(legend, nullptr) << "the legend names the elements";
    }
}

// A long element name is made smaller so that it ends before the area column, on the
// line of its row; a short one keeps the table's 8 points.
TEST(CompositeReportPage, ALongNameEndsBeforeTheArea)
{
    for (CompositePage tablePage : {CompositePage::ThirdOctaves, CompositePage::Octaves}) {
        TCompositeReportSource source = CompositeSource({0, 1}, tablePage);
        // Capitals and a row of W's are wider than the default names, so both overflow the 8-point
        // name column on the third-octave page.
        source.Table.Rows[0].Name = "GLAZING: 6 mm";
        source.Table.Rows[1].Name = "WWWWWWWWWWWWW";
        const TRecordingCanvas canvas = DrawComposite(source);
        const bool octaves = tablePage == CompositePage::Octaves;
        // Both columns sit further right on the octave page, leaving areaX − 10 − nameX = 290
        // units for a name there against 190 on the third-octave page.
        const int nameX = 180 + (octaves ? 50 : 20);
        const int areaX = 180 + (octaves ? 350 : 220);
        TRecordingCanvas measure(A4Paper().Width, A4Paper().Height);
        for (const std::size_t row : {0u, 1u}) {
            const QString name = QString::fromStdString(source.Table.Rows[row].Name);
            SCOPED_TRACE(name.toStdString());
            const int y = 2068 + 48 * static_cast<int>(row);
            const TDrawOp* area = TextAt(canvas, areaX, y);
            ASSERT_NE(area, nullptr);
            EXPECT_EQ(area->Text, QString::fromStdString(source.Table.Rows[row].Area));
            measure.Font = area->Font; // the table's 8 points
            // This is the bottom the name would reach at the table's 8 points. A smaller font must
            // keep it within one unit, so the shrunk name stays on its row's line.
            const int lineBottom = y + measure.TextHeight(name);
            const TDrawOp* op = canvas.Text(name);
            ASSERT_NE(op, nullptr);
            EXPECT_EQ(op->At.X, nameX);
            // Only the letters of the widest kind need less room on the octave page.
            if (!octaves || row == 1) {
                EXPECT_LT(op->Font.Size, 8);
            }
            measure.Font = op->Font;
            // The name must end at least 10 units before the area column.
            EXPECT_LE(op->At.X + measure.TextWidth(name), areaX - 10);
            EXPECT_NEAR(op->At.Y + measure.TextHeight(name), lineBottom, 1);
        }
        // Fresh sources keep the names Wall and Door, which fit at 8 points on either page.
        const TCompositeReportSource shortNames = CompositeSource({0, 1}, tablePage);
        const TRecordingCanvas plain = DrawComposite(shortNames);
        EXPECT_EQ(TextAt(plain, nameX, 2068)->Font.Size, 8);
    }
}

TEST(CompositeReportPage, WithoutAnyAreaEveryValueIsADash)
{
    // With no line there is no area at all. The rating box, the composite row (now the first row
    // at 2068), a band column and the first octave column all print a dash.
    const TRecordingCanvas canvas = DrawComposite(CompositeSource({}));
    EXPECT_EQ(TextOf(canvas, 180 + 1460, 970), "Rw  -");
    EXPECT_EQ(TextOf(canvas, 180 + 1643, 2068), "-");
    EXPECT_EQ(TextOf(canvas, 180 + 320 + 63 * 10, 2068), "-");
    EXPECT_EQ(TextOf(canvas, 180 + 1000, 1550), "-");
}

TEST(CompositeReportPage, TheOctavePageUnderASTMPrintsItsBandsInTheirFixedColumnsAndNoRatings)
{
    const TCompositeReportSource source = CompositeSource({0, 2}, CompositePage::Octaves, 1);
    const TRecordingCanvas canvas = DrawComposite(source, LetterPaper());
    const int x = 240;
    EXPECT_EQ(TextOf(canvas, x + 50, 1958), "Wall");
    EXPECT_EQ(TextOf(canvas, 710, 1959), "30") << "the octave columns do not follow the left column";
    // Octave values sit one unit below their row's name and step 130; column 6 of the second row
    // is Door's flat 35 dB.
    EXPECT_EQ(TextOf(canvas, 710 + 130 * 6, 2007), "35");
    // Every rating cell prints a dash under this standard: the element's at x + 1450, the
    // composite's at x + 1600, and the STC and OITC box.
    EXPECT_EQ(TextOf(canvas, x + 1450, 1958), "-");
    EXPECT_EQ(TextOf(canvas, x + 1600, 2054), "-") << "the composite row too";
    EXPECT_EQ(TextOf(canvas, x + 1600, 1900), "OITC");
    // Column headings share y 1900 with the OITC heading; the 1 kHz heading, column 4, keeps a
    // leading space.
    EXPECT_EQ(TextOf(canvas, 710 + 130 * 4, 1900), " 1k");
    EXPECT_EQ(TextOf(canvas, x + 1460, 970), "STC  -");
    EXPECT_EQ(TextOf(canvas, x + 1460, 1070), "OITC -");
}

TEST(CompositeReportPage, AValueThatIsNotFinitePrintsAsADash)
{
    // Built directly so its results can be spoiled after calculation. A NaN band, an infinite
    // octave and a NaN area must each print a dash while their neighbours keep their numbers.
    TCompositeTL composite;
    PutFlatLine(composite, 0, "Wall", 10, 40);
    CompositeCalculate(composite, {0, 1});
    composite.Data.ThirdOctaveTL[0][10] = NaN;
    composite.Data.CompositeOctaveTL[5] = std::numeric_limits<double>::infinity();
    composite.Data.Areas[0] = NaN;
    TCompositeReportSource source = CompositeSource({});
    // Only the table is replaced; the header and chart still come from an empty CompositeSource.
    source.Table = CompositeReportContents(composite, CompositePage::ThirdOctaves, 0, {}, '.', 1);
    const TRecordingCanvas canvas = DrawComposite(source);
    EXPECT_EQ(TextOf(canvas, 180 + 320 + 63 * 6, 2068), "-"); // band entry 10 is 200 Hz, the 7th column
    EXPECT_EQ(TextOf(canvas, 180 + 320 + 63 * 7, 2068), "40");
    EXPECT_EQ(TextOf(canvas, 180 + 220, 2068), "-");
    // CompositeOctaveTL index 5 lands in octave column 3 at 110 per column, two places lower than
    // its index.
    EXPECT_EQ(TextOf(canvas, 180 + 1000 + 110 * (5 - 2), 1550), "-");
}

// ---------------------------------------------------------------------------------------
// Outdoor-to-indoor report

TEST(OutdoorIndoorReportPage, HeaderTitleLineChartAndTableAtTheirPlaces)
{
    // Only the left margin changes between papers; every y on this page is the same on A4 and
    // Letter.
    struct Case {
        TPaper Paper;
        int Left;
    };
    for (const Case& c : {Case{A4Paper(), 180}, Case{LetterPaper(), 240}}) {
        const TRecordingCanvas canvas = DrawOutdoorIndoor(OutdoorIndoorSource(), c.Paper);
        const int L = c.Left;
        const std::string paper = c.Paper.Name().toStdString();
        EXPECT_EQ(TextOf(canvas, L, 100), "Outdoor To Indoor Sound Transmission Calculation (v8.0.12)")
            << paper;
        EXPECT_EQ(TextOf(canvas, L, 180), "According to EN12354/3") << paper;
        EXPECT_EQ(TextAt(canvas, L, 180)->Font.Size, 8) << paper;
        EXPECT_EQ(TextOf(canvas, L, 235), "Title :Bedroom 2") << paper;
        EXPECT_EQ(TextOf(canvas, L + 50, 365), "Facing the ring road") << paper;
        EXPECT_EQ(TextOf(canvas, L + 550, 600), "Initials:AB") << paper;
        EXPECT_EQ(TextOf(canvas, L + 200, 675), "bedroom.orz") << paper;

        const TDrawOp* source = TextAt(canvas, L, 875);
        ASSERT_NE(source, nullptr) << paper;
        EXPECT_EQ(source->Text, "Source");
        EXPECT_TRUE(source->Font.Bold);
        EXPECT_EQ(TextOf(canvas, L, 950), "Incident sound level (freefield)") << paper;
        // Band columns start at L + 550 and step 156. The element row prints its reduction as a
        // negative number, −30 in column 6.
        EXPECT_EQ(TextOf(canvas, L + 550, 950), "70") << paper;
        EXPECT_EQ(TextOf(canvas, L, 1100), "Element 1 ,Window STL") << paper;
        EXPECT_EQ(TextOf(canvas, L + 550 + 156 * 6, 1100), "-30") << paper;
        EXPECT_EQ(TextOf(canvas, L, 1350), "Receiver") << paper;
        EXPECT_EQ(TextOf(canvas, L, 1625), "Room sound level") << paper;
        // Traced: 70 − 30 = 40, plus 10 for the area, minus 16.99 for the volume, minus 3.01 for
        // the time, plus 10.93 gives 40.93, printed 41.
        EXPECT_EQ(TextOf(canvas, L + 550, 1625), "41")
            << "70 − 30 + 10·log 10 − 10·log 50 + 10·log 0.5 + 10.93";

        // The rules of the table are drawn 0.2 mm wide, from L − 25 to L + 1835.
        bool rule = false;
        // Pen width 2 is the 0.2 mm rule; both end points must match exactly at y 775.
        for (const TDrawOp* op : canvas.OfKind(DrawOpKind::Line))
            rule = rule || (op->Points[0] == TPagePoint{L - 25, 775} &&
                            op->Points[1] == TPagePoint{L + 1835, 775} && op->Pen.Width == 2);
        EXPECT_TRUE(rule) << paper;
        // The chart stands beside the header, within L + 1000 to L + 1780 and 300 to 674.
        EXPECT_TRUE(PictureOrChartFrame(canvas, {L + 1000, 300, L + 1780, 674})) << paper;
    }
}

// The rows of the sizes name the units their logarithms take; each label ends before the
// bracket that shows the size in the units in use, and the bracket before the band values.
TEST(OutdoorIndoorReportPage, TheLabelsOfTheSizesEndBeforeTheirBrackets)
{
    // Imperial scales area by 3.2808² and volume by 35.3147 and labels them ft2 and ft3, which
    // lengthens the bracket text that must still fit.
    for (const bool imperial : {false, true}) {
        SCOPED_TRACE(imperial ? "imperial" : "metric");
        TOutdoorIndoorReportSource source = OutdoorIndoorSource();
        if (imperial) {
            source.Inputs.AreaFactor = 3.2808 * 3.2808;
            source.Inputs.VolumeFactor = 35.3147;
            source.Inputs.Texts.UnitArea = " ft2";
            source.Inputs.Texts.UnitVolume = " ft3";
        }
        const TRecordingCanvas canvas = DrawOutdoorIndoor(source);
        TRecordingCanvas measure(A4Paper().Width, A4Paper().Height);
        // Band values start at L + 550, so a bracket ending before 680 leaves at least 50 units
        // before them.
        const int separator = 180 + 500;
        for (const QString label : {"    Area (+10Log A/m²)", "Room volume (-10Log V/m³)"}) {
            SCOPED_TRACE(label.toStdString());
            const TDrawOp* op = canvas.Text(label);
            ASSERT_NE(op, nullptr);
            const TDrawOp* bracket = nullptr;
            // The bracket is any text starting with "[" on the label's y; the last one in drawing
            // order is kept.
            for (const TDrawOp& text : canvas.Ops)
                if (text.Kind == DrawOpKind::Text && text.At.Y == op->At.Y && text.Text.startsWith('['))
                    bracket = &text;
            ASSERT_NE(bracket, nullptr);
            measure.Font = op->Font;
            EXPECT_LT(op->At.X + measure.TextWidth(label), bracket->At.X);
            measure.Font = bracket->Font;
            EXPECT_LT(bracket->At.X + measure.TextWidth(bracket->Text), separator)
                << bracket->Text.toStdString();
        }
    }
}

TEST(OutdoorIndoorReportPage, AValueThatIsNotFinitePrintsAsADash)
{
    TOutdoorIndoorReportSource source = OutdoorIndoorSource();
    // Spoils one band of the room level and the stored room single number. The band drawn at
    // offset 156·2 turns to a dash while the next still prints 41, and the single number at L +
    // 1700 is a dash too.
    source.Inputs.Calc.Lprev[BandColumnsFor(OctaveBands).Index(3)] = NaN;
    source.Inputs.RoomSingleNumber = NaN;
    const TRecordingCanvas canvas = DrawOutdoorIndoor(source);
    EXPECT_EQ(TextOf(canvas, 180 + 550 + 156 * 2, 1625), "-");
    EXPECT_EQ(TextOf(canvas, 180 + 550 + 156 * 3, 1625), "41");
    EXPECT_EQ(TextOf(canvas, 180 + 1700, 1625), "-");
}

TEST(OutdoorIndoorReportPage, ARoomWithoutVolumeIsRefusedBeforeTheBody)
{
    // A zero room volume makes DrawReport throw EngineError, and no "Source" heading reaches the
    // canvas, so the refusal comes before the body.
    TOutdoorIndoorReportSource source = OutdoorIndoorSource();
    source.Inputs.Calc.TheRoom.Volume = 0;
    TRecordingCanvas canvas(2100, 2970);
    TReportSources sources;
    sources.OutdoorIndoor = &source;
    EXPECT_THROW(DrawReport(ReportKinds::OutdoorIndoorPreview, canvas, sources, A4Paper()), EngineError);
    EXPECT_TRUE(canvas.Texts("Source").empty());
}

// ---------------------------------------------------------------------------------------
// PDF files

TEST(CalculatorReportPdf, TheCompositeReportHoldsItsRows)
{
    // QTemporaryDir removes the folder and the PDF in it when the test ends.
    QTemporaryDir folder;
    const TCompositeReportSource source = CompositeSource({1, 4, 8});
    TReportSources sources;
    sources.Composite = &source;
    const QString file = folder.filePath("composite.pdf");
    TReportBox box;
    box.PdfFile = file.toStdString();
    // The composite PDF kind writes straight to the file named in the box, without a printer
    // object.
    PrintReport(ReportKinds::CompositePdf, sources, box, A4Paper());
    const QString text = PdfText(file);
    for (const char* expected : {"Composite Transmission Loss Calculation", "Job Name:Party wall", "Wall",
                                 "Door", "Window", "Third Octave Band Centre Frequency (Hz)", "Rw"})
        EXPECT_TRUE(text.contains(expected)) << expected << "\n" << text.toStdString();
    // The Rw label holds a double space, and extracted text may space words differently, so it is
    // also compared with runs of blanks collapsed.
    EXPECT_TRUE(
        text.contains(QString::fromStdString(source.Table.RatingBox[0].Label).simplified()) ||
        text.simplified().contains(QString::fromStdString(source.Table.RatingBox[0].Label).simplified()))
        << text.toStdString();
}

// The report's title line ends before the logo in every language: a title wider than the
// room beside the logo at 14 point (the German and the Polish) is printed smaller on the
// same line, whole; one that fits keeps its size.
TEST(OutdoorIndoorReportPage, TheTitleEndsBeforeTheLogoInEveryLanguage)
{
    // SetTableTexts takes these settings; the report adds the version from its own source, which
    // also gives 8.0 and 12.
    LanguageSettings settings;
    settings.ProgramVersion = "8.0";
    settings.ProgramRelease = 12;
    std::vector<int> shrunk;
    // Each of the languages 0 to 7 must be found; each overwrites the English texts before its
    // title is taken.
    for (std::uint8_t language = 0; language < 8; ++language) {
        const window_texts::InterfaceLanguage* words = window_texts::FindInterfaceLanguage(language);
        ASSERT_NE(words, nullptr) << int(language);
        TInterfaceTexts texts = report_fixture::EnglishTexts();
        words->SetTableTexts(texts, settings);
        const QString expected =
            QString::fromStdString(texts.txtOutdoorIndoorSoundTransmissionCalculation + " (v8.0.12)");
        SCOPED_TRACE(expected.toStdString());
        TOutdoorIndoorReportSource source = OutdoorIndoorSource();
        source.Inputs.Texts.ReportTitle = texts.txtOutdoorIndoorSoundTransmissionCalculation;
        TRecordingCanvas canvas = DrawOutdoorIndoor(source);

        const TDrawOp* title = canvas.Text(expected);
        ASSERT_NE(title, nullptr) << "the title is drawn whole";
        // The logo is the only picture, so its left edge is the limit the title must end before.
        const std::vector<const TDrawOp*> logos = canvas.OfKind(DrawOpKind::Picture);
        ASSERT_EQ(logos.size(), 1u);
        const int logoLeft = logos[0]->Rect.Left;
        canvas.Font = title->Font;
        const int width = canvas.TextWidth(expected);
        // The bottom is At.Y plus the height at the drawn size; the last check wants it level with
        // a 14-point title drawn at y 100.
        const int bottom = title->At.Y + canvas.TextHeight(expected);
        EXPECT_LT(title->At.X + width, logoLeft);

        // Measures the same text at full size. A shrunk title must have needed shrinking, and it
        // must still take over nine tenths of the room before the logo.
        canvas.Font.Size = 14;
        if (title->Font.Size < 14) {
            shrunk.push_back(language);
            EXPECT_GE(title->At.X + canvas.TextWidth(expected), logoLeft) << "it shrinks only when it must";
            EXPECT_GT(width, (logoLeft - title->At.X) * 9 / 10) << "and no more than it must";
        }
        EXPECT_LE(title->Font.Size, 14);
        // It stands on the line the full-size title would.
        EXPECT_NEAR(bottom, 100 + canvas.TextHeight(expected), 1);
    }
    // Indexes 2 and 5 are the only languages whose title has to shrink.
    EXPECT_EQ(shrunk, (std::vector<int>{2, 5})) << "German and Polish";
}

TEST(CalculatorReportPdf, TheOutdoorIndoorReportHoldsItsRows)
{
    // The calculator's report has no PDF kind of its own: a printer writing PDF stands in.
    QTemporaryDir folder;
    // Third-octave bands here, so the printer path is checked with more band columns than the
    // preview tests use.
    const TOutdoorIndoorReportSource source = OutdoorIndoorSource(ThirdOctaveBands);
    TReportSources sources;
    sources.OutdoorIndoor = &source;
    // A high-resolution printer set to PDF writes the file that PdfText reads back; the box hands
    // it over by pointer for the printer kind.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(folder.filePath("outdoor.pdf"));
    TReportBox box;
    box.Printer = &printer;
    PrintReport(ReportKinds::OutdoorIndoorPrinter, sources, box, A4Paper());
    const QString text = PdfText(printer.outputFileName());
    for (const char* expected :
         {"Outdoor To Indoor Sound Transmission Calculation (v8.0.12)", "According to EN12354/3",
          "Title :Bedroom 2", "Incident sound level (freefield)", "Element 1 ,Window STL", "Receiver",
          "Room sound level", "Overall dBA"})
        EXPECT_TRUE(text.contains(expected)) << expected << "\n" << text.toStdString();
    // The sizes with the unit labels of the unit table (the area in m², the volume in m3),
    // each sign a glyph of the font its bracket is printed in.
    for (const char* expected : {"[10 m²]", "[50 m3]"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
    // The same source is drawn again on a recording canvas to reach the bracket texts and their
    // fonts.
    const TRecordingCanvas canvas = DrawOutdoorIndoor(source);
    int brackets = 0;
    for (const TDrawOp& op : canvas.Ops) {
        if (op.Kind != DrawOpKind::Text || !op.Text.startsWith('['))
            continue;
        ++brackets;
        // Each sign of a bracket, ² included, must be supported by the raw font made from the page
        // font it is drawn in.
        const QRawFont font = QRawFont::fromFont(PageQFont(op.Font));
        for (const QChar sign : op.Text)
            EXPECT_TRUE(font.supportsCharacter(sign))
                << op.Text.toStdString() << " in " << font.familyName().toStdString();
    }
    // Exactly two brackets: the area and the volume.
    EXPECT_EQ(brackets, 2);
}

} // namespace
