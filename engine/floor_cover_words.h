#pragma once

// The words a user reads for a floor covering's category, the base floor it is listed
// for and whether it lies on an underlay, in the interface language.

#include "engine/floor_records.h"
#include "engine/interface_texts.h"

#include <string>

const std::string& FloorCategoryText(FloorCategory category, const TInterfaceTexts& texts);
const std::string& BaseFloorText(BaseFloor base, const TInterfaceTexts& texts);
// The interface texts hold no plain words for yes and no.
const char* UnderlayText(bool underlay);
