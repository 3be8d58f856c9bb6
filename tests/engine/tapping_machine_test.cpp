/*
 * Checks the tapping-machine force model and the floor power it feeds. ResilientCoverTransfer
 * fills a FinePoints array with the squared hammer force for a surface and returns a TCoverContact
 * describing the hammer-surface resonance. The tests rebuild that force as a damped oscillator
 * from CoverDampingCoefficient, CoverSpringStiffness and the hammer mass. The FloorState fixture
 * tests then follow the force into the slab: direct power, the bandwidth and roll-off limits, and
 * radiated power summed from resonant and direct parts.
 */
#include "engine/floor_formulas.h"
#include "engine/floor_response.h"
#include "engine/panel_properties.h"
#include "engine/tapping_machine.h"

#include "floor_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>

using namespace floor_fixtures;

namespace {
constexpr double Pi = std::numbers::pi;

// Squared force of a point for a transfer H: 0.0577·f·|10·H|²/20.
double SquaredForce(int p, double H)
{
    // Example: with H = 0.886 at 100 Hz this is 0.0577·100·100·0.785/20 ≈ 22.6.
    return 0.0577 * FrequencyPoints[p] * 100 * H * H / 20;
}
} // namespace

TEST(TappingMachine, HeavySlabIsUnderdampedWithFlatForce)
{
    const TSheetMaterial concrete = FloorLayer(2300, 3.0e10, 0.14, 0.01).SideA;
    const double fc = SheetCriticalFrequency(concrete);
    FinePoints force{};
    const TCoverContact contact = ResilientCoverTransfer(force, 1.0, fc, 0.14, 2300, 3.0e10);
    // The 0.5 kg hammer on a stiff surface resonates at √(2k), some kilohertz up.
    const double k = CoverDampingCoefficient(3.0e10);
    const double Z = CoverSpringStiffness(fc, 0.14, 2300);
    // Underdamped case: the damped natural angular frequency subtracts (k/2Z)² from 2k. For this
    // slab it must exceed 5000 Hz, and the text is "UC" plus that frequency rounded to whole
    // hertz.
    const double omega0 = std::sqrt(2 * k - std::pow(k / (2 * Z), 2));
    EXPECT_NEAR(contact.ResonanceFrequency, omega0 / (2 * Pi), 1e-9);
    EXPECT_GT(contact.ResonanceFrequency, 5000);
    EXPECT_EQ(contact.ResonanceText,
              "UC" + std::to_string(static_cast<int>(std::nearbyint(omega0 / (2 * Pi)))));
    // τ = 0: the numerator is 0.886·K, and below the resonance |H| stays near 0.886.
    for (int p : {0, 40, 60}) {
        const double omega = 2 * Pi * FrequencyPoints[p];
        // Oscillator transfer with hammer mass M: H = 0.886·k / (k − M·ω² + i·ω·k/(2Z)). The force
        // must match it to a relative 1e-9 and, at these low points, also lie within 10 % of the
        // flat 0.886 value.
        const double H = std::abs(
            0.886 * k / std::complex<double>(k - TappingHammerMass * omega * omega, omega * k / (2 * Z)));
        EXPECT_NEAR(force[p], SquaredForce(p, H), 1e-9 * force[p]);
        EXPECT_NEAR(force[p], SquaredForce(p, 0.886), 0.1 * force[p]) << FrequencyPoints[p] << " Hz";
    }
}

TEST(TappingMachine, IsotropicSurfaceUsesOneStageThroughout)
{
    // With α = 1 both stages are equal: the whole spectrum is the stage-1 formula.
    const double fc = SheetCriticalFrequency(FloorLayer(2300, 3.0e10, 0.1, 0.01).SideA);
    FinePoints force{};
    // The 1.0 after force is α; only the resonance frequency is kept, for the comparison below.
    const double resonance = ResilientCoverTransfer(force, 1.0, fc, 0.1, 2300, 3.0e10).ResonanceFrequency;
    const double k = CoverDampingCoefficient(3.0e10);
    const double Z = CoverSpringStiffness(fc, 0.1, 2300);
    for (int p = 0; p < FinePointCount; ++p) {
        const double omega = 2 * Pi * FrequencyPoints[p];
        const double H = std::abs(
            0.886 * k / std::complex<double>(k - TappingHammerMass * omega * omega, omega * k / (2 * Z)));
        EXPECT_NEAR(force[p], SquaredForce(p, H), 1e-9 * force[p]);
    }
    // An anisotropic surface changes the spectrum only from near the resonance up.
    FinePoints anisotropic{};
    ResilientCoverTransfer(anisotropic, 0.5, fc, 0.1, 2300, 3.0e10);
    // Below the resonance's point the α = 0.5 spectrum must match the α = 1 one, while the top
    // point 120 must differ.
    const int ir = FrequencyToPointIndex(resonance);
    for (int p = 0; p < ir; ++p)
        EXPECT_DOUBLE_EQ(anisotropic[p], force[p]);
    EXPECT_NE(anisotropic[120], force[120]);
}

