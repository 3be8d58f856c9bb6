#pragma once

// Radix-2 fast Fourier transform of complex data held as separate real and imaginary
// vectors. The forward transform is X[k] = sum x[n] e^(+2 pi i n k / N); the inverse
// uses the opposite sign and divides by N, so the two undo each other.

#include "tools/auralisation/matrices.h"

// The transforms handle powers of two up to 2^(FftBitLimit - 1).
constexpr int FftBitLimit = 20;

// True for 2, 4, 8, ... up to 2^(FftBitLimit - 1); false for 0 and 1.
bool FftIsPowerOfTwo(long n);
// The index of the lowest set bit of n (log2 n for a power of two); 0 when none is set.
int FftBitsNeeded(long n);
// The lowest `bitCount` bits of `index` in reverse order.
long FftReverseBits(long index, int bitCount);

// The transform with the angle numerator `angle` (2 pi forward, -2 pi inverse), into the
// output pair. The four vectors hold at least n entries each; the output pair is distinct
// from the input pair. An n that is no power of two raises EngineError.
void FftTransform(long n, const TVector& realIn, const TVector& imagIn, TVector& realOut, TVector& imagOut,
                  double angle);
void FftForward(long n, const TVector& realIn, const TVector& imagIn, TVector& realOut, TVector& imagOut);
void FftInverse(long n, const TVector& realIn, const TVector& imagIn, TVector& realOut, TVector& imagOut);
