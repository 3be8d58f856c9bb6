/*
 * Computes the impact sound level under a floor with a ceiling at each fine frequency point and
 * stores it in the floor record through SetImpactLevel, together with the covering's reduction.
 * Every model starts in DoubleFloorPaths, which checks the ceiling and then takes the power
 * radiated by the struck floor and the insulation the ceiling adds. The isolated model subtracts
 * that insulation directly. Bridged and link-hung ceilings also compute a structural path and add
 * the two paths by energy. ImpactFloorWithConnection picks the model from the connection code, and
 * HasImpactModel accepts exactly the codes it dispatches; each model body runs inside
 * ClearLevelOnError.
 */
#include "engine/impact_double_floor.h"

#include "engine/engine_error.h"
#include "engine/floor_formulas.h"
#include "engine/floor_response.h"
#include "engine/impact_sound.h"
#include "engine/panel_properties.h"
#include "engine/porous_layers.h"
#include "engine/single_panel.h"
#include "engine/tapping_machine.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace {
constexpr double Pi = std::numbers::pi;

bool InRange(int p)
{
    return p >= 0 && p < FinePointCount;
}

// Clips first..last to 0..120 and adds nothing when the range lies wholly outside, so shapes near
// either end of the list are cut short instead of indexing past the array.
void AddAt(FinePoints& out, int first, int last, double value)
{
    for (int p = std::max(first, 0); p <= std::min(last, FinePointCount - 1); ++p)
        out[p] += value;
}

// The dip of the mass–air–mass resonance f0 of leaves of reduced mass mr a depth d apart, added to out.
void AddResonanceDip(FinePoints& out, double f0, double mr, double d)
{
    // The dip is computed into a zeroed array and then added, so out keeps the terms it already
    // holds.
    FinePoints dip{};
    SubtractResonanceDip(dip, d, mr, f0);
    for (int p = 0; p < FinePointCount; ++p)
        out[p] += dip[p];
}

void CheckCeiling(const TFloorDoublePanel& r)
{
    CheckFloorLeaf(r.FloorCeiling.Ceiling);
    // The negated test also rejects a NaN depth. A zero depth would otherwise make
    // JoistFrequencyFactor divide by √0, and the infinite frequency would reach the conversions,
    // which report it with a message about layers.
    if (!(r.FloorCeiling.CavityDepth > 0))
        throw EngineError(
            "The cavity between floor and ceiling has no depth: the impact sound level cannot be "
            "calculated.");
}

// The power P of the whole floor struck by the tapping machine, and the
// insulation T that the mass ratio and the ceiling add.
void DoubleFloorPaths(TFloorDoublePanel& r, const TImpactModelInputs& in, FinePoints& power,
                      FinePoints& ceiling)
{
    CheckCeiling(r);
    const TFloor& floor = r.FloorCeiling.Floor;
    FloorCeilingRadiatedPower(floor, in.Context.Partition, in.Joist, power, floor.Perimeter, floor.Area);
    FinePoints ratio{};
    MassRatioTerm(r.FloorCeiling, ratio);
    CeilingTransmission(r.FloorCeiling, in.Context, ceiling);
    // The mass-ratio term covers only the points up to just above f0 (see MassRatioTerm), so above
    // it the ceiling's own transmission stands alone.
    for (int p = 0; p < FinePointCount; ++p)
        ceiling[p] += ratio[p];
}

// The path through the ceiling and a structural path, added by energy.
void CombineBridgedPaths(TFloorDoublePanel& r, const TImpactModelInputs& in, const FinePoints& power,
                         const FinePoints& ceiling, const FinePoints& bridge)
{
    FinePoints finiteSize{};
    FloorFiniteSizeCorrection(r, in.Context.Partition, finiteSize);
    FinePoints level{};
    for (int p = 0; p < FinePointCount; ++p) {
        // Energy addition: two paths at 50 dB give 53.0 dB; with the bridge 10 dB lower the total
        // is 50.4 dB. The finite-size correction is subtracted after the sum.
        const double throughCeiling = ImpactPowerLevel(power[p]) - ceiling[p];
        const double throughBridge = ImpactPowerLevel(power[p]) - bridge[p];
        level[p] =
            10.0 * std::log10(std::pow(10.0, throughCeiling / 10.0) + std::pow(10.0, throughBridge / 10.0)) -
            finiteSize[p];
    }
    SetImpactLevel(r, level, in.CoverDeltaL);
}

