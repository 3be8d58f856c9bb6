#pragma once

#include "engine/construction_records.h"

#include <array>

// The cavities of a new construction: every cavity with its defaults, the wall
// and floor cavities holding the first absorber of the list, the glazing gaps
// empty.
void SetDefaultCavities(std::array<TCavity, 8>& cavities, const TInfill& firstAbsorber);

// Puts a list absorber into a cavity as the lists show it (name, thickness, flow
// resistivity, colour), installed; the cavity keeps its own density.
void TakeListAbsorber(TInfill& absorber, const TInfill& entry);
// Leaves a cavity without absorber: the blank absorber, not installed.
void EmptyCavityAbsorber(TInfill& absorber);
