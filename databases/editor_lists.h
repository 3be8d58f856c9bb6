#pragma once

// The materials editor's own lists: the program's lists, the user's lists and
// the working copy that the pages show, with the filtered views of the working
// copy, the search filters and the display names of the enumerations.

#include "databases/regions.h"
#include "engine/construction_records.h"
#include "engine/floor_records.h"
#include "engine/loaded_lists.h"
#include "engine/short_string.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct TInterfaceTexts;

// The five kinds in page order.
enum class MEListCategory : std::uint8_t {
    MaterialsList,
    ProfilesList,
    GlazingList,
    FloorCoversList,
    AbsorptionList
};
constexpr int MEListCategoryCount = 5;

// Of five things given in page order, the one that belongs to `kind`.
template <typename T>
T& OfListKind(MEListCategory kind, T& materials, T& profiles, T& glazing, T& floorCovers, T& absorbers)
{
    switch (kind) {
    case MEListCategory::MaterialsList:
        return materials;
    case MEListCategory::ProfilesList:
        return profiles;
    case MEListCategory::GlazingList:
        return glazing;
    case MEListCategory::FloorCoversList:
        return floorCovers;
    case MEListCategory::AbsorptionList:
        break;
    }
    return absorbers;
}

// The editor keeps fewer cores than the global list.
constexpr int EditorCoresCapacity = 501;

// All lists of one database; each count is the index of its last entry (-1: empty).
struct TMaterialsList {
    int LastMaterial = -1;
    int LastCore = -1;
    int LastAbsorber = -1;
    int LastGlazing = -1;
    int LastProfile = -1;
    int LastFloorCover = -1;
    std::array<TPlate, MaterialsCapacity> MaterialItems;
    std::array<TPlate, EditorCoresCapacity> CoreItems;
    std::array<TPlate, GlazingsCapacity> GlazingItems;
    std::array<TInfill, AbsorbersCapacity> AbsorberItems;
    std::array<TProfile, ProfilesCapacity> ProfileItems;
    std::array<TFloorCover, FloorCoversCapacity> FloorCoverItems;
};

// Grid row `Row` (from 1) shows entry `Index` of the kind's array of the working copy.
struct TViewRow {
    int Row = 0;
    int Index = 0;
};

// The filtered views of the working copy and the editor's display flags.
struct TMaterialsListToView {
    int MaterialsViewLast = -1;
    int GlazingViewLast = -1;
    int ProfilesViewLast = -1;
    int FloorCoversViewLast = -1;
    int AbsorptionViewLast = -1;
    std::array<bool, MEListCategoryCount> RegionListShown{};
    bool MaterialAdvancedShown = false;
    std::array<bool, 3> MaterialFaceGroupsShown{};
    bool GlazingAdvancedShown = false;
    bool ProfileChooserShown = false;
    bool FloorCoverAdvancedShown = false;
    bool ColourNumbersShown = false;
    int ProfileChoiceCount = 0;
    std::array<TViewRow, MaterialsCapacity> MaterialsView{};
    std::array<TViewRow, ProfilesCapacity> ProfilesView{};
    std::array<TViewRow, GlazingsCapacity> GlazingView{};
    std::array<TViewRow, FloorCoversCapacity> FloorCoversView{};
    std::array<TViewRow, AbsorbersCapacity> AbsorptionView{};
    std::array<TProfile, ProfilesCapacity> ProfileChoices;
};

// Which list a working copy or a page holds.
constexpr int UserListCode = 0;
constexpr int ProgramListCode = 1;

struct TAllLists {
    TMaterialsList ProgramList;
    TMaterialsList UserList;
    TMaterialsList WorkingList;
    int HeldList = UserListCode;                      // the list WorkingList was taken from
    std::array<int, MEListCategoryCount> ShownList{}; // per page: the list it shows
    TMaterialsListToView View;
};

// Stores the working copy back into the list it was taken from, then takes
// `list` (0 user, 1 program; another value copies nothing in).
void SwitchWorkingList(TAllLists& lists, int list);

// One search filter of one list of one kind.
class TFilterSet {
  public:
    // `everyManufacturer`: the word that lets every manufacturer through.
    explicit TFilterSet(std::string everyManufacturer = {}) : Manufacturer(std::move(everyManufacturer)) {}
    virtual ~TFilterSet() = default;