double LinksPerArea(const TPartition& partition, double spacing)
{
    // A 4 m by 3 m floor with links 0.5 m apart has 8·6 links over 12 m², so 4 per m².
    const double L = partition.FloorLength;
    const double W = partition.FloorWidth;
    return LinksAlongSide(L, spacing) * LinksAlongSide(W, spacing) / (L * W);
}

constexpr double Link23Stiffness = 3.698e5;
constexpr double Link24Stiffness = 5.1772e7 / 11.0;

void ConnectionCoupling(const FinePoints& floorMobility, const FinePoints& ceilingMobility, FinePoints& out,
                        double linkStiffness)
{
    // |r|²·Yc/(1 + 2·Re(r)·(Yf + Yc) + |r|²·(Yf + Yc)²) with r = K/(iω), whose real part is 0.
    for (int p = 0; p < FinePointCount; ++p) {
        // r is |K/(iω)|. At low frequency r is large and out tends to Yc/(Yf + Yc)²; at high
        // frequency r is small and out tends to r²·Yc, falling as 1/f².
        const double r = linkStiffness / (2.0 * Pi * FrequencyPoints[p]);
        const double sum = floorMobility[p] + ceilingMobility[p];
        out[p] = r * r * ceilingMobility[p] / (1.0 + r * r * sum * sum);
    }
}

using CouplingFunction = void (*)(const FinePoints&, const FinePoints&, FinePoints&);

void FloorCoupling(const TFloorCeiling& fc, FinePoints& floorMobility, FinePoints& ceilingMobility,
                   FinePoints& out, CouplingFunction coupling)
{
    // Each leaf's mobility uses its own critical frequency and is handed back to the caller, which
    // uses Yf and Yc again beside the coupling.
    FillPlateStiffnessTerm(fc.Floor, floorMobility, CriticalFrequency(fc.Floor.Panel));
    FillPlateStiffnessTerm(fc.Ceiling, ceilingMobility, CriticalFrequency(fc.Ceiling.Panel));
    coupling(floorMobility, ceilingMobility, out);
}

void LinkTransmission(const TFloorCeiling& fc, bool edgeDamping, FinePoints& out, double linksPerArea,
                      CouplingFunction coupling)
{
    const double m1 = SurfaceMass(fc.Floor.Panel);
    const double m2 = SurfaceMass(fc.Ceiling.Panel);
    // Both loss factors are taken at 1 kHz only, so Q is a single number for all points.
    const double eta1 = PanelLossFactor(fc.Floor.Panel, 1000.0, edgeDamping);
    const double eta2 = PanelLossFactor(fc.Ceiling.Panel, 1000.0, edgeDamping);
    const double Q = (m2 * eta2) / (m1 * eta1);
    FinePoints Yf{};
    FinePoints Yc{};
    FinePoints T{};
    FloorCoupling(fc, Yf, Yc, T, coupling);
    for (int p = 0; p < FinePointCount; ++p) {
        const double omega = 2.0 * Pi * FrequencyPoints[p];
        // Multiplied through by Q, the bracket equals Yf/Yc + Q + m2·η2·ω/(n·T), n being links per
        // area, so fewer links or weaker coupling raise the insulation through the last term.
        out[p] = 10.0 * std::log10((eta1 * m1 * Yf[p] / (m2 * Yc[p] * eta2) + 1.0 +
                                    m1 * omega * eta1 / (linksPerArea * T[p])) *
                                   Q);
    }
}