TEST(TappingMachine, SoftSurfaceIsOverdamped)
{
    FinePoints force{};
    const double fc = SheetCriticalFrequency(FloorLayer(1000, 1e6, 0.01, 0.1).SideA);
    const TCoverContact contact = ResilientCoverTransfer(force, 1.0, fc, 0.01, 1000, 1e6);
    EXPECT_EQ(contact.ResonanceText.substr(0, 2), "OC");
    const double k = CoverDampingCoefficient(1e6);
    const double Z = CoverSpringStiffness(fc, 0.01, 1000);
    // Overdamped case: with r = k/(2Z) and r² above 2k, the reported frequency is the smaller
    // root, (r − √(r² − 2k))/2π, and the text starts with "OC".
    const double r = k / (2 * Z);
    EXPECT_NEAR(contact.ResonanceFrequency, (r - std::sqrt(r * r - 2 * k)) / (2 * Pi), 1e-9);
    for (double value : force)
        EXPECT_TRUE(std::isfinite(value));
    // The soft surface cushions the blow: far less force at high frequencies.
    EXPECT_LT(force[100], 1e-3 * SquaredForce(100, 0.886));
}

TEST_F(FloorState, ForceNeverExceedsTheBandwidthSpectrum)
{
    floorRecord.FloorCeiling.Floor.Panel = ConcreteSlab(0.05); // a screed whose top layer rolls off
    const TFloor floor = floorRecord.FloorCeiling.Floor;
    FinePoints direct{};
    DirectFloorPower(floor, direct);
    FinePoints bandwidth{};
    PointBandwidthFactor(bandwidth);
    FinePoints rolloff{};
    FloatingLayerRolloff(floor, rolloff);
    const double m = SurfaceMass(floor.Panel);
    for (int p = 0; p < FinePointCount; ++p) {
        // Turns direct power back into a squared force by multiplying by m² and 2π·343 and
        // dividing by 1.2·0.4. The result may not exceed bandwidth × rolloff, with 1e-12 relative
        // slack for rounding.
        const double force = direct[p] * m * m * 2 * Pi * 343 / (1.2 * 0.4);
        EXPECT_LE(force, bandwidth[p] * rolloff[p] * (1 + 1e-12));
    }
}

TEST_F(FloorState, RadiatedPowerOfAStruckSlab)
{
    floorRecord.FloorCeiling.Floor.Panel = ConcreteSlab(0.14);
    TFloor& floor = floorRecord.FloorCeiling.Floor;
    // The same 18 and 20 set here are also passed explicitly to each power function below.
    floor.Area = 20;
    floor.Perimeter = 18;
    FinePoints power{};
    FloorCeilingRadiatedPower(floor, element.Partition, floorJoist, power, 18, 20);
    for (double value : power)
        EXPECT_TRUE(std::isfinite(value) && value > 0);
    // The resonant power is the velocity times σ·ρc·S·0.4, plus the direct power.
    FinePoints velocity{};
    FinePoints sigma{};
    FinePoints direct{};
    BridgedFloorPower(floor, element.Partition, floorJoist, velocity, 18, 20);
    PanelRadiationSpectrum(floor, sigma, 18, 20, CriticalFrequency(floor.Panel));
    DirectFloorPower(floor, direct);
    // Only point 60 is checked against the sum, to a relative 1e-9.
    EXPECT_NEAR(power[60], velocity[60] * sigma[60] * 406.392 * 20 * 0.4 + direct[60], 1e-9 * power[60]);
}
