#include "engine/calculation_core.h"
#include "engine/construction_state.h"
#include "engine/engine_error.h"
#include "engine/leak_models.h"
#include "engine/notifier.h"
#include "engine/ratings.h"
#include "engine/simple_room.h"
#include "tests/fixtures/example_constructions.h"
#include "tests/fixtures/example_files.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

using examples::Example;
using examples::SetPanel;

namespace {

// What a building acoustician would expect of each example.
struct PlausibleRating {
    Example Id;
    std::string_view RatingName;
    int Lowest;
    int Highest;
};

const std::vector<PlausibleRating> PlausibleRatings = {
    // One 12.5 mm board: mass law with its coincidence dip near 2.5 kHz.
    {Example::GypsumBoard, "Rw", 25, 30},
    // One board each side of 92 mm steel studs, 75 mm glass wool.
    {Example::SteelStudWall, "Rw", 38, 46},
    // One board and two boards on resilient channels, 90 mm glass wool.
    {Example::TimberStudResilientWall, "Rw", 44, 55},
    // 6 mm float glass.
    {Example::Glass6mm, "Rw", 29, 33},
    // Sealed units: the mass-air-mass dip of the narrow gaps keeps them near a single pane.
    {Example::DoubleGlazing6_12_6, "Rw", 28, 35},
    {Example::TripleGlazing4_12_4_12_4, "Rw", 28, 36},
    // 200 mm concrete, about 460 kg/m².
    {Example::ConcreteWall200mm, "Rw", 51, 62},
    // 150 mm slab under 50 mm screed floating on 25 mm mineral wool (the bare slab gives about Ln,w 80).
    {Example::ConcreteSlabFloatingFloor, "Ln,w", 38, 55},
    // 22 mm particle board on 240 mm joists, two boards on resilient channels below, glass wool.
    {Example::TimberJoistFloorWithCeiling, "Ln,w", 55, 75},
    // The same wall with a 1 mm slit a metre long: the slit, 1/10000 of the area, governs above 500 Hz.
    {Example::WallWithSlit, "Rw", 38, 50},
    // Sound power of 5.8 m² of 0.48 mm trapezoidal steel roof in heavy natural rain (40 mm/h):
    // a light, lively sheet radiates strongly, about 70 to 85 dB(A).
    {Example::TrapezoidalRoofInRain, "A", 65, 90},
};

bool AllFinite(const spectrum& s)
{
    for (double v : s)
        if (!std::isfinite(v))
            return false;
    return true;
}

class CalculationCoreTest : public ::testing::Test {
  protected:
    examples::ProjectScope scope_;
};

TEST_F(CalculationCoreTest, ExamplesGivePlausibleRatingsAndRepeatExactly)
{
    for (const PlausibleRating& row : PlausibleRatings) {
        SCOPED_TRACE(std::string(examples::AllExamples[static_cast<int>(row.Id)].Name));
        const TCalculationRequest request = examples::LoadExample(row.Id);
        TCalculationResult first;
        Recalculate(request, first);
        ASSERT_EQ(first.State, CalculationState::Calculated);
        EXPECT_TRUE(AllFinite(first.ResultSpectrum));
        for (double v : first.OctaveResult)
            EXPECT_TRUE(std::isfinite(v));
        EXPECT_EQ(first.RatingName, row.RatingName);
        EXPECT_GE(first.RatingValue, row.Lowest);
        EXPECT_LE(first.RatingValue, row.Highest);
        EXPECT_GT(first.ConstructionMass, 0.0);
        EXPECT_EQ(first.HasAccuracy, first.RatingMode <= RatingModeRw);
        EXPECT_EQ(CalculationType, request.Kind);

        TCalculationResult second;
        Recalculate(request, second);
        EXPECT_EQ(std::memcmp(first.ResultSpectrum.data(), second.ResultSpectrum.data(), sizeof(spectrum)),
                  0);
        EXPECT_EQ(std::memcmp(first.PointTL.data(), second.PointTL.data(), sizeof(FinePoints)), 0);
        EXPECT_EQ(std::memcmp(first.OctaveResult.data(), second.OctaveResult.data(), sizeof(OctSpectrum)), 0);
        EXPECT_EQ(first.RatingValue, second.RatingValue);
        EXPECT_EQ(first.RatingC, second.RatingC);
        EXPECT_EQ(first.RatingCtr, second.RatingCtr);
        EXPECT_EQ(first.DnTAPink, second.DnTAPink);
        EXPECT_EQ(first.AccuracyEstimate, second.AccuracyEstimate);
    }
}

TEST_F(CalculationCoreTest, RwRatingCarriesAdaptationTermsRoomTermAndOctaves)
{
    const TCalculationRequest request = examples::SetUpExample(Example::ConcreteWall200mm);
    TCalculationResult r;
    Recalculate(request, r);
    int rw = 0, c = 0, ctr = 0;
    bool deviation = false;
    AirborneRatings(r.ResultSpectrum, 0, rw, c, ctr, deviation);
    EXPECT_EQ(r.RatingValue, rw);
    EXPECT_EQ(r.RatingC, c);
    EXPECT_EQ(r.RatingCtr, ctr);
    EXPECT_LT(r.RatingCtr, 0);
    EXPECT_EQ(r.FrequencyRangeLabel, "100-3150");
    EXPECT_EQ(r.RatingContourFirst, 4);
    EXPECT_EQ(r.RatingContourLast, 19);
    // 50 m³ behind a 2.7 m x 4 m wall: 10·log10(0.32·50/10.8).
    ASSERT_TRUE(r.RoomTermValid);
    EXPECT_NEAR(r.RoomTerm, 1.707, 0.001);
    EXPECT_EQ(r.DnTw, rw + 2);
    EXPECT_GT(r.DnTAPink, 0);
    // Octaves 63 Hz .. 4 kHz of a transmission loss: energy mean of their thirds.
    for (int k = 2; k <= 8; ++k)
        EXPECT_GT(r.OctaveResult[k], 30.0);
    EXPECT_EQ(r.OctaveResult[0], 0.0);
    EXPECT_EQ(r.OctaveResult[10], 0.0);
    // The user references are rated too.
    EXPECT_EQ(r.Reference1OITC, r.Reference2OITC);
}

TEST_F(CalculationCoreTest, AstmRatesStcWithOitc)
{
    const TCalculationRequest request = examples::SetUpExample(Example::GypsumBoard);
    EvaluationStandard = 1;
    TCalculationResult r;
    Recalculate(request, r);
    ASSERT_EQ(r.State, CalculationState::Calculated);
    EXPECT_EQ(r.RatingMode, RatingModeSTC);
    EXPECT_EQ(r.RatingName, "STC");
    int stc = 0, oitc = 0;
    bool deviation = false;
    STCRatingWithFlag(r.ResultSpectrum, stc, deviation);
    OITCRating(r.ResultSpectrum, oitc);
    EXPECT_EQ(r.RatingValue, stc);
    EXPECT_EQ(r.RatingDeviationFlag, deviation);
    EXPECT_EQ(r.RatingOITC, oitc);
    EXPECT_EQ(r.RatingContourFirst, 5);
    EXPECT_EQ(r.RatingContourLast, 20);
    EXPECT_FALSE(r.RoomTermValid);
}

TEST_F(CalculationCoreTest, FreeFieldRatesTheObliqueResult)
{
    const TCalculationRequest request = examples::SetUpExample(Example::GypsumBoard);
    SoundFieldSettings.TypeOfSoundField = 1;
    SoundFieldSettings.IncidentAngle = 45.0 * 3.141592653589793 / 180.0;
    TCalculationResult r;
    Recalculate(request, r);
    ASSERT_TRUE(r.HasObliqueResult);
    EXPECT_TRUE(AllFinite(r.ObliqueResult));
    int rw = 0, c = 0, ctr = 0;
    bool deviation = false;
    AirborneRatings(r.ObliqueResult, 0, rw, c, ctr, deviation);
    EXPECT_EQ(r.RatingValue, rw);
    EXPECT_NE(std::memcmp(r.ObliqueResult.data(), r.ResultSpectrum.data(), sizeof(spectrum)), 0);
}

TEST_F(CalculationCoreTest, RoomTermNeedsAVolumeAndAnArea)
{
    const TCalculationRequest request = examples::SetUpExample(Example::GypsumBoard);
    ReceivingRoom.Volume = 0;
    TCalculationResult r;
    Recalculate(request, r);
    EXPECT_EQ(r.State, CalculationState::Calculated);
    EXPECT_FALSE(r.RoomTermValid);
    EXPECT_EQ(r.DnTw, 0);
    EXPECT_EQ(r.DnTAPink, 0);
}

// Keeps the notices a calculation raises.
class RecordingNotifier : public Notifier {
  public:
    RecordingNotifier() : previous_(SetNotifier(this)) {}
    ~RecordingNotifier() override { SetNotifier(previous_); }
    void Notify(const std::string& message) override { Messages.push_back(message); }
    std::vector<std::string> Messages;

