#pragma once

// Floors, ceilings and a fixture that restores the global floor state the
// floor models read and write.

#include "engine/construction_records.h"
#include "engine/construction_state.h"
#include "engine/floor_records.h"
#include "engine/floor_setup.h"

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

// Keeps the global state the floor models read and write, and puts it back.
class FloorState : public ::testing::Test {
  protected:
    void SetUp() override
    {
        partition_ = Partition;
        joists_ = Joists;
        cover_ = CurrentFloorCover;
        cavity_ = Cavities[3];
        floor_ = FloorDoublePanel;
        Partition = TPartition{};
        Partition.FloorLength = 5;
        Partition.FloorWidth = 4;
        CurrentFloorCover = TFloorCover{};
        Cavities[3] = TCavity{};
        // 45 × 240 mm timber joists at 400 mm.
        SetJoist(Joists[0], "Timber joist", 0, 490, 9.0e9, 0.035, 0.045, 0.24, 0.4);
    }
    void TearDown() override
    {
        Partition = partition_;
        Joists = joists_;
        CurrentFloorCover = cover_;
        Cavities[3] = cavity_;
        FloorDoublePanel = floor_;
    }

  private:
    TPartition partition_;
    std::array<TJoist, 2> joists_;
    TFloorCover cover_;
    TCavity cavity_;
    TFloorDoublePanel floor_;
};

} // namespace floor_fixtures
