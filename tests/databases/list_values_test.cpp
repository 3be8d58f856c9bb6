/*
 * Checks how list files write and read values. Reals use the point and switch to exponent form
 * only for very small or very large magnitudes. Booleans are written as -1 and 0 and read from any
 * number or true and false in any case. Enumeration names are read without regard to case and
 * round-trip through EnumName. Band elements are named after their centre frequency.
 */
#include "databases/list_values.h"

#include <gtest/gtest.h>

TEST(ListValues, RealsUseThePointAndTheExponentFormOnlyAtTheEnds)
{
    // Exponent form appears only at 1e-5 and below and at 1e15 and above, with no plus sign and no
    // leading zeros. At most 15 significant digits are written, so 1/3 becomes fifteen threes.
    const std::pair<double, const char*> cases[] = {{2500000000.0, "2500000000"},
                                                    {0.0111, "0.0111"},
                                                    {1e-5, "1E-5"},
                                                    {0.0001, "0.0001"},
                                                    {1e15, "1E15"},
                                                    {999999999999999.0, "999999999999999"},
                                                    {0, "0"},
                                                    {-0.25, "-0.25"},
                                                    {1.0 / 3.0, "0.333333333333333"},
                                                    {31.5, "31.5"}};
    for (const auto& [value, text] : cases)
        EXPECT_EQ(FormatListReal(value), text) << value;
}

TEST(ListValues, RealsReadOnlyDecimalNumbersWithThePoint)
{
    EXPECT_EQ(ParseListReal("2500000000"), 2500000000.0);
    EXPECT_EQ(ParseListReal("1E-5"), 1e-5);
    // Reading accepts a lower-case exponent as well as the written upper-case one.
    EXPECT_EQ(ParseListReal("-3.5e2"), -350.0);
    // Each input is refused: empty, comma decimal, words, non-finite names, an out-of-range
    // exponent, and malformed signs or points.
    for (const char* bad : {"", "1,5", "abc", "nan", "inf", "1e999", "1.2.3", "--1"})
        EXPECT_FALSE(ParseListReal(bad)) << bad;
}

TEST(ListValues, BooleansReadAnyNumberAndTrueOrFalseInAnyCase)
{
    // Any non-zero number reads as true, not only -1.
    const std::pair<const char*, bool> cases[] = {{"-1", true},     {"1", true},     {"2", true},
                                                  {"True", true},   {"TRUE", true},  {"0", false},
                                                  {"false", false}, {"FALSE", false}};
    for (const auto& [text, value] : cases)
        EXPECT_EQ(ParseListBoolean(text), value) << text;
    EXPECT_FALSE(ParseListBoolean(""));
    EXPECT_FALSE(ParseListBoolean("yes"));
    EXPECT_EQ(FormatListBoolean(true), "-1");
    EXPECT_EQ(FormatListBoolean(false), "0");
}

TEST(ListValues, EnumerationNamesMatchWithoutRegardToCase)
{
    EXPECT_EQ(ParseEnumName<MatType>("compositesteelfloor"), MatType::CompositeSteelFloor);
    EXPECT_EQ(ParseEnumName<BaseFloor>("ALL"), BaseFloor::All);
    EXPECT_FALSE(ParseEnumName<MatType>("Wobbly"));
    // Every value's name parses back to that value, so names and parsing stay in step.
    for (int i = 0; i < MatTypeCount; ++i)
        EXPECT_EQ(ParseEnumName<MatType>(EnumName(static_cast<MatType>(i))), static_cast<MatType>(i));
    for (int i = 0; i < FloorCategoryCount; ++i)
        EXPECT_EQ(ParseEnumName<FloorCategory>(EnumName(static_cast<FloorCategory>(i))),
                  static_cast<FloorCategory>(i));
}

TEST(ListValues, BandElementsAreNamedByTheirCentreFrequency)
{
    // The indices step through the third-octave centre frequencies: index 0 is 20 Hz, 2 is 31.5
    // Hz, 17 is 1000 Hz and 27 is 10000 Hz.
    EXPECT_EQ(ListBandElementName(0), "Hz20");
    EXPECT_EQ(ListBandElementName(2), "Hz31.5");
    EXPECT_EQ(ListBandElementName(17), "Hz1000");
    EXPECT_EQ(ListBandElementName(27), "Hz10000");
}
