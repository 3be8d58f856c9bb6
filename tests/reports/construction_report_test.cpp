// The construction report drawn on a recording canvas: the page geometry on A4 and
// Letter, the rating box and its ratings, the band table, the description grid, the
// leak-only note and the chart.

#include "recording_canvas.h"
#include "report_fixture.h"

#include "reports/construction_description_lines.h"
#include "reports/construction_report.h"
#include "reports/print_report.h"
#include "reports/report_page.h"

#include "languages/interface_languages.h"

#include <QApplication>
#include <QClipboard>

#include <gtest/gtest.h>

namespace {

using report_fixture::WallReport;

// Draws construction reports built from the wall report onto a TRecordingCanvas with the
// TReportPage that MakeReportPage derives from the paper, and checks the positions, fonts, colours
// and texts DrawConstructionReport puts down. DrawnReport keeps canvas and page together, so a
// test can read Left, BottomOffset or ChartRect beside the drawn ops. The free functions for paper
// choice, report kinds, StandardizedLevelDifference, DescriptionLineY and PictureKindFor are
// tested directly. Most heights are A4 values less BottomOffset and most x values offsets from
// Left, so one expectation serves both papers.
struct DrawnReport {
    TRecordingCanvas Canvas;
    TReportPage Page;
};

// MakeReportPage sets margins and areas for the paper; the page is returned beside the canvas so
// tests can compare drawn positions with its fields.
DrawnReport Draw(const TConstructionReport& report, const TPaper& paper = A4Paper())
{
    DrawnReport drawn{TRecordingCanvas(paper.Width, paper.Height), MakeReportPage(paper)};
    DrawConstructionReport(drawn.Canvas, report, drawn.Page);
    return drawn;
}

// ---------------------------------------------------------------------------------------
// Paper

TEST(ReportPaper, ChosenByTheShapeOfTheDefaultPrinterPageOrWithoutOneByTheRegion)
{
    using C = CountrySetting;
    // The ratio is width over height: up to 0.74 gives A4, above it Letter, so landscape A4 at
    // 1.41 is Letter. A real page beats the region; no page, or a zero size, falls back to the
    // region.
    struct Case {
        const char* What;
        std::optional<QSizeF> Page;
        CountrySetting Region;
        bool Letter;
    };
    const Case cases[] = {
        {"A4 (ratio 0.707)", QSizeF(210, 297), C::Australia, false},
        {"Letter (ratio 0.773)", QSizeF(215.9, 279.4), C::Australia, true},
        {"exactly 0.74", QSizeF(740, 1000), C::UK, false},
        {"landscape", QSizeF(297, 210), C::Sweden, true},
        {"an installed A4 printer in the USA", QSizeF(210, 297), C::USA, false},
        {"an installed A4 printer in Canada", QSizeF(210, 297), C::Canada, false},
        {"no printer installed in Australia", std::nullopt, C::Australia, false},
        {"no printer installed in the USA", std::nullopt, C::USA, true},
        {"no printer installed in Canada", std::nullopt, C::Canada, true},
        {"no printer installed in Chile", std::nullopt, C::Chile, false},
        {"no printer installed in Sweden", std::nullopt, C::Sweden, false},
        {"a page without size in Australia", QSizeF(0, 0), C::Australia, false},
        {"a page without size in the USA", QSizeF(0, 0), C::USA, true},
    };
    for (const Case& c : cases) {
        const TPaper paper = ChoosePaper(c.Page, c.Region);
        EXPECT_EQ(paper.Letter, c.Letter) << c.What;
        EXPECT_EQ(paper.Name(), c.Letter ? "Letter" : "A4") << c.What;
    }
    // Every region but the two of North America prints on A4 without a printer.
    for (int region = 0; region < CountryCount; ++region) {
        // Casts each index below CountryCount to a region and checks RegionPaper alone, with no
        // page.
        const auto r = static_cast<CountrySetting>(region);
        EXPECT_EQ(RegionPaper(r).Letter, r == C::USA || r == C::Canada) << region;
    }
    // A page chosen in the print options keeps its own shape.
    EXPECT_TRUE(PaperForPage(QSizeF(215.9, 279.4)).Letter);
    EXPECT_FALSE(PaperForPage(QSizeF(210, 297)).Letter);
}

TEST(ReportPage, GeometryOfA4AndLetter)
{
    // A4 and Letter differ in left margin (180, 240), bottom offset (0, 110) and section height
    // (300, 240); the tests below subtract BottomOffset from A4 heights to get Letter ones.
    const TReportPage a4 = MakeReportPage(A4Paper());
    EXPECT_EQ(a4.Left, 180);
    EXPECT_EQ(a4.BottomOffset, 0);
    EXPECT_EQ(a4.SectionHeight, 300);
    const TReportPage letter = MakeReportPage(LetterPaper());
    EXPECT_EQ(letter.Left, 240);
    EXPECT_EQ(letter.BottomOffset, 110);
    EXPECT_EQ(letter.SectionHeight, 240);
}

TEST(ReportKinds, ChannelAndReportOfEveryKind)
{
    // The array index is the kind number. Construction and composite have printer, PDF and preview
    // kinds, while materials and outdoor-to-indoor have printer and preview only, ten kinds in
    // all.
    const std::pair<ReportChannel, ReportBody> expected[] = {
        {ReportChannel::Printer, ReportBody::Construction},
        {ReportChannel::Pdf, ReportBody::Construction},
        {ReportChannel::Preview, ReportBody::Construction},
        {ReportChannel::Printer, ReportBody::Composite},
        {ReportChannel::Pdf, ReportBody::Composite},
        {ReportChannel::Preview, ReportBody::Composite},
        {ReportChannel::Printer, ReportBody::Materials},
        {ReportChannel::Preview, ReportBody::Materials},
        {ReportChannel::Printer, ReportBody::OutdoorIndoor},
        {ReportChannel::Preview, ReportBody::OutdoorIndoor}};
    for (int kind = 0; kind <= 9; ++kind) {
        const auto described = DescribeReportKind(kind);
        ASSERT_TRUE(described) << kind;
        EXPECT_EQ(described->Channel, expected[kind].first) << kind;
        EXPECT_EQ(described->Body, expected[kind].second) << kind;
    }
    EXPECT_FALSE(DescribeReportKind(10));

    // Kind 10 draws nothing at all.
    const TConstructionReport report = WallReport();
    TRecordingCanvas canvas(2100, 2970);
    // The sources are filled by position with the construction report alone.
    DrawReport(10, canvas, TReportSources{&report}, A4Paper());
    EXPECT_TRUE(canvas.Ops.empty());
}

// ---------------------------------------------------------------------------------------
// Page furniture

TEST(ConstructionReport, FrameTitleLogoAndChartOnA4AndLetter)
{
    struct Case {
        TPaper Paper;
        int Left;
        TPageRect Frame;
        TPageRect Chart;
    };
    // Letter moves the chart right by the 60 extra margin and up by the 110 offset (850 to 910,
    // 1700 to 1590), and the frame shrinks to the Letter page.
    const Case cases[] = {
        {A4Paper(), 180, {50, 50, 2050, 2920}, {850, 1700, 2010, 2840}},
        {LetterPaper(), 240, {50, 50, 2109, 2744}, {910, 1590, 2070, 2730}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Paper.Name().toStdString());
        const DrawnReport drawn = Draw(WallReport(), c.Paper);
        // The frame is the very first op, so everything else is drawn over it.
        const TDrawOp& frame = drawn.Canvas.Ops.front();
        EXPECT_EQ(frame.Kind, DrawOpKind::Rectangle);
        EXPECT_EQ(frame.Rect, c.Frame);
        EXPECT_EQ(frame.Pen.Width, 3);

        const TDrawOp* title = drawn.Canvas.Text("Sound Insulation Prediction (v8.0.12)");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->At, (TPagePoint{c.Left, 100}));
        EXPECT_EQ(title->Font.Size, 14);
        EXPECT_EQ(title->Font.Name, "Tahoma");

        // The logo, 500 by 202 pixels at 12 a millimetre, its right edge at Left + 1800.
        const std::vector<const TDrawOp*> pictures = drawn.Canvas.OfKind(DrawOpKind::Picture);
        ASSERT_EQ(pictures.size(), 1u);
        // 500 / 12 = 41.7 mm and 202 / 12 = 16.8 mm give 417 and 168 units of 0.1 mm, placed from
        // y 100, the title's line.
        EXPECT_EQ(pictures[0]->Rect, (TPageRect{c.Left + 1800 - 417, 100, c.Left + 1800, 268}));

        EXPECT_EQ(drawn.Page.ChartRect, c.Chart);
    }
}

