/*
 * Tests the editor's list code: filtered views of the working list, manufacturer and profile
 * choice lists, switching between the user and program lists, list undo and redo, and type-name
 * tables. The fixture owns a TAllLists, a region filter and a materials filter built on it. Tests
 * fill slots in the working list and raise its Last counter, then call a Build function and read
 * back the View. Undo tests save a snapshot with PushUndoState before each change, then step back
 * and forth and check both the restored lists and the returned position.
 */
#include "databases/editor_lists.h"
#include "databases/list_undo.h"
#include "databases/regions.h"
#include "engine/interface_texts.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Indices into the per-country region flag arrays, used to mark which regions a record or the view
// covers.
constexpr std::size_t France = static_cast<std::size_t>(CountrySetting::France);
constexpr std::size_t UK = static_cast<std::size_t>(CountrySetting::UK);

class EditorListsTest : public ::testing::Test {
  protected:
    // With All set, every record passes the region test until a test clears it; the filter is
    // rebuilt from the region filter so it starts fresh for each test.
    void SetUp() override
    {
        regions.All = true;
        filter = TMaterialsFilter(regions, "All");
    }

    // Adds a material by raising LastMaterial before indexing, so the first call fills slot 0 and
    // LastMaterial stays the index of the last filled slot. The slot is reset first, so values
    // from earlier records don't carry over, and it is marked as belonging to the UK only.
    TPlate& AddMaterial(const std::string& name, MaterialCategory category = MaterialCategory::Gypsum,
                        const std::string& maker = "Generic")
    {
        TMaterialsList& w = lists->WorkingList;
        TPlate& p = w.MaterialItems[static_cast<std::size_t>(++w.LastMaterial)];
        p = TPlate{};
        p.Name = name;
        p.Category = category;
        p.Manufacturer = maker;
        p.Region[UK] = true;
        return p;
    }

    // Rebuilds the materials view and maps each row back to its record's name. The loop runs up to
    // and including MaterialsViewLast, so an empty view has a last index of -1. Each row must also
    // carry its one-based position, so row 0 holds Row 1.
    std::vector<std::string> MaterialsShown()
    {
        BuildMaterialsView(lists->View, *lists, filter);
        std::vector<std::string> names;
        for (int r = 0; r <= lists->View.MaterialsViewLast; ++r) {
            const TViewRow row = lists->View.MaterialsView[static_cast<std::size_t>(r)];
            EXPECT_EQ(row.Row, r + 1);
            names.push_back(lists->WorkingList.MaterialItems[static_cast<std::size_t>(row.Index)].Name);
        }
        return names;
    }

    std::unique_ptr<TAllLists> lists = std::make_unique<TAllLists>();
    TRegionFilter regions;
    // The filter is built on the fixture's region filter. Later changes to regions affect the next
    // view build, which the first test relies on when it clears All.
    TMaterialsFilter filter{regions};
};

using Names = std::vector<std::string>;

} // namespace

TEST_F(EditorListsTest, ViewsFollowRegionsTypeCategoryMakerAndName)
{
    AddMaterial("Gypsum board 12.5 mm");
    // This record has the all-categories value, so it passes any category filter.
    AddMaterial("PLAIN GYPSUM", MaterialCategory::AllCategories);
    AddMaterial("Plywood 18 mm", MaterialCategory::Wood, "Other maker").Sort = MatType::Orthotropic;
    // An empty region set still passes while regions.All is true; it is dropped once only the UK
    // is viewed.
    AddMaterial("Float glass", MaterialCategory::Glazing).Region = RegionSet{};

    EXPECT_EQ(MaterialsShown(),
              (Names{"Gypsum board 12.5 mm", "PLAIN GYPSUM", "Plywood 18 mm", "Float glass"}));

    TFilterSet& set = filter.UserMaterialFilter; // the working copy is the user's list
    // The search ignores case: "gyp" matches both "Gypsum board" and "PLAIN GYPSUM".
    set.SearchString = "gyp";
    EXPECT_EQ(MaterialsShown(), (Names{"Gypsum board 12.5 mm", "PLAIN GYPSUM"}));
    set.SearchString.clear();
    set.Category = MaterialCategory::Wood; // a record of category 0 passes every category
    EXPECT_EQ(MaterialsShown(), (Names{"PLAIN GYPSUM", "Plywood 18 mm"}));
    set.Category = MaterialCategory::AllCategories;
    // The Sort filter only takes effect when SortSelectAll is false.
    set.SortSelectAll = false;
    set.Sort = MatType::Orthotropic;
    EXPECT_EQ(MaterialsShown(), (Names{"Plywood 18 mm"}));
    set.SortSelectAll = true;
    set.Manufacturer = "Other maker";
    EXPECT_EQ(MaterialsShown(), (Names{"Plywood 18 mm"}));
    set.Manufacturer = "All";

    // The program list's filter is a different set.
    lists->HeldList = ProgramListCode;
    // Only HeldList changes here, so the view still lists the working list's records but now
    // applies the program list's filter set.
    filter.OrvelMaterialFilter.SearchString = "float";
    EXPECT_EQ(MaterialsShown(), (Names{"Float glass"}));

    regions.All = false;
    EXPECT_EQ(MaterialsShown(), Names{});
    regions.Flags[UK] = true;
    filter.OrvelMaterialFilter.SearchString.clear();
    EXPECT_EQ(MaterialsShown(), (Names{"Gypsum board 12.5 mm", "PLAIN GYPSUM", "Plywood 18 mm"}));
}

