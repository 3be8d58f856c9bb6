#include "engine/complex_number.h"
#include "engine/engine_error.h"
#include "engine/undefuzzed_complex.h"
#include "tests/fixtures/engine_errors.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <complex>
#include <functional>
#include <numbers>
#include <string>
#include <utility>

namespace {

constexpr double Pi = std::numbers::pi;

class ComplexNumber : public ::testing::Test {};

// The symbol written before the number: "1 + i2".
IFormatProvider SymbolFirst(std::string symbol = "i")
{
    IFormatProvider provider;
    provider.ImaginarySymbol = std::move(symbol);
    provider.ImaginarySymbolFirst = true;
    return provider;
}

void ExpectNear(const TComplex& actual, double re, double im, double tolerance = 1e-12)
{
    EXPECT_NEAR(actual.Real, re, tolerance);
    EXPECT_NEAR(actual.Imaginary, im, tolerance);
}

TEST_F(ComplexNumber, FromDefuzzesAndTheUndefuzzedTypeKeepsTinyParts)
{
    const TComplex on = TComplex::From(1e-13, 5);
    EXPECT_EQ(on.Real, 0.0);
    EXPECT_EQ(on.Imaginary, 5.0);
    EXPECT_EQ(TComplex::From(-1e-12, 2e-12).Real, 0.0);
    EXPECT_EQ(TComplex::From(-1e-12, 2e-12).Imaginary, 2e-12);
    // Products and sums are built through From as well.
    EXPECT_EQ((TComplex(1e-7) * TComplex(1e-7)).Real, 0.0);
    EXPECT_EQ((TComplex(1.0, 1e-13) + 0.0).Imaginary, 0.0);
    // Conversions and constructors store their values unchanged.
    EXPECT_EQ(TComplex(1e-13).Real, 1e-13);
    // Non-finite components pass through.
    EXPECT_TRUE(std::isinf(TComplex::From(INFINITY, NAN).Real));
    EXPECT_TRUE(std::isnan(TComplex::From(INFINITY, NAN).Imaginary));

    // The undefuzzed arithmetic keeps what TComplex sets to zero, with the same formulas.
    EXPECT_EQ(TUndefuzzedComplex::From(1e-13, 5).Real, 1e-13);
    EXPECT_DOUBLE_EQ((TUndefuzzedComplex(1e-7) * TUndefuzzedComplex(1e-7)).Real, 1e-14);
    EXPECT_EQ(TUndefuzzedComplex(1e-13).Real, 1e-13);
    EXPECT_EQ((TUndefuzzedComplex(1.0, 1e-13) + 0.0).Imaginary, 1e-13);
    const TUndefuzzedComplex a(3, -4), b(-0.5, 2.25);
    const TComplex fa(3, -4), fb(-0.5, 2.25);
    EXPECT_EQ(static_cast<TComplex>(a * b), fa * fb);
    EXPECT_EQ((a / b).Real, (fa / fb).Real);
    EXPECT_EQ(TUndefuzzedComplex::Sqrt(a).Imaginary, TComplex::Sqrt(fa).Imaginary);
    EXPECT_EQ(TUndefuzzedComplex::SinH(b).Real, TComplex::SinH(fb).Real);
    // TComplex never stops defuzzing.
    EXPECT_EQ(TComplex::From(1e-13, 5).Real, 0.0);
}

TEST_F(ComplexNumber, DivisionRefusesDivisorsWhoseSquaredModulusTestsAsZero)
{
    struct Case {
        const char* what;
        std::function<TComplex()> divide;
        bool refused;
        double re;
    };
    const Case cases[] = {
        {"complex by 1e-7", [] { return TComplex(1, 0) / TComplex(1e-7, 0); }, true, 0},
        {"complex by 2e-6", [] { return TComplex(1, 0) / TComplex(2e-6, 0); }, false, 500000},
        {"complex by (1e-6, 0)", [] { return TComplex(1, 0) / TComplex(1e-6, 0); }, true, 0},
        {"complex by (7e-7, 7e-7)", [] { return TComplex(1, 0) / TComplex(7e-7, 7e-7); }, true, 0},
        {"real by 1e-7", [] { return 1.0 / TComplex(1e-7, 0); }, true, 0},
        {"real by 2e-6", [] { return 1.0 / TComplex(2e-6, 0); }, false, 500000},
        // A real divisor only has to exceed 1e-12 itself.
        {"complex by real 1e-7", [] { return TComplex(1, 0) / 1e-7; }, false, 1e7},
        {"complex by real 1e-12", [] { return TComplex(1, 0) / 1e-12; }, true, 0},
        {"inverse of 1e-7", [] { return TComplex::Inverse(TComplex(1e-7, 0)); }, true, 0},
        {"inverse of 4", [] { return TComplex::Inverse(TComplex(4, 0)); }, false, 0.25},
        {"secant at a right angle", [] { return TComplex::Sec(TComplex::HalfPi); }, true, 0},
        // Near (not at) a right angle the tangent's denominator falls to 5e-13.
        {"tangent near a right angle", [] { return TComplex::Tan(TComplex(Pi / 2 + 5e-7, 0)); }, true, 0},
    };
    for (const auto& c : cases) {
        if (c.refused) {
            EXPECT_EQ(ErrorOf([&] { c.divide(); }), "Division by zero") << c.what;
        } else {
            EXPECT_DOUBLE_EQ(c.divide().Real, c.re) << c.what;
        }
    }
    // Without defuzzing the same divisors are refused.
    EXPECT_EQ(ErrorOf([] { TUndefuzzedComplex(1, 0) / TUndefuzzedComplex(1e-7, 0); }), "Division by zero");
    EXPECT_EQ(ErrorOf([] { 1.0 / TUndefuzzedComplex(1e-7, 0); }), "Division by zero");
}

TEST_F(ComplexNumber, ArithmeticMatchesTheTextbookAwayFromZero)
{
    const std::complex<double> values[] = {{3, -4}, {-0.5, 2.25}, {1e3, 1e-3}, {-7, -8}};
    for (const auto& a : values)
        for (const auto& b : values) {
            const TComplex x(a.real(), a.imag());
            const TComplex y(b.real(), b.imag());
            const std::complex<double> sum = a + b, product = a * b, quotient = a / b;
            ExpectNear(x + y, sum.real(), sum.imag());
            ExpectNear(x * y, product.real(), product.imag(), 1e-9);
            ExpectNear(x / y, quotient.real(), quotient.imag(), 1e-9);
            ExpectNear(-x, -a.real(), -a.imag());
        }
    ExpectNear(2.0 - TComplex(3, 4), -1, -4);
    ExpectNear(TComplex(3, 4) * 2.0, 6, 8);
    ExpectNear(6.0 / TComplex(0, 2), 0, -3);
}

TEST_F(ComplexNumber, TheTwoSquareRootsNearTheNegativeRealAxis)
{
    struct Case {
        double x, y;
        double re, im;
    };
    const Case cases[] = {
        {-4, 0, 0, 2}, {-4, -0.001, 0.00025, -2}, {-4, 0.001, 0.00025, 2}, {4, 0, 2, 0},
        {3, 4, 2, 1},  {-3, -4, 1, -2},           {0, -8, 2, -2},
    };
    for (const auto& c : cases) {
        const TComplex root = TComplex::Sqrt(TComplex(c.x, c.y));
        EXPECT_NEAR(root.Real, c.re, 1e-6) << c.x << " " << c.y;
        EXPECT_NEAR(root.Imaginary, c.im, 1e-6) << c.x << " " << c.y;
        EXPECT_GE(root.Real, 0.0);
        const TComplex square = root * root;
        EXPECT_NEAR(square.Real, c.x, 1e-12);
        EXPECT_NEAR(square.Imaginary, c.y, 1e-12);
    }
    // A value that tests as zero is its own root, unchanged.
    const TComplex tiny(0, 1e-13);
    EXPECT_EQ(TComplex::Sqrt(tiny).Imaginary, 1e-13);
    EXPECT_EQ(ComplexSqrtFunc(tiny).Real, 0.0);
}

TEST_F(ComplexNumber, TextFormUsesThePointAndTheSymbolSetting)
{
    EXPECT_EQ(TComplex(1.5, -2).ToString(), "1.5 - 2i");
    EXPECT_EQ(TComplex(3, 0).ToString(), "3 + 0i");
    EXPECT_EQ(TComplex(-0.001, 1e-20).ToString(), "-0.001 + 1e-20i");
    EXPECT_EQ(TComplex(1.0 / 3.0, 0).ToString(), "0.333333333333333 + 0i");
    EXPECT_EQ(TComplex(1.5, -2).ToString(IFormatProvider{','}), "1,5 - 2i");
    EXPECT_EQ(TComplex(-7, 0).ToChar(), '-');

    // A process locale with a decimal comma changes nothing.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    const bool comma = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    EXPECT_EQ(TComplex(1.5, -2).ToString(), "1.5 - 2i");
    EXPECT_EQ(TComplex::Parse("2.5 + 1.25i").Real, 2.5);
    std::setlocale(LC_ALL, saved.c_str());
    if (!comma)
        GTEST_LOG_(INFO) << "no German locale installed; checked under the current locale only";

    EXPECT_EQ(TComplex(1.5, -2).ToString(SymbolFirst()), "1.5 - i2");
}

TEST_F(ComplexNumber, ParseReadsTheTextForm)
{
    struct Case {
        const char* text;
        double re, im;
    };
    const Case cases[] = {
        {"1 + 2I", 1, 2},
        {"1+2i", 1, 2},
        {"3 ", 3, 0},
        {" 3", 3, 0},
        {"-1.5e2 - 0.25i", -150, -0.25},
        {".5 + 5.i", 0.5, 5},
        {"1e-3-2E+1i", 0.001, -20},
    };
    for (const auto& c : cases) {
        const TComplex value = TComplex::Parse(c.text);
        EXPECT_EQ(value.Real, c.re) << c.text;
        EXPECT_EQ(value.Imaginary, c.im) << c.text;
    }
    // Values are built through From.
    EXPECT_EQ(TComplex::Parse("1e-13 + 1i").Real, 0.0);
    // The text form reads back.
    for (const TComplex value : {TComplex(1.5, -2), TComplex(-1.5e-5, 3e15), TComplex(123456.789, 0)}) {
        EXPECT_EQ(TComplex::Parse(value.ToString()).Real, value.Real);
        EXPECT_EQ(TComplex::Parse(value.ToString(), IFormatProvider{}).Imaginary, value.Imaginary);
    }

    EXPECT_EQ(TComplex::Parse("1 - i2", SymbolFirst()).Imaginary, -2.0);
    EXPECT_EQ(TComplex::Parse("1 -I 2", SymbolFirst()).Imaginary, -2.0);
    EXPECT_EQ(TComplex::Parse("1 + j4", SymbolFirst("j")).Imaginary, 4.0);
    EXPECT_EQ(TComplex::Parse(TComplex(1.5, -2).ToString(SymbolFirst("j")), SymbolFirst("j")).Imaginary, -2.0);
}

TEST_F(ComplexNumber, ParseFailuresShowWhereReadingStopped)
{
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"1 + 2i x", "Unexpected characters [1 + 2i <?>x]"},
        {"1 + 2j", "Could not parse required 'i' symbol [1 + 2<?>j]"},
        {"abc", "Could not parse real portion [<?>abc]"},
        {"", "Could not parse real portion [<?>]"},
        {"1 * 2i", "Could not parse required '+' (or '-') symbol [1 <?>* 2i]"},
        {"1 + i", "Could not parse imaginary portion [1 + <?>i]"},
        {"1 + 2", "Could not parse required 'i' symbol [1 + 2<?>]"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ErrorOf([&] { TComplex::Parse(c.text); }), c.message) << c.text;

