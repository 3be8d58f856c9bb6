#pragma once

// Cavity constructions shared by the double, triple and periodic-stud tests.

#include "engine/construction_records.h"
#include "engine/double_panel.h"
#include "engine/frequency_bands.h"
#include "engine/triple_panel.h"
#include "tests/engine/panel_fixtures.h"

namespace wall_fixtures {

using panel_fixtures::Element;
using panel_fixtures::Glass;
using panel_fixtures::Gypsum;
using panel_fixtures::Layer;
using panel_fixtures::Panel;

// Glass wool of 10 000 rayl/m and 12 kg/m³.
inline TInfill GlassWool(double thickness, bool installed = true)
{
    TInfill a;
    a.Thickness = thickness;
    a.FlowResistivity = 10000.0;
    a.Density = 12.0;
    a.Installed = installed;
    return a;
}

inline TCavity Cavity(double depth, int code, double spacing = 0.6)
{
    TCavity c;
    c.D = depth;
    c.StudSpacing = spacing;
    c.Resistance = 2700.0;
    c.Connection = static_cast<std::uint8_t>(code);
    c.Absorber = GlassWool(depth);
    // Used only by the cushion code: 50 mm of polystyrene.
    c.Core.T = 0.05;
    c.Core.E = 5.0e6;
    c.Core.eta = 0.1;
    c.Core.Density = 20.0;
    return c;
}

// 12.5 mm gypsum board each side of a 90 mm stud cavity with glass wool.
inline TDoublePanel StudWall(int code, double depth = 0.09)
{
    TDoublePanel w;
    w.Panel1 = Panel({Layer(Gypsum())});
    w.Panel2 = Panel({Layer(Gypsum())});
    w.Cavity = Cavity(depth, code);
    return w;
}

// 6 mm panes on 12 mm gaps, nothing in the gaps, no connections.
inline TTriplePanel TripleGlazing(double gap1 = 0.012, double gap2 = 0.012)
{
    TTriplePanel t;
    t.Panel1 = t.Panel2 = t.Panel3 = Panel({Layer(Glass())});
    t.Cavity1 = Cavity(gap1, 7, 1.0);
    t.Cavity2 = Cavity(gap2, 7, 1.0);
    for (TCavity* c : {&t.Cavity1, &t.Cavity2}) {
        c->Absorber = TInfill{};
        c->Absorber.FlowResistivity = 0.001;
    }
    return t;
}

inline spectrum Bands(const FinePoints& points)
{
    spectrum s{};
    PointsToThirdTL(points, s);
    return s;
}

// The fine-band loss of a wall of two or three leaves.
inline FinePoints TL(TDoublePanel& wall, const TPanelContext& context = Element())
{
    FinePoints tl{};
    DoublePanelTL(wall, context, tl);
    return tl;
}
inline FinePoints TL(TTriplePanel& wall, const TPanelContext& context = Element())
{
    FinePoints tl{};
    TriplePanelTL(wall, context, tl);
    return tl;
}

} // namespace wall_fixtures
