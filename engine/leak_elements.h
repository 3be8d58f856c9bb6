#pragma once

// The leak settings in the project file: the element "LeakageParameters" in
// the header section.

#include "engine/leak_models.h"

#include <pugixml.hpp>

// Appends "LeakageParameters" with whether the element has a leak and the
// leak's settings to `parent`.
pugi::xml_node WriteLeakageParametersXml(const TLeakageParameters& lp, bool partitionHasLeaks,
                                         pugi::xml_node parent);

// Reads "LeakageParameters" from the root's child at `position` into `lp` and
// `partitionHasLeaks`; the dialog positions follow the stored positions. A
// missing or malformed value, or a leak kind, model or position the program
// does not know, raises EngineError naming the element, and nothing is changed.
void ReadLeakageParametersXml(TLeakageParameters& lp, bool& partitionHasLeaks,
                              const pugi::xml_document& document, int position);
