#pragma once

// What the material dialogs say of a layer: its kind's pages and the regions it is listed for.

#include "engine/construction_records.h"
#include "engine/interface_texts.h"

#include <QString>

// Profiled sheets have a profile page, cored sheets (IsCored) a core page and a side B page.
bool IsProfiledSort(MatType sort);

// The names of the regions whose flag is set, in the interface language, each followed by ",".
QString RegionNameList(const RegionSet& regions, const TInterfaceTexts& texts);
