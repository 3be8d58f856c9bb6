/*
 * Checks the text helpers: parsing whole-plus-fraction numbers with a chosen decimal separator,
 * the EngineError messages for bad input, stripping a leading number, comma conversion, packing a
 * version pair into one integer, and cutting strings by UTF-8 characters.
 */
#include "engine/engine_error.h"
#include "engine/text_helpers.h"

#include <gtest/gtest.h>

TEST(TextHelpers, FractionTextReadsWholeNumbersWithFractions)
{
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"  1 1/2", 1.5}, {"5/8", 0.625}, {"12.5", 12.5}, {"3", 3}, {"2 3/4", 2.75}, {"0 1/4", 0.25},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(FractionTextToFloat(c.text), c.value) << c.text;
    // With ',' as separator the comma is the decimal mark, so "12,5" reads 12.5.
    EXPECT_DOUBLE_EQ(FractionTextToFloat("12,5", ','), 12.5);
}

TEST(TextHelpers, FractionTextReportsBadPartsAndZeroDenominators)
{
    struct Case {
        const char* text;
        char separator; // of the user's number format
        const char* message;
    };
    // Messages are compared in full. "1/2 3" quotes '1/2 ' with its trailing space, and "1
    // 1.500/2" quotes only the numerator '1.500', so the quoted text shows which piece failed.
    const Case cases[] = {
        {"1/0", '.', "Floating point division by zero"},
        {"1 1/0", '.', "Floating point division by zero"},
        {"a/2", '.', "'a' is not a valid floating point value"},
        {"1 x/2", '.', "'x' is not a valid floating point value"},
        {"abc", '.', "'abc' is not a valid floating point value"},
        {"", '.', "'' is not a valid floating point value"},
        {"1/2 3", '.', "'1/2 ' is not a valid floating point value"},
        // A mark that may stand between thousands is refused as every typed number is: saying why.
        {"1,500", '.',
         "'1,500' is not a valid floating point value: with the decimal point in use, the comma would stand "
         "between thousands. Type 1.5 or 1500."},
        {"1.500", ',',
         "'1.500' is not a valid floating point value: with the decimal comma in use, the point would stand "
         "between thousands. Type 1,5 or 1500."},
        {"1.000,5", ',',
         "'1.000,5' is not a valid floating point value: with the decimal comma in use, the point between "
         "thousands is not accepted. Type 1000,5."},
        {"1 1.500/2", ',',
         "'1.500' is not a valid floating point value: with the decimal comma in use, the point would stand "
         "between thousands. Type 1,5 or 1500."},
    };
    // ADD_FAILURE fires only when nothing is thrown; an exception of another type would escape the
    // loop and fail the test.
    for (const auto& c : cases) {
        try {
            FractionTextToFloat(c.text, c.separator);
            ADD_FAILURE() << c.text;
        } catch (const EngineError& e) {
            EXPECT_STREQ(e.what(), c.message) << c.text;
        }
    }
}

TEST(TextHelpers, StripLeadingNumber)
{
    EXPECT_EQ(StripLeadingNumber("12.5 mm board"), "mm board");
    EXPECT_EQ(StripLeadingNumber("Board 12"), "Board 12");
    // The inch mark after the fraction is stripped with the number, and so is the space that
    // follows.
    EXPECT_EQ(StripLeadingNumber("1/2\" ply"), "ply");
    EXPECT_EQ(StripLeadingNumber("123"), "");
}

TEST(TextHelpers, CommaToPointChangesOnlyTheFirstComma)
{
    EXPECT_EQ(CommaToPoint("1,25"), "1.25");
    EXPECT_EQ(CommaToPoint("1,2,3"), "1.2,3");
    EXPECT_EQ(CommaToPoint("1.5"), "1.5");
}

TEST(TextHelpers, VersionNumber)
{
    EXPECT_EQ(VersionNumber("8.0", "   "), 8000);
    EXPECT_EQ(VersionNumber("7.0", "4"), 7004);
    EXPECT_EQ(VersionNumber("8.0", "12"), 8012);
    EXPECT_EQ(VersionNumber("8.0", ""), 8000);
    // The result is major·1000 + minor·100 + build. "8.1" with "1234" uses "123", so 8000 + 100 +
    // 123 = 8223; a blank or empty build counts as 0.
    EXPECT_EQ(VersionNumber("8.1", "1234"), 8223); // only the first three characters count
    // A non-numeric major part, a version without a dot, and a build containing a letter each
    // throw.
    EXPECT_THROW(VersionNumber("x.0", "1"), EngineError);
    EXPECT_THROW(VersionNumber("8", "1"), EngineError);
    EXPECT_THROW(VersionNumber("8.0", "1a"), EngineError);
}

TEST(TextHelpers, CutCountsCharactersNotBytes)
{
    EXPECT_EQ(CutToLength("abcdef", 3), "abc");
    // "m²" is three bytes in UTF-8 but two characters, so cutting "m²m²" to 2 keeps one whole "m²"
    // and never splits the ² sign.
    EXPECT_EQ(CutToLength("m²m²", 2), "m²");
    EXPECT_EQ(CutToLength("ab", 5), "ab");
    EXPECT_EQ(Utf8Length("m²"), 2u);
}
