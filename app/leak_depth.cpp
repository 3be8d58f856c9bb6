/*
 * Gives the depth a leak crosses for each calculation kind. Panel kinds build the same double or
 * triple panel the calculation uses and ask it for its thickness; glazing adds its panes and gaps
 * directly.
 */
#include "app/leak_depth.h"

#include "engine/double_panel.h"
#include "engine/panel_properties.h"
#include "engine/triple_panel.h"

namespace {

double DoubleDepth(const TMultiLayer& first, const TMultiLayer& second, const TCavity& cavity)
{
    TDoublePanel twin;
    BuildDoublePanel(twin, first, second, cavity);
    return DoublePanelThickness(twin);
}

double TripleDepth(const TMultiLayer& first, const TMultiLayer& second, const TMultiLayer& third,
                   const TCavity& cavity1, const TCavity& cavity2)
{
    TTriplePanel triple;
    BuildTriplePanel(triple, first, second, third, cavity1, cavity2);
    return TriplePanelThickness(triple);
}

} // namespace

std::optional<double> LeakDepthOfConstruction(const TConstruction& c, CalcType kind, std::uint8_t glazingType)
{
    const auto& p = c.Panels;
    const auto& v = c.Cavities;
    switch (kind) {
    case CalcType::SinglePanelCalc:
        return PanelThickness(p[0]);
    case CalcType::DoublePanelCalc:
        return DoubleDepth(p[0], p[1], v[0]);
    case CalcType::CeilingCalc:
        // The ceiling kinds take their own cavity slots, 3 and then 4, not the wall's 0 and 1.
        return DoubleDepth(p[0], p[1], v[3]);
    case CalcType::TriplePanelCalc:
        return TripleDepth(p[0], p[1], p[2], v[0], v[1]);
    case CalcType::TripleCeilingCalc:
        return TripleDepth(p[0], p[1], p[2], v[3], v[4]);
    case CalcType::GlazingCalc:
        // Each pane is one sheet whatever its layer count says.
        switch (glazingType) {
        case 0:
            return SheetThickness(p[4].Layers[0]);
        case 1:
            return SheetThickness(p[4].Layers[0]) + v[6].D + SheetThickness(p[5].Layers[0]);
        // Any glazing type other than 0 or 1 counts as triple; double is pane, gap, pane, so 0.004
        // m, 0.012 m and 0.004 m give 0.020 m.
        default:
            return SheetThickness(p[4].Layers[0]) + v[6].D + SheetThickness(p[5].Layers[0]) + v[7].D +
                   SheetThickness(p[6].Layers[0]);
        }
    case CalcType::PorousCalc:
        // The porous calculation's depth is its facing material's thickness alone.
        return c.FacingMaterial.Thickness;
    default: // impact and rain: floors and roofs carry no leak
        return std::nullopt;
    }
}
