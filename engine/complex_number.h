#pragma once

#include "engine/complex_arithmetic.h"

// A complex number of two doubles. Arithmetic builds its results through From,
// which defuzzes them: each component of magnitude at most 1e-12 becomes
// exactly 0. Every division refuses a divisor whose squared modulus is at most
// 1e-12 ("Division by zero"). The constructors store their values unchanged.
// TUndefuzzedComplex (undefuzzed_complex.h) computes the same without defuzzing.
// The arithmetic operators, Abs, AbsSqr, Exp, Sqrt, CosH and SinH come from ComplexArithmetic.
struct TComplex : ComplexArithmetic<TComplex> {
    double Real = 0.0;
    double Imaginary = 0.0;

    constexpr TComplex() = default;
    // The implicit conversion from a real (also from integers): (value, 0), not defuzzed.
    constexpr TComplex(double value) : Real(value) {}
    constexpr TComplex(double real, double imaginary) : Real(real), Imaginary(imaginary) {}

    static TComplex From(double real, double imaginary);

    static const TComplex One;
    static const TComplex OneI;
    static const TComplex NegI;
    static const TComplex Zero;

    // value · value, built through From.
    static TComplex Sqr(const TComplex& value);
};

inline constexpr TComplex TComplex::One{1.0, 0.0};
inline constexpr TComplex TComplex::OneI{0.0, 1.0};
inline constexpr TComplex TComplex::NegI{0.0, -1.0};
inline constexpr TComplex TComplex::Zero{0.0, 0.0};
