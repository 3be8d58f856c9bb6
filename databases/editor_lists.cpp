/*
 * Builds the editor's filtered views and choice lists over the working copy in TAllLists.
 * SwitchWorkingList moves the working copy between the user list and the program list. Each
 * Build*View function passes one kind's own test to BuildKindView. That function picks the held
 * list's filter set and adds the region, manufacturer and search tests, and BuildView writes the
 * passing indexes as numbered rows. TMaterialsFilter holds one filter set per list and kind, plus
 * each kind's sorted manufacturer names, and FillTypeNameTables copies the enumerations' display
 * names out of the interface texts.
 */
#include "databases/editor_lists.h"

#include "databases/list_kinds.h"
#include "databases/regions.h"
#include "engine/floor_cover_words.h"
#include "engine/interface_texts.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace {

// Works on a copy, one byte at a time; the cast to unsigned char keeps std::toupper defined for
// bytes above 127.
std::string Upper(std::string_view text)
{
    std::string upper(text);
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

bool LessNoCase(const std::string& a, const std::string& b)
{
    // Compares uppercase copies, so "acme" and "ACME" are equivalent: neither is less than the
    // other.
    return Upper(a) < Upper(b);
}

// What every kind's test shares: manufacturer, name and region.
bool PassesCommon(const TRegionFilter& regions, const std::string& everyManufacturer, const TFilterSet& set,
                  const std::string& manufacturer, std::string_view name, const RegionSet& region)
{
    if (!PassesRegionFilter(regions, region))
        return false;
    // The manufacturer must match exactly, letter case included, unless the set holds the
    // every-manufacturer word.
    if (set.Manufacturer != everyManufacturer && manufacturer != set.Manufacturer)
        return false;
    // An empty search string matches every name; otherwise the search is a case-blind substring
    // test, so "wool" matches "Mineral WOOL".
    return set.SearchString.empty() || Upper(name).find(Upper(set.SearchString)) != std::string::npos;
}

// A record of the "all" member, or a search for it, lets the record through.
template <typename Category> bool CategoryPasses(Category record, Category searched, Category all)
{
    return record == all || searched == all || record == searched;
}

template <typename Items, typename Rows, typename Test>
void BuildView(const Items& items, int last, Rows& rows, int& viewLast, Test passes)
{
    // Every row is reset to {0,0} first, so no stale row is left past the end of the new view.
    std::fill(rows.begin(), rows.end(), TViewRow{});
    int filled = 0;
    // Stops at `last` or at the array's end, whichever comes first; a `last` of -1 passes nothing
    // and leaves viewLast at -1.
    for (int i = 0; i <= last && i < static_cast<int>(items.size()); ++i) {
        if (!passes(items[static_cast<std::size_t>(i)]))
            continue;
        // Example: with records 0 to 4 where only 1 and 3 pass, the rows become {1,1} and {2,3}
        // and viewLast becomes 1.
        rows[static_cast<std::size_t>(filled)] = TViewRow{filled + 1, i};
        ++filled;
    }
    viewLast = filled - 1;
}

// Rebuilds the view of kind K: the records of the working copy that pass the kind's own test
// `passes` with the filter set of the held list, then the tests every kind shares.
template <MEListCategory K, typename Test>
void BuildKindView(TMaterialsListToView& view, const TAllLists& lists, const TMaterialsFilter& filter,
                   Test passes)
{
    using Traits = ListKindTraits<K>;
    // Any held list other than UserListCode selects the program list's sets.
    const TFilterSet& set = filter.SetFor(K, lists.HeldList);
    BuildView(Traits::Items(lists.WorkingList), Traits::Last(lists.WorkingList), Traits::View(view),
              Traits::ViewLast(view), [&](const typename Traits::Record& record) {
                  // The kind's own test runs first, so the shared tests are skipped for records it
                  // rejects.
                  return passes(set, record) &&
                         PassesCommon(filter.Regions(), filter.EveryManufacturer, set, record.Manufacturer,
                                      Traits::Name(record), record.Region);
              });
}

template <typename Items> std::vector<std::string> ManufacturerList(const Items& items, int last)
{
    std::vector<std::string> names;
    for (int i = 0; i <= last && i < static_cast<int>(items.size()); ++i) {
        const std::string& name = items[static_cast<std::size_t>(i)].Manufacturer;
        // Keeps `names` sorted case-blind by inserting each name at its lower bound; a name that
        // equals the one found there, ignoring case, is skipped. The first spelling met wins:
        // "Acme", "ACME", "Beta" give "Acme", "Beta".
        const auto at = std::lower_bound(names.begin(), names.end(), name, LessNoCase);
        if (at == names.end() || LessNoCase(name, *at))
            names.insert(at, name);
    }
    return names;
}

} // namespace

