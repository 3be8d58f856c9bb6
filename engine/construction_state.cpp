#include "engine/construction_state.h"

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

std::uint8_t EvaluationStandard = 0;
