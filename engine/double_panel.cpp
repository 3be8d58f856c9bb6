/*
 * Predicts the transmission loss of a double panel over the fine frequency points. DoublePanelTL
 * takes the two leaves, the mass-air-mass resonance and the coupling of the connection. From these
 * it builds a path through the cavity (tla) and a bridged path (tlb), and keeps one of them as the
 * connection row says. A polystyrene-cushion connection then hands the result to
 * DoublePanelCushionTL, which recomputes it with the cushion as the spring. Both write the
 * resonance and the cavity frequency into the record and throw EngineError on a bad depth, a bad
 * cushion or any non-finite point.
 */
#include "engine/double_panel.h"

#include "engine/absorber_bulk_properties.h"
#include "engine/connection_codes.h"
#include "engine/connection_transmission.h"
#include "engine/construction.h"
#include "engine/engine_error.h"
#include "engine/panel_leaf.h"
#include "engine/panel_properties.h"
#include "engine/periodic_stud_wall.h"
#include "engine/single_panel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;
// 343/(2π): the first cross mode of the cavity lies at this over its depth.
constexpr double CavityFrequencyConstant = 54.5901454805201;
// Share of each leaf's approach to coincidence that reaches the bridge path.
constexpr double CoincidenceWeight = 0.5;
// Argon is stiffer than air in an adiabatic gap.
constexpr double ArgonStiffening = 1.76 / 1.4;
// A leaf with this factor on its stiffness is limp over the whole list.
constexpr double LimpLeafFactor = 200000.0;

// The negated comparison also rejects NaN, which compares false; infinity is caught by isfinite.
void CheckDepth(double D)
{
    if (!(D > 0.0) || !std::isfinite(D))
        throw EngineError("The depth of the cavity must be greater than zero.");
}

// Mass-spring-mass resonance of two leaves on a spring of compliance sc.
double MassSpringMass(double m1, double m2, double sc)
{
    // For example, m1 = m2 = 10 and sc = 1e-6 give sqrt(0.2 / 1e-6) / 2π, about 71 Hz.
    return std::sqrt((m1 + m2) / (m1 * m2) / sc) / (2.0 * pi);
}

// Energy sum of two transmission paths.
double CombinePaths(double a, double b)
{
    // Each loss becomes a transmitted fraction, the fractions add, and the sum goes back to dB.
    // The result is always below the smaller loss; two 40 dB paths give about 37 dB.
    return -10.0 * std::log10(std::pow(10.0, -a / 10.0) + std::pow(10.0, -b / 10.0));
}

void CheckResult(const FinePoints& tl)
{
    // Point 0 is not checked because no caller fills it.
    for (int k = 1; k < FinePointCount; ++k)
        if (!std::isfinite(tl[k]))
            throw EngineError("The transmission loss of the double panel could not be calculated: check the "
                              "leaves, the cavity depth, the absorber and the stud spacing.");
}

// Changes only points from the resonance f0 upward. Above a flow resistivity of 150, the term
// rises from −5 dB at f0 to −5 + 0.75·Aab at 9·f0 and is −5 + Aab beyond. Otherwise it falls from
// −5 dB to −16 dB at 18.2·f0, and lies 7 dB lower still when either leaf is heavy.
void AddCavityAbsorption(FinePoints& tla, const TCavity& cavity, double f0, bool heavy)
{
    const double sigma = cavity.Absorber.FlowResistivity;
    const double Aab = 8.6 * FibrousAttenuationConstant(sigma, 9.0 * f0) * cavity.Absorber.Thickness;
    const int k0 = FrequencyToPointIndex(f0);
    if (sigma > 150.0) {
        const int k9 = FrequencyToPointIndex(9.0 * f0);
        for (int k = k0; k <= k9; ++k)
            tla[k] += -5.0 + 0.75 * Aab * std::log10(FrequencyPoints[k] / f0) / std::log10(9.0);
        for (int k = k9 + 1; k < FinePointCount; ++k)
            tla[k] += -5.0 + Aab;
    } else {
        const double H = heavy ? -7.0 : 0.0;
        const int k18 = FrequencyToPointIndex(18.2 * f0);
        for (int k = k0; k <= k18; ++k)
            tla[k] += -5.0 + H - 11.0 * std::log10(FrequencyPoints[k] / f0) / std::log10(18.2);
        for (int k = k18 + 1; k < FinePointCount; ++k)
            tla[k] += -5.0 + H - 11.0;
    }
}

} // namespace

