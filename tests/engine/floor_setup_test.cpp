/*
 * Tests the routines that set up joists and floor-cover records, and checks the floor formulas for
 * critical frequency, wave speeds, band indices and point bandwidth against closed-form
 * expressions. JoistSetup runs one test body over a table of cases. Each case picks InitJoist or
 * SetJoist and a beam kind, then compares width and flange while the other fields must pass
 * straight through. The FloorState fixture supplies floorJoist. SetFloorCoverProperties must fill
 * a separate copy of it and leave the original unchanged.
 */
#include "engine/floor_formulas.h"
#include "engine/floor_setup.h"

#include "floor_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

using floor_fixtures::FloorState;

namespace {
struct JoistCase {
    const char* name;
    bool init; // InitJoist, else SetJoist
    std::uint8_t beam;
    double width;
    double expectedWidth;
    double expectedFlange;
};

class JoistSetup : public FloorState, public ::testing::WithParamInterface<JoistCase> {};
} // namespace

TEST_P(JoistSetup, WidthByBeamKind)
{
    const JoistCase& c = GetParam();
    TJoist joist;
    joist.Width = 0.07; // what an unknown beam kind keeps
    // Every case but the I-beam one expects this flange back, so only beam kind 1 is shown to set
    // it.
    joist.Flange = 0.01;
    const double floorLength = 4.2;
    // Both routines get identical arguments, so the table isolates where they differ: a solid
    // joist with zero width becomes 0.05 under InitJoist but stays 0 under SetJoist.
    if (c.init)
        InitJoist(joist, floorLength, "Joist", c.beam, 500, 1e10, 0.02, c.width, 0.3, 0.45);
    else
        SetJoist(joist, floorLength, "Joist", c.beam, 500, 1e10, 0.02, c.width, 0.3, 0.45);
    EXPECT_DOUBLE_EQ(joist.Width, c.expectedWidth);
    EXPECT_DOUBLE_EQ(joist.Flange, c.expectedFlange);
    // Length comes from floorLength, and depth and spacing from the last two arguments, whatever
    // the beam kind.
    EXPECT_DOUBLE_EQ(joist.Length, 4.2);
    EXPECT_DOUBLE_EQ(joist.Depth, 0.3);
    EXPECT_DOUBLE_EQ(joist.Spacing, 0.45);
    EXPECT_EQ(joist.Beam, c.beam);
}

