#include "engine/rain_noise.h"

#include "engine/construction_state.h"
#include "engine/engine_error.h"
#include "engine/floor_response.h"
#include "engine/floor_setup.h"
#include "engine/impact_double_floor.h"
#include "engine/impact_sound.h"
#include "engine/panel_properties.h"
#include "engine/rain_drops.h"
#include "engine/simple_room.h"
#include "engine/single_panel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

TSheetMaterial Sheet(double density, double E, double eta, double thickness)
{
    TSheetMaterial sheet;
    sheet.Density = density;
    sheet.YoungsModulus = E;
    sheet.eta = eta;
    sheet.PoissonsRatio = 0.3;
    sheet.Thickness = thickness;
    return sheet;
}

TMultiLayer Panel(const TPlate& layer)
{
    TMultiLayer panel;
    panel.Layers[0] = layer;
    return panel;
}

TMultiLayer SteelSheet(double thickness)
{
    TPlate plate;
    plate.NumberOfLinings = 1;
    plate.SideA = Sheet(7850, 2.0e11, 0.005, thickness);
    return Panel(plate);
}

TMultiLayer TrapezoidalSteel()
{
    TMultiLayer panel = SteelSheet(0.00048);
    TPlate& plate = panel.Layers[0];
    plate.Sort = MatType::Trapezoidal;
    plate.Profile.RibL = 0.2;
    plate.Profile.RibH = 0.03;
    plate.Profile.RibW = 0.03;
    plate.Profile.RibV = 0.1;
    return panel;
}

TMultiLayer Sandwich(double plateau)
{
    TPlate plate;
    plate.NumberOfLinings = 1;
    plate.Sort = MatType::ElasticCore;
    plate.SideA = Sheet(7850, 2.0e11, 0.005, 0.0005);
    plate.SideB = Sheet(7850, 2.0e11, 0.005, 0.0005);
    plate.Core.Density = 40;
    plate.Core.E = 5.0e6;
    plate.Core.eta = 0.05;
    plate.Core.T = 0.05;
    plate.Core.Plateau = plateau;
    plate.Core.PoissonsRatio = 0.3;
    return Panel(plate);
}

TMultiLayer Plasterboard()
{
    TPlate plate;
    plate.NumberOfLinings = 1;
    plate.SideA = Sheet(770, 2.5e9, 0.01, 0.013);
    return Panel(plate);
}

// A 5 m × 2 m roof on timber joists 600 mm apart, rain at 40 mm/h, sound power output.
class RainTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        savedPartition = Partition;
        savedRain = CurrentRainFall;
        savedNatural = NaturalRainDrops;
        savedLaboratory = LaboratoryRainDrops;
        savedRoom = ReceivingRoom;
        savedJoist = Joists[0];
        savedCavity = Cavities[3];

        Partition.FloorLength = 5.0;
        Partition.FloorWidth = 2.0;
        Partition.SewellsCorrection = true;
        Partition.EdgeDamping = true;
        InitRainFallParameters(CurrentRainFall);
        CurrentRainFall.RainOutPut = RainPowerLevel;
        CurrentRainFall.RainAreaChoice = 0;
        NaturalRainDrops.Rate = 40;
        LaboratoryRainDrops.Velocity = 7;
        LaboratoryRainDrops.Diameter = 0.005;
        LaboratoryRainDrops.Rate = 40;
        InitSimpleRoom(ReceivingRoom, 50, 0.5);
        InitJoist(Joists[0], "Placeholder", 0, 490, 4.95e9, 0.035, 0.05, 0.2, 0.6);
        InitCavity(Cavities[3]);
        Cavities[3].Absorber.Installed = true;
        Cavities[3].Absorber.FlowResistivity = 10000;
        Cavities[3].Absorber.Thickness = 0.1;
    }
    void TearDown() override
    {
        Partition = savedPartition;
        CurrentRainFall = savedRain;
        NaturalRainDrops = savedNatural;
        LaboratoryRainDrops = savedLaboratory;
        ReceivingRoom = savedRoom;
        Joists[0] = savedJoist;
        Cavities[3] = savedCavity;
    }

    void Build(const TMultiLayer& roof, const TMultiLayer& ceiling = Plasterboard())
    {
        BuildRoofDoublePanel(roofs, roof, ceiling, 0.6, 0.15);
        BuildFloorDoublePanel(roofs.FloorDoublePanel, roof, ceiling, 0.6, 0.15, Cavities[3]);
    }

    spectrum Single(const TMultiLayer& roof)
    {
        Build(roof);
        spectrum out{};
        RainNoiseSingleRoof(roofs, out);
        return out;
    }

    // Energy sum of the bands 50 Hz to 5 kHz.
    static double Overall(const spectrum& level)
    {
        double sum = 0;
        for (int b = 4; b <= 24; ++b)
            sum += std::pow(10.0, level[b] / 10);
        return 10 * std::log10(sum);
    }

    TRoofDoublePanel roofs;

  private:
    TPartition savedPartition;
    TRainFallParameters savedRain;
    TRainDrops savedNatural;
    TRainDrops savedLaboratory;
    TSimpleRoom savedRoom;
    TJoist savedJoist;
    TCavity savedCavity;
};

} // namespace

