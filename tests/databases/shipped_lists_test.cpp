/*
 * Loads the lists shipped in the source tree and checks their content: sizes, the per-region
 * subsets, plausible acoustic values, notes, floor covering improvements, the factory and user
 * copies, and a read-write round trip. The fixture points the file locations at the shipped folder
 * with user lists in a scratch folder. The lists, notices, files and region filter it uses come
 * from ListLoading, and LoadFor reloads them for one region or for all. Loaded lists hold records
 * from index 0 through the matching Last field inclusive, so loops run to <= Last and a count is
 * Last + 1.
 */
#include "database_test_support.h"
#include "shipped_records.h"

#include "databases/blank_lists.h"
#include "databases/list_records.h"
#include "databases/list_values.h"
#include "databases/load_databases.h"
#include "databases/regions.h"
#include "databases/user_list_setup.h"
#include "engine/file_locations.h"
#include "engine/floor_cover_improvement.h"
#include "engine/loaded_lists.h"
#include "engine/panel_properties.h"
#include "tests/fixtures/text_comparison.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

const std::filesystem::path Shipped = std::filesystem::path(ORVEL_SOURCE_DIR) / "data" / "materials";

class ShippedListsTest : public ::testing::Test, protected ListLoading {
  protected:
    // Each test starts with its user lists created under the scratch folder's Materials directory,
    // so any user file a test edits lives there.
    void SetUp() override { files = UseShippedLists(user / "Materials"); }

    // Loads the lists for one region, or for all of them when `region` is negative.
    void LoadFor(int region)
    {
        // The flags are cleared before one is set, so a region chosen by an earlier call does not
        // stay selected; with All set, every flag is left false.
        regions.All = region < 0;
        regions.Flags.fill(false);
        if (region >= 0)
            regions.Flags[static_cast<std::size_t>(region)] = true;
        LoadDatabases(lists, files, DefaultBlankLists(), regions);
    }

    ScratchFolder user;
};

// Collects the names of a loaded list from index 0 through last inclusive, keeping the list order
// so it compares with NamesIn.
template <typename Record, typename Names>
std::vector<std::string> NamesOf(const Record* list, int last, Names name)
{
    std::vector<std::string> names;
    for (int i = 0; i <= last; ++i)
        names.push_back(name(list[i]));
    return names;
}

// The names of the records of `all` that belong to `region`, in list order.
template <typename Record, typename Names>
std::vector<std::string> NamesIn(const std::vector<Record>& all, int region, Names name)
{
    std::vector<std::string> names;
    for (const Record& record : all)
        if (record.Region[static_cast<std::size_t>(region)])
            names.push_back(name(record));
    return names;
}

// Counts records from 0 through last for which test holds; a lambda is not a std::function, so
// Record cannot be deduced from it and callers name the record type explicitly.
template <typename Record>
int CountIf(const Record* list, int last, const std::function<bool(const Record&)>& test)
{
    int count = 0;
    for (int i = 0; i <= last; ++i)
        count += test(list[i]) ? 1 : 0;
    return count;
}

// Name getters for each record kind, all returning std::string so names of every kind compare
// alike; profile and cover names go through str().
const auto PlateName = [](const TPlate& p) { return p.Name; };
const auto ProfileName = [](const TProfile& p) { return p.Name.str(); };
const auto CoverName = [](const TFloorCover& c) { return c.Name.str(); };
const auto AbsorberName = [](const TInfill& a) { return a.Description; };

} // namespace

