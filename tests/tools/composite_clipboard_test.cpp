// The calculator's clipboard texts and the paste of a text into its lines.

#include "composite_test_support.h"

#include "tools/composite_calculation.h"
#include "tools/composite_clipboard.h"
#include "tools/composite_editing.h"
#include "tools/composite_paste.h"

#include "engine/user_numbers.h"

#include "tests/fixtures/text_pieces.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TCompositeTL TwoElements(std::uint8_t standard)
{
    return CalculatedComposite({{1, "Wall", 10, 40}, {4, "Door", 2, 25}}, {standard, 0});
}

TEST(CompositeCopyAll, OneThirdOctavesUnderISO)
{
    const TCompositeTL composite = TwoElements(0);
    const std::vector<std::string> lines =
        SplitText(CompositeTableText(composite, CompositePage::ThirdOctaves, {}, ',', 1), "\r\n");
    ASSERT_EQ(lines.size(), 5u); // four lines, each ended by CR LF
    EXPECT_EQ(lines[4], "");
    const std::vector<std::string> heading = SplitText(lines[0], "\t");
    // The heading is Element and area, then the 21 one-third octaves from 50 Hz to 5 kHz, then
    // three ratings. Band k above 50 Hz sits in column 2 + k: 1250 Hz is 14 steps up, so column
    // 16, and 5 kHz is column 22.
    ASSERT_EQ(heading.size(), 2u + 21u + 3u);
    EXPECT_EQ(heading[0], "Element");
    EXPECT_EQ(heading[2], "50");
    EXPECT_EQ(heading[16], "1250");
    EXPECT_EQ(heading[22], "5000");
    EXPECT_EQ(heading[23], "Rw");
    EXPECT_EQ(heading[25], "Ctr");

    const std::vector<std::string> door = SplitText(lines[2], "\t");
    ASSERT_EQ(door.size(), 26u);
    EXPECT_EQ(door[0], "Door");
    // With the comma as separator, an area and a band are written with one decimal: 2 becomes
    // "2,0".
    EXPECT_EQ(door[1], "2,0");
    EXPECT_EQ(door[2], "25,0");
    // The first rating column holds the line's own main rating as a whole number, taken from the
    // entry of its line (4), not from its row in the copy.
    EXPECT_EQ(door[23], std::to_string(composite.Data.MainRating[4]));

    const std::vector<std::string> total = SplitText(lines[3], "\t");
    EXPECT_EQ(total[0], "Total");
    EXPECT_EQ(total[1], "12,0");
    // Both elements are flat, so every band of the composite has this same value. 12 / (0.001 +
    // 0.0063246) = 1638.3 gives 32.14, written as "32,1".
    EXPECT_EQ(total[10], "32,1"); // 10·log10(12 / (10·10^−4 + 2·10^−2.5))
    EXPECT_EQ(total[24], std::to_string(composite.Data.SecondRating[CompositeEntry]));
}

TEST(CompositeCopyAll, OctavesUnderASTMAndAnEmptyCalculator)
{
    // The given texts replace the default headings. This test checks the first two, the element
    // and area headings.
    const std::vector<std::string> lines = SplitText(
        CompositeTableText(TwoElements(1), CompositePage::Octaves, {"Elem", "Fläche", "Summe"}, '.', 1),
        "\r\n");
    ASSERT_EQ(lines.size(), 5u);
    // The octave page has the seven octaves from 63 Hz to 4 kHz, and under ASTM its rating columns
    // are STC and OITC.
    EXPECT_EQ(lines[0], "Elem\tFläche\t63\t125\t250\t500\t1000\t2000\t4000\tSTC\tOITC");
    // On this page the ASTM rating cells read " -" with a leading space. The copy of the selected
    // row below shows the same.
    EXPECT_EQ(lines[1], "Wall\t10.0\t40.0\t40.0\t40.0\t40.0\t40.0\t40.0\t40.0\t -\t -");

    TCompositeTL empty;
    CompositeCalculate(empty, {0, 0});
    const std::vector<std::string> none =
        SplitText(CompositeTableText(empty, CompositePage::Octaves, {}, '.', 1), "\r\n");
    // An empty calculator still copies one empty line: heading, that line, totals, and the empty
    // piece after the last CR LF.
    ASSERT_EQ(none.size(), 4u);
    // Line 1, empty: no transmission loss, so dashes for its values and ratings, as the window shows.
    EXPECT_EQ(none[1], "\t0.0\t-\t-\t-\t-\t-\t-\t-\t-\t-\t-");
    EXPECT_EQ(none[2], "Total\t0.0\t-\t-\t-\t-\t-\t-\t-\t-\t-\t-");  // no area, no composite
}

