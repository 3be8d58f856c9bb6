#pragma once

// Floors, ceilings and a fixture holding the records the floor models read
// and write.

#include "engine/construction_records.h"
#include "engine/floor_records.h"
#include "engine/floor_setup.h"
#include "engine/impact_sound.h"
#include "engine/panel_context.h"

#include <gtest/gtest.h>

namespace floor_fixtures {

inline TPlate FloorLayer(double density, double modulus, double thickness, double eta, int linings = 1)
{
    TPlate p;
    p.SideA.Density = density;
    p.SideA.YoungsModulus = modulus;
    p.SideA.Thickness = thickness;
    p.SideA.eta = eta;
    p.SideA.PoissonsRatio = 0.3;
    p.SideB = p.SideA;
    p.NumberOfLinings = linings;
    p.AnisotropicRatio = 1;
    p.OrthoRatio = 1;
    return p;
}

inline TMultiLayer OneLayer(const TPlate& layer)
{
    TMultiLayer panel;
    panel.Layers[0] = layer;
    return panel;
}

// Normal-weight concrete with a normal loss factor.
inline TMultiLayer ConcreteSlab(double thickness)
{
    return OneLayer(FloorLayer(2300, 3.0e10, thickness, 0.01));
}

// 22 mm particle board on timber joists.
inline TMultiLayer TimberDeck()
{
    return OneLayer(FloorLayer(650, 3.5e9, 0.022, 0.03));
}

// Two layers of 13 mm gypsum board.
inline TMultiLayer GypsumCeiling()
{
    return OneLayer(FloorLayer(700, 2.5e9, 0.013, 0.01, 2));
}

inline TInfill GlassFibre(double thickness)
{
    TInfill infill;
    infill.Description = "Glass fibre";
    infill.Thickness = thickness;
    infill.Density = 12;
    infill.FlowResistivity = 6000;
    infill.Installed = true;
    return infill;
}

// A 5 m × 4 m floor on timber joists, no covering, an empty floor/ceiling cavity.
class FloorState : public ::testing::Test {
  protected:
    void SetUp() override
    {
        element.Partition.FloorLength = 5;
        element.Partition.FloorWidth = 4;
        // 45 × 240 mm timber joists at 400 mm.
        SetJoist(floorJoist, element.Partition.FloorLength, "Timber joist", 0, 490, 9.0e9, 0.035, 0.045, 0.24,
                 0.4);
    }

    // What the impact models read: the element, the joist and the covering in use.
    TImpactModelInputs Inputs() { return {element, floorJoist, coverInUse.DeltaL}; }

    TPanelContext element;
    TJoist floorJoist;
    TFloorCover coverInUse;
    TCavity floorCavity;
    TFloorDoublePanel floorRecord;
};

} // namespace floor_fixtures
