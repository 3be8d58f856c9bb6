// The materials-database report on the recording canvas: the header, the five tables,
// their page breaks on A4 and Letter, the swatches and the number formats.

#include "reports/materials_report.h"
#include "reports/print_report.h"

#include "recording_canvas.h"
#include "materials_report_fixture.h"

#include "engine/floor_cover_improvement.h"
#include "engine/number_format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace materials_fixture;

namespace {

// Draws the report as a materials preview onto a recording canvas the size of the paper, with only
// the Materials source set; A4 is used unless another paper is given.
TRecordingCanvas Draw(const TMaterialsReport& report, const TPaper& paper = A4Paper())
{
    TRecordingCanvas canvas(paper.Width, paper.Height);
    TReportSources sources;
    sources.Materials = &report;
    DrawReport(ReportKinds::MaterialsPreview, canvas, sources, paper);
    return canvas;
}

// The texts drawn at x, in drawing order.
std::vector<const TDrawOp*> TextsAt(const TRecordingCanvas& canvas, int x)
{
    std::vector<const TDrawOp*> found;
    for (const TDrawOp& op : canvas.Ops)
        if (op.Kind == DrawOpKind::Text && op.At.X == x)
            found.push_back(&op);
    return found;
}

// The rows' names ("Item k") as drawn, with their page and y.
struct TPrintedRow {
    // Item is the number after "Item ", Page the page index (0 for the first page, so 1 means
    // overleaf) and Y the text's y.
    int Item;
    int Page;
    int Y;
};

// Takes every text op starting with "Item " in drawing order and parses the rest as the item
// number; QString::toInt gives 0 for text that is not a number.
std::vector<TPrintedRow> PrintedRows(const TRecordingCanvas& canvas)
{
    std::vector<TPrintedRow> rows;
    for (const TDrawOp& op : canvas.Ops)
        if (op.Kind == DrawOpKind::Text && op.Text.startsWith("Item "))
            rows.push_back({op.Text.mid(5).toInt(), op.Page, op.At.Y});
    return rows;
}

// True when a rectangle op on the given page has exactly this rect; the tests use it to find the
// page frame overleaf.
bool HasRectangle(const TRecordingCanvas& canvas, const TPageRect& rect, int page)
{
    return std::any_of(canvas.Ops.begin(), canvas.Ops.end(), [&](const TDrawOp& op) {
        return op.Kind == DrawOpKind::Rectangle && op.Rect == rect && op.Page == page;
    });
}

// The left margins the tests expect on A4 and Letter; every x in the assertions is an offset from
// one of them.
constexpr int A4Left = 180;
constexpr int LetterLeft = 240;

TEST(MaterialsReport, AnEmptyListPrintsTheHeaderAndTheHeadingBoxButNoRow)
{
    struct Case {
        int Page;
        const char* Title;
        int HeadingHeight;
    };
    // Floor coverings have the tallest heading box (290) and Materials the next (185); the other
    // three pages share 145.
    for (const Case& c : {Case{MaterialsReportPage::Materials, "Materials", 185},
                          Case{MaterialsReportPage::Profiles, "Profile", 145},
                          Case{MaterialsReportPage::Glazing, "Glazing", 145},
                          Case{MaterialsReportPage::FloorCoverings, "Floor Cover", 290},
                          Case{MaterialsReportPage::Absorbers, "Porous Material", 145}}) {
        SCOPED_TRACE(c.Title);
        const TRecordingCanvas canvas = Draw(EmptyReport(c.Page));
        const int l = A4Left;
        // The fixture's ProgramRelease of 12 shows up as the last part of the version in the
        // title.
        ASSERT_NE(canvas.Text("ORVEL Materials Editor (v8.0.12)"), nullptr);
        const TDrawOp* date = canvas.TextStarting("Date:  ");
        ASSERT_NE(date, nullptr);
        EXPECT_EQ(date->At, (TPagePoint{l, 235}));
        ASSERT_NE(canvas.Text("/data/Orvel Materials.xml"), nullptr);
        // The list file's path stands 200 right of the margin, at y 317.
        EXPECT_EQ(canvas.Text("/data/Orvel Materials.xml")->At, (TPagePoint{l + 200, 317}));
        ASSERT_NE(canvas.Text(c.Title), nullptr);
        EXPECT_EQ(canvas.Text(c.Title)->At, (TPagePoint{l, 500}));
        // The heading box: its right border down to the box's height.
        const bool boxDrawn = std::any_of(canvas.Ops.begin(), canvas.Ops.end(), [&](const TDrawOp& op) {
            return op.Kind == DrawOpKind::Line &&
                   op.Points == std::vector<TPagePoint>{{l + 1830, 455}, {l + 1830, 455 + c.HeadingHeight}};
        });
        EXPECT_TRUE(boxDrawn);
        // Nothing below the heading's column titles, and one page.
        for (const TDrawOp& op : canvas.Ops) {
            if (op.Kind == DrawOpKind::Text) {
                // The heading is at 500 and its column titles lie just below it, so any row text
                // would fall past 510.
                EXPECT_LE(op.At.Y, 510) << op.Text.toStdString();
            }
            // An empty list must not start a second page.
            EXPECT_NE(op.Kind, DrawOpKind::NewPage);
        }
    }
}

TEST(MaterialsReport, AnotherPageIndexPrintsTheHeaderOnly)
{
    // Page 5 is none of the five tables, so only the header is drawn: no Materials heading and
    // none of the three plates.
    TMaterialsReport report = FilledReport(MaterialsReportPage::Materials, 3);
    report.ActivePage = 5;
    const TRecordingCanvas canvas = Draw(report);
    EXPECT_NE(canvas.TextStarting("Date:  "), nullptr);
    EXPECT_TRUE(PrintedRows(canvas).empty());
    EXPECT_EQ(canvas.Text("Materials"), nullptr);
}

// A long list fills a page until a row passes the page limit and goes on overleaf under
// the frame, the logo and the heading, its first row at 580; the header is not repeated.
TEST(MaterialsReport, LongListsBreakAtThePageLimitsOfA4AndLetter)
{
    struct Case {
        const char* Name;
        int Page;
        TPaper Paper;
        // Limit is the y a row's line must reach before the rows after it go overleaf; Count is
        // enough rows to pass it.
        int Limit;
        int RowStep; // from one row's line to the next of a full row
        int Count;
    };
    // Letter pages break earlier than A4, and the limit depends on the table as well: materials
    // break at 2460 on A4 and 1968 on Letter, absorbers at 2700 and 2160.
    const Case cases[] = {
        {"materials on A4", MaterialsReportPage::Materials, A4Paper(), 2460, 45, 70},
        {"materials on Letter", MaterialsReportPage::Materials, LetterPaper(), 1968, 45, 70},
        {"glazing on Letter", MaterialsReportPage::Glazing, LetterPaper(), 1968, 45, 70},
        {"floor coverings on A4", MaterialsReportPage::FloorCoverings, A4Paper(), 2400, 275, 12},
        {"floor coverings on Letter", MaterialsReportPage::FloorCoverings, LetterPaper(), 1920, 275, 12},
        {"profiles on Letter", MaterialsReportPage::Profiles, LetterPaper(), 2160, 45, 70},
        {"absorbers on A4", MaterialsReportPage::Absorbers, A4Paper(), 2700, 45, 70},
        {"absorbers on Letter", MaterialsReportPage::Absorbers, LetterPaper(), 2160, 45, 70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const TRecordingCanvas canvas = Draw(FilledReport(c.Page, c.Count), c.Paper);
        const int left = c.Paper.Letter ? LetterLeft : A4Left;
        // A floor covering's name stands 10 above its line.
        const int nameOffset = c.Page == MaterialsReportPage::FloorCoverings ? -10 : 0;
        const std::vector<TPrintedRow> rows = PrintedRows(canvas);
        // Every row is printed exactly once and in order, across the break.
        ASSERT_EQ(rows.size(), static_cast<std::size_t>(c.Count));
        for (int k = 0; k < c.Count; ++k)
            EXPECT_EQ(rows[static_cast<std::size_t>(k)].Item, k);

        const auto firstOverleaf =
            std::find_if(rows.begin(), rows.end(), [](const TPrintedRow& r) { return r.Page == 1; });
        ASSERT_NE(firstOverleaf, rows.end());
        ASSERT_NE(firstOverleaf, rows.begin());
        // The row before the first overleaf row is the last one on page 0. Its line must be at or
        // past the limit and less than one row step beyond it; for materials on A4, that means a
        // line from 2460 to 2504.
        const TPrintedRow& lastOnFirst = *(firstOverleaf - 1);
        // For floor coverings nameOffset is -10, so subtracting it adds 10 back and turns the
        // name's y into its line's y.
        const int lastLine = lastOnFirst.Y - nameOffset;
        EXPECT_GE(lastLine, c.Limit);
        EXPECT_LT(lastLine, c.Limit + c.RowStep);
        EXPECT_EQ(firstOverleaf->Y, 580);

        // Overleaf: the frame, the logo and the heading, without the header block.
        EXPECT_TRUE(HasRectangle(canvas, {50, 50, c.Paper.Width - 50, c.Paper.Height - 50}, 1));
        EXPECT_TRUE(std::any_of(canvas.Ops.begin(), canvas.Ops.end(), [](const TDrawOp& op) {
            return op.Kind == DrawOpKind::Picture && op.Page == 1;
        }));
        // A heading is counted as a text at (left, 500), one per page, so a list ending on page 1
        // gives 2; the date belongs to the header and appears once.
        int headings = 0;
        int dates = 0;
        for (const TDrawOp& op : canvas.Ops) {
            if (op.Kind == DrawOpKind::Text && op.At == TPagePoint{left, 500})
                ++headings;
            if (op.Kind == DrawOpKind::Text && op.Text.startsWith("Date:"))
                ++dates;
        }
        EXPECT_EQ(headings, 1 + rows.back().Page);
        EXPECT_EQ(dates, 1);
    }
}

TEST(MaterialsReport, TheFirstRowOverleafStandsAt580WhateverItsKind)
{
    TMaterialsReport report = EmptyReport(MaterialsReportPage::Materials);
    // Odd items get ElasticCore, so the rows alternate between one line and four.
    for (int k = 0; k < 60; ++k)
        report.Plates.push_back(Board("Item " + std::to_string(k), k % 2 ? MatType::ElasticCore : MatType::Isotropic));
    const std::vector<TPrintedRow> rows = PrintedRows(Draw(report));
    const auto overleaf = std::find_if(rows.begin(), rows.end(), [](const TPrintedRow& r) { return r.Page == 1; });
    ASSERT_NE(overleaf, rows.end());
    EXPECT_EQ(overleaf->Y, 580);
    // A cored row takes four lines: the row after it stands 180 lower.
    EXPECT_EQ(rows[2].Y - rows[1].Y, 180);
    // An Isotropic row takes one line of 45, so the 180 above is four such lines.
    EXPECT_EQ(rows[1].Y - rows[0].Y, 45);
}

TEST(MaterialsReport, ARecordWithoutANameKeepsItsPlace)
{
    TMaterialsReport report = EmptyReport(MaterialsReportPage::Materials);
    // The middle record has an empty name, so it draws no "Item" text and PrintedRows finds only
    // two rows.
    report.Plates = {Board("Item 0"), Board("", MatType::ElasticCore), Board("Item 2")};
    const std::vector<TPrintedRow> rows = PrintedRows(Draw(report));
    ASSERT_EQ(rows.size(), 2u);
    // The nameless cored record still takes its four lines.
    EXPECT_EQ(rows[1].Y - rows[0].Y, 45 + 180);
}

TEST(MaterialsReport, EachTextureIsDrawnAsItsHatchOverTheColour)
{
    struct Case {
        int Texture;
        // For each texture: whether the second, black overlay rectangle is clear, and which hatch
        // it draws.
        bool SecondClear;
        PageHatch Hatch;
    };
    const Case cases[] = {
        {0, true, PageHatch::None}, // solid: the colour shows, as in the editor
        {1, true, PageHatch::None},
        {2, false, PageHatch::Horizontal},
        {3, false, PageHatch::Vertical},
        {4, false, PageHatch::ForwardDiagonal},
        {5, false, PageHatch::BackwardDiagonal},
        {6, false, PageHatch::Cross},
        {7, false, PageHatch::DiagonalCross},
        {12, true, PageHatch::None}, // an unknown number draws no hatch
    };
    TMaterialsReport report = EmptyReport(MaterialsReportPage::Absorbers);
    for (const Case& c : cases) {
        TInfill absorber;
        absorber.Description = "Texture " + std::to_string(c.Texture);
        absorber.Colour = 0x00FF0000 + c.Texture; // blue, with the texture in the red byte
        absorber.Texture = c.Texture;
        report.Absorbers.push_back(absorber);
    }
    const TRecordingCanvas canvas = Draw(report);
    const int l = A4Left;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Texture);
        const TDrawOp* name = canvas.Text(QString("Texture %1").arg(c.Texture));
        ASSERT_NE(name, nullptr);
        const int y = name->At.Y;
        // Each swatch is 105 wide and 41 high and starts 4 above the name's y; only rectangles
        // with exactly this box are collected.
        const TPageRect box{l + 1565, y - 4, l + 1670, y + 37};
        std::vector<const TDrawOp*> boxes;
        for (const TDrawOp& op : canvas.Ops)
            if (op.Kind == DrawOpKind::Rectangle && op.Rect == box)
                boxes.push_back(&op);
        // Two rectangles share the box, in drawing order: the solid colour first, then the black
        // overlay.
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_FALSE(boxes[0]->Brush.Clear);
        EXPECT_EQ(boxes[0]->Brush.Hatch, PageHatch::None);
        EXPECT_EQ(boxes[0]->Brush.Colour, QColor(c.Texture, 0, 255));
        // Textures 0 and 1, and the unknown number 12, leave the overlay clear with no hatch, so
        // only the colour shows.
        EXPECT_EQ(boxes[1]->Brush.Clear, c.SecondClear);
        EXPECT_EQ(boxes[1]->Brush.Hatch, c.Hatch);
        EXPECT_EQ(boxes[1]->Brush.Colour, QColor(Qt::black));
        EXPECT_EQ(boxes[1]->Pen.Colour, QColor(Qt::black));
        // The colour's number beside it, 7 point, on the paper.
        const TDrawOp* number = canvas.Text(QString::number(0x00FF0000 + c.Texture));
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->At, (TPagePoint{l + 1710, y}));
        EXPECT_EQ(number->Font.Size, 7);
        EXPECT_TRUE(number->Brush.Clear);
    }
}