    EXPECT_EQ(ErrorOf([] { TComplex::Parse("1 + 2i", SymbolFirst()); }),
              "Could not parse required 'i' symbol [1 + <?>2i]");
}

TEST_F(ComplexNumber, ComparisonsKnowOnlyEquality)
{
    const TComplex a(2, 3);
    EXPECT_FALSE(a < a);
    EXPECT_FALSE(a > a);
    EXPECT_TRUE(a <= a);
    EXPECT_TRUE(a >= a);
    EXPECT_FALSE(a <= TComplex(2, 4));
    EXPECT_EQ(TComplex::Compare(a, TComplex(2, 4)), -1);
    EXPECT_EQ(TComplex::Compare(TComplex(2, 4), a), -1);
    EXPECT_EQ(TComplex::Compare(a, a), 0);
    // Same value within 1e-12 relative (at least 1e-12 absolute).
    EXPECT_TRUE(TComplex(1, 0) == TComplex(1 + 1e-13, 0));
    EXPECT_TRUE(TComplex(1e6, 0) == TComplex(1e6 + 1e-7, 0));
    EXPECT_TRUE(TComplex(1e6, 0) != TComplex(1e6 + 1e-5, 0));
    EXPECT_TRUE(TComplex::Equals(TComplex(0, 1e-13), TComplex::Zero));
    EXPECT_TRUE(TComplex::ComplexInfinity != TComplex::ComplexInfinity);
}

