/*
 * Predicts the transmission loss of three leaves separated by two cavities, point by point on the
 * fine frequency list. TripleTL takes each leaf's own loss, mass and critical frequency from
 * LeafTL, turns the cavities into air springs and connection springs, and finds the two
 * resonances. ConnectionTransmissionTriple then fills an airborne curve and three bridged curves,
 * which get coincidence terms and cavity absorption or the cushion dip, are merged by energy and
 * reduced to one curve by which cavities bridge. TriplePanelTL runs the ordinary variant and, for
 * a cushion in the first cavity, overwrites it with the cushion variant.
 */
#include "engine/triple_panel.h"

#include "engine/connection_codes.h"
#include "engine/connection_transmission.h"
#include "engine/engine_error.h"
#include "engine/panel_leaf.h"
#include "engine/panel_properties.h"
#include "engine/single_panel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;
constexpr double CavityFrequencyConstant = 54.5901454805201; // 343/(2π)
// Static pressure of the air spring: isothermal in an absorber-filled cavity,
// adiabatic (the product with 1.4 makes it so) in an empty one.
constexpr double FilledCavityPressure = 101325.0;
constexpr double EmptyCavityPressure = 142057.65;
// Argon is stiffer than air.
constexpr double ArgonStiffening = 1.25;

double CombinePaths(double a, double b)
{
    // Adds the two paths as transmitted energies: each loss becomes the fraction 10^(−L/10), the
    // fractions are summed and turned back into dB, so the result lies below the smaller loss; two
    // paths of 30 dB give 30 − 10·log10(2) ≈ 27.0 dB.
    return -10.0 * std::log10(std::pow(10.0, -a / 10.0) + std::pow(10.0, -b / 10.0));
}

void CheckDepth(double D)
{
    // The negated comparison also refuses NaN, and isfinite refuses infinity; the depth later
    // divides 0.04 in ConnectionResistance and the cavity-frequency constant.
    if (!(D > 0.0) || !std::isfinite(D))
        throw EngineError("The depth of each cavity must be greater than zero.");
}

// Resistance of the connections of a cavity, lower when it is empty and when it is deep.
double ConnectionResistance(const TCavity& cavity)
{
    double r = cavity.Resistance;
    if (!cavity.Absorber.Installed)
        r *= 0.8;
    // Scales with the depth to the power −0.7 around 0.04: a depth of 0.08 keeps 0.5^0.7 ≈ 0.62 of
    // the resistance, and an empty cavity takes a further factor 0.8.
    return r * std::pow(0.04 / cavity.D, 0.7);
}

double AirCompliance(const TCavity& cavity)
{
    const double P = cavity.Absorber.Installed ? FilledCavityPressure : EmptyCavityPressure;
    // Air-spring compliance per unit area, so a deeper cavity is a softer spring, and a filled
    // one, with the lower pressure, is softer than an empty one of the same depth.
    return cavity.D / P / 1.4;
}

// The leaf of the two whose stiffness governs a connection: the one with the
// higher critical frequency, the second when they are equal.
const TMultiLayer& StifferLeaf(const TMultiLayer& a, double fca, const TMultiLayer& b, double fcb)
{
    return fca > fcb ? a : b;
}

// Lower and upper resonance of three masses on two springs of compliances C1, C2.
void ThreeMassResonances(double m1, double m2, double m3, double C1, double C2, double& fa, double& fb)
{
    // fa and fb are the two roots in ω² of X·ω⁴ − Y·ω² + Z = 0, square-rooted and divided by 2π to
    // give hertz, the smaller root first.
    const double X = C2 * m3 * C1 * m2;
    const double Y = m3 * C1 + C1 * m2 + C2 * m3 + m3 * C2 * m2 / m1;
    const double Z = (m3 + m2) / m1 + 1.0;
    const double root = std::sqrt(Y * Y - 4.0 * X * Z);
    fa = std::sqrt((Y - root) / (2.0 * X)) / (2.0 * pi);
    fb = std::sqrt((Y + root) / (2.0 * X)) / (2.0 * pi);
    // A negative discriminant, a zero X or a zero m1 makes NaN or infinity here, so zero masses or
    // compliances end in this error.
    if (!std::isfinite(fa) || !std::isfinite(fb))
        throw EngineError(
            "The resonances of the triple panel could not be calculated: check the masses of the "
            "panels and the depths of the cavities.");
}