TEST(MaterialsReport, ProfiledMaterialsShowTheDimensionsOfTheirShape)
{
    TMaterialsReport report = EmptyReport(MaterialsReportPage::Materials);
    // Both plates get Board's ribs, so the sort is the only difference between them.
    report.Plates = {Board("Trapezoidal deck", MatType::Trapezoidal), Board("Corrugated sheet", MatType::Corrugated)};
    const TRecordingCanvas canvas = Draw(report);
    const int l = A4Left;
    const int trapezoid = canvas.Text("Trapezoidal deck")->At.Y;
    const int corrugated = canvas.Text("Corrugated sheet")->At.Y;
    // Returns the texts at margin + x whose y equals y; an empty result means nothing was printed
    // in that cell.
    auto at = [&](int x, int y) {
        std::vector<QString> texts;
        for (const TDrawOp* op : TextsAt(canvas, l + x))
            if (op->At.Y == y)
                texts.push_back(op->Text);
        return texts;
    };
    // Height and period in millimetres with one decimal, in both.
    EXPECT_EQ(at(800, trapezoid + 90), std::vector<QString>{"35.0"});
    EXPECT_EQ(at(975, trapezoid + 90), std::vector<QString>{"200.0"});
    EXPECT_EQ(at(1150, trapezoid + 90), std::vector<QString>{"40.0"});
    EXPECT_EQ(at(1400, trapezoid + 90), std::vector<QString>{"90.0"});
    EXPECT_EQ(at(800, corrugated + 90), std::vector<QString>{"35.0"});
    EXPECT_EQ(at(975, corrugated + 90), std::vector<QString>{"200.0"});
    EXPECT_TRUE(at(1150, corrugated + 90).empty());
    EXPECT_TRUE(at(1400, corrugated + 90).empty());
    EXPECT_TRUE(at(1150, corrugated + 45).empty());
}

