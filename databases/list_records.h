#pragma once

// The record elements of the list files: one writer and one reader per kind.
// They are the only code that knows the element names inside a record.
//
// Writers append the record element as the parent's last child and never fail.
// Readers raise ListFileError (databases/list_values.h) naming the element
// that failed; ReadMaterialNode then leaves its destination untouched, the
// others (which fill in place) leave the fields read so far.

#include "engine/construction_records.h"
#include "engine/floor_records.h"

#include <pugixml.hpp>

void WriteMaterialNode(pugi::xml_node parent, const TPlate& record);
void WriteGlazingNode(pugi::xml_node parent, const TPlate& record);
void WriteProfileNode(pugi::xml_node parent, const TProfile& record);
void WriteFloorCoverNode(pugi::xml_node parent, const TFloorCover& record);
void WriteAbsorptionNode(pugi::xml_node parent, const TInfill& record);

void ReadMaterialNode(pugi::xml_node node, TPlate& destination);
void ReadGlazingNode(pugi::xml_node node, TPlate& destination);
void ReadProfileNode(pugi::xml_node node, TProfile& destination);
void ReadFloorCoverNode(pugi::xml_node node, TFloorCover& destination);
void ReadAbsorptionNode(pugi::xml_node node, TInfill& destination);
