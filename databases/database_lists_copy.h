#pragma once

// A copy of the global database lists, so that a reload that fails can leave the
// lists in use as they were.

#include "engine/construction_state.h"

#include <memory>

struct TDatabaseLists {
    std::array<TPlate, MaterialsCapacity> Materials;
    int MaterialsLast = -1;
    std::array<TPlate, CoresCapacity> Cores;
    int CoresLast = -1;
    std::array<TPlate, GlazingsCapacity> Glazings;
    int GlazingsLast = -1;
    std::array<TInfill, AbsorbersCapacity> Absorbers;
    int AbsorbersLast = -1;
    std::array<TProfile, ProfilesCapacity> Profiles;
    int ProfilesLast = -1;
    std::array<TFloorCover, FloorCoversCapacity> FloorCovers;
    int FloorCoversLast = -1;
};

// The global lists as they stand (on the heap: the copy is large).
std::unique_ptr<TDatabaseLists> CopyDatabaseLists();
// Puts `lists` in place of the global lists.
void RestoreDatabaseLists(const TDatabaseLists& lists);