TEST_F(ComplexNumber, ConversionsRoundTruncateAndCheckRanges)
{
    EXPECT_EQ(TComplex(2.7).ToUInt64(), 2u);
    EXPECT_EQ(TComplex(2.7).ToInt64(), 3);
    EXPECT_EQ(TComplex::Round(TComplex(2.5)), 2);
    EXPECT_EQ(TComplex::Round(TComplex(3.5)), 4);
    EXPECT_EQ(TComplex::Trunc(TComplex(-2.7)), -2);
    EXPECT_EQ(static_cast<std::int32_t>(TComplex(-2.5)), -2);
    EXPECT_EQ(TComplex(255).ToByte(), 255);
    EXPECT_EQ(TComplex(4294967295.0).ToUInt32(), 4294967295u);
    EXPECT_EQ(TComplex(-32768).ToInt16(), -32768);
    EXPECT_EQ(static_cast<double>(TComplex(1.25, 1e-13)), 1.25);
    EXPECT_FALSE(TComplex(0).ToBoolean());
    EXPECT_TRUE(TComplex(-0.1).ToBoolean());
    EXPECT_EQ(TComplex(0.1).ToSingle(), 0.1f);

    const std::function<void()> rangeErrors[] = {
        [] { TComplex(256).ToByte(); },
        [] { TComplex(-129).ToSByte(); },
        [] { TComplex(65536).ToUInt16(); },
        [] { TComplex(3e9).ToInt32(); },
        [] { TComplex(4294967296.0).ToUInt32(); },
        [] { TComplex(-1).ToUInt64(); },
        [] { TComplex(1e19).ToInt64(); },
        [] { TComplex(NAN).ToInt64(); },
    };
    for (const auto& action : rangeErrors)
        EXPECT_EQ(ErrorOf(action), "Range check error");

    EXPECT_EQ(ErrorOf([] { TComplex(1, 1e-3).ToInt32(); }),
              "Could not simplify, imaginary part is non-zero [1 + 0.001i]");
    EXPECT_EQ(ErrorOf([] { TComplex::Round(TComplex(1, -2)); }),
              "Could not simplify, imaginary part is non-zero [1 - 2i]");
}

