/*
 * Computes radix-2 FFTs. FftTransform copies the input pair into the output pair in bit-reversed
 * order, then runs log2 n butterfly stages in place on the output. FftForward and FftInverse only
 * choose the sign of the angle, and the inverse also divides by n.
 */
#include "tools/auralisation/fourier.h"

#include "engine/engine_error.h"

#include <cmath>
#include <string>

namespace {

constexpr double TwoPi = 6.283185307179586;

} // namespace

bool FftIsPowerOfTwo(long n)
{
    // Sizes above 2^19 are refused, so every index fits in FftBitLimit bits.
    if (n < 2 || n > (1L << (FftBitLimit - 1)))
        return false;
    return (n & (n - 1)) == 0;
}

int FftBitsNeeded(long n)
{
    // For 8192 this gives 13.
    for (int bit = 0; bit <= FftBitLimit; ++bit)
        if (n & (1L << bit))
            return bit;
    return 0;
}

long FftReverseBits(long index, int bitCount)
{
    long reversed = 0;
    for (int bit = 0; bit < bitCount; ++bit) {
        // With bitCount 3, 6 (110) becomes 3 (011) and 1 (001) becomes 4 (100).
        reversed = (reversed << 1) | (index & 1);
        index >>= 1;
    }
    return reversed;
}

void FftTransform(long n, const TVector& realIn, const TVector& imagIn, TVector& realOut, TVector& imagOut,
                  double angle)
{
    // A bad size is the caller's fault; it is reported, never left to end the program.
    if (!FftIsPowerOfTwo(n))
        throw EngineError("Error in procedure Fourier:  NumSamples=" + std::to_string(n) +
                          " is not a positive integer power of 2.");
    const auto size = static_cast<std::size_t>(n);
    if (realIn.size() < size || imagIn.size() < size || realOut.size() < size || imagOut.size() < size)
        throw EngineError("Fourier transform of " + std::to_string(n) + " points given shorter vectors.");

    const int bits = FftBitsNeeded(n);
    // The input pair is only read here, which is why it must differ from the output pair.
    for (long i = 0; i < n; ++i) {
        const auto j = static_cast<std::size_t>(FftReverseBits(i, bits));
        realOut[j] = realIn[static_cast<std::size_t>(i)];
        imagOut[j] = imagIn[static_cast<std::size_t>(i)];
    }

    long half = 1;
    for (long block = 2; block <= n; block <<= 1) {
        // One sine pair per block size; the twiddle turns by the recurrence.
        const double delta = angle / static_cast<double>(block);
        const double sinHalf = std::sin(0.5 * delta);
        // alpha is 1 − cos delta written as 2 sin²(delta/2), which keeps its precision when delta
        // is small.
        const double alpha = 2.0 * sinHalf * sinHalf;
        const double beta = std::sin(delta);
        for (long start = 0; start < n; start += block) {
            double ar = 1.0;
            double ai = 0.0;
            for (long j = start; j < start + half; ++j) {
                const auto uj = static_cast<std::size_t>(j);
                const auto uk = static_cast<std::size_t>(j + half);
                const double tr = ar * realOut[uk] - ai * imagOut[uk];
                const double ti = ar * imagOut[uk] + ai * realOut[uk];
                realOut[uk] = realOut[uj] - tr;
                imagOut[uk] = imagOut[uj] - ti;
                realOut[uj] += tr;
                imagOut[uj] += ti;
                // Multiplies (ar, ai) by e^(i delta), because 1 − alpha is cos delta and beta is
                // sin delta. In block 2 only the twiddle 1 is used, so that stage gives a + b and
                // a − b.
                const double nextAi = ai - (alpha * ai - beta * ar);
                const double nextAr = ar - (alpha * ar + beta * ai);
                ar = nextAr;
                ai = nextAi;
            }
        }
        half = block;
    }
}

void FftForward(long n, const TVector& realIn, const TVector& imagIn, TVector& realOut, TVector& imagOut)
{
    FftTransform(n, realIn, imagIn, realOut, imagOut, TwoPi);
}

void FftInverse(long n, const TVector& realIn, const TVector& imagIn, TVector& realOut, TVector& imagOut)
{
    FftTransform(n, realIn, imagIn, realOut, imagOut, -TwoPi);
    // Dividing by n makes forward followed by inverse return the input.
    const double scale = static_cast<double>(n);
    for (long i = 0; i < n; ++i) {
        realOut[static_cast<std::size_t>(i)] /= scale;
        imagOut[static_cast<std::size_t>(i)] /= scale;
    }
}
