// The calculator's clipboard texts and the paste of a block of cells into its lines.

#include "composite_test_support.h"

#include "tools/composite_calculation.h"
#include "tools/composite_clipboard.h"
#include "tools/composite_editing.h"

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
    EXPECT_EQ(door[1], "2,0");
    EXPECT_EQ(door[2], "25,0");
    EXPECT_EQ(door[23], std::to_string(composite.Data.MainRating[4]));

    const std::vector<std::string> total = SplitText(lines[3], "\t");
    EXPECT_EQ(total[0], "Total");
    EXPECT_EQ(total[1], "12,0");
    EXPECT_EQ(total[10], "32,1"); // 10·log10(12 / (10·10^−4 + 2·10^−2.5))
    EXPECT_EQ(total[24], std::to_string(composite.Data.SecondRating[CompositeEntry]));
}

TEST(CompositeCopyAll, OctavesUnderASTMAndAnEmptyCalculator)
{
    const std::vector<std::string> lines = SplitText(
        CompositeTableText(TwoElements(1), CompositePage::Octaves, {"Elem", "Fläche", "Summe"}, '.', 1),
        "\r\n");
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "Elem\tFläche\t63\t125\t250\t500\t1000\t2000\t4000\tSTC\tOITC");
    EXPECT_EQ(lines[1], "Wall\t10.0\t40.0\t40.0\t40.0\t40.0\t40.0\t40.0\t40.0\t -\t -");

    TCompositeTL empty;
    CompositeCalculate(empty, {0, 0});
    const std::vector<std::string> none =
        SplitText(CompositeTableText(empty, CompositePage::Octaves, {}, '.', 1), "\r\n");
    ASSERT_EQ(none.size(), 4u);
    // Line 1, empty, with the ratings of its zeros.
    EXPECT_EQ(none[1], "\t0.0\t0.0\t0.0\t0.0\t0.0\t0.0\t0.0\t0.0\t" + std::to_string(empty.Data.OctaveRw[0]) + "\t" +
                           std::to_string(empty.Data.OctaveC[0]) + "\t" + std::to_string(empty.Data.OctaveCtr[0]));
    EXPECT_EQ(none[2], "Total\t0.0\t-\t-\t-\t-\t-\t-\t-\t-\t-\t-");  // no area, no composite
}

TEST(CompositeCopyAll, AreasInTheUnitInUse)
{
    const std::vector<std::string> lines = SplitText(
        CompositeTableText(TwoElements(0), CompositePage::Octaves, {}, '.', 3.2808 * 3.2808), "\r\n");
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(SplitText(lines[1], "\t")[1], "107.6"); // 10 m²
    EXPECT_EQ(SplitText(lines[3], "\t")[1], "129.2"); // 12 m²
}

TEST(CompositeCopySelectedRow, ALineOrTheCompositeWithTheirRatings)
{
    const TCompositeTL iso = TwoElements(0);
    const std::vector<std::string> wall = SplitText(CompositeSpectrumText(iso, CompositePage::ThirdOctaves, 1, '.'), "\r\n");
    ASSERT_EQ(wall.size(), 21u + 3u + 1u);
    EXPECT_EQ(wall[0], "50\t40.0");
    EXPECT_EQ(wall[20], "5000\t40.0");
    EXPECT_EQ(wall[21], "Rw\t" + std::to_string(iso.Data.MainRating[1]));
    EXPECT_EQ(wall[22], "C\t" + std::to_string(iso.Data.SecondRating[1]));
    EXPECT_EQ(wall[23], "Ctr\t" + std::to_string(iso.Data.CtrRating[1]));

    const TCompositeTL astm = TwoElements(1);
    const std::vector<std::string> composite =
        SplitText(CompositeSpectrumText(astm, CompositePage::Octaves, CompositeEntry, '.'), "\r\n");
    ASSERT_EQ(composite.size(), 7u + 2u + 1u);
    EXPECT_EQ(composite[0], "63\t32.1");
    EXPECT_EQ(composite[7], "STC\t -");
    EXPECT_EQ(composite[8], "OITC\t -");
    EXPECT_EQ(CompositeSpectrumText(astm, CompositePage::Octaves, CompositeLineCount + 1, '.'), "");
}