TEST(MaterialsReport, ImperialUnitsGiveThicknessesTwoDecimalsAndDensitiesOne)
{
    struct Case {
        const char* Name;
        TReportUnits Units;
        const char* Thickness;
        const char* Density;
    };
    TReportUnits imperial;
    imperial.LengthFactor = 1 / 0.0254;
    imperial.DensityFactor = 0.062428;
    imperial.ModulusFactor = 1.450377e-4;
    imperial.ThicknessDecimals = 2;
    // Default TReportUnits prints metric values. With the imperial factors, 13.0 mm becomes 13.0 /
    // 25.4 ≈ 0.512, printed 0.51, and a density of 690 becomes 690 × 0.062428 ≈ 43.08, printed
    // 43.1.
    for (const Case& c : {Case{"metric", TReportUnits{}, "13.0", "690"}, Case{"imperial", imperial, "0.51", "43.1"}}) {
        SCOPED_TRACE(c.Name);
        TMaterialsReport report = EmptyReport(MaterialsReportPage::Materials);
        report.Units = c.Units;
        report.Plates = {Board("Board")};
        const TRecordingCanvas canvas = Draw(report);
        const int y = canvas.Text("Board")->At.Y;
        EXPECT_EQ(canvas.Text(c.Thickness)->At, (TPagePoint{A4Left + 800, y}));
        EXPECT_EQ(canvas.Text(c.Density)->At, (TPagePoint{A4Left + 975, y}));
        // Damping keeps three decimals.
        EXPECT_EQ(canvas.Text("0.010")->At, (TPagePoint{A4Left + 1400, y}));
    }
}

