#pragma once

// A complex number that keeps its components however small: the arithmetic,
// square root, exponential and hyperbolic functions of TComplex without the
// defuzzing of its From. The periodic-stud model computes with it, as the
// coupling sums it was fitted with did. Division refuses a divisor whose
// squared modulus is at most 1e-12, as TComplex does.

#include "engine/complex_number.h"

// The arithmetic operators, Abs, AbsSqr, Exp, Sqrt, CosH and SinH come from ComplexArithmetic.
struct TUndefuzzedComplex : ComplexArithmetic<TUndefuzzedComplex> {
    double Real = 0.0;
    double Imaginary = 0.0;

    static constexpr bool DefuzzComplexAtZero = false;

    constexpr TUndefuzzedComplex() = default;
    // The implicit conversion from a real (also from integers): (value, 0).
    constexpr TUndefuzzedComplex(double value) : Real(value) {}
    constexpr TUndefuzzedComplex(double real, double imaginary) : Real(real), Imaginary(imaginary) {}
    // The same components as a defuzzing value, and back.
    explicit constexpr TUndefuzzedComplex(const TComplex& value)
        : Real(value.Real), Imaginary(value.Imaginary)
    {
    }
    explicit constexpr operator TComplex() const { return TComplex(Real, Imaginary); }

    // Stores both components as they are.
    static constexpr TUndefuzzedComplex From(double real, double imaginary) { return {real, imaginary}; }

    static const TUndefuzzedComplex One;
    static const TUndefuzzedComplex OneI;
    static const TUndefuzzedComplex Zero;
};

inline constexpr TUndefuzzedComplex TUndefuzzedComplex::One{1.0, 0.0};
inline constexpr TUndefuzzedComplex TUndefuzzedComplex::OneI{0.0, 1.0};
inline constexpr TUndefuzzedComplex TUndefuzzedComplex::Zero{0.0, 0.0};
