/*
 * Tests the rain-noise model on a 5 m by 2 m roof over a plasterboard ceiling. SetUp fills the
 * shared partition, rain, drop, room, joist and cavity inputs, and each test changes a few of
 * them. The test then calls Build to rebuild `roofs` and runs either a whole calculation (single,
 * double, bridged or by construction) or one drop routine (natural, laboratory or fixed
 * artificial). Inputs is called afresh for each run, so a setting changed after SetUp reaches the
 * next call. Results are third-octave spectra or fine-point power, compared band by band or as
 * energy sums.
 */
#include "engine/rain_noise.h"

#include "engine/engine_error.h"
#include "engine/floor_response.h"
#include "engine/frequency_bands.h"
#include "engine/floor_setup.h"
#include "engine/impact_double_floor.h"
#include "engine/impact_sound.h"
#include "engine/panel_properties.h"
#include "engine/rain_drops.h"
#include "engine/simple_room.h"
#include "engine/single_panel.h"

#include "roof_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using namespace roof_fixtures;

// A 5 m × 2 m roof on timber joists 600 mm apart, rain at 40 mm/h, sound power output.
class RainTest : public ::testing::Test {
  protected:
    // The joist is given the floor length, so the partition is sized before InitJoist. The room is
    // 50 m³ with 0.5 s reverberation, which the pressure-level test relies on.
    void SetUp() override
    {
        TPartition& partition = element.Partition;
        partition.FloorLength = 5.0;
        partition.FloorWidth = 2.0;
        partition.SewellsCorrection = true;
        partition.EdgeDamping = true;
        // InitRainFallParameters runs before the output and area choice are set, so those two
        // assignments are not overwritten by it.
        InitRainFallParameters(rain);
        rain.RainOutPut = RainPowerLevel;
        rain.RainAreaChoice = 0;
        laboratoryDrops.Velocity = 7;
        laboratoryDrops.Diameter = 0.005;
        laboratoryDrops.Rate = 40;
        InitSimpleRoom(room, 50, 0.5);
        InitJoist(roofJoist, partition.FloorLength, "Placeholder", 0, 490, 4.95e9, 0.035, 0.05, 0.2, 0.6);
        InitCavity(ceilingCavity);
        // The absorber in the ceiling cavity reaches only the floor double panel that Build makes.
        ceilingCavity.Absorber.Installed = true;
        ceilingCavity.Absorber.FlowResistivity = 10000;
        ceilingCavity.Absorber.Thickness = 0.1;
    }

    // The bundle is made at call time from the fixture's fields. The laboratory test reads the
    // drop rate back from `laboratoryDrops` after a call through it.
    TRainModelInputs Inputs() { return {element, roofJoist, rain, laboratoryDrops, room}; }

    // Rebuilds both panels in `roofs` from the current partition and layers, so it must follow any
    // change to them. The 0.6 passed here matches the joist spacing.
    void Build(const TMultiLayer& roof, const TMultiLayer& ceiling = Plasterboard())
    {
        BuildRoofDoublePanel(roofs, element.Partition, roof, ceiling, 0.6, 0.15);
        BuildFloorDoublePanel(roofs.FloorDoublePanel, element.Partition, roof, ceiling, 0.6, 0.15,
                              ceilingCavity);
    }

    // Builds with the default plasterboard ceiling and returns the single-roof level. It starts
    // from zeros, so bands the model leaves alone read 0.
    spectrum Single(const TMultiLayer& roof)
    {
        Build(roof);
        spectrum out{};
        RainNoiseSingleRoof(roofs, Inputs(), out);
        return out;
    }

    // Energy sum of the bands 50 Hz to 5 kHz.
    static double Overall(const spectrum& level)
    {
        // Each band's level is turned into a power ratio, summed and turned back into dB. Two
        // bands at 60 dB, for example, give 63.01 dB.
        double sum = 0;
        for (int b = 4; b <= 24; ++b)
            sum += std::pow(10.0, level[b] / 10);
        return 10 * std::log10(sum);
    }