// The lambda turns each case's name into the parameter name, so a failure reports e.g.
// Floors/JoistSetup.WidthByBeamKind/SolidZeroWidthDefaults.
INSTANTIATE_TEST_SUITE_P(Floors, JoistSetup,
                         ::testing::Values(JoistCase{"SolidTakesWidth", true, 0, 0.045, 0.045, 0.01},
                                           JoistCase{"SolidZeroWidthDefaults", true, 0, 0, 0.05, 0.01},
                                           JoistCase{"SetJoistKeepsZeroWidth", false, 0, 0, 0, 0.01},
                                           JoistCase{"IBeamIgnoresWidth", true, 1, 0.1, 0.019, 0.0889},
                                           JoistCase{"TreatedAsSolid", false, 2, 0.06, 0.06, 0.01},
                                           JoistCase{"UnknownKindKeepsWidth", true, 7, 0.1, 0.07, 0.01}),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(FloorState, JoistNameIsCut)
{
    TJoist joist;
    // A 60-character name must come back cut to its first 45 characters.
    InitJoist(joist, 5.0, std::string(60, 'j'), 0, 500, 1e10, 0.02, 0.05, 0.2, 0.6);
    EXPECT_EQ(joist.Name.str(), std::string(45, 'j'));
}

TEST_F(FloorState, SetFloorCoverPropertiesFillsCoveringAndPlaceholderJoist)
{
    // Fields preset to tell kept values (the ratios, the layer name) from overwritten ones
    // (CalculatedDeltaL, filled with 12 and expected back as 0).
    TFloorCover cover;
    cover.OrthotropicRatio = 0.8;
    cover.UnderlayPoissonsRatio = 0.25;
    cover.CalculatedDeltaL.fill(12);
    cover.ReferenceFloor.Panel.Layers[0].Name = "kept";
    // Orthotropic ratio and the underlay's Poisson's ratio zero: they keep 0.8 and 0.25.
    const TFloorCoverProperties properties{
        .Thickness = 0.004, .Density = 1200, .ElasticModulus = 5e6, .Damping = 0.2, .PoissonsRatio = 0.4};

    // userJoist is a snapshot for comparison; joist is the copy handed in, which the call turns
    // into the placeholder.
    const TJoist userJoist = floorJoist;
    TJoist joist = floorJoist;
    SetFloorCoverProperties(cover, joist, 3.6, 12, properties);

    EXPECT_DOUBLE_EQ(cover.Thickness, 0.004);
    EXPECT_DOUBLE_EQ(cover.ElasticModulus, 5e6);
    EXPECT_DOUBLE_EQ(cover.OrthotropicRatio, 0.8);
    EXPECT_DOUBLE_EQ(cover.UnderlayPoissonsRatio, 0.25);
    EXPECT_DOUBLE_EQ(cover.PoissonsRatio, 0.4);
    EXPECT_EQ(cover.Tag, 12);
    for (double value : cover.CalculatedDeltaL)
        EXPECT_EQ(value, 0);
    // The reference floor's first layer is expected as a single-lining slab 0.12 thick with fixed
    // material values, while its Name stays "kept", so only material fields are written.
    const TPlate& slab = cover.ReferenceFloor.Panel.Layers[0];
    EXPECT_EQ(slab.NumberOfLinings, 1);
    EXPECT_DOUBLE_EQ(slab.SideA.Density, 2340);
    EXPECT_DOUBLE_EQ(slab.SideA.eta, 0.01);
    EXPECT_DOUBLE_EQ(slab.SideA.YoungsModulus, 1.1e10);
    EXPECT_DOUBLE_EQ(slab.SideA.Thickness, 0.12);
    EXPECT_EQ(slab.Name, "kept");

    // The placeholder takes depth 0.2 and spacing 0.6 regardless of the user's joist, and its
    // length from the 3.6 passed in.
    EXPECT_EQ(joist.Name, "Placeholder");
    EXPECT_DOUBLE_EQ(joist.Depth, 0.2);
    EXPECT_DOUBLE_EQ(joist.Spacing, 0.6);
    EXPECT_DOUBLE_EQ(joist.Width, userJoist.Width); // the width stays the user's
    EXPECT_DOUBLE_EQ(joist.Length, 3.6);
    // The construction's joist is not the one set up.
    EXPECT_EQ(floorJoist.Name, userJoist.Name);
    EXPECT_DOUBLE_EQ(floorJoist.Spacing, userJoist.Spacing);
}

TEST(FloorFormulas, CriticalFrequencyAndWaveSpeedAreSymmetric)
{
    const double t = 0.05;
    const double cL = 3000;
    const double fc = CriticalFrequencyFromWaveSpeed(t, cL);
    EXPECT_NEAR(fc, 343.0 * 343.0 / (1.8 * cL * t), 1e-9);
    // fc = 343²/(1.8·cL·t) is symmetric in fc and cL, so feeding fc back in as the speed returns
    // cL.
    EXPECT_NEAR(CriticalFrequencyFromWaveSpeed(t, fc), cL, 1e-9);
    // A thick plate is taken softer: the result is divided by 0.7.
    EXPECT_NEAR(CriticalFrequencyFromWaveSpeed(0.15, cL), 343.0 * 343.0 / (1.8 * cL * 0.15) / 0.7, 1e-9);
    // At 0.1 m there is no division by 0.7, so the thick-plate switch lies above 0.1 and at or
    // below 0.15.
    EXPECT_NEAR(CriticalFrequencyFromWaveSpeed(0.1, cL), 343.0 * 343.0 / (1.8 * cL * 0.1), 1e-9);
}

TEST(FloorFormulas, WaveSpeedsOfAPlate)
{
    const double t = 0.02;
    const double rho = 700;
    const double E = 3e9;
    // With B = E·t³/12 the ratio reduces to √(E/ρ), here √(3e9/700) ≈ 2070 m/s.
    const double B = E * t * t * t / 12;
    EXPECT_NEAR(MassStiffnessRatio(t, rho, B), std::sqrt(E / rho), 1e-9);
    // The shear speed is c·√((1−ν)/2): for ν = 0.3, (1−0.3)/2 = 0.35.
    EXPECT_NEAR(ShearSpeedFromPoisson(0.3, 1000), std::sqrt(0.35) * 1000, 1e-9);

    // Thin-plate bending waves at low frequency, the shear wave speed at high.
    FinePoints c{};
    EffectiveBendingSpeed(c, 0.3, t, rho, B);
    const double omega0 = 2 * std::numbers::pi * FrequencyPoints[0];
    EXPECT_NEAR(c[0], std::pow(omega0 * omega0 * B / (rho * t), 0.25), 0.01 * c[0]);
    const double cS = ShearSpeedFromPoisson(0.3, std::sqrt(E / rho));
    // At point 120 the effective speed must approach, but stay below, the shear speed; between
    // there and point 0 it must rise at every step.
    EXPECT_LT(c[120], cS);
    EXPECT_GT(c[120], 0.7 * cS);
    for (int p = 1; p < FinePointCount; ++p)
        EXPECT_GT(c[p], c[p - 1]);
}

TEST(FloorFormulas, BandIndexRoundsWhereTheOtherTruncates)
{
    // 95 Hz rounds to index 7 but truncates to 6; the rounded index stays within 1 at 1 Hz and 27
    // at 1 MHz.
    EXPECT_EQ(FrequencyToBandIndexRounded(95), 7); // 100 Hz
    EXPECT_EQ(FrequencyToBandIndex(95), 6);
    EXPECT_EQ(FrequencyToBandIndexRounded(1000), 17);
    EXPECT_EQ(FrequencyToBandIndexRounded(1), 1);
    EXPECT_EQ(FrequencyToBandIndexRounded(1e6), 27);
}

TEST(FloorFormulas, PointBandwidthIsATwelfthOctave)
{
    FinePoints factor{};
    PointBandwidthFactor(factor);
    for (int p : {0, 40, 120}) {
        const double f = FrequencyPoints[p];
        const double width = f * std::pow(2.0, 1.0 / 24) - f * std::pow(2.0, -1.0 / 24);
        // The factor is 3.9 times the twelfth-octave width f·(2^(1/24) − 2^(−1/24)); at the 20 Hz
        // point the width is about 1.155 Hz, giving about 4.51.
        EXPECT_NEAR(factor[p], 3.9 * width, 1e-9 * f);
    }
}
