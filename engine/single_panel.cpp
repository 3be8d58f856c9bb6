/*
 * Computes the airborne transmission loss of a single panel on the fine frequency points.
 * SinglePanelTL builds a base curve from the mass law up to the coincidence point and the resonant
 * law above it, and applies the finite-size correction. The first layer's material sort then picks
 * a refinement: the shear law for thick plates, the orthotropic or profiled models with a second
 * finite-size pass, or the core-resonance dip. ObliqueIncidenceTL instead combines forced and
 * resonant transmission at one angle, using the radiation-efficiency helpers. Every path checks
 * the panel values first and the finished curve last, throwing EngineError on failure.
 */
#include "engine/single_panel.h"

#include "engine/acoustic_constants.h"
#include "engine/engine_error.h"
#include "engine/orthotropic_panels.h"
#include "engine/panel_properties.h"
#include "engine/porous_layers.h"
#include "engine/real_helpers.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;
// 2·411.6/π: the air-loading term of the field-incidence mass law.
constexpr double MassLawAirTerm = 262.03269830649646;
// 343²·π.
constexpr double ShearLawDivisor = 369605.2341021856;

void CheckPanel(double m, double B, double cs)
{
    // The checks are written as negated comparisons so that a NaN mass or stiffness also fails.
    if (!(m > 0.0) || !(B > 0.0) || !std::isfinite(m) || !std::isfinite(B))
        throw EngineError("The panel has no mass or no bending stiffness: check the thickness, density and "
                          "Young's modulus of its layers.");
    if (!(cs >= 0.0) || !std::isfinite(cs))
        throw EngineError(
            "The shear stiffness of the panel is out of range: check the Young's modulus of its "
            "layers.");
}

// Checks only the points from first to last inclusive; a single infinite or NaN point rejects the
// whole curve.
void CheckResult(const FinePoints& tl, int first, int last)
{
    for (int k = first; k <= last; ++k)
        if (!std::isfinite(tl[k]))
            throw EngineError("The transmission loss of the panel could not be calculated: the values of its "
                              "layers are out of range.");
}

double Sinc(double u)
{
    // At u = 0 the limit 1 is returned instead of dividing zero by zero.
    return u == 0.0 ? 1.0 : std::sin(u) / u;
}

// The ln(k0·√S) of the finite-size term is held at 0.5 or more: below that the
// term would be undefined or give a spurious boost for small partitions.
constexpr double FiniteSizeLogFloor = 0.5;

} // namespace

void SinglePanelTL(const TMultiLayer& panel, const TPanelContext& context, FinePoints& tl, double m, double B,
                   double cs)
{
    CheckPanel(m, B, cs);
    const TPartition& partition = context.Partition;
    const bool edgeDamping = partition.EdgeDamping;
    // The coincidence frequency comes from mass over stiffness. The shear frequency fs scales it
    // by the square of cs over the speed of sound, so fs exceeds fc only when cs is faster than
    // sound.
    const double fc = CoincidenceConstant * std::sqrt(m / B);
    const double fs = Square(cs / SpeedOfSound) * fc;

    // Point 0 is never written by the loops below, so it keeps this 0 dB.
    tl.fill(0.0);
    const int kc = FrequencyToPointIndex(fc);
    for (int k = 1; k <= kc; ++k) {
        const double f = FrequencyPoints[k];
        // Example: m = 10 kg/m² at 1000 Hz gives 10·log10(1e8 + 262²) − 48 ≈ 80.0 − 48 = 32 dB;
        // the air term matters only for light panels at low frequency.
        tl[k] = 10.0 * std::log10(Square(m * f) + Square(MassLawAirTerm)) - 48.0;
    }
    // Cremer's resonant law from the point of fc (point 120 alone when fc lies above the list).
    for (int k = kc > 1 ? kc : 1; k < FinePointCount; ++k) {
        // The point kc itself was filled by the mass law above and is overwritten here, so the
        // resonant law holds from kc on.
        const double f = FrequencyPoints[k];
        tl[k] = 20.0 * std::log10(pi * m * f / AirImpedance) +
                10.0 * std::log10(2.0 * PanelLossFactor(panel, f, edgeDamping) * f / (pi * fc));
    }
    // With fc as the limit, this corrects points 14 up to the point before fc, which is the
    // mass-law region.
    FiniteSizeCorrection(panel, partition, tl, fc);

    const TPlate& first = panel.Layers[0];
    switch (first.Sort) {
    case MatType::Isotropic:
    case MatType::InElasticCore:
        // Thick plates: above half the shear frequency the panel moves in shear.
        if (cs > SpeedOfSound) {
            // Reached only when cs exceeds the speed of sound. The shear law then replaces the
            // curve from half the shear frequency upward, using the loss factor of the first
            // layer's side A sheet.
            const int ks = FrequencyToPointIndex(fs / 2.0);
            for (int k = ks > 1 ? ks : 1; k < FinePointCount; ++k) {
                const double f = FrequencyPoints[k];
                tl[k] = 20.0 * std::log10(m * pi * f / AirImpedance) +
                        10.0 * std::log10(cs * cs * SheetLossFactor(first.SideA, f, edgeDamping) /
                                          ShearLawDivisor);
            }
        }
        break;
    case MatType::Orthotropic:
    case MatType::Corrugated:
    case MatType::CompositeSteelFloor:
        OrthotropicSinglePanelTL(panel, edgeDamping, tl, m, B);
        // After the orthotropic model, the finite-size term is applied again with 10000 Hz as its
        // limit, so it covers point 14 up to the point of 10 kHz.
        FiniteSizeCorrection(panel, partition, tl, 10000.0);
        break;
    case MatType::Trapezoidal:
        ProfiledPanelTL(panel, context, tl, m, B);
        FiniteSizeCorrection(panel, partition, tl, 10000.0);
        break;
    case MatType::ElasticCore:
        ApplyCoreResonanceDip(panel, tl);
        break;
    }
    // Every point, including point 0, is checked, so a NaN from any refinement raises EngineError.
    CheckResult(tl, 0, FinePointCount - 1);
}

