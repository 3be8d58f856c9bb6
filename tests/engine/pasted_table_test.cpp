#include "engine/pasted_table.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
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
        {"but blanks without a line end give none", "1\r\n \r", 0, 0, part, "0,0=1;"},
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

// Each line of a text as the composite calculator's paste reads it, field by field.
TEST(PastedTextReader, ReadsLineByLineAndStopsWhereItIsLeft)
{
    using Lines = std::vector<std::vector<std::string_view>>;
    const auto lines = [](std::string_view text) {
        TPastedTextReader reader(text, PastedTextEnd::MoreThanOneCharacter);
        Lines read;
        // A text holds at most one line more than it has characters: a reader that stops
        // moving fails here instead of filling the memory.
        while (!reader.AtEnd() && read.size() <= text.size())
            read.push_back(reader.NextLine());
        EXPECT_TRUE(reader.AtEnd()) << "the reader stopped short of the end of '" << text << "'";
        EXPECT_TRUE(reader.NextLine().empty());
        return read;
    };
    // Two rows as a spreadsheet copies them, the last row ended too.
    EXPECT_EQ(lines("Wall\t10,5\t33\r\nDoor \t2\t-\r\n"), (Lines{{"Wall", "10,5", "33"}, {"Door", "2", "-"}}));
    // A last line without a line feed is taken; trailing blanks alone are not a line.
    EXPECT_EQ(lines("7\t8"), (Lines{{"7", "8"}}));
    EXPECT_EQ(lines("7\r\n \r"), (Lines{{"7"}}));
    EXPECT_EQ(lines("7\r\n\t \r\n"), (Lines{{"7"}, {"", ""}}));
    EXPECT_TRUE(lines("").empty());

    // A reader left after its first line has read no further.
    const std::string text = "1\t2\r\n3\r\n";
    TPastedTextReader reader(text, PastedTextEnd::AnythingButBlanks);
    const auto first = reader.NextField();
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(first->Text, "1");
    EXPECT_FALSE(first->EndsLine);
    EXPECT_EQ(first->Text.data(), text.data()) << "a field is a view of the text";
    EXPECT_EQ(reader.NextLine(), (std::vector<std::string_view>{"2"}));
    EXPECT_EQ(reader.NextLine(), (std::vector<std::string_view>{"3"}));
    EXPECT_TRUE(reader.AtEnd());
}

} // namespace
