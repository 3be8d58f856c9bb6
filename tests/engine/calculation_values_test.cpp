// The calculation works on values: what it gives depends on the construction,
// settings and request it is handed, never on another calculation, and what
// it sets up for its models stays in its own copy unless PrepareForModels is
// asked for it.

#include "engine/calculation_core.h"
#include "engine/construction_xml.h"
#include "engine/double_panel.h"
#include "engine/engine_error.h"
#include "engine/floor_response.h"
#include "engine/floor_setup.h"
#include "engine/project_file.h"
#include "engine/rain_records.h"
#include "engine/xml_helpers.h"
#include "tests/fixtures/example_constructions.h"
#include "tests/fixtures/example_files.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cstring>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using examples::Example;
using examples::ExampleCase;

namespace {

// The fingerprint of a project that holds `construction`: equal fingerprints, equal constructions.
std::string Fingerprint(const TConstruction& construction)
{
    TProject project;
    project.Construction = construction;
    return ProjectFingerprint(project);
}

// A calculation's outcome: its result, or the error it raised.
struct Outcome {
    std::optional<TCalculationResult> Result;
    std::string Error;
};

// What `calculation` returns, or the error it raised.
template <typename Calculation> Outcome OutcomeOf(Calculation calculation)
{
    try {
        return {calculation(), {}};
    } catch (const EngineError& error) {
        return {std::nullopt, error.what()};
    }
}

Outcome Calculate(const ExampleCase& e)
{
    return OutcomeOf([&] { return Recalculate(e.Construction, e.Settings, e.Request); });
}

template <typename Values> bool SameBits(const Values& a, const Values& b)
{
    return std::memcmp(a.data(), b.data(), sizeof(a)) == 0;
}

// The same outcome to the last bit of every spectrum and rating the windows show.
void ExpectSameOutcome(const Outcome& a, const Outcome& b)
{
    ASSERT_EQ(a.Result.has_value(), b.Result.has_value()) << a.Error << " / " << b.Error;
    EXPECT_EQ(a.Error, b.Error);
    if (!a.Result)
        return;
    const TCalculationResult& x = *a.Result;
    const TCalculationResult& y = *b.Result;
    EXPECT_EQ(x.State, y.State);
    EXPECT_TRUE(SameBits(x.ResultSpectrum, y.ResultSpectrum));
    EXPECT_TRUE(SameBits(x.PointTL, y.PointTL));
    EXPECT_TRUE(SameBits(x.OctaveResult, y.OctaveResult));
    EXPECT_TRUE(SameBits(x.PanelResult, y.PanelResult));
    EXPECT_TRUE(SameBits(x.ObliqueResult, y.ObliqueResult));
    EXPECT_TRUE(SameBits(x.TripleImprovement, y.TripleImprovement));
    EXPECT_TRUE(SameBits(x.LeakTL, y.LeakTL));
    EXPECT_TRUE(SameBits(x.FloorDoublePanel.ImpactLevel, y.FloorDoublePanel.ImpactLevel));
    EXPECT_EQ(x.RatingValue, y.RatingValue);
    EXPECT_EQ(x.RatingC, y.RatingC);
    EXPECT_EQ(x.RatingCtr, y.RatingCtr);
    EXPECT_EQ(x.RatingCI, y.RatingCI);
    EXPECT_EQ(x.AccuracyEstimate, y.AccuracyEstimate);
    EXPECT_EQ(x.ConstructionMass, y.ConstructionMass);
    EXPECT_EQ(x.FloorCoverRating, y.FloorCoverRating);
    EXPECT_EQ(x.CoverResonanceText, y.CoverResonanceText);
    EXPECT_EQ(x.Notices, y.Notices);
    EXPECT_EQ(x.DoublePanels[0].MassAirMassResonance, y.DoublePanels[0].MassAirMassResonance);
    EXPECT_EQ(x.DoublePanels[1].MassAirMassResonance, y.DoublePanels[1].MassAirMassResonance);
    EXPECT_EQ(x.TriplePanels[1].MassAirMassResonance2, y.TriplePanels[1].MassAirMassResonance2);
}

// The assemblies of a result as text: every layer and cavity, and the resonances
// the models filled in, as the windows and a saved project read them.
std::string AssembliesText(const TCalculationResult& r)
{
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("Assemblies");
    const auto panel = [&](const TMultiLayer& p) {
        for (const TPlate& layer : p.Layers)
            WritePlateXml(layer, root);
    };
    for (const TDoublePanel& two : r.DoublePanels) {
        panel(two.Panel1);
        panel(two.Panel2);
        WriteCavityXml(two.Cavity, root);
        AddXmlInteger(root, "Path", two.ConnectionPath);
        AddXmlGeneral(root, "MassAirMass", two.MassAirMassResonance);
        AddXmlGeneral(root, "CavityFrequency", two.CavityFrequency);
    }
    for (const TTriplePanel& three : r.TriplePanels) {
        panel(three.Panel1);
        panel(three.Panel2);
        panel(three.Panel3);
        WriteCavityXml(three.Cavity1, root);
        WriteCavityXml(three.Cavity2, root);
        AddXmlInteger(root, "Path1", three.ConnectionPath1);
        AddXmlInteger(root, "Path2", three.ConnectionPath2);
        AddXmlGeneral(root, "MassAirMass1", three.MassAirMassResonance1);
        AddXmlGeneral(root, "MassAirMass2", three.MassAirMassResonance2);
        AddXmlGeneral(root, "CavityFrequency1", three.CavityFrequency1);
        AddXmlGeneral(root, "CavityFrequency2", three.CavityFrequency2);
    }
    const TFloorDoublePanel& floor = r.FloorDoublePanel;
    panel(floor.FloorCeiling.Floor.Panel);
    panel(floor.FloorCeiling.Ceiling.Panel);
    AddXmlGeneral(root, "FloorLength", floor.FloorLength);
    AddXmlGeneral(root, "FloorWidth", floor.FloorWidth);
    AddXmlGeneral(root, "CavityDepth", floor.FloorCeiling.CavityDepth);
    std::ostringstream text;
    document.save(text);
    return text.str();
}

// The same outcome, and the same in every other value of the result too.
void ExpectSameWholeOutcome(const Outcome& a, const Outcome& b)
{
    ExpectSameOutcome(a, b);
    if (!a.Result || !b.Result)
        return;
    const TCalculationResult& x = *a.Result;
    const TCalculationResult& y = *b.Result;
    EXPECT_EQ(x.Kind, y.Kind);
    EXPECT_EQ(x.NoModelReason, y.NoModelReason);
    EXPECT_EQ(x.HasObliqueResult, y.HasObliqueResult);
    EXPECT_TRUE(SameBits(x.ObliquePointTL, y.ObliquePointTL));
    EXPECT_EQ(x.PanelNumber, y.PanelNumber);
    EXPECT_EQ(x.PanelSTC, y.PanelSTC);
    EXPECT_EQ(x.RatingMode, y.RatingMode);
    EXPECT_EQ(x.RatingName, y.RatingName);
    EXPECT_EQ(x.RatingPrefix, y.RatingPrefix);
    EXPECT_EQ(x.RatingOITC, y.RatingOITC);
    EXPECT_EQ(x.RatingDeviationFlag, y.RatingDeviationFlag);
    EXPECT_EQ(x.FrequencyRangeLabel, y.FrequencyRangeLabel);
    EXPECT_EQ(x.CriterionInRange, y.CriterionInRange);
    EXPECT_EQ(x.RoomTermValid, y.RoomTermValid);
    EXPECT_EQ(x.RoomTerm, y.RoomTerm);
    EXPECT_EQ(x.DnTw, y.DnTw);
    EXPECT_EQ(x.DnTAPink, y.DnTAPink);
    EXPECT_EQ(x.DnTATraffic, y.DnTATraffic);
    EXPECT_EQ(x.Reference1OITC, y.Reference1OITC);
    EXPECT_EQ(x.Reference2OITC, y.Reference2OITC);
    EXPECT_EQ(x.RatingContourFirst, y.RatingContourFirst);
    EXPECT_EQ(x.RatingContourLast, y.RatingContourLast);
    EXPECT_EQ(x.HasAccuracy, y.HasAccuracy);
    EXPECT_EQ(x.GlazingGap1Widened, y.GlazingGap1Widened);
    EXPECT_EQ(x.GlazingGap2Widened, y.GlazingGap2Widened);
    EXPECT_EQ(x.TripleGlazingGapsTooWide, y.TripleGlazingGapsTooWide);
    EXPECT_EQ(x.LightWeightFloor, y.LightWeightFloor);
    EXPECT_EQ(x.FloorCoverRatingLabel, y.FloorCoverRatingLabel);
    EXPECT_EQ(x.CoverResonanceFrequency, y.CoverResonanceFrequency);
    EXPECT_EQ(x.LeakApplied, y.LeakApplied);
    EXPECT_EQ(x.LeakArea, y.LeakArea);
    EXPECT_EQ(x.LeakWallArea, y.LeakWallArea);
    EXPECT_EQ(x.LimitedSlitHeight, y.LimitedSlitHeight);
    EXPECT_EQ(AssembliesText(x), AssembliesText(y));
}

// A 200 mm concrete wall with a 10 mm aperture closed by two heavy seals, by
// Mechel's model: the seals' impedance dwarfs the radiation resistance, whose
// smallest parts only count without defuzzing. Defuzzed, as every model but
// the periodic-stud one computes, the calculation refuses the leak.
ExampleCase HeavilySealedAperture()
{
    ExampleCase e = examples::SetUpExample(Example::ConcreteWall200mm);
    TConstruction& c = e.Construction;
    c.PartitionHasLeaks = true;
    TInfill wool;
    wool.FlowResistivity = 10000;
    wool.Thickness = 0.05;
    InitLeakParameters(c.LeakageParameters, c.TMechelaperture, c.TMechelslit, wool, 0.01, 0.1, 1.2, 0.002,
                       0.1);
    c.LeakageParameters.ApertureModel = MechelModel;
    c.TMechelaperture.Sealed = true;
    c.TMechelaperture.Mass1 = 1000;
    c.TMechelaperture.Mass2 = 1000;
    return e;
}

// Every shipped example and the sealed aperture, each on its own value.
std::vector<ExampleCase> Constructions()
{
    std::vector<ExampleCase> all;
    for (const examples::ExampleInfo& info : examples::AllExamples)
        all.push_back(examples::LoadExample(info.Id));
    all.push_back(HeavilySealedAperture());
    return all;
}

} // namespace