void SwitchWorkingList(TAllLists& lists, int list)
{
    // The working copy is stored back before HeldList changes, so its edits go to the list they
    // came from; a HeldList of any other value stores nothing.
    if (lists.HeldList == UserListCode)
        lists.UserList = lists.WorkingList;
    else if (lists.HeldList == ProgramListCode)
        lists.ProgramList = lists.WorkingList;
    // HeldList takes `list` even when it is neither code, and in that case the working copy keeps
    // its contents.
    lists.HeldList = list;
    if (list == UserListCode)
        lists.WorkingList = lists.UserList;
    else if (list == ProgramListCode)
        lists.WorkingList = lists.ProgramList;
}

// Every set starts with the every-manufacturer word as its manufacturer, so its manufacturer test
// lets all records through; only the address of `regions` is kept.
TMaterialsFilter::TMaterialsFilter(const TRegionFilter& regions, const std::string& everyManufacturer)
    : EveryManufacturer(everyManufacturer), OrvelMaterialFilter(everyManufacturer),
      UserMaterialFilter(everyManufacturer), OrvelProfileFilter(everyManufacturer),
      UserProfileFilter(everyManufacturer), OrvelGlazingFilter(everyManufacturer),
      UserGlazingFilter(everyManufacturer), OrvelFloorCoverFilter(everyManufacturer),
      UserFloorCoverFilter(everyManufacturer), OrvelAbsorptionFilter(everyManufacturer),
      UserAbsorptionFilter(everyManufacturer), UnfilteredSet(everyManufacturer), regions_(&regions)
{
}

TFilterSet& TMaterialsFilter::SetFor(MEListCategory kind, int heldList)
{
    // Only UserListCode selects the user sets; every other value gives the program sets.
    if (heldList == UserListCode)
        return OfListKind(kind, UserMaterialFilter, UserProfileFilter, UserGlazingFilter,
                          UserFloorCoverFilter, UserAbsorptionFilter);
    return OfListKind(kind, OrvelMaterialFilter, OrvelProfileFilter, OrvelGlazingFilter,
                      OrvelFloorCoverFilter, OrvelAbsorptionFilter);
}

const TFilterSet& TMaterialsFilter::SetFor(MEListCategory kind, int heldList) const
{
    // The non-const overload only picks a member and writes nothing, so calling it through
    // const_cast changes no const filter.
    return const_cast<TMaterialsFilter*>(this)->SetFor(kind, heldList);
}

const std::vector<std::string>& TMaterialsFilter::SetManufacturerList(MEListCategory kind,
                                                                      const TMaterialsList& working)
{
    // The assignment yields the kind's member itself, so the returned reference lives as long as
    // the filter and sees later rebuilds.
    return OfListKind(kind, MaterialManufacturerList, ProfileManufacturerList, GlazingManufacturerList,
                      FloorCoverManufacturerList, AbsorptionManufacturerList) =
               VisitListKind(kind, [&](auto traits) {
                   // The kind's traits give its array and last index in the working copy, so
                   // entries 0 to Last are scanned.
                   return ManufacturerList(traits.Items(working), traits.Last(working));
               });
}

void BuildMaterialsView(TMaterialsListToView& view, const TAllLists& lists, const TMaterialsFilter& filter)
{
    BuildKindView<MEListCategory::MaterialsList>(
        view, lists, filter, [](const TFilterSet& set, const TPlate& p) {
            // The sort test is skipped while SortSelectAll is set; the category test passes any
            // record or search of AllCategories.
            return (set.SortSelectAll || p.Sort == set.Sort) &&
                   CategoryPasses(p.Category, set.Category, MaterialCategory::AllCategories);
        });
}

void BuildProfilesView(TMaterialsListToView& view, const TAllLists& lists, const TMaterialsFilter& filter)
{
    BuildKindView<MEListCategory::ProfilesList>(
        view, lists, filter, [](const TFilterSet& set, const TProfile& p) {
            // Profiles match their Type against ProfileSort, unless ProfileSortSelectAll is set.
            return set.ProfileSortSelectAll || p.Type == set.ProfileSort;
        });
}

void BuildGlazingView(TMaterialsListToView& view, const TAllLists& lists, const TMaterialsFilter& filter)
{
    // Glazings are TPlate records tested on Sort only; their Category is not tested here.
    BuildKindView<MEListCategory::GlazingList>(
        view, lists, filter,
        [](const TFilterSet& set, const TPlate& p) { return set.SortSelectAll || p.Sort == set.Sort; });
}

void BuildFloorCoversView(TMaterialsListToView& view, const TAllLists& lists, const TMaterialsFilter& filter)
{
    BuildKindView<MEListCategory::FloorCoversList>(
        view, lists, filter, [](const TFilterSet& set, const TFloorCover& f) {
            // A floor cover must pass both its category and its base floor type; each test passes
            // when either side is the kind's "all" member.
            return CategoryPasses(f.Category, set.FloorCoverCategory, FloorCategory::AllFloorCategories) &&
                   CategoryPasses(f.CoverType, set.BaseFloorType, BaseFloor::All);
        });
}