  private:
    Notifier* previous_;
};

TEST_F(CalculationCoreTest, NoModelLeavesNothingOfTheLastResult)
{
    RecordingNotifier notices;
    TCalculationRequest request = examples::SetUpExample(Example::ConcreteWall200mm);
    TCalculationResult r;
    Recalculate(request, r);
    ASSERT_EQ(r.State, CalculationState::Calculated);

    request.Kind = CalcType::TripleRainNoiseCalc;
    request.ConstructionType = RoofConstruction;
    Recalculate(request, r);
    EXPECT_EQ(r.State, CalculationState::NoModel);
    EXPECT_EQ(r.NoModelReason, "Sorry triple constructions not working yet for rain noise");
    ASSERT_EQ(notices.Messages.size(), 1u);
    EXPECT_EQ(notices.Messages[0], r.NoModelReason);
    EXPECT_EQ(r.Kind, CalcType::TripleRainNoiseCalc);
    EXPECT_EQ(CalculationType, CalcType::TripleRainNoiseCalc);
    EXPECT_EQ(r.ResultSpectrum, spectrum{});
    EXPECT_EQ(r.OctaveResult, OctSpectrum{});
    EXPECT_EQ(r.RatingValue, 0);
    EXPECT_FALSE(r.HasAccuracy);
}

TEST_F(CalculationCoreTest, AFailingModelClearsTheResultAndRaises)
{
    TCalculationRequest request = examples::SetUpExample(Example::GypsumBoard);
    TCalculationResult r;
    Recalculate(request, r);
    ASSERT_EQ(r.State, CalculationState::Calculated);

    Panels[0].Layers[0].SideA.Thickness = 0;
    Panels[0].Layers[0].SideB.Thickness = 0;
    EXPECT_THROW(Recalculate(request, r), EngineError);
    EXPECT_EQ(r.State, CalculationState::NotCalculated);
    EXPECT_EQ(r.ResultSpectrum, spectrum{});
    EXPECT_EQ(r.RatingValue, 0);
}

TEST_F(CalculationCoreTest, BadSettingsRaise)
{
    TCalculationRequest request = examples::SetUpExample(Example::GypsumBoard);
    TCalculationResult r;
    request.CCorrectionRange = 5;
    EXPECT_THROW(Recalculate(request, r), EngineError);
    EXPECT_EQ(r.State, CalculationState::NotCalculated);
}

TEST_F(CalculationCoreTest, GlazingWidensNarrowGapsAndOnePaneHasOneSheet)
{
    TCalculationRequest request = examples::SetUpExample(Example::Glass6mm);
    Panels[4].Layers[0].NumberOfLinings = 3;
    Cavities[6].D = 0.002;
    Cavities[7].D = 0.012;
    TCalculationResult r;
    Recalculate(request, r);
    ASSERT_EQ(r.State, CalculationState::Calculated);
    EXPECT_TRUE(r.GlazingGap1Widened);
    EXPECT_FALSE(r.GlazingGap2Widened);
    EXPECT_EQ(Cavities[6].D, 0.003);
    EXPECT_EQ(Panels[4].Layers[0].NumberOfLinings, 1);
    EXPECT_EQ(DoublePanels[0].Cavity.D, 0.003);
    EXPECT_EQ(Cavities[6].Resistance, 1200.0);
    EXPECT_EQ(TriplePanels[0].Panel3.Layers[0].SideA.Thickness, Panels[6].Layers[0].SideA.Thickness);
}

TEST_F(CalculationCoreTest, LeakCombinesWithTheWallOrStandsAlone)
{
    TCalculationRequest request = examples::SetUpExample(Example::WallWithSlit);
    PartitionHasLeaks = false;
    TCalculationResult wall;
    Recalculate(request, wall);
    EXPECT_FALSE(wall.LeakApplied);

    PartitionHasLeaks = true;
    TCalculationResult withLeak;
    Recalculate(request, withLeak);
    ASSERT_TRUE(withLeak.LeakApplied);
    EXPECT_NEAR(withLeak.LeakArea, 0.001, 1e-12);
    EXPECT_NEAR(withLeak.LeakWallArea, 2.7 * 4.0, 1e-12);
    for (int b = 4; b <= 24; ++b)
        EXPECT_LE(withLeak.ResultSpectrum[b], wall.ResultSpectrum[b] + 1e-9) << b;
    EXPECT_LT(withLeak.RatingValue, wall.RatingValue - 5);

    request.LeakOnly = true;
    TCalculationResult leakOnly;
    Recalculate(request, leakOnly);
    EXPECT_EQ(leakOnly.ResultSpectrum, LeakageParameters.LeakTL);

    // Floors and roofs carry no leak.
    request.LeakOnly = false;
    request.ConstructionType = FloorConstruction;
    TCalculationResult floor;
    Recalculate(request, floor);
    EXPECT_FALSE(floor.LeakApplied);
    EXPECT_EQ(floor.ResultSpectrum, wall.ResultSpectrum);
}

TEST_F(CalculationCoreTest, PorousFacingAddsItsInsertionLoss)
{
    TCalculationRequest request = examples::SetUpExample(Example::GypsumBoard);
    TCalculationResult bare;
    Recalculate(request, bare);

    InitFacingMaterial(FacingMaterial, 1, 0.05, 40.0, 20000.0);
    ASSERT_TRUE(FacingMaterial.Applied);
    TCalculationResult faced;
    Recalculate(request, faced);
    EXPECT_GT(faced.ResultSpectrum[20], bare.ResultSpectrum[20]);
    EXPECT_EQ(faced.ResultSpectrum[0], bare.ResultSpectrum[0]);
    EXPECT_EQ(faced.PanelResult, bare.ResultSpectrum);

    // The porous layer alone: only the bands 50 Hz to 5 kHz carry a value.
    request.Kind = CalcType::PorousCalc;
    request.ConstructionType = PorousConstruction;
    TCalculationResult porous;
    Recalculate(request, porous);
    ASSERT_EQ(porous.State, CalculationState::Calculated);
    EXPECT_NEAR(porous.ConstructionMass, 2.0, 1e-12);
    EXPECT_EQ(porous.ResultSpectrum[3], 0.0);
    EXPECT_EQ(porous.ResultSpectrum[25], 0.0);
    EXPECT_GT(porous.ResultSpectrum[24], porous.ResultSpectrum[4]);
    EXPECT_GT(porous.ResultSpectrum[24], 0.0);
}

TEST_F(CalculationCoreTest, CeilingsTakeTheCeilingCavities)
{
    TCalculationRequest request = examples::SetUpExample(Example::SteelStudWall);
    TCalculationResult wall;
    Recalculate(request, wall);

    // The ceiling frame pages hold their own cavities; the wall's are not read.
    Cavities[3] = Cavities[0];
    Cavities[0].D = 0.2;
    request.Kind = CalcType::CeilingCalc;
    request.ConstructionType = CeilingConstruction;
    TCalculationResult ceiling;
    Recalculate(request, ceiling);
    ASSERT_EQ(ceiling.State, CalculationState::Calculated);
    EXPECT_EQ(ceiling.ResultSpectrum, wall.ResultSpectrum);
    EXPECT_EQ(ceiling.PanelNumber, 2);
    EXPECT_EQ(DoublePanels[1].Cavity.D, Cavities[3].D);

    // A third panel under a second ceiling cavity: its improvement over the first panel.
    SetPanel(2, {examples::Layer(examples::GypsumBoard(), 1)});
    examples::SetPanelSizes();
    Cavities[4] = Cavities[3];
    request.Kind = CalcType::TripleCeilingCalc;
    TCalculationResult triple;
    Recalculate(request, triple);
    ASSERT_EQ(triple.State, CalculationState::Calculated);
    EXPECT_EQ(triple.PanelNumber, 3);
    EXPECT_GT(triple.TripleImprovement[20], 10.0);
    EXPECT_GT(triple.ConstructionMass, ceiling.ConstructionMass);
    EXPECT_FALSE(triple.HasAccuracy);

    request.Kind = CalcType::TriplePanelCalc;
    request.ConstructionType = WallConstruction;
    TCalculationResult tripleWall;
    Recalculate(request, tripleWall);
    ASSERT_EQ(tripleWall.State, CalculationState::Calculated);
    EXPECT_TRUE(tripleWall.HasAccuracy);
    EXPECT_EQ(TriplePanels[1].Cavity1.D, 0.2);
}

TEST_F(CalculationCoreTest, ImpactRatingsCoveringAndJoists)
{
    TCalculationRequest request = examples::SetUpExample(Example::ConcreteSlabFloatingFloor);
    Joists[0].Width = 0.07;
    TCalculationResult iso;
    Recalculate(request, iso);
    ASSERT_EQ(iso.State, CalculationState::Calculated);
    int lnw = 0;
    LnwRating(FloorDoublePanel.ImpactLevel, lnw);
    EXPECT_EQ(iso.ResultSpectrum, FloorDoublePanel.ImpactLevel);
    EXPECT_EQ(iso.RatingValue, lnw);
    double ci = 0;
    CIRating(iso.ResultSpectrum, lnw, 0, ci);
    EXPECT_EQ(iso.RatingCI, ci);
    EXPECT_EQ(iso.FrequencyRangeLabel, "100-2500");
    // The screed's improvement, rated against the reference floor.
    EXPECT_GT(iso.FloorCoverRating, 15);
    EXPECT_FALSE(iso.LightWeightFloor);
    EXPECT_NEAR(iso.ConstructionMass, 345.0, 1e-9);
    // The user's joist width survives the set-up of the placeholder joists.
    EXPECT_EQ(Joists[0].Width, 0.07);
    // Octaves of a level are energy sums of their thirds.
    EXPECT_GT(iso.OctaveResult[4], iso.ResultSpectrum[10]);

    request.CiCorrectionRange = 1;
    TCalculationResult from50;
    Recalculate(request, from50);
    EXPECT_EQ(from50.FrequencyRangeLabel, "50-2500");

    EvaluationStandard = 1;
    TCalculationResult astm;
    Recalculate(request, astm);
    EXPECT_EQ(astm.RatingName, "IIC");
    int iic = 0;
    bool deviation = false;
    IICRatingWithFlag(astm.ResultSpectrum, iic, deviation);
    EXPECT_EQ(astm.RatingValue, iic);
    EXPECT_EQ(astm.RatingDeviationFlag, deviation);
}

TEST_F(CalculationCoreTest, FloorsWithCeilingsDispatchByConnection)
{
    TCalculationRequest request = examples::SetUpExample(Example::TimberJoistFloorWithCeiling);
    TCalculationResult joisted;
    Recalculate(request, joisted);
    ASSERT_EQ(joisted.State, CalculationState::Calculated);
    EXPECT_GT(DoublePanels[1].MassAirMassResonance, 0.0);

    // Point connections have no impact model: nothing is shown for them.
    Cavities[3].Connection = 5;
    TCalculationResult unknown;
    Recalculate(request, unknown);
    EXPECT_EQ(unknown.State, CalculationState::NoModel);
    EXPECT_EQ(unknown.ResultSpectrum, spectrum{});

    // A third panel: its improvement lowers the single floor's level.
    Cavities[3].Connection = 3;
    Cavities[4] = Cavities[3];
    SetPanel(2, {examples::Layer(examples::GypsumBoard(), 1)});
    examples::SetPanelSizes();
    request.Kind = CalcType::TripleImpactCalc;
    TCalculationResult triple;
    Recalculate(request, triple);
    ASSERT_EQ(triple.State, CalculationState::Calculated);
    EXPECT_EQ(triple.ResultSpectrum[12], FloorDoublePanel.ImpactLevel[12] - triple.TripleImprovement[12]);

    // ... but not on floating-floor mounts, which the user is told.
    RecordingNotifier notices;
    Cavities[4].Connection = 23;
    TCalculationResult mounts;
    Recalculate(request, mounts);
    EXPECT_EQ(mounts.State, CalculationState::NoModel);
    EXPECT_EQ(notices.Messages.size(), 1u);
}

TEST_F(CalculationCoreTest, ThickLightFloorsAreFlagged)
{
    TCalculationRequest request = examples::SetUpExample(Example::ConcreteSlabFloatingFloor);
    // 150 mm of 600 kg/m³ aerated concrete.
    SetPanel(0, {examples::Layer(examples::Sheet("Aerated concrete", 600.0, 2.0e9, 0.2, 0.01, 0.15), 1)});
    examples::SetPanelSizes();
    TCalculationResult r;
    Recalculate(request, r);
    ASSERT_EQ(r.State, CalculationState::Calculated);
    EXPECT_TRUE(r.LightWeightFloor);
}

TEST_F(CalculationCoreTest, RatingModeFollowsKindAndStandard)
{
    struct Row {
        CalcType Kind;
        bool Astm;
        std::uint8_t Expected;
    };
    const Row rows[] = {
        {CalcType::SinglePanelCalc, false, RatingModeRw},     {CalcType::GlazingCalc, true, RatingModeSTC},
        {CalcType::PorousCalc, false, RatingModeRw},          {CalcType::ImpactCalc, false, RatingModeLnw},
        {CalcType::TripleImpactCalc, true, RatingModeIIC},    {CalcType::RainNoiseCalc, true, RatingModeNC},
        {CalcType::DoubleRainNoiseCalc, false, RatingModeNC},
    };
    for (const Row& row : rows)
        EXPECT_EQ(RatingModeFor(row.Kind, row.Astm, RatingModeNC), row.Expected)
            << static_cast<int>(row.Kind);
}

} // namespace