TEST(CompositePasteSplit, SpreadsheetRowsCellsAndEdges)
{
    // Two rows as a spreadsheet copies them, the last row ended too.
    const auto cells = SplitPastedText("Wall\t10,5\t33\r\nDoor \t2\t-\r\n", 0, 0, 24, 13);
    ASSERT_EQ(cells.size(), 6u);
    EXPECT_EQ(cells[3].Column, 0);
    EXPECT_EQ(cells[3].Row, 1);
    EXPECT_EQ(cells[3].Text, "Door");
    EXPECT_EQ(cells[5].Text, "-");

    // Past the last column the rest of that row is dropped and the next row goes on.
    const auto wide = SplitPastedText("1\t2\t3\t4\r\n5\t6\r\n", 1, 0, 2, 13);
    std::vector<std::string> texts;
    for (const TPastedCell& cell : wide)
        texts.push_back(cell.Text + "@" + std::to_string(cell.Column) + "," + std::to_string(cell.Row));
    EXPECT_EQ(texts, (std::vector<std::string>{"1@1,0", "2@2,0", "5@1,1", "6@2,1"}));

    // Past the last row everything is dropped.
    EXPECT_EQ(SplitPastedText("1\r\n2\r\n3\r\n", 0, 12, 24, 13).size(), 2u);

    // A last line without a line feed is taken; trailing blanks alone are not a cell.
    const auto last = SplitPastedText("7\t8", 2, 5, 24, 13);
    ASSERT_EQ(last.size(), 2u);
    EXPECT_EQ(last[1].Text, "8");
    EXPECT_EQ(last[1].Column, 3);
    EXPECT_EQ(SplitPastedText("7\r\n \r", 2, 5, 24, 13).size(), 1u);
    EXPECT_TRUE(SplitPastedText("", 0, 0, 24, 13).empty());
}

TEST(CompositePaste, ABlockOfRowsFillsNamesAreasAndBands)
{
    TCompositeTL composite;
    TCompositeTLUndo undo;
    PutFlatLine(composite, 2, "kept", 1, 50);
    std::string block;
    for (int row = 0; row < 3; ++row) {
        block += "Part " + std::to_string(row + 1) + "\t" + std::to_string(row + 2) + ",5";
        for (int band = 0; band < 21; ++band)
            block += "\t" + std::to_string(20 + row + band);
        block += row == 2 ? "\t-\r\n" : "\r\n"; // a dash in the rating column changes nothing
    }
    for (const TPastedCell& cell : SplitPastedText(block, 0, 1, CompositeColumn::ThirdCount - 1, CompositeLineCount - 1))
        EditCompositeCell(composite, undo, CompositeGrid::ThirdOctaves, cell.Column, cell.Row, cell.Text, ',',
                          1);
    for (int line = 1; line <= 3; ++line) {
        const auto i = static_cast<std::size_t>(line);
        EXPECT_EQ(composite.State.ElementNames[i], "Part " + std::to_string(line));
        EXPECT_EQ(composite.Data.Areas[i], line + 1.5);
        EXPECT_EQ(composite.Data.ThirdOctaveTL[i][4], 19 + line);
        EXPECT_EQ(composite.Data.ThirdOctaveTL[i][24], 39 + line);
        EXPECT_TRUE(composite.State.InUse[i]);
    }
    EXPECT_EQ(composite.Data.ThirdOctaveTL[0], spectrum{});
    EXPECT_EQ(composite.Data.ThirdOctaveTL[4], spectrum{});
    EXPECT_EQ(undo.UndoCount, TCompositeTLUndo::Depth); // one step per cell: the newest ten remain
}

} // namespace
