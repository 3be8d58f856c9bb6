#include "engine/floor_formulas.h"
#include "engine/floor_response.h"
#include "engine/panel_properties.h"

#include "floor_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace floor_fixtures;

namespace {
TFloor Leaf(const TMultiLayer& panel)
{
    TFloor floor;
    floor.Panel = panel;
    floor.Area = 20;
    floor.Perimeter = 18;
    return floor;
}
} // namespace

TEST_F(FloorState, LossFactorSpreadsAboveTheCriticalFrequency)
{
    const TFloor floor = Leaf(ConcreteSlab(0.14));
    const double fc = CriticalFrequency(floor.Panel);
    FinePoints eta{};
    FloorLossFactorSpectrum(floor, element.Partition.EdgeDamping, eta, fc);
    const int ix = FrequencyToPointIndex(fc);
    const TPlate& layer = floor.Panel.Layers[0];
    EXPECT_DOUBLE_EQ(eta[ix - 1], PlateLossFactor(layer, FrequencyPoints[ix - 1], false));
    const double m = SurfaceMass(floor.Panel);
    EXPECT_DOUBLE_EQ(eta[ix], m * 0.35 / (485 * std::sqrt(fc)) + 0.01);
    EXPECT_DOUBLE_EQ(eta[ix + 6], m * 0.025 / (485 * std::sqrt(fc)) + 0.01);
    // Higher up the panel's loss factor less its edge term, here the sheet's own 0.01.
    EXPECT_NEAR(eta[ix + 7], 0.01, 1e-12);
    EXPECT_NEAR(eta[120], 0.01, 1e-12);
}

TEST_F(FloorState, LossFactorFloorAndElasticCore)
{
    // A light sheet with almost no damping reaches the 0.001 floor.
    TFloor floor = Leaf(OneLayer(FloorLayer(700, 2.5e9, 0.013, 0.0001)));
    FinePoints eta{};
    FloorLossFactorSpectrum(floor, false, eta, 10); // x far below: step 2 holds from point 0
    for (int p = 7; p < FinePointCount; ++p)
        EXPECT_GE(eta[p], 0.001);
    EXPECT_EQ(eta[120], 0.001);

    // An elastic-core sandwich keeps the panel's loss factor unchanged.
    TPlate sandwich = FloorLayer(700, 2.5e9, 0.013, 0.01);
    sandwich.Sort = MatType::ElasticCore;
    sandwich.Core.E = 5e6;
    sandwich.Core.T = 0.05;
    sandwich.Core.Density = 30;
    sandwich.Core.eta = 0.1;
    floor = Leaf(OneLayer(sandwich));
    FloorLossFactorSpectrum(floor, false, eta, 10);
    EXPECT_DOUBLE_EQ(eta[100], PanelLossFactor(floor.Panel, FrequencyPoints[100], false));
}

TEST(FloorRadiation, EfficiencyAboveCriticalFrequencyIsOneUnlessCapped)
{
    const TFloor floor = Leaf(ConcreteSlab(0.14));
    const double fc = 100;
    FinePoints sigma{};
    PanelRadiationSpectrum(floor, sigma, 18, 20, fc);
    EXPECT_DOUBLE_EQ(sigma[120], 1.0);
    EXPECT_DOUBLE_EQ(sigma[FrequencyToPointIndex(fc) + 2], 1.0);
    for (double value : sigma)
        EXPECT_GT(value, 0);

    // A perimeter just above two critical wavelengths caps σ below 1.
    const double lambda = 344.4 / fc;
    const double U = 2.4 * lambda;
    PanelRadiationSpectrum(floor, sigma, U, U * U / 16, fc);
    const double cap = 5 * std::log10(U / (2 * lambda));
    ASSERT_LT(cap, 1.0);
    EXPECT_DOUBLE_EQ(sigma[120], cap);
    for (double value : sigma)
        EXPECT_LE(value, cap);
}

TEST(Joists, SecondMomentOfIBeamIsWebPlusFlanges)
{
    TJoist joist;
    joist.Width = 0.019;
    joist.Depth = 0.2;
    joist.Flange = 0.0889;
    const double web = joist.Depth * joist.Depth * joist.Depth * joist.Width / 12;
    const double lever = (joist.Depth - joist.Width) / 2; // centre of a flange from the middle
    const double flange = joist.Flange * joist.Width * joist.Width * joist.Width / 12 +
                          joist.Flange * joist.Width * lever * lever;
    EXPECT_NEAR(JoistSecondMomentIBeam(joist), web + 2 * flange, 1e-15);
    EXPECT_NEAR(JoistSecondMomentSolid(joist), web, 1e-18);
}