void FloorLinksLevel(TFloorDoublePanel& r, const TImpactModelInputs& in, double spacing,
                     CouplingFunction coupling)
{
    FinePoints power{};
    FinePoints ceiling{};
    DoubleFloorPaths(r, in, power, ceiling);
    const double links = LinksPerArea(in.Context.Partition, spacing);
    // The negated test also catches NaN, for instance from a zero floor area. A spacing of 0 makes
    // q infinite, inf − inf is NaN, the < 0.3 test fails and the count becomes inf + 1, hence the
    // isfinite check. A side shorter than 0.3 of a spacing gives 0 links. The check comes before
    // LinkTransmission divides by the count.
    if (!(links > 0) || !std::isfinite(links))
        throw EngineError(
            "The resilient links between floor and ceiling are too far apart for the floor's size: "
            "the impact sound level cannot be calculated.");
    FinePoints bridge{};
    LinkTransmission(r.FloorCeiling, in.Context.Partition.EdgeDamping, bridge, links, coupling);
    CombineBridgedPaths(r, in, power, ceiling, bridge);
}

// The bridge term of a connection code as a multiple of the stud spacing; 0 when the code is not bridged.
double BridgeMultiple(ConnectionCode connection)
{
    using enum ConnectionCode;
    // The multiple scales the stud spacing into the bridge term x, so SteelStud with studs 0.6 m
    // apart gives x = 12 m. A return of 0 marks a code without a bridged model, which both the
    // dispatch and HasImpactModel test.
    switch (connection) {
    case TimberStud:
        return 1;
    case StaggeredTimberStud:
    case SuspendedSteelGrid:
        return 6;
    case TimberStudResilientRail:
    case SteelStud:
        return 20;
    case RubberClipSteelStud:
    case ResilientBattenSteelRail:
        return 30;
    case ButterflyTies:
        return 2;
    default:
        return 0;
    }
}

bool IsIsolatedConnection(ConnectionCode connection)
{
    // These three codes take the model without a structural path.
    return connection == ConnectionCode::BondedAbsorberLayer ||
           connection == ConnectionCode::DoubleSteelStud || connection == ConnectionCode::SteelSpringHanger;
}
} // namespace

void ImpactDoubleFloor(TFloorDoublePanel& r, const TImpactModelInputs& in)
{
    ClearLevelOnError(r, [&r, &in] {
        FinePoints power{};
        FinePoints ceiling{};
        DoubleFloorPaths(r, in, power, ceiling);
        FinePoints finiteSize{};
        FloorFiniteSizeCorrection(r, in.Context.Partition, finiteSize);
        FinePoints level{};
        for (int p = 0; p < FinePointCount; ++p)
            level[p] = ImpactPowerLevel(power[p]) - ceiling[p] - finiteSize[p];
        SetImpactLevel(r, level, in.CoverDeltaL);
    });
}

void ImpactBridgedFloor(TFloorDoublePanel& r, const TImpactModelInputs& in, double bridge)
{
    ClearLevelOnError(r, [&r, &in, bridge] {
        FinePoints power{};
        FinePoints ceiling{};
        DoubleFloorPaths(r, in, power, ceiling);
        FinePoints structural{};
        BridgedConnectionTransmission(r.FloorCeiling, structural, bridge);
        CombineBridgedPaths(r, in, power, ceiling, structural);
    });
}

void ImpactFloorConnection23(TFloorDoublePanel& r, const TImpactModelInputs& in, double spacing)
{
    // ConnectionCoupling23 and ConnectionCoupling24 differ only in link stiffness, and both match
    // CouplingFunction, so FloorLinksLevel takes either one.
    ClearLevelOnError(r, [&r, &in, spacing] { FloorLinksLevel(r, in, spacing, ConnectionCoupling23); });
}

void ImpactFloorConnection24(TFloorDoublePanel& r, const TImpactModelInputs& in, double spacing)
{
    ClearLevelOnError(r, [&r, &in, spacing] { FloorLinksLevel(r, in, spacing, ConnectionCoupling24); });
}

