/*
 * Checks the plain complex helpers against std::complex. The four operations, the modulus, cosh
 * and sinh must agree within tolerance, and tiny values must not be rounded to zero. Square roots
 * near the negative real axis must land on the branch with a non-negative real part, and a zero
 * divisor or the root of zero must raise EngineError. The real wrappers must equal their std
 * counterparts exactly.
 */
#include "engine/engine_error.h"
#include "engine/plain_complex.h"
#include "engine/real_helpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>

namespace {

TEST(PlainComplex, OperationsMatchTheTextbookWithoutDefuzzing)
{
    // The 1e-13 pair checks that tiny parts survive; the tolerance scales with the expected
    // modulus, so for that pair the check is nearly exact.
    const std::complex<double> values[] = {{3, -4}, {-0.5, 2.25}, {1e-13, 1e-14}, {-7, 0}};
    for (const auto& a : values)
        for (const auto& b : values) {
            const TCmplx x = CMake(a.real(), a.imag());
            const TCmplx y = CMake(b.real(), b.imag());
            const std::complex<double> expected[] = {a + b, a - b, a * b, a / b};
            const TCmplx actual[] = {CAdd(x, y), CSub(x, y), CMul(x, y), CDiv(x, y)};
            for (int i = 0; i < 4; ++i) {
                EXPECT_NEAR(actual[i].re, expected[i].real(), 1e-9 * std::abs(expected[i]));
                EXPECT_NEAR(actual[i].im, expected[i].imag(), 1e-9 * std::abs(expected[i]));
            }
        }
    // No tolerance: tiny values stay as they are.
    EXPECT_EQ(CMul(CMake(1e-7, 0), CMake(1e-7, 0)).re, 1e-7 * 1e-7);
    EXPECT_DOUBLE_EQ(CDiv(CMake(1, 0), CMake(1e-7, 0)).re, 1e7);
    EXPECT_EQ(CAbs(CMake(3, 4)), 5.0);

    const std::complex<double> w(0.7, -1.3);
    const TCmplx cosh = CCosh(CMake(w.real(), w.imag()));
    const TCmplx sinh = CSinh(CMake(w.real(), w.imag()));
    EXPECT_NEAR(cosh.re, std::cosh(w).real(), 1e-14);
    EXPECT_NEAR(cosh.im, std::cosh(w).imag(), 1e-14);
    EXPECT_NEAR(sinh.re, std::sinh(w).real(), 1e-14);
    EXPECT_NEAR(sinh.im, std::sinh(w).imag(), 1e-14);
}

TEST(PlainComplex, SquareRootNearTheNegativeRealAxis)
{
    struct Case {
        double re, im;
        double rootRe, rootIm;
    };
    // The sign of a tiny imaginary part picks the side of the cut: the root of -4∓0.001i is about
    // 0.00025∓2i, the real part being |im|/(2·2).
    const Case cases[] = {
        {-4, 0, 0, 2},
        {-4, -0.001, 0.00025, -2},
        {-4, 0.001, 0.00025, 2},
        {4, 0, 2, 0},
        {-3, -4, 1, -2},
        // Unlike TComplex::Sqrt, tiny values get their true root.
        {0, 1e-13, 2.2360679774997897e-7, 2.2360679774997897e-7},
    };
    for (const auto& c : cases) {
        const TCmplx root = CSqrt(CMake(c.re, c.im));
        EXPECT_NEAR(root.re, c.rootRe, 1e-6 * std::abs(c.rootRe) + 1e-9) << c.re << " " << c.im;
        EXPECT_NEAR(root.im, c.rootIm, 1e-6 * std::abs(c.rootIm) + 1e-9) << c.re << " " << c.im;
        // Every root has a non-negative real part, the principal branch.
        EXPECT_GE(root.re, 0.0);
    }
}

TEST(PlainComplex, ZeroDivisorAndRootOfZeroStopTheCalculation)
{
    EXPECT_THROW(CDiv(CMake(1, 0), CMake(0, 0)), EngineError);
    EXPECT_THROW(CSqrt(CMake(0, 0)), EngineError);
}

TEST(RealHelpers, Wrappers)
{
    EXPECT_EQ(RealSqr(-3), 9.0);
    EXPECT_EQ(RealAbs(-2.5), 2.5);
    EXPECT_EQ(RealSin(0.5), std::sin(0.5));
    EXPECT_EQ(RealCos(0.5), std::cos(0.5));
}

} // namespace