TEST_F(ShippedListsTest, ListsHoldWhatAConsultantStartsFrom)
{
    LoadFor(-1);
    // The message is streamed only when the assertion fails, so front() is reached only when the
    // list is not empty.
    ASSERT_TRUE(notices.Messages.empty()) << notices.Messages.front();
    EXPECT_GE(lists.MaterialsLast + 1, 200);
    EXPECT_GE(lists.GlazingsLast + 1, 40);
    EXPECT_GE(lists.ProfilesLast + 1, 20);
    EXPECT_GE(lists.FloorCoversLast + 1, 40);
    EXPECT_GE(lists.AbsorbersLast + 1, 30);
    EXPECT_GE(lists.CoresLast + 1, 10);
    // North American boards in their own sizes sit beside the metric ones.
    auto named = [this](const std::string& name) {
        return CountIf<TPlate>(lists.Materials.data(), lists.MaterialsLast,
                               [&](const TPlate& p) { return p.Name == name; });
    };
    EXPECT_EQ(named("Gypsum board 5/8\" (15.9 mm) type X"), 1);
    EXPECT_EQ(named("Gypsum board 12.5 mm standard"), 1);
    EXPECT_EQ(named("Gypsum board 13 mm standard"), 1);
    EXPECT_EQ(named("Cross-laminated timber 100 mm"), 1);
}

TEST_F(ShippedListsTest, EveryRegionSeesAUsableListOfEachKindWithoutAMessage)
{
    LoadFor(-1);
    // The full lists are copied before the loop because each LoadFor call below replaces the
    // loaded lists with one region's subset.
    const std::vector<TPlate> materials(lists.Materials.begin(),
                                        lists.Materials.begin() + lists.MaterialsLast + 1);
    const std::vector<TPlate> glazings(lists.Glazings.begin(),
                                       lists.Glazings.begin() + lists.GlazingsLast + 1);
    const std::vector<TProfile> profiles(lists.Profiles.begin(),
                                         lists.Profiles.begin() + lists.ProfilesLast + 1);
    const std::vector<TFloorCover> covers(lists.FloorCovers.begin(),
                                          lists.FloorCovers.begin() + lists.FloorCoversLast + 1);
    const std::vector<TInfill> absorbers(lists.Absorbers.begin(),
                                         lists.Absorbers.begin() + lists.AbsorbersLast + 1);
    const int cores = lists.CoresLast + 1;

    for (int region = 0; region < CountryCount; ++region) {
        SCOPED_TRACE(std::string(CountryMemberName(region)));
        LoadFor(region);
        EXPECT_TRUE(notices.Messages.empty()) << notices.Messages.front();
        // Cleared after each check so a notice from one region is not reported again under the
        // next.
        notices.Messages.clear();
        // Exactly the records of the region, in the order of the files.
        EXPECT_EQ(NamesOf(lists.Materials.data(), lists.MaterialsLast, PlateName),
                  NamesIn(materials, region, PlateName));
        EXPECT_EQ(NamesOf(lists.Glazings.data(), lists.GlazingsLast, PlateName),
                  NamesIn(glazings, region, PlateName));
        EXPECT_EQ(NamesOf(lists.Profiles.data(), lists.ProfilesLast, ProfileName),
                  NamesIn(profiles, region, ProfileName));
        EXPECT_EQ(NamesOf(lists.FloorCovers.data(), lists.FloorCoversLast, CoverName),
                  NamesIn(covers, region, CoverName));
        EXPECT_EQ(NamesOf(lists.Absorbers.data(), lists.AbsorbersLast, AbsorberName),
                  NamesIn(absorbers, region, AbsorberName));
        // Cores are not filtered by region: every region loads the same number as the all-regions
        // load.
        EXPECT_EQ(lists.CoresLast + 1, cores);

        // Enough of each kind to build the common constructions of the region.
        EXPECT_GE(lists.MaterialsLast + 1, 120);
        EXPECT_GE(lists.GlazingsLast + 1, 20);
        EXPECT_GE(lists.ProfilesLast + 1, 5);
        EXPECT_GE(lists.FloorCoversLast + 1, 30);
        EXPECT_GE(lists.AbsorbersLast + 1, 20);
        auto materialsOf = [this](MaterialCategory category) {
            return CountIf<TPlate>(lists.Materials.data(), lists.MaterialsLast,
                                   [&](const TPlate& p) { return p.Category == category; });
        };
        // rfind from position 0 matches only at the start, so this counts names that begin with
        // Gypsum board.
        EXPECT_GE(CountIf<TPlate>(lists.Materials.data(), lists.MaterialsLast,
                                  [](const TPlate& p) { return p.Name.rfind("Gypsum board", 0) == 0; }),
                  5);
        for (MaterialCategory category : {MaterialCategory::Masonry, MaterialCategory::Wood,
                                          MaterialCategory::FibreCement, MaterialCategory::ProfiledMetal})
            EXPECT_GE(materialsOf(category), 3) << static_cast<int>(category);
        EXPECT_GE(CountIf<TPlate>(lists.Glazings.data(), lists.GlazingsLast,
                                  [](const TPlate& p) { return p.Sort == MatType::Isotropic; }),
                  8);
        EXPECT_GE(CountIf<TPlate>(lists.Glazings.data(), lists.GlazingsLast,
                                  [](const TPlate& p) { return p.Sort == MatType::ElasticCore; }),
                  5);
        for (MatType kind : {MatType::Trapezoidal, MatType::Corrugated})
            EXPECT_GE(CountIf<TProfile>(lists.Profiles.data(), lists.ProfilesLast,
                                        [&](const TProfile& p) { return p.Type == kind; }),
                      1);
        for (FloorCategory category :
             {FloorCategory::Tiled, FloorCategory::Screed, FloorCategory::Timber, FloorCategory::Vinyl})
            EXPECT_GE(CountIf<TFloorCover>(lists.FloorCovers.data(), lists.FloorCoversLast,
                                           [&](const TFloorCover& c) { return c.Category == category; }),
                      3);
        // The loaded absorbers do not carry their category: the mineral fibre ones are told by name.
        EXPECT_GE(CountIf<TInfill>(lists.Absorbers.data(), lists.AbsorbersLast,
                                   [](const TInfill& a) {
                                       // The spaces make wool match only as a separate word inside
                                       // the description; glass fibre absorbers are matched by
                                       // prefix.
                                       return a.Description.find(" wool ") != std::string::npos ||
                                              a.Description.rfind("Glass fibre", 0) == 0;
                                   }),
                  10);
    }
}

