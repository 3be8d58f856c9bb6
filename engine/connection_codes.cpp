/*
 * Maps each connection code to a fixed table row and turns that row into quantities for leaves
 * joined by studs or connections: connections per metre, whether a bridging path exists, the
 * compliance of the coupling, and a leaf's plate compliance. Every public function looks up the
 * row through ConnectionCodeData, which refuses numbers past the table. The row's rule chooses a
 * density formula in stud spacing, in cavity depth, or a fixed value. Spacing and depth are
 * checked only when that rule uses them, so bad values pass unnoticed for other codes.
 */
#include "engine/connection_codes.h"

#include "engine/engine_error.h"
#include "engine/panel_properties.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

namespace {

using R = ConnectionDensityRule;
using S = ConnectionSpring;

// One row per code, in code order.
constexpr std::array<ConnectionCodeRow, ConnectionCodeCount> Rows = {{
    {R::PerSpacing, 1.0, 21.0, S::CavityAir, false},            // 0 bonded absorber layer
    {R::PerSpacing, 1.0, 21.0, S::TimberStud, true},            // 1 timber stud, solid joists
    {R::Fixed, 0.37037037037037035, 21.0, S::CavityAir, true},  // 2 staggered timber stud
    {R::PerSpacing, 8.0, 21.0, S::CavityAir, true},             // 3 timber stud + resilient rail
    {R::PerSpacing, 10.0, 16.0, S::SteelStud, true},            // 4 steel stud
    {R::PerSpacingSquared, 1.0, 16.0, S::CavityAir, true},      // 5 double timber stud
    {R::PerSpacing, 1.0, 21.0, S::CavityAir, true},             // 6
    {R::PerSpacing, 1.0, 21.0, S::CavityAir, false},            // 7 double steel stud, separate joists
    {R::PerSpacing, 1.0, 21.0, S::CavityAir, false},            // 8 rubber clip, timber stud
    {R::PerSpacing, 1.0, 21.0, S::CavityAir, true},             // 9
    {R::PerSpacing, 35.0, 21.0, S::CavityAir, true},            // 10 rubber clip, steel stud
    {R::PerSpacing, 35.0, 21.0, S::CavityAir, true},            // 11 acoustic stud
    {R::PerSpacing, 45.0, 16.0, S::CavityAir, true},            // 12 steel stud + resilient rail
    {R::PerSpacing, 1.5, 16.0, S::SteelStud, true},             // 13 double masonry
    {R::PerSpacing, 1.0, 21.0, S::CavityAir, true},             // 14
    {R::PerSpacing, 50.0, 16.0, S::CavityAir, true},            // 15 point connections
    {R::PerSpacing, 25.0, 16.0, S::SteelStud, true},            // 16 Z girt
    {R::PerSpacing, 2.0, 16.0, S::SteelStud, true},             // 17 butterfly ties
    {R::PerSpacing, 2.0, 16.0, S::CavityAir, true},             // 18 CH stud
    {R::PerSpacing, 2.6, 15.0, S::SteelStud, true},             // 19 staggered steel stud
    {R::PerSpacing, 1.0, 21.0, S::CavityAir, true},             // 20
    {R::PerDepth, 19.2, 12.0, S::CavityAir, true},              // 21
    {R::PerSpacingSquared, 1.0, 16.0, S::CavityAir, true},      // 22 timber stud on fixing 3
    {R::PerSpacing, 10.0, 25.0, S::CavityAir, true},            // 23 floating-floor mount
    {R::PerSpacing, 5.0, 26.0, S::CavityAir, true},             // 24 isolation-rail system
    {R::Fixed, 0.06666666666666667, 6.0, S::CavityAir, true},   // 25 20 gauge steel stud
    {R::PerSpacing, 20.0, 16.0, S::CavityAir, true},            // 26 suspended steel grid
    {R::Fixed, 0.041666666666666664, 21.0, S::CavityAir, true}, // 27 no frame
    {R::PerSpacing, 1.0, 0.0, S::CavityAir, false},             // 28 steel spring hanger
    {R::PerSpacing, 35.0, 21.0, S::CavityAir, true},            // 29 resilient batten + steel rail
    {R::PerSpacing, 1.0, 21.0, S::CavityAir, true},             // 30 polystyrene cushion
}};

void CheckSpacing(double s)
{
    // !(s > 0.0) also rejects NaN, and isfinite rejects infinity.
    if (!(s > 0.0) || !std::isfinite(s))
        throw EngineError("The spacing of the studs or connections must be greater than zero.");
}

double Density(const ConnectionCodeRow& row, double s, double D)
{
    // Fixed rows check neither input and return their Factor whatever the spacing.
    if (row.Rule == R::PerSpacing || row.Rule == R::PerSpacingSquared)
        CheckSpacing(s);
    if (row.Rule == R::PerDepth && !(D > 0.0))
        throw EngineError("The depth of the cavity must be greater than zero.");
    switch (row.Rule) {
    case R::PerSpacing:
        // For example, code 4 with s = 0.6 gives 1/(10·0.6) ≈ 0.167.
        return 1.0 / (row.Factor * s);
    case R::PerSpacingSquared:
        // The row's Factor is not used here. For example, s = 0.6 gives ≈ 2.78.
        return 1.0 / (s * s);
    case R::Fixed:
        return row.Factor;
    case R::PerDepth:
        // For example, code 21 with D = 0.1 gives 1/(19.2·0.1) ≈ 0.521.
        return 1.0 / (row.Factor * D);
    }
    // This is reached only for a Rule value that none of the four cases match.
    return 1.0 / s;
}

} // namespace

