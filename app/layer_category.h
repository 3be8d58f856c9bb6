#pragma once

// The material category a layer shows. A category belongs to a list record: a layer
// takes it when its material is chosen from a list, but a layer read from a project
// file carries none and keeps whatever its slot held before. The layer material
// dialog and the property grid therefore show the category of the loaded list record
// that has the layer's name, as the materials editor shows it for that record.

#include "engine/construction_records.h"
#include "engine/loaded_lists.h"

#include <QString>
#include <QStringList>

#include <optional>

// The category of the first record of the material list of `lists`, else of the glazing
// list, whose name is the layer's; nothing when no record has that name.
std::optional<MaterialCategory> ListedCategory(const TPlate& layer, const TLoadedLists& lists);

// The name of that category in `names` (by category value); empty when the layer's
// material is in no list or the names hold no such category.
QString ListedCategoryName(const TPlate& layer, const TLoadedLists& lists, const QStringList& names);
