#include "engine/engine_error.h"
#include "engine/impact_sound.h"
#include "engine/panel_properties.h"
#include "engine/ratings.h"
#include "engine/tapping_machine.h"

#include "floor_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace floor_fixtures;

namespace {
int Lnw(const spectrum& level)
{
    int lnw = 0;
    LnwRating(level, lnw);
    return lnw;
}

struct SlabCase {
    double thickness;
    int lowest;
    int highest;
};
} // namespace

// The fixture's floor record built as the calculation driver builds it.
class ImpactTest : public FloorState {
  protected:
    TFloorDoublePanel& BuildFloor(const TMultiLayer& floor, const TMultiLayer& ceiling, double depth)
    {
        BuildFloorDoublePanel(floorRecord, element.Partition, floor, ceiling, 0.6, depth, floorCavity);
        return floorRecord;
    }
};

class BareSlab : public ImpactTest, public ::testing::WithParamInterface<SlabCase> {};

// Bare concrete slabs rate near their measured values: the ISO reference floor
// of 140 mm at about 78 to 80, a 200 mm slab at about 74 to 77.
TEST_P(BareSlab, RatesNearPublishedValues)
{
    const SlabCase& c = GetParam();
    TFloorDoublePanel& r = BuildFloor(ConcreteSlab(c.thickness), GypsumCeiling(), 0.2);
    ImpactSingleFloor(r, Inputs());
    const int lnw = Lnw(r.ImpactLevel);
    EXPECT_GE(lnw, c.lowest);
    EXPECT_LE(lnw, c.highest);
    for (int b = 1; b <= 24; ++b)
        EXPECT_TRUE(std::isfinite(r.ImpactLevel[b]) && r.ImpactLevel[b] > 30) << b;
}

INSTANTIATE_TEST_SUITE_P(Floors, BareSlab, ::testing::Values(SlabCase{0.14, 76, 81}, SlabCase{0.2, 72, 78}));

TEST_F(ImpactTest, BuildFloorDoublePanelTakesPartitionSize)
{
    element.Partition.FloorLength = 4.2;
    element.Partition.FloorWidth = 3;
    floorCavity.Absorber = GlassFibre(0.1);
    const TFloorDoublePanel& r = BuildFloor(ConcreteSlab(0.14), GypsumCeiling(), 0.25);
    EXPECT_DOUBLE_EQ(r.FloorLength, 4.2);
    EXPECT_DOUBLE_EQ(r.FloorWidth, 3);
    EXPECT_DOUBLE_EQ(r.FloorCeiling.CavityDepth, 0.25);
    EXPECT_DOUBLE_EQ(r.FloorCeiling.CavityFactor, 220);
    EXPECT_DOUBLE_EQ(r.FloorCeiling.Ceiling.Area, 12.6);
    EXPECT_DOUBLE_EQ(r.FloorCeiling.Floor.Perimeter, 14.4);
    EXPECT_DOUBLE_EQ(r.FloorCeiling.Absorber.Thickness, 0.1);
    EXPECT_DOUBLE_EQ(r.FloorCeiling.Ceiling.Panel.Layers[0].SideA.Thickness, 0.013);
}

TEST_F(ImpactTest, CoveringInUseIsSubtractedInEveryBand)
{
    TFloorDoublePanel& r = BuildFloor(ConcreteSlab(0.14), GypsumCeiling(), 0.2);
    ImpactSingleFloor(r, Inputs());
    const spectrum bare = r.ImpactLevel;
    EXPECT_EQ(bare[0], 0);
    EXPECT_EQ(bare[27], 0);
    for (int b = 0; b < 28; ++b)
        coverInUse.DeltaL[b] = 0.5 * b;
    ImpactSingleFloor(r, Inputs());
    for (int b = 0; b < 28; ++b)
        EXPECT_NEAR(r.ImpactLevel[b], bare[b] - 0.5 * b, 1e-9) << b;
}

TEST_F(ImpactTest, FiniteSizeCorrectionOfASmallFloorStaysFinite)
{
    TFloorDoublePanel& r = BuildFloor(ConcreteSlab(0.14), GypsumCeiling(), 0.2);
    r.FloorLength = 0.5;
    r.FloorWidth = 0.5;
    TPartition partition;
    FinePoints correction{};
    FloorFiniteSizeCorrection(r, partition, correction); // switched off: nothing added
    for (double value : correction)
        EXPECT_EQ(value, 0);

    partition.SewellsCorrection = true;
    FloorFiniteSizeCorrection(r, partition, correction);
    const double fc = CriticalFrequency(r.FloorCeiling.Floor.Panel);
    const int n = FrequencyToPointIndex(fc / 2);
    ASSERT_GE(n, 14);
    EXPECT_EQ(correction[13], 0);
    EXPECT_EQ(correction[n + 1], 0);
    // At 44.8 Hz ln(k0·√S) is below 0.5 on a quarter square metre: the term holds at 0.5.
    const double f = FrequencyPoints[14];
    ASSERT_LT(std::log(0.5 * 2 * std::numbers::pi * f / 343), 0.5);
    EXPECT_NEAR(correction[14], 5 - 10 * std::log10(0.5) + 20 * std::log10(1 - (f / fc) * (f / fc)), 1e-12);
    for (double value : correction)
        EXPECT_TRUE(std::isfinite(value));

    // A real floor takes the term itself.
    r.FloorLength = 5;
    r.FloorWidth = 4;
    correction.fill(0);
    FloorFiniteSizeCorrection(r, partition, correction);
    const double k0 = 2 * std::numbers::pi * f / 343;
    EXPECT_NEAR(correction[14],
                5 - 10 * std::log10(std::log(k0 * std::sqrt(20.0))) +
                    20 * std::log10(1 - (f / fc) * (f / fc)),
                1e-12);
}

