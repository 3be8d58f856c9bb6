// The FFT with its sign convention (+2 pi forward), the twiddle recurrence and the
// inverse that divides by N.

#include "tools/auralisation/fourier.h"

#include "engine/engine_error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

namespace {

// AllocVector takes the highest index, so n - 1 gives n zeroed elements (the Matrices test below
// shows that 8191 gives 8192).
struct Complex {
    TVector Re, Im;
    explicit Complex(long n)
    {
        AllocVector(Re, n - 1);
        AllocVector(Im, n - 1);
    }
};

TEST(Fourier, ImpulseGivesAFlatSpectrumAndComesBack)
{
    constexpr long n = 8192;
    Complex x(n), X(n), back(n);
    // A unit impulse at 0 with every other sample zero, so each bin sums to e^0 = 1.
    x.Re[0] = 1;
    FftForward(n, x.Re, x.Im, X.Re, X.Im);
    for (long k = 0; k < n; ++k) {
        ASSERT_NEAR(X.Re[static_cast<std::size_t>(k)], 1.0, 1e-12) << k;
        ASSERT_NEAR(X.Im[static_cast<std::size_t>(k)], 0.0, 1e-12) << k;
    }
    // The 8192 ones sum to 8192 at sample 0, and the inverse's scaling brings that back to 1.
    FftInverse(n, X.Re, X.Im, back.Re, back.Im);
    EXPECT_NEAR(back.Re[0], 1.0, 1e-12);
    for (long i = 1; i < n; ++i)
        ASSERT_NEAR(back.Re[static_cast<std::size_t>(i)], 0.0, 1e-12) << i;
}

TEST(Fourier, OnePeriodOfACosineLandsInBinsOneAndSeven)
{
    Complex x(8), X(8);
    for (std::size_t i = 0; i < 8; ++i)
        x.Re[i] = std::cos(2 * std::numbers::pi * static_cast<double>(i) / 8);
    FftForward(8, x.Re, x.Im, X.Re, X.Im);
    for (std::size_t k = 0; k < 8; ++k) {
        EXPECT_NEAR(X.Re[k], k == 1 || k == 7 ? 4.0 : 0.0, 1e-12) << k;
        EXPECT_NEAR(X.Im[k], 0.0, 1e-12) << k;
    }
}

TEST(Fourier, SignConventionIsPlusForward)
{
    // x[n] = e^(-2 pi i n / 8) meets the kernel e^(+2 pi i n k / 8) at k = 1.
    Complex x(8), X(8);
    for (std::size_t i = 0; i < 8; ++i) {
        x.Re[i] = std::cos(2 * std::numbers::pi * static_cast<double>(i) / 8);
        x.Im[i] = -std::sin(2 * std::numbers::pi * static_cast<double>(i) / 8);
    }
    FftForward(8, x.Re, x.Im, X.Re, X.Im);
    // With the plus-sign kernel, the product at k = 1 is 1 for every n, so it sums to 8. A
    // minus-sign transform would put the 8 in bin 7 instead.
    EXPECT_NEAR(X.Re[1], 8.0, 1e-12);
    EXPECT_NEAR(X.Re[7], 0.0, 1e-12);
}

TEST(Fourier, TwoPointsGiveSumAndDifference)
{
    Complex x(2), X(2);
    x.Re = {3, 5};
    x.Im = {1, -2};
    FftForward(2, x.Re, x.Im, X.Re, X.Im);
    // Bin 0 is x0 + x1 = (3+5, 1-2) = (8, -1). Bin 1 is x0 - x1 = (3-5, 1+2) = (-2, 3). At N = 2
    // the sign convention makes no difference.
    EXPECT_DOUBLE_EQ(X.Re[0], 8);
    EXPECT_DOUBLE_EQ(X.Im[0], -1);
    EXPECT_DOUBLE_EQ(X.Re[1], -2);
    EXPECT_DOUBLE_EQ(X.Im[1], 3);
}

TEST(Fourier, ForwardThenInverseReturnsAnySignal)
{
    constexpr long n = 4096;
    // The fixed seed keeps the random signal, and so any failure, the same on every run.
    std::mt19937 random(7);
    std::normal_distribution<double> noise;
    Complex x(n), X(n), back(n);
    for (std::size_t i = 0; i < n; ++i) {
        x.Re[i] = noise(random);
        x.Im[i] = noise(random);
    }
    FftForward(n, x.Re, x.Im, X.Re, X.Im);
    FftInverse(n, X.Re, X.Im, back.Re, back.Im);
    for (std::size_t i = 0; i < n; ++i) {
        // The tolerance is looser than in the impulse tests, since these values have unit spread.
        ASSERT_NEAR(back.Re[i], x.Re[i], 1e-9) << i;
        ASSERT_NEAR(back.Im[i], x.Im[i], 1e-9) << i;
    }
}

TEST(Fourier, PowersOfTwo)
{
    const struct {
        long N;
        bool Power;
    } cases[] = {{0, false},   {1, false},     {2, true},        {3, false}, {6, false},
                 {8192, true}, {524288, true}, {1048576, false}, {-4, false}};
    for (const auto& c : cases)
        EXPECT_EQ(FftIsPowerOfTwo(c.N), c.Power) << c.N;
    // 8192 = 2^13 needs 13 bits, and 0 needs none.
    EXPECT_EQ(FftBitsNeeded(8192), 13);
    EXPECT_EQ(FftBitsNeeded(0), 0);
}

TEST(Fourier, ReversesTheLowBits)
{
    // Reversal stays within the given width. 1 in 13 bits becomes bit 12, which is 4096. 6 = 110
    // in 3 bits becomes 011, which is 3.
    EXPECT_EQ(FftReverseBits(1, 13), 4096);
    EXPECT_EQ(FftReverseBits(6, 3), 3);
    EXPECT_EQ(FftReverseBits(4096, 13), 1);
}

TEST(Fourier, AnotherSizeIsReportedNotFatal)
{
    Complex x(6), X(6);
    try {
        // 6 is not a power of two, so the call throws an EngineError with exactly this text
        // instead of aborting.
        FftForward(6, x.Re, x.Im, X.Re, X.Im);
        FAIL() << "no error";
    } catch (const EngineError& error) {
        EXPECT_STREQ(error.what(),
                     "Error in procedure Fourier:  NumSamples=6 is not a positive integer power of 2.");
    }
    Complex small(4), out(8);
    // A size of 8 over vectors of only 4 elements also throws, so the vector lengths are checked
    // against the size.
    EXPECT_THROW(FftForward(8, small.Re, small.Im, out.Re, out.Im), EngineError);
}

TEST(Matrices, AllocVectorGivesZerosOrEmpties)
{
    TVector v{1, 2, 3};
    // Reallocating replaces the old contents: the 1, 2, 3 are gone and every element is zero.
    AllocVector(v, 8191);
    ASSERT_EQ(v.size(), 8192u);
    for (double value : v)
        ASSERT_EQ(value, 0.0);
    // A highest index of -1 means zero elements.
    AllocVector(v, -1);
    EXPECT_TRUE(v.empty());
}

} // namespace
