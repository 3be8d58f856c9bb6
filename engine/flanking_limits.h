#pragma once

#include "engine/frequency_bands.h"

#include <array>

// Sound reduction that the flanking paths of a junction allow at most, drawn beside a
// prediction of the separating element alone. Entries 0 to 4 are light-weight
// junctions, 20 to 24 masonry junctions, 30 the user's own curve (bands 50 Hz to
// 5 kHz; -50 where it has no value); the other entries and bands hold 0.
inline constexpr int CustomFlankingPath = 30;

// The limits of every junction as the program ships them, the custom entry empty.
std::array<spectrum, 31> StandardFlankingLimits();

// The limits of the junctions, the user's own curve among them, and the junction chosen in
// the settings.
struct TFlankingLimits {
    std::array<spectrum, 31> Limits = StandardFlankingLimits();
    int Path = 0; // an index into Limits

    spectrum& Custom() { return Limits[CustomFlankingPath]; }
    const spectrum& Custom() const { return Limits[CustomFlankingPath]; }
};

// The limit of `path`; a path outside the table has none (all bands 0).
const spectrum& FlankingLimitOf(const TFlankingLimits& limits, int path);