// The title of each prediction ends before the logo in every language, whole: the page
// header the calculators' reports share shrinks a title that would run under the logo.
TEST(ConstructionReport, EveryTitleEndsBeforeTheLogoInEveryLanguage)
{
    LanguageSettings settings;
    settings.ProgramVersion = "8.0";
    settings.ProgramRelease = 12;
    for (std::uint8_t language = 0; language < 8; ++language) {
        TInterfaceTexts texts = report_fixture::EnglishTexts();
        window_texts::FindInterfaceLanguage(language)->SetTableTexts(texts, settings);
        // Each language's three prediction titles get the version suffix, and all 24 must end left
        // of the logo at whatever size the header chose.
        for (const std::string& title : {texts.txtSoundInsulationPrediction, texts.txtImpactSoundPrediction,
                                         texts.txtRainfallNoisePrediction}) {
            SCOPED_TRACE(title);
            TConstructionReport report = WallReport();
            report.Texts.ReportTexts.Title = title;
            DrawnReport drawn = Draw(report);
            const TDrawOp* line = drawn.Canvas.Text(QString::fromStdString(title + " (v8.0.12)"));
            ASSERT_NE(line, nullptr);
            const std::vector<const TDrawOp*> logos = drawn.Canvas.OfKind(DrawOpKind::Picture);
            ASSERT_EQ(logos.size(), 1u);
            drawn.Canvas.Font = line->Font;
            EXPECT_LT(line->At.X + drawn.Canvas.TextWidth(line->Text), logos[0]->Rect.Left);
        }
    }
}