void CheckResult(const FinePoints& tl)
{
    // Point 0 is not checked, as TripleTL never writes it.
    for (int k = 1; k < FinePointCount; ++k)
        if (!std::isfinite(tl[k]))
            throw EngineError("The transmission loss of the triple panel could not be calculated: check the "
                              "panels, the cavity depths, the absorbers and the stud spacings.");
}

// Cavity absorption above the upper resonance and the cavities' cross modes.
void AddCavityAbsorption(FinePoints& tlt, const TTriplePanel& t, const Leaf& l1, const Leaf& l2,
                         const Leaf& l3, double fb, double fmax)
{
    const double D1 = t.Cavity1.D;
    const double D2 = t.Cavity2.D;
    const double s1 = t.Cavity1.Absorber.FlowResistivity;
    const double s2 = t.Cavity2.Absorber.FlowResistivity;
    // Starts at the first point above the upper resonance. With both flow resistivities above 150
    // both depth terms add; one below 150 keeps only the other cavity's depth term less 20 dB;
    // both below 150 use both with 36 instead of 29 and 6 dB more off. A resistivity of exactly
    // 150 passes none of the tests, so with s1 = 150 and s2 above 150 the point keeps its value.
    for (int k = FrequencyToPointIndex(fb) + 1; k < FinePointCount; ++k) {
        const double f = FrequencyPoints[k];
        // T is the sum of the three leaves' own losses at this point.
        const double T = l1.tl[k] + l2.tl[k] + l3.tl[k];
        // A later rule replaces an earlier one.
        if (s1 > 150.0 && s2 > 150.0)
            tlt[k] = T + 20.0 * std::log10(f * D1) - 29.0 + 20.0 * std::log10(f * D2) - 29.0;
        if (s1 < 150.0)
            tlt[k] = T + 20.0 * std::log10(f * D2) - 29.0 - 20.0;
        if (s2 < 150.0)
            tlt[k] = T + 20.0 * std::log10(f * D1) - 29.0 - 20.0;
        if (s1 < 150.0 && s2 < 150.0)
            tlt[k] = T + 20.0 * std::log10(f * D1) - 36.0 + 20.0 * std::log10(f * D2) - 36.0 - 6.0;
    }
    // Runs after the first loop, so above the higher cross-mode frequency each point becomes the
    // leaves' sum plus 12 dB whatever the absorption rules gave it, including points below fb when
    // fmax is lower.
    for (int k = FrequencyToPointIndex(fmax) + 1; k < FinePointCount; ++k)
        tlt[k] = l1.tl[k] + l2.tl[k] + l3.tl[k] + 12.0;
}

// The cushion variant: a poorly damped cavity loses 15 dB above its resonance.
void AddCushionCavityDip(FinePoints& tlt, const TCavity& cavity, double fj)
{
    // A cavity that is itself the cushion, or whose absorber resistivity is above 150, keeps its
    // curve.
    if (ConnectionOf(cavity) == ConnectionCode::PolystyreneCushion || cavity.Absorber.FlowResistivity > 150.0)
        return;
    const int kj = FrequencyToPointIndex(fj);
    // Over the 13 points from the resonance on, the dip grows as −49.5·log10(f/fj), which reaches
    // 15 dB where f ≈ 2.0·fj (10^(15/49.5)); the points beyond take the full 15 dB. The bound on k
    // keeps a resonance near the top of the list inside it.
    for (int k = kj; k <= kj + 12 && k < FinePointCount; ++k)
        tlt[k] += -49.5 * std::log10(FrequencyPoints[k] / fj);
    for (int k = kj + 13; k < FinePointCount; ++k)
        tlt[k] += -15.0;
}