TEST_F(ComplexNumber, PropertiesAndSpecialValues)
{
    EXPECT_EQ(TComplex(3, 4).Modulus(), 25.0);
    EXPECT_EQ(TComplex::Abs(TComplex(3, 4)), 5.0);
    EXPECT_EQ(ComplexAbsSqrFunc(TComplex(3, 4)), 25.0);
    EXPECT_DOUBLE_EQ(TComplex(-1, 0).Phase(), Pi);
    EXPECT_DOUBLE_EQ(TComplex::Angle(TComplex(0, -2)), -Pi / 2);
    EXPECT_TRUE(TComplex(1e-12, -1e-12).IsZero());
    EXPECT_FALSE(TComplex(1e-11, 0).IsZero());
    EXPECT_TRUE(TComplex::ComplexInfinity.IsComplexInfinite());
    EXPECT_FALSE(TComplex::ComplexInfinity.IsNaN());
    EXPECT_TRUE(TComplex(NAN, 1).IsNaN());
    EXPECT_TRUE(TComplex::PositiveInfinity.IsInfinite());
    EXPECT_TRUE(TComplex::NegativeInfinity.IsInfinite());
    EXPECT_FALSE(TComplex::One.IsInfinite());
    ExpectNear(TComplex::FromPolar(2, Pi / 2), 0, 2);
    EXPECT_EQ(TComplex::FromPolar(2, Pi / 2).Real, 0.0);
    ExpectNear(TComplex::Sign(TComplex(3, 4)), 0.6, 0.8);
    EXPECT_TRUE(TComplex::Sign(TComplex(1e-13, 0)) == TComplex::Zero);
    ExpectNear(TComplex::Conjugate(TComplex(1, 2)), 1, -2);
}