TEST(CompositeCopyAll, AreasInTheUnitInUseWithEveryDigitTheyHave)
{
    // Square metres per square foot, about 10.7636. The copy multiplies each kept area in m² by
    // this factor.
    const double squareFeet = 3.2808 * 3.2808;
    const std::vector<std::string> lines =
        SplitText(CompositeTableText(TwoElements(0), CompositePage::Octaves, {}, '.', squareFeet), "\r\n");
    ASSERT_EQ(lines.size(), 5u);
    const std::string wall = SplitText(lines[1], "\t")[1];
    // 10 m² × 10.76365 = 107.6365. The cell carries every digit, so reading it back gives exactly
    // 10 × factor and not a rounded area.
    EXPECT_TRUE(wall.starts_with("107.636486")) << wall; // 10 m²
    EXPECT_EQ(ParseRealWithSeparator(wall, '.'), 10 * squareFeet);
    // The totals area is 12 m² × 10.76365 = 129.1638.
    EXPECT_EQ(SplitText(lines[3], "\t")[1].substr(0, 7), "129.163"); // 12 m²

    // A vent of 0.01 m² is no "0.0"; a whole area keeps its one decimal.
    TCompositeTL vent = CalculatedComposite({{0, "Wall", 12, 40}, {1, "Vent", 0.01, 5}}, {0, 0});
    const std::vector<std::string> metric =
        SplitText(CompositeTableText(vent, CompositePage::ThirdOctaves, {}, ',', 1), "\r\n");
    // Whole areas keep one decimal ("12,0"). A small area keeps the digits it needs, "0,01",
    // rather than rounding to "0,0", and the total becomes "12,01".
    EXPECT_EQ(SplitText(metric[1], "\t")[1], "12,0");
    EXPECT_EQ(SplitText(metric[2], "\t")[1], "0,01");
    EXPECT_EQ(SplitText(metric[3], "\t")[1], "12,01");
}

// The bands go to a spreadsheet with one decimal in the user's number format, rounded as
// the calculator writes every one decimal: the composite of one element copies the very
// same texts on its totals line.
TEST(CompositeCopyAll, BandsWithOneDecimalAsTheTotalsHaveThem)
{
    struct Case {
        double Value;
        const char* Text;
    };
    // Each value is written with one decimal using round half to even on the stored double. 54.55
    // is stored just below 54.55 and so becomes 54,5, and 199.96 carries over to "200,0".
    const Case cases[] = {
        {10.573190799967605, "10,6"},
        {54.54, "54,5"}, // the window shows 55; the one decimal is what a spreadsheet gets
        {25.46, "25,5"}, // the window shows 25
        {54.55, "54,5"}, // held as 54.5499…
        {0.04, "0,0"},
        {0, "0,0"},
        {199.96, "200,0"},
        {120, "120,0"},
    };
    TCompositeTL composite;
    PutFlatLine(composite, 0, "Wall", 10, 45);
    // The eight cases fill the first eight edited bands, and the rest stay at 45. With a single
    // element, the composite is 10·log10(S / (S·10^(−TL/10))) = TL in every band, so the totals
    // must copy the same texts.
    for (std::size_t k = 0; k < std::size(cases); ++k)
        composite.Data.ThirdOctaveTL[0][FirstEditedThirdBand + k] = cases[k].Value;
    CompositeCalculate(composite, {0, 0});
    const std::vector<std::string> lines =
        SplitText(CompositeTableText(composite, CompositePage::ThirdOctaves, {}, ',', 1), "\r\n");
    // Four pieces: heading, the wall, the totals, and the empty piece after the last line end.
    ASSERT_EQ(lines.size(), 4u);
    const std::vector<std::string> wall = SplitText(lines[1], "\t");
    const std::vector<std::string> total = SplitText(lines[2], "\t");
    ASSERT_EQ(wall.size(), 26u);
    ASSERT_EQ(total.size(), 26u);
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        // Column 2 + k holds band FirstEditedThirdBand + k, the band case k was written into.
        EXPECT_EQ(wall[2 + k], cases[k].Text) << cases[k].Value;
        EXPECT_EQ(total[2 + k], wall[2 + k]) << cases[k].Value;
    }
    // Column 22, the 5 kHz band, lies outside the eight cases and keeps the flat 45.
    EXPECT_EQ(wall[22], "45,0");
    EXPECT_EQ(wall[1], "10,0");
}