TEST(CalculationValues, TwoConstructionsSideBySideGiveWhatEachGivesAlone)
{
    const std::vector<ExampleCase> all = Constructions();
    std::vector<Outcome> alone;
    for (const ExampleCase& e : all)
        alone.push_back(Calculate(e));

    // Interleaved: each construction between two calculations of every other.
    for (std::size_t a = 0; a < all.size(); ++a)
        for (std::size_t b = 0; b < all.size(); ++b) {
            SCOPED_TRACE(std::to_string(a) + " beside " + std::to_string(b));
            const Outcome first = Calculate(all[a]);
            const Outcome other = Calculate(all[b]);
            ExpectSameOutcome(first, alone[a]);
            ExpectSameOutcome(other, alone[b]);
        }

    // At the same time, in two threads, each over its own list.
    std::vector<Outcome> forward(all.size());
    std::vector<Outcome> backward(all.size());
    std::thread one([&] {
        for (int round = 0; round < 3; ++round)
            for (std::size_t k = 0; k < all.size(); ++k)
                forward[k] = Calculate(all[k]);
    });
    std::thread two([&] {
        for (int round = 0; round < 3; ++round)
            for (std::size_t k = all.size(); k-- > 0;)
                backward[k] = Calculate(all[k]);
    });
    one.join();
    two.join();
    for (std::size_t k = 0; k < all.size(); ++k) {
        SCOPED_TRACE(std::to_string(k) + " in threads");
        ExpectSameOutcome(forward[k], alone[k]);
        ExpectSameOutcome(backward[k], alone[k]);
    }
}

