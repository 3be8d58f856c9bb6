#pragma once

// Materials and panels shared by the panel tests.

#include "engine/construction_records.h"
#include "engine/panel_context.h"
#include "engine/panel_properties.h"
#include "engine/single_panel.h"
#include "tests/fixtures/profile_ribs.h"
#include "tests/fixtures/sheet_layer.h"

#include <initializer_list>

namespace panel_fixtures {

inline TSheetMaterial Sheet(double density, double youngsModulus, double thickness, double eta)
{
    TSheetMaterial s;
    static_cast<TSolid&>(s) = {"", density, eta, youngsModulus, 0.3};
    s.Thickness = thickness;
    return s;
}

inline TPlate Layer(const TSheetMaterial& sheet, int linings = 1, MatType sort = MatType::Isotropic)
{
    TPlate p = SheetLayer(sheet, linings, sort);
    p.Lx = 2.7;
    p.Ly = 4.0;
    return p;
}

inline TMultiLayer Panel(std::initializer_list<TPlate> layers)
{
    TMultiLayer m;
    int i = 0;
    for (const TPlate& p : layers)
        m.Layers[i++] = p;
    return m;
}

// 12.5 mm gypsum board, 6 mm float glass, 0.7 mm steel.
inline TSheetMaterial Gypsum()
{
    return Sheet(690.0, 2.5e9, 0.0125, 0.01);
}
inline TSheetMaterial Glass()
{
    return Sheet(2500.0, 7.0e10, 0.006, 0.005);
}
inline TSheetMaterial Steel(double t = 0.0007)
{
    return Sheet(7850.0, 2.0e11, t, 0.002);
}

inline TPlate Trapezoidal(int linings = 1)
{
    TPlate p = Layer(Steel(), linings, MatType::Trapezoidal);
    SetRibs(p.Profile, 0.04, 0.2, 0.035, 0.1);
    return p;
}

inline TPlate Corrugated()
{
    TPlate p = Layer(Steel(), 1, MatType::Corrugated);
    SetRibs(p.Profile, 0.03, 0.076, 0.018, 0.03);
    return p;
}

inline TPlate CompositeDeck()
{
    TPlate p = Layer(Sheet(2350.0, 2.5e10, 0.15, 0.01), 1, MatType::CompositeSteelFloor);
    SetRibs(p.Profile, 0.12, 0.3, 0.055, 0.1);
    return p;
}

// Steel skins on a foam core: sort ElasticCore or InElasticCore.
inline TPlate Sandwich(MatType sort)
{
    TPlate p = Layer(Steel(0.0005), 1, sort);
    SetCoreMaterial(p.Core, 0, 5.0e6, 0.05, 10.0, 40.0, 0.05);
    p.Core.PoissonsRatio = 0.3;
    return p;
}

inline TPlate Orthotropic(double ratio)
{
    TPlate p = Layer(Sheet(600.0, 1.0e10, 0.018, 0.01), 1, MatType::Orthotropic);
    p.OrthoRatio = ratio;
    return p;
}

// The element the panel models read: a partition of the given size and
// options, and the rib-model choice.
inline TPanelContext Element(double height = 2.7, double length = 4.0, bool sewell = false,
                             bool edgeDamping = false, bool lamWindle = false)
{
    TPanelContext context;
    context.Partition.Height = height;
    context.Partition.Length = length;
    context.Partition.SewellsCorrection = sewell;
    context.Partition.EdgeDamping = edgeDamping;
    context.UseLamWindle = lamWindle;
    return context;
}

// A single leaf's fine-band loss, from its own mass and bending stiffness.
inline FinePoints TL(const TMultiLayer& panel, const TPanelContext& context = Element())
{
    double m, B, cs;
    PanelMassStiffness(panel, m, B, cs);
    FinePoints tl{};
    SinglePanelTL(panel, context, tl, m, B, cs);
    return tl;
}

} // namespace panel_fixtures