TEST(ConstructionReport, UnreadableCustomLogoLeavesThePageWithoutOne)
{
    TConstructionReport report = WallReport();
    // A logo file that cannot be read leaves out the picture, but the rest of the page, title
    // included, is still drawn.
    report.UseCustomLogo = true;
    report.CustomLogoFile = "/nonexistent/Logo.bmp";
    const DrawnReport drawn = Draw(report);
    EXPECT_TRUE(drawn.Canvas.OfKind(DrawOpKind::Picture).empty());
    EXPECT_NE(drawn.Canvas.Text("Sound Insulation Prediction (v8.0.12)"), nullptr);
}

TEST(ConstructionReport, HeaderBlockOfTheJob)
{
    const DrawnReport drawn = Draw(WallReport());
    const TRecordingCanvas& canvas = drawn.Canvas;
    // The left column runs from x 180 down from y 300 in steps of 65, the middle column at 700,
    // the notes from 1180 with their lines indented 50, and the file name at (380, 570) in 8
    // points.
    const TDrawOp* accuracy = canvas.Text("Margin of error is generally within  Rw +/- 3 dB");
    ASSERT_NE(accuracy, nullptr);
    EXPECT_EQ(accuracy->At, (TPagePoint{180, 300}));
    EXPECT_EQ(accuracy->Font.Size, 11);
    ASSERT_NE(canvas.Text("Job Name:Party wall"), nullptr);
    EXPECT_EQ(canvas.Text("Job Name:Party wall")->At, (TPagePoint{180, 365}));
    EXPECT_EQ(canvas.Text("Job No.:J-17")->At, (TPagePoint{180, 430}));
    EXPECT_EQ(canvas.Text("Page No.:")->At, (TPagePoint{700, 430}));
    EXPECT_EQ(canvas.Text("Initials:AB")->At, (TPagePoint{700, 495}));
    EXPECT_EQ(canvas.Text("Notes:")->At, (TPagePoint{1180, 375}));
    EXPECT_EQ(canvas.Text("Flat 3 to flat 4")->At, (TPagePoint{1230, 440}));
    EXPECT_EQ(canvas.Text("Level 2")->At, (TPagePoint{1230, 490}));
    const TDrawOp* file = canvas.Text("party wall.oxl");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->At, (TPagePoint{380, 570}));
    EXPECT_EQ(file->Font.Size, 8);
    // The date is checked only at its start and end, leaving the middle to the date format.
    const TDrawOp* date = canvas.TextStarting("Date:  5 ");
    ASSERT_NE(date, nullptr);
    EXPECT_TRUE(date->Text.endsWith(" 24"));
}

