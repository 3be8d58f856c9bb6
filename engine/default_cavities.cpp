#include "engine/default_cavities.h"

#include "engine/construction_state.h"

void SetDefaultCavities()
{
    for (TCavity& cavity : Cavities)
        InitCavity(cavity);
    const TInfill& first = Absorbers[0];
    for (std::size_t k = 0; k <= 5; ++k) {
        TInfill& a = Cavities[k].Absorber;
        a.Description = first.Description;
        a.Thickness = first.Thickness;
        a.FlowResistivity = first.FlowResistivity;
        a.Density = first.Density;
        a.Colour = first.Colour;
        a.Installed = true;
    }
    // Glazing gaps hold gas, not an absorber.
    for (std::size_t k = 6; k <= 7; ++k) {
        TInfill& a = Cavities[k].Absorber;
        a.Description = "empty";
        a.Thickness = 0.025;
        a.FlowResistivity = 100;
        a.Density = 10;
        a.Colour = 0;
        a.Installed = false;
    }
}
