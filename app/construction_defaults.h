#pragma once

// The records of a new construction, as a new main window and a reset set them up.

#include "engine/construction.h"
#include "engine/construction_records.h"

// The construction a new window starts from: a 2.7 m by 4 m wall and a 2.4 m square floor
// on timber joists, every panel of the first material (the panes of the first glazing),
// the default cavities with the first absorber, the porous facing, a small leak that is
// not applied, natural rain and a 50 m³ receiving room.
void SetStartConstruction(TConstruction& construction, const TPlate& firstMaterial,
                          const TPlate& firstGlazing, const TInfill& firstAbsorber);

// The leak of a reset construction: a small aperture with the Gomperts models and a slit,
// unsealed, with the first absorber as the Mechel models' infill.
void ResetLeak(TConstruction& construction, const TInfill& firstAbsorber);

// The seals a project file keeps with its leak (LeakSealed, mass1, mass2) put into the
// aperture and the slit of the Mechel models, which are not saved themselves.
void TakeLeakSeals(TConstruction& construction);