TEST_F(ShippedListsTest, ProductsHavePlausibleCriticalFrequencies)
{
    LoadFor(-1);
    ASSERT_TRUE(notices.Messages.empty());
    // Returns the first record with that name; when none exists it records a failure and returns
    // the first record, so the remaining cases are still checked.
    auto find = [](const auto& list, int last, const std::string& name) -> const TPlate& {
        for (int i = 0; i <= last; ++i)
            if (list[static_cast<std::size_t>(i)].Name == name)
                return list[static_cast<std::size_t>(i)];
        ADD_FAILURE() << name << " is not shipped";
        return list[0];
    };
    struct Case {
        const char* name;
        double low, high; // Hz
    };
    const Case materials[] = {{"Gypsum board 12.5 mm standard", 2400, 3300},
                              {"Gypsum board 15 mm standard", 2000, 2800},
                              {"Gypsum board 5/8\" (15.9 mm) type X", 1900, 2700},
                              {"Plywood 18 mm softwood", 900, 1600},
                              {"Dense concrete 150 mm", 100, 150},
                              {"Clay brick 102.5 mm solid", 150, 250},
                              {"Steel sheet 1 mm", 11000, 13500}};
    for (const Case& c : materials) {
        const double fc = SheetCriticalFrequency(find(lists.Materials, lists.MaterialsLast, c.name).SideA);
        EXPECT_GE(fc, c.low) << c.name;
        EXPECT_LE(fc, c.high) << c.name;
    }
    const double glass =
        SheetCriticalFrequency(find(lists.Glazings, lists.GlazingsLast, "Float glass 6 mm").SideA);
    EXPECT_GE(glass, 1900);
    EXPECT_LE(glass, 2300);

    // Every material, not just the named ones, must have a critical frequency between 20 Hz and
    // 200 kHz; glazings are held to 500 Hz to 5 kHz below, absorbers to a flow resistivity between
    // 1000 and 100000.
    for (int i = 0; i <= lists.MaterialsLast; ++i) {
        const TPlate& plate = lists.Materials[static_cast<std::size_t>(i)];
        const double fc = SheetCriticalFrequency(plate.SideA);
        EXPECT_GT(fc, 20) << plate.Name;
        // Lead and mass-loaded vinyl are limp: their coincidence lies far above the audible range.
        EXPECT_LT(fc, 200000) << plate.Name;
    }
    for (int i = 0; i <= lists.GlazingsLast; ++i) {
        const TPlate& pane = lists.Glazings[static_cast<std::size_t>(i)];
        const double fc = SheetCriticalFrequency(pane.SideA);
        EXPECT_GT(fc, 500) << pane.Name;
        EXPECT_LT(fc, 5000) << pane.Name;
    }
    for (int i = 0; i <= lists.AbsorbersLast; ++i) {
        const TInfill& absorber = lists.Absorbers[static_cast<std::size_t>(i)];
        EXPECT_GT(absorber.FlowResistivity, 1000) << absorber.Description;
        EXPECT_LT(absorber.FlowResistivity, 100000) << absorber.Description;
    }
}