void FiniteSizeCorrection(const TMultiLayer& panel, const TPartition& partition, FinePoints& tl, double fl)
{
    if (!partition.SewellsCorrection)
        return;
    // The square root of the partition's height times length is the √S of the k0·√S term.
    const double rootArea = std::sqrt(partition.Height * partition.Length);
    const int n = FrequencyToPointIndex(fl);
    // A limit at or below point 14 leaves no point to correct.
    if (n < 15)
        return;
    for (int k = 14; k < n; ++k) {
        const double f = FrequencyPoints[k];
        const double k0 = 2.0 * pi * f / SpeedOfSound;
        const double eta = PanelLossFactor(panel, f, partition.EdgeDamping);
        double logSize = std::log(k0 * rootArea);
        // The negated test also replaces a NaN or −∞ logarithm, such as one from a zero area, by
        // the floor.
        if (!(logSize >= FiniteSizeLogFloor))
            logSize = FiniteSizeLogFloor;
        // Example: with logSize at its floor 0.5, the first two terms give 5 + 3.0 = 8.0 dB. The
        // last term falls as f nears fl, reaching 20·log10(5·η) at fl itself.
        tl[k] +=
            5.0 - 10.0 * std::log10(logSize) + 20.0 * std::log10(1.0 - (1.0 - 5.0 * eta) * Square(f / fl));
    }
}

void ApplyCoreResonanceDip(const TMultiLayer& panel, FinePoints& tl)
{
    const TPlate& first = panel.Layers[0];
    const double f0 = DilatationalResonance(first);
    // Point 0 is not a result point and stays as it is.
    for (int k = 1; k < FinePointCount; ++k) {
        const double T = CoreResonanceTransmissibility(first.Core.eta, f0, FrequencyPoints[k]);
        // The clamp limits the dip to 20 dB, and lets a negative transmissibility raise the curve
        // by at most the core's Plateau.
        tl[k] -= ClampReal(T, -first.Core.Plateau, 20.0);
    }
}

double StripRadiationEfficiency(double theta, double k0l)
{
    const double e = 1.2 * pi / k0l;
    const double d = 2.0 * pi / (k0l * k0l);
    const double X = Square(Square(std::cos(theta)) - e) + pi * e * e + std::pow(d, 4);
    // The efficiency is X to the power −1/4, capped at √(k0l/8) like the angular one.
    const double sigma = std::pow(X, -0.25);
    const double limit = std::sqrt(k0l / 8.0);
    return sigma > limit ? limit : sigma;
}

double ShearCorrectedBendingSpeed(double f, double cs, double fs)
{
    return (cs * f / fs) * std::sqrt(0.5 * std::sqrt(Square(2.0 * fs / f) + 1.0) - 0.5);
}

double AngularRadiationEfficiency(double theta, double k0l, double bendingSpeed)
{
    const double s = std::sin(theta);
    const double u1 = (s + SpeedOfSound / bendingSpeed) * (k0l / 2.0);
    const double u2 = (s - SpeedOfSound / bendingSpeed) * (k0l / 2.0);
    const double sigma = Square(Sinc(u1) + Sinc(u2)) * k0l * k0l / (2.0 * std::pow(pi, 3));
    const double limit = std::sqrt(k0l / 8.0);
    return sigma > limit ? limit : sigma;
}