    // A 5 m × 2 m roof with Sewell's correction and damped edges.
    TPanelContext element;
    TJoist roofJoist;
    TRainFallParameters rain;
    TRainDrops laboratoryDrops;
    TSimpleRoom room;
    TCavity ceilingCavity;
    TRoofDoublePanel roofs;
};

} // namespace

// Each rainfall rate sets how many 0.1 mm diameter classes the natural rain spans: 4 mm/h gives
// 37, 40 mm/h gives 60 and 120 mm/h gives 75.
TEST_F(RainTest, NaturalRainTakesDiameterClassesUpToItsLargestDrop)
{
    struct Case {
        double rate;
        int classes;
    };
    Build(SteelSheet(0.001));
    for (Case c : {Case{40, 60}, Case{4, 37}, Case{120, 75}}) {
        SCOPED_TRACE(c.rate);
        rain.RainfallRate = c.rate;
        FinePoints out{};
        const TRainDrops drops = NaturalRainRoofLevel(roofs.Roof, Inputs(), out, roofs.Perimeter, roofs.Area);
        // The returned diameter need not sit exactly on a class edge. At 40 mm/h it is 0.005975 m,
        // which is 59.75 tenths of a millimetre and rounds to 60 classes.
        EXPECT_EQ(std::nearbyint(drops.Diameter * 10000), c.classes);
        // The last class computed is the largest.
        EXPECT_DOUBLE_EQ(drops.Velocity, DropTerminalVelocity(c.classes * 0.0001));
        // The rate changes the drop sizes but not the wetted area, which stays the whole 10 m²
        // roof.
        EXPECT_EQ(drops.Area, 10.0);
    }
    rain.RainfallRate = 40;
    FinePoints out{};
    const TRainDrops drops = NaturalRainRoofLevel(roofs.Roof, Inputs(), out, roofs.Perimeter, roofs.Area);
    EXPECT_NEAR(drops.Diameter, 0.005975, 5e-7);
}

// Once bending waves are shorter than the joist spacing only a strip along the joists
// radiates. Between half the coincidence frequency and coincidence the radiation
// efficiency is the edge term U·λc·E/S, so the strip changes the level by the ratio of
// its perimeter per area to the whole roof's, worked by hand for this 5 m × 2 m roof
// (U/S = 14/10) on joists 0.6 m apart:
//   natural rain, a strip two spacings wide: 12.4/6 → 10·log10(2.0667/1.4) = 1.691 dB
//   the fixed artificial rain, one spacing:  11.2/3 → 10·log10(3.7333/1.4) = 4.260 dB
// The drops' direct radiation, the same on both, takes a few hundredths off.
TEST_F(RainTest, AboveHalfTheCoincidenceOnlyAStripAlongTheJoistsRadiates)
{
    // Unlike the fixture, this test runs without Sewell's correction.
    element.Partition.SewellsCorrection = false;
    const TMultiLayer roof = Plasterboard(); // coincidence at 2.77 kHz
    const struct {
        const char* Name;
        std::uint8_t Type;
        double Expected;
    } cases[] = {{"natural rain", 0, 1.691}, {"fixed artificial rain", 2, 4.260}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        rain.TypeOfRain = c.Type;
        const spectrum model = Single(roof);
        FinePoints power{};
        // The drop routine alone gives the whole-roof power without the joist strip. It is
        // converted to dB re 1e-12 W and then to third octaves, so the difference from the model
        // is the strip's gain.
        if (c.Type == 0)
            NaturalRainRoofLevel(roofs.Roof, Inputs(), power, roofs.Perimeter, roofs.Area);
        else
            XanRainRoofLevel(roofs.Roof, Inputs(), power, roofs.Perimeter, roofs.Area);
        FinePoints level{};
        for (std::size_t p = 0; p < level.size(); ++p)
            level[p] = 10 * std::log10(power[p] / 1e-12);
        spectrum wholeRoof{};
        PointsToThirdLevel(level, wholeRoof);
        // Half the coincidence frequency is about 1.39 kHz, so both bands lie in the
        // edge-radiation range that the hand-worked ratios cover.
        for (int band : {20, 21}) // 2 and 2.5 kHz
            EXPECT_NEAR(model[band] - wholeRoof[band], c.Expected, 0.1) << "band " << band;
    }
}