TEST_F(ShippedListsTest, EveryRecordIsGenericAndNotesTheBasisOfItsValues)
{
    LoadFor(-1);
    // Materials are checked for SecuritySetting 2 as well as the Generic manufacturer; glazings
    // only for the manufacturer.
    for (int i = 0; i <= lists.MaterialsLast; ++i) {
        EXPECT_EQ(lists.Materials[static_cast<std::size_t>(i)].Manufacturer, "Generic");
        EXPECT_EQ(lists.Materials[static_cast<std::size_t>(i)].SecuritySetting, 2);
    }
    for (int i = 0; i <= lists.GlazingsLast; ++i)
        EXPECT_EQ(lists.Glazings[static_cast<std::size_t>(i)].Manufacturer, "Generic");
    for (int i = 0; i <= lists.ProfilesLast; ++i) {
        const TProfile& profile = lists.Profiles[static_cast<std::size_t>(i)];
        EXPECT_FALSE(profile.Notes.str().empty()) << profile.Name.str();
    }
    // Every note is checked in the files, the cores' too.
    for (const char* file : {"Orvel Materials.xml", "Orvel Glazing.xml", "Orvel Cores.xml",
                             "Orvel Profile.xml", "Orvel Flooring.xml", "Orvel Absorption.xml"}) {
        // The files are read directly, not through the loaded lists, so cores are covered too;
        // each note must be longer than 20 characters and must not be the placeholder Empty.
        pugi::xml_document document;
        LoadListDocument(document, Shipped / file);
        for (pugi::xml_node node : ListRecordNodes(document)) {
            const std::string note = node.child("Notes").text().get();
            EXPECT_GT(note.size(), 20u) << file << ": " << node.child("Name").text().get();
            EXPECT_NE(note, "Empty") << file << ": " << node.child("Name").text().get();
            EXPECT_STREQ(node.child("Manufacturer").text().get(), "Generic")
                << node.child("Name").text().get();
        }
    }
}

TEST_F(ShippedListsTest, FloorCoveringsAreCalculatedFromTheirPropertiesWithPlausibleImprovements)
{
    LoadFor(-1);
    for (int i = 0; i <= lists.FloorCoversLast; ++i) {
        // The result is read from cover.CalculatedDeltaL after the call, and working on a copy
        // leaves the loaded record as it was.
        TFloorCover cover = lists.FloorCovers[static_cast<std::size_t>(i)];
        SCOPED_TRACE(cover.Name.str());
        // No spectrum is presented as measured.
        EXPECT_EQ(cover.Source, OrvelDataSource::Calculated);
        for (double band : cover.MeasuredDeltaL)
            EXPECT_EQ(band, 0);
        // Light-weight coverings would get no calculated improvement at all.
        EXPECT_NE(cover.CoverType, BaseFloor::LightWeight);
        ASSERT_NO_THROW(CalcFloorCoverImprovement(cover, TJoist{}, 5.0));
        // The single-number rating of the calculated spectrum must lie between 0 and 42, and with
        // an underlay it must reach at least 12.
        const int deltaLw = FloorCoverRatingText(DeltaLwRatingKind, cover.CalculatedDeltaL);
        EXPECT_GE(deltaLw, 0);
        EXPECT_LE(deltaLw, 42);
        // A covering on a resilient underlay improves on the bare covering.
        if (cover.Underlay) {
            EXPECT_GE(deltaLw, 12);
        }
    }
}