// Where the window shows "-", so does the copy: a line left out of the composite (an area,
// its transmission loss never given), and the one-third octaves of octave data.
TEST(CompositeCopyAll, DashesWhereTheWindowHasNoValue)
{
    TCompositeTL stray = TwoElements(0);
    stray.State.InUse[6] = true;
    stray.State.ElementNames[6] = "Stray";
    stray.Data.Areas[6] = 5;
    CompositeCalculate(stray, {0, 0});
    for (const CompositePage page : {CompositePage::ThirdOctaves, CompositePage::Octaves}) {
        const std::vector<std::string> lines = SplitText(CompositeTableText(stray, page, {}, '.', 1), "\r\n");
        ASSERT_EQ(lines.size(), 6u);
        const std::vector<std::string> cells = SplitText(lines[3], "\t");
        EXPECT_EQ(cells[0], "Stray");
        EXPECT_EQ(cells[1], "5.0");
        // From column 2 on, every band and rating cell of the stray row is "-" on both pages.
        for (std::size_t k = 2; k < cells.size(); ++k)
            EXPECT_EQ(cells[k], "-") << "cell " << k;
        // The totals area stays 10 + 2 = 12; the stray row's 5 m² is not added.
        EXPECT_EQ(SplitText(lines[4], "\t")[1], "12.0") << "the composite leaves it out";
    }

    // Octave data: the one-third-octave page has no values and no ratings, the composite's
    // included; the octave page has them.
    TCompositeTL octaves = TwoElements(0);
    // The calculator is switched to octave data after its first calculation and then calculated
    // again, so its composite comes from the octaves.
    octaves.Data.CalculationType = CompositeOctaveData;
    CompositeCalculate(octaves, {0, 0});
    const std::vector<std::string> thirds =
        SplitText(CompositeTableText(octaves, CompositePage::ThirdOctaves, {}, '.', 1), "\r\n");
    // Rows 1 to 3 are the wall, the door and the totals. Under octave data, all their
    // one-third-octave bands and ratings are dashes.
    for (const std::size_t row : {1u, 2u, 3u}) {
        const std::vector<std::string> cells = SplitText(thirds[row], "\t");
        ASSERT_EQ(cells.size(), 26u);
        for (std::size_t k = 2; k < cells.size(); ++k)
            EXPECT_EQ(cells[k], "-") << "row " << row << " cell " << k;
    }
    // Row 3 of the octave page is the totals. Column 9 is the first rating after the name, the
    // area and seven octaves, and it holds the composite's octave Rw.
    const std::vector<std::string> total = SplitText(
        SplitText(CompositeTableText(octaves, CompositePage::Octaves, {}, '.', 1), "\r\n")[3], "\t");
    EXPECT_EQ(total[9], std::to_string(octaves.Data.OctaveRw[CompositeEntry]));
    EXPECT_NE(total[9], "-");
}

// CompositeSpectrumText copies one entry as one row per band of the page ("band<TAB>value"),
// followed by one row per rating.
TEST(CompositeCopySelectedRow, ALineOrTheCompositeWithTheirRatings)
{
    const TCompositeTL iso = TwoElements(0);
    const std::vector<std::string> wall = SplitText(CompositeSpectrumText(iso, CompositePage::ThirdOctaves, 1, '.'), "\r\n");
    // 21 one-third-octave rows, the three ISO rating rows, and the empty piece after the last CR
    // LF.
    ASSERT_EQ(wall.size(), 21u + 3u + 1u);
    EXPECT_EQ(wall[0], "50\t40.0");
    EXPECT_EQ(wall[20], "5000\t40.0");
    EXPECT_EQ(wall[21], "Rw\t" + std::to_string(iso.Data.MainRating[1]));
    EXPECT_EQ(wall[22], "C\t" + std::to_string(iso.Data.SecondRating[1]));
    EXPECT_EQ(wall[23], "Ctr\t" + std::to_string(iso.Data.CtrRating[1]));

    const TCompositeTL astm = TwoElements(1);
    const std::vector<std::string> composite =
        SplitText(CompositeSpectrumText(astm, CompositePage::Octaves, CompositeEntry, '.'), "\r\n");
    // Seven octave rows, the two ASTM rating rows, and the trailing empty piece. The 63 Hz value
    // equals the 32.1 of the one-third-octave totals, because both elements are flat.
    ASSERT_EQ(composite.size(), 7u + 2u + 1u);
    EXPECT_EQ(composite[0], "63\t32.1");
    EXPECT_EQ(composite[7], "STC\t -");
    EXPECT_EQ(composite[8], "OITC\t -");
    // Entry CompositeLineCount + 1 gives an empty text instead of a row list.
    EXPECT_EQ(CompositeSpectrumText(astm, CompositePage::Octaves, CompositeLineCount + 1, '.'), "");
}

