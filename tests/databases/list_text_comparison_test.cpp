// Whole list files compared in a test: a failure says where they differ in a few lines.

#include "tests/fixtures/text_comparison.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A list file's text of `records` materials, as the editor writes it: several megabytes.
std::string ListText(int records, int renamed = -1)
{
    std::string text = "<OrvelMaterials>\n";
    for (int i = 0; i < records; ++i)
        text += "  <Material>\n    <Name>board " + std::to_string(i) + (i == renamed ? " renamed" : "") +
                "</Name>\n    <Notes>" + std::string(40, 'n') + "</Notes>\n  </Material>\n";
    return text + "</OrvelMaterials>\n";
}

TEST(ListTextComparison, AFailureNamesTheFirstDifferenceAndStaysShort)
{
    const std::string original = ListText(60000);
    ASSERT_GT(original.size(), 4'000'000u);
    EXPECT_TRUE(SameText(original, ListText(60000)));

    struct {
        std::string Found;
        const char* Says;
    } const cases[] = {
        {ListText(60000, 45000), "first at line 180003, byte 22 of the line:\n"
                                 "  found:        <Name>board 45000 renamed</Name>\n"
                                 "  expected:     <Name>board 45000</Name>"},
        {original.substr(0, 1000), "bytes, expected"},
    };
    for (const auto& c : cases) {
        const ::testing::AssertionResult result = SameText(c.Found, original);
        EXPECT_FALSE(result);
        const std::string message = result.message();
        EXPECT_LT(message.size(), 400u);
        EXPECT_NE(message.find(c.Says), std::string::npos) << message;
    }
}

} // namespace
