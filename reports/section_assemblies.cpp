/*
 * Collects each assembly's total thickness, cavity depths and stud spacings for a cross-section
 * picture. They come either from a calculation result's assemblies or from assemblies rebuilt out
 * of the construction's panel and cavity records, and LastAssemblies picks the source by the
 * result's state.
 */
#include "reports/section_assemblies.h"

#include "engine/double_panel.h"
#include "engine/triple_panel.h"

namespace {

TAssemblySize SizeOf(const TDoublePanel& assembly)
{
    // A double assembly has one cavity, so both second-cavity fields stay 0.
    return {DoublePanelThickness(assembly), assembly.Cavity.D, assembly.Cavity.StudSpacing, 0, 0};
}

TAssemblySize SizeOf(const TTriplePanel& assembly)
{
    return {TriplePanelThickness(assembly), assembly.Cavity1.D, assembly.Cavity1.StudSpacing,
            assembly.Cavity2.D, assembly.Cavity2.StudSpacing};
}

} // namespace

TCrossSectionAssemblies AssembliesOf(const TCalculationResult& result)
{
    // The result's order differs from the struct's: triple 1 is the wall, 2 the lying one and 0
    // the glazing.
    return {SizeOf(result.DoublePanels[0]), SizeOf(result.DoublePanels[1]), SizeOf(result.TriplePanels[1]),
            SizeOf(result.TriplePanels[2]), SizeOf(result.TriplePanels[0])};
}

TCrossSectionAssemblies AssembliesOf(const TConstruction& construction, bool glazing)
{
    const std::array<TMultiLayer, 7>& p = construction.Panels;
    const std::array<TCavity, 8>& c = construction.Cavities;
    TDoublePanel wall, lying;
    TTriplePanel wallTriple, lyingTriple, panes;
    // Only the double wall depends on glazing; all three triple assemblies are built either way.
    if (glazing)
        BuildDoublePanel(wall, p[4], p[5], c[6]);
    else
        BuildDoublePanel(wall, p[0], p[1], c[0]);
    BuildDoublePanel(lying, p[0], p[1], c[3]);
    BuildTriplePanel(wallTriple, p[0], p[1], p[2], c[0], c[1]);
    BuildTriplePanel(lyingTriple, p[0], p[1], p[2], c[3], c[4]);
    BuildTriplePanel(panes, p[4], p[5], p[6], c[6], c[7]);
    return {SizeOf(wall), SizeOf(lying), SizeOf(wallTriple), SizeOf(lyingTriple), SizeOf(panes)};
}

TCrossSectionAssemblies LastAssemblies(const TCalculationResult& result, const TConstruction& construction,
                                       bool glazing)
{
    if (result.State == CalculationState::NotCalculated)
        return AssembliesOf(construction, glazing);
    return AssembliesOf(result);
}