// The texts of the cells a paste writes, as "text@column,line".
std::vector<std::string> PlacedCells(const std::vector<TPastedRow>& rows)
{
    // Flattens the cells of every planned row, in order, so that a whole plan can be compared with
    // one vector of strings.
    std::vector<std::string> texts;
    for (const TPastedRow& row : rows)
        for (const TPastedCell& cell : row.Cells)
            texts.push_back(cell.Text + "@" + std::to_string(cell.Column) + "," + std::to_string(cell.Row));
    return texts;
}

TEST(CompositePastePlan, RowsGoIntoTheLinesFromTheSelectedCellWithinTheGrid)
{
    // Past the last column the rest of that row is dropped and the next row goes on.
    TPasteTarget octaves{CompositeGrid::Octaves, 9, 0};
    EXPECT_EQ(PlacedCells(PlanCompositePaste("1\t2\t3\t4\r\n5\t6\r\n", octaves)),
              (std::vector<std::string>{"1@9,0", "2@10,0", "5@9,1", "6@10,1"}));
    // Past the last line everything is dropped.
    TPasteTarget last{CompositeGrid::ThirdOctaves, 0, 12};
    EXPECT_EQ(PlanCompositePaste("1\r\n2\r\n3\r\n", last).size(), 2u);
}

TEST(CompositePastePlan, ARowThatIsNoElementLineIsRefusedWholeAndNamed)
{
    TPasteTarget target;
    target.DecimalSeparator = ',';
    // Rows 2 to 5 each hold a cell that cannot be a name, area or band value: "x", "1k", "1.500"
    // under the decimal comma, and "-12". Row 6 ends in a dash, which is allowed and writes
    // nothing.
    const std::string text = "Wall\t10\t30\r\n"
                             "Door\t2\tx\t25\r\n"
                             "Element\tSurface\t1k\r\n"
                             "Window\t1.500\t28\r\n"
                             "Vent\t0,5\t-\t-12\r\n"
                             "Gap\t1\t-\r\n";
    const std::vector<TPastedRow> rows = PlanCompositePaste(text, target);
    ASSERT_EQ(rows.size(), 6u);
    const std::vector<TPastedRow::Kind> kinds = {TPastedRow::Kind::Line,    TPastedRow::Kind::Refused,
                                                 TPastedRow::Kind::Refused, TPastedRow::Kind::Refused,
                                                 TPastedRow::Kind::Refused, TPastedRow::Kind::Line};
    for (std::size_t r = 0; r < rows.size(); ++r) {
        EXPECT_EQ(rows[r].What, kinds[r]) << "row " << r + 1;
        // A refused row still uses up its line, so the rows after it do not move up.
        EXPECT_EQ(rows[r].Line, static_cast<int>(r)) << "each row keeps its line";
    }
    EXPECT_TRUE(rows[1].Cells.empty()) << "nothing of a refused row is written";
    EXPECT_EQ(rows[3].Refusal,
              "'1.500' is not a valid floating point value: "
              "with the decimal comma in use, the point would stand between thousands. Type 1,5 or 1500.");
    EXPECT_EQ(rows[4].Refusal, "A transmission loss cannot be negative: '-12'");
    // The message names the first refused row, counted from 1, with that row's reason, and then
    // gives the number of refused rows.
    EXPECT_EQ(PasteRefusalMessage(rows),
              "Row 2 of the pasted text is not an element line and was not pasted: "
              "'x' is not a valid floating point value\n(4 rows were not pasted.)");
    // A plan without refused rows gives an empty message.
    EXPECT_EQ(PasteRefusalMessage({rows[0], rows[5]}), "");

    // A row headed "Total" that closes no copied table is a line like any other.
    const std::vector<TPastedRow> total = PlanCompositePaste("Total\t4\t30\r\n", target);
    ASSERT_EQ(total.size(), 1u);
    EXPECT_EQ(total[0].What, TPastedRow::Kind::Line);
}

