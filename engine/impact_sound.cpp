/*
 * Computes the normalised impact sound level under a joist floor. BuildFloorDoublePanel fills the
 * floor/ceiling record with the floor size, both panels and the cavity. ImpactSingleFloor runs the
 * single-floor model inside ClearLevelOnError, so a thrown error also clears ImpactLevel. The
 * model works per fine point: it takes the radiated power of either the whole floor or a strip
 * over the joists, converts it to dB and subtracts Sewell's correction. SetImpactLevel then
 * reduces the points to third-octave bands and subtracts the covering's improvement.
 */
#include "engine/impact_sound.h"

#include "engine/engine_error.h"
#include "engine/floor_formulas.h"
#include "engine/panel_properties.h"
#include "engine/tapping_machine.h"

#include <algorithm>
#include <cmath>
#include <numbers>

void BuildFloorDoublePanel(TFloorDoublePanel& r, const TPartition& partition, const TMultiLayer& floorPanel,
                           const TMultiLayer& ceilingPanel, double /*studSpacing*/, double cavityDepth,
                           const TCavity& cavity)
{
    const double L = partition.FloorLength;
    const double W = partition.FloorWidth;
    r.FloorLength = L;
    r.FloorWidth = W;
    TFloorCeiling& fc = r.FloorCeiling;
    fc.CavityDepth = cavityDepth;
    // The factor is inversely proportional to the cavity depth: a depth of 0.1 m gives 550. The
    // depth is not checked here, so a zero depth gives an infinite factor.
    fc.CavityFactor = 55.0 / cavityDepth;
    fc.Floor.Panel = floorPanel;
    fc.Ceiling.Panel = ceilingPanel;
    fc.Absorber = cavity.Absorber;
    // Both leaves take their size from the floor. For example, L = 4 m and W = 3 m give an area of
    // 12 m² and a perimeter of 14 m.
    for (TFloor* leaf : {&fc.Floor, &fc.Ceiling}) {
        leaf->Area = L * W;
        leaf->Perimeter = 2.0 * (L + W);
    }
}

double ImpactPowerLevel(double power)
{
    // The level is in dB re 1 pW. For example, 1e-3 W gives 10·log10(1e9) = 90 dB. Zero power
    // gives minus infinity, which SetImpactLevel refuses.
    return 10.0 * std::log10(power / 1e-12);
}

void SetImpactLevel(TFloorDoublePanel& r, const FinePoints& level, const spectrum& coverDeltaL)
{
    // The bands that PointsToThirdLevel does not fill must read 0, so the array is cleared before
    // it is filled.
    r.ImpactLevel.fill(0);
    PointsToThirdLevel(level, r.ImpactLevel);
    for (int b = 0; b < static_cast<int>(r.ImpactLevel.size()); ++b)
        r.ImpactLevel[b] -= coverDeltaL[b];
    // The check runs after the subtraction, so a non-finite covering improvement is refused as
    // well as a non-finite level.
    for (double value : r.ImpactLevel) {
        if (!std::isfinite(value)) {
            r.ImpactLevel.fill(0);
            throw EngineError("The impact sound level cannot be calculated: a thickness, density, modulus, "
                              "spacing or cavity depth of the floor construction is zero or out of range.");
        }
    }
}

namespace {
void SingleFloorLevel(TFloorDoublePanel& r, const TImpactModelInputs& in)
{
    const TPartition& partition = in.Context.Partition;
    const TFloor& floor = r.FloorCeiling.Floor;
    const double L = partition.FloorLength;
    const double spacing = in.Joist.Spacing;

    FinePoints whole{};
    FinePoints strip{};
    FloorCeilingRadiatedPower(floor, partition, in.Joist, whole, floor.Perimeter, floor.Area);
    // Once bending waves are shorter than the joist spacing only a strip four
    // spacings wide radiates.
    FloorCeilingRadiatedPower(floor, partition, in.Joist, strip, 2.0 * (4.0 * spacing + L),
                              4.0 * spacing * L);

    const TMultiLayer& panel = floor.Panel;
    const double t = PanelThickness(panel);
    FinePoints bendingSpeed{};
    // The effective bending speed per point is derived from the panel thickness, the density
    // (surface mass divided by thickness) and the bending stiffness.
    EffectiveBendingSpeed(bendingSpeed, 0.3, t, SurfaceMass(panel) / t, BendingStiffness(panel));

    FinePoints finiteSize{};
    FloorFiniteSizeCorrection(r, partition, finiteSize);
    FinePoints level{};
    for (int p = 0; p < FinePointCount; ++p) {
        // The bending wavelength is the bending speed divided by the frequency, and it is compared
        // with the joist spacing. For example, 100 m/s at 500 Hz gives 0.2 m; with a spacing of
        // 0.4 m the strip power is used.
        const double power = bendingSpeed[p] / FrequencyPoints[p] < spacing ? strip[p] : whole[p];
        // finiteSize stays all zero when Sewell's correction is off, so then the level is the
        // power level alone.
        level[p] = ImpactPowerLevel(power) - finiteSize[p];
    }
    SetImpactLevel(r, level, in.CoverDeltaL);
}
} // namespace

void ImpactSingleFloor(TFloorDoublePanel& r, const TImpactModelInputs& in)
{
    // The lambda captures by reference, so the model writes straight into r. On an exception,
    // ImpactLevel is zeroed and the exception is rethrown.
    ClearLevelOnError(r, [&r, &in] { SingleFloorLevel(r, in); });
}

void FloorFiniteSizeCorrection(const TFloorDoublePanel& r, const TPartition& partition, FinePoints& out)
{
    // When the correction is off, `out` is left unchanged and nothing is added.
    if (!partition.SewellsCorrection)
        return;
    const double S = r.FloorWidth * r.FloorLength;
    const double fc1 = CriticalFrequency(r.FloorCeiling.Floor.Panel);
    // The correction covers points from index 14 up to the point of half the critical frequency.
    // If that index is below 14, the loop adds nothing.
    const int n = FrequencyToPointIndex(fc1 / 2.0);
    for (int p = 14; p <= n; ++p) {
        const double f = FrequencyPoints[p];
        // On a small floor ln(k0·√S) falls towards or below zero, where the term
        // has no meaning; it is held at its value for ln(k0·√S) = 0.5.
        const double lnSize = std::max(std::log(std::sqrt(S) * 2.0 * std::numbers::pi * f / 343.0), 0.5);
        const double ratio = f / fc1;
        // Clamping lnSize at 0.5 caps the size term at 5 + 3.01 dB. The last term is negative: at
        // f = fc1/4 it is 20·log10(0.9375) ≈ −0.56 dB.
        out[p] += 5.0 - 10.0 * std::log10(lnSize) + 20.0 * std::log10(1.0 - ratio * ratio);
    }
}