TEST_F(RainTest, LaboratoryRainFallsOnTheChosenArea)
{
    Build(SteelSheet(0.001));
    FinePoints out{};
    LaboratoryRainRoofLevel(roofs.Roof, Inputs(), out, roofs.Perimeter, roofs.Area);
    // The laboratory drops fall on area choice 0 in this call.
    EXPECT_NEAR(laboratoryDrops.DropsPerSecond, 275.87, 0.005);
    const FinePoints onLaboratoryArea = out;

    // Choice 1 wets the whole roof and choice 2 takes the custom area.
    rain.RainAreaChoice = 1;
    LaboratoryRainRoofLevel(roofs.Roof, Inputs(), out, roofs.Perimeter, roofs.Area);
    EXPECT_EQ(laboratoryDrops.Area, 10.0);
    rain.RainAreaChoice = 2;
    rain.CustomRainArea = 3.25;
    LaboratoryRainRoofLevel(roofs.Roof, Inputs(), out, roofs.Perimeter, roofs.Area);
    EXPECT_EQ(laboratoryDrops.Area, 3.25);
    // Twice the wetted area, twice the drops and the power.
    EXPECT_NEAR(out[60] / onLaboratoryArea[60], 2.0, 1e-9);
}

// A change to the rate, the ISO intensity, the area choice, the custom area or the laboratory rate
// leaves the spectrum identical. The drop routine keeps 190 drops per second on 0.64 m².
TEST_F(RainTest, TheFixedArtificialRainIgnoresTheRainSettings)
{
    rain.TypeOfRain = ArtificialRain;
    const spectrum first = Single(SteelSheet(0.001));
    rain.RainfallRate = 100;
    rain.ISORainIntensity = 0;
    rain.RainAreaChoice = 2;
    rain.CustomRainArea = 9;
    laboratoryDrops.Rate = 4;
    EXPECT_EQ(Single(SteelSheet(0.001)), first);
    FinePoints out{};
    const TRainDrops xan = XanRainRoofLevel(roofs.Roof, Inputs(), out, roofs.Perimeter, roofs.Area);
    EXPECT_EQ(xan.DropsPerSecond, 190.0);
    EXPECT_EQ(xan.Area, 0.64);
}

TEST_F(RainTest, OutputIsAPowerIntensityOrPressureLevel)
{
    const spectrum power = Single(SteelSheet(0.001));
    rain.RainOutPut = RainIntensityLevel;
    const spectrum intensity = Single(SteelSheet(0.001));
    rain.RainOutPut = RainPressureLevel;
    const spectrum pressure = Single(SteelSheet(0.001));
    for (int b = 1; b <= 24; ++b) {
        // Intensity is power less 10·log10 of the area, and 10·log10(10) = 10 dB.
        EXPECT_NEAR(intensity[b] - power[b], -10.0, 1e-9) << "band " << b; // a roof of 10 m²
        // Pressure is power plus 10·log10(4T/(0.161V)). With T = 0.5 s and V = 50 m³ that is
        // 10·log10(2/8.05), about -6.05 dB.
        EXPECT_NEAR(pressure[b] - power[b], 10 * std::log10(4 * 0.5 / (0.161 * 50)), 1e-9) << "band " << b;
    }
    EXPECT_NEAR(10 * std::log10(4 * 0.5 / (0.161 * 50)), -6.05, 0.005);

    spectrum out{};
    out.fill(123.0);
    rain.RainOutPut = RainPowerLevel;
    Build(SteelSheet(0.001));
    RainNoiseSingleRoof(roofs, Inputs(), out);
    for (int b : {0, 25, 26, 27})
        EXPECT_EQ(out[b], 123.0) << "band " << b; // only the conversion touches them
    // An output code outside the accepted set throws instead of writing a level.
    rain.RainOutPut = 1;
    EXPECT_THROW(RainNoiseSingleRoof(roofs, Inputs(), out), EngineError);
}