TEST(CalculationValues, AResultDoesNotDependOnWhatRanBefore)
{
    const ExampleCase sealed = HeavilySealedAperture();
    const ExampleCase wall = examples::LoadExample(Example::SteelStudWall);
    const Outcome freshSealed = Calculate(sealed);
    const Outcome freshWall = Calculate(wall);
    // Defuzzed, the smallest part of the radiation resistance vanishes and the leak is refused.
    EXPECT_FALSE(freshSealed.Result.has_value());

    // The periodic-stud model computes without defuzzing; it must not leave that behind.
    const std::array<double, 21> studs = RunBrunskog(wall.Construction);
    EXPECT_GT(studs[5], 0.0);
    ExpectSameOutcome(Calculate(sealed), freshSealed);
    ExpectSameOutcome(Calculate(wall), freshWall);
    EXPECT_EQ(RunBrunskog(wall.Construction), studs);

    // Nor do the set-ups of other kinds: glazing gaps, floor joists, rain drops, a limited slit.
    for (Example other : {Example::TripleGlazing4_12_4_12_4, Example::TimberJoistFloorWithCeiling,
                          Example::TrapezoidalRoofInRain, Example::WallWithSlit}) {
        ExampleCase e = examples::LoadExample(other);
        e.Construction.LeakageParameters.SlitModel = MechelModel;
        e.Construction.LeakageParameters.height = 0.03;
        e.Construction.TMechelslit.Infill.FlowResistivity = 10000;
        Calculate(e);
    }
    ExpectSameOutcome(Calculate(sealed), freshSealed);
    ExpectSameOutcome(Calculate(wall), freshWall);
}