TEST_F(RainTest, NaturalRainTakesDiameterClassesUpToItsLargestDrop)
{
    struct Case {
        double rate;
        int classes;
    };
    Build(SteelSheet(0.001));
    for (Case c : {Case{40, 60}, Case{4, 37}, Case{120, 75}}) {
        SCOPED_TRACE(c.rate);
        NaturalRainDrops.Rate = c.rate;
        FinePoints out{};
        NaturalRainRoofLevel(roofs.Roof, out, roofs.Perimeter, roofs.Area);
        EXPECT_EQ(std::nearbyint(NaturalRainDrops.Diameter * 10000), c.classes);
        // The last class computed is the largest.
        EXPECT_DOUBLE_EQ(NaturalRainDrops.Velocity, DropTerminalVelocity(c.classes * 0.0001));
        EXPECT_EQ(NaturalRainDrops.Area, 10.0);
    }
    NaturalRainDrops.Rate = 40;
    FinePoints out{};
    NaturalRainRoofLevel(roofs.Roof, out, roofs.Perimeter, roofs.Area);
    EXPECT_NEAR(NaturalRainDrops.Diameter, 0.005975, 5e-7);
}

TEST_F(RainTest, LaboratoryRainFallsOnTheChosenArea)
{
    Build(SteelSheet(0.001));
    FinePoints out{};
    LaboratoryRainRoofLevel(roofs.Roof, out, roofs.Perimeter, roofs.Area);
    EXPECT_NEAR(LaboratoryRainDrops.DropsPerSecond, 275.87, 0.005);
    const FinePoints onLaboratoryArea = out;

    CurrentRainFall.RainAreaChoice = 1;
    LaboratoryRainRoofLevel(roofs.Roof, out, roofs.Perimeter, roofs.Area);
    EXPECT_EQ(LaboratoryRainDrops.Area, 10.0);
    CurrentRainFall.RainAreaChoice = 2;
    CurrentRainFall.CustomRainArea = 3.25;
    LaboratoryRainRoofLevel(roofs.Roof, out, roofs.Perimeter, roofs.Area);
    EXPECT_EQ(LaboratoryRainDrops.Area, 3.25);
    // Twice the wetted area, twice the drops and the power.
    EXPECT_NEAR(out[60] / onLaboratoryArea[60], 2.0, 1e-9);
}

TEST_F(RainTest, TheFixedArtificialRainIgnoresTheRainSettings)
{
    CurrentRainFall.TypeOfRain = ArtificialRain;
    const spectrum first = Single(SteelSheet(0.001));
    NaturalRainDrops.Rate = 100;
    CurrentRainFall.RainfallRate = 100;
    CurrentRainFall.ISORainIntensity = 0;
    CurrentRainFall.RainAreaChoice = 2;
    CurrentRainFall.CustomRainArea = 9;
    LaboratoryRainDrops.Rate = 4;
    EXPECT_EQ(Single(SteelSheet(0.001)), first);
    EXPECT_EQ(XanRainDrops.DropsPerSecond, 190.0);
    EXPECT_EQ(XanRainDrops.Area, 0.64);
}

