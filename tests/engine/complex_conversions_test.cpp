/*
 * Tests how TComplex turns to and from text under IFormatProvider settings, and how it converts to
 * real, integer, boolean and date values. SymbolFirst and DecimalComma build the non-default
 * providers that the case tables use. Failures are compared by their message text through ErrorOf,
 * which yields an empty string when nothing was thrown. The conversion tests check three things:
 * rounding rules, range errors on overflow, NaN and infinity, and refusal of any value whose
 * imaginary part does not test as zero.
 */
#include "engine/complex_number.h"
#include "tests/fixtures/engine_errors.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <utility>

namespace {

// The symbol written before the number: "1 + i2".
IFormatProvider SymbolFirst(std::string symbol = "i")
{
    IFormatProvider provider;
    provider.ImaginarySymbol = std::move(symbol);
    provider.ImaginarySymbolFirst = true;
    return provider;
}

IFormatProvider DecimalComma()
{
    IFormatProvider provider;
    provider.DecimalSeparator = ',';
    return provider;
}

TEST(ComplexText, TheSettingsStartAtTheSymbolAfterTheNumber)
{
    const IFormatProvider defaults;
    EXPECT_EQ(defaults.ImaginarySymbol, "i");
    EXPECT_FALSE(defaults.ImaginarySymbolFirst);
    EXPECT_EQ(defaults.DecimalSeparator, '.');
}

// The tests run under a decimal-comma locale: the text form keeps the point there.
TEST(ComplexText, TheTextFormWritesFifteenDigitsTheSignAndTheSymbol)
{
    // Asserting the comma locale keeps the point-separator cases meaningful. Under a point locale
    // they would pass even if formatting followed the locale.
    ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    IFormatProvider symbolJ;
    symbolJ.ImaginarySymbol = "j";
    struct Case {
        TComplex value;
        IFormatProvider provider;
        const char* text;
    };
    // Fifteen significant digits turn 1/3 into 0.333333333333333 and 0.1 + 0.2 into 0.3. A
    // negative zero imaginary part is still written with "+".
    const Case cases[] = {
        {{1.5, -2}, {}, "1.5 - 2i"},
        {{1.5, -2}, SymbolFirst(), "1.5 - i2"},
        {{1.5, -2}, DecimalComma(), "1,5 - 2i"},
        {{1.5, 2}, symbolJ, "1.5 + 2j"},
        {{3, 0}, {}, "3 + 0i"},
        {{-3, -0.0}, {}, "-3 + 0i"},
        {{-0.001, 1e-20}, {}, "-0.001 + 1e-20i"},
        {{1.0 / 3.0, 0}, {}, "0.333333333333333 + 0i"},
        {{123456789012345678.0, 2e15}, {}, "1.23456789012346e+17 + 2e+15i"},
        {{0.1 + 0.2, 0}, {}, "0.3 + 0i"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.value.ToString(c.provider), c.text);
        // ToChar gives the first character of the same text form.
        EXPECT_EQ(c.value.ToChar(c.provider), c.text[0]) << c.text;
    }
    EXPECT_EQ(TComplex(1.5, -2).ToString(), "1.5 - 2i");
    EXPECT_EQ(TComplex(-7, 0).ToChar(), '-');
}

TEST(ComplexText, ParseReadsTheTextFormWithThePointInAnyLocale)
{
    struct Case {
        const char* text;
        IFormatProvider provider;
        double re, im;
    };
    // Parsing accepts "I" or "i", optional spaces, leading and trailing blanks, and a bare real,
    // which gets imaginary part 0.
    const Case cases[] = {
        {"1 + 2I", {}, 1, 2},
        {"1+2i", {}, 1, 2},
        {"3 ", {}, 3, 0},
        {" 3", {}, 3, 0},
        {"2.5 + 1.25i", {}, 2.5, 1.25},
        // The provider's separator is not used for reading.
        {"2.5 + 1.25i", DecimalComma(), 2.5, 1.25},
        {"-1.5e2 - 0.25i", {}, -150, -0.25},
        {".5 + 5.i", {}, 0.5, 5},
        {"1e-3-2E+1i", {}, 0.001, -20},
        // Built through From.
        {"1e-13 + 1i", {}, 0, 1},
        {"1 - i2", SymbolFirst(), 1, -2},
        {"1 -I 2", SymbolFirst(), 1, -2},
        {"1 + j4", SymbolFirst("j"), 1, 4},
    };
    for (const auto& c : cases) {
        // The tiny real part of 1e-13 comes out as exactly 0 in the expected values.
        const TComplex value = TComplex::Parse(c.text, c.provider);
        EXPECT_EQ(value.Real, c.re) << c.text;
        EXPECT_EQ(value.Imaginary, c.im) << c.text;
    }
    EXPECT_EQ(TComplex::Parse("1+2i").Imaginary, 2.0);
    // The text form reads back to the same value.
    for (const TComplex value : {TComplex(1.5, -2), TComplex(-1.5e-5, 3e15), TComplex(123456.789, 0)})
        for (const IFormatProvider& provider : {IFormatProvider{}, SymbolFirst("j")}) {
            const TComplex back = TComplex::Parse(value.ToString(provider), provider);
            EXPECT_EQ(back.Real, value.Real) << value.ToString(provider);
            EXPECT_EQ(back.Imaginary, value.Imaginary) << value.ToString(provider);
        }
}

TEST(ComplexText, ParseFailuresShowWhereReadingStopped)
{
    struct Case {
        const char* text;
        IFormatProvider provider;
        const char* message;
    };
    // "<?>" marks where reading stopped. "1,5" stops after "1" because parsing never takes a
    // comma. With the symbol first, "2i" stops before the 2.
    const Case cases[] = {
        {"1 + 2i x", {}, "Unexpected characters [1 + 2i <?>x]"},
        {"1 + 2j", {}, "Could not parse required 'i' symbol [1 + 2<?>j]"},
        {"abc", {}, "Could not parse real portion [<?>abc]"},
        {"", {}, "Could not parse real portion [<?>]"},
        {"1 * 2i", {}, "Could not parse required '+' (or '-') symbol [1 <?>* 2i]"},
        {"1 + i", {}, "Could not parse imaginary portion [1 + <?>i]"},
        {"1 + 2", {}, "Could not parse required 'i' symbol [1 + 2<?>]"},
        {"1,5 + 2i", {}, "Could not parse required '+' (or '-') symbol [1<?>,5 + 2i]"},
        {"1 + 2i", SymbolFirst(), "Could not parse required 'i' symbol [1 + <?>2i]"},
        {"1 + j", SymbolFirst("j"), "Could not parse imaginary portion [1 + j<?>]"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ErrorOf([&] { TComplex::Parse(c.text, c.provider); }), c.message) << c.text;
}

TEST(ComplexConversions, RealAndIntegerValuesRoundTruncateAndCheckTheirRanges)
{
    struct Case {
        const char* what;
        std::function<double()> convert;
        double expected;
    };
    // ToUInt64 truncates 2.7 to 2, while ToInt64 and ToByte round 2.7 to 3 and 254.6 to 255. Round
    // takes ties to even, so 2.5 gives 2 and 3.5 gives 4. An imaginary part of 1e-13 does not
    // block the explicit double conversion.
    const Case cases[] = {
        {"ToUInt64 truncates 2.7", [] { return double(TComplex(2.7).ToUInt64()); }, 2},
        {"ToInt64 rounds 2.7", [] { return double(TComplex(2.7).ToInt64()); }, 3},
        {"Round halves to even (2.5)", [] { return double(TComplex::Round(TComplex(2.5))); }, 2},
        {"Round halves to even (3.5)", [] { return double(TComplex::Round(TComplex(3.5))); }, 4},
        {"Round of -2.5", [] { return double(TComplex::Round(TComplex(-2.5))); }, -2},
        {"Trunc toward zero", [] { return double(TComplex::Trunc(TComplex(-2.7))); }, -2},
        {"explicit to Integer", [] { return double(static_cast<std::int32_t>(TComplex(-2.5))); }, -2},
        {"explicit to Int64", [] { return double(static_cast<std::int64_t>(TComplex(1e15 + 0.5))); }, 1e15},
        {"explicit to Double", [] { return static_cast<double>(TComplex(1.25, 1e-13)); }, 1.25},
        {"ToDouble", [] { return TComplex(-0.75).ToDouble(); }, -0.75},
        {"ToDateTime", [] { return TComplex(45000.25).ToDateTime(); }, 45000.25},
        {"ToSingle", [] { return double(TComplex(0.1).ToSingle()); }, double(0.1f)},
        {"ToBoolean of 0", [] { return double(TComplex(0).ToBoolean()); }, 0},
        {"ToBoolean of -0.1", [] { return double(TComplex(-0.1).ToBoolean()); }, 1},
        {"ToByte of 255", [] { return double(TComplex(255).ToByte()); }, 255},
        {"ToByte of 254.6", [] { return double(TComplex(254.6).ToByte()); }, 255},
        {"ToSByte of -128", [] { return double(TComplex(-128).ToSByte()); }, -128},
        {"ToInt16 of -32768", [] { return double(TComplex(-32768).ToInt16()); }, -32768},
        {"ToUInt16 of 65535", [] { return double(TComplex(65535).ToUInt16()); }, 65535},
        {"ToInt32 of 2147483647", [] { return double(TComplex(2147483647).ToInt32()); }, 2147483647},
        {"ToUInt32 of 4294967295", [] { return double(TComplex(4294967295.0).ToUInt32()); }, 4294967295.0},
        {"ToUInt64 of 1e19", [] { return double(TComplex(1e19).ToUInt64()); }, 1e19},
    };
    for (const auto& c : cases) {
        // value starts as NaN, so a conversion that throws also fails the equality check.
        double value = NAN;
        EXPECT_EQ(ErrorOf([&] { value = c.convert(); }), "") << c.what;
        EXPECT_EQ(value, c.expected) << c.what;
    }

    // Every overflow, including NaN and infinity, reports the same "Range check error" text.
    const std::pair<const char*, std::function<void()>> rangeErrors[] = {
        {"ToByte of 256", [] { TComplex(256).ToByte(); }},
        {"ToByte of -1", [] { TComplex(-1).ToByte(); }},
        {"ToSByte of -129", [] { TComplex(-129).ToSByte(); }},
        {"ToInt16 of 32768", [] { TComplex(32768).ToInt16(); }},
        {"ToUInt16 of 65536", [] { TComplex(65536).ToUInt16(); }},
        {"ToInt32 of 3e9", [] { TComplex(3e9).ToInt32(); }},
        {"explicit to Integer of -3e9", [] { (void)static_cast<std::int32_t>(TComplex(-3e9)); }},
        {"ToUInt32 of 2^32", [] { TComplex(4294967296.0).ToUInt32(); }},
        {"ToUInt32 of -1", [] { TComplex(-1).ToUInt32(); }},
        {"ToUInt64 of -1", [] { TComplex(-1).ToUInt64(); }},
        {"ToInt64 of 1e19", [] { TComplex(1e19).ToInt64(); }},
        {"ToInt64 of NaN", [] { TComplex(NAN).ToInt64(); }},
        {"Trunc of infinity", [] { TComplex::Trunc(TComplex::PositiveInfinity); }},
    };
    for (const auto& [what, action] : rangeErrors)
        EXPECT_EQ(ErrorOf(action), "Range check error") << what;
}

TEST(ComplexConversions, AValueWithAnImaginaryPartIsNoRealValue)
{
    const std::pair<const char*, std::function<void()>> conversions[] = {
        {"ToInt32", [] { TComplex(1, 1e-3).ToInt32(); }},
        {"ToInt64", [] { TComplex(1, 1e-3).ToInt64(); }},
        {"ToUInt64", [] { TComplex(1, 1e-3).ToUInt64(); }},
        {"ToByte", [] { TComplex(1, 1e-3).ToByte(); }},
        {"ToDouble", [] { TComplex(1, 1e-3).ToDouble(); }},
        {"ToDateTime", [] { TComplex(1, 1e-3).ToDateTime(); }},
        {"ToSingle", [] { TComplex(1, 1e-3).ToSingle(); }},
        {"ToBoolean", [] { TComplex(1, 1e-3).ToBoolean(); }},
        {"Round", [] { TComplex::Round(TComplex(1, 1e-3)); }},
        {"Trunc", [] { TComplex::Trunc(TComplex(1, 1e-3)); }},
        {"explicit to Double", [] { (void)static_cast<double>(TComplex(1, 1e-3)); }},
        {"AssertImaginaryIsZero", [] { TComplex::AssertImaginaryIsZero(TComplex(1, 1e-3)); }},
    };
    // Each rejection quotes the value in its text form, here "1 + 0.001i".
    for (const auto& [what, action] : conversions)
        EXPECT_EQ(ErrorOf(action), "Could not simplify, imaginary part is non-zero [1 + 0.001i]") << what;
    EXPECT_EQ(ErrorOf([] { TComplex::Round(TComplex(1, -2)); }),
              "Could not simplify, imaginary part is non-zero [1 - 2i]");
    // An imaginary part that tests as zero is no imaginary part; the text form still writes one.
    EXPECT_EQ(ErrorOf([] { TComplex::AssertImaginaryIsZero(TComplex(1, 1e-12)); }), "");
    // ToChar reads only the text form, so a non-zero imaginary part does not stop it.
    EXPECT_EQ(TComplex(0.5, 2).ToChar(), '0');
}

} // namespace
