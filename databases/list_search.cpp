/*
 * Turns a list kind's filter set into the search dialog's content and back again.
 * SearchDialogModel builds one choice box per criterion, each item carrying the enumeration value
 * it stands for, and selects the item that matches the set. StoreSearchDialog reads the selections
 * back into a set. BeginSearch, ApplySearch and ResetSearch wrap these for the commands, always on
 * the held list's filter for the kind. The two that change the filter rebuild the kind's view
 * afterwards. The expected order is BeginSearch, then the window edits the model, then
 * ApplySearch.
 */
#include "databases/list_search.h"

#include "databases/list_kinds.h"

namespace {

// The material categories the search offers, AllCategories to Other.
constexpr const char* MaterialCategoryChoices[] = {
    "All",     "Gypsum",          "Masonry",        "Wood", "Fibre cement",
    "Glazing", "Insulated Panel", "Profiled Metal", "Other"};

// Selection goes by value because item positions and values differ. When the value is not offered
// the result is -1 and the box shows nothing selected.
int ItemOfValue(const TSearchBox& box, int value)
{
    for (std::size_t i = 0; i < box.Items.size(); ++i)
        if (box.Items[i].Value == value)
            return static_cast<int>(i);
    return -1;
}

template <typename E> int Value(E e)
{
    return static_cast<int>(e);
}

const TSearchChoice* SelectedItem(const TSearchBox& box)
{
    // Selected of -1, or past the items, gives null. StoreSearchDialog then either resets the
    // field to "all" or leaves it, depending on the box.
    if (box.Selected < 0 || box.Selected >= static_cast<int>(box.Items.size()))
        return nullptr;
    return &box.Items[static_cast<std::size_t>(box.Selected)];
}

} // namespace

TSearchDialogModel SearchDialogModel(MEListCategory kind, const std::vector<std::string>& manufacturers,
                                     const TFilterSet& set, const TTypeNameTables& names,
                                     const TInterfaceTexts& texts)
{
    const std::string& all = texts.txtAll2;
    TSearchDialogModel model;
    model.Kind = kind;
    model.SearchString = set.SearchString;

    // The "All" item with value -1 is always at position 0. For kinds other than materials and
    // glazing it is the only type item.
    model.Type.Items.push_back({all, -1});
    if (kind == MEListCategory::MaterialsList) {
        for (int i = 0; i < MatTypeCount; ++i)
            model.Type.Items.push_back({names.MatTypeNames[static_cast<std::size_t>(i)].str(), i});
    } else if (kind == MEListCategory::GlazingList) {
        // Glazing offers just these two types under the glazing names. Each item keeps its MatType
        // value, so the set holds the same enumeration as for materials.
        for (const MatType type : {MatType::Isotropic, MatType::ElasticCore})
            model.Type.Items.push_back(
                {names.GlazingTypeNames[static_cast<std::size_t>(type)].str(), Value(type)});
    }
    model.Type.Enabled = kind == MEListCategory::MaterialsList || kind == MEListCategory::GlazingList;
    // A Sort not among the items, for example Orthotropic on the glazing page, selects nothing.
    // StoreSearchDialog then writes SortSelectAll back as true.
    model.Type.Selected = set.SortSelectAll ? 0 : ItemOfValue(model.Type, Value(set.Sort));

    model.Profile.Items.push_back({all, -1});
    // Isotropic stands for a flat profile under the interface's own word rather than its type
    // name.
    model.Profile.Items.push_back({texts.txtFlat, Value(MatType::Isotropic)});
    for (const MatType type : {MatType::Trapezoidal, MatType::Corrugated, MatType::CompositeSteelFloor})
        model.Profile.Items.push_back(
            {names.MatTypeNames[static_cast<std::size_t>(type)].str(), Value(type)});
    model.Profile.Enabled = kind == MEListCategory::ProfilesList;
    model.Profile.Selected =
        set.ProfileSortSelectAll ? 0 : ItemOfValue(model.Profile, Value(set.ProfileSort));

    for (int i = 0; i < FloorCategoryCount; ++i) {
        const auto category = static_cast<FloorCategory>(i);
        // These two categories are skipped, so positions after them no longer equal values. There
        // is no -1 item in this box.
        if (category == FloorCategory::FloatingFloor || category == FloorCategory::RaisedAccess)
            continue;
        model.FloorCover.Items.push_back({names.FloorCategoryNames[static_cast<std::size_t>(i)].str(), i});
    }
    model.FloorCover.Selected = ItemOfValue(model.FloorCover, Value(set.FloorCoverCategory));
    for (int i = 0; i < BaseFloorCount; ++i)
        model.BaseFloorType.Items.push_back({names.BaseFloorNames[static_cast<std::size_t>(i)].str(), i});
    model.BaseFloorType.Selected = ItemOfValue(model.BaseFloorType, Value(set.BaseFloorType));
    model.FloorCoverPanelEnabled = kind == MEListCategory::FloorCoversList;
    model.FloorCover.Enabled = model.FloorCoverPanelEnabled;
    model.BaseFloorType.Enabled = model.FloorCoverPanelEnabled;

    // Each value equals its position, 0 to 8. A set whose Category lies beyond these
    // (GlazingLaminate, Underlay, PanelCore) gets no selection.
    for (int i = 0; i < static_cast<int>(std::size(MaterialCategoryChoices)); ++i)
        model.Category.Items.push_back({MaterialCategoryChoices[i], i});
    model.Category.Enabled = kind == MEListCategory::MaterialsList;
    model.Category.Selected = ItemOfValue(model.Category, Value(set.Category));

    for (int i = 0; i < InfillCategoryCount; ++i)
        model.AbsorptionCategory.Items.push_back(
            {names.InfillCategoryNames[static_cast<std::size_t>(i)].str(), i});
    model.AbsorptionCategory.Enabled = kind == MEListCategory::AbsorptionList;
    model.AbsorptionCategory.Selected = ItemOfValue(model.AbsorptionCategory, Value(set.AbsorptionCategory));

    model.Manufacturer.Items.push_back({all, -1});
    // Values here are positions in `manufacturers`, but the set keeps a name, so the match below
    // goes by text.
    for (std::size_t i = 0; i < manufacturers.size(); ++i)
        model.Manufacturer.Items.push_back({manufacturers[i], static_cast<int>(i)});
    model.Manufacturer.Enabled = true;
    model.Manufacturer.Selected = 0;
    // The last item whose text equals the set's name wins. With no match, "All" stays selected, so
    // a manufacturer no longer listed falls back to All.
    for (std::size_t i = 0; i < model.Manufacturer.Items.size(); ++i)
        if (model.Manufacturer.Items[i].Text == set.Manufacturer)
            model.Manufacturer.Selected = static_cast<int>(i);
    // Selected is at least 0 and the box holds at least "All", so this lookup stays in range.
    model.ManufacturerText =
        model.Manufacturer.Items[static_cast<std::size_t>(model.Manufacturer.Selected)].Text;
    return model;
}