TEST_F(RainTest, MoreRainIsLouderAndAHeavierRoofQuieter)
{
    // The start is far below any level, so the first rate always passes. Each later rate must then
    // beat the one before.
    double previous = -1e9;
    for (double rate : {5.0, 20.0, 60.0, 120.0}) {
        rain.RainfallRate = rate;
        const spectrum level = Single(SteelSheet(0.001));
        EXPECT_GT(Overall(level), previous) << rate << " mm/h";
        previous = Overall(level);
    }
    rain.RainfallRate = 40;
    // At 40 mm/h, each fourfold increase in steel thickness must lower the overall level.
    const double light = Overall(Single(SteelSheet(0.0005)));
    const double medium = Overall(Single(SteelSheet(0.002)));
    const double heavy = Overall(Single(SteelSheet(0.008)));
    EXPECT_GT(light, medium);
    EXPECT_GT(medium, heavy);
}

TEST_F(RainTest, AProfiledRoofRadiatesByTheBetterOfItsTwoCoincidences)
{
    const TMultiLayer roof = TrapezoidalSteel();
    Build(roof);
    FinePoints out{};
    NaturalRainRoofLevel(roofs.Roof, Inputs(), out, roofs.Perimeter, roofs.Area);
    FinePoints first{};
    FinePoints second{};
    PanelRadiationSpectrum(roofs.Roof.Floor, first, roofs.Perimeter, roofs.Area, CriticalFrequency1(roof));
    PanelRadiationSpectrum(roofs.Roof.Floor, second, roofs.Perimeter, roofs.Area, CriticalFrequency2(roof));
    for (int p = 0; p < FinePointCount; ++p)
        EXPECT_NEAR(roofs.Roof.RadiationTerm[p], 404.74 * std::max(first[p], second[p]) * 10.0,
                    1e-9 * roofs.Roof.RadiationTerm[p])
            << "point " << p;
}

TEST_F(RainTest, AnElasticCoreRoofIsLouderInTheResonanceDipAndQuieterWhereTheInsulationRises)
{
    // With no plateau the core only ever lowers the insulation; with one the
    // insulation also rises above the resonance, and there the rain level must fall.
    const spectrum dipOnly = Single(Sandwich(0));
    // Sandwich(0) has no plateau and Sandwich(15) has one. The check after the loop proves that
    // the second core really raises the insulation at some point.
    const spectrum withRise = Single(Sandwich(15));
    FinePoints K{};
    ApplyCoreResonanceDip(Sandwich(15), K);
    bool rises = false;
    // A K above 0.5 at any point from 2 to 97 counts as a rise.
    for (int p = 2; p <= 97; ++p)
        rises = rises || K[p] > 0.5;
    ASSERT_TRUE(rises) << "the example core should raise the insulation somewhere";
    bool lower = false;
    for (int b = 1; b <= 24; ++b) {
        // The plateau may only lower the rain level, with 1e-9 allowed for rounding. At least one
        // band must fall by more than 0.5 dB.
        EXPECT_LE(withRise[b], dipOnly[b] + 1e-9) << "band " << b;
        lower = lower || withRise[b] < dipOnly[b] - 0.5;
    }
    EXPECT_TRUE(lower);
}