// The composite of a facade: a wall, a door, a vent of 0.01 m² and a stray row with an area
// and no transmission loss, left out.
TCompositeTL Facade(std::uint8_t calculationType)
{
    // The areas are put in with 0 dB and the spectra are then overwritten. The wall and door rise
    // band by band, and the vent is a flat 5 dB.
    TCompositeTL facade;
    PutFlatLine(facade, 0, "Wall", 10, 0);
    PutFlatLine(facade, 2, "Door", 2.5, 0);
    PutFlatLine(facade, 3, "Vent", 0.01, 0);
    // The loops run over the full spectrum arrays, so bands outside the edited range get values as
    // well.
    for (std::size_t b = 0; b < facade.Data.ThirdOctaveTL[0].size(); ++b) {
        facade.Data.ThirdOctaveTL[0][b] = 30 + 1.5 * static_cast<double>(b);
        facade.Data.ThirdOctaveTL[2][b] = 20 + 0.5 * static_cast<double>(b);
        facade.Data.ThirdOctaveTL[3][b] = 5;
    }
    for (std::size_t b = 0; b < facade.Data.OctaveTL[0].size(); ++b) {
        facade.Data.OctaveTL[0][b] = 35 + 4.5 * static_cast<double>(b);
        facade.Data.OctaveTL[2][b] = 22 + 1.5 * static_cast<double>(b);
        facade.Data.OctaveTL[3][b] = 5;
    }
    facade.State.InUse[5] = true;
    facade.State.ElementNames[5] = "Stray";
    facade.Data.Areas[5] = 4;
    // The data type is set last, just before the calculation, so the composite is worked out from
    // the chosen data.
    facade.Data.CalculationType = calculationType;
    CompositeCalculate(facade, {0, 0});
    return facade;
}

// Copy all, Reset, paste at the first cell: the same lines, the same composite.
TEST(CompositePaste, WhatCopyAllCopiesPastesBackAsTheSameLines)
{
    struct Case {
        CompositePage Page;
        std::uint8_t CalculationType;
        char Separator;
        double AreaFactor;
    };
    // The two cases are one-third octaves with the comma in m², and octaves with the point in ft².
    for (const Case& c : {Case{CompositePage::ThirdOctaves, CompositeThirdOctaveData, ',', 1},
                          Case{CompositePage::Octaves, CompositeOctaveData, '.', 3.2808 * 3.2808}}) {
        SCOPED_TRACE(c.Page == CompositePage::Octaves ? "octaves" : "one-third octaves");
        const TCompositeTL copied = Facade(c.CalculationType);
        const std::string text = CompositeTableText(copied, c.Page, {}, c.Separator, c.AreaFactor);
        const CompositeGrid grid =
            c.Page == CompositePage::Octaves ? CompositeGrid::Octaves : CompositeGrid::ThirdOctaves;
        TCompositeTL pasted;
        TCompositeTLUndo undo;
        const std::vector<TPastedRow> rows =
            PlanCompositePaste(text, {grid, 0, 0, c.Separator, c.AreaFactor, {"Total"}});
        // The plan recognises the heading and the totals row as such, so neither is written into a
        // line.
        EXPECT_EQ(rows.front().What, TPastedRow::Kind::Heading);
        EXPECT_EQ(rows.back().What, TPastedRow::Kind::Totals);
        EXPECT_EQ(PasteRefusalMessage(rows), "");
        // Every planned cell goes through EditCompositeCell, the same path as a typed cell, area
        // unit conversion included.
        for (const TPastedRow& row : rows)
            for (const TPastedCell& cell : row.Cells)
                EditCompositeCell(pasted, undo, grid, cell.Column, cell.Row, cell.Text, c.Separator,
                                  c.AreaFactor);
        CompositeCalculate(pasted, {0, 0});

        // The lines in use close up, in their order: wall, door, vent, the stray row.
        const std::vector<std::size_t> from = {0, 2, 3, 5};
        for (std::size_t k = 0; k < from.size(); ++k) {
            const std::size_t i = from[k];
            EXPECT_TRUE(pasted.State.InUse[k]) << k;
            EXPECT_EQ(pasted.State.ElementNames[k], copied.State.ElementNames[i]) << k;
            EXPECT_DOUBLE_EQ(pasted.Data.Areas[k], copied.Data.Areas[i]) << k;
            EXPECT_EQ(pasted.Data.TLEntered[k], copied.Data.TLEntered[i]) << k;
        }
        EXPECT_FALSE(pasted.State.InUse[4]) << "neither the heading nor the totals became a line";
        EXPECT_TRUE(LeftOutOfComposite(pasted.Data, 3)) << "the stray row is still left out";
        EXPECT_EQ(pasted.Data.CalculationType, c.CalculationType);
        // Both composites have 10 + 2.5 + 0.01 = 12.51 m², with the stray row's 4 m² left out on
        // both sides.
        EXPECT_DOUBLE_EQ(pasted.Data.CompositeArea, copied.Data.CompositeArea);
        // Only the page that was copied is pasted back, so only that page's composite and rating
        // are compared.
        if (c.Page == CompositePage::ThirdOctaves) {
            EXPECT_EQ(pasted.Data.MainRating[CompositeEntry], copied.Data.MainRating[CompositeEntry]);
            EXPECT_NEAR(pasted.Data.CompositeThirdOctaveTL[10], copied.Data.CompositeThirdOctaveTL[10], 1e-9);
        } else {
            EXPECT_EQ(pasted.Data.OctaveRw[CompositeEntry], copied.Data.OctaveRw[CompositeEntry]);
            EXPECT_NEAR(pasted.Data.CompositeOctaveTL[5], copied.Data.CompositeOctaveTL[5], 1e-9);
        }
    }

    // An empty calculator's copy pastes back as no line.
    TCompositeTL empty;
    CompositeCalculate(empty, {0, 0});
    const std::vector<TPastedRow> none =
        PlanCompositePaste(CompositeTableText(empty, CompositePage::ThirdOctaves, {}, '.', 1), {});
    // The three rows are the heading, the one empty line and the totals. The empty line is planned
    // as NoValues and places no cell.
    ASSERT_EQ(none.size(), 3u);
    EXPECT_EQ(none[1].What, TPastedRow::Kind::NoValues);
    EXPECT_TRUE(PlacedCells(none).empty());
}