// A calculated improvement is that of the 120 mm reference slab: on a light floor the same
// covering gains far less, so it is listed for heavy floors alone and its note says why. Only a
// measured improvement whose source names a light reference floor may hold on every floor.
TEST_F(ShippedListsTest, EachFloorCoveringIsListedForTheBaseFloorItsImprovementHoldsOn)
{
    LoadFor(-1);
    for (int i = 0; i <= lists.FloorCoversLast; ++i) {
        const TFloorCover& cover = lists.FloorCovers[static_cast<std::size_t>(i)];
        SCOPED_TRACE(cover.Name.str());
        const std::string notes = cover.Notes.str();
        // Both rules run one way: a calculated record must be heavy-weight and cite the slab, and
        // an All record must be measured and name a light floor; a measured heavy-weight record
        // passes without either note.
        if (cover.Source == OrvelDataSource::Calculated) {
            EXPECT_EQ(cover.CoverType, BaseFloor::HeavyWeight);
            EXPECT_NE(notes.find("120 mm reference slab"), std::string::npos) << notes;
        }
        if (cover.CoverType == BaseFloor::All) {
            EXPECT_EQ(cover.Source, OrvelDataSource::Measured);
            EXPECT_NE(notes.find("light reference floor"), std::string::npos) << notes;
        }
    }
}

TEST_F(ShippedListsTest, FactoryCopiesMatchTheProgramListsAndUserListsStartEmpty)
{
    for (const char* kind : {"Materials", "Profile", "Glazing", "Flooring", "Absorption"}) {
        // Each program list must match its factory copy under Program files, and each user
        // template must hold no records.
        EXPECT_TRUE(
            SameText(ReadWholeFile(Shipped / (std::string("Orvel ") + kind + ".xml")),
                     ReadWholeFile(Shipped / "Program files" / (std::string("Factory ") + kind + ".xml"))))
            << kind;
        pugi::xml_document document;
        LoadListDocument(document, Shipped / "user" / (std::string("User ") + kind + ".xml"));
        EXPECT_TRUE(ListRecordNodes(document).empty()) << kind;
    }
    // The copies are in place and a second start leaves them alone.
    std::ofstream(files.FileLocationUserGlazing, std::ios::app) << "<!-- edited -->";
    CopyMissingUserLists(files, Shipped / "user");
    EXPECT_NE(ReadWholeFile(files.FileLocationUserGlazing).find("edited"), std::string::npos);
}

TEST_F(ShippedListsTest, ShippedRecordsSurviveTheProgramsOwnWriters)
{
    pugi::xml_document shipped;
    LoadListDocument(shipped, Shipped / "Orvel Materials.xml");
    for (pugi::xml_node node : ListRecordNodes(shipped)) {
        // Each shipped material is read, written by WriteMaterialNode into a fresh document and
        // read again; the chosen fields, region flags included, must come back unchanged.
        TPlate first;
        ReadMaterialNode(node, first);
        pugi::xml_document again;
        WriteMaterialNode(again, first);
        TPlate second;
        ReadMaterialNode(again.document_element(), second);
        EXPECT_EQ(second.Name, first.Name);
        EXPECT_EQ(second.SideA.YoungsModulus, first.SideA.YoungsModulus);
        EXPECT_EQ(second.Core.E, first.Core.E);
        EXPECT_EQ(second.Profile.RibH, first.Profile.RibH);
        EXPECT_EQ(second.Region, first.Region);
    }
}
