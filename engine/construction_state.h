#pragma once

// The loaded database lists and the program's evaluation standard. A
// calculation reads neither: it takes the records it uses from its
// construction and its settings.

#include "engine/construction_records.h"
#include "engine/floor_records.h"
#include "engine/frequency_bands.h"

#include <array>
#include <cstdint>

// Database lists: fixed capacity, with the index of the last used entry beside
// each (-1: empty). Nothing may store past a list's capacity.
constexpr int MaterialsCapacity = 1501;
constexpr int CoresCapacity = 1501;
constexpr int GlazingsCapacity = 1501;
constexpr int FloorCoversCapacity = 1501;
constexpr int AbsorbersCapacity = 501;
constexpr int ProfilesCapacity = 501;

extern std::array<TPlate, MaterialsCapacity> Materials;
extern int MaterialsLast;
extern std::array<TPlate, CoresCapacity> Cores;
extern int CoresLast;
extern std::array<TPlate, GlazingsCapacity> Glazings;
extern int GlazingsLast;
extern std::array<TInfill, AbsorbersCapacity> Absorbers;
extern int AbsorbersLast;
extern std::array<TProfile, ProfilesCapacity> Profiles;
extern int ProfilesLast;
extern std::array<TFloorCover, FloorCoversCapacity> FloorCovers;
extern int FloorCoversLast;

// The standard the program rates by: 0 ISO 717, 1 ASTM. The window copies it
// into the settings of each calculation.
extern std::uint8_t EvaluationStandard;

// A list whose last index is `last` holds no record.
inline bool ListIsEmpty(int last)
{
    return last < 0;
}
