/*
 * Exercises the editor's search dialog. A test builds a dialog model from the current filter with
 * BeginSearch, changes its boxes as a user would, and applies it with ApplySearch. It then checks
 * the names the view shows for that kind. SetUp fills the program list with materials, floor
 * coverings and absorbers that differ in name, manufacturer, category, type and region, and gives
 * the user list one material. The fixture's filter set outlives each search, so a later search in
 * the same test starts from the earlier one until ResetSearch clears the working list's filter.
 */
#include "editor_test_support.h"

#include "databases/list_kinds.h"
#include "databases/list_search.h"
#include "databases/regions.h"
#include "engine/interface_texts.h"

namespace {

class SearchTest : public EditorFixture {
  protected:
    // Filled in SetUp from the interface texts, so dialog items that take their text from these
    // tables carry those texts, as the profile box check on txtFlat relies on.
    TTypeNameTables names;

    void SetUp() override
    {
        EditorFixture::SetUp();
        // These texts must be set before FillTypeNameTables reads them, or the tables would hold
        // the old texts.
        texts.txtOrthotropic = "Orthotropic";
        texts.txtFlat = "Flat";
        FillTypeNameTables(names, texts);
        AddMaterial(lists->ProgramList, "Gypsum board 12.5 mm", "B").Category = MaterialCategory::Gypsum;
        // Category AllCategories passes every category filter, so this record survives the wood
        // search below.
        AddMaterial(lists->ProgramList, "PLAIN GYPSUM", "A").Category = MaterialCategory::AllCategories;
        TPlate& ply = AddMaterial(lists->ProgramList, "Plywood 18 mm", "B");
        ply.Category = MaterialCategory::Wood;
        // The only orthotropic record, the target of the type search.
        ply.Sort = MatType::Orthotropic;
        TPlate& french = AddMaterial(lists->ProgramList, "Brique", "");
        french.Category = MaterialCategory::Masonry;
        // The region set is emptied before France is set, so this is the only record a France-only
        // region choice keeps.
        french.Region = RegionSet{};
        french.Region[France] = true;
        // Lives in the user list, so only a view of the user list shows it.
        AddMaterial(lists->UserList, "my gypsum", "B").Category = MaterialCategory::Gypsum;

        AddCover(lists->ProgramList, "tiles on heavy").Category = FloorCategory::Tiled;
        TFloorCover& carpet = AddCover(lists->ProgramList, "carpet anywhere");
        carpet.Category = FloorCategory::Carpet;
        // A base floor of All passes any base-floor filter, so the carpet survives the
        // light-weight search once its category is no longer filtered.
        carpet.CoverType = BaseFloor::All;
        TFloorCover& light = AddCover(lists->ProgramList, "tiles on light");
        light.Category = FloorCategory::Tiled;
        light.CoverType = BaseFloor::LightWeight;
        AddAbsorber(lists->ProgramList, "glass wool").Category = InfillCategory::FibreGlass;
        AddAbsorber(lists->ProgramList, "rock wool").Category = InfillCategory::MineralWool;
        // Starts the materials view on the program list; tests of other kinds call Show again for
        // their own kind.
        Show(KMaterials, ProgramListCode);
    }

    // Runs the search command with the dialog changed by `choose` and closed with OK.
    NameList Search(MEListCategory kind, const std::function<void(TSearchDialogModel&)>& choose)
    {
        // The model is built from the filter as it stands, then changed, and only ApplySearch
        // writes it back and rebuilds the view, which Shown then reads.
        TSearchDialogModel model = BeginSearch(kind, filter, *lists, names, texts);
        choose(model);
        ApplySearch(model, filter, *lists);
        return Shown(kind);
    }

    // Selects the item standing for `value`, as the user picks it by its name.
    template <typename E> static void Pick(TSearchBox& box, E value)
    {
        // Matches by the item's Value rather than its index, because a box need not list every
        // enum value; with no match Selected stays as it was.
        for (std::size_t i = 0; i < box.Items.size(); ++i)
            if (box.Items[i].Value == static_cast<int>(value))
                box.Selected = static_cast<int>(i);
    }
};

} // namespace

