#pragma once

#include "engine/construction_records.h"
#include "engine/floor_records.h"

class QWidget;
class SettingsStore;

// Whether a floor slab is a heavy or a light base floor for the floor coverings.
BaseFloor BaseFloorClass(const TMultiLayer& slab);
// Whether the covering lists offer `cover` on a base floor of class `base`: only where its
// improvement holds.
bool OfferedOnBaseFloor(const TFloorCover& cover, BaseFloor base);
