#pragma once

// The arithmetic and the elementary functions that TComplex and
// TUndefuzzedComplex compute alike. Each type builds its results through its
// own From, which decides whether components that test as zero are set to
// exactly 0; everything else, including the refusal of a divisor whose squared
// modulus tests as zero, is the same formula. For the implementations only.

#include <algorithm>
#include <cmath>

namespace complex_formulas {

constexpr double ZeroTolerance = 1e-12;

// A real tests as zero at magnitude 1e-12 or less.
inline bool IsZeroReal(double x)
{
    return std::abs(x) <= ZeroTolerance;
}

// Two reals are the same value within 1e-12 of the smaller magnitude, but at least 1e-12.
// NaN and equal infinities are never the same value.
inline bool SameReal(double a, double b)
{
    const double epsilon = std::max(std::min(std::abs(a), std::abs(b)) * ZeroTolerance, ZeroTolerance);
    return std::abs(a - b) <= epsilon;
}

// Raises EngineError("Division by zero").
[[noreturn]] void DivisionByZero();

// The value with each component that tests as zero set to exactly 0; NaN and
// infinite components are left as they are.
inline void Defuzz(double& real, double& imaginary)
{
    if (IsZeroReal(real))
        real = 0.0;
    if (IsZeroReal(imaginary))
        imaginary = 0.0;
}

template <typename C> double Modulus(const C& v)
{
    return v.Real * v.Real + v.Imaginary * v.Imaginary;
}

template <typename C> bool IsZero(const C& v)
{
    return IsZeroReal(v.Real) && IsZeroReal(v.Imaginary);
}

template <typename C> bool Equal(const C& left, const C& right)
{
    return SameReal(left.Real, right.Real) && SameReal(left.Imaginary, right.Imaginary);
}

template <typename C> C Add(const C& left, const C& right)
{
    return C::From(left.Real + right.Real, left.Imaginary + right.Imaginary);
}

template <typename C> C Add(double left, const C& right)
{
    return C::From(left + right.Real, right.Imaginary);
}

template <typename C> C Add(const C& left, double right)
{
    return C::From(left.Real + right, left.Imaginary);
}

template <typename C> C Subtract(const C& left, const C& right)
{
    return C::From(left.Real - right.Real, left.Imaginary - right.Imaginary);
}

template <typename C> C Subtract(double left, const C& right)
{
    return C::From(left - right.Real, -right.Imaginary);
}

template <typename C> C Subtract(const C& left, double right)
{
    return C::From(left.Real - right, left.Imaginary);
}

template <typename C> C Multiply(const C& left, const C& right)
{
    return C::From(left.Real * right.Real - left.Imaginary * right.Imaginary,
                   left.Real * right.Imaginary + left.Imaginary * right.Real);
}

template <typename C> C Multiply(double left, const C& right)
{
    return C::From(left * right.Real, left * right.Imaginary);
}

template <typename C> C Multiply(const C& left, double right)
{
    return C::From(left.Real * right, left.Imaginary * right);
}

template <typename C> C Divide(const C& left, const C& right)
{
    const double d = right.Real * right.Real + right.Imaginary * right.Imaginary;
    if (IsZeroReal(d))
        DivisionByZero();
    return C::From((left.Real * right.Real + left.Imaginary * right.Imaginary) / d,
                   (left.Imaginary * right.Real - left.Real * right.Imaginary) / d);
}

template <typename C> C Divide(double left, const C& right)
{
    const double d = right.Real * right.Real + right.Imaginary * right.Imaginary;
    if (IsZeroReal(d))
        DivisionByZero();
    return C::From(left * right.Real / d, -left * right.Imaginary / d);
}

template <typename C> C Divide(const C& left, double right)
{
    if (IsZeroReal(right))
        DivisionByZero();
    return C::From(left.Real / right, left.Imaginary / right);
}

template <typename C> C Negate(const C& value)
{
    return C::From(-value.Real, -value.Imaginary);
}

template <typename C> double Abs(const C& value)
{
    return std::sqrt(Modulus(value));
}

template <typename C> C Exp(const C& value)
{
    const double scale = std::exp(value.Real);
    return C::From(scale * std::cos(value.Imaginary), scale * std::sin(value.Imaginary));
}

template <typename C> C CosH(const C& value)
{
    return C::From(std::cosh(value.Real) * std::cos(value.Imaginary),
                   std::sinh(value.Real) * std::sin(value.Imaginary));
}

template <typename C> C SinH(const C& value)
{
    return C::From(std::sinh(value.Real) * std::cos(value.Imaginary),
                   std::cosh(value.Real) * std::sin(value.Imaginary));
}

// Principal root, computed from |z| - x or |z| + x so that neither half loses digits.
template <typename C> C Sqrt(const C& value)
{
    if (IsZero(value))
        return value;
    const double x = value.Real;
    const double y = value.Imaginary;
    if (x <= 0.0) {
        const double a = Abs(value) - x;
        const double imaginary = std::sqrt(a / 2.0);
        return C::From(std::abs(y) / std::sqrt(2.0 * a), y < 0.0 ? -imaginary : imaginary);
    }
    const double a = Abs(value) + x;
    return C::From(std::sqrt(a / 2.0), y / std::sqrt(2.0 * a));
}

} // namespace complex_formulas