TEST_F(ImpactTest, SewellCorrectionChangesOnlyLowFrequencies)
{
    TFloorDoublePanel& r = BuildFloor(ConcreteSlab(0.14), GypsumCeiling(), 0.2);
    ImpactSingleFloor(r, Inputs());
    const spectrum plain = r.ImpactLevel;
    element.Partition.SewellsCorrection = true;
    ImpactSingleFloor(r, Inputs());
    EXPECT_NE(r.ImpactLevel[5], plain[5]);
    for (int b = 10; b < 28; ++b)
        EXPECT_DOUBLE_EQ(r.ImpactLevel[b], plain[b]) << b;
}

// Once bending waves are shorter than the joist spacing only a strip four spacings wide
// along the joists radiates: length L, area 4s·L, perimeter 2(4s + L). Worked by hand for
// the 22 mm deck (m″ = 14.3 kg/m², coincidence fc = 1270.6 Hz, λc = 344.4/fc = 0.2711 m)
// 5 m long on joists 0.8 m apart, edge damping off. Between half the coincidence and
// coincidence σ = 2·U·λc·E(g)/S, g = √(f/fc), so strip and floor differ only by U/S:
//   a floor 8 m wide: 26/40 = 0.65; the strip: 16.4/16 = 1.025.
// Force and mobility are the same for both; the plate modes between joists this far apart
// (up to 451 Hz) lie below the bands, so the mobility is the plate's, Y = 1.8·fc/(2.3·m″·343²).
// Per point the power is then ∝ σ/η + d:
//   η = 0.03 + m″/(1200·√f) + 809.48·σ/(m″·ω), the last term (radiation damping) differing;
//   d, the power radiated at the impact points on that scale, = 1.2·f/(343·406.392·m″·Y)
//     = 1.294·f/fc.
//   1 kHz:  E = 0.612, σ = 0.216 | 0.340, η = 0.0323 | 0.0334, d = 1.019
//           (6.67 + 1.02) → (10.17 + 1.02): 10·log10(11.19/7.69) = 1.63 dB
//   800 Hz: E = 0.268, σ = 0.0946 | 0.149, η = 0.0315 | 0.0321, d = 0.815
//           (3.00 + 0.81) → (4.64 + 0.81): 10·log10(5.46/3.82) = 1.55 dB
// Across a band's four points the difference moves by less than 0.06 dB. A floor exactly
// four spacings wide (3.2 m) is its own strip. For comparison, a strip three spacings wide
// would give 2.21 and 2.29 dB on the wide floor, a perimeter of 2·4s + L 0.31 and 0.33 dB.
TEST_F(ImpactTest, ShortBendingWavesRadiateFromAStripFourJoistSpacingsWide)
{
    element.Partition.SewellsCorrection = false;
    element.Partition.EdgeDamping = false;
    element.Partition.FloorLength = 5;
    SetJoist(floorJoist, 5, "Timber joist", 0, 490, 9.0e9, 0.035, 0.045, 0.24, 0.8);
    const TMultiLayer deck = TimberDeck();
    ASSERT_NEAR(CriticalFrequency(deck), 1270.6, 0.05);
    ASSERT_NEAR(SurfaceMass(deck), 14.3, 1e-9);

    const struct {
        double Width;
        double At800Hz;
        double At1kHz;
    } cases[] = {{8.0, 1.55, 1.63}, {3.2, 0.0, 0.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Width);
        element.Partition.FloorWidth = c.Width;
        TFloorDoublePanel& r = BuildFloor(deck, GypsumCeiling(), 0.2);
        ImpactSingleFloor(r, Inputs());

        const TFloor& floor = r.FloorCeiling.Floor;
        FinePoints power{};
        FloorCeilingRadiatedPower(floor, element.Partition, floorJoist, power, floor.Perimeter, floor.Area);
        FinePoints level{};
        for (std::size_t p = 0; p < level.size(); ++p)
            level[p] = ImpactPowerLevel(power[p]);
        spectrum wholeFloor{};
        PointsToThirdLevel(level, wholeFloor);

        EXPECT_NEAR(r.ImpactLevel[16] - wholeFloor[16], c.At800Hz, 0.05);
        EXPECT_NEAR(r.ImpactLevel[17] - wholeFloor[17], c.At1kHz, 0.05);
    }
}

TEST_F(ImpactTest, FloorWithoutThicknessRaisesAndClearsTheLevel)
{
    TFloorDoublePanel& r = BuildFloor(ConcreteSlab(0.14), GypsumCeiling(), 0.2);
    r.ImpactLevel.fill(70);
    r.FloorCeiling.Floor.Panel.Layers[0].SideA.Thickness = 0;
    EXPECT_THROW(ImpactSingleFloor(r, Inputs()), EngineError);
    for (double value : r.ImpactLevel)
        EXPECT_EQ(value, 0);
}