TEST(CalculationValues, AKeptResultRecalculatedHoldsNothingOfTheOneBefore)
{
    const std::vector<ExampleCase> all = Constructions();
    // Into a result that held each other construction: glazing, floors, rain, leaks, no model, a failure.
    for (std::size_t a = 0; a < all.size(); ++a) {
        const Outcome alone = Calculate(all[a]);
        for (std::size_t b = 0; b < all.size(); ++b) {
            SCOPED_TRACE(std::to_string(a) + " into the result of " + std::to_string(b));
            TCalculationResult kept;
            try {
                Recalculate(all[b].Construction, all[b].Settings, all[b].Request, kept);
            } catch (const EngineError&) {
            }
            Outcome into;
            try {
                Recalculate(all[a].Construction, all[a].Settings, all[a].Request, kept);
                into.Result = kept;
            } catch (const EngineError& error) {
                into.Error = error.what();
                // A calculation that fails leaves a result of its kind with nothing calculated.
                TCalculationResult nothing;
                nothing.Kind = all[a].Request.Kind;
                ExpectSameWholeOutcome({kept, {}}, {nothing, {}});
                EXPECT_EQ(kept.State, CalculationState::NotCalculated);
            }
            ExpectSameWholeOutcome(into, alone);
        }
    }

    // The same with the set-ups left in the construction.
    TCalculationResult kept;
    for (const ExampleCase& original : all) {
        ExampleCase byValue = original;
        const Outcome expected = OutcomeOf(
            [&] { return RecalculateAndPrepare(byValue.Construction, byValue.Settings, byValue.Request); });
        ExampleCase intoKept = original;
        const Outcome outcome = OutcomeOf([&] {
            RecalculateAndPrepare(intoKept.Construction, intoKept.Settings, intoKept.Request, kept);
            return kept;
        });
        ExpectSameWholeOutcome(outcome, expected);
        EXPECT_EQ(Fingerprint(intoKept.Construction), Fingerprint(byValue.Construction));
    }
}

