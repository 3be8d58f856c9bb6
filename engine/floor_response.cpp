/*
 * Builds the fine-point spectra of a floor leaf: loss factors, radiation efficiency and point
 * mobility. FloorDrivingResponse is the main path. It validates the leaf, gathers the plate, joist
 * and between-joist terms through JoistedLeafTerms (whose CalcJoist call rewrites the joist's
 * computed fields), and chooses plate or joist mobility per point. It then stamps peaks at the
 * first bay modes from the two step tables. FloorResponseSum separately adds radiation loss to
 * internal loss. Index p always means the point FrequencyPoints[p].
 */
#include "engine/floor_response.h"

#include "engine/engine_error.h"
#include "engine/floor_formulas.h"
#include "engine/panel_properties.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace {
constexpr double Pi = std::numbers::pi;

double Omega(int p)
{
    return 2.0 * Pi * FrequencyPoints[p];
}

bool InRange(int p)
{
    return p >= 0 && p < FinePointCount;
}

// One rewrite of the mobility around a plate mode: blend averages with w·R, set replaces by w·R.
struct ModeStep {
    int Offset;
    bool Blend;
    double Weight;
};

// Points within ±2 of the first mode are overwritten, with 0.5·R at the centre, and the tails at
// ±3..±5 are averaged in. For example, out = 0.01 and R = 0.02 at offset 3 give (0.25·0.02 +
// 0.01)/2 = 0.0075.
constexpr std::array<ModeStep, 11> FirstModeSteps = {{{-5, true, 0.125},
                                                      {-4, true, 0.2},
                                                      {-3, true, 0.25},
                                                      {-2, false, 0.3},
                                                      {-1, false, 0.4},
                                                      {0, false, 0.5},
                                                      {1, false, 0.4},
                                                      {2, false, 0.3},
                                                      {3, true, 0.25},
                                                      {4, true, 0.2},
                                                      {5, true, 0.125}}};

// Higher modes reach ±6 points and weigh up to 0.9·R at the centre.
constexpr std::array<ModeStep, 13> HigherModeSteps = {{{-6, true, 0.2},
                                                       {-5, true, 0.3},
                                                       {-4, true, 0.4},
                                                       {-3, true, 0.5},
                                                       {-2, false, 0.6},
                                                       {-1, false, 0.7},
                                                       {0, false, 0.9},
                                                       {1, false, 0.7},
                                                       {2, false, 0.6},
                                                       {3, true, 0.5},
                                                       {4, true, 0.4},
                                                       {5, true, 0.3},
                                                       {6, true, 0.2}}};

template <typename Steps> void ApplyModeSteps(FinePoints& out, int p, double R, const Steps& steps)
{
    for (const ModeStep& step : steps) {
        const int q = p + step.Offset;
        // Offsets falling off either end of the list are skipped, so a mode near the first or last
        // point is stamped only in part.
        if (!InRange(q))
            continue;
        // A blended value depends on what out already holds, so a later mode stamped over an
        // earlier one averages with that mode's peak.
        out[q] = step.Blend ? (step.Weight * R + out[q]) / 2.0 : step.Weight * R;
    }
}

// G, H and J of the mode index k.
struct ModeCoefficients {
    double G;
    double H;
};

// Indices up to 2 share fixed coefficients. From 3 on, G = k − 0.5: for example, k = 3 gives G =
// 2.5 and H = (1 − 2/(2.5π))·6.25 ≈ 4.66.
ModeCoefficients ModeCoefficientsFor(int k)
{
    if (k <= 2)
        return {1.506, 1.248};
    const double g = k - 0.5;
    return {g, (1.0 - 2.0 / (g * Pi)) * g * g};
}
} // namespace

void CheckFloorLeaf(const TFloor& floor)
{
    const TMultiLayer& panel = floor.Panel;
    for (double value :
         {SurfaceMass(panel), PanelThickness(panel), BendingStiffness(panel), CriticalFrequency(panel)}) {
        // NaN fails the isfinite test, and zero or negative values fail the second test.
        if (!std::isfinite(value) || value <= 0)
            throw EngineError(
                "A floor, ceiling or roof leaf has no thickness, mass or stiffness: it cannot be "
                "calculated.");
    }
}

