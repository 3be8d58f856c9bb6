#include "engine/calculation_core.h"
#include "engine/connection_codes.h"
#include "engine/leak_models.h"
#include "engine/rain_records.h"
#include "tests/fixtures/example_constructions.h"
#include "tests/fixtures/example_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

// Run with --gtest_also_run_disabled_tests to rewrite data/examples from the constructions in code.
TEST(ExampleFilesTest, DISABLED_WriteExampleFiles)
{
    std::filesystem::create_directories(std::string(ORVEL_SOURCE_DIR) + "/data/examples");
    for (const examples::ExampleInfo& info : examples::AllExamples) {
        if (!examples::StoredInFile(info.Id))
            continue;
        // What a calculation sets up is what the window saves.
        examples::ExampleCase example = examples::SetUpExample(info.Id);
        PrepareForModels(example.Construction, example.Request);
        examples::WriteExampleFile(example, examples::ExampleFilePath(info.Name));
    }
}

TEST(ExampleFilesTest, EachFileHoldsItsConstruction)
{
    for (const examples::ExampleInfo& info : examples::AllExamples) {
        if (!examples::StoredInFile(info.Id))
            continue;
        SCOPED_TRACE(std::string(info.Name));
        const examples::ExampleCase inCode = examples::SetUpExample(info.Id);
        const TCalculationResult expected = Recalculate(inCode.Construction, inCode.Settings, inCode.Request);

        const examples::ExampleCase fromFile =
            examples::ReadExampleFile(examples::ExampleFilePath(info.Name));
        EXPECT_EQ(fromFile.Request.Kind, inCode.Request.Kind);
        EXPECT_EQ(fromFile.Request.ConstructionType, inCode.Request.ConstructionType);
        EXPECT_EQ(fromFile.Request.GlazingType, inCode.Request.GlazingType);
        const TCalculationResult actual =
            Recalculate(fromFile.Construction, fromFile.Settings, fromFile.Request);
        EXPECT_EQ(actual.State, expected.State);
        EXPECT_EQ(actual.RatingValue, expected.RatingValue);
        EXPECT_EQ(actual.RatingC, expected.RatingC);
        EXPECT_EQ(actual.RatingCtr, expected.RatingCtr);
        for (int b = 0; b < 28; ++b)
            EXPECT_NEAR(actual.ResultSpectrum[b], expected.ResultSpectrum[b], 1e-9) << b;
    }
}

// What a user opening the file must find for its name to be true.
struct NameSays {
    examples::Example Id;
    CalcType Kind;
    std::function<void(const examples::ExampleCase&)> Holds;
};

const TPlate& FirstLayer(const TConstruction& c, int panel)
{
    return c.Panels[static_cast<std::size_t>(panel)].Layers[0];
}

// Panes of `thickness` in the panels 5, 6 (and 7), each one sheet; gaps of `gap`.
void ExpectPanes(const examples::ExampleCase& e, int panes, double thickness, double gap)
{
    const TConstruction& c = e.Construction;
    EXPECT_EQ(e.Request.GlazingType, panes - 1);
    for (int p = 4; p < 4 + panes; ++p) {
        EXPECT_EQ(FirstLayer(c, p).NumberOfLinings, 1) << "pane " << p - 3;
        EXPECT_DOUBLE_EQ(FirstLayer(c, p).SideA.Thickness, thickness) << "pane " << p - 3;
    }
    for (int k = 6; k < 6 + panes - 1; ++k)
        EXPECT_DOUBLE_EQ(c.Cavities[static_cast<std::size_t>(k)].D, gap) << "gap " << k - 5;
}

void ExpectFrame(const TCavity& cavity, ConnectionCode connection, double depth)
{
    EXPECT_EQ(ConnectionOf(cavity), connection);
    EXPECT_DOUBLE_EQ(cavity.D, depth);
    EXPECT_TRUE(cavity.Absorber.Installed);
}