TEST(CalculationValues, PrepareForModelsLeavesWhatTheCalculationSetsUp)
{
    // A floor on timber joists: the joists of both floor cavities become the
    // frame's placeholder joists at the request's depths and spacing, the user's
    // width kept, their computed fields filled by the floor models; the panels stay.
    {
        ExampleCase e = examples::SetUpExample(Example::TimberJoistFloorWithCeiling);
        TConstruction& c = e.Construction;
        c.Cavities[3].Connection = static_cast<std::uint8_t>(ConnectionCode::TimberStud);
        c.Joists[0].Width = 0.07;
        e.Request.FloorJoistDepth2 = 0.3;
        const TConstruction original = c;
        PrepareForModels(c, e.Request);
        TJoist expected = original.Joists[0];
        SetJoist(expected, original.Partition.FloorLength, "Placeholder", 0, 490.0, 4.95e9, 0.035, 0.07,
                 e.Request.FloorJoistDepth, e.Request.StudToStud);
        FinePoints mobility{};
        CalcJoist(expected, mobility);
        const TJoist& joist = c.Joists[0];
        EXPECT_EQ(joist.Name, "Placeholder");
        EXPECT_EQ(joist.Width, 0.07);
        EXPECT_EQ(joist.Depth, e.Request.FloorJoistDepth);
        EXPECT_EQ(joist.Spacing, e.Request.StudToStud);
        EXPECT_EQ(joist.Length, original.Partition.FloorLength);
        EXPECT_EQ(joist.SecondMoment, expected.SecondMoment);
        EXPECT_EQ(joist.FlexuralRigidity, expected.FlexuralRigidity);
        EXPECT_EQ(joist.BendingWaveSpeed, expected.BendingWaveSpeed);
        EXPECT_EQ(c.Joists[1].Depth, 0.3);
        EXPECT_EQ(c.Joists[1].Name, "Placeholder");
        for (int p = 0; p < 7; ++p)
            EXPECT_EQ(c.Panels[p].Layers[0].SideA.Thickness, original.Panels[p].Layers[0].SideA.Thickness);
    }

    // Glazing: one sheet per pane, gaps of at least 3 mm, gas in them, the damping of the unit.
    {
        ExampleCase e = examples::SetUpExample(Example::TripleGlazing4_12_4_12_4);
        TConstruction& c = e.Construction;
        c.Panels[5].Layers[0].NumberOfLinings = 2;
        c.Cavities[7].D = 0.001;
        const std::array<TCavity, 8> before = c.Cavities;
        PrepareForModels(c, e.Request);
        EXPECT_EQ(c.Panels[5].Layers[0].NumberOfLinings, 1);
        EXPECT_EQ(c.Cavities[6].D, 0.012);
        EXPECT_EQ(c.Cavities[7].D, 0.003);
        for (int gap : {6, 7}) {
            EXPECT_EQ(c.Cavities[gap].Absorber.FlowResistivity, 100);
            EXPECT_EQ(c.Cavities[gap].Resistance, 4000);
        }
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(c.Cavities[k].D, before[k].D) << k;
    }

    // A leak: its areas, position and transmission loss, and the Mechel slit limited and computed.
    {
        ExampleCase e = examples::SetUpExample(Example::WallWithSlit);
        TConstruction& c = e.Construction;
        c.LeakageParameters.SlitModel = MechelModel;
        c.LeakageParameters.height = 0.03;
        c.LeakageParameters.SPositionIndex = 1;
        c.TMechelslit.Infill.FlowResistivity = 10000;
        const TCalculationResult result = Recalculate(c, e.Settings, e.Request);
        ASSERT_TRUE(result.LeakApplied);
        EXPECT_EQ(result.Notices, std::vector<CalculationNotice>{CalculationNotice::SlitHeightLimited});
        PrepareForModels(c, e.Request);
        EXPECT_EQ(c.LeakageParameters.height, 0.02);
        EXPECT_EQ(c.LeakageParameters.height, result.LimitedSlitHeight);
        EXPECT_EQ(c.LeakageParameters.SPosition, 1);
        EXPECT_EQ(c.LeakageParameters.LeakTL, result.LeakTL);
        EXPECT_EQ(c.LeakageParameters.LeakArea, result.LeakArea);
        EXPECT_EQ(c.LeakageParameters.WallArea, result.LeakWallArea);
        EXPECT_EQ(c.TMechelslit.TL, result.LeakTL);
    }

    // Laboratory rain: the drops' wetted area and rate.
    {
        ExampleCase e = examples::LoadExample(Example::TrapezoidalRoofInRain);
        TConstruction& c = e.Construction;
        c.CurrentRainFall.TypeOfRain = LaboratoryRain;
        c.LaboratoryRainDrops.Velocity = 7;
        c.LaboratoryRainDrops.Diameter = 0.005;
        c.LaboratoryRainDrops.Rate = 40;
        PrepareForModels(c, e.Request);
        EXPECT_EQ(c.LaboratoryRainDrops.Area, 1.625);
        EXPECT_NEAR(c.LaboratoryRainDrops.DropsPerSecond, 275.87, 0.005);
    }
}

