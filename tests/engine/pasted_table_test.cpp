#include "engine/pasted_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// "column,row=text;..." for a compact comparison.
std::string Cells(const std::vector<TPastedTableCell>& cells)
{
    std::string text;
    for (const TPastedTableCell& cell : cells)
        text += std::to_string(cell.Column) + "," + std::to_string(cell.Row) + "=" + cell.Text + ";";
    return text;
}

TEST(PastedTable, FieldsLandByTabsAndLineFeedsWithinTheTable)
{
    struct Case {
        const char* what;
        std::string text;
        int column0;
        int row0;
        PastedTextEnd end;
        std::string expected;
    };
    constexpr auto part = PastedTextEnd::MoreThanOneCharacter;
    constexpr auto blanks = PastedTextEnd::AnythingButBlanks;
    // A table of 4 columns by 3 rows.
    const Case cases[] = {
        {"two lines of two", "1\t2\r\n3\t4\r\n", 1, 0, part, "1,0=1;2,0=2;1,1=3;2,1=4;"},
        {"blanks and control characters trimmed", " 1 \t\x01" "2\r\n", 0, 0, part, "0,0=1;1,0=2;"},
        {"beyond the last column the last field stays", "1\t2\t3\t4\r\n", 2, 0, part, "2,0=1;3,0=4;"},
        {"rows below the last dropped", "1\n2\n3\n4\n", 0, 1, part, "0,1=1;0,2=2;"},
        {"last line without a line feed", "1\n2", 0, 0, part, "0,0=1;0,1=2;"},
        {"one character", "7", 3, 2, part, "3,2=7;"},
        {"an empty last line gives an empty cell", "1\r\n\r\n", 0, 0, part, "0,0=1;0,1=;"},
        {"or nothing when blanks end the text", "1\r\n\r\n", 0, 0, blanks, "0,0=1;"},
        {"empty fields between tabs", "\t\t5\n", 0, 0, part, "0,0=;1,0=;2,0=5;"},
        {"nothing", "", 0, 0, part, ""},
        {"a start outside the table", "1", 4, 0, part, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Cells(PlacePastedTable(c.text, c.column0, c.row0, 4, 3, c.end)), c.expected) << c.what;
}

TEST(PastedTable, EachCellAppearsOnceHoweverLongTheText)
{
    std::string text;
    for (int i = 0; i < 800000; ++i)
        text += std::to_string(i % 10) + "\t";
    text += "last\r\n";
    for (int i = 0; i < 100000; ++i)
        text += "x\ty\r\n";
    const auto cells = PlacePastedTable(text, 0, 0, 4, 3, PastedTextEnd::MoreThanOneCharacter);
    EXPECT_EQ(Cells(cells), "0,0=0;1,0=1;2,0=2;3,0=last;0,1=x;1,1=y;0,2=x;1,2=y;");
}

} // namespace