void FloorLossFactorSpectrum(const TFloor& floor, bool edgeDamping, FinePoints& out, double x)
{
    const TMultiLayer& panel = floor.Panel;
    const TPlate& first = panel.Layers[0];
    const double m = SurfaceMass(panel);
    // Edge damping divides by 485 instead of 1200, so the term subtracted below is larger.
    const double c = edgeDamping ? 485.0 : 1200.0;
    for (int p = 0; p < FinePointCount; ++p) {
        const double f = FrequencyPoints[p];
        out[p] = PanelLossFactor(panel, f, edgeDamping);
        // A first layer with an elastic core keeps the panel loss factor as it is. Otherwise, for
        // example, m″ = 20, c = 1200 and f = 100 subtract 20/12000 ≈ 0.0017, and the result never
        // drops below 0.001.
        if (first.Sort != MatType::ElasticCore) {
            out[p] -= m / (c * std::sqrt(f));
            if (out[p] < 0.001)
                out[p] = 0.001;
        }
    }
    // Below the critical frequency the first layer's own damping; just above
    // it a spread of extra edge loss.
    const int ix = FrequencyToPointIndex(x);
    // Points below the critical-frequency point are overwritten, so the panel values from the
    // first loop survive only from ix upward.
    for (int p = 0; p < ix; ++p)
        out[p] = PlateLossFactor(first, FrequencyPoints[p], edgeDamping);
    constexpr std::array<double, 7> spread = {0.35, 0.25, 0.2, 0.2, 0.15, 0.05, 0.025};
    const double eta1 = first.SideA.eta;
    for (int k = 0; k < static_cast<int>(spread.size()); ++k) {
        if (ix + k > FinePointCount - 1)
            break;
        // The divisor here is 485 whether or not edges are damped. For example, m″ = 20, x = 2500
        // Hz and spread 0.35 add 20·0.35/(485·50) ≈ 0.00029 to the first layer's η. The break
        // above stops the spread at the last point.
        out[ix + k] = m * spread[k] / (485.0 * std::sqrt(x)) + eta1;
    }
}

void PanelRadiationSpectrum(const TFloor& floor, FinePoints& out, double U, double S, double fc)
{
    const TPlate& first = floor.Panel.Layers[0];
    const double lambda = 344.4 / fc;
    // For a square plate U²/(8S) = 2, so the bracket is 1; longer, narrower plates raise f11.
    const double f11 = (118611.36 / (2.0 * S * fc)) * (U * U / (8.0 * S) - 1.0);
    for (int p = 0; p < FinePointCount; ++p) {
        const double f = FrequencyPoints[p];
        double sigma;
        // There are three regimes. Below fc the corner and edge terms apply, the corner term only
        // below fc/2. Exactly at fc a term comes from the first layer's thickness and rib. Above
        // fc, σ = 1.
        if (f < fc) {
            const double g = std::sqrt(f / fc);
            const double g2 = g * g;
            const double corner =
                f < fc / 2.0 ? (8.0 / (Pi * Pi * Pi * Pi)) * (1.0 - 2.0 * g2) / (g * std::sqrt(1.0 - g2))
                             : 0.0;
            const double edge = (1.0 / (4.0 * Pi * Pi)) *
                                ((1.0 - g2) * std::log((1.0 + g) / (1.0 - g)) + 2.0 * g) /
                                std::pow(1.0 - g2, 1.5);
            sigma = lambda * lambda * corner / S + U * lambda * edge / S;
        } else if (f == fc) {
            sigma =
                std::sqrt(1000.0 * first.SideA.Thickness / lambda) + std::sqrt(first.Profile.RibL / lambda);
        } else {
            sigma = 1.0;
        }
        // The first plate mode radiates at least like a piston of the panel's size.
        if (f11 < f && f < 1033.2 / U && sigma < lambda * lambda / S)
            sigma = lambda * lambda / S;
        if (f11 < f && f < fc)
            sigma *= 2.0;
        out[p] = sigma;
    }
    // The cap applies to every point, above fc too. For example, U = 20 m and λ = 0.344 m give a
    // cap of about 7.3, which only limits σ = 1 when U/(2λ) is below about 1.58.
    if (U > 2.0 * lambda) {
        const double cap = 5.0 * std::log10(U / (2.0 * lambda));
        for (double& sigma : out)
            sigma = std::min(sigma, cap);
    }
}

void FloorForceTerm(const TFloor& floor, FinePoints& out, double U, double S, double fc)
{
    // out first receives σ and is then rescaled in place to the radiation loss factor.
    PanelRadiationSpectrum(floor, out, U, S, fc);
    const double m = SurfaceMass(floor.Panel);
    for (int p = 0; p < FinePointCount; ++p)
        out[p] = 809.48 * out[p] / (m * Omega(p));
}