void TripleTL(TTriplePanel& t, const TPanelContext& context, FinePoints& tl, bool cushion)
{
    const bool edgeDamping = context.Partition.EdgeDamping;
    const TCavity& cav1 = t.Cavity1;
    const TCavity& cav2 = t.Cavity2;
    const ConnectionCode code1 = ConnectionOf(cav1);
    const ConnectionCode code2 = ConnectionOf(cav2);
    ConnectionCodeData(code1);
    ConnectionCodeData(code2);
    // Depths are checked before anything divides by them.
    CheckDepth(cav1.D);
    CheckDepth(cav2.D);

    const Leaf leaf1 = LeafTL(t.Panel1, context);
    const Leaf leaf2 = LeafTL(t.Panel2, context);
    const Leaf leaf3 = LeafTL(t.Panel3, context);
    const double m1 = leaf1.m, m2 = leaf2.m, m3 = leaf3.m;
    const double fc1 = leaf1.fc, fc2 = leaf2.fc, fc3 = leaf3.fc;

    double r1 = ConnectionResistance(cav1);
    double r2 = ConnectionResistance(cav2);
    double C1 = AirCompliance(cav1);
    double C2 = AirCompliance(cav2);
    // Argon counts only in the ordinary variant: dividing the compliance by 1.25 makes the air
    // spring 25% stiffer.
    if (!cushion) {
        if (cav1.ArgonFilled)
            C1 /= ArgonStiffening;
        if (cav2.ArgonFilled)
            C2 /= ArgonStiffening;
    }

    const double N1 = TripleConnectionsPerMetre(code1, cav1.StudSpacing, cav1.D);
    const double N2 = TripleConnectionsPerMetre(code2, cav2.StudSpacing, cav2.D);

    // Springs of the connections: cavity air, in series with the stiffer leaf
    // of each cavity where the studs bend it.
    const double timberWeight = cushion ? 2.0 : 0.6;
    // The weights passed to CouplingCompliance differ by variant: 2.0 and 6.0 for the cushion, 0.6
    // and 4.0 otherwise.
    const double steelWeight = cushion ? 6.0 : 4.0;
    double Ct1 = C1;
    double Ct2 = C2;
    // A connection whose spring is the cavity air keeps Ct equal to the air compliance; the others
    // combine it with the plate compliance of the stiffer leaf, of panels 1 and 2 for the first
    // cavity, of 2 and 3 for the second.
    if (ConnectionCodeData(code1).Spring != ConnectionSpring::CavityAir)
        Ct1 = CouplingCompliance(code1, C1, PlateCompliance(StifferLeaf(t.Panel1, fc1, t.Panel2, fc2)),
                                 timberWeight, steelWeight);
    if (ConnectionCodeData(code2).Spring != ConnectionSpring::CavityAir)
        Ct2 = CouplingCompliance(code2, C2, PlateCompliance(StifferLeaf(t.Panel2, fc2, t.Panel3, fc3)),
                                 timberWeight, steelWeight);
    if (cushion) {
        // A cushion is itself the spring and the damper of its cavity.
        const auto cushionSpring = [](const TCavity& cavity, double& r, double& Ct) {
            if (ConnectionOf(cavity) != ConnectionCode::PolystyreneCushion)
                return;
            // The negated tests also refuse NaN, and a zero T or E would make the damping or the
            // compliance infinite or zero.
            if (!(cavity.Core.T > 0.0) || !(cavity.Core.E > 0.0))
                throw EngineError(
                    "The thickness and Young's modulus of the cushion must be greater than zero.");
            // Only a cavity coded as a cushion changes: its layer's compliance T/E replaces Ct and
            // η·E/T/(2π)/160 replaces r. For T = 0.02, E = 1e6 and η = 0.1: Ct = 2e-8 and r ≈
            // 4974.
            r = cavity.Core.eta * cavity.Core.E / cavity.Core.T / (2.0 * pi) / 160.0;
            Ct = cavity.Core.T / cavity.Core.E;
        };
        cushionSpring(cav1, r1, Ct1);
        cushionSpring(cav2, r2, Ct2);
    }

    double fa, fb;
    // The cushion variant resonates on the connection springs, the ordinary one on the air springs
    // alone, argon included.
    if (cushion)
        ThreeMassResonances(m1, m2, m3, Ct1, Ct2, fa, fb);
    else
        ThreeMassResonances(m1, m2, m3, C1, C2, fa, fb);
    // These record fields are written before CheckResult runs, so a call that then throws still
    // leaves them set.
    t.MassAirMassResonance1 = fa;
    t.MassAirMassResonance2 = fb;
    // A depth of 0.1 gives about 546 Hz; fmax comes from the shallower cavity.
    t.CavityFrequency1 = CavityFrequencyConstant / cav1.D;
    t.CavityFrequency2 = CavityFrequencyConstant / cav2.D;
    const double fmax = std::max(t.CavityFrequency1, t.CavityFrequency2);

    // Zero-started curves for ConnectionTransmissionTriple; the selection below ties tlc1 to the
    // first cavity's bridging, tlc2 to the second's, tlc12 to both and tlt to none.
    FinePoints tlt{}, tlc2{}, tlc1{}, tlc12{};
    ConnectionTransmissionTriple(tlt, tlc2, tlc1, tlc12, m1, m2, m3, Ct1, Ct2, r1, r2, fc1, fc2, fc3, N1, N2);

    // Up to and including the point of the upper resonance, all three leaves' coincidence approach
    // terms add to the airborne curve.
    for (int k = 1; k <= FrequencyToPointIndex(fb); ++k) {
        const double f = FrequencyPoints[k];
        tlt[k] += CoincidenceApproachTerm(t.Panel1, f, edgeDamping) +
                  CoincidenceApproachTerm(t.Panel2, f, edgeDamping) +
                  CoincidenceApproachTerm(t.Panel3, f, edgeDamping);
    }

    // The dip of the first cavity is tied to the lower resonance, that of the second to the upper.
    if (cushion) {
        AddCushionCavityDip(tlt, cav1, fa);
        AddCushionCavityDip(tlt, cav2, fb);
    } else {
        AddCavityAbsorption(tlt, t, leaf1, leaf2, leaf3, fb, fmax);
    }

    // The middle leaf's approach to coincidence does not reach the bridge paths.
    constexpr double w1 = 0.5, w2 = 0.0, w3 = 0.5;
    for (int k = 1; k < FinePointCount; ++k) {
        const double f = FrequencyPoints[k];
        const double S =
            w1 * (CoincidenceApproachTerm(t.Panel1, f, edgeDamping) + ShearCorrection(t.Panel1, f)) +
            w2 * (CoincidenceApproachTerm(t.Panel2, f, edgeDamping) + ShearCorrection(t.Panel2, f)) +
            w3 * (CoincidenceApproachTerm(t.Panel3, f, edgeDamping) + ShearCorrection(t.Panel3, f));
        // The cushion variant leaves tlc12 as it came, as it never selects it.
        if (!cushion)
            tlc12[k] = CombinePaths(tlt[k], tlc12[k] + S);
        // Each bridged curve, raised by the outer leaves' terms, merges by energy with the
        // airborne curve, so it never exceeds it.
        tlc2[k] = CombinePaths(tlt[k], tlc2[k] + S);
        tlc1[k] = CombinePaths(tlt[k], tlc1[k] + S);
    }

    // In the cushion variant a cushion cavity never bridges; in the ordinary one HasConnectionPath
    // alone decides.
    const bool path1 = HasConnectionPath(code1) && !(cushion && code1 == ConnectionCode::PolystyreneCushion);
    const bool path2 = HasConnectionPath(code2) && !(cushion && code2 == ConnectionCode::PolystyreneCushion);
    t.ConnectionPath1 = path1;
    t.ConnectionPath2 = path2;
    const FinePoints* result = &tlt;
    // The cushion variant prefers the second cavity's bridge and never takes tlc12; the ordinary
    // one takes tlc12 only when both cavities bridge. With no bridge the airborne curve stands.
    if (cushion) {
        if (path2)
            result = &tlc2;
        else if (path1)
            result = &tlc1;
    } else {
        if (path1 && path2)
            result = &tlc12;
        else if (path1)
            result = &tlc1;
        else if (path2)
            result = &tlc2;
    }
    // Only the first leaf's properties enter the finite-size correction.
    FinePoints out = *result;
    // The limit lies above the list: the correction runs to its last point but one.
    FiniteSizeCorrection(t.Panel1, context.Partition, out, 100000.0);
    // Point 0 of tl is left as it was.
    for (int k = 1; k < FinePointCount; ++k)
        tl[k] = out[k];
}

} // namespace

