#include "engine/calculation_core.h"
#include "engine/engine_error.h"
#include "engine/interface_texts.h"
#include "engine/leak_models.h"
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
using examples::ExampleCase;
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
    // 150 mm slab under 50 mm screed floating on 25 mm mineral wool (the bare slab gives about Ln,w 76).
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

TCalculationResult Calculate(const ExampleCase& e)
{
    return Recalculate(e.Construction, e.Settings, e.Request);
}

TEST(CalculationCoreTest, ExamplesGivePlausibleRatingsAndRepeatExactly)
{
    for (const PlausibleRating& row : PlausibleRatings) {
        SCOPED_TRACE(std::string(examples::AllExamples[static_cast<int>(row.Id)].Name));
        const ExampleCase e = examples::LoadExample(row.Id);
        const TCalculationResult first = Calculate(e);
        ASSERT_EQ(first.State, CalculationState::Calculated);
        EXPECT_TRUE(AllFinite(first.ResultSpectrum));
        for (double v : first.OctaveResult)
            EXPECT_TRUE(std::isfinite(v));
        EXPECT_EQ(first.RatingName, row.RatingName);
        EXPECT_GE(first.RatingValue, row.Lowest);
        EXPECT_LE(first.RatingValue, row.Highest);
        EXPECT_GT(first.ConstructionMass, 0.0);
        EXPECT_EQ(first.HasAccuracy, first.RatingMode <= RatingModeRw);
        EXPECT_EQ(first.Kind, e.Request.Kind);

        const TCalculationResult second = Calculate(e);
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

TEST(CalculationCoreTest, RwRatingCarriesAdaptationTermsRoomTermAndOctaves)
{
    const TCalculationResult r = Calculate(examples::SetUpExample(Example::ConcreteWall200mm));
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

TEST(CalculationCoreTest, AstmRatesStcWithOitc)
{
    ExampleCase e = examples::SetUpExample(Example::GypsumBoard);
    e.Settings.EvaluationStandard = 1;
    const TCalculationResult r = Calculate(e);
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

TEST(CalculationCoreTest, FreeFieldRatesTheObliqueResult)
{
    ExampleCase e = examples::SetUpExample(Example::GypsumBoard);
    e.Construction.SoundFieldSettings.TypeOfSoundField = 1;
    e.Construction.SoundFieldSettings.IncidentAngle = 45.0 * 3.141592653589793 / 180.0;
    const TCalculationResult r = Calculate(e);
    ASSERT_TRUE(r.HasObliqueResult);
    EXPECT_TRUE(AllFinite(r.ObliqueResult));
    int rw = 0, c = 0, ctr = 0;
    bool deviation = false;
    AirborneRatings(r.ObliqueResult, 0, rw, c, ctr, deviation);
    EXPECT_EQ(r.RatingValue, rw);
    EXPECT_NE(std::memcmp(r.ObliqueResult.data(), r.ResultSpectrum.data(), sizeof(spectrum)), 0);
}

TEST(CalculationCoreTest, RoomTermNeedsAVolumeAndAnArea)
{
    ExampleCase e = examples::SetUpExample(Example::GypsumBoard);
    e.Construction.ReceivingRoom.Volume = 0;
    const TCalculationResult r = Calculate(e);
    EXPECT_EQ(r.State, CalculationState::Calculated);
    EXPECT_FALSE(r.RoomTermValid);
    EXPECT_EQ(r.DnTw, 0);
    EXPECT_EQ(r.DnTAPink, 0);
}

TEST(CalculationCoreTest, NoModelLeavesNothingOfTheLastResult)
{
    ExampleCase e = examples::SetUpExample(Example::ConcreteWall200mm);
    ASSERT_EQ(Calculate(e).State, CalculationState::Calculated);

    e.Request.Kind = CalcType::TripleRainNoiseCalc;
    e.Request.ConstructionType = RoofConstruction;
    const TCalculationResult r = Calculate(e);
    EXPECT_EQ(r.State, CalculationState::NoModel);
    EXPECT_EQ(r.NoModelReason, "Sorry triple constructions not working yet for rain noise");
    // The user is told, in the words of the reason.
    ASSERT_EQ(r.Notices.size(), 1u);
    EXPECT_EQ(r.Notices[0], CalculationNotice::NoTripleRainModel);
    EXPECT_EQ(NoticeText(r.Notices[0], TDisplayUnits{}, TInterfaceTexts{}), r.NoModelReason);
    EXPECT_EQ(r.Kind, CalcType::TripleRainNoiseCalc);
    EXPECT_EQ(r.ResultSpectrum, spectrum{});
    EXPECT_EQ(r.OctaveResult, OctSpectrum{});
    EXPECT_EQ(r.RatingValue, 0);
    EXPECT_FALSE(r.HasAccuracy);
    // The assemblies built from the construction are kept.
    EXPECT_EQ(r.DoublePanels[0].Panel1.Layers[0].SideA.Thickness, 0.2);
}

TEST(CalculationCoreTest, AFailingModelRaisesAndGivesNoResult)
{
    ExampleCase e = examples::SetUpExample(Example::GypsumBoard);
    ASSERT_EQ(Calculate(e).State, CalculationState::Calculated);

    e.Construction.Panels[0].Layers[0].SideA.Thickness = 0;
    e.Construction.Panels[0].Layers[0].SideB.Thickness = 0;
    // What the window shows after a failed calculation: a result that was never filled.
    TCalculationResult r;
    EXPECT_THROW(r = Calculate(e), EngineError);
    EXPECT_EQ(r.State, CalculationState::NotCalculated);
    EXPECT_EQ(r.ResultSpectrum, spectrum{});
    EXPECT_EQ(r.RatingValue, 0);
}

TEST(CalculationCoreTest, BadSettingsRaise)
{
    ExampleCase e = examples::SetUpExample(Example::GypsumBoard);
    e.Request.CCorrectionRange = 5;
    TCalculationResult r;
    EXPECT_THROW(r = Calculate(e), EngineError);
    EXPECT_EQ(r.State, CalculationState::NotCalculated);
}

TEST(CalculationCoreTest, GlazingWidensNarrowGapsAndOnePaneHasOneSheet)
{
    ExampleCase e = examples::SetUpExample(Example::Glass6mm);
    TConstruction& c = e.Construction;
    c.Panels[4].Layers[0].NumberOfLinings = 3;
    c.Cavities[6].D = 0.002;
    c.Cavities[7].D = 0.012;
    const TCalculationResult r = Calculate(e);
    ASSERT_EQ(r.State, CalculationState::Calculated);
    EXPECT_TRUE(r.GlazingGap1Widened);
    EXPECT_FALSE(r.GlazingGap2Widened);
    EXPECT_EQ(r.DoublePanels[0].Cavity.D, 0.003);
    EXPECT_EQ(r.DoublePanels[0].Panel1.Layers[0].NumberOfLinings, 1);
    EXPECT_EQ(r.TriplePanels[0].Panel3.Layers[0].SideA.Thickness, c.Panels[6].Layers[0].SideA.Thickness);
    // The calculation worked on its own copy: the caller's construction is as it was.
    EXPECT_EQ(c.Cavities[6].D, 0.002);
    EXPECT_EQ(c.Panels[4].Layers[0].NumberOfLinings, 3);

    // Prepared for the models, the construction holds what the calculation used.
    PrepareForModels(c, e.Request);
    EXPECT_EQ(c.Cavities[6].D, 0.003);
    EXPECT_EQ(c.Panels[4].Layers[0].NumberOfLinings, 1);
    EXPECT_EQ(c.Cavities[6].Resistance, 1200.0);
}

TEST(CalculationCoreTest, LeakCombinesWithTheWallOrStandsAlone)
{
    ExampleCase e = examples::SetUpExample(Example::WallWithSlit);
    e.Construction.PartitionHasLeaks = false;
    const TCalculationResult wall = Calculate(e);
    EXPECT_FALSE(wall.LeakApplied);

    e.Construction.PartitionHasLeaks = true;
    const TCalculationResult withLeak = Calculate(e);
    ASSERT_TRUE(withLeak.LeakApplied);
    EXPECT_NEAR(withLeak.LeakArea, 0.001, 1e-12);
    EXPECT_NEAR(withLeak.LeakWallArea, 2.7 * 4.0, 1e-12);
    for (int b = 4; b <= 24; ++b)
        EXPECT_LE(withLeak.ResultSpectrum[b], wall.ResultSpectrum[b] + 1e-9) << b;
    EXPECT_LT(withLeak.RatingValue, wall.RatingValue - 5);

    e.Request.LeakOnly = true;
    const TCalculationResult leakOnly = Calculate(e);
    EXPECT_EQ(leakOnly.ResultSpectrum, leakOnly.LeakTL);
    EXPECT_EQ(leakOnly.LeakTL, withLeak.LeakTL);

    // Floors and roofs carry no leak.
    e.Request.LeakOnly = false;
    e.Request.ConstructionType = FloorConstruction;
    const TCalculationResult floor = Calculate(e);
    EXPECT_FALSE(floor.LeakApplied);
    EXPECT_EQ(floor.ResultSpectrum, wall.ResultSpectrum);
}

TEST(CalculationCoreTest, PorousFacingAddsItsInsertionLoss)
{
    ExampleCase e = examples::SetUpExample(Example::GypsumBoard);
    const TCalculationResult bare = Calculate(e);

    InitFacingMaterial(e.Construction.FacingMaterial, 1, 0.05, 40.0, 20000.0);
    ASSERT_TRUE(e.Construction.FacingMaterial.Applied);
    const TCalculationResult faced = Calculate(e);
    EXPECT_GT(faced.ResultSpectrum[20], bare.ResultSpectrum[20]);
    EXPECT_EQ(faced.ResultSpectrum[0], bare.ResultSpectrum[0]);
    EXPECT_EQ(faced.PanelResult, bare.ResultSpectrum);

    // The porous layer alone: only the bands 50 Hz to 5 kHz carry a value.
    e.Request.Kind = CalcType::PorousCalc;
    e.Request.ConstructionType = PorousConstruction;
    const TCalculationResult porous = Calculate(e);
    ASSERT_EQ(porous.State, CalculationState::Calculated);
    EXPECT_NEAR(porous.ConstructionMass, 2.0, 1e-12);
    EXPECT_EQ(porous.ResultSpectrum[3], 0.0);
    EXPECT_EQ(porous.ResultSpectrum[25], 0.0);
    EXPECT_GT(porous.ResultSpectrum[24], porous.ResultSpectrum[4]);
    EXPECT_GT(porous.ResultSpectrum[24], 0.0);
}

TEST(CalculationCoreTest, CeilingsTakeTheCeilingCavities)
{
    ExampleCase e = examples::SetUpExample(Example::SteelStudWall);
    TConstruction& c = e.Construction;
    const TCalculationResult wall = Calculate(e);

    // The ceiling frame pages hold their own cavities; the wall's are not read.
    c.Cavities[3] = c.Cavities[0];
    c.Cavities[0].D = 0.2;
    e.Request.Kind = CalcType::CeilingCalc;
    e.Request.ConstructionType = CeilingConstruction;
    const TCalculationResult ceiling = Calculate(e);
    ASSERT_EQ(ceiling.State, CalculationState::Calculated);
    EXPECT_EQ(ceiling.ResultSpectrum, wall.ResultSpectrum);
    EXPECT_EQ(ceiling.PanelNumber, 2);
    EXPECT_EQ(ceiling.DoublePanels[1].Cavity.D, c.Cavities[3].D);

    // A third panel under a second ceiling cavity: its improvement over the first panel.
    SetPanel(c, 2, {examples::Layer(examples::GypsumBoard(), 1)});
    examples::SetPanelSizes(c);
    c.Cavities[4] = c.Cavities[3];
    e.Request.Kind = CalcType::TripleCeilingCalc;
    const TCalculationResult triple = Calculate(e);
    ASSERT_EQ(triple.State, CalculationState::Calculated);
    EXPECT_EQ(triple.PanelNumber, 3);
    EXPECT_GT(triple.TripleImprovement[20], 10.0);
    EXPECT_GT(triple.ConstructionMass, ceiling.ConstructionMass);
    EXPECT_FALSE(triple.HasAccuracy);

    e.Request.Kind = CalcType::TriplePanelCalc;
    e.Request.ConstructionType = WallConstruction;
    const TCalculationResult tripleWall = Calculate(e);
    ASSERT_EQ(tripleWall.State, CalculationState::Calculated);
    EXPECT_TRUE(tripleWall.HasAccuracy);
    EXPECT_EQ(tripleWall.TriplePanels[1].Cavity1.D, 0.2);
}

TEST(CalculationCoreTest, ImpactRatingsCoveringAndJoists)
{
    ExampleCase e = examples::SetUpExample(Example::ConcreteSlabFloatingFloor);
    e.Construction.Joists[0].Width = 0.07;
    const TCalculationResult iso = Calculate(e);
    ASSERT_EQ(iso.State, CalculationState::Calculated);
    int lnw = 0;
    LnwRating(iso.FloorDoublePanel.ImpactLevel, lnw);
    EXPECT_EQ(iso.ResultSpectrum, iso.FloorDoublePanel.ImpactLevel);
    EXPECT_EQ(iso.RatingValue, lnw);
    double ci = 0;
    CIRating(iso.ResultSpectrum, lnw, 0, ci);
    EXPECT_EQ(iso.RatingCI, ci);
    EXPECT_EQ(iso.FrequencyRangeLabel, "100-2500");
    // The screed's improvement, rated against the reference floor, and its label.
    EXPECT_GT(iso.FloorCoverRating, 15);
    EXPECT_EQ(iso.FloorCoverRatingLabel, "ΔLw  " + std::to_string(iso.FloorCoverRating));
    // The hammer on the concrete resonates under-critically damped.
    EXPECT_EQ(iso.CoverResonanceText.substr(0, 2), "UC");
    EXPECT_GT(iso.CoverResonanceFrequency, 1000.0);
    EXPECT_FALSE(iso.LightWeightFloor);
    EXPECT_NEAR(iso.ConstructionMass, 345.0, 1e-9);
    // The user's joist width survives the set-up of the placeholder joists.
    TConstruction prepared = e.Construction;
    PrepareForModels(prepared, e.Request);
    EXPECT_EQ(prepared.Joists[0].Width, 0.07);
    EXPECT_EQ(prepared.Joists[0].Name, "Placeholder");
    // Octaves of a level are energy sums of their thirds.
    EXPECT_GT(iso.OctaveResult[4], iso.ResultSpectrum[10]);

    e.Request.CiCorrectionRange = 1;
    const TCalculationResult from50 = Calculate(e);
    EXPECT_EQ(from50.FrequencyRangeLabel, "50-2500");

    e.Settings.EvaluationStandard = 1;
    const TCalculationResult astm = Calculate(e);
    EXPECT_EQ(astm.RatingName, "IIC");
    EXPECT_EQ(astm.FloorCoverRatingLabel, "ΔIIC  " + std::to_string(astm.FloorCoverRating));
    int iic = 0;
    bool deviation = false;
    IICRatingWithFlag(astm.ResultSpectrum, iic, deviation);
    EXPECT_EQ(astm.RatingValue, iic);
    EXPECT_EQ(astm.RatingDeviationFlag, deviation);
}

TEST(CalculationCoreTest, FloorsWithCeilingsDispatchByConnection)
{
    ExampleCase e = examples::SetUpExample(Example::TimberJoistFloorWithCeiling);
    TConstruction& c = e.Construction;
    const TCalculationResult joisted = Calculate(e);
    ASSERT_EQ(joisted.State, CalculationState::Calculated);
    EXPECT_GT(joisted.DoublePanels[1].MassAirMassResonance, 0.0);

    // Point connections have no impact model: nothing is shown for them.
    c.Cavities[3].Connection = 5;
    const TCalculationResult unknown = Calculate(e);
    EXPECT_EQ(unknown.State, CalculationState::NoModel);
    EXPECT_EQ(unknown.ResultSpectrum, spectrum{});

    // A third panel: its improvement lowers the single floor's level.
    c.Cavities[3].Connection = 3;
    c.Cavities[4] = c.Cavities[3];
    SetPanel(c, 2, {examples::Layer(examples::GypsumBoard(), 1)});
    examples::SetPanelSizes(c);
    e.Request.Kind = CalcType::TripleImpactCalc;
    const TCalculationResult triple = Calculate(e);
    ASSERT_EQ(triple.State, CalculationState::Calculated);
    EXPECT_EQ(triple.ResultSpectrum[12],
              triple.FloorDoublePanel.ImpactLevel[12] - triple.TripleImprovement[12]);
    EXPECT_TRUE(triple.Notices.empty());

    // ... but not on floating-floor mounts, which the user is told.
    c.Cavities[4].Connection = 23;
    const TCalculationResult mounts = Calculate(e);
    EXPECT_EQ(mounts.State, CalculationState::NoModel);
    ASSERT_EQ(mounts.Notices.size(), 1u);
    EXPECT_EQ(mounts.Notices[0], CalculationNotice::TripleImpactOnResilientMounts);
}

TEST(CalculationCoreTest, ThickLightFloorsAreFlagged)
{
    ExampleCase e = examples::SetUpExample(Example::ConcreteSlabFloatingFloor);
    // 150 mm of 600 kg/m³ aerated concrete.
    SetPanel(e.Construction, 0,
             {examples::Layer(examples::Sheet("Aerated concrete", 600.0, 2.0e9, 0.2, 0.01, 0.15), 1)});
    examples::SetPanelSizes(e.Construction);
    const TCalculationResult r = Calculate(e);
    ASSERT_EQ(r.State, CalculationState::Calculated);
    EXPECT_TRUE(r.LightWeightFloor);
}

TEST(CalculationCoreTest, RatingModeFollowsKindAndStandard)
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
