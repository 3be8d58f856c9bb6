/*
 * Complex arithmetic on TCmplx pairs, computed straight from the textbook formulas with no
 * tolerance on divisors. Only a zero divisor in CDiv and a zero argument in CSqrt stop a
 * calculation, and both do so by raising EngineError.
 */
#include "engine/plain_complex.h"

#include "engine/engine_error.h"

#include <cmath>

TCmplx CMake(double re, double im)
{
    return {re, im};
}

TCmplx CAdd(TCmplx a, TCmplx b)
{
    return {a.re + b.re, a.im + b.im};
}

TCmplx CSub(TCmplx a, TCmplx b)
{
    return {a.re - b.re, a.im - b.im};
}

TCmplx CMul(TCmplx a, TCmplx b)
{
    return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}

// Multiplies a by the conjugate of b and divides by |b|². For example, b = (0, 2) gives d = 4.
TCmplx CDiv(TCmplx a, TCmplx b)
{
    const double d = b.re * b.re + b.im * b.im;
    // Floating point would give infinities here; a calculation must stop instead.
    if (d == 0.0)
        throw EngineError("Floating point division by zero");
    return {(b.re * a.re + b.im * a.im) / d, (a.im * b.re - a.re * b.im) / d};
}

double CAbs(TCmplx a)
{
    return std::sqrt(a.re * a.re + a.im * a.im);
}

TCmplx CSqrt(TCmplx a)
{
    // t is the larger of the root's two parts in magnitude, and the other part follows from a.im =
    // 2·re·im of the root. For example, a = (−4, 0) gives t = 2, and since a.im ≥ 0 the root is
    // (0, 2).
    const double t = std::sqrt((CAbs(a) + std::abs(a.re)) / 2.0);
    // Only (0, 0) gives t = 0, and 0/0 is not a number.
    if (t == 0.0)
        throw EngineError("Invalid floating point operation");
    if (a.re >= 0.0)
        return {t, a.im / t / 2.0};
    if (a.im >= 0.0)
        return {a.im / t / 2.0, t};
    // Here a.im is negative, so dividing it by −t keeps the real part positive while the imaginary
    // part is −t.
    return {a.im / (-t) / 2.0, -t};
}

TCmplx CCosh(TCmplx a)
{
    return {std::cos(a.im) * std::cosh(a.re), std::sin(a.im) * std::sinh(a.re)};
}

TCmplx CSinh(TCmplx a)
{
    return {std::cos(a.im) * std::sinh(a.re), std::sin(a.im) * std::cosh(a.re)};
}
