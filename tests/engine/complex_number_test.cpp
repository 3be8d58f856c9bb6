/*
 * Checks the arithmetic core of TComplex: how From sets tiny parts to exactly zero, how division
 * refuses near-zero divisors, and the tolerant equality and comparisons. It also covers square
 * roots, polar construction, the constants and the status properties. Most tests run a table of
 * cases through one loop and compare each part against std::complex or a hand value.
 * SameComponents is used where a value must be exact, with NaN matching NaN. TUndefuzzedComplex
 * sits beside TComplex to show it shares the formulas but keeps the tiny parts, with the
 * DefuzzComplexAtZero flag as the difference.
 */
#include "engine/complex_number.h"
#include "engine/engine_error.h"
#include "engine/undefuzzed_complex.h"
#include "tests/fixtures/engine_errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdint>
#include <functional>
#include <limits>
#include <numbers>
#include <string>

namespace {

constexpr double Pi = std::numbers::pi;

// An empty fixture that only groups these tests under the ComplexNumber name for TEST_F.
class ComplexNumber : public ::testing::Test {};

// Uses an absolute tolerance on each part; callers loosen it to 1e-9 where the values grow large.
void ExpectNear(const TComplex& actual, double re, double im, double tolerance = 1e-12)
{
    EXPECT_NEAR(actual.Real, re, tolerance);
    EXPECT_NEAR(actual.Imaginary, im, tolerance);
}

TEST_F(ComplexNumber, FromDefuzzesAndTheUndefuzzedTypeKeepsTinyParts)
{
    // 1e-13 is below the cut-off, so the real part becomes exactly 0 while 5 is kept.
    const TComplex on = TComplex::From(1e-13, 5);
    EXPECT_EQ(on.Real, 0.0);
    EXPECT_EQ(on.Imaginary, 5.0);
    // A part of size 1e-12 is still zeroed but 2e-12 is kept, so the cut-off lies between the two
    // and applies to each part on its own.
    EXPECT_EQ(TComplex::From(-1e-12, 2e-12).Real, 0.0);
    EXPECT_EQ(TComplex::From(-1e-12, 2e-12).Imaginary, 2e-12);
    // Products and sums are built through From as well.
    EXPECT_EQ((TComplex(1e-7) * TComplex(1e-7)).Real, 0.0);
    // Adding 0.0 leaves an imaginary part of 1e-13, which the sum's From sets to 0. The 1e-7 ·
    // 1e-7 = 1e-14 above is zeroed in the same way.
    EXPECT_EQ((TComplex(1.0, 1e-13) + 0.0).Imaginary, 0.0);
    // Conversions and constructors store their values unchanged.
    EXPECT_EQ(TComplex(1e-13).Real, 1e-13);
    // Non-finite components pass through.
    EXPECT_TRUE(std::isinf(TComplex::From(INFINITY, NAN).Real));
    // Only small finite parts are zeroed; infinity and NaN come through as they are.
    EXPECT_TRUE(std::isnan(TComplex::From(INFINITY, NAN).Imaginary));

    // The undefuzzed arithmetic keeps what TComplex sets to zero, with the same formulas.
    EXPECT_EQ(TUndefuzzedComplex::From(1e-13, 5).Real, 1e-13);
    // DOUBLE_EQ is used because 1e-7 · 1e-7 rounds to within a few ulps of 1e-14, not necessarily
    // onto it.
    EXPECT_DOUBLE_EQ((TUndefuzzedComplex(1e-7) * TUndefuzzedComplex(1e-7)).Real, 1e-14);
    EXPECT_EQ(TUndefuzzedComplex(1e-13).Real, 1e-13);
    EXPECT_EQ((TUndefuzzedComplex(1.0, 1e-13) + 0.0).Imaginary, 1e-13);
    const TUndefuzzedComplex a(3, -4), b(-0.5, 2.25);
    const TComplex fa(3, -4), fb(-0.5, 2.25);
    // The cast lets TComplex's tolerant == compare the products. No part of these results is near
    // zero, so the exact part checks below show that both types give identical doubles.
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
    // A complex divisor is judged by its squared modulus. 2e-6 gives 4e-12 and is accepted, with 1
    // / 2e-6 = 500000. 1e-6 gives about 1e-12 and is refused, as is (7e-7, 7e-7), whose 4.9e-13 +
    // 4.9e-13 = 9.8e-13 is also below. A real divisor is judged by its own value, so 1e-7 passes
    // with 1 / 1e-7 = 1e7.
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
    };
    // Refused cases check only the error text. The others check the real part of the quotient,
    // which is all the table records.
    for (const auto& c : cases) {
        if (c.refused) {
            EXPECT_EQ(ErrorOf([&] { c.divide(); }), "Division by zero") << c.what;
        } else {
            EXPECT_DOUBLE_EQ(c.divide().Real, c.re) << c.what;
        }
    }
    // Without defuzzing the same divisors are refused.
    EXPECT_EQ(ErrorOf([] { TUndefuzzedComplex(1, 0) / TUndefuzzedComplex(1e-7, 0); }), "Division by zero");
    // Both the complex and the real-dividend forms of the undefuzzed type refuse 1e-7, so the
    // refusal does not depend on From's zeroing.
    EXPECT_EQ(ErrorOf([] { 1.0 / TUndefuzzedComplex(1e-7, 0); }), "Division by zero");
}

