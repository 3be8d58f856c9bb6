#pragma once

#include "engine/construction_records.h"
#include "engine/floor_records.h"
#include "engine/frequency_bands.h"

class QWidget;
class SettingsStore;

// Whether a floor slab is a heavy or a light base floor for the floor coverings.
BaseFloor BaseFloorClass(const TMultiLayer& slab);
// Whether the covering lists offer `cover` on a base floor of class `base`: only where its
// improvement holds.
bool OfferedOnBaseFloor(const TFloorCover& cover, BaseFloor base);
// Improvement data that end at 3.15 kHz go on flat to 5 kHz: a 4 kHz band of exactly 0 takes
// the 3.15 kHz value, then a 5 kHz band of exactly 0 takes the 4 kHz value.
void ContinueImprovementFlatTo5kHz(spectrum& deltaL);