TEST_F(ComplexNumber, LogarithmsAndPowersAtTheirLimits)
{
    ExpectNear(TComplex::Ln(TComplex(std::numbers::e)), 1, 0);
    ExpectNear(TComplex::Ln(TComplex(-1)), 0, Pi);
    EXPECT_EQ(TComplex::Ln(TComplex(1e-13, 0)).Real, -INFINITY);
    EXPECT_EQ(TComplex::Log10(TComplex::Zero).Real, -INFINITY);
    EXPECT_EQ(TComplex::Log2(TComplex::Zero).Real, -INFINITY);
    EXPECT_EQ(TComplex::LogN(TComplex::Zero, 10).Real, -INFINITY);
    ExpectNear(TComplex::Log10(TComplex(100)), 2, 0);
    ExpectNear(TComplex::Log2(TComplex(8)), 3, 0);
    ExpectNear(TComplex::LogN(TComplex(8), 2), 3, 0);
    EXPECT_EQ(ErrorOf([] { TComplex::LogN(TComplex(8), 1); }), "Division by zero");

    EXPECT_TRUE(TComplex::Power(TComplex::Zero, TComplex::Zero) == TComplex::One);
    EXPECT_TRUE(TComplex::Power(TComplex::Zero, 2) == TComplex::Zero);
    EXPECT_TRUE(TComplex::Power(TComplex(1e-7, 0), 2) == TComplex::Zero);
    ExpectNear(TComplex::Power(TComplex(4), 0.5), 2, 0);
    const TComplex iSquared = TComplex::Power(TComplex::OneI, 2);
    ExpectNear(iSquared, -1, 0);
    EXPECT_EQ(iSquared.Imaginary, 0.0);

    // e^(iπ): the 1.2e-16 left in the imaginary part survives only without defuzzing.
    EXPECT_EQ(TComplex::Exp(TComplex(0, Pi)).Imaginary, 0.0);
    EXPECT_EQ(ComplexExpFunc(TComplex(0, Pi)).Real, -1.0);
    EXPECT_NE(TUndefuzzedComplex::Exp(TUndefuzzedComplex(0, Pi)).Imaginary, 0.0);
}