TEST_F(ComplexNumber, ArithmeticMatchesTheTextbookAwayFromZero)
{
    // Every pair is tried, including each value with itself. None is near zero, so no division is
    // refused.
    const std::complex<double> values[] = {{3, -4}, {-0.5, 2.25}, {1e3, 1e-3}, {-7, -8}};
    for (const auto& a : values)
        for (const auto& b : values) {
            const TComplex x(a.real(), a.imag());
            const TComplex y(b.real(), b.imag());
            const std::complex<double> sum = a + b, product = a * b, quotient = a / b;
            ExpectNear(x + y, sum.real(), sum.imag());
            // Products and quotients get 1e-9 because (1e3 + 1e-3i) squared is about 1e6 in size,
            // where one rounding step is already near 1e-10.
            ExpectNear(x * y, product.real(), product.imag(), 1e-9);
            ExpectNear(x / y, quotient.real(), quotient.imag(), 1e-9);
            ExpectNear(-x, -a.real(), -a.imag());
        }
    // The mixed forms give 2 - (3 + 4i) = -1 - 4i and 6 / 2i = -3i.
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
    // On the negative real axis, the sign of the input's imaginary part sets the sign of the
    // root's. So -4 - 0.001i gives 0.00025 - 2i, and -4 + 0.001i gives 0.00025 + 2i.
    const Case cases[] = {
        {-4, 0, 0, 2}, {-4, -0.001, 0.00025, -2}, {-4, 0.001, 0.00025, 2}, {4, 0, 2, 0},
        {3, 4, 2, 1},  {-3, -4, 1, -2},           {0, -8, 2, -2},
    };
    for (const auto& c : cases) {
        const TComplex root = TComplex::Sqrt(TComplex(c.x, c.y));
        EXPECT_NEAR(root.Real, c.re, 1e-6) << c.x << " " << c.y;
        EXPECT_NEAR(root.Imaginary, c.im, 1e-6) << c.x << " " << c.y;
        // The real part of the principal root is never negative, and this is checked for every
        // case.
        EXPECT_GE(root.Real, 0.0);
        // Squaring the root must give back the input to within 1e-12. This is stricter than the
        // 1e-6 match to the rounded expected values in the table.
        const TComplex square = root * root;
        EXPECT_NEAR(square.Real, c.x, 1e-12);
        EXPECT_NEAR(square.Imaginary, c.y, 1e-12);
    }
    // A value that tests as zero is its own root, unchanged.
    const TComplex tiny(0, 1e-13);
    // Both parts are compared exactly, so a root that was computed or defuzzed would fail.
    EXPECT_EQ(TComplex::Sqrt(tiny).Imaginary, 1e-13);
    EXPECT_EQ(TComplex::Sqrt(tiny).Real, 0.0);
}

TEST_F(ComplexNumber, EqualityAllowsTheZeroTolerance)
{
    // Same value within 1e-12 relative (at least 1e-12 absolute).
    EXPECT_TRUE(TComplex(1, 0) == TComplex(1 + 1e-13, 0));
    // The tolerance grows with size: at 1e6 it is 1e6 · 1e-12 = 1e-6, so a difference of 1e-7
    // counts as equal and 1e-5 does not.
    EXPECT_TRUE(TComplex(1e6, 0) == TComplex(1e6 + 1e-7, 0));
    EXPECT_TRUE(TComplex(1e6, 0) != TComplex(1e6 + 1e-5, 0));
    EXPECT_TRUE(TComplex(0, 1e-13) == TComplex::Zero);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // NaN parts never compare equal, so != holds even between the same NaNs.
    EXPECT_TRUE(TComplex(nan, nan) != TComplex(nan, nan));
}