const ConnectionCodeRow& ConnectionCodeData(ConnectionCode code)
{
    const int number = CodeNumber(code);
    if (number >= ConnectionCodeCount)
        throw EngineError("Unknown connection code " + std::to_string(number) +
                          ": the codes run from 0 to 30.");
    return Rows[static_cast<std::size_t>(number)];
}

double ConnectionsPerMetre(ConnectionCode code, double studSpacing, double depth)
{
    return Density(ConnectionCodeData(code), studSpacing, depth);
}

double TripleConnectionsPerMetre(ConnectionCode code, double studSpacing, double depth)
{
    // These two codes use 50 per spacing in place of their row's Factor. For example, s = 0.6
    // gives 1/30. All other codes fall back to ConnectionsPerMetre.
    if (code == ConnectionCode::FloatingFloorMount || code == ConnectionCode::IsolationRailSystem) {
        CheckSpacing(studSpacing);
        return 1.0 / (50.0 * studSpacing);
    }
    return ConnectionsPerMetre(code, studSpacing, depth);
}

bool HasConnectionPath(ConnectionCode code)
{
    return ConnectionCodeData(code).Bridges;
}

double CouplingCompliance(ConnectionCode code, double sc, double C, double timberWeight, double steelWeight)
{
    // Stud springs combine in series with sc: 1/(1/(w·C) + 1/sc). For example, w·C = 2 and sc = 2
    // give 1. CavityAir rows return sc unchanged.
    switch (ConnectionCodeData(code).Spring) {
    case S::TimberStud:
        return 1.0 / (1.0 / (timberWeight * C) + 1.0 / sc);
    case S::SteelStud:
        return 1.0 / (1.0 / (steelWeight * C) + 1.0 / sc);
    case S::CavityAir:
        break;
    }
    return sc;
}

double PlateCompliance(const TMultiLayer& panel)
{
    // Only the first layer's width and height are used, whatever the other layers hold.
    const double lx2 = panel.Layers[0].Lx * panel.Layers[0].Lx;
    const double ly2 = panel.Layers[0].Ly * panel.Layers[0].Ly;
    const double B = BendingStiffness(panel);
    if (!(lx2 > 0.0) || !(ly2 > 0.0) || !(B > 0.0) || !std::isfinite(B))
        throw EngineError(
            "The width and height of a leaf and its bending stiffness must be greater than zero "
            "to couple it to the studs.");
    // The span is 1/(1/lx² + 1/ly²). For example, lx = 1 and ly = 2 give 4/5 = 0.8, and the result
    // is 0.64/(π⁴·B).
    const double span = lx2 * ly2 / (lx2 + ly2);
    const double pi2 = std::numbers::pi * std::numbers::pi;
    return span * span / (pi2 * pi2 * B);
}
