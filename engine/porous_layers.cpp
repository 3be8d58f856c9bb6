/*
 * Derives the characteristic impedance and propagation constant of a fibrous layer from its flow
 * resistivity, using empirical complex fits of density and bulk modulus. From these it computes
 * the insertion loss of a porous facing, which ApplyFacingMaterial adds to a TL spectrum. The
 * cavity term and the resonance-dip helpers are separate dB formulas over frequency. Bands use
 * indices 1..27, as in spectrum. Every complex step uses the plain complex functions, so a zero
 * divisor raises EngineError instead of producing infinities.
 */
#include "engine/porous_layers.h"

#include "engine/acoustic_constants.h"
#include "engine/engine_error.h"
#include "engine/real_helpers.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;
constexpr double AirDensity = 1.2;
constexpr double AtmosphericPressure = 101325.0;

TCmplx Real(double x)
{
    return CMake(x, 0.0);
}

// Zc and γ of the layer at frequency f.
void LayerProperties(const TPorousLayer& layer, double f, TCmplx& Zc, TCmplx& gamma)
{
    // CheckLayer has already ensured that the divisor here is positive and finite.
    const double X = AirDensity * f / layer.FlowResistivity;
    const TCmplx rho = EffectiveDensityFibrousCmplx(X);
    const TCmplx K = BulkModulusFibrousCmplx(X);
    // Zc is √(ρK) divided by the air impedance scaled by the layer's B, and γ is iω·√(ρ/K). Of the
    // layer's fields, only FlowResistivity and B are used.
    Zc = CDiv(CSqrt(CMul(rho, K)), Real(AirImpedance * layer.B));
    gamma = CMul(CMake(0.0, 2.0 * pi * f), CSqrt(CDiv(rho, K)));
}

void CheckLayer(const TPorousLayer& layer)
{
    // The test is written negated so that NaN also fails it.
    if (!(layer.FlowResistivity > 0.0) || !std::isfinite(layer.FlowResistivity))
        throw EngineError("The flow resistivity of the porous layer must be greater than zero.");
}

} // namespace

void MakePorousLayer(TPorousLayer& layer, std::int16_t flag, double flowResistivity, double a, double b,
                     double c, double e, double thickness)
{
    layer.FlowResistivity = flowResistivity;
    layer.A = a;
    layer.B = b;
    layer.C = c;
    layer.E = e;
    layer.Thickness = thickness;
    layer.Flag = flag;
}

TCmplx EffectiveDensityFibrousCmplx(double X)
{
    return CAdd(Real(1.2), CSqrt(CMake(-0.0364 / (X * X), -0.1144 / X)));
}

TCmplx BulkModulusFibrousCmplx(double X)
{
    // As X grows, both root arguments shrink toward zero and the ratio tends to 29.64/21.17.
    const TCmplx s = CSqrt(CMake(2.82 / (X * X), 24.9 / X));
    const TCmplx ratio = CDiv(CAdd(s, CMake(0.0, 29.64)), CAdd(s, CMake(0.0, 21.17)));
    return CMul(Real(AtmosphericPressure), ratio);
}

void PorousLayerBandProperties(const TPorousLayer& layer, BandComplex& Zc, BandComplex& gamma)
{
    CheckLayer(layer);
    // Band 0 is never filled.
    for (int b = 1; b <= 27; ++b)
        LayerProperties(layer, ThirdOctaveCentres[b], Zc[b], gamma[b]);
}

void PorousLayerPointProperties(const TPorousLayer& layer, PointComplex& Zc, PointComplex& gamma)
{
    CheckLayer(layer);
    // Point 0 is skipped, so fine point p lands at index p − 1.
    for (int p = 1; p < FinePointCount; ++p)
        LayerProperties(layer, FrequencyPoints[p], Zc[p - 1], gamma[p - 1]);
}

double ImpedanceMismatchLoss(TCmplx z)
{
    const TCmplx one = Real(1.0);
    // r is the magnitude of the reflection coefficient. For example, z = 3 gives r = 0.5 and a
    // loss of −10·log10(0.75) ≈ 1.25 dB, and z = 1 gives 0 dB.
    const double r = CAbs(CDiv(CSub(z, one), CAdd(z, one)));
    return -10.0 * std::log10(1.0 - r * r);
}

