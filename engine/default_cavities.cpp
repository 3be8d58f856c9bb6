#include "engine/default_cavities.h"

#include "engine/construction_state.h"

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

void SetDefaultCavities()
{
    for (TCavity& cavity : Cavities)
        InitCavity(cavity);
    for (std::size_t k = 0; k <= 5; ++k) {
        TakeListAbsorber(Cavities[k].Absorber, Absorbers[0]);
        Cavities[k].Absorber.Density = Absorbers[0].Density;
    }
    // Glazing gaps hold gas, not an absorber.
    for (std::size_t k = 6; k <= 7; ++k) {
        EmptyCavityAbsorber(Cavities[k].Absorber);
        Cavities[k].Absorber.Density = 10;
    }
}
