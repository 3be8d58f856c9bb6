#pragma once

// The floor covering and the joists as elements of the project file. Reals are
// written with the decimal point and read with the point or the comma. A
// reader that meets a missing or malformed value raises EngineError naming the
// element and leaves the record as it was.

#include "engine/floor_records.h"

#include <pugixml.hpp>

// Appends "FloorCovering" to `parent` and returns it (the caller's current node).
pugi::xml_node WriteFloorCoveringXml(const TFloorCover& cover, pugi::xml_node parent);
// Reads the root's child at `position` as "FloorCovering".
void ReadFloorCoveringXml(TFloorCover& cover, const pugi::xml_document& document, int position);

// Appends "JoistProperties" to `parent` and returns it.
pugi::xml_node WriteJoistPropertiesXml(const TJoist& joist, pugi::xml_node parent);
// Reads the root's child at `position` as "JoistProperties".
void ReadJoistPropertiesXml(TJoist& joist, const pugi::xml_document& document, int position);