TEST_F(RainTest, OutputIsAPowerIntensityOrPressureLevel)
{
    const spectrum power = Single(SteelSheet(0.001));
    CurrentRainFall.RainOutPut = RainIntensityLevel;
    const spectrum intensity = Single(SteelSheet(0.001));
    CurrentRainFall.RainOutPut = RainPressureLevel;
    const spectrum pressure = Single(SteelSheet(0.001));
    for (int b = 1; b <= 24; ++b) {
        EXPECT_NEAR(intensity[b] - power[b], -10.0, 1e-9) << "band " << b; // a roof of 10 m²
        EXPECT_NEAR(pressure[b] - power[b], 10 * std::log10(4 * 0.5 / (0.161 * 50)), 1e-9) << "band " << b;
    }
    EXPECT_NEAR(10 * std::log10(4 * 0.5 / (0.161 * 50)), -6.05, 0.005);

    spectrum out{};
    out.fill(123.0);
    CurrentRainFall.RainOutPut = RainPowerLevel;
    Build(SteelSheet(0.001));
    RainNoiseSingleRoof(roofs, out);
    for (int b : {0, 25, 26, 27})
        EXPECT_EQ(out[b], 123.0) << "band " << b; // only the conversion touches them
    CurrentRainFall.RainOutPut = 1;
    EXPECT_THROW(RainNoiseSingleRoof(roofs, out), EngineError);
}

TEST_F(RainTest, MoreRainIsLouderAndAHeavierRoofQuieter)
{
    double previous = -1e9;
    for (double rate : {5.0, 20.0, 60.0, 120.0}) {
        NaturalRainDrops.Rate = rate;
        const spectrum level = Single(SteelSheet(0.001));
        EXPECT_GT(Overall(level), previous) << rate << " mm/h";
        previous = Overall(level);
    }
    NaturalRainDrops.Rate = 40;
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
    NaturalRainRoofLevel(roofs.Roof, out, roofs.Perimeter, roofs.Area);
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
    const spectrum withRise = Single(Sandwich(15));
    FinePoints K{};
    ApplyCoreResonanceDip(Sandwich(15), K);
    bool rises = false;
    for (int p = 2; p <= 97; ++p)
        rises = rises || K[p] > 0.5;
    ASSERT_TRUE(rises) << "the example core should raise the insulation somewhere";
    bool lower = false;
    for (int b = 1; b <= 24; ++b) {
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
    RainNoiseSingleRoof(roofs, single);
    RainNoiseDoubleRoof(roofs, onOwnFrame);
    RainNoiseBridgedRoof(roofs, bridged, 0.6);
    // Above the mass-air-mass resonance the ceiling insulates, and there
    // the studs carry more than the cavity does, but less than the bare roof radiates.
    for (int b = 10; b <= 24; ++b) {
        EXPECT_LT(onOwnFrame[b], single[b] - 5) << "band " << b;
        EXPECT_GT(bridged[b], onOwnFrame[b] + 1) << "band " << b;
        EXPECT_LT(bridged[b], single[b]) << "band " << b;
    }
    for (int b = 1; b <= 24; ++b)
        EXPECT_GE(bridged[b], onOwnFrame[b] - 1e-9) << "band " << b;
}

TEST_F(RainTest, ConstructionsAndInputsWithoutARainResultSaySoAndLeaveTheResult)
{
    Build(SteelSheet(0.001));
    spectrum out{};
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
        EXPECT_THROW(RainNoiseForConstruction(c.kind, c.connection, 0.6, roofs, out), EngineError);
        EXPECT_EQ(out, before);
    }
    try {
        RainNoiseForConstruction(CalcType::TripleRainNoiseCalc, BondedAbsorberLayer, 0.6, roofs, out);
    } catch (const EngineError& error) {
        EXPECT_STREQ(error.what(), "Sorry triple constructions not working yet for rain noise");
    }

    for (double rate : {0.0, -5.0}) {
        NaturalRainDrops.Rate = rate;
        EXPECT_THROW(RainNoiseSingleRoof(roofs, out), EngineError) << rate << " mm/h";
        EXPECT_EQ(out, before);
    }
    NaturalRainDrops.Rate = 40;
    CurrentRainFall.TypeOfRain = 3;
    EXPECT_THROW(RainNoiseSingleRoof(roofs, out), EngineError);
    EXPECT_EQ(out, before);

    // Every code that has a model gives finite levels.
    CurrentRainFall.TypeOfRain = NaturalRain;
    for (int code : {0, 7, 28, 1, 2, 26, 3, 4, 10, 29, 17}) {
        spectrum level{};
        ASSERT_NO_THROW(RainNoiseForConstruction(CalcType::DoubleRainNoiseCalc,
                                                 static_cast<ConnectionCode>(code), 0.6, roofs, level))
            << "connection " << code;
        for (int b = 1; b <= 24; ++b)
            EXPECT_TRUE(std::isfinite(level[b]));
    }
}
