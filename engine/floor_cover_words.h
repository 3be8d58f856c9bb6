#pragma once

// The words a user reads for a floor covering's category, the base floor it is listed
// for and whether it lies on an underlay, in the interface language.

#include "engine/floor_records.h"
#include "engine/interface_texts.h"

#include <string>

const std::string& FloorCategoryText(FloorCategory category, const TInterfaceTexts& texts);
const std::string& BaseFloorText(BaseFloor base, const TInterfaceTexts& texts);
// Whether a covering lies on an underlay, in the language's words for true and false.
const std::string& UnderlayText(bool underlay, const TInterfaceTexts& texts);