TEST_F(ComplexNumber, TrigonometricAndHyperbolicFunctions)
{
    ExpectNear(TComplex::ArcTan(TComplex(1)), Pi / 4, 0);
    ExpectNear(TComplex::Sec(TComplex(0)), 1, 0);
    EXPECT_TRUE(TComplex::Cot(TComplex(0)).IsComplexInfinite());
    EXPECT_TRUE(TComplex::Csc(TComplex::Zero).IsComplexInfinite());
    EXPECT_TRUE(TComplex::Tan(TComplex::HalfPi).IsComplexInfinite());
    EXPECT_TRUE(TComplex::ArcCsc(TComplex::Zero).IsComplexInfinite());
    EXPECT_TRUE(TComplex::ArcSec(TComplex::Zero).IsComplexInfinite());
    EXPECT_TRUE(TComplex::CotH(TComplex::Zero).IsComplexInfinite());
    EXPECT_TRUE(TComplex::CscH(TComplex::Zero).IsComplexInfinite());
    EXPECT_TRUE(TComplex::ArcCscH(TComplex::Zero).IsComplexInfinite());
    EXPECT_TRUE(TComplex::ArcSecH(TComplex::Zero).IsComplexInfinite());
    EXPECT_TRUE(TComplex::TanH(TComplex::Zero) == TComplex::Zero);
    EXPECT_EQ(TComplex::ArcTanH(TComplex::One).Real, INFINITY);
    EXPECT_EQ(TComplex::ArcTanH(TComplex::Neg).Real, -INFINITY);
    EXPECT_EQ(TComplex::ArcCotH(TComplex(1 + 1e-13)).Real, INFINITY);
    EXPECT_EQ(TComplex::ArcCotH(TComplex::Neg).Real, -INFINITY);
    EXPECT_EQ(ErrorOf([] { TComplex::ArcCot(TComplex::Zero); }), "Division by zero");

    const std::complex<double> w(0.3, -0.4);
    const TComplex z(w.real(), w.imag());
    struct Case {
        const char* name;
        TComplex actual;
        std::complex<double> expected;
    };
    const Case cases[] = {
        {"Sin", TComplex::Sin(z), std::sin(w)},
        {"Cos", ComplexCosFunc(z), std::cos(w)},
        {"Tan", TComplex::Tan(z), std::tan(w)},
        {"Cot", TComplex::Cot(z), 1.0 / std::tan(w)},
        {"Csc", TComplex::Csc(z), 1.0 / std::sin(w)},
        {"Sec", TComplex::Sec(z), 1.0 / std::cos(w)},
        {"ArcSin", TComplex::ArcSin(z), std::asin(w)},
        {"ArcCos", TComplex::ArcCos(z), std::acos(w)},
        {"ArcTan", TComplex::ArcTan(z), std::atan(w)},
        {"ArcCot", TComplex::ArcCot(z), std::atan(1.0 / w)},
        {"ArcCsc", TComplex::ArcCsc(z), std::asin(1.0 / w)},
        {"ArcSec", TComplex::ArcSec(z), std::acos(1.0 / w)},
        {"SinH", ComplexSinhFunc(z), std::sinh(w)},
        {"CosH", ComplexCoshFunc(z), std::cosh(w)},
        {"TanH", TComplex::TanH(z), std::tanh(w)},
        {"CotH", TComplex::CotH(z), 1.0 / std::tanh(w)},
        {"CscH", TComplex::CscH(z), 1.0 / std::sinh(w)},
        {"SecH", TComplex::SecH(z), 1.0 / std::cosh(w)},
        {"ArcSinH", TComplex::ArcSinH(z), std::asinh(w)},
        {"ArcCosH", TComplex::ArcCosH(z), std::acosh(w)},
        {"ArcTanH", TComplex::ArcTanH(z), std::atanh(w)},
        {"ArcCotH", TComplex::ArcCotH(z), std::atanh(1.0 / w)},
        {"ArcCscH", TComplex::ArcCscH(z), std::asinh(1.0 / w)},
        {"ArcSecH", TComplex::ArcSecH(z), std::acosh(1.0 / w)},
        {"Exp", TComplex::Exp(z), std::exp(w)},
        {"Sqr", ComplexSqrFunc(z), w * w},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(c.actual.Real, c.expected.real(), 1e-12) << c.name;
        EXPECT_NEAR(c.actual.Imaginary, c.expected.imag(), 1e-12) << c.name;
    }
}

} // namespace
