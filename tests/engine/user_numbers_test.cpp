#include "engine/user_numbers.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

TEST(NumberText, ShownNumbersNeverRaise)
{
    // Finite values as the formats write them, with the user's separator.
    EXPECT_EQ(ShownFixed(52.04, 5, 1, ',', ""), "52,0");
    EXPECT_EQ(ShownFixed(123456.0, 5, 1, ',', "-"), "1,2346E5");
    EXPECT_EQ(ShownFixed(12.4, 8, -1, '.', ""), "12");
    EXPECT_EQ(ShownGeneral(1.5e-7, 15, ',', "-"), "1,5E-7");
    EXPECT_EQ(ShownGeneral(0.0, 4, ',', "-"), "0");
    // What is not a number shows as the caller's mark for it.
    const double values[] = {std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity()};
    for (double v : values) {
        EXPECT_EQ(ShownFixed(v, 15, 1, ',', ""), "") << v;
        EXPECT_EQ(ShownFixed(v, 15, 1, ',', "-"), "-") << v;
        EXPECT_EQ(ShownGeneral(v, 4, '.', "-"), "-") << v;
    }
}

TEST(NumberText, ReadsPointOrCommaAndRejectsEverythingElse)
{
    for (const char* bad :
         {"", " ", "abc", "1.2.3", "1,2,3", "1e", "nan", "inf", "1e999", "1 2", "0x10", "--1"})
        EXPECT_FALSE(ParseRealWithSeparator(bad, '.').has_value()) << bad;
    EXPECT_DOUBLE_EQ(*ParseRealWithSeparator("0,5", ','), 0.5);
    // A typed number: one decimal mark, a signed exponent; spaces and tabs around it are
    // passed over, a line end is not.
    struct Typed {
        const char* text;
        char separator;
        std::optional<double> value;
    };
    const Typed typed[] = {{" -2,25e+3\t", ',', -2250.0},
                           {"+.5", '.', 0.5},
                           {"7.", '.', 7.0},
                           {"1E-3", '.', 1e-3},
                           {"1.5\r", '.', std::nullopt}};
    for (const Typed& c : typed)
        EXPECT_EQ(ParseRealWithSeparator(c.text, c.separator), c.value) << c.text;
}

TEST(NumberText, TypedNumbersFollowTheUsersSeparatorAndNeverReadAGroupSeparator)
{
    struct Case {
        const char* text;
        char separator;
        std::optional<double> value;
    };
    const Case cases[] = {
        // Each separator reads its own mark, and the other where it cannot separate thousands.
        {"12.5", '.', 12.5},       {"1.500", '.', 1.5},        {"12,5", '.', 12.5},
        {"0,500", '.', 0.5},       {"1,500", '.', {}},         {"12,345", '.', {}},
        {"12,5", ',', 12.5},       {"1,500", ',', 1.5},        {"12.5", ',', 12.5},
        {" -2.25E3\t", ',', -2250.0}, {"0.500", ',', 0.5},   {".500", ',', 0.5},
        {"1.5000", ',', 1.5},      {"1234.567", ',', 1234.567}, {"1.500E3", ',', 1500.0},
        {"1.500", ',', {}},        {"-1.500", ',', {}},        {"+12.000", ',', {}},
        {"123.456", ',', {}},      {" 1.500 ", ',', {}},
        // One mark at most, so no group separator of either kind.
        {"1.500,5", ',', {}},      {"1,234.5", ',', {}},       {"1.234.567", ',', {}},
        {"1 500", ',', {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseRealWithSeparator(c.text, c.separator), c.value) << c.text << " under " << c.separator;
}

// A refused number says what its marks would be taken for and what to type instead: a mark
// that may be a decimal or stand between thousands gives both readings, a mark that can
// only stand between thousands gives the number without it.
TEST(NumberText, ARefusedMarkBetweenThousandsSaysWhatToType)
{
    struct Case {
        const char* text;
        char separator;
        std::string why; // after "'<text>' is not a valid floating point value"
    };
    const std::string point = ": with the decimal comma in use, the point ";
    const std::string comma = ": with the decimal point in use, the comma ";
    const Case cases[] = {
        {"1.000,5", ',', point + "between thousands is not accepted. Type 1000,5."},
        {"1.000.000,5", ',', point + "between thousands is not accepted. Type 1000000,5."},
        {"-12.345.678,25", ',', point + "between thousands is not accepted. Type -12345678,25."},
        {"1.000.000", ',', point + "between thousands is not accepted. Type 1000000."},
        {"1,000.5", '.', comma + "between thousands is not accepted. Type 1000.5."},
        {"+1,000,000", '.', comma + "between thousands is not accepted. Type +1000000."},
        // One group and no decimals may as well be a decimal: both readings.
        {"1.500", ',', point + "would stand between thousands. Type 1,5 or 1500."},
        {"1,500", '.', comma + "would stand between thousands. Type 1.5 or 1500."},
        // Marks that stand between no thousands: refused without a reading.
        {"0.000,5", ',', ""},
        {"1.00,5", ',', ""},
        {"1.0000,5", ',', ""},
        {"1234.567,5", ',', ""},
        {"1.000,", ',', ""},
        {"1.000,5,5", ',', ""},
        {"1,000.5", ',', ""},
        {"1.000,5", '.', ""},
        {"1.000.00", ',', ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " under " + c.separator);
        EXPECT_EQ(NotANumberMessage(c.text, c.separator),
                  "'" + std::string(c.text) + "' is not a valid floating point value" + c.why);
        EXPECT_EQ(ParseRealWithSeparator(c.text, c.separator), std::nullopt);
    }
}