TEST_F(SearchTest, SearchesByNameManufacturerCategoryAndType)
{
    // The match ignores case and covers only the working list, so "my gypsum" in the user list is
    // not found.
    EXPECT_EQ(Search(KMaterials, [](TSearchDialogModel& m) { m.SearchString = "gyp"; }),
              (NameList{"Gypsum board 12.5 mm", "PLAIN GYPSUM"}));
    // A new search starts from the last one: the name stays, the manufacturer narrows it.
    EXPECT_EQ(Search(KMaterials, [](TSearchDialogModel& m) { m.ManufacturerText = "A"; }),
              (NameList{"PLAIN GYPSUM"}));
    // Clears the name and manufacturer left by the two searches above, so only the category
    // filters what follows.
    ResetSearch(KMaterials, filter, *lists);
    // Wood keeps the plywood, and the AllCategories record passes as well.
    EXPECT_EQ(Search(KMaterials, [](TSearchDialogModel& m) { Pick(m.Category, MaterialCategory::Wood); }),
              (NameList{"PLAIN GYPSUM", "Plywood 18 mm"})); // category 0 passes every category
    EXPECT_EQ(Search(KMaterials,
                     [](TSearchDialogModel& m) {
                         // Picking AllCategories lifts the category filter, so only the type
                         // narrows the list.
                         Pick(m.Category, MaterialCategory::AllCategories);
                         Pick(m.Type, MatType::Orthotropic);
                     }),
              (NameList{"Plywood 18 mm"}));
    // With the filter cleared, all four program materials return, the French one included, because
    // the fixture's regions pass every record.
    ResetSearch(KMaterials, filter, *lists);
    EXPECT_EQ(Shown(KMaterials).size(), 4u);
}

TEST_F(SearchTest, SearchesFloorCoveringsAndAbsorbersByTheirCategories)
{
    // The covers view must be shown before its search can be applied and read.
    Show(KCovers, ProgramListCode);
    EXPECT_EQ(Search(KCovers,
                     [](TSearchDialogModel& m) {
                         // The category drops the carpet; the base floor drops "tiles on heavy",
                         // which keeps the CoverType AddCover gives it.
                         Pick(m.FloorCover, FloorCategory::Tiled);
                         Pick(m.BaseFloorType, BaseFloor::LightWeight);
                     }),
              (NameList{"tiles on light"}));
    // Only the category is lifted; the LightWeight base floor from the previous search still drops
    // "tiles on heavy".
    EXPECT_EQ(
        Search(KCovers, [](TSearchDialogModel& m) { Pick(m.FloorCover, FloorCategory::AllFloorCategories); }),
        (NameList{"carpet anywhere", "tiles on light"})); // base floor All passes every filter

    Show(KAbsorbers, ProgramListCode);
    // Absorbers are filtered by their infill category alone.
    EXPECT_EQ(Search(KAbsorbers,
                     [](TSearchDialogModel& m) { Pick(m.AbsorptionCategory, InfillCategory::MineralWool); }),
              (NameList{"rock wool"}));
}

TEST_F(SearchTest, TheRegionFilterNarrowsEveryView)
{
    // With All off, only the flagged regions pass.
    regions.All = false;
    regions.Flags[France] = true;
    // A search that changes nothing still rebuilds the view under the current regions.
    EXPECT_EQ(Search(KMaterials, [](TSearchDialogModel&) {}), (NameList{"Brique"}));
    regions.Flags[France] = false;
    // No region flag set: every record is filtered out.
    EXPECT_TRUE(Search(KMaterials, [](TSearchDialogModel&) {}).empty());
    regions.Flags[UK] = true;
    // Region and name combine: the UK flag alone passes the plywood, and "18" matches only its
    // name.
    EXPECT_EQ(Search(KMaterials, [](TSearchDialogModel& m) { m.SearchString = "18"; }),
              (NameList{"Plywood 18 mm"}));
}

TEST_F(SearchTest, EachListKeepsItsOwnSearch)
{
    // Sets the search of the program list, which is the working list.
    Search(KMaterials, [](TSearchDialogModel& m) { m.SearchString = "plain"; });
    SwitchWorkingList(*lists, UserListCode);
    // The user list has its own filter, still empty, so its one record shows despite the program
    // list's "plain".
    RebuildKindView(KMaterials, *lists, filter);
    EXPECT_EQ(Shown(KMaterials), (NameList{"my gypsum"}));
    Search(KMaterials, [](TSearchDialogModel& m) { m.SearchString = "nothing"; });
    // Resets only the working list's filter, which is now the user list's.
    ResetSearch(KMaterials, filter, *lists);
    EXPECT_EQ(filter.UserMaterialFilter.SearchString, "");
    EXPECT_EQ(filter.OrvelMaterialFilter.SearchString, "plain"); // the program list's search is untouched
}