TEST(ConstructionReport, AccuracyLineByPictureKind)
{
    struct Case {
        int Kind;
        const char* Line;
    };
    // Floors get the impact-sound wording and roofs the rainfall wording, both ±5 dB. The wall,
    // and the four-panel floor here, keep the plain ±3 dB line.
    const Case cases[] = {
        {DrawKinds::SingleWall, "Margin of error is generally within  Rw +/- 3 dB"},
        {DrawKinds::DoubleFloor,
         "Margin of error for Impact Sound Prediction is generally within  Rw +/- 5 dB"},
        {DrawKinds::DoubleRoof,
         "Margin of error for Rainfall Noise Prediction is generally within  Rw +/- 5 dB"},
        {DrawKinds::FourPanelFloor, "Margin of error is generally within  Rw +/- 3 dB"},
    };
    for (const Case& c : cases) {
        TConstructionReport report = WallReport();
        report.DrawKind = c.Kind;
        const DrawnReport drawn = Draw(report);
        const TDrawOp* line = drawn.Canvas.TextStarting("Margin of error");
        ASSERT_NE(line, nullptr) << c.Kind;
        EXPECT_EQ(line->Text.toStdString(), c.Line) << c.Kind;
    }
}

// ---------------------------------------------------------------------------------------
// Rating box and band table

TEST(ConstructionReport, RatingBoxAndBandTableMoveUpOnLetter)
{
    for (const TPaper& paper : {A4Paper(), LetterPaper()}) {
        SCOPED_TRACE(paper.Name().toStdString());
        const DrawnReport drawn = Draw(WallReport(), paper);
        const int left = drawn.Page.Left;
        const int xr = left + 1360;
        // The box starts at 950 on A4 and 840 on Letter.
        const int y = 950 - drawn.Page.BottomOffset;
        const std::vector<const TDrawOp*> polygons = drawn.Canvas.OfKind(DrawOpKind::Polygon);
        ASSERT_EQ(polygons.size(), 1u);
        // A four-point polygon 330 wide and 280 high, from xr − 10 to xr + 320 and from y to y +
        // 280.
        EXPECT_EQ(
            polygons[0]->Points,
            (std::vector<TPagePoint>{{xr - 10, y}, {xr - 10, y + 280}, {xr + 320, y + 280}, {xr + 320, y}}));
        EXPECT_EQ(polygons[0]->Pen.Width, 3);
        const TDrawOp* rating = drawn.Canvas.Text("Rw  45 dB");
        ASSERT_NE(rating, nullptr);
        EXPECT_EQ(rating->At, (TPagePoint{xr, y + 20}));
        EXPECT_EQ(rating->Font.Size, 14);

        // The table's outline and its heading rule.
        const TDrawOp* outline = nullptr;
        // The table outline is a closed five-point polyline, found by its first point (left − 10,
        // y + 755); its third point is the opposite corner.
        for (const TDrawOp* op : drawn.Canvas.OfKind(DrawOpKind::Polyline))
            if (op->Points.size() == 5 && op->Points.front() == (TPagePoint{left - 10, y + 755}))
                outline = op;
        ASSERT_NE(outline, nullptr);
        EXPECT_EQ(outline->Points[2], (TPagePoint{left + 620, y + 1880}));
        EXPECT_EQ(paper.Letter ? 1595 : 1705, y + 755);
    }
}

TEST(ConstructionReport, BandValuesCentredInTheirRowsAndOctavesBesideTheirMiddleBand)
{
    // Band rows are 50 apart: band b sits at y + 630 + 50·b, so band 4 (50 Hz) is at y + 830 and
    // band 24 (5 kHz) at y + 1830.
    const DrawnReport drawn = Draw(WallReport());
    const TRecordingCanvas& canvas = drawn.Canvas;
    const int x = 180;
    const int y = 950;
    // 50 Hz: band 4, value 20.25 printed 20, in the row at y + 830.
    const TDrawOp* frequency = canvas.Text("50");
    ASSERT_NE(frequency, nullptr);
    EXPECT_EQ(frequency->At.Y, y + 830);
    // Centred on x + 120, measured in the canvas font as it stands after drawing.
    EXPECT_EQ(frequency->At.X, x + 120 - canvas.TextWidth("50") / 2);
    for (std::size_t band = 4; band <= 24; ++band) {
        // Each value is rounded as printed, and any text with that value on the band's row counts.
        const QString value = QString::number(std::nearbyint(report_fixture::BandValue(band)));
        bool found = false;
        for (const TDrawOp* op : canvas.Texts(value))
            found = found || op->At.Y == y + 630 + 50 * static_cast<int>(band);
        EXPECT_TRUE(found) << "band " << band;
    }
    // 5 kHz at the last row.
    ASSERT_NE(canvas.Text("5000"), nullptr);
    EXPECT_EQ(canvas.Text("5000")->At.Y, y + 1830);
    // The 63 Hz octave (30.4 + 6 = 36.4, printed 36) level with the 63 Hz band.
    const TDrawOp* octave = nullptr;
    // Octave values stand in the column at x + 440, on the row of their middle third-octave band.
    for (const TDrawOp* op : canvas.Texts("36"))
        if (op->At.X == x + 440)
            octave = op;
    ASSERT_NE(octave, nullptr);
    EXPECT_EQ(octave->At.Y, y + 880);
    EXPECT_NE(canvas.Text("R(dB)"), nullptr);
}