TEST_F(EditorListsTest, FloorAndAbsorberFiltersLetTheirAllMembersThrough)
{
    TMaterialsList& w = lists->WorkingList;
    // Slot 0 is Carpet on heavy-weight floors, slot 1 is Vinyl for all floors, and slot 2 is for
    // all categories on light-weight floors.
    const std::pair<FloorCategory, BaseFloor> covers[] = {
        {FloorCategory::Carpet, BaseFloor::HeavyWeight},
        {FloorCategory::Vinyl, BaseFloor::All},
        {FloorCategory::AllFloorCategories, BaseFloor::LightWeight}};
    for (const auto& [category, base] : covers) {
        TFloorCover& c = w.FloorCoverItems[static_cast<std::size_t>(++w.LastFloorCover)];
        c.Category = category;
        c.CoverType = base;
    }
    // A light-weight base passes slot 1 (all bases) and slot 2, so the first row is index 1.
    // Adding Carpet then drops slot 0 on its base and slot 1 on its category, leaving only slot 2.
    filter.UserFloorCoverFilter.BaseFloorType = BaseFloor::LightWeight;
    BuildFloorCoversView(lists->View, *lists, filter);
    EXPECT_EQ(lists->View.FloorCoversViewLast, 1); // the covering for all floors and the light-weight one
    EXPECT_EQ(lists->View.FloorCoversView[0].Index, 1);
    filter.UserFloorCoverFilter.FloorCoverCategory = FloorCategory::Carpet;
    BuildFloorCoversView(lists->View, *lists, filter);
    EXPECT_EQ(lists->View.FloorCoversViewLast, 0);
    EXPECT_EQ(lists->View.FloorCoversView[0].Index, 2);

    w.AbsorberItems[0].Category = InfillCategory::MineralWool;
    w.AbsorberItems[1].Category = InfillCategory::AllInfillCategories;
    // LastAbsorber is 1, so this Polyester slot is never read. Filtering on Polyester therefore
    // leaves only the all-categories slot 1.
    w.AbsorberItems[2].Category = InfillCategory::Polyester; // beyond the last entry
    w.LastAbsorber = 1;
    filter.UserAbsorptionFilter.AbsorptionCategory = InfillCategory::Polyester;
    BuildAbsorptionView(lists->View, *lists, filter);
    EXPECT_EQ(lists->View.AbsorptionViewLast, 0);
    EXPECT_EQ(lists->View.AbsorptionView[0].Index, 1);
}

TEST_F(EditorListsTest, ProfilesViewNeverListsSlotsBeyondTheLastProfile)
{
    // Slot 3 lies past LastProfile, so it must not show even though it has a name; only slots 0
    // and 1 are listed.
    lists->WorkingList.ProfileItems[3].Name = "left over";
    lists->WorkingList.LastProfile = 1;
    BuildProfilesView(lists->View, *lists, filter);
    EXPECT_EQ(lists->View.ProfilesViewLast, 1);
}

TEST_F(EditorListsTest, ManufacturersAreSortedOnceEachTheLastEntryIncluded)
{
    // "b" is dropped as the same maker as "B". The empty maker is kept and sorts first. It is also
    // the last record added, which shows the scan includes the slot at LastMaterial.
    for (const char* maker : {"B", "A", "b", ""})
        AddMaterial("x", MaterialCategory::Gypsum, maker);
    filter.SetManufacturerList(MEListCategory::MaterialsList, lists->WorkingList);
    EXPECT_EQ(filter.MaterialManufacturerList, (Names{"", "A", "B"}));
}

