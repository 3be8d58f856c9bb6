#pragma once

#include "engine/frequency_bands.h"

#include <array>

// Sound reduction that the flanking paths of a junction allow at most, drawn beside a
// prediction of the separating element alone. Entries 0 to 4 are light-weight
// junctions, 20 to 24 masonry junctions, 30 the user's own curve (bands 50 Hz to
// 5 kHz; -50 where it has no value); the other entries and bands hold 0.
inline constexpr int CustomFlankingPath = 30;
extern std::array<spectrum, 31> FlankingLimits;
// The junction chosen in the settings: an index into FlankingLimits.
extern int FlankingPath;

// The limit of `path`; a path outside the table has none (all bands 0).
const spectrum& FlankingLimitOf(int path);
