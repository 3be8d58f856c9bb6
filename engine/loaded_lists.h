#pragma once

// The database lists the program works from: filled from the list files when it
// starts and after the editor or the region settings change them; the windows
// offer their records and copy the chosen one into the construction.

#include "engine/construction_records.h"
#include "engine/floor_records.h"

#include <array>

// Fixed capacity, with the index of the last used entry beside each list (-1:
// empty). Nothing may store past a list's capacity.
constexpr int MaterialsCapacity = 1501;
constexpr int CoresCapacity = 1501;
constexpr int GlazingsCapacity = 1501;
constexpr int FloorCoversCapacity = 1501;
constexpr int AbsorbersCapacity = 501;
constexpr int ProfilesCapacity = 501;

// Megabytes of records: the program state makes one on the heap and everything
// else takes it by reference. A copy is made only to keep the lists in use aside
// while a reload may fail.
struct TLoadedLists {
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

// A list whose last index is `last` holds no record.
inline bool ListIsEmpty(int last)
{
    return last < 0;
}
