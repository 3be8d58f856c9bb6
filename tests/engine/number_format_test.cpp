/*
 * Tests the text conversions numbers pass through when they are written and read: general and
 * fixed formats, right-aligned fields, exact fields that read back to the same double, and parsers
 * for reals, integers and booleans. Writing always uses the separator the caller gives, never the
 * process locale. Reading takes a point or a comma. Non-finite values and unreadable text raise
 * EngineError.
 */
#include "engine/engine_error.h"
#include "engine/number_format.h"
#include "tests/fixtures/point_number.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

namespace {

struct GeneralCase {
    double value;
    int precision;
    const char* text;
};

// Precision counts significant digits, and trailing zeros are dropped. 1234567890123456 has 16
// digits, so at 15 it switches to exponent form with a bare "E15". 999.6 at 3 digits rounds up to
// 1000, which no longer fits 3 digits and becomes "1E3". 0.00001 stays fixed, while 1.5e-7 goes to
// exponent form.
TEST(NumberFormat, GeneralFormat)
{
    const GeneralCase cases[] = {
        {0.0, 15, "0"},
        {0.5, 15, "0.5"},
        {-0.5, 15, "-0.5"},
        {52.0, 15, "52"},
        {2.5e9, 15, "2500000000"},
        {0.1, 15, "0.1"},
        {1.0 / 3.0, 15, "0.333333333333333"},
        {2.0 / 3.0, 15, "0.666666666666667"},
        {123456789012345.0, 15, "123456789012345"},
        {1234567890123456.0, 15, "1.23456789012346E15"},
        {1e20, 15, "1E20"},
        {0.0001, 15, "0.0001"},
        {0.00001, 15, "0.00001"},
        {1.5e-7, 15, "1.5E-7"},
        {0.0125, 3, "0.0125"},
        {12.345, 3, "12.3"},
        {999.6, 3, "1E3"},
        {-2.0e-9, 15, "-2E-9"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatGeneral(c.value, c.precision), c.text) << c.value << " at " << c.precision;
}

struct FixedCase {
    double value;
    int precision, decimals;
    const char* text;
};

// Decimals fix the digits after the separator, but at most `precision` digits are significant. For
// example 1234.5678 at 5 digits rounds to 1234.6 and is then padded to "1234.600". A value that
// rounds to zero loses its sign, as "-0.00004" giving "0.0000" shows.
TEST(NumberFormat, FixedFormat)
{
    const FixedCase cases[] = {
        {52.0, 5, 1, "52.0"},
        {-50.0, 5, 1, "-50.0"},
        {2500.0, 8, 1, "2500.0"},
        {0.0125, 8, 5, "0.01250"},
        {0.0, 7, 3, "0.000"},
        {1.0, 7, 3, "1.000"},
        {0.03, 6, 4, "0.0300"},
        {1.5e6, 8, 7, "1500000.0000000"},
        {12.4, 8, 0, "12"},
        {0.2, 5, 2, "0.20"},
        // at most `precision` significant digits, the rest padded with zeros
        {1234.5678, 5, 3, "1234.600"},
        {0.123456789, 3, 6, "0.123000"},
        // values that round away at the last decimal
        {0.00004, 7, 4, "0.0000"},
        {0.00006, 7, 4, "0.0001"},
        {-0.00004, 7, 4, "0.0000"},
        {0.7, 8, 0, "1"},
        {9.99996, 7, 4, "10.0000"},
        // integer part longer than the precision: exponent notation
        {123456.0, 5, 1, "1.2346E5"},
        {99999.96, 5, 1, "1E5"},
        {2.0e11, 8, 1, "2E11"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFixed(c.value, c.precision, c.decimals), c.text)
            << c.value << " at " << c.precision << ", " << c.decimals;
}

// The separator argument replaces only the decimal mark, also inside exponent form.
TEST(NumberFormat, SeparatorIsChosenByCallerNotByLocale)
{
    EXPECT_EQ(FormatGeneral(0.5, 15, ','), "0,5");
    EXPECT_EQ(FormatFixed(52.0, 5, 1, ','), "52,0");
    EXPECT_EQ(FormatGeneral(1.5e-7, 15, ','), "1,5E-7");

    // A decimal-comma locale of the process must not leak into the text.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    // setlocale returns null for a locale that is not installed, so commaLocale records whether
    // either decimal-comma locale took effect.
    const bool commaLocale = std::setlocale(LC_ALL, "de_DE.UTF-8") || std::setlocale(LC_ALL, "fr_FR.UTF-8");
    EXPECT_EQ(FormatGeneral(0.5), "0.5");
    EXPECT_EQ(FormatFixed(0.0125, 8, 5), "0.01250");
    EXPECT_EQ(ParseReal("0.5"), 0.5);
    EXPECT_EQ(ParseReal("0,5"), 0.5);
    // Restores the locale saved above, so later tests run under the locale they started with.
    std::setlocale(LC_ALL, previous.c_str());
    if (!commaLocale)
        GTEST_LOG_(INFO) << "no decimal-comma locale installed; checked under the C locale only";
}

TEST(NumberFormat, NonFiniteValuesAreNeverWritten)
{
    const double values[] = {std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity()};
    for (double v : values) {
        EXPECT_THROW(FormatGeneral(v), EngineError);
        EXPECT_THROW(FormatFixed(v, 8, 2), EngineError);
        // All three writers refuse NaN and both infinities by throwing rather than writing text.
        EXPECT_THROW(FormatField(v, 5, 1), EngineError);
    }
}

TEST(NumberFormat, RealsReadWithPointOrComma)
{
    const std::pair<const char*, double> good[] = {
        {"0.5", 0.5},       {"0,5", 0.5},          {"-50.0", -50.0},
        {"+3", 3.0},        {"  52,0 \n", 52.0},   {"1E20", 1e20},
        {"1.5E-7", 1.5e-7}, {"1,5e+7", 1.5e7},     {".5", 0.5},
        {"5.", 5.0},        {"2500000000", 2.5e9}, {"1.23456789012346E15", 1.23456789012346e15},
    };
    for (const auto& [text, value] : good) {
        const auto parsed = ParseReal(text);
        ASSERT_TRUE(parsed.has_value()) << text;
        EXPECT_DOUBLE_EQ(*parsed, value) << text;
    }
    // Given an explicit separator, ParseReal reads only that mark: "0,5" fails under "." but reads
    // under ",".
    EXPECT_EQ(ParseReal("0,5", "."), std::nullopt);
    EXPECT_EQ(ParseReal("0,5", ","), 0.5);
    // Refused inputs include group separators ("1,234.5", "1 000"), a second decimal mark, hex,
    // doubled signs, a lone point, an exponent with no digits, and 1e400, which overflows a
    // double.
    const char* bad[] = {"",   " ",  "abc",  "1.2.3", "1,234.5", "1 000", "nan",   "inf",   "-inf",
                         "1e", "e5", "0x10", "--1",   "+-1",     ".",     "1e400", "12abc", "1.5 2"};
    for (const char* text : bad)
        EXPECT_FALSE(ParseReal(text).has_value()) << text;
}

TEST(NumberFormat, WrittenRealsReadBack)
{
    const double values[] = {0.0, 0.5, -1.0 / 3.0, 2.5e9, 7.1e10, 1e-12, 6.02214076e23, 343.0, 0.0125};
    for (double v : values) {
        EXPECT_DOUBLE_EQ(*ParseReal(FormatGeneral(v)), PointNumber(FormatGeneral(v))) << v;
        // The tolerance is relative to v, so 0.0 must read back exactly.
        EXPECT_NEAR(*ParseReal(FormatGeneral(v)), v, std::fabs(v) * 1e-14) << v;
        // The same round trip holds when the text is written with a decimal comma.
        EXPECT_NEAR(*ParseReal(FormatGeneral(v, 15, ',')), v, std::fabs(v) * 1e-14) << v;
    }
}

TEST(NumberFormat, IntegersAndBooleans)
{
    EXPECT_EQ(ParseInteger("42"), 42);
    EXPECT_EQ(ParseInteger(" -1 "), -1);
    EXPECT_EQ(ParseInteger("+7"), 7);
    EXPECT_EQ(ParseInteger("2147483647"), 2147483647);
    // Written as −2147483647 − 1 because the literal 2147483648 does not fit an int.
    EXPECT_EQ(ParseInteger("-2147483648"), -2147483647 - 1);
    for (const char* text : {"", "2147483648", "1.0", "1e3", "x", "+-1", "- 1", "0x10", "12 3"})
        EXPECT_FALSE(ParseInteger(text).has_value()) << text;

    // Any integer reads as true unless it is zero. The words True and False are matched without
    // regard to case, but prefixes such as "T" and trailing letters are refused.
    EXPECT_EQ(ParseBoolean("-1"), true);
    EXPECT_EQ(ParseBoolean("0"), false);
    EXPECT_EQ(ParseBoolean("5"), true);
    EXPECT_EQ(ParseBoolean("True"), true);
    EXPECT_EQ(ParseBoolean("FALSE"), false);
    EXPECT_EQ(ParseBoolean("tRuE"), true);
    for (const char* text : {"", "yes", "T", "1.5", "truex"})
        EXPECT_FALSE(ParseBoolean(text).has_value()) << text;

    // The two writers give the two spellings a boolean can be written in.
    EXPECT_EQ(BoolToMinusOne(true), "-1");
    EXPECT_EQ(BoolToMinusOne(false), "0");
    EXPECT_EQ(BoolToTrueFalse(true), "True");
    EXPECT_EQ(BoolToTrueFalse(false), "False");
}

TEST(NumberFormat, WritingIgnoresTheProcessLocale)
{
    // Whatever the C locale says, files carry the point.
    const char* before = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = before ? before : "C";
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr)
        std::setlocale(LC_NUMERIC, "fr_FR.UTF-8");
    // Under the comma locale the field still carries a point, and a comma in input is still read.
    EXPECT_EQ(FormatField(50, 8, 3), "  50.000");
    EXPECT_DOUBLE_EQ(TextToReal("0,5"), 0.5);
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(NumberFormat, FieldsAreRightAligned)
{
    EXPECT_EQ(FormatField(50, 8, 3), "  50.000");
    EXPECT_EQ(FormatField(0.1, 5, 2), " 0.10");
    // A field narrower than its text is not cut: 123456.0 runs past width 5.
    EXPECT_EQ(FormatField(123456, 5, 1), "123456.0");
    // The width counts "m²" as two characters, even though ² takes two bytes in UTF-8.
    EXPECT_EQ(PadLeft("m²", 4), "  m²");
}

// FormatExactField uses at least the given decimals and more when fewer would not read back to the
// same double: 3.5999999999999996 needs sixteen. Cases with a null text check only that the result
// is in fixed notation and reads back exactly.
TEST(NumberFormat, ExactFieldsTakeTheDecimalsAValueNeedsToReadBack)
{
    struct Case {
        double value;
        const char* written;
    };
    const Case cases[] = {
        {27.3, " 27.3"},         {0.05, " 0.05"},     {0.45, " 0.45"},  {-100, "-100.0"},
        {3.5999999999999996, "3.5999999999999996"},   {1e-300, nullptr}, {1.7e308, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const std::string text = FormatExactField(c.value, 5, 1);
        if (c.written) {
            EXPECT_EQ(text, c.written);
        }
        EXPECT_EQ(text.find('e'), std::string::npos) << "fixed notation";
        EXPECT_EQ(TextToReal(text), c.value);
    }
    EXPECT_THROW(FormatExactField(std::numeric_limits<double>::quiet_NaN(), 5, 1), EngineError);
}

TEST(NumberFormat, TextToRealReadsPointOrComma)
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
    try {
        TextToReal("abc");
        FAIL();
    } catch (const EngineError& e) {
        // The message quotes the rejected text.
        EXPECT_STREQ(e.what(), "'abc' is not a valid floating point value");
    }
}

TEST(NumberFormat, ReadsIntegers)
{
    EXPECT_EQ(TextToInteger(" 7 "), 7);
    EXPECT_EQ(TextToInteger("-1"), -1);
    // The last case is beyond any integer type and must throw rather than wrap.
    for (const char* bad : {"", "1.0", "x", "99999999999999999999999"})
        EXPECT_THROW(TextToInteger(bad), EngineError) << bad;
}

} // namespace