TEST(ConstructionReport, FurtherRatingsByRatingMode)
{
    struct Case {
        const char* What;
        std::uint8_t Mode;
        const char* Name;
        const char* Range;
        std::vector<std::pair<QString, TPagePoint>> Texts; // relative to (xr, Y)
    };
    // Positions are relative to (xr, 950). The extended range moves the C values from xr + 75 to
    // xr + 175 to make room for range subscripts, STC adds OITC at 120, and Ln,w prints CI 3.4 as
    // 3.
    const Case cases[] = {
        {"STC", RatingModeSTC, "STC", "", {{"STC  45", {0, 20}}, {"OITC    38", {0, 120}}}},
        {"Rw, standard range",
         RatingModeRw,
         "Rw",
         "100-3150",
         {{"Rw  45 dB", {0, 20}},
          {"C", {0, 95}},
          {"  -2 dB", {75, 95}},
          {"tr", {30, 180}},
          {"  -7 dB", {75, 155}},
          {"nTw", {30, 240}},
          {"  47 dB", {75, 215}}}},
        {"Rw, extended range",
         RatingModeRw,
         "Rw",
         "50-5000",
         {{"50-5000", {30, 120}},
          {"  -2 dB", {175, 95}},
          {"tr,50-5000", {30, 180}},
          {"  47 dB", {175, 215}}}},
        {"Ln,w",
         RatingModeLnw,
         "Ln,w",
         "50-2500",
         {{"Ln,w  45 dB", {0, 20}}, {"I,50-2500", {30, 120}}, {"  3 dB", {175, 95}}}},
        {"IIC", RatingModeIIC, "IIC", "", {{"IIC  45", {0, 20}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        TConstructionReport report = WallReport();
        report.Result.RatingMode = c.Mode;
        report.Result.RatingName = c.Name;
        report.Result.FrequencyRangeLabel = c.Range;
        // OITC and CI are set in every case; only the modes that print them show them.
        report.Result.RatingOITC = 38;
        report.Result.RatingCI = 3.4;
        const DrawnReport drawn = Draw(report);
        const int xr = 180 + 1360;
        for (const auto& [text, at] : c.Texts) {
            bool found = false;
            for (const TDrawOp* op : drawn.Canvas.Texts(text))
                found = found || op->At == TPagePoint{xr + at.X, 950 + at.Y};
            EXPECT_TRUE(found) << text.toStdString();
        }
    }
}

TEST(ConstructionReport, StandardizedLevelDifferenceOfTheReceivingRoom)
{
    // 50 m³ behind 2.5 m × 4 m: 10·log10(0.32·50/10) = 2.04, so Rw + 2.
    EXPECT_EQ(StandardizedLevelDifference(45, 50, 2.5 * 4), 47);
    EXPECT_EQ(StandardizedLevelDifference(45, 31.25, 10), 45); // 0.32·V/S = 1
    // A zero area or a zero volume gives no value instead of a logarithm of zero or a division by
    // zero.
    EXPECT_FALSE(StandardizedLevelDifference(45, 50, 0));
    EXPECT_FALSE(StandardizedLevelDifference(45, 0, 10));

    // On the page: the room and the area beside the value, and "-" without an area.
    TConstructionReport report = WallReport();
    const DrawnReport drawn = Draw(report);
    // The wall report's 50 m³ room and 10 m² partition are printed in brackets beside the value.
    EXPECT_NE(drawn.Canvas.Text(QString::fromUtf8("[V:50m\u00B3]")), nullptr);
    EXPECT_NE(drawn.Canvas.Text(QString::fromUtf8("[A:10m\u00B2]")), nullptr);
    // A zero height makes the partition area zero, so the value prints as a dash.
    report.Construction.Partition.Height = 0;
    const DrawnReport noArea = Draw(report);
    EXPECT_NE(noArea.Canvas.Text("  - dB"), nullptr);
}

TEST(ConstructionReport, FreeFieldRatingNamesTheIncidenceAngle)
{
    TConstructionReport report = WallReport();
    report.Construction.SoundFieldSettings.TypeOfSoundField = 1;
    // π/4 is printed as 45° both in the rating name and on a line at (180, 950 + 700).
    report.Construction.SoundFieldSettings.IncidentAngle = 0.785398; // 45°
    const DrawnReport drawn = Draw(report);
    EXPECT_NE(drawn.Canvas.Text(QString::fromUtf8("Rw (45\u00B0) 45 dB")), nullptr);
    const TDrawOp* angle = drawn.Canvas.Text(QString::fromUtf8("Incident Angle \u00B045"));
    ASSERT_NE(angle, nullptr);
    EXPECT_EQ(angle->At, (TPagePoint{180, 950 + 700}));
}

// ---------------------------------------------------------------------------------------
// Description

TEST(ConstructionDescription, LinesOfADoubleWallInTheirGrid)
{
    for (const TPaper& paper : {A4Paper(), LetterPaper()}) {
        SCOPED_TRACE(paper.Name().toStdString());
        const DrawnReport drawn = Draw(WallReport(), paper);
        const TRecordingCanvas& canvas = drawn.Canvas;
        const int y0 = 1235 - drawn.Page.BottomOffset;
        const int left = drawn.Page.Left;
        EXPECT_EQ(DescriptionLineY(drawn.Page, 13), y0 + 429);

        const TDrawOp* heading = canvas.Text("System description");
        ASSERT_NE(heading, nullptr);
        EXPECT_EQ(heading->At, (TPagePoint{left, y0 + 20}));
        EXPECT_TRUE(heading->Font.Bold && heading->Font.Underline);

        // Panel 1 opens with ":", panel 2 with "+"; both print their material data.
        const TDrawOp* first = canvas.TextStarting(":  1 x 13.0 mm Gypsum board (");
        ASSERT_NE(first, nullptr);
        // Layer lines are indented 90, leaving room for the "Panel 1" label on the same line.
        EXPECT_EQ(first->At, (TPagePoint{left + 90, y0 + 99}));
        EXPECT_EQ(first->Font.Name, "Arial Narrow");
        // The density passes with or without its unit, but the damping η must be printed.
        EXPECT_TRUE(first->Text.contains(QString::fromUtf8("\u03C1:690kg/m\u00B3")) ||
                    first->Text.contains(QString::fromUtf8("\u03C1:690")));
        EXPECT_TRUE(first->Text.contains(QString::fromUtf8("\u03B7:")));
        const TDrawOp* second = canvas.TextStarting("+  1 x 13.0 mm Gypsum board");
        ASSERT_NE(second, nullptr);
        EXPECT_EQ(second->At.Y, y0 + 231);
        EXPECT_NE(canvas.Text("Panel 1"), nullptr);
        EXPECT_EQ(canvas.Text("Panel 1")->At, (TPagePoint{left, y0 + 99}));

        const TDrawOp* cavity =
            canvas.TextStarting("Cavity:  Steel stud: Stud spacing 600 mm , Infill  Glasswool");
        ASSERT_NE(cavity, nullptr);
        EXPECT_EQ(cavity->At, (TPagePoint{left, y0 + 198}));
        const TDrawOp* resonance = canvas.Text("Mass-air-mass resonant frequency =67 Hz");
        ASSERT_NE(resonance, nullptr);
        EXPECT_EQ(resonance->At.Y, y0 + 330);
        const TDrawOp* closing = canvas.TextStarting("Panel Size 2.5x4 m; Mass 17.9");
        ASSERT_NE(closing, nullptr);
        EXPECT_EQ(closing->At, (TPagePoint{left + 1000, y0 + 429}));
    }
}

TEST(ConstructionDescription, MaterialDataLeftOffWhereTheRowIsFull)
{
    TConstructionReport report = WallReport();
    TPlate brief = report_fixture::Gypsum();
    brief.Name = "Board";
    TPlate wide = report_fixture::Gypsum();
    wide.Name = "Gypsum board of a rather long and descriptive trade name for fire walls";
    // Records a failure for a missing line but still returns null, so callers assert before using
    // it.
    auto lineStarting = [](const DrawnReport& drawn, const QString& start) {
        const TDrawOp* op = drawn.Canvas.TextStarting(start);
        EXPECT_NE(op, nullptr) << start.toStdString();
        return op;
    };
    // A 1 × 1 canvas is enough: only the op's font matters for measuring.
    auto width = [](const TDrawOp* op) {
        TRecordingCanvas measure(1, 1);
        measure.Font = op->Font;
        return measure.TextWidth(op->Text);
    };

    // Alone in its row a layer keeps its data, however wide.
    report.Construction.Panels[0].Layers[0] = wide;
    // ", fc:" belongs to the material data, so its presence shows the data was kept.
    const TDrawOp* alone = lineStarting(Draw(report), ":  1 x 13.0 mm Gypsum board of a rather");
    ASSERT_NE(alone, nullptr);
    EXPECT_TRUE(alone->Text.contains(", fc:"));

    // Two short layers side by side keep theirs, each narrower than the limit.
    report.Construction.Panels[0].Layers[0] = brief;
    report.Construction.Panels[0].Layers[1] = brief;
    const DrawnReport shortRow = Draw(report);
    const TDrawOp* odd = lineStarting(shortRow, ":  1 x 13.0 mm Board (");
    const TDrawOp* even = lineStarting(shortRow, "+  1 x 13.0 mm Board (");
    ASSERT_TRUE(odd && even);
    // The second layer of a row starts at left + 1000 on the first layer's line.
    EXPECT_EQ(even->At, (TPagePoint{180 + 1000, odd->At.Y}));
    EXPECT_LT(width(odd), LayerLineLimit);
    EXPECT_LT(width(even), LayerLineLimit);

    // A wide layer beside another loses its data; its short neighbour keeps its own.
    report.Construction.Panels[0].Layers[0] = wide;
    const DrawnReport wideRow = Draw(report);
    const TDrawOp* cut = lineStarting(wideRow, ":  1 x 13.0 mm Gypsum board of a rather");
    ASSERT_NE(cut, nullptr);
    EXPECT_FALSE(cut->Text.contains(", fc:"));
    EXPECT_NE(wideRow.Canvas.TextStarting("+  1 x 13.0 mm Board ("), nullptr);

    // A neighbour as wide as the limit loses its data too.
    report.Construction.Panels[0].Layers[1] = wide;
    const DrawnReport bothWide = Draw(report);
    const TDrawOp* neighbour = nullptr;
    // Searched by column as well, so only the right-hand layer at 180 + 1000 is taken.
    for (const TDrawOp& op : bothWide.Canvas.Ops)
        if (op.Kind == DrawOpKind::Text && op.At.X == 180 + 1000 &&
            op.Text.startsWith("+  1 x 13.0 mm Gypsum board of"))
            neighbour = &op;
    ASSERT_NE(neighbour, nullptr);
    EXPECT_FALSE(neighbour->Text.contains(", fc:"));
}

TEST(ConstructionDescription, CalculatedFloorCoveringNameCutAt35Letters)
{
    TConstructionReport report = WallReport();
    report.DrawKind = DrawKinds::SingleFloor;
    TFloorCover& cover = report.Construction.CurrentFloorCover;
    cover.Name = "Engineered oak boards on foam under1"; // 36 letters
    cover.Source = OrvelDataSource::Calculated;
    cover.Category = FloorCategory::Timber;
    cover.Thickness = 0.014;
    cover.ElasticModulus = 10e9;
    cover.Damping = 0.02;
    report.FloorCategoryNames[static_cast<std::size_t>(FloorCategory::Timber)] = "Timber";
    const DrawnReport drawn = Draw(report);
    // The 36-letter name keeps its first 35 letters followed by "...".
    EXPECT_NE(drawn.Canvas.Text("Floor Cover: Engineered oak boards on foam under..."), nullptr);
    // 0.014 m prints as 14.0 mm, and the category name comes from FloorCategoryNames.
    const TDrawOp* detail = drawn.Canvas.TextStarting(" (Calculated,Timber:Th:14.0 mm ,E:");
    ASSERT_NE(detail, nullptr);
    // 1.3 × (180 + 520) = 910.
    EXPECT_EQ(detail->At.X, static_cast<int>(std::nearbyint(1.3 * (180 + 520))));
}

TEST(ConstructionDescription, TripleRoofAndFourPanelKindsPrintHeadingAndClosingOnly)
{
    // These two kinds skip the panel and cavity lines but keep the heading and the closing size
    // and mass line.
    for (int kind : {DrawKinds::TripleRoof, DrawKinds::FourPanelRoof}) {
        TConstructionReport report = WallReport();
        report.DrawKind = kind;
        const DrawnReport drawn = Draw(report);
        EXPECT_NE(drawn.Canvas.Text("System description"), nullptr) << kind;
        EXPECT_EQ(drawn.Canvas.TextStarting("Panel 1"), nullptr) << kind;
        EXPECT_EQ(drawn.Canvas.TextStarting("Cavity"), nullptr) << kind;
        EXPECT_NE(drawn.Canvas.TextStarting("Panel Size 2.5x4 m; Mass"), nullptr) << kind;
    }
}

TEST(ConstructionDescription, PictureKindFollowsPageAndConstructionType)
{
    // In these cases the first argument 0 gives a single kind, 1 and 2 double, 4 triple and 8
    // four-panel, while 5 and 6 give glazing and porous whatever the second. The second picks
    // wall, ceiling, floor or roof (0 to 3), and a second argument of 5 returns the third.
    EXPECT_EQ(PictureKindFor(0, 0), DrawKinds::SingleWall);
    EXPECT_EQ(PictureKindFor(2, 2), DrawKinds::DoubleFloor);
    EXPECT_EQ(PictureKindFor(1, 3), DrawKinds::DoubleRoof);
    EXPECT_EQ(PictureKindFor(4, 1), DrawKinds::TripleCeiling);
    EXPECT_EQ(PictureKindFor(8, 3), DrawKinds::FourPanelRoof);
    EXPECT_EQ(PictureKindFor(5, 0), DrawKinds::Glazing);
    EXPECT_EQ(PictureKindFor(6, 2), DrawKinds::Porous);
    EXPECT_EQ(PictureKindFor(0, 5, DrawKinds::DoubleCeiling), DrawKinds::DoubleCeiling);
}

// ---------------------------------------------------------------------------------------
// Leak only and the chart

TEST(ConstructionReport, LeakOnlyHidesTheDescriptionAndMarksThePageTwice)
{
    TConstructionReport report = WallReport();
    report.Leak.LeakOnly = true;
    report.Leak.Position = "Edge";
    report.Construction.LeakageParameters.LeakType = SlitLeak;
    report.Construction.LeakageParameters.SlitModel = GompertsModel;
    const DrawnReport drawn = Draw(report);
    const TRecordingCanvas& canvas = drawn.Canvas;

    // Leak only keeps the layer lines but draws them in white, while the red mark appears twice.
    const TDrawOp* layer = canvas.TextStarting(":  1 x 13.0 mm Gypsum board");
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->Font.Colour, QColor(Qt::white));
    const std::vector<const TDrawOp*> marks = canvas.Texts("Leak only");
    ASSERT_EQ(marks.size(), 2u);
    for (const TDrawOp* mark : marks)
        EXPECT_EQ(mark->Font.Colour, QColor(Qt::red));
    // The second mark stands at (80, 180), left of the 180 margin.
    EXPECT_EQ(marks[1]->At, (TPagePoint{80, 180}));
    // Y(k) = Round((300 + k)·1.666 + Round(−69·1.666 + 625)): the method lines at k 155 and 190.
    const TDrawOp* method = canvas.Text("Gomperts slit calculation");
    ASSERT_NE(method, nullptr);
    EXPECT_EQ(method->At, (TPagePoint{180, 1268}));
    EXPECT_EQ(canvas.Text("Leak at Edge of panel")->At.Y, 1326);
    // The rating itself stays black.
    EXPECT_EQ(canvas.Text("Rw  45 dB")->Font.Colour, QColor(Qt::black));
}

TEST(ConstructionReport, ChartDrawnInsideItsRectangleAndTheClipboardLeftAlone)
{
    // Puts a known text on the clipboard first; drawing the chart must leave it as it was.
    QApplication::clipboard()->setText("the user's own clipboard");
    const DrawnReport drawn = Draw(WallReport());
    const TPageRect chart = drawn.Page.ChartRect;
    const TDrawOp* curve = nullptr;
    // The curve is the green (0, 128, 0) polyline, one point per band from 50 Hz to 5 kHz.
    for (const TDrawOp* op : drawn.Canvas.OfKind(DrawOpKind::Polyline))
        if (op->Pen.Colour == QColor(0, 128, 0))
            curve = op;
    ASSERT_NE(curve, nullptr);
    ASSERT_EQ(curve->Points.size(), 21u);
    // Every point lies strictly inside the chart rectangle.
    for (const TPagePoint& p : curve->Points) {
        EXPECT_GT(p.X, chart.Left);
        EXPECT_LT(p.X, chart.Right);
        EXPECT_GT(p.Y, chart.Top);
        EXPECT_LT(p.Y, chart.Bottom);
    }
    // The curve rises with the values: 5 kHz stands above 50 Hz.
    EXPECT_LT(curve->Points.back().Y, curve->Points.front().Y);
    EXPECT_NE(drawn.Canvas.Text("Transmission Loss"), nullptr);
    EXPECT_EQ(QApplication::clipboard()->text(), "the user's own clipboard");
}

} // namespace