TEST_F(ComplexNumber, ModulusAndSquare)
{
    EXPECT_EQ(TComplex::Abs(TComplex(3, 4)), 5.0);
    EXPECT_EQ(TComplex::AbsSqr(TComplex(3, 4)), 25.0);
    const TComplex iSquared = TComplex::Sqr(TComplex::OneI);
    EXPECT_EQ(iSquared.Real, -1.0);
    EXPECT_EQ(iSquared.Imaginary, 0.0);
    // The square is built through From.
    EXPECT_EQ(TComplex::Sqr(TComplex(1e-7, 0)).Real, 0.0);

    // e^(iπ): the 1.2e-16 left in the imaginary part survives only without defuzzing.
    EXPECT_EQ(TComplex::Exp(TComplex(0, Pi)).Imaginary, 0.0);
    // Both parts of e^(iπ) are compared exactly, not within a tolerance.
    EXPECT_EQ(TComplex::Exp(TComplex(0, Pi)).Real, -1.0);
    EXPECT_NE(TUndefuzzedComplex::Exp(TUndefuzzedComplex(0, Pi)).Imaginary, 0.0);
}

TEST_F(ComplexNumber, ElementaryFunctionsMatchTheTextbook)
{
    const std::complex<double> w(0.3, -0.4);
    const TComplex z(w.real(), w.imag());
    struct Case {
        const char* name;
        TComplex actual;
        std::complex<double> expected;
    };
    const Case cases[] = {
        {"SinH", TComplex::SinH(z), std::sinh(w)},
        {"CosH", TComplex::CosH(z), std::cosh(w)},
        {"Exp", TComplex::Exp(z), std::exp(w)},
        {"Sqr", TComplex::Sqr(z), w * w},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(c.actual.Real, c.expected.real(), 1e-12) << c.name;
        EXPECT_NEAR(c.actual.Imaginary, c.expected.imag(), 1e-12) << c.name;
    }
}

// Bitwise-equal components, where NaN equals NaN: the constants and special values are exact.
bool SameComponents(const TComplex& a, double re, double im)
{
    const auto same = [](double x, double y) { return (std::isnan(x) && std::isnan(y)) || x == y; };
    return same(a.Real, re) && same(a.Imaginary, im);
}

TEST_F(ComplexNumber, ConstructionAndConstantsGiveTheirValues)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        TComplex value;
        double re, im;
    };
    // FromPolar(-1, 0) keeps the sign and gives -1 rather than turning it into 1 at angle π.
    // FromPolar(3, π) leaves about 3.7e-16 in the imaginary part, which is zeroed, so both compare
    // exactly. ComplexInfinity is NaN in both parts, and the real infinities have an imaginary
    // part of exactly 0.
    const Case cases[] = {
        {"From(real)", TComplex::From(2.5), 2.5, 0},
        {"From(real) defuzzed", TComplex::From(-1e-13), 0, 0},
        {"From(real, imaginary)", TComplex::From(3, -4), 3, -4},
        {"From defuzzes each part", TComplex::From(1e-13, 5), 0, 5},
        {"From keeps 2e-12", TComplex::From(2e-12, -1e-12), 2e-12, 0},
        // 2·cos(π/2) is 1.2e-16, which From sets to exactly 0.
        {"FromPolar on the imaginary axis", TComplex::FromPolar(2, Pi / 2), 0, 2},
        {"FromPolar of a negative modulus", TComplex::FromPolar(-1, 0), -1, 0},
        {"FromPolar at π", TComplex::FromPolar(3, Pi), -3, 0},
        {"conversion from a real keeps tiny values", TComplex(1e-13), 1e-13, 0},
        {"conversion from an integer", TComplex(7), 7, 0},
        {"conversion from a 64-bit integer", TComplex(static_cast<double>(std::int64_t{1} << 40)), 1099511627776.0, 0},
        {"One", TComplex::One, 1, 0},
        {"Neg", TComplex::Neg, -1, 0},
        {"OneI", TComplex::OneI, 0, 1},
        {"NegI", TComplex::NegI, 0, -1},
        {"HalfPi", TComplex::HalfPi, Pi / 2, 0},
        {"Zero", TComplex::Zero, 0, 0},
        {"ComplexInfinity", TComplex::ComplexInfinity, nan, nan},
        {"PositiveInfinity", TComplex::PositiveInfinity, inf, 0},
        {"NegativeInfinity", TComplex::NegativeInfinity, -inf, 0},
    };
    for (const auto& c : cases)
        EXPECT_TRUE(SameComponents(c.value, c.re, c.im))
            << c.what << ": (" << c.value.Real << ", " << c.value.Imaginary << ")";
    // 2·cos(π/3) and 2·sin(π/3) are not exact as doubles, so this case is checked with a tolerance
    // instead of SameComponents.
    ExpectNear(TComplex::FromPolar(2, Pi / 3), 1, std::sqrt(3.0));
}