void DoublePanelTL(TDoublePanel& construction, const TPanelContext& context, FinePoints& tl)
{
    const bool edgeDamping = context.Partition.EdgeDamping;
    const TCavity& cavity = construction.Cavity;
    const ConnectionCode code = ConnectionOf(cavity);
    const ConnectionCodeRow& row = ConnectionCodeData(code);
    const double D = cavity.D;
    // Checked first because D divides the resistance scaling, the air compliance and the cavity
    // frequency below.
    CheckDepth(D);

    const Leaf leaf1 = LeafTL(construction.Panel1, context);
    const Leaf leaf2 = LeafTL(construction.Panel2, context);
    const double m1 = leaf1.m;
    const double m2 = leaf2.m;
    const double fc1 = leaf1.fc;
    const double fc2 = leaf2.fc;

    // Resistance of the connection, lower in an empty cavity and in deep ones.
    double r = cavity.Resistance;
    if (!cavity.Absorber.Installed)
        r *= 0.8;
    // At D = 0.04 m the resistance is unchanged; at 0.16 m it is scaled by 0.25^0.7, about 0.38.
    r *= std::pow(0.04 / D, 0.7);

    // The stiffness of the cavity air depends on frequency through the
    // absorber: a first estimate at 100 Hz, then again at that resonance.
    const double sigma = cavity.Absorber.FlowResistivity;
    // Only the second estimate is kept; the first, at 100 Hz, serves just to place the resonance
    // at which the bulk modulus is taken again.
    double sc = D / BulkModulusFibrousAbs(1.2 * 100.0 / sigma);
    double f0 = MassSpringMass(m1, m2, sc);
    double K = BulkModulusFibrousAbs(1.2 * f0 / sigma);
    // Argon multiplies K by about 1.26, which lowers sc and raises f0 by its square root, about 12
    // %.
    if (cavity.ArgonFilled)
        K *= ArgonStiffening;
    sc = D / K;
    f0 = MassSpringMass(m1, m2, sc);
    construction.MassAirMassResonance = f0;

    const double N = ConnectionsPerMetre(code, cavity.StudSpacing, D);
    const double A = row.LevelA;
    // For example, a 0.1 m cavity gives a cavity frequency of about 546 Hz.
    const double fd = CavityFrequencyConstant / D;
    construction.CavityFrequency = fd;

    const bool heavy1 = IsHeavyPanel(construction.Panel1);
    const bool heavy2 = IsHeavyPanel(construction.Panel2);
    double Ct = sc;
    // Ct starts as the air compliance. A connection sprung by something other than the cavity air
    // combines it with the leaves' mean plate compliance, or with a negligible 1e-20 when both
    // leaves are heavy.
    if (row.Spring != ConnectionSpring::CavityAir) {
        const double C =
            heavy1 && heavy2
                ? 1e-20
                : (PlateCompliance(construction.Panel1) + PlateCompliance(construction.Panel2)) / 2.0;
        Ct = CouplingCompliance(code, sc, C, 0.6, 4.0);
    }

    FinePoints tla{};
    FinePoints tlb{};
    ConnectionTransmission(tla, tlb, code, m1, m2, Ct, r, fc1, fc2, N);
    // The finite-size correction goes on the cavity path only and uses the first leaf.
    FiniteSizeCorrection(construction.Panel1, context.Partition, tla, fc1);

    // Above the first cross mode the cavity no longer acts as a spring.
    for (int k = FrequencyToPointIndex(fd); k < FinePointCount; ++k)
        tla[k] = leaf1.tl[k] + leaf2.tl[k] + 6.0;

    AddCavityAbsorption(tla, cavity, f0, heavy1 || heavy2);

    // Besides its own terms, each tlb point ends as the energy sum with tla, so the bridged result
    // always includes the cavity path.
    for (int k = 1; k < FinePointCount; ++k) {
        const double f = FrequencyPoints[k];
        const double eta1 = PanelLossFactor(construction.Panel1, f, edgeDamping);
        const double eta2 = PanelLossFactor(construction.Panel2, f, edgeDamping);
        tlb[k] += CoincidenceWeight * CoincidenceApproachTerm(construction.Panel1, f, edgeDamping) +
                  CoincidenceWeight * CoincidenceApproachTerm(construction.Panel2, f, edgeDamping);
        // Leaves of clearly different coincidence: between the two critical
        // frequencies only one leaf radiates resonantly.
        if (fc2 > 1.6 * fc1 || fc1 > 1.6 * fc2) {
            if (fc2 >= fc1 && fc1 < f && f < fc2)
                tlb[k] += 9.0 - 10.0 * std::log10((pi / 4.0) * fc2 / (eta1 * f));
            if (fc1 >= fc2 && fc2 < f && f < fc1)
                tlb[k] += 9.0 - 10.0 * std::log10((pi / 4.0) * fc1 / (eta2 * f));
        }
        // Above both critical frequencies the row's LevelA is added, with one radiation term per
        // leaf.
        if (f > fc1 && f > fc2)
            tlb[k] += A - 10.0 * std::log10((pi / 4.0) * fc1 / (eta1 * f)) -
                      10.0 * std::log10((pi / 4.0) * fc2 / (eta2 * f));
        tlb[k] = CombinePaths(tla[k], tlb[k]);
    }

    construction.ConnectionPath = row.Bridges;
    // When the row does not bridge, tlb is computed but discarded and the cavity path is the
    // result.
    const FinePoints& result = row.Bridges ? tlb : tla;
    for (int k = 1; k < FinePointCount; ++k)
        tl[k] = result[k];

    // The cushion calculation replaces every point and the resonance and cavity frequency written
    // above.
    if (code == ConnectionCode::PolystyreneCushion)
        DoublePanelCushionTL(construction, context, tl);
    CheckResult(tl);
}

