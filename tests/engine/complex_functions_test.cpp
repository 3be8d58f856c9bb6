/*
 * Checks the TComplex functions against std::complex and against hand-worked values, and checks
 * how they treat zeros, poles and tiny parts. Of turns a std::complex point into a TComplex, so
 * one table can feed both sides, and ExpectClose compares the two with a tolerance scaled by the
 * expected value. In the pole cases each call is wrapped in a lambda. A call expected to raise
 * "Division by zero" is run through ErrorOf, and the rest are checked for exact special values.
 * TUndefuzzedComplex is the contrast that shows which near-zero parts TComplex sets to zero.
 */
#include "engine/complex_number.h"
#include "engine/undefuzzed_complex.h"
#include "tests/fixtures/engine_errors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <functional>
#include <numbers>
#include <string>

namespace {

constexpr double Pi = std::numbers::pi;
using Textbook = std::complex<double>;

// Builds the TComplex straight from the two parts of w, so the class function and the std::complex
// function both start from the same point.
TComplex Of(Textbook w)
{
    return TComplex(w.real(), w.imag());
}

std::string Show(const TComplex& z)
{
    // std::to_string prints six decimals, so a part below 5e-7 shows as 0.000000 or -0.000000. The
    // text is only a hint in failure messages, and the checks themselves compare the raw doubles.
    return "(" + std::to_string(z.Real) + ", " + std::to_string(z.Imaginary) + ")";
}

// Within 1e-12 of the textbook value, relative to its size where that is larger than 1.
void ExpectClose(const TComplex& actual, Textbook expected, const std::string& what)
{
    // For an expected 3 - 4i, std::abs gives 5 and the tolerance is 5e-12. For any expected value
    // inside the unit circle it stays at 1e-12.
    const double tolerance = 1e-12 * std::max(1.0, std::abs(expected));
    EXPECT_NEAR(actual.Real, expected.real(), tolerance) << what;
    EXPECT_NEAR(actual.Imaginary, expected.imag(), tolerance) << what;
}

// Each class function against the standard library's, at points away from the poles and
// branch cuts, in all four quadrants and on both sides of the unit circle.
TEST(ComplexFunctions, EveryFunctionMatchesTheTextbookAwayFromItsPoles)
{
    // Pairs each TComplex function with the std::complex expression it should match. Reciprocal
    // functions such as Cot or ArcSec have no std::complex counterpart, so their expected side is
    // built from 1/w or 1/f(w).
    struct Function {
        const char* name;
        std::function<TComplex(const TComplex&)> actual;
        std::function<Textbook(Textbook)> expected;
    };
    // LogN and Power take a second argument, so they are wrapped in lambdas that fix it, base 5
    // and exponent 1.5 - 0.5i. That gives every entry the same one-argument shape.
    const Function functions[] = {
        {"Sign", TComplex::Sign, [](Textbook w) { return w / std::abs(w); }},
        {"Conjugate", TComplex::Conjugate, [](Textbook w) { return std::conj(w); }},
        {"Inverse", TComplex::Inverse, [](Textbook w) { return 1.0 / w; }},
        {"Exp", TComplex::Exp, [](Textbook w) { return std::exp(w); }},
        {"Ln", TComplex::Ln, [](Textbook w) { return std::log(w); }},
        {"Log10", TComplex::Log10, [](Textbook w) { return std::log10(w); }},
        {"Log2", TComplex::Log2, [](Textbook w) { return std::log(w) / std::numbers::ln2; }},
        {"LogN base 5", [](const TComplex& z) { return TComplex::LogN(z, 5); },
         [](Textbook w) { return std::log(w) / std::log(5.0); }},
        {"Sqr", TComplex::Sqr, [](Textbook w) { return w * w; }},
        {"Sqrt", TComplex::Sqrt, [](Textbook w) { return std::sqrt(w); }},
        {"Power (1.5, -0.5)", [](const TComplex& z) { return TComplex::Power(z, TComplex(1.5, -0.5)); },
         [](Textbook w) { return std::pow(w, Textbook(1.5, -0.5)); }},
        {"Cos", TComplex::Cos, [](Textbook w) { return std::cos(w); }},
        {"Sin", TComplex::Sin, [](Textbook w) { return std::sin(w); }},
        {"Tan", TComplex::Tan, [](Textbook w) { return std::tan(w); }},
        {"Cot", TComplex::Cot, [](Textbook w) { return 1.0 / std::tan(w); }},
        {"Csc", TComplex::Csc, [](Textbook w) { return 1.0 / std::sin(w); }},
        {"Sec", TComplex::Sec, [](Textbook w) { return 1.0 / std::cos(w); }},
        {"ArcCos", TComplex::ArcCos, [](Textbook w) { return std::acos(w); }},
        {"ArcSin", TComplex::ArcSin, [](Textbook w) { return std::asin(w); }},
        {"ArcTan", TComplex::ArcTan, [](Textbook w) { return std::atan(w); }},
        {"ArcCot", TComplex::ArcCot, [](Textbook w) { return std::atan(1.0 / w); }},
        {"ArcCsc", TComplex::ArcCsc, [](Textbook w) { return std::asin(1.0 / w); }},
        {"ArcSec", TComplex::ArcSec, [](Textbook w) { return std::acos(1.0 / w); }},
        {"CosH", TComplex::CosH, [](Textbook w) { return std::cosh(w); }},
        {"SinH", TComplex::SinH, [](Textbook w) { return std::sinh(w); }},
        {"TanH", TComplex::TanH, [](Textbook w) { return std::tanh(w); }},
        {"CotH", TComplex::CotH, [](Textbook w) { return 1.0 / std::tanh(w); }},
        {"CscH", TComplex::CscH, [](Textbook w) { return 1.0 / std::sinh(w); }},
        {"SecH", TComplex::SecH, [](Textbook w) { return 1.0 / std::cosh(w); }},
        {"ArcCosH", TComplex::ArcCosH, [](Textbook w) { return std::acosh(w); }},
        {"ArcSinH", TComplex::ArcSinH, [](Textbook w) { return std::asinh(w); }},
        {"ArcTanH", TComplex::ArcTanH, [](Textbook w) { return std::atanh(w); }},
        {"ArcCotH", TComplex::ArcCotH, [](Textbook w) { return std::atanh(1.0 / w); }},
        {"ArcCscH", TComplex::ArcCscH, [](Textbook w) { return std::asinh(1.0 / w); }},
        {"ArcSecH", TComplex::ArcSecH, [](Textbook w) { return std::acosh(1.0 / w); }},
    };
    // No point lies on the real or imaginary axis, where the std::complex branch cuts of log, sqrt
    // and the inverse functions run, and none is 0, ±1 or ±i. The moduli run from 0.5 for (0.3,
    // -0.4) to about 2.77 for (-2.5, -1.2), so values inside and outside the unit circle are both
    // covered.
    const Textbook points[] = {{0.3, -0.4}, {1.7, 0.9}, {-2.5, -1.2}, {-0.6, 1.1}, {0.8, 2.3}};
    // Every function is evaluated at every point, and a failure message names both, such as "Tan
    // at (1.700000, 0.900000)".
    for (const auto& f : functions)
        for (const Textbook w : points)
            ExpectClose(f.actual(Of(w)), f.expected(w),
                        std::string(f.name) + " at (" + std::to_string(w.real()) + ", " +
                            std::to_string(w.imag()) + ")");
}

TEST(ComplexFunctions, RealValuedFunctionsAndTheFreeForms)
{
    const TComplex z(-3, 4);
    // (-3, 4) forms a 3-4-5 triangle, so the modulus and its square come out exact and are
    // compared with EXPECT_EQ rather than a tolerance.
    EXPECT_EQ(TComplex::Abs(z), 5.0);
    EXPECT_EQ(TComplex::AbsSqr(z), 25.0);
    EXPECT_DOUBLE_EQ(TComplex::Angle(z), std::arg(Textbook(-3, 4)));
    // The negative imaginary axis gives -π/2 rather than 3π/2, the same as std::arg.
    EXPECT_DOUBLE_EQ(TComplex::Angle(TComplex(0, -2)), -Pi / 2);

    // The free forms are the class functions under another name, to the last bit.
    const TComplex w(0.3, -0.4);
    // EXPECT_EQ on doubles, here and on each part below, asks for exactly equal values, not the
    // tolerant TComplex equality.
    EXPECT_EQ(ComplexAbsFunc(w), TComplex::Abs(w));
    EXPECT_EQ(ComplexAbsSqrFunc(w), TComplex::AbsSqr(w));
    struct Case {
        const char* name;
        TComplex free, member;
    };
    // Both sides are computed while the table is built, so each case holds two finished values.
    const Case cases[] = {
        {"ComplexExpFunc", ComplexExpFunc(w), TComplex::Exp(w)},
        {"ComplexSqrFunc", ComplexSqrFunc(w), TComplex::Sqr(w)},
        {"ComplexSqrtFunc", ComplexSqrtFunc(w), TComplex::Sqrt(w)},
        {"ComplexCosFunc", ComplexCosFunc(w), TComplex::Cos(w)},
        {"ComplexCoshFunc", ComplexCoshFunc(w), TComplex::CosH(w)},
        {"ComplexSinhFunc", ComplexSinhFunc(w), TComplex::SinH(w)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.free.Real, c.member.Real) << c.name;
        EXPECT_EQ(c.free.Imaginary, c.member.Imaginary) << c.name;
    }
}

// At zero, at ±1 and at a right angle the functions give their special values instead of
// dividing; elsewhere a divisor that tests as zero is refused.
TEST(ComplexFunctions, PolesAndZerosGiveTheSpecialValuesOrRefuse)
{
    // DivisionByZero marks calls expected to raise an error. Every other outcome names the exact
    // value the call must return.
    enum class Outcome { ComplexInfinity, PositiveInfinity, NegativeInfinity, Zero, One, DivisionByZero };
    struct Case {
        const char* what;
        std::function<TComplex()> call;
        Outcome outcome;
    };
    const TComplex tiny(1e-13, -1e-13); // tests as zero
    // Sec at π/2 and ArcCot at 0 are refused, while Tan at π/2 and ArcCsc at 0 give complex
    // infinity, so each function's outcome must be checked on its own. Inverse of 1e-7 is refused
    // because its squared modulus, 1e-14, tests as zero. Power(1e-7, 2) instead yields 1e-14,
    // which comes back as exactly 0. LogN with base 1, whose logarithm is 0, is refused. ArcCotH
    // at 1 + 1e-13 is treated as at 1, since the difference lies inside the equality tolerance.
    const Case cases[] = {
        {"Sign of zero", [&] { return TComplex::Sign(tiny); }, Outcome::Zero},
        {"Inverse of zero", [&] { return TComplex::Inverse(tiny); }, Outcome::DivisionByZero},
        {"Inverse of 1e-7", [] { return TComplex::Inverse(TComplex(1e-7, 0)); }, Outcome::DivisionByZero},
        {"Ln of zero", [&] { return TComplex::Ln(tiny); }, Outcome::NegativeInfinity},
        {"Log10 of zero", [] { return TComplex::Log10(TComplex::Zero); }, Outcome::NegativeInfinity},
        {"Log2 of zero", [] { return TComplex::Log2(TComplex::Zero); }, Outcome::NegativeInfinity},
        {"LogN of zero, base 10", [] { return TComplex::LogN(TComplex::Zero, 10); }, Outcome::NegativeInfinity},
        {"LogN of 8, base 1", [] { return TComplex::LogN(TComplex(8), 1); }, Outcome::DivisionByZero},
        {"Power(0, 0)", [] { return TComplex::Power(TComplex::Zero, TComplex::Zero); }, Outcome::One},
        {"Power(0, 2)", [] { return TComplex::Power(TComplex::Zero, 2); }, Outcome::Zero},
        {"Power(1e-7, 2)", [] { return TComplex::Power(TComplex(1e-7, 0), 2); }, Outcome::Zero},
        {"Tan at a right angle", [] { return TComplex::Tan(TComplex::HalfPi); }, Outcome::ComplexInfinity},
        // Near (not at) a right angle the tangent's denominator falls to 5e-13.
        {"Tan near a right angle", [] { return TComplex::Tan(TComplex(Pi / 2 + 5e-7, 0)); },
         Outcome::DivisionByZero},
        {"Cot of zero", [&] { return TComplex::Cot(tiny); }, Outcome::ComplexInfinity},
        {"Csc of zero", [] { return TComplex::Csc(TComplex::Zero); }, Outcome::ComplexInfinity},
        {"Sec at a right angle", [] { return TComplex::Sec(TComplex::HalfPi); }, Outcome::DivisionByZero},
        {"ArcCot of zero", [] { return TComplex::ArcCot(TComplex::Zero); }, Outcome::DivisionByZero},
        {"ArcCsc of zero", [] { return TComplex::ArcCsc(TComplex::Zero); }, Outcome::ComplexInfinity},
        {"ArcSec of zero", [] { return TComplex::ArcSec(TComplex::Zero); }, Outcome::ComplexInfinity},
        {"TanH of zero", [&] { return TComplex::TanH(tiny); }, Outcome::Zero},
        {"CotH of zero", [] { return TComplex::CotH(TComplex::Zero); }, Outcome::ComplexInfinity},
        {"CscH of zero", [] { return TComplex::CscH(TComplex::Zero); }, Outcome::ComplexInfinity},
        {"ArcTanH of 1", [] { return TComplex::ArcTanH(TComplex::One); }, Outcome::PositiveInfinity},
        {"ArcTanH of -1", [] { return TComplex::ArcTanH(TComplex::Neg); }, Outcome::NegativeInfinity},
        {"ArcCotH of 1 + 1e-13", [] { return TComplex::ArcCotH(TComplex(1 + 1e-13)); }, Outcome::PositiveInfinity},
        {"ArcCotH of -1", [] { return TComplex::ArcCotH(TComplex::Neg); }, Outcome::NegativeInfinity},
        {"ArcCscH of zero", [] { return TComplex::ArcCscH(TComplex::Zero); }, Outcome::ComplexInfinity},
        {"ArcSecH of zero", [] { return TComplex::ArcSecH(TComplex::Zero); }, Outcome::ComplexInfinity},
    };
    // Refusals are checked first and skip the value checks, because those calls return nothing to
    // inspect.
    for (const auto& c : cases) {
        if (c.outcome == Outcome::DivisionByZero) {
            EXPECT_EQ(ErrorOf([&] { c.call(); }), "Division by zero") << c.what;
            continue;
        }
        const TComplex result = c.call();
        // Infinities, zero and one must have an imaginary part equal to 0.0 exactly. Either sign
        // of zero passes ==, but a leftover 1e-16 would fail.
        const bool imaginaryZero = result.Imaginary == 0.0;
        switch (c.outcome) {
        case Outcome::ComplexInfinity: EXPECT_TRUE(result.IsComplexInfinite()) << c.what << Show(result); break;
        case Outcome::PositiveInfinity:
            EXPECT_TRUE(result.Real == INFINITY && imaginaryZero) << c.what << Show(result);
            break;
        case Outcome::NegativeInfinity:
            EXPECT_TRUE(result.Real == -INFINITY && imaginaryZero) << c.what << Show(result);
            break;
        case Outcome::Zero: EXPECT_TRUE(result.Real == 0.0 && imaginaryZero) << c.what << Show(result); break;
        case Outcome::One: EXPECT_TRUE(result.Real == 1.0 && imaginaryZero) << c.what << Show(result); break;
        // Already handled before the switch; it is listed so the switch covers every Outcome.
        case Outcome::DivisionByZero: break;
        }
    }
}

// Values worked out by hand.
TEST(ComplexFunctions, ClosedFormsAndResultsBuiltThroughFrom)
{
    struct Case {
        const char* what;
        TComplex actual;
        double re, im;
    };
    // The expected parts are exact and on the principal branch: Ln(-1) is iπ, not -iπ, and
    // Sqrt(-4) is 2i, not -2i.
    const Case cases[] = {
        {"Ln(e)", TComplex::Ln(TComplex(std::numbers::e)), 1, 0},
        {"Ln(-1)", TComplex::Ln(TComplex::Neg), 0, Pi},
        {"Log10(100)", TComplex::Log10(TComplex(100)), 2, 0},
        {"Log2(8)", TComplex::Log2(TComplex(8)), 3, 0},
        {"LogN(8, 2)", TComplex::LogN(TComplex(8), 2), 3, 0},
        {"ArcTan(1)", TComplex::ArcTan(TComplex::One), Pi / 4, 0},
        {"Sec(0)", TComplex::Sec(TComplex::Zero), 1, 0},
        {"Power(4, 0.5)", TComplex::Power(TComplex(4), 0.5), 2, 0},
        {"Power(i, 2)", TComplex::Power(TComplex::OneI, 2), -1, 0},
        {"Exp(iπ)", TComplex::Exp(TComplex(0, Pi)), -1, 0},
        {"Sin(π)", TComplex::Sin(TComplex(Pi)), 0, 0},
        {"Cos(π/2)", TComplex::Cos(TComplex::HalfPi), 0, 0},
        {"ArcSin(1)", TComplex::ArcSin(TComplex::One), Pi / 2, 0},
        {"ArcCos(1)", TComplex::ArcCos(TComplex::One), 0, 0},
        {"ArcCosH(1)", TComplex::ArcCosH(TComplex::One), 0, 0},
        {"CosH(iπ)", TComplex::CosH(TComplex(0, Pi)), -1, 0},
        {"Sqrt(-4)", TComplex::Sqrt(TComplex(-4)), 0, 2},
    };
    // An absolute 1e-12 tolerance is enough here because no expected part is larger than π.
    for (const auto& c : cases) {
        EXPECT_NEAR(c.actual.Real, c.re, 1e-12) << c.what;
        EXPECT_NEAR(c.actual.Imaginary, c.im, 1e-12) << c.what;
    }
    // The 1e-16 that rounding leaves in a part that should be 0 is defuzzed away.
    for (const TComplex& value : {TComplex::Power(TComplex::OneI, 2), TComplex::Exp(TComplex(0, Pi)),
                                  TComplex::Sin(TComplex(Pi)), TComplex::CosH(TComplex(0, Pi))})
        EXPECT_TRUE(value.Imaginary == 0.0 && value.Real == std::round(value.Real)) << Show(value);
    // Without defuzzing the same formula keeps it.
    EXPECT_NE(TUndefuzzedComplex::Exp(TUndefuzzedComplex(0, Pi)).Imaginary, 0.0);
}

} // namespace