TEST(CalculationValues, APreparedConstructionCalculatesAsItWasAndStaysPrepared)
{
    for (const ExampleCase& original : Constructions()) {
        ExampleCase prepared = original;
        PrepareForModels(prepared.Construction, prepared.Request);
        ExpectSameOutcome(Calculate(prepared), Calculate(original));

        const std::string once = Fingerprint(prepared.Construction);
        PrepareForModels(prepared.Construction, prepared.Request);
        EXPECT_EQ(Fingerprint(prepared.Construction), once);
    }
}

TEST(CalculationValues, AModelThatFailsEndsTheSetUpsWithoutRaising)
{
    // The joists are set up before the floor models find the deck without thickness.
    ExampleCase e = examples::SetUpExample(Example::TimberJoistFloorWithCeiling);
    TConstruction& c = e.Construction;
    c.Cavities[3].Connection = static_cast<std::uint8_t>(ConnectionCode::TimberStud);
    c.Panels[0].Layers[0].SideA.Thickness = 0;
    c.Joists[0].Width = 0.07;
    EXPECT_THROW(Recalculate(c, e.Settings, e.Request), EngineError);
    EXPECT_NO_THROW(PrepareForModels(c, e.Request));
    EXPECT_EQ(c.Joists[0].Name, "Placeholder");
    EXPECT_EQ(c.Joists[0].Width, 0.07);
}

TEST(CalculationValues, RecalculateAndPrepareIsOneCalculationThatLeavesItsSetUps)
{
    for (const ExampleCase& original : Constructions()) {
        ExampleCase separate = original;
        const Outcome expected = Calculate(separate);
        PrepareForModels(separate.Construction, separate.Request);

        ExampleCase together = original;
        const Outcome outcome = OutcomeOf([&] {
            return RecalculateAndPrepare(together.Construction, together.Settings, together.Request);
        });
        ExpectSameOutcome(outcome, expected);
        if (!outcome.Result)
            continue;
        EXPECT_EQ(Fingerprint(together.Construction), Fingerprint(separate.Construction));
    }

    // A model that fails leaves the construction as it was, joists and all.
    ExampleCase e = examples::SetUpExample(Example::TimberJoistFloorWithCeiling);
    TConstruction& c = e.Construction;
    c.Cavities[3].Connection = static_cast<std::uint8_t>(ConnectionCode::TimberStud);
    c.Panels[0].Layers[0].SideA.Thickness = 0;
    const std::string before = Fingerprint(c);
    EXPECT_THROW(RecalculateAndPrepare(c, e.Settings, e.Request), EngineError);
    EXPECT_EQ(Fingerprint(c), before);
}