    std::string SearchString;
    MatType Sort = MatType::Isotropic;
    bool SortSelectAll = true;
    MaterialCategory Category = MaterialCategory::AllCategories;
    MatType ProfileSort = MatType::Isotropic;
    bool ProfileSortSelectAll = true;
    FloorCategory FloorCoverCategory = FloorCategory::AllFloorCategories;
    BaseFloor BaseFloorType = BaseFloor::All;
    InfillCategory AbsorptionCategory = InfillCategory::AllInfillCategories;
    std::string Manufacturer; // the filter's EveryManufacturer word means every manufacturer
};

// The search filters of the editor (one per list and kind), the manufacturers
// that each kind's search can offer, and the region filter the views apply
// beside the searches.
class TMaterialsFilter {
  public:
    // `regions` outlives the filter; the region settings change it in place. Every set starts
    // in its initial state: every manufacturer, named by `everyManufacturer` (the interface's
    // word for "all" when the lists are opened).
    explicit TMaterialsFilter(const TRegionFilter& regions, const std::string& everyManufacturer = {});
    virtual ~TMaterialsFilter() = default;

    const TRegionFilter& Regions() const { return *regions_; }

    // The manufacturer item of the search that lets every manufacturer through.
    std::string EveryManufacturer;

    TFilterSet OrvelMaterialFilter, UserMaterialFilter;
    TFilterSet OrvelProfileFilter, UserProfileFilter;
    TFilterSet OrvelGlazingFilter, UserGlazingFilter;
    TFilterSet OrvelFloorCoverFilter, UserFloorCoverFilter;
    TFilterSet OrvelAbsorptionFilter, UserAbsorptionFilter;

    // Sorted, without regard to letter case, each name once.
    std::vector<std::string> MaterialManufacturerList;
    std::vector<std::string> ProfileManufacturerList;
    std::vector<std::string> GlazingManufacturerList;
    std::vector<std::string> FloorCoverManufacturerList;
    std::vector<std::string> AbsorptionManufacturerList;

    // Rebuilds the list of `kind` from the kind's entries of the working copy, and returns it.
    const std::vector<std::string>& SetManufacturerList(MEListCategory kind, const TMaterialsList& working);

    // The filter set of `kind` for the held list (0 user, 1 program).
    TFilterSet& SetFor(MEListCategory kind, int heldList);
    const TFilterSet& SetFor(MEListCategory kind, int heldList) const;

    // A filter set in its initial state, for the reset commands.
    const TFilterSet& Unfiltered() const { return UnfilteredSet; }

  private:
    TFilterSet UnfilteredSet;
    const TRegionFilter* regions_; // held by address, so that a new filter can be assigned over an old one
};

// Each rebuilds one kind's view from the working copy, the filter set of the
// held list and the region filter.
void BuildMaterialsView(TMaterialsListToView& view, const TAllLists& lists, const TMaterialsFilter& filter);
void BuildProfilesView(TMaterialsListToView& view, const TAllLists& lists, const TMaterialsFilter& filter);
void BuildGlazingView(TMaterialsListToView& view, const TAllLists& lists, const TMaterialsFilter& filter);
void BuildFloorCoversView(TMaterialsListToView& view, const TAllLists& lists, const TMaterialsFilter& filter);
void BuildAbsorptionView(TMaterialsListToView& view, const TAllLists& lists, const TMaterialsFilter& filter);

// Stores the working copy back into its list, then offers every user profile
// and the program's profiles of the viewed regions, up to the list's capacity.
void BuildProfileChoiceList(TMaterialsListToView& view, TAllLists& lists, const TRegionFilter& regions);

// The profile chooser of a profiled material of type `sort`: (name, choice
// index) for each offered profile of that type; with no profile offered at
// all, the name held in the first choice.
std::vector<std::pair<std::string, int>> MaterialProfileChoices(const TMaterialsListToView& view,
                                                                MatType sort);

// Display names of the enumerations in the interface language (at most 25 characters).
using TTypeName = ShortString<25>;
struct TTypeNameTables {
    TCountryNames CountryNames;
    std::array<TTypeName, MatTypeCount> MatTypeNames;
    std::array<TTypeName, MatTypeCount> GlazingTypeNames;
    std::array<TTypeName, FloorCategoryCount> FloorCategoryNames;
    std::array<TTypeName, BaseFloorCount> BaseFloorNames;
    std::array<TTypeName, OrvelDataSourceCount> DataSourceNames;
    std::array<TTypeName, InfillCategoryCount> InfillCategoryNames;
};

// Refills every table of `names` from the interface texts `t`.
void FillTypeNameTables(TTypeNameTables& names, const TInterfaceTexts& t);
