/*
 * Out-of-line functions of TUndefuzzedComplex, each handing its operands straight to the matching
 * function of complex_formulas, so no result passes through a defuzzing step here. The mixed
 * overloads take a double on either side without first making it complex, and inequality is the
 * negation of equality, so the two always agree.
 */
#include "engine/undefuzzed_complex.h"

#include "engine/complex_formulas.h"

namespace formulas = complex_formulas;
using C = TUndefuzzedComplex;

C TUndefuzzedComplex::From(double real, double imaginary)
{
    // Builds through the two-argument constructor, which stores both components as given.
    return C(real, imaginary);
}

double TUndefuzzedComplex::Abs(const C& value)
{
    return formulas::Abs(value);
}

double TUndefuzzedComplex::AbsSqr(const C& value)
{
    return formulas::Modulus(value);
}

C TUndefuzzedComplex::Exp(const C& value)
{
    return formulas::Exp(value);
}

C TUndefuzzedComplex::Sqrt(const C& value)
{
    return formulas::Sqrt(value);
}

C TUndefuzzedComplex::CosH(const C& value)
{
    return formulas::CosH(value);
}

C TUndefuzzedComplex::SinH(const C& value)
{
    return formulas::SinH(value);
}

C operator+(const C& left, const C& right)
{
    return formulas::Add(left, right);
}

C operator+(double left, const C& right)
{
    return formulas::Add(left, right);
}

C operator+(const C& left, double right)
{
    return formulas::Add(left, right);
}

C operator-(const C& left, const C& right)
{
    return formulas::Subtract(left, right);
}

C operator-(double left, const C& right)
{
    return formulas::Subtract(left, right);
}

C operator-(const C& left, double right)
{
    return formulas::Subtract(left, right);
}

C operator*(const C& left, const C& right)
{
    return formulas::Multiply(left, right);
}

C operator*(double left, const C& right)
{
    return formulas::Multiply(left, right);
}

C operator*(const C& left, double right)
{
    return formulas::Multiply(left, right);
}

C operator/(const C& left, const C& right)
{
    return formulas::Divide(left, right);
}

C operator/(double left, const C& right)
{
    return formulas::Divide(left, right);
}

C operator/(const C& left, double right)
{
    return formulas::Divide(left, right);
}

C operator-(const C& value)
{
    return formulas::Negate(value);
}

bool operator==(const C& left, const C& right)
{
    return formulas::Equal(left, right);
}

bool operator!=(const C& left, const C& right)
{
    return !(left == right);
}