void TriplePanelTL(TTriplePanel& construction, const TPanelContext& context, FinePoints& tl)
{
    // The ordinary variant always runs first, so its errors abort the call even for a cushion;
    // with a cushion in the first cavity its result and record fields are then replaced wholesale.
    TripleTL(construction, context, tl, false);
    if (ConnectionOf(construction.Cavity1) == ConnectionCode::PolystyreneCushion)
        TriplePanelCushionTL(construction, context, tl);
    CheckResult(tl);
}

void TriplePanelCushionTL(TTriplePanel& construction, const TPanelContext& context, FinePoints& tl)
{
    TripleTL(construction, context, tl, true);
    CheckResult(tl);
}

void TriplePanelImprovement(const TTriplePanel& construction, const TPanelContext& context,
                            spectrum& improvement)
{
    // A copy, because TriplePanelTL writes resonances and flags into the record it gets.
    TTriplePanel t = construction;
    FinePoints triple{};
    TriplePanelTL(t, context, triple);
    spectrum tripleBands{};
    PointsToThirdTL(triple, tripleBands);

    double m, B, cs;
    // The first leaf's mass, stiffness and cs feed SinglePanelTL for the reference curve.
    PanelMassStiffness(construction.Panel1, m, B, cs);
    FinePoints single{};
    SinglePanelTL(construction.Panel1, context, single, m, B, cs);
    spectrum singleBands{};
    PointsToThirdTL(single, singleBands);

    // Band 0 and the bands above 24 keep their values.
    for (int b = 1; b <= 24; ++b)
        improvement[b] = tripleBands[b] - singleBands[b];
}

double TriplePanelThickness(const TTriplePanel& construction)
{
    return PanelThickness(construction.Panel1) + PanelThickness(construction.Panel2) +
           PanelThickness(construction.Panel3) + construction.Cavity1.D + construction.Cavity2.D;
}

double TriplePanelSurfaceMass(const TTriplePanel& construction)
{
    return SurfaceMass(construction.Panel1) + SurfaceMass(construction.Panel2) +
           SurfaceMass(construction.Panel3) + InfillSurfaceMass(construction.Cavity1.Absorber) +
           InfillSurfaceMass(construction.Cavity2.Absorber);
}

double TriplePanelAccuracy(const TTriplePanel& construction, CalcType kind)
{
    // Glazing gets 3 dB whatever the absorbers; otherwise both cavities filled give 3.5 dB and
    // either one empty 4.5 dB.
    if (kind == CalcType::GlazingCalc)
        return 3.0;
    return construction.Cavity1.Absorber.Installed && construction.Cavity2.Absorber.Installed ? 3.5 : 4.5;
}
