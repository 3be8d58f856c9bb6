// The elementary, trigonometric and hyperbolic functions of TComplex and their inverses,
// each result built through From. At their poles and at zero most give a special value
// (ComplexInfinity, an infinity, Zero or One) instead of dividing; elsewhere a divisor that
// tests as zero is refused ("Division by zero").

#include "engine/complex_number.h"

#include "engine/complex_formulas.h"

#include <cmath>
#include <numbers>

using complex_formulas::DivisionByZero;
using complex_formulas::IsZeroReal;

double TComplex::Angle(const TComplex& value)
{
    // The angle comes from atan2 and lies in the range -π to π.
    return value.Phase();
}

TComplex TComplex::Sign(const TComplex& value)
{
    // Zero is returned before the division, because dividing by a zero modulus would raise
    // "Division by zero". For example, (3, 4) gives (0.6, 0.8).
    if (value.IsZero())
        return Zero;
    return value / Abs(value);
}

TComplex TComplex::Conjugate(const TComplex& value)
{
    return From(value.Real, -value.Imaginary);
}

TComplex TComplex::Inverse(const TComplex& value)
{
    // The reciprocal is conj(z)/|z|². For 3 + 4i, d = 25 and the result is (0.12, -0.16). Any
    // value with |z| ≤ 1e-6 has d ≤ 1e-12 and is refused.
    const double d = value.Modulus();
    if (IsZeroReal(d))
        DivisionByZero();
    return From(value.Real / d, -value.Imaginary / d);
}

TComplex TComplex::Ln(const TComplex& value)
{
    if (value.IsZero())
        return NegativeInfinity;
    // 0.5·log(x² + y²) is log|z| computed without a square root, and the phase gives the principal
    // branch. For example, Ln(-1) = (0, π).
    return From(0.5 * std::log(value.Modulus()), value.Phase());
}

TComplex TComplex::Log10(const TComplex& value)
{
    if (value.IsZero())
        return NegativeInfinity;
    return Ln(value) / std::numbers::ln10;
}

TComplex TComplex::Log2(const TComplex& value)
{
    if (value.IsZero())
        return NegativeInfinity;
    return Ln(value) / std::numbers::ln2;
}

TComplex TComplex::LogN(const TComplex& value, double base)
{
    // Only a positive base other than 1 gives NegativeInfinity for a zero value. Base 1 reaches
    // Ln(1) = Zero, and the division then raises "Division by zero".
    if (value.IsZero() && base > 0.0 && base != 1.0)
        return NegativeInfinity;
    return Ln(value) / Ln(TComplex(base));
}

TComplex TComplex::Power(const TComplex& value, const TComplex& power)
{
    // A base whose squared modulus tests as zero counts as zero: 0^0 gives One, and 0 to any other
    // power gives Zero. Otherwise, for example, i² = exp(2·(0, π/2)) = (-1, ~1e-16), which From
    // defuzzes to (-1, 0).
    if (!IsZeroReal(value.Modulus()))
        return Exp(power * Ln(value));
    if (IsZeroReal(power.Modulus()))
        return One;
    return Zero;
}

TComplex TComplex::Cos(const TComplex& value)
{
    return From(std::cos(value.Real) * std::cosh(value.Imaginary),
                -std::sin(value.Real) * std::sinh(value.Imaginary));
}

TComplex TComplex::Sin(const TComplex& value)
{
    return From(std::sin(value.Real) * std::cosh(value.Imaginary),
                std::cos(value.Real) * std::sinh(value.Imaginary));
}

TComplex TComplex::Tan(const TComplex& value)
{
    // The tolerant == catches only π/2. At 3π/2, q = cos 3π + cosh 0 tests as zero and the call
    // raises "Division by zero". Elsewhere tan(x+iy) = (sin 2x + i sinh 2y)/(cos 2x + cosh 2y).
    if (value == HalfPi)
        return ComplexInfinity;
    const double q = std::cos(2.0 * value.Real) + std::cosh(2.0 * value.Imaginary);
    if (IsZeroReal(q))
        DivisionByZero();
    return From(std::sin(2.0 * value.Real) / q, std::sinh(2.0 * value.Imaginary) / q);
}

TComplex TComplex::Cot(const TComplex& value)
{
    if (value.IsZero())
        return ComplexInfinity;
    // Where Sin tests as zero away from the origin, for example at π, the division raises
    // "Division by zero".
    return Cos(value) / Sin(value);
}

TComplex TComplex::Csc(const TComplex& value)
{
    if (value.IsZero())
        return ComplexInfinity;
    return One / Sin(value);
}

TComplex TComplex::Sec(const TComplex& value)
{
    // There is no pole shortcut. At π/2, Cos gives about 6e-17, From defuzzes it to 0, and One /
    // Zero is refused.
    return One / Cos(value);
}

