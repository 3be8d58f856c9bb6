#pragma once

// Roofs and the ceiling under them, shared by the rain tests and the rain benchmark.

#include "panel_fixtures.h"

namespace roof_fixtures {

inline TMultiLayer SteelSheet(double thickness)
{
    TPlate plate;
    plate.NumberOfLinings = 1;
    plate.SideA = panel_fixtures::Sheet(7850, 2.0e11, thickness, 0.005);
    return panel_fixtures::Panel({plate});
}

// 0.48 mm steel, 30 mm ribs at 200 mm.
inline TMultiLayer TrapezoidalSteel()
{
    TMultiLayer panel = SteelSheet(0.00048);
    TPlate& plate = panel.Layers[0];
    plate.Sort = MatType::Trapezoidal;
    SetRibs(plate.Profile, 0.03, 0.2, 0.03, 0.1);
    return panel;
}

// 0.5 mm steel skins on 50 mm of foam.
inline TMultiLayer Sandwich(double plateau)
{
    TPlate plate;
    plate.NumberOfLinings = 1;
    plate.Sort = MatType::ElasticCore;
    plate.SideA = panel_fixtures::Sheet(7850, 2.0e11, 0.0005, 0.005);
    plate.SideB = plate.SideA;
    SetCoreMaterial(plate.Core, 0, 5.0e6, 0.05, plateau, 40, 0.05);
    plate.Core.PoissonsRatio = 0.3;
    return panel_fixtures::Panel({plate});
}

// 13 mm plasterboard.
inline TMultiLayer Plasterboard()
{
    TPlate plate;
    plate.NumberOfLinings = 1;
    plate.SideA = panel_fixtures::Sheet(770, 2.5e9, 0.013, 0.01);
    return panel_fixtures::Panel({plate});
}

} // namespace roof_fixtures