void DoublePanelCushionTL(TDoublePanel& construction, const TPanelContext& context, FinePoints& tl)
{
    // The cushion damps both leaves. The added loss factor goes on copies so
    // that the same construction always gives the same result.
    TMultiLayer panel1 = construction.Panel1;
    TMultiLayer panel2 = construction.Panel2;
    // Only side A of the first layer of each leaf gets the added loss factor.
    panel1.Layers[0].SideA.eta += 0.024;
    panel2.Layers[0].SideA.eta += 0.024;

    const Leaf leaf1 = LeafTL(panel1, context);
    const Leaf leaf2 = LeafTL(panel2, context);
    // Limp leaves: the mass law with no coincidence dip.
    const Leaf limp1 = LeafTL(panel1, context, LimpLeafFactor);
    const Leaf limp2 = LeafTL(panel2, context, LimpLeafFactor);
    const double m1 = leaf1.m;
    const double m2 = leaf2.m;

    const TCoreMaterial& core = construction.Cavity.Core;
    // Both are checked before they divide in the compliance and the resistance.
    if (!(core.T > 0.0) || !(core.E > 0.0))
        throw EngineError("The thickness and Young's modulus of the cushion must be greater than zero.");
    CheckDepth(construction.Cavity.D);
    const double Ct = core.T / core.E;
    const double r = core.eta * core.E / core.T / (2.0 * pi) / 160.0;

    construction.MassAirMassResonance = MassSpringMass(m1, m2, Ct);
    // Reported only; the loss below does not use the cavity frequency.
    construction.CavityFrequency = CavityFrequencyConstant / construction.Cavity.D;

    FinePoints tla{};
    FinePoints tlb{};
    ConnectionTransmission(tla, tlb, ConnectionCode::PolystyreneCushion, m1, m2, Ct, r, leaf1.fc, leaf2.fc,
                           1.0);
    // The size correction uses 10 kHz in place of a leaf's critical frequency.
    FiniteSizeCorrection(panel1, context.Partition, tla, 10000.0);

    // Each leaf's coincidence dip is put back.
    for (int k = 1; k < FinePointCount; ++k)
        tl[k] = tla[k] - (limp1.tl[k] - leaf1.tl[k]) - (limp2.tl[k] - leaf2.tl[k]);
    CheckResult(tl);
}

double DoublePanelThickness(const TDoublePanel& construction)
{
    return PanelThickness(construction.Panel1) + PanelThickness(construction.Panel2) + construction.Cavity.D;
}

double DoublePanelSurfaceMass(const TDoublePanel& construction)
{
    const double leaves = SurfaceMass(construction.Panel1) + SurfaceMass(construction.Panel2);
    if (ConnectionOf(construction.Cavity) == ConnectionCode::PolystyreneCushion)
        return leaves + CoreSurfaceMass(construction.Cavity.Core);
    return leaves + InfillSurfaceMass(construction.Cavity.Absorber);
}

// Glazing always gives 2 dB. Otherwise the estimate starts at 2.5 dB and only the first leaf
// widens it. For example, two layers with one lining each, isotropic and no absorber, give 2.5 +
// 0.2 + 0.3 = 3.0.
double DoublePanelAccuracy(const TDoublePanel& construction, CalcType kind)
{
    if (kind == CalcType::GlazingCalc)
        return 2.0;
    double accuracy = 2.5;
    for (const TPlate& layer : construction.Panel1.Layers)
        accuracy += 0.1 * layer.NumberOfLinings;
    // The first leaf must have at least one layer.
    const MatType sort = construction.Panel1.Layers[0].Sort;
    if (sort != MatType::Isotropic && sort != MatType::CompositeSteelFloor)
        accuracy += 1.0;
    if (!construction.Cavity.Absorber.Installed)
        accuracy += 0.3;
    return accuracy;
}

std::array<double, 21> RunBrunskog(const TConstruction& construction)
{
    const TCavity& cavity = construction.Cavities[0];
    const std::array<double, PeriodicStudResultCount> tl =
        BrunskogDoubleWall(construction.Panels[0], construction.Panels[1], cavity.D, cavity.StudSpacing);
    std::array<double, 21> result{};
    // The model's results fill the start of a zeroed array, so the entries after them stay 0; the
    // copy needs at most 21 results.
    std::copy(tl.begin(), tl.end(), result.begin());
    return result;
}
