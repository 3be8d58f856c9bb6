/*
 * Runs the single-panel model on the panel's mass, its bending stiffness divided by
 * stiffnessDivisor and its shear-wave speed, then stores the mass and critical frequency.
 */
#include "engine/panel_leaf.h"

#include "engine/panel_properties.h"
#include "engine/single_panel.h"

Leaf LeafTL(const TMultiLayer& panel, const TPanelContext& context, double stiffnessDivisor)
{
    Leaf leaf;
    double B, cs;
    PanelMassStiffness(panel, leaf.m, B, cs);
    SinglePanelTL(panel, context, leaf.tl, leaf.m, B / stiffnessDivisor, cs);
    leaf.m = SurfaceMass(panel);
    leaf.fc = CriticalFrequency(panel);
    return leaf;
}