TEST_F(ComplexNumber, PropertiesTellModulusPhaseZeroAndTheSpecialValues)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        TComplex value;
        double modulus, phase;
        bool zero, infinite, complexInfinite, oneNaN;
    };
    // Modulus returns the squared size, 25 for 3 + 4i, which matches AbsSqr. IsZero holds for
    // (1e-12, -1e-12) but not for (1e-11, 0), even though both squares (2e-24 and 1e-22) are tiny.
    // NaN in both parts counts as complex infinity, while NaN in exactly one part is what IsNaN
    // reports. One infinite part is enough for IsInfinite.
    const Case cases[] = {
        {{3, 4}, 25, std::atan2(4.0, 3.0), false, false, false, false},
        {{-1, 0}, 1, Pi, false, false, false, false},
        {{0, -2}, 4, -Pi / 2, false, false, false, false},
        {{-2, -2}, 8, -3 * Pi / 4, false, false, false, false},
        {{1e-12, -1e-12}, 2e-24, -Pi / 4, true, false, false, false},
        {{1e-11, 0}, 1e-22, 0, false, false, false, false},
        {{inf, 0}, inf, 0, false, true, false, false},
        {{1, -inf}, inf, -Pi / 2, false, true, false, false},
        {{nan, nan}, nan, nan, false, false, true, false},
        {{nan, 1}, nan, nan, false, false, false, true},
        {{1, nan}, nan, nan, false, false, false, true},
    };
    for (const auto& c : cases) {
        const std::string what = std::to_string(c.value.Real) + ", " + std::to_string(c.value.Imaginary);
        // With a NaN part the modulus is NaN, and the phase is not checked because there is no
        // angle to compare.
        if (std::isnan(c.modulus)) {
            EXPECT_TRUE(std::isnan(c.value.Modulus())) << what;
        } else {
            EXPECT_DOUBLE_EQ(c.value.Modulus(), c.modulus) << what;
            // Ties Modulus to AbsSqr, so a change to either one shows up here.
            EXPECT_DOUBLE_EQ(c.value.Modulus(), TComplex::AbsSqr(c.value)) << what;
            EXPECT_DOUBLE_EQ(c.value.Phase(), c.phase) << what;
        }
        EXPECT_EQ(c.value.IsZero(), c.zero) << what;
        EXPECT_EQ(c.value.IsInfinite(), c.infinite) << what;
        EXPECT_EQ(c.value.IsComplexInfinite(), c.complexInfinite) << what;
        EXPECT_EQ(c.value.IsNaN(), c.oneNaN) << what;
    }
}