TComplex TComplex::ArcCos(const TComplex& value)
{
    // This is π/2 − ArcSin. For example, ArcCos(1): Sqrt(0) = 0, Ln(i) = (0, π/2), i times that is
    // (-π/2, 0), and adding π/2 gives 0.
    return HalfPi + OneI * Ln(OneI * value + Sqrt(1.0 - Sqr(value)));
}

TComplex TComplex::ArcSin(const TComplex& value)
{
    // For example, ArcSin(0.5): Sqrt(0.75) ≈ 0.866, and adding 0.5i gives a unit value with phase
    // π/6. Ln of it is (0, π/6), and multiplying by -i gives (π/6, 0).
    return NegI * Ln(OneI * value + Sqrt(1.0 - Sqr(value)));
}

TComplex TComplex::ArcTan(const TComplex& value)
{
    const TComplex halfI(0.0, 0.5);
    // At z = ±i one logarithm's argument is zero and Ln returns NegativeInfinity. For example,
    // ArcTan(1): Ln(1−i) − Ln(1+i) = (0, -π/2), and multiplying by i/2 gives π/4.
    return halfI * (Ln(1.0 - OneI * value) - Ln(1.0 + OneI * value));
}

TComplex TComplex::ArcCot(const TComplex& value)
{
    // There is no zero shortcut, so Inverse raises "Division by zero" for a zero value.
    return ArcTan(Inverse(value));
}

TComplex TComplex::ArcCsc(const TComplex& value)
{
    // The zero shortcut here and in ArcSec returns before Inverse could refuse the value.
    if (value.IsZero())
        return ComplexInfinity;
    return ArcSin(Inverse(value));
}

TComplex TComplex::ArcSec(const TComplex& value)
{
    if (value.IsZero())
        return ComplexInfinity;
    return ArcCos(Inverse(value));
}

TComplex TComplex::TanH(const TComplex& value)
{
    if (value.IsZero())
        return Zero;
    // Where CosH tests as zero, for example at iπ/2, the division raises "Division by zero".
    return SinH(value) / CosH(value);
}

TComplex TComplex::CotH(const TComplex& value)
{
    if (value.IsZero())
        return ComplexInfinity;
    return Inverse(TanH(value));
}

TComplex TComplex::CscH(const TComplex& value)
{
    if (value.IsZero())
        return ComplexInfinity;
    return Inverse(SinH(value));
}

TComplex TComplex::SecH(const TComplex& value)
{
    // At iπ/2, CosH tests as zero and Inverse raises "Division by zero".
    return Inverse(CosH(value));
}

TComplex TComplex::ArcCosH(const TComplex& value)
{
    // The square root is taken as two separate principal roots rather than one root of z² − 1. For
    // example, ArcCosH(1): Sqrt(0)·Sqrt(2) = 0 and Ln(1) = 0.
    return Ln(value + Sqrt(value - 1.0) * Sqrt(value + 1.0));
}

TComplex TComplex::ArcSinH(const TComplex& value)
{
    return NegI * ArcSin(OneI * value);
}

TComplex TComplex::ArcTanH(const TComplex& value)
{
    // The endpoints ±1 are matched with the tolerant == and return real infinities directly. Going
    // through ArcTan would take the logarithm of zero.
    if (value == One)
        return PositiveInfinity;
    if (value == Neg)
        return NegativeInfinity;
    return NegI * ArcTan(OneI * value);
}

TComplex TComplex::ArcCotH(const TComplex& value)
{
    if (value == One)
        return PositiveInfinity;
    if (value == Neg)
        return NegativeInfinity;
    // Away from ±1, a zero value is refused by Inverse.
    return ArcTanH(Inverse(value));
}

TComplex TComplex::ArcCscH(const TComplex& value)
{
    if (value.IsZero())
        return ComplexInfinity;
    return ArcSinH(Inverse(value));
}

TComplex TComplex::ArcSecH(const TComplex& value)
{
    if (value.IsZero())
        return ComplexInfinity;
    return ArcCosH(Inverse(value));
}

double ComplexAbsFunc(const TComplex& value)
{
    // These free functions only forward to the static members.
    return TComplex::Abs(value);
}

double ComplexAbsSqrFunc(const TComplex& value)
{
    return TComplex::AbsSqr(value);
}

TComplex ComplexExpFunc(const TComplex& value)
{
    return TComplex::Exp(value);
}

TComplex ComplexSqrFunc(const TComplex& value)
{
    return TComplex::Sqr(value);
}

TComplex ComplexSqrtFunc(const TComplex& value)
{
    return TComplex::Sqrt(value);
}

TComplex ComplexCosFunc(const TComplex& value)
{
    return TComplex::Cos(value);
}

TComplex ComplexCoshFunc(const TComplex& value)
{
    return TComplex::CosH(value);
}

TComplex ComplexSinhFunc(const TComplex& value)
{
    return TComplex::SinH(value);
}
