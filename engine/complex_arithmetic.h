#pragma once

// What the two complex kinds (TComplex and TUndefuzzedComplex) share: a kind C derives
// from ComplexArithmetic<C> and so has these functions and operators, each building its
// result through C::From (which decides whether near-zero components become exactly 0).
// A real converts to the complex kind on either side of an operator.

#include "engine/complex_formulas.h"

template <typename C> struct ComplexArithmetic {
    static double Abs(const C& value) { return complex_formulas::Abs(value); }
    // The squared modulus x² + y².
    static double AbsSqr(const C& value) { return complex_formulas::Modulus(value); }
    static C Exp(const C& value) { return complex_formulas::Exp(value); }
    static C Sqrt(const C& value) { return complex_formulas::Sqrt(value); }
    static C CosH(const C& value) { return complex_formulas::CosH(value); }
    static C SinH(const C& value) { return complex_formulas::SinH(value); }

    friend C operator+(const C& left, const C& right) { return complex_formulas::Add(left, right); }
    friend C operator+(double left, const C& right) { return complex_formulas::Add(left, right); }
    friend C operator+(const C& left, double right) { return complex_formulas::Add(left, right); }
    friend C operator-(const C& left, const C& right) { return complex_formulas::Subtract(left, right); }
    friend C operator-(double left, const C& right) { return complex_formulas::Subtract(left, right); }
    friend C operator-(const C& left, double right) { return complex_formulas::Subtract(left, right); }
    friend C operator*(const C& left, const C& right) { return complex_formulas::Multiply(left, right); }
    friend C operator*(double left, const C& right) { return complex_formulas::Multiply(left, right); }
    friend C operator*(const C& left, double right) { return complex_formulas::Multiply(left, right); }
    // Division refuses a divisor whose squared modulus is at most 1e-12 ("Division by zero").
    friend C operator/(const C& left, const C& right) { return complex_formulas::Divide(left, right); }
    friend C operator/(double left, const C& right) { return complex_formulas::Divide(left, right); }
    friend C operator/(const C& left, double right) { return complex_formulas::Divide(left, right); }
    friend C operator-(const C& value) { return complex_formulas::Negate(value); }

    // Both components the same value (within 1e-12 relative, at least 1e-12 absolute).
    friend bool operator==(const C& left, const C& right) { return complex_formulas::Equal(left, right); }
    friend bool operator!=(const C& left, const C& right) { return !(left == right); }
};
