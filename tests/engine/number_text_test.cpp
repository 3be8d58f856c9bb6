#include "engine/engine_error.h"
#include "engine/number_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

TEST(NumberText, WritingIgnoresTheProcessLocale)
{
    // Whatever the C locale says, files carry the point.
    const char* before = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = before ? before : "C";
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr)
        std::setlocale(LC_NUMERIC, "fr_FR.UTF-8");
    EXPECT_EQ(FormatField(50, 8, 3), "  50.000");
    EXPECT_DOUBLE_EQ(TextToReal("0,5"), 0.5);
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(NumberText, NonFiniteValuesAreNeverWritten)
{
    EXPECT_THROW(FormatField(std::numeric_limits<double>::infinity(), 5, 1), EngineError);
}

TEST(NumberText, FieldsAreRightAligned)
{
    EXPECT_EQ(FormatField(50, 8, 3), "  50.000");
    EXPECT_EQ(FormatField(0.1, 5, 2), " 0.10");
    EXPECT_EQ(FormatField(123456, 5, 1), "123456.0");
    EXPECT_EQ(PadLeft("m²", 4), "  m²");
}

TEST(NumberText, ExactFieldsTakeTheDecimalsAValueNeedsToReadBack)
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
    try {
        TextToReal("abc");
        FAIL();
    } catch (const EngineError& e) {
        EXPECT_STREQ(e.what(), "'abc' is not a valid floating point value");
    }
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

TEST(NumberText, ReadsIntegers)
{
    EXPECT_EQ(TextToInteger(" 7 "), 7);
    EXPECT_EQ(TextToInteger("-1"), -1);
    for (const char* bad : {"", "1.0", "x", "99999999999999999999999"})
        EXPECT_THROW(TextToInteger(bad), EngineError) << bad;
}
