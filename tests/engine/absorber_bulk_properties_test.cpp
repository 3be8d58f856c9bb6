/*
 * Checks the fibrous-absorber functions against the same formulas written directly in
 * std::complex: density and bulk modulus over a range of the parameter X, the bulk modulus at its
 * two limits, the attenuation constant rising with flow resistivity, and an EngineError for a zero
 * parameter.
 */
#include "engine/absorber_bulk_properties.h"
#include "engine/engine_error.h"

#include <gtest/gtest.h>

#include <complex>
#include <numbers>

namespace {

// The Allard-Champoux formulas in plain complex arithmetic.
std::complex<double> Density(double X)
{
    return 1.2 + std::sqrt(std::complex<double>(-0.0364 / (X * X), -0.1144 / X));
}

std::complex<double> Modulus(double X)
{
    // As X grows, w tends to 0 and the ratio tends to 29.64/21.17; as X tends to 0, w dominates
    // both sums and the ratio tends to 1.
    const std::complex<double> w = std::sqrt(std::complex<double>(2.82 / (X * X), 24.9 / X));
    return 101325.0 * (w + std::complex<double>(0, 29.64)) / (w + std::complex<double>(0, 21.17));
}

TEST(AbsorberBulkProperties, MatchTheModelAcrossItsRange)
{
    for (const double X : {1e-3, 0.01, 0.05, 0.3, 2.0, 40.0}) {
        const TComplex rho = EffectiveDensityFibrous(X);
        const TComplex K = BulkModulusFibrous(X);
        // The tolerance is relative because the density grows as X shrinks: at X = 1e-3 its
        // magnitude is near 190.
        EXPECT_NEAR(rho.Real, Density(X).real(), 1e-9 * std::abs(Density(X))) << X;
        EXPECT_NEAR(rho.Imaginary, Density(X).imag(), 1e-9 * std::abs(Density(X))) << X;
        EXPECT_NEAR(K.Real, Modulus(X).real(), 1e-6) << X;
        EXPECT_NEAR(K.Imaginary, Modulus(X).imag(), 1e-6) << X;
        EXPECT_NEAR(BulkModulusFibrousAbs(X), std::abs(Modulus(X)), 1e-6) << X;
        // Flow resistance makes the absorber heavy and lossy.
        EXPECT_GT(rho.Real, 1.2);
        EXPECT_LT(rho.Imaginary, 0.0);
    }
}

TEST(AbsorberBulkProperties, BulkModulusTendsToAdiabaticAndIsothermalAir)
{
    // Very low flow resistivity or high frequency: adiabatic, 101325·29.64/21.17.
    EXPECT_NEAR(BulkModulusFibrousAbs(1e14), 101325.0 * 29.64 / 21.17, 0.01);
    EXPECT_NEAR(BulkModulusFibrous(1e14).Imaginary, 0.0, 0.01);
    EXPECT_NEAR(101325.0 * 29.64 / 21.17, 141865, 1);
    // X toward 0: isothermal, atmospheric pressure.
    EXPECT_NEAR(BulkModulusFibrousAbs(1e-7), 101325.0, 0.01);
}

TEST(AbsorberBulkProperties, AttenuationGrowsWithFlowResistivity)
{
    const double f = 500;
    double previous = 0;
    for (const double sigma : {1e2, 1e3, 5e3, 2e4, 1e5}) {
        const double attenuation = FibrousAttenuationConstant(sigma, f);
        // The parameter is 1.2·f/σ: at 500 Hz it runs from 6 at σ = 100 down to 0.006 at σ = 1e5.
        const std::complex<double> q = std::sqrt(Density(1.2 * f / sigma) / Modulus(1.2 * f / sigma));
        EXPECT_NEAR(attenuation, -2 * std::numbers::pi * f * q.imag(), 1e-9 * attenuation) << sigma;
        // previous starts at 0, so the first attenuation must also be positive.
        EXPECT_GT(attenuation, previous) << sigma;
        previous = attenuation;
    }
    // Almost no resistance: almost no attenuation.
    EXPECT_LT(FibrousAttenuationConstant(1e-5, f), 1e-3);
}

// A zero X, or a zero flow resistivity for the attenuation, raises EngineError rather than
// returning a value.
TEST(AbsorberBulkProperties, ZeroParameterIsAFault)
{
    EXPECT_THROW(EffectiveDensityFibrous(0), EngineError);
    EXPECT_THROW(BulkModulusFibrous(0), EngineError);
    EXPECT_THROW(FibrousAttenuationConstant(0, 500), EngineError);
}

} // namespace
