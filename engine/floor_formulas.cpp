/*
 * Closed-form plate formulas for the floor models, each returning one value or filling a
 * FinePoints array point by point over FrequencyPoints. Every speed and frequency built from
 * thickness passes through the same thick-plate factor.
 */
#include "engine/floor_formulas.h"

#include <cmath>
#include <numbers>

namespace {
// Thick plates (over 100 mm) get a lower effective stiffness.
double ThickPlateFactor(double t)
{
    // 1/0.7 ≈ 1.43, applied only above 100 mm.
    return t > 0.1 ? 1.0 / 0.7 : 1.0;
}
} // namespace

double CriticalFrequencyFromWaveSpeed(double t, double c)
{
    return 343.0 * 343.0 / (1.8 * c * t) * ThickPlateFactor(t);
}

double MassStiffnessRatio(double t, double rho, double B)
{
    return std::sqrt(12.0 * B / (rho * t * t * t)) * ThickPlateFactor(t);
}

double ShearSpeedFromPoisson(double nu, double x)
{
    return std::sqrt((1.0 - nu) / 2.0) * x;
}

void EffectiveBendingSpeed(FinePoints& out, double nu, double t, double rho, double B)
{
    const double cL = MassStiffnessRatio(t, rho, B);
    const double cS = ShearSpeedFromPoisson(nu, cL);
    for (int p = 0; p < FinePointCount; ++p) {
        const double omega = 2.0 * std::numbers::pi * FrequencyPoints[p];
        const double cB = std::pow(omega * omega * B / (rho * t), 0.25) * ThickPlateFactor(t);
        // Equal speeds give c·2^(−1/3) ≈ 0.79·c, and the slower of the two speeds dominates.
        out[p] = std::pow(1.0 / (cB * cB * cB) + 1.0 / (cS * cS * cS), -1.0 / 3.0);
    }
}

int FrequencyToBandIndexRounded(double f)
{
    RequireFiniteFrequency(f);
    // For example, 1000 Hz gives exactly 17, while 1200 Hz gives 17.79 and rounds to 18.
    const double x = ClampReal(10.0 * std::log10(f) - 13.0, -1.0, 100.0);
    return ClampInt(static_cast<int>(std::nearbyint(x)), 1, 27);
}

void PointBandwidthFactor(FinePoints& out)
{
    // width ≈ 0.0578, so each point gets about 0.225·f, for example 22.5 at 100 Hz.
    const double width = (std::pow(2.0, 1.0 / 12.0) - 1.0) / std::pow(2.0, 1.0 / 24.0);
    for (int p = 0; p < FinePointCount; ++p)
        out[p] = 3.9 * FrequencyPoints[p] * width;
}