double RadiationEfficiency(double f, double fc, double a, double b)
{
    const double area = a * b;
    const double perimeter = 2.0 * (a + b);
    const double lambdaC = SpeedOfSound / fc;
    const double mu = std::sqrt(f / fc);
    double sigma;
    // There are three regimes. Below fc, the corner term g1 (used only below fc/2) and the edge
    // term g2 are scaled by λc²/area and perimeter·λc/area. Exactly at fc the size formula is
    // used; above fc it is 1/√(1 − fc/f), e.g. 1.41 at f = 2·fc. Every result is capped at 2.
    if (f < fc) {
        const double mu2 = mu * mu;
        const double g1 =
            f < fc / 2.0 ? 8.0 * (1.0 - 2.0 * mu2) / (std::pow(pi, 4) * mu * std::sqrt(1.0 - mu2)) : 0.0;
        const double g2 = ((1.0 - mu2) * std::log((1.0 + mu) / (1.0 - mu)) + 2.0 * mu) /
                          (4.0 * pi * pi * std::pow(1.0 - mu2, 1.5));
        sigma = lambdaC * lambdaC * g1 / area + perimeter * lambdaC * g2 / area;
    } else if (f == fc) {
        sigma = std::sqrt(a / lambdaC) + std::sqrt(b / lambdaC);
    } else {
        sigma = 1.0 / std::sqrt(1.0 - fc / f);
    }
    return sigma > 2.0 ? 2.0 : sigma;
}

void ObliqueIncidenceTL(const TMultiLayer& panel, const TPartition& partition, FinePoints& tl, double m,
                        double B, double cs, double theta)
{
    CheckPanel(m, B, cs);
    const double fc = CoincidenceConstant * std::sqrt(m / B);
    const double fs = Square(cs / SpeedOfSound) * fc;
    // Characteristic length 4·S/U of the partition.
    const double l = 2.0 * partition.Height * partition.Length / (partition.Height + partition.Length);
    const double sin2 = Square(std::sin(theta));

    // Works on a copy so that tl is left unchanged if CheckResult throws; points outside 1..100
    // keep their values.
    FinePoints result = tl;
    for (int k = 1; k <= 100; ++k) {
        const double f = FrequencyPoints[k];
        const double k0l = 2.0 * pi * f / SpeedOfSound * l;
        const double eta = PanelLossFactor(panel, f, partition.EdgeDamping);
        const double massTerm = 20.0 * std::log10(m * pi * f / (1.2 * SpeedOfSound));

        const double forced = massTerm +
                              10.0 * std::log10(Square(15.0 * eta) + Square(1.0 - Square((f / fc) * sin2))) -
                              10.0 * std::log10(2.0 * StripRadiationEfficiency(theta, k0l));

        // Below half the shear frequency the bending term with fc is used; above it, the shear
        // term with cs.
        const double Z = fs / 2.0 > f ? pi * fc / (SpeedOfSound * SpeedOfSound) : 2.0 * pi * f / (cs * cs);
        const double sigma = RadiationEfficiency(f, fc, l, l);
        const double sigmaTheta =
            AngularRadiationEfficiency(theta, k0l, ShearCorrectedBendingSpeed(f, cs, fs));
        const double resonant =
            massTerm +
            10.0 * std::log10((10.0 * eta * f / (SpeedOfSound * SpeedOfSound) / Z / sigma) / sigmaTheta);

        // Adds the forced and resonant transmission coefficients; e.g. 40 dB and 40 dB combine to
        // about 37 dB.
        result[k] = -10.0 * std::log10(std::pow(10.0, -forced / 10.0) + std::pow(10.0, -resonant / 10.0));
    }
    CheckResult(result, 1, 100);
    tl = result;
}

double CoincidenceApproachTerm(const TMultiLayer& panel, double f, bool edgeDamping)
{
    const double fc = CriticalFrequency(panel);
    // Also returns 0 when fc is NaN, because the test is negated.
    if (!(fc > f))
        return 0.0;
    return 20.0 * std::log10(1.0 - (1.0 - 5.0 * PanelLossFactor(panel, f, edgeDamping)) * Square(f / fc));
}

double SinglePanelAccuracy(const TMultiLayer& panel)
{
    int sheets = 0;
    for (const TPlate& layer : panel.Layers)
        sheets += layer.NumberOfLinings;
    // Example: three linings with an orthotropic first layer give 1.5 + 0.3 + 1.0 = 2.8 dB.
    double accuracy = 1.5 + 0.1 * sheets;
    const MatType sort = panel.Layers[0].Sort;
    if (sort != MatType::Isotropic && sort != MatType::CompositeSteelFloor)
        accuracy += 1.0;
    return accuracy;
}
