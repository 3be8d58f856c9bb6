/*
 * Builds the starting cavities of a construction. All eight are first reset by InitCavity.
 * Cavities 0 to 5 then take the first list absorber and its density, and cavities 6 and 7 get the
 * blank absorber with a density of 10.
 */
#include "engine/default_cavities.h"

void TakeListAbsorber(TInfill& absorber, const TInfill& entry)
{
    absorber.Description = entry.Description;
    absorber.Thickness = entry.Thickness;
    absorber.FlowResistivity = entry.FlowResistivity;
    absorber.Colour = entry.Colour;
    absorber.Installed = true;
}

void EmptyCavityAbsorber(TInfill& absorber)
{
    absorber.Description = "empty";
    absorber.Thickness = 0.025;
    absorber.FlowResistivity = 100;
    absorber.Colour = 0;
    absorber.Installed = false;
}

void SetDefaultCavities(std::array<TCavity, 8>& cavities, const TInfill& firstAbsorber)
{
    for (TCavity& cavity : cavities)
        InitCavity(cavity);
    for (std::size_t k = 0; k <= 5; ++k) {
        TakeListAbsorber(cavities[k].Absorber, firstAbsorber);
        // TakeListAbsorber copies no density, so it is taken here from the same entry.
        cavities[k].Absorber.Density = firstAbsorber.Density;
    }
    // Glazing gaps hold gas, not an absorber.
    for (std::size_t k = 6; k <= 7; ++k) {
        EmptyCavityAbsorber(cavities[k].Absorber);
        cavities[k].Absorber.Density = 10;
    }
}