TEST_F(RainTest, ABridgedCeilingFollowsTheWeakerPath)
{
    const TMultiLayer roof = SteelSheet(0.001);
    Build(roof);
    spectrum single{};
    spectrum onOwnFrame{};
    spectrum bridged{};
    RainNoiseSingleRoof(roofs, Inputs(), single);
    RainNoiseDoubleRoof(roofs, Inputs(), onOwnFrame);
    RainNoiseBridgedRoof(roofs, Inputs(), bridged, 0.6);
    // Above the mass-air-mass resonance the ceiling insulates, and there
    // the studs carry more than the cavity does, but less than the bare roof radiates.
    for (int b = 10; b <= 24; ++b) {
        EXPECT_LT(onOwnFrame[b], single[b] - 5) << "band " << b;
        EXPECT_GT(bridged[b], onOwnFrame[b] + 1) << "band " << b;
        EXPECT_LT(bridged[b], single[b]) << "band " << b;
    }
    // Across every rated band the bridged result is never below the ceiling on its own frame, give
    // or take 1e-9.
    for (int b = 1; b <= 24; ++b)
        EXPECT_GE(bridged[b], onOwnFrame[b] - 1e-9) << "band " << b;
}

TEST_F(RainTest, ConstructionsAndInputsWithoutARainResultSaySoAndLeaveTheResult)
{
    Build(SteelSheet(0.001));
    spectrum out{};
    // The 7 dB fill lets each failing case show that it threw before writing any band.
    out.fill(7.0);
    const spectrum before = out;
    struct Case {
        const char* name;
        CalcType kind;
        ConnectionCode connection;
    };
    using enum ConnectionCode;
    for (Case c : {Case{"connection 23", CalcType::DoubleRainNoiseCalc, FloatingFloorMount},
                   Case{"connection 24", CalcType::DoubleRainNoiseCalc, IsolationRailSystem},
                   Case{"connection 30", CalcType::DoubleRainNoiseCalc, PolystyreneCushion},
                   Case{"triple roof", CalcType::TripleRainNoiseCalc, BondedAbsorberLayer},
                   Case{"not a roof", CalcType::ImpactCalc, BondedAbsorberLayer}}) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(RainNoiseForConstruction(c.kind, c.connection, 0.6, roofs, Inputs(), out), EngineError);
        EXPECT_EQ(out, before);
    }
    // The triple-roof error carries this exact message.
    try {
        RainNoiseForConstruction(CalcType::TripleRainNoiseCalc, BondedAbsorberLayer, 0.6, roofs, Inputs(),
                                 out);
    } catch (const EngineError& error) {
        EXPECT_STREQ(error.what(), "Sorry triple constructions not working yet for rain noise");
    }

    // A zero or negative rate throws and leaves `out` as it was.
    for (double rate : {0.0, -5.0}) {
        rain.RainfallRate = rate;
        EXPECT_THROW(RainNoiseSingleRoof(roofs, Inputs(), out), EngineError) << rate << " mm/h";
        EXPECT_EQ(out, before);
    }
    rain.RainfallRate = 40;
    // Rain type 3 is not one of the handled kinds and throws in the same way.
    rain.TypeOfRain = 3;
    EXPECT_THROW(RainNoiseSingleRoof(roofs, Inputs(), out), EngineError);
    EXPECT_EQ(out, before);

    // Every code that has a model gives finite levels.
    rain.TypeOfRain = NaturalRain;
    // Each of these connection codes has a double-roof model, and every rated band must come out
    // finite.
    for (int code : {0, 7, 28, 1, 2, 26, 3, 4, 10, 29, 17}) {
        spectrum level{};
        ASSERT_NO_THROW(RainNoiseForConstruction(
            CalcType::DoubleRainNoiseCalc, static_cast<ConnectionCode>(code), 0.6, roofs, Inputs(), level))
            << "connection " << code;
        for (int b = 1; b <= 24; ++b)
            EXPECT_TRUE(std::isfinite(level[b]));
    }
}