TEST_F(EditorListsTest, ProfileChoicesOfferUserProfilesThenTheProgramsOfTheViewedRegions)
{
    // Even-numbered user profiles are trapezoidal and odd ones corrugated.
    for (int i = 0; i < 10; ++i) {
        TProfile& p = lists->UserList.ProfileItems[static_cast<std::size_t>(i)];
        p.Name = "user " + std::to_string(i);
        p.Type = i % 2 ? MatType::Corrugated : MatType::Trapezoidal;
    }
    lists->UserList.LastProfile = 9;
    for (int i = 0; i < 5; ++i) {
        TProfile& p = lists->ProgramList.ProfileItems[static_cast<std::size_t>(i)];
        p.Name = "program " + std::to_string(i);
        p.Type = MatType::Trapezoidal;
        // Program profiles 0 and 1 are in the UK and 2 to 4 in France.
        p.Region[i < 2 ? UK : France] = true;
    }
    lists->ProgramList.LastProfile = 4;
    lists->HeldList = ProgramListCode;
    // The working copy is set to match the held program list before the choices are built.
    lists->WorkingList = lists->ProgramList;
    regions.All = false;
    regions.Flags[UK] = true;
    BuildProfileChoiceList(lists->View, *lists, regions);
    // All ten user profiles are listed, though none has a region set here. Then come the two UK
    // program profiles, since only the UK is viewed: 10 + 2 = 12.
    EXPECT_EQ(lists->View.ProfileChoiceCount, 12);
    EXPECT_EQ(lists->View.ProfileChoices[0].Name, "user 0");
    EXPECT_EQ(lists->View.ProfileChoices[11].Name, "program 1");

    // Only the five odd-numbered user profiles are corrugated, because every program profile is
    // trapezoidal.
    const auto corrugated = MaterialProfileChoices(lists->View, MatType::Corrugated);
    ASSERT_EQ(corrugated.size(), 5u);
    EXPECT_EQ(corrugated[0], (std::pair<std::string, int>{"user 1", 1}));
    // Even with no choices left, one entry is still returned for the corrugated type.
    lists->View.ProfileChoiceCount = 0;
    EXPECT_EQ(MaterialProfileChoices(lists->View, MatType::Corrugated).size(), 1u);
}

TEST_F(EditorListsTest, SwitchingTheWorkingListStoresItBackFirst)
{
    AddMaterial("edited");
    // The edited working copy is stored into the user list first (its LastMaterial becomes 0),
    // then the empty program list (-1) is loaded.
    SwitchWorkingList(*lists, ProgramListCode);
    EXPECT_EQ(lists->UserList.LastMaterial, 0);
    EXPECT_EQ(lists->WorkingList.LastMaterial, -1);
    // Switching to the list already held keeps the working copy as it is.
    SwitchWorkingList(*lists, ProgramListCode);
    EXPECT_EQ(lists->WorkingList.LastMaterial, -1);
    SwitchWorkingList(*lists, UserListCode);
    EXPECT_EQ(lists->WorkingList.MaterialItems[0].Name, "edited");
}

namespace {

// The state of the lists after change k is marked by the user list's first material.
void Change(TAllLists& lists, int k)
{
    lists.WorkingList.MaterialItems[0].Name = "state " + std::to_string(k);
    // Marks slot 0 as the only material, so each state is a one-record list.
    lists.WorkingList.LastMaterial = 0;
}

std::string State(const TAllLists& lists)
{
    return lists.WorkingList.MaterialItems[0].Name;
}

// Only the first row is set; the page keeps its default.
TListPosition At(int row)
{
    TListPosition position;
    position.Rows[0] = row;
    return position;
}

} // namespace

TEST_F(EditorListsTest, FiveStepsBackAndForthAndNoMore)
{
    auto undo = std::make_unique<TMaterialsListUndoRedo>();
    Change(*lists, 0);
    // Each push saves the state before change k together with position k. The sixth push exceeds
    // the five-step depth, so the state before change 1 is lost.
    for (int k = 1; k <= 6; ++k) {
        PushUndoState(*undo, *lists, At(k));
        Change(*lists, k);
    }
    EXPECT_EQ(undo->UndoCount, 5);
    // Each undo restores the state saved with change k+1 and returns that change's position, k+1.
    for (int k = 5; k >= 1; --k) {
        const auto position = UndoListsStep(*undo, *lists);
        ASSERT_TRUE(position);
        EXPECT_EQ(position->Rows[0], k + 1);
        EXPECT_EQ(State(*lists), "state " + std::to_string(k));
    }
    EXPECT_FALSE(UndoListsStep(*undo, *lists));
    EXPECT_EQ(State(*lists), "state 1");
    EXPECT_FALSE(undo->CanUndo());
    EXPECT_EQ(undo->RedoCount, 5);

    // Each redo reapplies change k and returns the position saved with it, k.
    for (int k = 2; k <= 6; ++k) {
        const auto position = RedoListsStep(*undo, *lists);
        ASSERT_TRUE(position);
        EXPECT_EQ(position->Rows[0], k);
        EXPECT_EQ(State(*lists), "state " + std::to_string(k));
    }
    EXPECT_FALSE(RedoListsStep(*undo, *lists));
    EXPECT_FALSE(undo->CanRedo());
    EXPECT_EQ(State(*lists), "state 6");
}