void BuildAbsorptionView(TMaterialsListToView& view, const TAllLists& lists, const TMaterialsFilter& filter)
{
    BuildKindView<MEListCategory::AbsorptionList>(
        view, lists, filter, [](const TFilterSet& set, const TInfill& a) {
            return CategoryPasses(a.Category, set.AbsorptionCategory, InfillCategory::AllInfillCategories);
        });
}

void BuildProfileChoiceList(TMaterialsListToView& view, TAllLists& lists, const TRegionFilter& regions)
{
    // The working copy is stored back first so that profiles edited in it are offered; HeldList is
    // left unchanged.
    if (lists.HeldList == UserListCode)
        lists.UserList = lists.WorkingList;
    else if (lists.HeldList == ProgramListCode)
        lists.ProgramList = lists.WorkingList;

    int count = 0;
    // Choices beyond the capacity of ProfileChoices are dropped without notice, so count never
    // exceeds that capacity.
    auto offer = [&](const TProfile& profile) {
        if (count < static_cast<int>(view.ProfileChoices.size()))
            view.ProfileChoices[static_cast<std::size_t>(count++)] = profile;
    };
    // User profiles are offered whatever their region and come first, so their choice indexes come
    // before the program's.
    for (int i = 0; i <= lists.UserList.LastProfile; ++i)
        offer(lists.UserList.ProfileItems[static_cast<std::size_t>(i)]);
    for (int i = 0; i <= lists.ProgramList.LastProfile; ++i) {
        const TProfile& profile = lists.ProgramList.ProfileItems[static_cast<std::size_t>(i)];
        // Program profiles are offered only when the region filter passes their region.
        if (PassesRegionFilter(regions, profile.Region))
            offer(profile);
    }
    view.ProfileChoiceCount = count;
}

std::vector<std::pair<std::string, int>> MaterialProfileChoices(const TMaterialsListToView& view,
                                                                MatType sort)
{
    std::vector<std::pair<std::string, int>> items;
    // Each item keeps k, the profile's index in ProfileChoices, so a selection maps back to the
    // offered profile.
    for (int k = 0; k < view.ProfileChoiceCount; ++k)
        if (view.ProfileChoices[static_cast<std::size_t>(k)].Type == sort)
            items.emplace_back(view.ProfileChoices[static_cast<std::size_t>(k)].Name.str(), k);
    // Only when no profile is offered at all does the chooser get the name held in
    // ProfileChoices[0], as index 0; offers of other types alone give an empty list.
    if (view.ProfileChoiceCount == 0)
        items.emplace_back(view.ProfileChoices[0].Name.str(), 0);
    return items;
}

void FillTypeNameTables(TTypeNameTables& names, const TInterfaceTexts& t)
{
    FillCountryNames(names.CountryNames, t);

    // The loop below stores name i at index i, so this order must match the MatType values.
    const std::string* matTypes[MatTypeCount] = {
        &t.txtIsotropic,    &t.txtOrthotropic, &t.txtElasticCore,        &t.txtInelasticCore,
        &t.txtTrapezoidal2, &t.txtCorrugated,  &t.txtCompositeSteelFloor};
    for (int i = 0; i < MatTypeCount; ++i)
        names.MatTypeNames[static_cast<std::size_t>(i)] = *matTypes[i];
    // Glazing names copy all but the last material type name, and then the ElasticCore slot gets
    // the laminate text instead.
    for (int i = 0; i < MatTypeCount - 1; ++i)
        names.GlazingTypeNames[static_cast<std::size_t>(i)] = *matTypes[i];
    names.GlazingTypeNames[static_cast<std::size_t>(MatType::ElasticCore)] = t.txtLaminate;

    // Each index is cast to the enumeration, so the FloorCategory and BaseFloor values must run
    // from 0 to their counts minus one.
    for (int i = 0; i < FloorCategoryCount; ++i)
        names.FloorCategoryNames[static_cast<std::size_t>(i)] =
            FloorCategoryText(static_cast<FloorCategory>(i), t);
    for (int i = 0; i < BaseFloorCount; ++i)
        names.BaseFloorNames[static_cast<std::size_t>(i)] = BaseFloorText(static_cast<BaseFloor>(i), t);
    names.DataSourceNames = {TTypeName(t.txtMeasured), TTypeName(t.txtCalculated)};
    names.InfillCategoryNames = {TTypeName(t.txtAll2), TTypeName(t.txtFibreglass),
                                 TTypeName(t.txtMineralWool), TTypeName(t.txtPolyester),
                                 TTypeName(t.txtOther)};
}