TEST(Joists, CalcJoistFillsComputedFields)
{
    TJoist joist;
    joist.Density = 500;
    joist.Modulus = 1e10;
    joist.Width = 0.05;
    joist.Depth = 0.2;
    FinePoints mobility{};
    CalcJoist(joist, mobility);
    EXPECT_DOUBLE_EQ(joist.SecondMoment, 0.2 * 0.2 * 0.2 * 0.05 / 12);
    EXPECT_DOUBLE_EQ(joist.FlexuralRigidity, 1e10 * joist.SecondMoment);
    const double omega = 2 * std::numbers::pi * FrequencyPoints[40];
    const double cB = std::pow(omega * omega * joist.FlexuralRigidity / (500 * 0.01), 0.25);
    EXPECT_NEAR(joist.BendingWaveSpeed[40], cB, 1e-9 * cB);
    EXPECT_NEAR(mobility[40], 1 / (2 * 500 * 0.01 * cB), 1e-12);

    // A section of unknown kind keeps its stored second moment.
    joist.Beam = 9;
    joist.SecondMoment = 1e-5;
    CalcJoist(joist, mobility);
    EXPECT_DOUBLE_EQ(joist.SecondMoment, 1e-5);
    EXPECT_DOUBLE_EQ(joist.FlexuralRigidity, 1e5);
}

TEST_F(FloorState, HeavySlabMobilityIsThePlateAndPointZeroTheMean)
{
    // On a concrete slab the joists are never the stiffer path.
    const TFloor floor = Leaf(ConcreteSlab(0.14));
    const double fc = CriticalFrequency(floor.Panel);
    TJoist joist = floorJoist;
    FinePoints mobility{};
    FinePoints plate{};
    FinePoints joistMobility{};
    FloorDrivingResponse(floor, element.Partition, joist, mobility, fc);
    FillPlateStiffnessTerm(floor, plate, fc);
    TJoist copy = floorJoist;
    CalcJoist(copy, joistMobility);
    EXPECT_DOUBLE_EQ(mobility[0], (plate[0] + joistMobility[0]) / 2);
    EXPECT_GT(joist.FlexuralRigidity, 0); // the joist passed in is refreshed
    // The plate modes between joists lie above this slab's critical frequency: no peaks.
    for (int p = 1; p < FinePointCount; ++p)
        EXPECT_DOUBLE_EQ(mobility[p], plate[p]);
}

TEST_F(FloorState, TimberDeckTakesJoistAndModalPeaks)
{
    const TFloor floor = Leaf(TimberDeck());
    const double fc = CriticalFrequency(floor.Panel);
    TJoist joist = floorJoist;
    FinePoints mobility{};
    FinePoints plate{};
    FloorDrivingResponse(floor, element.Partition, joist, mobility, fc);
    FillPlateStiffnessTerm(floor, plate, fc);
    // Low down the joist carries the force: a lower mobility than the deck's.
    EXPECT_LT(mobility[2], plate[2]);
    // The (2,2) mode between joists sets half its modal mobility at its point.
    const TMultiLayer& panel = floor.Panel;
    const double t = PanelThickness(panel);
    const double cL = MassStiffnessRatio(t, SurfaceMass(panel) / t, BendingStiffness(panel));
    const double f22 = std::numbers::pi * t * cL * std::sqrt(1.0 / 48) *
                       std::sqrt(WarburtonModeFactor(2, 2, element.Partition.FloorLength, joist.Spacing)) /
                       (joist.Spacing * joist.Spacing);
    ASSERT_LT(f22, fc);
    FinePoints modal{};
    FloorDampingTerm(floor, element.Partition, joist, modal, fc);
    const int p22 = FrequencyToPointIndex(f22);
    const double f33 = std::numbers::pi * t * cL * std::sqrt(1.0 / 48) *
                       std::sqrt(WarburtonModeFactor(3, 3, element.Partition.FloorLength, joist.Spacing)) /
                       (joist.Spacing * joist.Spacing);
    ASSERT_GT(FrequencyToPointIndex(f33) - p22, 6); // the next mode does not reach back
    EXPECT_DOUBLE_EQ(mobility[p22], 0.5 * modal[p22]);
    EXPECT_DOUBLE_EQ(mobility[p22 + 1], 0.4 * modal[p22]); // the neighbours scale the mode's own value
    EXPECT_DOUBLE_EQ(mobility[p22 - 3], (0.25 * modal[p22] + plate[p22 - 3]) / 2);
}

TEST(FloatingLayer, RolloffAboveTheResonance)
{
    TFloor floor = Leaf(ConcreteSlab(0.05));
    const double fr = FloatingLayerResonance(floor);
    EXPECT_NEAR(fr, std::sqrt(0.0014) / (2 * std::numbers::pi) * std::sqrt(3e10 / 0.05), 1e-9);
    FinePoints rolloff{};
    FloatingLayerRolloff(floor, rolloff);
    const int ir = FrequencyToPointIndex(fr);
    EXPECT_EQ(rolloff[ir], 1.0);
    EXPECT_NEAR(rolloff[ir + 15], std::pow(10.0, -0.4), 1e-12);
}

TEST(Warburton, ModeFactorOfLowAndHigherModes)
{
    // Modes of index 1 and 2 share the clamped-beam values.
    EXPECT_DOUBLE_EQ(WarburtonModeFactor(1, 1, 2, 1), WarburtonModeFactor(2, 2, 2, 1));
    const double g = 2.5;
    const double h = (1 - 2 / (g * std::numbers::pi)) * g * g;
    EXPECT_NEAR(WarburtonModeFactor(3, 3, 1, 1), 2 * std::pow(g, 4) + 2 * h * h, 1e-12);
}