TEST_F(EditorListsTest, ANewChangeDropsTheRedoSteps)
{
    auto undo = std::make_unique<TMaterialsListUndoRedo>();
    Change(*lists, 0);
    PushUndoState(*undo, *lists, At(1));
    Change(*lists, 1);
    UndoListsStep(*undo, *lists);
    EXPECT_TRUE(undo->CanRedo());
    // A new push after an undo clears every redo step.
    PushUndoState(*undo, *lists, At(2));
    EXPECT_EQ(undo->RedoCount, 0);
    EXPECT_FALSE(RedoListsStep(*undo, *lists));
}

TEST_F(EditorListsTest, UndoRestoresThePagesListChoiceAndTheWholeLists)
{
    auto undo = std::make_unique<TMaterialsListUndoRedo>();
    Change(*lists, 0);
    // The program list's own copy is set here, so the test can check that undo restores lists the
    // working copy does not hold.
    lists->ProgramList.LastGlazing = 4;
    lists->ShownList[0] = UserListCode;
    PushUndoState(*undo, *lists, At(3));

    // The page switches to the program list and a program record changes.
    lists->ShownList[0] = ProgramListCode;
    SwitchWorkingList(*lists, ProgramListCode);
    Change(*lists, 1);
    lists->WorkingList.LastGlazing = 7;

    // Undo restores the held list, the page's list choice, the working copy and the stored program
    // list together. The program record edited through the working copy returns to empty.
    UndoListsStep(*undo, *lists);
    EXPECT_EQ(lists->HeldList, UserListCode);
    EXPECT_EQ(lists->ShownList[0], UserListCode);
    EXPECT_EQ(State(*lists), "state 0");
    EXPECT_EQ(lists->ProgramList.LastGlazing, 4);
    EXPECT_EQ(lists->ProgramList.MaterialItems[0].Name, "");

    // Redo brings back the program list with LastGlazing 7, which existed only in the working copy
    // when undo ran. So undo must store the working copy back before it restores the snapshot.
    RedoListsStep(*undo, *lists);
    EXPECT_EQ(lists->HeldList, ProgramListCode);
    EXPECT_EQ(lists->ShownList[0], ProgramListCode);
    EXPECT_EQ(State(*lists), "state 1");
    EXPECT_EQ(lists->ProgramList.LastGlazing, 7);
}

TEST_F(EditorListsTest, RedoReturnsToTheChangedPageWithThatPagesOwnList)
{
    auto undo = std::make_unique<TMaterialsListUndoRedo>();
    lists->ShownList[0] = UserListCode;
    lists->ShownList[2] = ProgramListCode;
    Change(*lists, 0);
    PushUndoState(*undo, *lists, At(1)); // a change on the materials page, in the user list
    Change(*lists, 1);

    // The user moves to the glazing page, which shows the program list, then undoes and redoes.
    SwitchWorkingList(*lists, lists->ShownList[2]);
    ASSERT_TRUE(UndoListsStep(*undo, *lists));
    EXPECT_EQ(State(*lists), "state 0");
    const auto position = RedoListsStep(*undo, *lists);
    ASSERT_TRUE(position);
    // The position returned is the one saved with the change, on page 0 here, not the glazing page
    // the user moved to.
    EXPECT_EQ(position->Page, 0);
    EXPECT_EQ(lists->ShownList[0], UserListCode);
    EXPECT_EQ(lists->ShownList[2], ProgramListCode);
    EXPECT_EQ(lists->HeldList, UserListCode);
    EXPECT_EQ(State(*lists), "state 1");
}

TEST(TypeNames, FollowTheInterfaceTexts)
{
    TInterfaceTexts t;
    t.txtElasticCore = "Elastic core";
    t.txtLaminate = "Laminate";
    t.txtCompositeSteelFloor = "Composite Steel Floor";
    t.txtRaisedAccessFloor = "Raised access floor";
    t.txtCalculated = "Calculated";
    t.txtRegionHongKong = "Hong Kong";
    TTypeNameTables names;
    // Each table slot is filled from its matching interface text. Glazing slot 6 stays empty
    // although material-type slot 6 is filled, so the tables don't share a layout.
    FillTypeNameTables(names, t);
    EXPECT_EQ(names.MatTypeNames[2], "Elastic core");
    EXPECT_EQ(names.GlazingTypeNames[2], "Laminate");
    EXPECT_EQ(names.GlazingTypeNames[6], "");
    EXPECT_EQ(names.MatTypeNames[6], "Composite Steel Floor");
    EXPECT_EQ(names.FloorCategoryNames[static_cast<std::size_t>(FloorCategory::RaisedAccess)],
              "Raised access floor");
    EXPECT_EQ(names.DataSourceNames[1], "Calculated");
    EXPECT_EQ(names.CountryNames[static_cast<std::size_t>(CountrySetting::HongKong)], "Hong Kong");
}
