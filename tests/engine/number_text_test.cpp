#include "engine/engine_error.h"
#include "engine/number_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

TEST(NumberText, GeneralFormatDropsTrailingZerosAndSwitchesToExponent)
{
    struct Case {
        double value;
        int digits;
        const char* text;
    };
    const Case cases[] = {
        {0.5, 15, "0.5"},
        {52, 15, "52"},
        {-1.25, 15, "-1.25"},
        {0, 15, "0"},
        {104.2, 2, "1E2"},
        {0.000004, 2, "4E-6"},
        {0.00001, 15, "0.00001"},
        {1.5e-7, 15, "1.5E-7"},
        {1e20, 15, "1E20"},
        {123456789012345.0, 15, "123456789012345"},
        {1234567890123456.0, 15, "1.23456789012346E15"},
        {0.1 + 0.2, 15, "0.3"},
        {2.0e11, 15, "200000000000"},
        {-0.000002, 15, "-2E-6"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatGeneral(c.value, c.digits), c.text) << c.value;
    EXPECT_EQ(FormatGeneral(0.5, 15, ','), "0,5");
}

TEST(NumberText, FixedFormatKeepsDecimalsAndPrecision)
{
    struct Case {
        double value;
        int precision;
        int decimals;
        const char* text;
    };
    const Case cases[] = {
        {52, 5, 1, "52.0"},
        {0.5, 7, 3, "0.500"},
        {1.0, 7, 3, "1.000"},
        {123.456789, 4, 3, "123.500"},
        {2.5, 6, 4, "2.5000"},
        {-0.01, 5, 1, "0.0"},
        {12345678.9, 7, 1, "1.234568E7"},
        {19.000000000000004, 6, 0, "19"},
        {11.811, 6, 0, "12"},
        {0.748, 6, 0, "1"},
        {-50, 5, 1, "-50.0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFixed(c.value, c.precision, c.decimals), c.text) << c.value;
    EXPECT_EQ(FormatFixed(0.5, 7, 3, ','), "0,500");
}

TEST(NumberText, WritingIgnoresTheProcessLocale)
{
    // Whatever the C locale says, files carry the point.
    const char* before = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = before ? before : "C";
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr)
        std::setlocale(LC_NUMERIC, "fr_FR.UTF-8");
    EXPECT_EQ(FormatGeneral(0.5), "0.5");
    EXPECT_EQ(FormatFixed(52, 5, 1), "52.0");
    EXPECT_EQ(FormatField(50, 8, 3), "  50.000");
    EXPECT_DOUBLE_EQ(TextToReal("0,5"), 0.5);
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(NumberText, NonFiniteValuesAreNeverWritten)
{
    EXPECT_THROW(FormatGeneral(std::numeric_limits<double>::quiet_NaN()), EngineError);
    EXPECT_THROW(FormatFixed(std::numeric_limits<double>::infinity(), 5, 1), EngineError);
    EXPECT_THROW(FormatField(std::numeric_limits<double>::infinity(), 5, 1), EngineError);
}

TEST(NumberText, ReadsPointOrCommaAndRejectsEverythingElse)
{
    struct Case {
        const char* text;
        double value;
    };
    const Case good[] = {
        {"0.5", 0.5}, {"0,5", 0.5},   {" 12 ", 12}, {"-1.5E3", -1500},
        {"+2", 2},    {"4E-6", 4e-6}, {".5", 0.5},  {"5.", 5},
    };
    for (const auto& c : good)
        EXPECT_DOUBLE_EQ(TextToReal(c.text), c.value) << c.text;
    for (const char* bad :
         {"", " ", "abc", "1.2.3", "1,2,3", "1e", "nan", "inf", "1e999", "1 2", "0x10", "--1"})
        EXPECT_FALSE(ParseReal(bad).has_value()) << bad;
    EXPECT_FALSE(ParseReal("0,5", ".").has_value());
    try {
        TextToReal("abc");
        FAIL();
    } catch (const EngineError& e) {
        EXPECT_STREQ(e.what(), "'abc' is not a valid floating point value");
    }
}

TEST(NumberText, ReadsIntegers)
{
    EXPECT_EQ(TextToInteger(" 7 "), 7);
    EXPECT_EQ(TextToInteger("-1"), -1);
    for (const char* bad : {"", "1.0", "x", "99999999999999999999999"})
        EXPECT_THROW(TextToInteger(bad), EngineError) << bad;
}
