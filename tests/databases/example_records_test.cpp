// The shipped examples are built of the shipped list records, so that a user
// who builds one again from the lists gets the same layers, the same colours
// and the same numbers.

#include "database_test_support.h"
#include "shipped_records.h"

#include "engine/construction.h"
#include "tests/fixtures/example_files.h"
#include "tests/fixtures/record_comparisons.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using examples::Example;

// One sheet layer an example must use. Panel is a 0-based panel index that the trace prints
// 1-based. Record is the shipped record name, and Linings is the expected lining count of the
// panel's first layer.
struct LayerUse {
    int Panel;
    std::string_view Record;
    int Linings;
};

// One absorber an example must hold: the cavity index, the shipped absorber it was taken from, and
// the thickness it has in that cavity.
struct AbsorberUse {
    int Cavity;
    std::string_view Record;
    double Thickness; // as cut for the cavity (m)
};

// What an example is built of. An empty Covering means the example must have no floor cover at
// all.
struct ExampleBuild {
    Example Id;
    std::vector<LayerUse> Layers; // every sheet layer of the panels the calculation uses
    std::vector<AbsorberUse> Absorbers;
    std::string_view Covering;
};

// Record names that several builds share.
constexpr std::string_view Board = "Gypsum board 12.5 mm standard";
constexpr std::string_view Glass4 = "Float glass 4 mm";
constexpr std::string_view Glass6 = "Float glass 6 mm";
constexpr std::string_view Concrete200 = "Dense concrete 200 mm";

// One entry per example, checked by size against AllExamples. Panels 4 to 6 are glazing panes; for
// example, triple glazing uses 4 mm glass on panels 4, 5 and 6. Absorbers of 0.09 m are cut from
// the 100 mm roll, and the test requires that they are never thicker than it.
const std::vector<ExampleBuild> Builds = {
    {Example::GypsumBoard, {{0, Board, 1}}, {}, {}},
    {Example::SteelStudWall,
     {{0, Board, 1}, {1, Board, 1}},
     {{0, "Glass wool roll 75 mm, 12 kg/m3", 0.075}},
     {}},
    {Example::TimberStudResilientWall,
     {{0, Board, 1}, {1, Board, 2}},
     {{0, "Glass wool roll 100 mm, 12 kg/m3", 0.09}},
     {}},
    {Example::Glass6mm, {{4, Glass6, 1}}, {}, {}},
    {Example::DoubleGlazing6_12_6, {{4, Glass6, 1}, {5, Glass6, 1}}, {}, {}},
    {Example::TripleGlazing4_12_4_12_4, {{4, Glass4, 1}, {5, Glass4, 1}, {6, Glass4, 1}}, {}, {}},
    {Example::ConcreteWall200mm, {{0, Concrete200, 1}}, {}, {}},
    {Example::TrapezoidalRoofInRain, {{0, "Trapezoidal steel sheet 0.48 mm, 29/190 roofing", 1}}, {}, {}},
    {Example::ConcreteSlabFloatingFloor,
     {{0, "Dense concrete 150 mm", 1}},
     {},
     "Sand-cement screed 50 mm on 25 mm mineral wool impact board"},
    {Example::TimberJoistFloorWithCeiling,
     {{0, "Particleboard 22 mm flooring", 1}, {1, Board, 2}},
     {{3, "Glass wool roll 100 mm, 12 kg/m3", 0.09}},
     {}},
    {Example::WallWithSlit, {{0, Concrete200, 1}}, {}, {}},
};

// Everything a project file keeps of a layer, for the sheets the layer has.
void ExpectSameLayer(const TPlate& actual, TPlate record)
{
    // The lining count is taken from the layer, because an example may use two linings of a
    // record. Every other field must equal the list record.
    record.NumberOfLinings = actual.NumberOfLinings;
    ExpectSamePlate(actual, record);
}

void ExpectSameCovering(const TFloorCover& actual, const TFloorCover& record)
{
    using F = TFloorCover;
    // Compares the covering's physical, underlay and drawing members; the name is compared
    // separately by the caller.
    ExpectSameMembers(actual, record, &F::Category, &F::CoverType, &F::Source, &F::Underlay, &F::Thickness,
                      &F::UnderlayThickness, &F::Density, &F::UnderlayDensity, &F::ElasticModulus,
                      &F::UnderlayElasticModulus, &F::Damping, &F::UnderlayDamping, &F::OrthotropicRatio,
                      &F::UnderlayOrthotropicRatio, &F::PoissonsRatio, &F::UnderlayPoissonsRatio, &F::Colour,
                      &F::Texture, &F::UnderlayColour, &F::UnderlayTexture);
}

class ExampleRecordsTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        // Loads the shipped lists into the scratch user folder. Any notice raised while loading
        // fails the setup and prints the first message.
        lists = LoadShippedLists(user);
        ASSERT_TRUE(notices.Messages.empty()) << notices.Messages.front();
    }

    // A layer of the materials list (wall, floor and roof panels) or the glazing list (panes).
    TPlate Record(int panel, std::string_view name) const
    {
        const ShippedRecords records(*lists);
        // Panels 0 to 3 take their layers from the materials list, and higher panels take theirs
        // from the glazing list. An unknown name makes the lookup throw, which callers catch with
        // ASSERT_NO_THROW.
        return panel < 4 ? records.Material(name) : records.Glazing(name);
    }

    ScratchFolder user;
    RecordingNotifier notices;
    std::unique_ptr<TLoadedLists> lists;
};

TEST_F(ExampleRecordsTest, EachExampleIsBuiltOfTheRecordsItsNameCallsFor)
{
    // A new example without a build entry fails here.
    ASSERT_EQ(Builds.size(), examples::AllExamples.size());
    const ShippedRecords records(*lists);
    for (const ExampleBuild& build : Builds) {
        // Id doubles as the index into AllExamples.
        const examples::ExampleInfo& info = examples::AllExamples[static_cast<std::size_t>(build.Id)];
        SCOPED_TRACE(std::string(info.Name));
        const examples::ExampleCase example = examples::ReadExampleFile(examples::ExampleFilePath(info.Name));
        const TConstruction& c = example.Construction;
        for (const LayerUse& use : build.Layers) {
            SCOPED_TRACE("panel " + std::to_string(use.Panel + 1) + ": " + std::string(use.Record));
            const TMultiLayer& panel = c.Panels[static_cast<std::size_t>(use.Panel)];
            EXPECT_EQ(panel.Layers[0].Name, use.Record);
            EXPECT_EQ(panel.Layers[0].NumberOfLinings, use.Linings);
            // Layers after the first must carry no linings, so the first layer alone is the
            // panel's sheet.
            for (int k = 1; k < LayersPerPanel; ++k)
                EXPECT_EQ(panel.Layers[static_cast<std::size_t>(k)].NumberOfLinings, 0) << "layer " << k + 1;
            TPlate record;
            ASSERT_NO_THROW(record = Record(use.Panel, use.Record));
            ExpectSameLayer(panel.Layers[0], record);
        }
        for (const AbsorberUse& use : build.Absorbers) {
            SCOPED_TRACE("cavity " + std::to_string(use.Cavity) + ": " + std::string(use.Record));
            const TInfill& absorber = c.Cavities[static_cast<std::size_t>(use.Cavity)].Absorber;
            TInfill record;
            ASSERT_NO_THROW(record = records.Absorber(use.Record));
            EXPECT_EQ(absorber.Description, use.Record);
            EXPECT_TRUE(absorber.Installed);
            EXPECT_DOUBLE_EQ(absorber.Thickness, use.Thickness);
            // A cavity may hold a thinner cut of a roll (0.09 m from a 100 mm roll) but never a
            // thicker one. Density, flow resistivity and colour still come unchanged from the
            // record.
            EXPECT_LE(absorber.Thickness, record.Thickness) << "cut from the roll, never thicker";
            EXPECT_DOUBLE_EQ(absorber.Density, record.Density);
            EXPECT_DOUBLE_EQ(absorber.FlowResistivity, record.FlowResistivity);
            EXPECT_EQ(absorber.Colour, record.Colour);
        }
        if (!build.Covering.empty()) {
            TFloorCover record;
            ASSERT_NO_THROW(record = records.FloorCover(build.Covering));
            EXPECT_EQ(c.CurrentFloorCover.Name.str(), build.Covering);
            ExpectSameCovering(c.CurrentFloorCover, record);
        } else {
            // The covering's name is streamed into the failure message, so a stray name shows
            // itself.
            EXPECT_TRUE(c.CurrentFloorCover.Name.str().empty()) << c.CurrentFloorCover.Name.str();
        }
    }
}

// The panels an example leaves unused still hold the records a new construction starts
// with, and draw in their list colours like the rest.
TEST_F(ExampleRecordsTest, EverySheetOfEveryExampleIsAShippedRecord)
{
    for (const examples::ExampleInfo& info : examples::AllExamples) {
        SCOPED_TRACE(std::string(info.Name));
        const examples::ExampleCase example = examples::ReadExampleFile(examples::ExampleFilePath(info.Name));
        // All seven panels are checked, including the ones an example leaves unused. Layers with
        // zero linings are not drawn and are skipped.
        for (int p = 0; p < 7; ++p)
            for (const TPlate& layer : example.Construction.Panels[static_cast<std::size_t>(p)].Layers) {
                if (layer.NumberOfLinings == 0)
                    continue;
                SCOPED_TRACE("panel " + std::to_string(p + 1) + ": " + layer.Name);
                TPlate record;
                // Record picks the glazing list for panels 4 and up.
                ASSERT_NO_THROW(record = Record(p, layer.Name));
                ExpectSameLayer(layer, record);
            }
    }
}

} // namespace