double LinksAlongSide(double side, double spacing)
{
    const double q = side / spacing;
    const double whole = std::trunc(q);
    // A remainder under 0.3 of a spacing adds no link: 4.1 m at 0.5 m gives q = 8.2 and so 8
    // links, while 4.2 m gives 8.4 and so 9.
    return q - whole < 0.3 ? whole : whole + 1.0;
}

bool HasImpactModel(ConnectionCode connection)
{
    return IsIsolatedConnection(connection) || BridgeMultiple(connection) > 0 ||
           connection == ConnectionCode::FloatingFloorMount ||
           connection == ConnectionCode::IsolationRailSystem;
}

void ImpactFloorWithConnection(TFloorDoublePanel& r, const TImpactModelInputs& in, ConnectionCode connection,
                               double studSpacing)
{
    // Isolated codes are tested first, and the init-statement keeps `multiple` scoped to the
    // bridged branch. A code that fails all four tests is exactly one for which HasImpactModel is
    // false.
    if (IsIsolatedConnection(connection)) {
        ImpactDoubleFloor(r, in);
    } else if (const double multiple = BridgeMultiple(connection); multiple > 0) {
        ImpactBridgedFloor(r, in, multiple * studSpacing);
    } else if (connection == ConnectionCode::FloatingFloorMount) {
        ImpactFloorConnection23(r, in, studSpacing);
    } else if (connection == ConnectionCode::IsolationRailSystem) {
        ImpactFloorConnection24(r, in, studSpacing);
    } else {
        r.ImpactLevel.fill(0);
        throw EngineError("No impact sound model exists for this floor and ceiling connection (code " +
                          std::to_string(CodeNumber(connection)) +
                          "): the impact sound level is not calculated.");
    }
}

void MassRatioTerm(const TFloorCeiling& fc, FinePoints& out)
{
    const double m1 = SurfaceMass(fc.Floor.Panel);
    const double m2 = SurfaceMass(fc.Ceiling.Panel);
    // One point past f0: with f0 at 50 Hz (point 16) the term covers points 0–17, and equal masses
    // give 3.0 dB there and 0 above.
    const int last = FrequencyToPointIndex(JoistFrequencyFactor(fc)) + 1;
    for (int p = 0; p < FinePointCount; ++p)
        out[p] = p <= last ? -10.0 * std::log10(m1 / (m1 + m2)) : 0.0;
}

double ReducedSurfaceMass(const TFloorCeiling& fc)
{
    const double m1 = SurfaceMass(fc.Floor.Panel);
    const double m2 = SurfaceMass(fc.Ceiling.Panel);
    return 2.0 * m1 * m2 / (m1 + m2);
}

double JoistFrequencyFactor(const TFloorCeiling& fc)
{
    const double massDepth = ReducedSurfaceMass(fc) * fc.CavityDepth;
    // A reduced mass of 20 kg/m² and a 0.2 m cavity give √4 = 2, so f0 = 50.3 Hz without the
    // absorber and 42.5 Hz with it. The depth must be positive, which CheckCeiling enforces on the
    // impact paths.
    return (fc.Absorber.Installed ? 85.0 : 100.555) / std::sqrt(massDepth);
}

void ConnectionRadiationTerm(FinePoints& out, double a, double b)
{
    for (int p = 0; p < FinePointCount; ++p)
        out[p] = 2.0 * 343.0 * b * std::sqrt(FrequencyPoints[p] / a);
}

