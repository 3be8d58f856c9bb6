#include "engine/complex_number.h"

#include "engine/complex_formulas.h"
#include "engine/engine_error.h"

void complex_formulas::DivisionByZero()
{
    throw EngineError("Division by zero");
}

TComplex TComplex::From(double real, double imaginary)
{
    complex_formulas::Defuzz(real, imaginary);
    return TComplex(real, imaginary);
}

TComplex TComplex::Sqr(const TComplex& value)
{
    return From(value.Real * value.Real - value.Imaginary * value.Imaginary,
                2.0 * value.Real * value.Imaginary);
}
