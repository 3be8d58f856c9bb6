#pragma once

// The rain settings in the project file: the element "RainFallParameters" in
// the header section.

#include "engine/rain_records.h"

#include <pugixml.hpp>

// Appends "RainFallParameters" to `parent`. The rain area settings are the user's, not the project's.
pugi::xml_node WriteRainFallParametersXml(const TRainFallParameters& rain, pugi::xml_node parent);

// Reads "RainFallParameters" from the root's child at `position`. A missing or
// malformed value, a kind of rain above 2 or an output other than 0, 2 or 3
// raises EngineError naming the element, and nothing is changed.
void ReadRainFallParametersXml(TRainFallParameters& rain, const pugi::xml_document& document, int position);