void CeilingTransmission(const TFloorCeiling& fc, const TPanelContext& context, FinePoints& out)
{
    if (!fc.Absorber.Installed) {
        FloorCavityTransmission(fc, context.Partition.EdgeDamping, out);
        return;
    }
    const TMultiLayer& ceiling = fc.Ceiling.Panel;
    double m = 0;
    double B = 0;
    double cs = 0;
    // PanelMassStiffness fills the ceiling's m, B and cs for SinglePanelTL.
    PanelMassStiffness(ceiling, m, B, cs);
    FinePoints tl{};
    SinglePanelTL(ceiling, context, tl, m, B, cs);

    const double f0 = JoistFrequencyFactor(fc);
    const double fl = fc.CavityFactor;
    const double d = fc.CavityDepth;
    for (int p = 0; p < FinePointCount; ++p) {
        const double f = FrequencyPoints[p];
        // Below f0 the ceiling adds nothing. Between f0 and fl, f = 200 Hz and d = 0.2 m give
        // 20·log10(40) − 29 ≈ 3.0 dB over the leaf's TL. Above fl the result is the leaf's TL plus
        // 6 dB, and when fl is not above f0 the middle region is empty.
        if (f < f0)
            out[p] = 0;
        else if (f < fl)
            out[p] = 20.0 * std::log10(f * d) + tl[p] - 29.0;
        else
            out[p] = tl[p] + 6.0;
    }
    AddResonanceDip(out, f0, ReducedSurfaceMass(fc), d);
}

void FloorCavityTransmission(const TFloorCeiling& fc, bool edgeDamping, FinePoints& out)
{
    const TMultiLayer& floor = fc.Floor.Panel;
    const TMultiLayer& ceiling = fc.Ceiling.Panel;
    const double m1 = SurfaceMass(floor);
    const double m2 = SurfaceMass(ceiling);
    const double d = fc.CavityDepth;
    const double f0 = JoistFrequencyFactor(fc);
    const double fc1 = CriticalFrequency(floor);
    const double fc2 = CriticalFrequency(ceiling);

    TPorousLayer layer;
    // The absorber's flow resistivity and thickness describe the cavity as a porous layer, whose
    // propagation values feed the cavity transmission below.
    MakePorousLayer(layer, 1, fc.Absorber.FlowResistivity, 1.0, 0.95, 1.0, 1.0, fc.Absorber.Thickness);
    PointComplex impedance{};
    PointComplex propagation{};
    PorousLayerPointProperties(layer, impedance, propagation);

    out.fill(0);
    // Points up to the lower of the point indices of f0 and fl stay 0. The loop reads propagation
    // one point below the point it writes, hence a start no lower than 1.
    const int first = std::min(FrequencyToPointIndex(f0), FrequencyToPointIndex(fc.CavityFactor)) + 1;
    for (int p = std::max(first, 1); p < FinePointCount; ++p)
        out[p] = DoubleLeafCavityTL(propagation[p - 1], FrequencyPoints[p], m1, m2, d);

    // Coincidence of each leaf: the floor's loss lowers the insulation, the ceiling's raises it.
    const int c1 = FrequencyToPointIndex(fc1);
    const int c2 = FrequencyToPointIndex(fc2);
    for (int p = std::max(c1, 0); p < FinePointCount; ++p) {
        const double f = FrequencyPoints[p];
        out[p] -= 10.0 * std::log10(PanelLossFactor(floor, f, edgeDamping) * f / fc1) + 3.7;
    }
    for (int p = std::max(c2, 0); p < FinePointCount; ++p) {
        const double f = FrequencyPoints[p];
        out[p] += 10.0 * std::log10(PanelLossFactor(ceiling, f, edgeDamping) * f / fc2) + 3.7;
    }

    // X1 and X2 are the coincidence terms at the critical frequencies themselves, so the ramps
    // below lead into the full terms applied from c1 and c2 up. The floor gets a third of X1 over
    // points c1−8 to c1−5 and two thirds over c1−4 to c1−1; the ceiling likewise, with 4 dB and 2
    // dB added. Around half of each critical frequency, four points get +2 dB for the floor or −2
    // dB for the ceiling.
    const double X1 = 10.0 * std::log10(PanelLossFactor(floor, fc1, edgeDamping)) + 3.7;
    const double X2 = 10.0 * std::log10(PanelLossFactor(ceiling, fc2, edgeDamping)) + 3.7;
    const int h1 = FrequencyToPointIndex(fc1 / 2.0);
    const int h2 = FrequencyToPointIndex(fc2 / 2.0);
    AddAt(out, h1 - 1, h1 + 2, 2.0);
    AddAt(out, c1 - 4, c1 - 1, -0.667 * X1);
    AddAt(out, c1 - 8, c1 - 5, -0.333 * X1);
    AddAt(out, h2 - 1, h2 + 2, -2.0);
    AddAt(out, c2 - 4, c2 - 1, 2.0 + 0.667 * X2);
    AddAt(out, c2 - 8, c2 - 5, 4.0 + 0.333 * X2);

    AddResonanceDip(out, f0, ReducedSurfaceMass(fc), d);
}

