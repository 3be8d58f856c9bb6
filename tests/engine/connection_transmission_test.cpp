/*
 * Tests ConnectionTransmission and ConnectionTransmissionTriple, which write an airborne level and
 * bridge levels into FinePoints arrays, one value per frequency point. The expected values are
 * rebuilt here from a chain of mass terms iωm and cavity impedances r − i/(ωC). The airborne level
 * is 20·log10|S| − L0. A bridge level is −10·log10(|share/V|²·N·G) − L0, where the force share and
 * the radiation factor G depend on whether the code acts at points or along lines. Index 0 is
 * never written; points 1 to 120 are checked.
 */
#include "engine/connection_transmission.h"
#include "engine/engine_error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>

namespace {

using Cx = std::complex<double>;
constexpr double Pi = std::numbers::pi;
// A fixed dB offset taken off every expected level: 8·411.6² ≈ 1.355e6, so L0 ≈ 61.3 dB.
const double L0 = 10 * std::log10(8 * 411.6 * 411.6);

Cx Line(double m, double f, double fc)
{
    // The same value goes into both parts, so this line term has a 45° phase and grows with √f.
    const double s = 2 * 343 * m * std::sqrt(f / fc);
    return {s, s};
}

// A plasterboard-like pair on a 90 mm cavity.
struct Leaves {
    // Ct = 0.09/142000 ≈ 6.34e-7, and N = 1/0.6 connections per metre.
    double m1 = 10.5, m2 = 12.5, Ct = 0.09 / 142000, r = 0, fc1 = 2500, fc2 = 3100, N = 1.0 / 0.6;
};

FinePoints Filled(double value)
{
    FinePoints points;
    // Pre-filling lets a test see whether an index was written.
    points.fill(value);
    return points;
}

TEST(ConnectionTransmission, StiffCouplingMovesBothLeavesAsOneMass)
{
    const Leaves l;
    FinePoints airborne = Filled(-99), bridge = Filled(-99);
    // Ct = 1e-15 makes the cavity almost rigid, so the airborne level follows the mass law for m1
    // + m2 = 23 kg/m².
    ConnectionTransmission(airborne, bridge, ConnectionCode::SteelStud, l.m1, l.m2, 1e-15, 0, l.fc1, l.fc2,
                           l.N);
    EXPECT_EQ(airborne[0], -99.0);
    EXPECT_EQ(bridge[0], -99.0);
    for (int k = 1; k <= 40; ++k) {
        const double omega = 2 * Pi * FrequencyPoints[k];
        EXPECT_NEAR(airborne[k], 20 * std::log10(omega * (l.m1 + l.m2)) - L0, 1e-3) << k;
    }
}

TEST(ConnectionTransmission, SoftCouplingRisesEighteenDecibelsAnOctaveAboveResonance)
{
    const Leaves l;
    FinePoints airborne, bridge;
    ConnectionTransmission(airborne, bridge, ConnectionCode::SteelStud, l.m1, l.m2, l.Ct, 0, l.fc1, l.fc2,
                           l.N);
    // Far above the mass-spring resonance, |S| ≈ ω³·m1·m2·Ct, which holds here to within 0.01 dB.
    for (int k = 100; k <= 120; ++k) {
        const double omega = 2 * Pi * FrequencyPoints[k];
        EXPECT_NEAR(airborne[k], 20 * std::log10(omega * omega * omega * l.m1 * l.m2 * l.Ct) - L0, 0.01) << k;
    }
}

TEST(ConnectionTransmission, MatchesTheTransferChainOnEveryPoint)
{
    const Leaves l;
    const double r = 50;
    // One line code and one point code, so both kinds of share and G are exercised.
    for (const ConnectionCode code : {ConnectionCode::SteelStud, ConnectionCode::DoubleTimberStud}) {
        FinePoints airborne, bridge;
        ConnectionTransmission(airborne, bridge, code, l.m1, l.m2, l.Ct, r, l.fc1, l.fc2, l.N);
        for (int k = 1; k <= 120; ++k) {
            const double f = FrequencyPoints[k], omega = 2 * Pi * f;
            const Cx Y1(0, omega * l.m1), Y2(0, omega * l.m2), Z(r, -1 / (omega * l.Ct));
            // As Z grows large, S tends to Y1 + Y2, which is the one-mass case above. V scales S
            // by Z/(Y2 + Z).
            const Cx S = Y2 + Y1 * (Y2 + Z) / Z;
            const Cx V = S * Z / (Y2 + Z);
            Cx share;
            double G;
            if (code == ConnectionCode::DoubleTimberStud) {
                // The point share a/(a + b) does not depend on frequency, while the line share
                // varies through Line().
                const double a = 4 * 343 * 343 / Pi * l.m1 / l.fc1, b = 4 * 343 * 343 / Pi * l.m2 / l.fc2;
                share = a / (a + b);
                // Both factors use only the second leaf's critical frequency.
                G = std::pow(343 / l.fc2, 2) * 8 / std::pow(Pi, 3);
            } else {
                share = Line(l.m1, f, l.fc1) / (Line(l.m1, f, l.fc1) + Line(l.m2, f, l.fc2));
                G = 2 * 343 / Pi / l.fc2;
            }
            EXPECT_NEAR(airborne[k], 20 * std::log10(std::abs(S)) - L0, 1e-9) << CodeNumber(code) << " " << k;
            // A 1e-9 tolerance means the engine has to follow this chain up to rounding.
            EXPECT_NEAR(bridge[k], -10 * std::log10(std::norm(share / V) * l.N * G) - L0, 1e-9)
                << CodeNumber(code) << " " << k;
        }
    }
}

TEST(ConnectionTransmission, CodeTwentyTwoIsAPointConnectionLikeFive)
{
    const Leaves l;
    FinePoints a5, b5, a22, b22, a4, b4, a0, b0;
    ConnectionTransmission(a5, b5, ConnectionCode::DoubleTimberStud, l.m1, l.m2, l.Ct, 0, l.fc1, l.fc2, l.N);
    ConnectionTransmission(a22, b22, ConnectionCode::TimberStudPointFixed, l.m1, l.m2, l.Ct, 0, l.fc1, l.fc2,
                           l.N);
    ConnectionTransmission(a4, b4, ConnectionCode::SteelStud, l.m1, l.m2, l.Ct, 0, l.fc1, l.fc2, l.N);
    ConnectionTransmission(a0, b0, ConnectionCode::BondedAbsorberLayer, l.m1, l.m2, l.Ct, 0, l.fc1, l.fc2,
                           l.N);
    for (int k = 1; k <= 120; ++k) {
        // Code 22 gives exactly the same output as DoubleTimberStud. The airborne level does not
        // depend on the code, while the bridge level differs between point and line codes.
        EXPECT_EQ(a22[k], a5[k]);
        EXPECT_EQ(b22[k], b5[k]);
        EXPECT_EQ(a4[k], a5[k]);
        EXPECT_NE(b4[k], b5[k]);
        // BondedAbsorberLayer's bridge level is computed the same way as SteelStud's.
        EXPECT_EQ(b0[k], b4[k]);
    }
}

TEST(ConnectionTransmission, EqualLeavesShareTheForceEvenly)
{
    // With a/(a+b) = ½ for either kind, point and line bridges differ only by their radiation factors.
    const double m = 11, fc = 2800, Ct = 1e-6, N = 2;
    FinePoints airborne, point, line;
    // The second call overwrites airborne, and only the two bridge arrays are compared.
    ConnectionTransmission(airborne, point, ConnectionCode::DoubleTimberStud, m, m, Ct, 0, fc, fc, N);
    ConnectionTransmission(airborne, line, ConnectionCode::SteelStud, m, m, Ct, 0, fc, fc, N);
    // With fc = 2800, Gpoint ≈ 3.87e-3 and Gline ≈ 7.80e-2, so each line level sits about 13.0 dB
    // below the point level.
    const double Gpoint = std::pow(343 / fc, 2) * 8 / std::pow(Pi, 3), Gline = 2 * 343 / Pi / fc;
    for (int k = 1; k <= 120; ++k)
        EXPECT_NEAR(line[k] - point[k], 10 * std::log10(Gpoint / Gline), 1e-9) << k;
}

TEST(ConnectionTransmission, ZeroInputsAreFaultsNotLevels)
{
    const Leaves l;
    FinePoints airborne, bridge;
    // Zero Ct, zero N, a zero first critical frequency on a point code and a zero second critical
    // frequency on a line code each throw instead of producing infinite levels.
    EXPECT_THROW(ConnectionTransmission(airborne, bridge, ConnectionCode::SteelStud, l.m1, l.m2, 0, 0, l.fc1,
                                        l.fc2, l.N),
                 EngineError);
    EXPECT_THROW(ConnectionTransmission(airborne, bridge, ConnectionCode::SteelStud, l.m1, l.m2, l.Ct, 0,
                                        l.fc1, l.fc2, 0),
                 EngineError);
    EXPECT_THROW(ConnectionTransmission(airborne, bridge, ConnectionCode::DoubleTimberStud, l.m1, l.m2, l.Ct,
                                        0, 0, l.fc2, l.N),
                 EngineError);
    EXPECT_THROW(ConnectionTransmission(airborne, bridge, ConnectionCode::SteelStud, l.m1, l.m2, l.Ct, 0,
                                        l.fc1, 0, l.N),
                 EngineError);
}

struct Triple {
    double m1 = 10, m2 = 8, m3 = 12.5, Ct1 = 0.05 / 142000, Ct2 = 0.09 / 142000, r1 = 20, r2 = 0;
    // fc2 is twice FrequencyPoints[60], so point 60 is exactly half the middle leaf's critical
    // frequency.
    double fc1 = 2500, fc2 = 2 * FrequencyPoints[60], fc3 = 3100, N1 = 1.0 / 0.6, N2 = 1.0 / 0.4;
};

TEST(ConnectionTransmissionTriple, MatchesTheTransferChainOnEveryPoint)
{
    const Triple t;
    // A different fill in each array shows which arrays the call wrote.
    FinePoints airborne = Filled(-1), cavity2 = Filled(-2), cavity1 = Filled(-3), both = Filled(-4);
    ConnectionTransmissionTriple(airborne, cavity2, cavity1, both, t.m1, t.m2, t.m3, t.Ct1, t.Ct2, t.r1, t.r2,
                                 t.fc1, t.fc2, t.fc3, t.N1, t.N2);
    EXPECT_EQ(airborne[0], -1.0);
    EXPECT_EQ(cavity2[0], -2.0);
    EXPECT_EQ(cavity1[0], -3.0);
    EXPECT_EQ(both[0], -4.0);
    // N is the mean of the two densities, (1.667 + 2.5)/2 ≈ 2.08, and G uses only the third leaf's
    // critical frequency.
    const double N = (t.N1 + t.N2) / 2, G = 2 * 343 / Pi / t.fc3;
    for (int k = 1; k <= 120; ++k) {
        const double f = FrequencyPoints[k], omega = 2 * Pi * f;
        const Cx Y1(0, omega * t.m1), Y2(0, omega * t.m2), Y3(0, omega * t.m3);
        const Cx Z1(t.r1, -1 / (omega * t.Ct1)), Z2(t.r2, -1 / (omega * t.Ct2));
        const Cx chain = (Z2 + Y3) * (Y2 + Z1) / (Z1 * Z2) + Y3 / Z1;
        const Cx S = Y1 * chain + Y2 * (Z2 + Y3) / Z2 + Y3;
        const Cx S2 = S * Z2 / (Z2 + Y3), S1 = S / chain;
        // R is S with the leaf order reversed: Y1 is swapped with Y3 and Z1 with Z2.
        const Cx R = Y3 * ((Z1 + Y1) * (Y2 + Z2) / (Z1 * Z2) + Y1 / Z2) + Y2 * (Z1 + Y1) / Z1 + Y1;
        const Cx R2 = R * Z1 / (Z1 + Y1);
        const Cx a = Line(t.m1, f, t.fc1), c = Line(t.m3, f, t.fc3);
        // The middle leaf's support softens from the first point above half its critical frequency.
        const Cx b = Line(t.m2, f, t.fc2) / (k > 60 ? 5.0 : 1.0);
        // Each single-cavity path is the change in reciprocal magnitude, weighted by the middle
        // leaf's share against its neighbour.
        const double through2 = (1 / std::abs(S2) - 1 / std::abs(S)) * std::abs(b / (b + c));
        const double through1 = (1 / std::abs(R2) - 1 / std::abs(R)) * std::abs(b / (b + a));
        // U combines all three leaves' shares for the path through both cavities.
        const Cx U = (a / S1 + b / S2 - (a + b) / S) / (a + b + c);
        EXPECT_NEAR(airborne[k], 20 * std::log10(std::abs(S)) - L0, 1e-9) << k;
        EXPECT_NEAR(cavity2[k], -10 * std::log10(through2 * through2 * N * G) - L0, 1e-9) << k;
        EXPECT_NEAR(cavity1[k], -10 * std::log10(through1 * through1 * N * G) - L0, 1e-9) << k;
        EXPECT_NEAR(both[k], -10 * std::log10(std::norm(U) * N * G) - L0, 1e-9) << k;
    }
}

TEST(ConnectionTransmissionTriple, StiffCouplingMovesAllLeavesAsOneMass)
{
    const Triple t;
    FinePoints airborne, cavity2, cavity1, both;
    // Ct = 1e-11 and r = 0 make both cavities almost rigid, so the lowest 30 points follow the
    // mass law for 30.5 kg/m².
    ConnectionTransmissionTriple(airborne, cavity2, cavity1, both, t.m1, t.m2, t.m3, 1e-11, 1e-11, 0, 0,
                                 t.fc1, t.fc2, t.fc3, t.N1, t.N2);
    for (int k = 1; k <= 30; ++k) {
        const double omega = 2 * Pi * FrequencyPoints[k];
        EXPECT_NEAR(airborne[k], 20 * std::log10(omega * (t.m1 + t.m2 + t.m3)) - L0, 1e-3) << k;
    }
}

TEST(ConnectionTransmissionTriple, ZeroInputsAreFaultsNotLevels)
{
    const Triple t;
    FinePoints a, b, c, d;
    EXPECT_THROW(ConnectionTransmissionTriple(a, b, c, d, t.m1, t.m2, t.m3, t.Ct1, 0, t.r1, t.r2, t.fc1,
                                              t.fc2, t.fc3, t.N1, t.N2),
                 EngineError);
    // N1 and N2 are both zero, so their mean is zero as well.
    EXPECT_THROW(ConnectionTransmissionTriple(a, b, c, d, t.m1, t.m2, t.m3, t.Ct1, t.Ct2, t.r1, t.r2, t.fc1,
                                              t.fc2, t.fc3, 0, 0),
                 EngineError);
}

} // namespace
