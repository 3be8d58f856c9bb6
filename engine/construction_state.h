#pragma once

// The global construction state and the loaded database lists. The main
// window fills the construction before every calculation; the models read it.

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

// 0..3: panels 1 to 4 of walls, ceilings, floors and roofs; 4..6: panes 1 to 3 of glazing.
extern std::array<TMultiLayer, 7> Panels;
// 0, 1: wall cavities; 2, 3: ceiling or floor cavities; 4, 5: further cavities; 6, 7: glazing gaps.
extern std::array<TCavity, 8> Cavities;
extern TFacingMaterial FacingMaterial;
// 0: the wall (or glazing); 1: the ceiling or floor.
extern std::array<TDoublePanel, 2> DoublePanels;
// 0: glazing; 1: wall; 2: ceiling or floor.
extern std::array<TTriplePanel, 3> TriplePanels;
extern TPartition Partition;
extern std::array<TPanels, 10> OldPanels;
extern CalcType CalculationType;
extern bool UseLamWindle;
extern std::uint8_t EvaluationStandard; // 0 ISO 717, 1 ASTM
extern TSoundFieldSettings SoundFieldSettings;
// The two reference spectra the user pastes beside a result; -50 marks a band without a value.
extern spectrum UserReference1;
extern spectrum UserReference2;

// Floors and floor coverings.
extern TFloorDoublePanel FloorDoublePanel;
extern TFloorCover CurrentFloorCover;
extern std::array<TJoist, 2> Joists;

// A list whose last index is `last` holds no record.
inline bool ListIsEmpty(int last)
{
    return last < 0;
}