void FloorResponseSum(const TFloor& floor, bool edgeDamping, FinePoints& out, double U, double S, double fc)
{
    // Radiation gets its own buffer because FloorForceTerm overwrites its output. fc also serves
    // as the hand-over frequency of the internal loss factor.
    FinePoints radiation{};
    FloorLossFactorSpectrum(floor, edgeDamping, out, fc);
    FloorForceTerm(floor, radiation, U, S, fc);
    for (int p = 0; p < FinePointCount; ++p)
        out[p] += radiation[p];
}

void FillPlateStiffnessTerm(const TFloor& floor, FinePoints& out, double x)
{
    const double t = PanelThickness(floor.Panel);
    // Given a critical frequency as x, this returns the longitudinal speed. The mobility therefore
    // has no frequency dependence, which is why the array is filled with one value.
    const double c = CriticalFrequencyFromWaveSpeed(t, x);
    out.fill(1.0 / (2.3 * SurfaceMass(floor.Panel) * c * t));
}

void FloorDampingTerm(const TFloor& floor, const TPartition& partition, const TJoist& joist, FinePoints& out,
                      double x)
{
    FinePoints eta{};
    FloorLossFactorSpectrum(floor, partition.EdgeDamping, eta, x);
    // The +10 keeps the bay mass positive when mass or spacing is zero. For example, m″ = 20,
    // spacing 0.6 m and length 4 m give 58.
    const double bay = SurfaceMass(floor.Panel) * joist.Spacing * partition.FloorLength + 10.0;
    for (int p = 0; p < FinePointCount; ++p)
        out[p] = 4.0 / (bay * eta[p] * Omega(p));
}

double WarburtonModeFactor(int m, int n, double b, double a)
{
    const ModeCoefficients cm = ModeCoefficientsFor(m);
    const ModeCoefficients cn = ModeCoefficientsFor(n);
    const double ratio = a / b;
    // The two H products add up to one full H_m·H_n, so the last term is 2·(a/b)²·H_m·H_n.
    return std::pow(cm.G * ratio, 4) + std::pow(cn.G, 4) +
           2.0 * ratio * ratio * (0.3 * cn.H * cm.H + 0.7 * cn.H * cm.H);
}

TJoistedLeafTerms JoistedLeafTerms(const TFloor& floor, const TPartition& partition, TJoist& joist, double x)
{
    TJoistedLeafTerms terms;
    FillPlateStiffnessTerm(floor, terms.Plate, x);
    // CalcJoist rewrites the joist's second moment, rigidity and bending speeds on every call; the
    // other two terms do not read them.
    CalcJoist(joist, terms.JoistMobility);
    FloorDampingTerm(floor, partition, joist, terms.Modal, x);
    return terms;
}

double JoistBayModeFrequency(int k, double thickness, double cL, double floorLength, double spacing)
{
    // Called with a = spacing and b = floor length, so the mode factor's ratio is spacing over
    // length, for example 0.6/4 = 0.15.
    return Pi * thickness * cL * std::sqrt(1.0 / 48.0) *
           std::sqrt(WarburtonModeFactor(k, k, floorLength, spacing)) / (spacing * spacing);
}

void PlateOrJoistMobility(const TJoistedLeafTerms& terms, const FinePoints& bendingSpeed, double spacing,
                          FinePoints& out)
{
    const FinePoints& plate = terms.Plate;
    const FinePoints& joistMobility = terms.JoistMobility;
    out = plate;
    int last = 0;
    for (int p = 0; p < FinePointCount; ++p) {
        // 0.5·c_B/f is half a bending wavelength. The joist's mobility replaces the plate's only
        // where that half wavelength exceeds the spacing and the joist's value is lower.
        if (0.5 * bendingSpeed[p] / FrequencyPoints[p] > spacing && joistMobility[p] < out[p]) {
            out[p] = joistMobility[p];
            last = p;
        }
    }
    // When no point qualifies, last stays 0 and point 0 still takes the mean.
    out[last] = (joistMobility[last] + plate[last]) / 2.0;
}