void FacingInsertionLoss(const BandComplex& Zc, const BandComplex& gamma, const TFacingMaterial& facing,
                         spectrum& IL)
{
    const double t = facing.Thickness;
    // Thin limit: the last band where the layer is thinner than a tenth of a wavelength.
    int a = 1;
    for (int i = 1; i <= 27; ++i)
        if ((2.0 * pi / 10.0) / gamma[i].im > t)
            a = i;
    // Thick limit: the lowest band where the layer attenuates by more than 1 Np.
    int s = 27;
    // The loop counts downward and overwrites s, so s ends at the lowest band that passes, or
    // stays 27 if none does.
    for (int i = 27; i >= 1; --i)
        if (gamma[i].re * t > 1.0)
            s = i;
    a = ClampInt(a, 1, 27);
    s = ClampInt(s, 1, 27);

    // A limp porous layer: flow resistance P and mass M.
    const double P = facing.FlowResistivity * t / AirImpedance;
    const double M = facing.Density * t;
    for (int b = 1; b <= a; ++b) {
        const double q = 2.0 * pi * ThirdOctaveCentres[b] * M / AirImpedance + 1.0;
        IL[b] = 10.0 * std::log10(1.0 + q * q * P * (P + 4.0) / (4.0 * (P * P + q * q)));
    }
    // A thick layer: attenuation across it and losses entering and leaving.
    for (int b = s; b <= 27; ++b)
        IL[b] = 8.69 * gamma[b].re * t + 2.0 * ImpedanceMismatchLoss(Zc[b]);
    // Linear interpolation between the two limits. The loop runs only when s ≥ a + 2, so the
    // division by s − a never meets zero.
    for (int b = a + 1; b <= s - 1; ++b)
        IL[b] = IL[a] + (IL[s] - IL[a]) * (b - a) / (s - a);
}

void ApplyFacingMaterial(const TFacingMaterial& facing, spectrum& tl)
{
    TPorousLayer layer;
    // The shape factors and the flag are fixed here, and only the flow resistivity and thickness
    // come from the facing.
    MakePorousLayer(layer, 1, facing.FlowResistivity, 1.0, 0.95, 1.0, 1.0, facing.Thickness);
    BandComplex Zc{}, gamma{};
    PorousLayerBandProperties(layer, Zc, gamma);
    spectrum IL{};
    FacingInsertionLoss(Zc, gamma, facing, IL);
    // Every band is checked before any is added, so a failure leaves tl unchanged.
    for (int b = 4; b <= 24; ++b)
        if (!std::isfinite(IL[b]))
            throw EngineError("The insertion loss of the porous facing could not be calculated: check its "
                              "thickness, density and flow resistivity.");
    for (int b = 4; b <= 24; ++b)
        tl[b] += IL[b];
}

double DoubleLeafCavityTL(TCmplx gamma, double f, double m1, double m2, double d)
{
    const double omega = 2.0 * pi * f;
    const double omega2 = omega * omega;
    const TCmplx Z1 = CMake(-omega2 * m1, omega * AirImpedance);
    const TCmplx Z2 = CMake(-omega2 * m2, omega * AirImpedance);
    // Only the real part of γ·d enters the hyperbolic terms. If it is zero, sinh is zero and the
    // division for coth raises EngineError.
    const TCmplx B = Real(gamma.re * d);
    const TCmplx sinhB = CSinh(B);
    const TCmplx cothB = CDiv(CCosh(B), sinhB);
    const TCmplx N = CAdd(CSub(CMul(CMul(gamma, gamma), CMul(Z1, Z2)),
                               CMul(CMul(CAdd(Z1, Z2), Real(AirDensity * omega2)), CMul(gamma, cothB))),
                          Real(Square(AirDensity) * Square(omega2)));
    const TCmplx W =
        CDiv(CDiv(CMul(Real(4.0 * omega2 * omega * Square(AirDensity) * SpeedOfSound), gamma), sinhB), N);
    // The result is referenced to ωm1/(2·Z0) of the first leaf.
    return -20.0 * std::log10(CAbs(W)) - 20.0 * std::log10(omega * m1 / (2.0 * AirImpedance));
}

double ResonanceDipDepth(double zeta, double f0, double f)
{
    const double damping = Square(2.0 * zeta * f / f0);
    // At f = f0 the ratio reduces to (1 + 4ζ²)/(4ζ²). For example, ζ = 0.5 gives 5·log10 2 ≈ 1.5
    // dB.
    return 5.0 * std::log10((1.0 + damping) / (Square(1.0 - Square(f / f0)) + damping));
}

double CoreResonanceTransmissibility(double eta, double f0, double f)
{
    const double damping = Square(2.0 * eta * f / f0);
    // This is the same ratio as in ResonanceDipDepth, but with loss factor eta and a factor of 20
    // instead of 5.
    return 20.0 * std::log10((1.0 + damping) / (Square(1.0 - Square(f / f0)) + damping));
}

void SubtractResonanceDip(FinePoints& points, double r, double m, double f0)
{
    const double zeta = 1.55 * std::sqrt(r / m);
    const int k0 = FrequencyToPointIndex(f0);
    // The dip covers the 17 points from k0 − 8 to k0 + 8, clamped to 0..108, so fewer points are
    // touched near the ends.
    const int last = ClampInt(k0 + 8, 0, 108);
    for (int k = ClampInt(k0 - 8, 0, 108); k <= last; ++k)
        points[k] -= ResonanceDipDepth(zeta, f0, FrequencyPoints[k]);
}