TEST(CompositePaste, ABlockOfRowsFillsNamesAreasAndBands)
{
    TCompositeTL composite;
    TCompositeTLUndo undo;
    PutFlatLine(composite, 2, "kept", 1, 50);
    std::string block;
    for (int row = 0; row < 3; ++row) {
        // Row r gives the name "Part r+1" and the area "r+2,5" in comma notation, followed by 21
        // band values of 20 + r + band.
        block += "Part " + std::to_string(row + 1) + "\t" + std::to_string(row + 2) + ",5";
        for (int band = 0; band < 21; ++band)
            block += "\t" + std::to_string(20 + row + band);
        block += row == 2 ? "\t-\r\n" : "\r\n"; // a dash in the rating column changes nothing
    }
    TPasteTarget target{CompositeGrid::ThirdOctaves, 0, 1, ','};
    for (const TPastedRow& row : PlanCompositePaste(block, target))
        for (const TPastedCell& cell : row.Cells)
            EditCompositeCell(composite, undo, CompositeGrid::ThirdOctaves, cell.Column, cell.Row, cell.Text,
                              ',', 1);
    for (int line = 1; line <= 3; ++line) {
        const auto i = static_cast<std::size_t>(line);
        EXPECT_EQ(composite.State.ElementNames[i], "Part " + std::to_string(line));
        // Line i holds text row i − 1, so its area is (i − 1) + 2.5 = i + 1.5.
        EXPECT_EQ(composite.Data.Areas[i], line + 1.5);
        // Column 2 goes to band entry 4, which gets 20 + (line − 1) = 19 + line. Column 22 goes to
        // entry 24, which gets 20 + (line − 1) + 20 = 39 + line.
        EXPECT_EQ(composite.Data.ThirdOctaveTL[i][4], 19 + line);
        EXPECT_EQ(composite.Data.ThirdOctaveTL[i][24], 39 + line);
        EXPECT_TRUE(composite.State.InUse[i]);
    }
    EXPECT_EQ(composite.Data.ThirdOctaveTL[0], spectrum{});
    EXPECT_EQ(composite.Data.ThirdOctaveTL[4], spectrum{});
    // The three rows write many more cells than Depth, each edit an undo step, and UndoCount stops
    // at Depth.
    EXPECT_EQ(undo.UndoCount, TCompositeTLUndo::Depth); // one step per cell: the newest ten remain
}

} // namespace
