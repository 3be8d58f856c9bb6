/*
 * Looks a layer's name up in the loaded material list, then the glazing list, and takes the
 * category of the first record found, which a caller's name list can turn into a display text.
 */
#include "app/layer_category.h"

#include "engine/loaded_lists.h"

#include <algorithm>
#include <cstddef>

namespace {

template <typename List> const TPlate* FindByName(const List& list, int last, const std::string& name)
{
    // Last is an inclusive index and is clamped: Last 2 searches records 0 to 2, Last -1 searches
    // none, and a Last past the list stops at its end.
    const auto end = list.begin() + std::clamp(last + 1, 0, static_cast<int>(list.size()));
    const auto found =
        std::find_if(list.begin(), end, [&](const TPlate& record) { return record.Name == name; });
    return found == end ? nullptr : &*found;
}

} // namespace

std::optional<MaterialCategory> ListedCategory(const TPlate& layer, const TLoadedLists& lists)
{
    if (layer.Name.empty())
        return std::nullopt;
    if (const TPlate* record = FindByName(lists.Materials, lists.MaterialsLast, layer.Name))
        return record->Category;
    if (const TPlate* record = FindByName(lists.Glazings, lists.GlazingsLast, layer.Name))
        return record->Category;
    return std::nullopt;
}

QString ListedCategoryName(const TPlate& layer, const TLoadedLists& lists, const QStringList& names)
{
    const std::optional<MaterialCategory> category = ListedCategory(layer, lists);
    if (!category)
        return {};
    const auto index = static_cast<qsizetype>(*category);
    // A category value past the end of the names gives an empty text rather than reading outside
    // the list.
    return index < names.size() ? names[index] : QString();
}