TEST(MaterialsReport, TheRegionLineNamesTheRegionsViewedOrTheUserList)
{
    struct Case {
        const char* Name;
        bool ProgramList;
        bool RegionAll;
        std::vector<CountrySetting> Regions;
        const char* Expected;
    };
    // A program list with RegionAll reads "All regions", and any user list reads "User list"
    // whatever its flags. Chosen regions each follow a space in RegionNames order, so USA then
    // Belgium gives " Belgium USA". No chosen region gives an empty text.
    const Case cases[] = {
        {"all regions, program list", true, true, {CountrySetting::UK}, "All regions"},
        {"all regions, user list", false, true, {}, "User list"},
        {"chosen regions, user list", false, false, {CountrySetting::UK}, "User list"},
        {"chosen regions, program list", true, false, {CountrySetting::USA, CountrySetting::Belgium},
         " Belgium USA"},
        {"no region chosen", true, false, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        TMaterialsReport report = EmptyReport(MaterialsReportPage::Materials);
        report.ProgramListShown = c.ProgramList;
        report.RegionAll = c.RegionAll;
        for (const CountrySetting region : c.Regions)
            report.RegionFlags[static_cast<std::size_t>(region)] = true;
        EXPECT_EQ(MaterialsReportRegionText(report), c.Expected);
        const TRecordingCanvas canvas = Draw(report);
        ASSERT_NE(canvas.Text("Regions:"), nullptr);
        ASSERT_NE(canvas.Text(c.Expected), nullptr);
        // The region text stands at margin + 200 on y 380, even when it is empty.
        EXPECT_EQ(canvas.Text(c.Expected)->At, (TPagePoint{A4Left + 200, 380}));
    }
}

// A covering of the calculated source is rated and listed with the improvement computed
// for the report's floor, whatever its record held.
TEST(MaterialsReport, CalculatedCoveringsPrintTheImprovementComputedAfresh)
{
    TMaterialsReport report = EmptyReport(MaterialsReportPage::FloorCoverings);
    TFloorCover stale = Vinyl("Vinyl", OrvelDataSource::Calculated);
    // The stored and the calculated improvements are both zeroed, so the printed values can only
    // come from a fresh calculation.
    stale.CalculatedDeltaL.fill(0);
    stale.DeltaL.fill(0);
    report.FloorCovers = {stale};

    TFloorCover expected = stale;
    // The expected values come from the same calculation run on a copy, with the report's own
    // joist and floor.
    CalcFloorCoverImprovement(expected, report.FloorJoist, report.FloorPartition);
    const int rating = FloorCoverRatingText(DeltaLwRatingKind, expected.CalculatedDeltaL);
    ASSERT_GT(rating, 0);

    const TRecordingCanvas canvas = Draw(report);
    // The covering's name stands 10 above its line, so adding 10 gives the line's y.
    const int y = canvas.Text("Vinyl")->At.Y + 10;
    ASSERT_NE(canvas.Text(QString::fromUtf8("ΔLw %1").arg(rating)), nullptr);
    EXPECT_EQ(canvas.Text(QString::fromUtf8("ΔLw %1").arg(rating))->At, (TPagePoint{A4Left + 1695, y - 10}));
    EXPECT_NE(canvas.Text("Source: Calculated"), nullptr);
    // 1 kHz is the 14th band printed from 50 Hz.
    const TDrawOp* label = canvas.Text("1k");
    ASSERT_NE(label, nullptr);
    // Band labels step 66 apart from margin + 420, so 1k, thirteen steps on, is at margin + 1278
    // on y + 135.
    EXPECT_EQ(label->At, (TPagePoint{A4Left + 420 + 66 * 13, y + 135}));
    // Index 17 of the array holds the value printed under the 1k label, formatted as FormatFixed
    // does with 6 and 1, on y + 180.
    const QString value = QString::fromStdString(FormatFixed(expected.CalculatedDeltaL[17], 6, 1));
    bool found = false;
    for (const TDrawOp* op : TextsAt(canvas, A4Left + 420 + 66 * 13))
        found = found || (op->At.Y == y + 180 && op->Text == value);
    EXPECT_TRUE(found) << value.toStdString();
    // The record handed over is untouched.
    EXPECT_EQ(report.FloorCovers[0].CalculatedDeltaL[17], 0);

    // With Astm set, the label switches to the IIC rating, computed from the same fresh values.
    report.Astm = true;
    const int iic = FloorCoverRatingText(DeltaIICRatingKind, expected.CalculatedDeltaL);
    EXPECT_NE(Draw(report).Text(QString::fromUtf8("ΔIIC %1").arg(iic)), nullptr);
}

} // namespace

TEST(MaterialsReport, ANameTooLongForItsColumnIsCutShortBeforeTheNext)
{
    // The name is wider than its column, so it must be cut before margin + 625.
    const std::string longName = "Gypsum board 25 mm fire-resistant shaft board (type F) with a long name";
    TMaterialsReport report = EmptyReport(MaterialsReportPage::Materials);
    report.Plates = {Board(longName), Board("Short name")};
    TRecordingCanvas canvas = Draw(report);
    EXPECT_NE(canvas.Text("Short name"), nullptr);
    const TDrawOp* cut = canvas.TextStarting("Gypsum board 25 mm");
    ASSERT_NE(cut, nullptr);
    EXPECT_TRUE(cut->Text.endsWith(QString::fromUtf8("…"))) << cut->Text.toStdString();
    // The canvas measures with the cut text's own font, so the width matches what was drawn.
    canvas.Font = cut->Font;
    EXPECT_LT(cut->At.X + canvas.TextWidth(cut->Text), A4Left + 625);
}