TEST_F(ComplexNumber, EveryOperatorFormMatchesTheTextbookAndIsDefuzzed)
{
    const std::complex<double> a(3, -4), b(-0.5, 2.25);
    const TComplex x(a.real(), a.imag()), y(b.real(), b.imag());
    // 1.75 is exact in binary, so the real-operand forms add no rounding of their own.
    const double r = 1.75;
    struct Case {
        const char* form;
        TComplex actual;
        std::complex<double> expected;
    };
    const Case cases[] = {
        {"complex + complex", x + y, a + b},
        {"real + complex", r + y, r + b},
        {"complex + real", x + r, a + r},
        {"complex - complex", x - y, a - b},
        {"real - complex", r - y, r - b},
        {"complex - real", x - r, a - r},
        {"complex * complex", x * y, a * b},
        {"real * complex", r * y, r * b},
        {"complex * real", x * r, a * r},
        {"complex / complex", x / y, a / b},
        {"real / complex", r / y, r / b},
        {"complex / real", x / r, a / r},
        {"unary -", -x, -a},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(c.actual.Real, c.expected.real(), 1e-12) << c.form;
        EXPECT_NEAR(c.actual.Imaginary, c.expected.imag(), 1e-12) << c.form;
    }
    // Every result goes through From: a part that tests as zero comes out as exactly 0.
    struct Defuzzed {
        const char* form;
        TComplex actual;
        double re, im;
    };
    const double t = std::ldexp(1.0, -23); // about 1.2e-7, so t·t tests as zero
    // t·t is 2^-46, about 1.4e-14, so (t, t)·(t, -t) has real part 2t² ≈ 2.8e-14 and imaginary
    // part 0, and both are zeroed. The divisions leave 5e-13 in the real part (1e-12 / 2 and 2e-12
    // / 4), which From drops. 1 / (1e6 + 1e-3i) has an imaginary part near -1e-15, which is
    // dropped, while its real part 1e-6 is kept.
    const Defuzzed defuzzed[] = {
        {"complex * complex", TComplex(t, t) * TComplex(t, -t), 0, 0},
        {"real * complex", t * TComplex(t, 3), 0, 3 * t},
        {"complex * real", TComplex(3, t) * t, 3 * t, 0},
        {"complex + real", TComplex(1, 1e-13) + 0.0, 1, 0},
        {"real + complex", 0.0 + TComplex(1e-13, 1), 0, 1},
        {"complex - real", TComplex(1, 1e-13) - 0.0, 1, 0},
        {"real - complex", 0.0 - TComplex(1e-13, 1), 0, -1},
        {"unary -", -TComplex(1e-13, 2), 0, -2},
        {"complex / real", TComplex(1e-12, 2) / 2.0, 0, 1},
        {"complex / complex", TComplex(2e-12, 4) / TComplex(4, 0), 0, 1},
        {"real / complex", 1.0 / TComplex(1e6, 1e-3), 1e-6, 0},
    };
    for (const auto& c : defuzzed)
        EXPECT_TRUE(SameComponents(c.actual, c.re, c.im))
            << c.form << ": (" << c.actual.Real << ", " << c.actual.Imaginary << ")";
}

TEST_F(ComplexNumber, ComparisonsKnowOnlyEquality)
{
    struct Case {
        TComplex left, right;
        bool equal;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {{2, 3}, {2, 3}, true},
        {{2, 3}, {2, 4}, false},
        {{2, 4}, {2, 3}, false},
        {{1, 0}, {1 + 1e-13, 0}, true},
        {{0, 1e-13}, TComplex::Zero, true},
        {{1e6, 0}, {1e6 + 1e-5, 0}, false},
        {{nan, nan}, {nan, nan}, false},
    };
    for (const auto& c : cases) {
        const std::string what = std::to_string(c.left.Real) + "," + std::to_string(c.left.Imaginary) + " vs " +
                                 std::to_string(c.right.Real) + "," + std::to_string(c.right.Imaginary);
        EXPECT_EQ(c.left == c.right, c.equal) << what;
        EXPECT_EQ(c.left != c.right, !c.equal) << what;
        // No order is defined: < and > are false for every pair, and <= and >= hold only when the
        // values are equal.
        EXPECT_FALSE(c.left < c.right) << what;
        EXPECT_FALSE(c.left > c.right) << what;
        EXPECT_EQ(c.left <= c.right, c.equal) << what;
        EXPECT_EQ(c.left >= c.right, c.equal) << what;
        EXPECT_EQ(TComplex::Equals(c.left, c.right), c.equal) << what;
        // Compare gives 0 for equal values and -1 otherwise in either argument order, so it
        // reports inequality but not a direction.
        EXPECT_EQ(TComplex::Compare(c.left, c.right), c.equal ? 0 : -1) << what;
        EXPECT_EQ(TComplex::Compare(c.right, c.left), c.equal ? 0 : -1) << what;
    }
}

TEST_F(ComplexNumber, TheUndefuzzedKindIsTheSameNumberWithTheSwitchOff)
{
    // The flag is a compile-time constant of each type: true for TComplex and false for
    // TUndefuzzedComplex.
    static_assert(TComplex::DefuzzComplexAtZero);
    static_assert(!TUndefuzzedComplex::DefuzzComplexAtZero);
    EXPECT_EQ(TComplex::From(1e-13, 5).Real, 0.0);
    EXPECT_EQ(TUndefuzzedComplex::From(1e-13, 5).Real, 1e-13);
}

} // namespace