TEST(ExampleFilesTest, EachExampleIsWhatItsNameSays)
{
    using examples::Example;
    using examples::ExampleCase;
    const std::vector<NameSays> cases = {
        {Example::GypsumBoard, CalcType::SinglePanelCalc,
         [](const ExampleCase& e) {
             EXPECT_EQ(FirstLayer(e.Construction, 0).NumberOfLinings, 1);
             EXPECT_DOUBLE_EQ(FirstLayer(e.Construction, 0).SideA.Thickness, 0.0125);
         }},
        {Example::SteelStudWall, CalcType::DoublePanelCalc,
         [](const ExampleCase& e) {
             ExpectFrame(e.Construction.Cavities[0], ConnectionCode::SteelStud, 0.092);
         }},
        {Example::TimberStudResilientWall, CalcType::DoublePanelCalc,
         [](const ExampleCase& e) {
             ExpectFrame(e.Construction.Cavities[0], ConnectionCode::TimberStudResilientRail, 0.106);
             EXPECT_EQ(FirstLayer(e.Construction, 1).NumberOfLinings, 2);
         }},
        {Example::Glass6mm, CalcType::GlazingCalc, [](const ExampleCase& e) { ExpectPanes(e, 1, 0.006, 0); }},
        {Example::DoubleGlazing6_12_6, CalcType::GlazingCalc,
         [](const ExampleCase& e) { ExpectPanes(e, 2, 0.006, 0.012); }},
        {Example::TripleGlazing4_12_4_12_4, CalcType::GlazingCalc,
         [](const ExampleCase& e) { ExpectPanes(e, 3, 0.004, 0.012); }},
        {Example::ConcreteWall200mm, CalcType::SinglePanelCalc,
         [](const ExampleCase& e) {
             EXPECT_DOUBLE_EQ(FirstLayer(e.Construction, 0).SideA.Thickness, 0.2);
             EXPECT_FALSE(e.Construction.PartitionHasLeaks);
         }},
        {Example::TrapezoidalRoofInRain, CalcType::RainNoiseCalc,
         [](const ExampleCase& e) {
             EXPECT_EQ(e.Request.ConstructionType, RoofConstruction);
             EXPECT_EQ(FirstLayer(e.Construction, 0).Sort, MatType::Trapezoidal);
             EXPECT_EQ(e.Construction.CurrentRainFall.TypeOfRain, NaturalRain);
             EXPECT_GT(e.Construction.CurrentRainFall.RainfallRate, 0);
             EXPECT_TRUE(e.Construction.CurrentFloorCover.Name.str().empty())
                 << "a roof has no floor covering";
         }},
        {Example::ConcreteSlabFloatingFloor, CalcType::ImpactCalc,
         [](const ExampleCase& e) {
             EXPECT_EQ(e.Request.ConstructionType, FloorConstruction);
             const TFloorCover& cover = e.Construction.CurrentFloorCover;
             EXPECT_EQ(cover.Category, FloorCategory::Screed);
             EXPECT_TRUE(cover.Underlay) << "a floating screed lies on a resilient layer";
             EXPECT_GT(cover.UnderlayThickness, 0);
         }},
        {Example::TimberJoistFloorWithCeiling, CalcType::DoubleImpactCalc,
         [](const ExampleCase& e) {
             EXPECT_EQ(e.Request.ConstructionType, FloorConstruction);
             EXPECT_EQ(FirstLayer(e.Construction, 1).NumberOfLinings, 2) << "the ceiling's boards";
             ExpectFrame(e.Construction.Cavities[3], ConnectionCode::TimberStudResilientRail, 0.256);
         }},
        {Example::WallWithSlit, CalcType::SinglePanelCalc,
         [](const ExampleCase& e) {
             const TConstruction& c = e.Construction;
             EXPECT_TRUE(c.PartitionHasLeaks);
             EXPECT_EQ(c.LeakageParameters.LeakType, SlitLeak);
             EXPECT_DOUBLE_EQ(c.LeakageParameters.height, 0.001);
             EXPECT_DOUBLE_EQ(c.LeakageParameters.length, 1.0);
         }},
    };
    ASSERT_EQ(cases.size(), examples::AllExamples.size());
    for (const NameSays& c : cases) {
        const examples::ExampleInfo& info = examples::AllExamples[static_cast<std::size_t>(c.Id)];
        SCOPED_TRACE(std::string(info.Name));
        const ExampleCase example = examples::ReadExampleFile(examples::ExampleFilePath(info.Name));
        EXPECT_EQ(example.Request.Kind, c.Kind);
        c.Holds(example);
    }
}

} // namespace
