/*
 * Defines the error raised when a divisor tests as zero, TComplex's From factories, squaring, its
 * properties and its comparisons. From is where defuzzing happens, so any result built through it
 * has near-zero components set to exactly 0. The order operators and Compare carry no real order;
 * only the tolerant == decides them.
 */
#include "engine/complex_number.h"

#include "engine/complex_formulas.h"
#include "engine/engine_error.h"

#include <cmath>

void complex_formulas::DivisionByZero()
{
    throw EngineError("Division by zero");
}

TComplex TComplex::From(double real, double imaginary)
{
    // DefuzzComplexAtZero is a compile-time true here, so every From result passes through Defuzz;
    // for example, From(1e-13, 2) gives (0, 2).
    if (DefuzzComplexAtZero)
        complex_formulas::Defuzz(real, imaginary);
    return TComplex(real, imaginary);
}

TComplex TComplex::Sqr(const TComplex& value)
{
    return From(value.Real * value.Real - value.Imaginary * value.Imaginary,
                2.0 * value.Real * value.Imaginary);
}

TComplex TComplex::From(double real)
{
    return From(real, 0.0);
}

TComplex TComplex::FromPolar(double modulus, double phase)
{
    return From(modulus * std::cos(phase), modulus * std::sin(phase));
}

double TComplex::Modulus() const
{
    return complex_formulas::Modulus(*this);
}

double TComplex::Phase() const
{
    return std::atan2(Imaginary, Real);
}

bool TComplex::IsZero() const
{
    return complex_formulas::IsZero(*this);
}

bool TComplex::IsInfinite() const
{
    return std::isinf(Real) || std::isinf(Imaginary);
}

bool TComplex::IsComplexInfinite() const
{
    return std::isnan(Real) && std::isnan(Imaginary);
}

bool TComplex::IsNaN() const
{
    // A value with both components NaN is not counted here; that is ComplexInfinity, reported by
    // IsComplexInfinite.
    return std::isnan(Real) != std::isnan(Imaginary);
}

bool operator<(const TComplex&, const TComplex&)
{
    return false;
}

bool operator>(const TComplex&, const TComplex&)
{
    return false;
}

bool operator<=(const TComplex& left, const TComplex& right)
{
    return left == right;
}

bool operator>=(const TComplex& left, const TComplex& right)
{
    return left == right;
}

int TComplex::Compare(const TComplex& left, const TComplex& right)
{
    // Any unequal pair gives -1 in either argument order, so Compare never returns 1.
    return left == right ? 0 : -1;
}

bool TComplex::Equals(const TComplex& left, const TComplex& right)
{
    return left == right;
}