TEST_F(SearchTest, TheDialogOffersTheKindsChoicesAndWritesThemAllBack)
{
    // A fresh filter, so the model opens on the All item.
    TSearchDialogModel model = BeginSearch(KMaterials, filter, *lists, names, texts);
    std::vector<std::string> makers;
    for (const TSearchChoice& item : model.Manufacturer.Items)
        makers.push_back(item.Text);
    // All comes first, then each distinct manufacturer once, the empty one from "Brique" included.
    EXPECT_EQ(makers, (NameList{"All", "", "A", "B"}));
    EXPECT_EQ(model.Manufacturer.Selected, 0);
    EXPECT_TRUE(model.Type.Enabled);
    EXPECT_TRUE(model.Category.Enabled);
    // The profile box and the floor-cover panel are disabled for materials.
    EXPECT_FALSE(model.Profile.Enabled);
    EXPECT_FALSE(model.FloorCoverPanelEnabled);
    EXPECT_EQ(model.Type.Items.size(), 8u);
    EXPECT_EQ(model.Category.Items.size(), 9u);
    // The existing comment explains why the floor-cover box has fewer items than the enum.
    EXPECT_EQ(model.FloorCover.Items.size(), 9u); // floating and raised-access floors are not offered
    EXPECT_EQ(model.Profile.Items[1].Text, texts.txtFlat);

    // Glazing offers a shorter type box, ending in ElasticCore, and no category box.
    Show(KGlazing, ProgramListCode);
    model = BeginSearch(KGlazing, filter, *lists, names, texts);
    ASSERT_EQ(model.Type.Items.size(), 3u);
    EXPECT_EQ(model.Type.Items[2].Value, static_cast<int>(MatType::ElasticCore));
    EXPECT_FALSE(model.Category.Enabled);

    // Every box is written, the disabled ones included; the filter set returns as it went in.
    TFilterSet set;
    // Every field gets a value other than its default, so a field that was not written back would
    // show.
    set.SearchString = "x";
    set.SortSelectAll = false;
    set.Sort = MatType::ElasticCore;
    set.Category = MaterialCategory::Wood;
    set.FloorCoverCategory = FloorCategory::Cork;
    set.BaseFloorType = BaseFloor::LightWeight;
    set.AbsorptionCategory = InfillCategory::Polyester;
    set.ProfileSortSelectAll = false;
    set.ProfileSort = MatType::Corrugated;
    set.Manufacturer = "B";
    // The manufacturer box is All, "A", "B", so "B" lands at index 2.
    model = SearchDialogModel(KGlazing, {"A", "B"}, set, names, texts);
    EXPECT_EQ(model.Manufacturer.Selected, 2);
    TFilterSet back;
    // The category box is disabled for glazing, yet Wood still comes back.
    StoreSearchDialog(model, back);
    EXPECT_EQ(back.SearchString, "x");
    EXPECT_FALSE(back.SortSelectAll);
    EXPECT_EQ(back.Sort, MatType::ElasticCore);
    EXPECT_EQ(back.Category, MaterialCategory::Wood);
    EXPECT_EQ(back.FloorCoverCategory, FloorCategory::Cork);
    EXPECT_EQ(back.BaseFloorType, BaseFloor::LightWeight);
    EXPECT_EQ(back.AbsorptionCategory, InfillCategory::Polyester);
    EXPECT_FALSE(back.ProfileSortSelectAll);
    EXPECT_EQ(back.ProfileSort, MatType::Corrugated);
    EXPECT_EQ(back.Manufacturer, "B");
}

TEST_F(SearchTest, ACancelledSearchLeavesTheFilterAndTheView)
{
    // The model is a separate value; changing it touches neither the filter nor the view until
    // ApplySearch.
    TSearchDialogModel model = BeginSearch(KMaterials, filter, *lists, names, texts);
    model.SearchString = "changed";
    Pick(model.Category, MaterialCategory::Wood);
    // Cancel: the window drops the model.
    EXPECT_EQ(filter.OrvelMaterialFilter.SearchString, "");
    EXPECT_EQ(filter.OrvelMaterialFilter.Category, MaterialCategory::AllCategories);
    EXPECT_EQ(Shown(KMaterials).size(), 4u);
}