void FloorDrivingResponse(const TFloor& floor, const TPartition& partition, TJoist& joist, FinePoints& out,
                          double x)
{
    CheckFloorLeaf(floor);
    // The negated comparisons also reject a NaN spacing and a NaN x.
    if (!(joist.Spacing > 0) || !(x > 0) || !std::isfinite(x))
        throw EngineError("The joist spacing of the floor is zero: the floor cannot be calculated.");
    const TJoistedLeafTerms terms = JoistedLeafTerms(floor, partition, joist, x);

    const TMultiLayer& panel = floor.Panel;
    const double t = PanelThickness(panel);
    const double m = SurfaceMass(panel);
    const double B = BendingStiffness(panel);
    FinePoints bendingSpeed{};
    // Density is taken as m″/t, and Poisson's ratio is fixed at 0.3.
    EffectiveBendingSpeed(bendingSpeed, 0.3, t, m / t, B);
    const double cL = MassStiffnessRatio(t, m / t, B);

    const double spacing = joist.Spacing;
    // Mode 2 uses the fixed coefficients of ModeCoefficientsFor; modes 3 and 4 use the general
    // formula.
    constexpr std::array<int, 3> modeIndices = {2, 3, 4};
    std::array<double, 3> modeFrequency{};
    for (int i = 0; i < 3; ++i) {
        const int k = modeIndices[i];
        modeFrequency[i] = JoistBayModeFrequency(k, t, cL, partition.FloorLength, spacing);
    }

    PlateOrJoistMobility(terms, bendingSpeed, spacing, out);

    // Peaks of the first plate modes between joists.
    const double fc = CriticalFrequency(panel);
    std::array<int, 3> modePoint{};
    for (int i = 0; i < 3; ++i)
        modePoint[i] = FrequencyToPointIndex(modeFrequency[i]);
    for (int p = 0; p < FinePointCount; ++p) {
        for (int i = 0; i < 3; ++i) {
            // A mode is stamped only if it lies below the leaf's critical frequency. Two modes on
            // one point are both applied, lower index first.
            if (p != modePoint[i] || !(fc > modeFrequency[i]))
                continue;
            if (i == 0)
                ApplyModeSteps(out, p, terms.Modal[p], FirstModeSteps);
            else
                ApplyModeSteps(out, p, terms.Modal[p], HigherModeSteps);
        }
    }
}

double JoistSecondMomentSolid(const TJoist& joist)
{
    // Width·Depth³/12: for example, 0.05 m × 0.2 m gives 3.33e-5 m⁴.
    return joist.Depth * joist.Depth * joist.Depth * joist.Width / 12.0;
}

double JoistSecondMomentIBeam(const TJoist& joist)
{
    const double d = joist.Depth;
    // Width serves as both web and flange thickness. For example, d = 0.2 and Width = 0.019 give h
    // = 0.162, a flange depth of 0.019 and a lever of 0.0905 m.
    const double h = d - 2.0 * joist.Width;
    const double flangeDepth = (d - h) / 2.0;
    const double lever = (d + h) / 4.0;
    return d * d * d * joist.Width / 12.0 +
           2.0 * (flangeDepth * flangeDepth * flangeDepth * joist.Flange / 12.0 +
                  lever * lever * flangeDepth * joist.Flange);
}

void CalcJoist(TJoist& joist, FinePoints& out)
{
    // Mass per length uses the full Width·Depth rectangle for every beam kind, I-beams included.
    const double massPerLength = joist.Density * joist.Width * joist.Depth;
    switch (joist.Beam) {
    case 0:
    case 2:
        joist.SecondMoment = JoistSecondMomentSolid(joist);
        break;
    case 1:
        joist.SecondMoment = JoistSecondMomentIBeam(joist);
        break;
    default: // an unknown section keeps its stored second moment
        break;
    }
    joist.FlexuralRigidity = joist.Modulus * joist.SecondMoment;
    for (int p = 0; p < FinePointCount; ++p) {
        const double omega = Omega(p);
        // c_B = (ω²·EI/μ)^(1/4), so it rises with the square root of frequency.
        joist.BendingWaveSpeed[p] = std::pow(omega * omega * joist.FlexuralRigidity / massPerLength, 0.25);
    }
    JoistPointTerm(joist.BendingWaveSpeed, out, joist.Width * joist.Depth, joist.Density);
}

void JoistPointTerm(const FinePoints& bendingWaveSpeed, FinePoints& out, double area, double density)
{
    for (int p = 0; p < FinePointCount; ++p)
        out[p] = 1.0 / (2.0 * density * area * bendingWaveSpeed[p]);
}

double FloatingLayerResonance(const TFloor& floor)
{
    const TSheetMaterial& sheet = floor.Panel.Layers[0].SideA;
    return (std::sqrt(0.0014) / (2.0 * Pi)) * std::sqrt(sheet.YoungsModulus / sheet.Thickness);
}

void FloatingLayerRolloff(const TFloor& floor, FinePoints& out)
{
    const int ir = FrequencyToPointIndex(FloatingLayerResonance(floor));
    for (int p = 0; p < FinePointCount; ++p)
        out[p] = p <= ir ? 1.0 : std::pow(10.0, -(2.0 / 75.0) * (p - ir));
}