void BridgedConnectionTransmission(const TFloorCeiling& fc, FinePoints& out, double bridge)
{
    const TMultiLayer& floor = fc.Floor.Panel;
    const double m1 = SurfaceMass(floor);
    const double m2 = SurfaceMass(fc.Ceiling.Panel);
    const double fc1 = CriticalFrequency(floor);
    const double fc2 = CriticalFrequency(fc.Ceiling.Panel);
    const double f0 = JoistFrequencyFactor(fc);

    double fm;
    // Only the first layer's material sort decides fm. For orthotropic, trapezoidal and corrugated
    // decks both of the floor's directional critical frequencies compete, and in either branch fm
    // is no higher than fc2.
    switch (floor.Layers[0].Sort) {
    case MatType::Orthotropic:
    case MatType::Trapezoidal:
    case MatType::Corrugated:
        fm = std::min({CriticalFrequency1(floor), CriticalFrequency2(floor), fc2});
        break;
    default: // isotropic, cored and composite decks
        fm = std::min(fc1, fc2);
        break;
    }

    out.fill(0);
    // The band number of fm serves as the first point, as the model was fitted.
    const double massRatio = 10.0 * std::fabs(std::log10(m1 / (m1 + m2)));
    for (int p = FrequencyToBandIndexRounded(fm) - 1; p < FinePointCount; ++p)
        out[p] = massRatio;

    FinePoints Z1{};
    FinePoints Z2{};
    ConnectionRadiationTerm(Z1, fm, m1);
    ConnectionRadiationTerm(Z2, fc2, m2);
    for (int p = 0; p < FinePointCount; ++p) {
        if (!(FrequencyPoints[p] > f0))
            continue;
        // With Z1 = 2·343·m1·√(f/fm) and Z2 = 2·343·m2·√(f/fc2) the frequency cancels, leaving G =
        // 20·log10((m1 + m2·√(fm/fc2))/(m1 + m2)). G is constant over the points, 0 when fm = fc2
        // and below 0 when fm < fc2.
        const double G = 20.0 * std::log10(m1 * (Z2[p] + Z1[p]) / ((m1 + m2) * Z1[p]));
        // A 12 m bridge term with fc2 = 2500 Hz gives 10·log10(30000) − 18 ≈ 26.8 dB plus G, added
        // only above f0.
        out[p] += 10.0 * std::log10(fc2 * bridge) + G - 18.0;
    }

    // The ceiling's coincidence.
    const int c = FrequencyToPointIndex(fc2);
    // The point two below coincidence repeats the one three below. A dip of 2.5, 5, 2.5 and 1 dB
    // is then cut at points c−1 to c+2, and any of those points off the list are skipped.
    if (InRange(c - 2) && InRange(c - 3))
        out[c - 2] = out[c - 3];
    AddAt(out, c - 1, c - 1, -2.5);
    AddAt(out, c, c, -5.0);
    AddAt(out, c + 1, c + 1, -2.5);
    AddAt(out, c + 2, c + 2, -1.0);
}

void ConnectionCoupling23(const FinePoints& floorMobility, const FinePoints& ceilingMobility, FinePoints& out)
{
    ConnectionCoupling(floorMobility, ceilingMobility, out, Link23Stiffness);
}

void ConnectionCoupling24(const FinePoints& floorMobility, const FinePoints& ceilingMobility, FinePoints& out)
{
    ConnectionCoupling(floorMobility, ceilingMobility, out, Link24Stiffness);
}
