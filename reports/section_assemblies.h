#pragma once

// The assemblies of panels and cavities a cross-section is drawn from, the main
// window's and the report's alike: their thicknesses and cavity depths and spacings.

#include "engine/calculation_result.h"
#include "engine/construction.h"

// The sizes the picture takes from an assembly of panels and cavities (metres).
struct TAssemblySize {
    double Thickness = 0; // panels and cavities together
    double FirstCavityDepth = 0;
    double FirstCavitySpacing = 0;
    double SecondCavityDepth = 0;
    double SecondCavitySpacing = 0;
};

// The assemblies as the last calculation built them.
struct TCrossSectionAssemblies {
    TAssemblySize Wall;          // the wall's two panels, or the double glazing's panes
    TAssemblySize Lying;         // the ceiling's, floor's or roof's two panels
    TAssemblySize WallTriple;    // the wall's three panels
    TAssemblySize LyingTriple;   // the ceiling's or floor's three panels
    TAssemblySize GlazingTriple; // the three panes of triple glazing
};
// From a calculation's result (its assemblies: double 0 wall or glazing, 1 lying; triple
// 0 glazing, 1 wall, 2 lying).
TCrossSectionAssemblies AssembliesOf(const TCalculationResult& result);
// Built from the construction's records the way a calculation assembles them, for a
// picture after a calculation that failed and left none; a glazing calculation makes the
// double assembly of its first two panes.
TCrossSectionAssemblies AssembliesOf(const TConstruction& construction, bool glazing);
// The assemblies of the last calculation; after one that failed and left none, built as
// it would have built them.
TCrossSectionAssemblies LastAssemblies(const TCalculationResult& result, const TConstruction& construction,
                                       bool glazing);