void StoreSearchDialog(const TSearchDialogModel& model, TFilterSet& set)
{
    set.SearchString = model.SearchString;

    const TSearchChoice* type = SelectedItem(model.Type);
    // No selection and the "All" item both mean no type filter. Sort is then reset to Isotropic so
    // the set still holds a defined value.
    set.SortSelectAll = type == nullptr || type->Value < 0;
    set.Sort = set.SortSelectAll ? MatType::Isotropic : static_cast<MatType>(type->Value);

    const TSearchChoice* profile = SelectedItem(model.Profile);
    // Profile tests position 0 rather than the value; position 0 is the "All" item by
    // construction.
    set.ProfileSortSelectAll = profile == nullptr || model.Profile.Selected == 0;
    set.ProfileSort = set.ProfileSortSelectAll ? MatType::Isotropic : static_cast<MatType>(profile->Value);

    if (model.Category.Selected >= 0 &&
        model.Category.Selected < static_cast<int>(model.Category.Items.size()))
        set.Category = static_cast<MaterialCategory>(model.Category.Selected);
    // Unlike Type and Profile, a missing selection leaves these fields as they were.
    if (const TSearchChoice* floor = SelectedItem(model.FloorCover))
        set.FloorCoverCategory = static_cast<FloorCategory>(floor->Value);
    if (const TSearchChoice* base = SelectedItem(model.BaseFloorType))
        set.BaseFloorType = static_cast<BaseFloor>(base->Value);
    if (const TSearchChoice* absorber = SelectedItem(model.AbsorptionCategory))
        set.AbsorptionCategory = static_cast<InfillCategory>(absorber->Value);
    // The text is stored as it stands. A typed name not in the list is kept, and choosing All
    // stores the "All" text itself.
    set.Manufacturer = model.ManufacturerText;
}

TSearchDialogModel BeginSearch(MEListCategory kind, TMaterialsFilter& filter, const TAllLists& lists,
                               const TTypeNameTables& names, const TInterfaceTexts& texts)
{
    // The manufacturers offered come from the working copy, while the criteria come from the held
    // list's filter.
    const std::vector<std::string>& manufacturers = filter.SetManufacturerList(kind, lists.WorkingList);
    return SearchDialogModel(kind, manufacturers, filter.SetFor(kind, lists.HeldList), names, texts);
}

void ApplySearch(const TSearchDialogModel& model, TMaterialsFilter& filter, TAllLists& lists)
{
    // The set is written before the rebuild so the view uses the new criteria.
    StoreSearchDialog(model, filter.SetFor(model.Kind, lists.HeldList));
    RebuildKindView(model.Kind, lists, filter);
}

void ResetSearch(MEListCategory kind, TMaterialsFilter& filter, TAllLists& lists)
{
    // Every criterion returns to what TFilterSet builds from EveryManufacturer, not just the
    // manufacturer.
    filter.SetFor(kind, lists.HeldList) = TFilterSet(filter.EveryManufacturer);
    RebuildKindView(kind, lists, filter);
}
