/*
 * Computes the complex effective density and bulk modulus of a fibrous absorber from X, and from
 * them the attenuation constant. Quotient throws EngineError on a zero divisor, so X = 0 or σ = 0
 * stops the calculation.
 */
#include "engine/absorber_bulk_properties.h"

#include "engine/engine_error.h"

#include <numbers>

namespace {

// Floating point would carry an infinity on; the calculation stops instead.
double Quotient(double numerator, double denominator)
{
    if (denominator == 0.0)
        throw EngineError("Floating point division by zero");
    return numerator / denominator;
}

} // namespace

TComplex EffectiveDensityFibrous(double X)
{
    const TComplex w = TComplex::Sqrt(TComplex::From(Quotient(-0.0364, X * X), Quotient(-0.1144, X)));
    return TComplex::From(1.2 + w.Real, w.Imaginary);
}

TComplex BulkModulusFibrous(double X)
{
    const TComplex w = TComplex::Sqrt(TComplex::From(Quotient(2.82, X * X), Quotient(24.9, X)));
    const TComplex K =
        TComplex::From(w.Real, w.Imaginary + 29.64) / TComplex::From(w.Real, w.Imaginary + 21.17);
    return 101325.0 * K;
}

double BulkModulusFibrousAbs(double X)
{
    return TComplex::Abs(BulkModulusFibrous(X));
}

double FibrousAttenuationConstant(double sigma, double f)
{
    // Example: f = 1000 Hz and σ = 12000 Pa·s/m² give X = 1200/12000 = 0.1.
    const double X = Quotient(1.2 * f, sigma);
    const TComplex rho = EffectiveDensityFibrous(X);
    const TComplex K = BulkModulusFibrous(X);
    const TComplex q = TComplex::Sqrt(rho / K);
    const double omega = 2.0 * std::numbers::pi * f;
    // (0 + jω)(a + jb) has real part −ω·b, so this is −ω times the imaginary part of √(ρ/K).
    return (TComplex::From(0.0, omega) * q).Real;
}
