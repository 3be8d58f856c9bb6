#pragma once

// The default records: the start of every inserted record, the defaults of
// the list readers and the slot-0 records of an empty list.

#include "engine/construction_records.h"
#include "engine/floor_records.h"

struct TBlankLists {
    TPlate BlankMaterial;
    TPlate BlankGlazing;
    TInfill BlankAbsorber;
    TProfile BlankProfile;
    TFloorCover BlankFloorCover;
};

// Sets the fields of the default records; every other field keeps its value.
void InitBlankLists(TBlankLists& blank);

// The default records as InitBlankLists gives them on a zero-filled record,
// whether or not the editor's have been filled yet (the upgrade of old user files
// reads records before they are).
const TBlankLists& DefaultBlankLists();
