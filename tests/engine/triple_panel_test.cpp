/*
 * Checks the three-leaf engine. TL of a TTriplePanel returns fine-point TL and also stores
 * resonance frequencies, cavity frequencies and connection-path flags on the panel it is given,
 * which the tests then read. A local helper builds a gypsum wall with a chosen connection code in
 * each cavity, and another computes the two mass-spring-mass resonances in closed form for
 * comparison. Tests cover gas fill and absorbers, every pair of codes, repeat runs, bridging, the
 * cushion model, the 150 rayl boundary, untouched points and bands, thickness, mass, accuracy and
 * refused inputs.
 */
#include "engine/triple_panel.h"

#include "engine/connection_codes.h"
#include "engine/engine_error.h"
#include "engine/panel_properties.h"
#include "engine/single_panel.h"
#include "tests/engine/wall_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace panel_fixtures;
using namespace wall_fixtures;

namespace {

// Gypsum board, stud cavity, gypsum board, stud cavity, gypsum board.
TTriplePanel TripleWall(int code1, int code2)
{
    TTriplePanel t;
    // All three leaves share one gypsum layer; cavity 1 is 0.09 m deep and cavity 2 is 0.07 m
    // deep.
    t.Panel1 = t.Panel2 = t.Panel3 = Panel({Layer(Gypsum())});
    t.Cavity1 = Cavity(0.09, code1);
    t.Cavity2 = Cavity(0.07, code2);
    return t;
}

// Eigenfrequencies of three masses on two springs of stiffness 1/C1 and 1/C2
// per unit area: ω⁴ − b·ω² + c = 0.
void Eigenfrequencies(double m1, double m2, double m3, double C1, double C2, double& fa, double& fb)
{
    const double k1 = 1.0 / C1;
    const double k2 = 1.0 / C2;
    // b and c are the sum and product of the two nonzero ω² values. The smaller root gives fa and
    // the larger gives fb, both converted from rad/s to Hz.
    const double b = k1 / m1 + k1 / m2 + k2 / m2 + k2 / m3;
    const double c = k1 * k2 * (m1 + m2 + m3) / (m1 * m2 * m3);
    const double root = std::sqrt(b * b - 4.0 * c);
    fa = std::sqrt((b - root) / 2.0) / (2.0 * std::numbers::pi);
    fb = std::sqrt((b + root) / 2.0) / (2.0 * std::numbers::pi);
}

} // namespace

TEST(TriplePanel, ArgonStiffensEachGapByItsOwnDepth)
{
    // m must equal the surface mass of each pane that TripleGlazing builds for the
    // eigenfrequencies to match.
    const double m = 2500.0 * 0.006;
    const double d1 = 0.012;
    const double d2 = 0.020;
    // Empty gaps: adiabatic air, C = D/142057.65/1.4.
    const double air1 = d1 / 142057.65 / 1.4;
    const double air2 = d2 / 142057.65 / 1.4;
    struct Case {
        const char* name;
        bool argon1, argon2;
        double C1, C2;
    };
    // Argon divides the compliance by 1.25, making a stiffer spring, only in the gap that holds
    // it.
    const Case cases[] = {
        {"air in both", false, false, air1, air2},
        {"argon in the first", true, false, air1 / 1.25, air2},
        {"argon in the second", false, true, air1, air2 / 1.25},
        {"argon in both", true, true, air1 / 1.25, air2 / 1.25},
    };
    for (const Case& c : cases) {
        TTriplePanel unit = TripleGlazing(d1, d2);
        unit.Cavity1.ArgonFilled = c.argon1;
        unit.Cavity2.ArgonFilled = c.argon2;
        // TL is called for its side effect of filling MassAirMassResonance1 and 2 on unit; these
        // are compared as ratios to within 1e-9.
        TL(unit);
        double fa, fb;
        Eigenfrequencies(m, m, m, c.C1, c.C2, fa, fb);
        EXPECT_NEAR(unit.MassAirMassResonance1 / fa, 1.0, 1e-9) << c.name;
        EXPECT_NEAR(unit.MassAirMassResonance2 / fb, 1.0, 1e-9) << c.name;
    }
    // A deeper argon gap is a softer spring: both resonances fall.
    TTriplePanel shallow = TripleGlazing(d1, d2);
    // Only the second gap is doubled, and it is argon-filled in both units; each resonance must
    // drop by more than 5 %.
    TTriplePanel deep = TripleGlazing(d1, 2.0 * d2);
    shallow.Cavity2.ArgonFilled = deep.Cavity2.ArgonFilled = true;
    TL(shallow);
    TL(deep);
    EXPECT_LT(deep.MassAirMassResonance1, shallow.MassAirMassResonance1 * 0.95);
    EXPECT_LT(deep.MassAirMassResonance2, shallow.MassAirMassResonance2 * 0.95);
}

TEST(TriplePanel, ResonancesAndCavityFrequenciesOfTripleGlazing)
{
    TTriplePanel unit = TripleGlazing(0.012, 0.016);
    TL(unit);
    EXPECT_LT(unit.MassAirMassResonance1, unit.MassAirMassResonance2);
    // Each cavity frequency is the same constant divided by its gap depth, so the shallower gap
    // has the higher frequency.
    EXPECT_DOUBLE_EQ(unit.CavityFrequency1, 54.5901454805201 / 0.012);
    EXPECT_DOUBLE_EQ(unit.CavityFrequency2, 54.5901454805201 / 0.016);
    // Installed absorbers make the springs isothermal and softer.
    TTriplePanel filled = TripleGlazing(0.012, 0.016);
    filled.Cavity1.Absorber.Installed = filled.Cavity2.Absorber.Installed = true;
    TL(filled);
    // With absorbers in both cavities, the upper resonance scales by √(101325/142057.65), the
    // square root of the stiffness ratio.
    EXPECT_NEAR(filled.MassAirMassResonance2 / unit.MassAirMassResonance2, std::sqrt(101325.0 / 142057.65),
                1e-9);
}

TEST(TriplePanel, EveryPairOfConnectionCodesGivesFiniteResults)
{
    const TPanelContext context = Element(2.7, 4.0, true);
    for (int code1 = 0; code1 < ConnectionCodeCount; ++code1)
        for (int code2 = 0; code2 < ConnectionCodeCount; ++code2) {
            TTriplePanel wall = TripleWall(code1, code2);
            const FinePoints tl = TL(wall, context);
            // Checking starts at point 1, since point 0 is left as the caller had it.
            for (int k = 1; k < FinePointCount; ++k)
                ASSERT_TRUE(std::isfinite(tl[k])) << "codes " << code1 << ", " << code2 << " point " << k;
            // A cushion in cavity 1 always clears ConnectionPath1, and clears ConnectionPath2 only
            // when cavity 2 is also a cushion; otherwise each flag follows HasConnectionPath of
            // its own code.
            const bool cushion = code1 == CushionConnection;
            EXPECT_EQ(wall.ConnectionPath1, HasConnectionPath(static_cast<ConnectionCode>(code1)) && !cushion)
                << code1 << ", " << code2;
            EXPECT_EQ(wall.ConnectionPath2, HasConnectionPath(static_cast<ConnectionCode>(code2)) &&
                                                !(cushion && code2 == CushionConnection))
                << code1 << ", " << code2;
        }
}

TEST(TriplePanel, SecondRunGivesIdenticalResults)
{
    const TPanelContext context = Element(2.7, 4.0, true);
    const int pairs[][2] = {{1, 1}, {4, 7}, {30, 3}, {3, 30}, {30, 30}, {23, 24}};
    for (const auto& p : pairs) {
        TTriplePanel wall = TripleWall(p[0], p[1]);
        // before holds the original wall. The first run must not change the leaf loss factor, and
        // a second run on the same wall must give exactly the same points.
        const TTriplePanel before = wall;
        const FinePoints first = TL(wall, context);
        EXPECT_EQ(wall.Panel1.Layers[0].SideA.eta, before.Panel1.Layers[0].SideA.eta);
        EXPECT_EQ(first, TL(wall, context)) << p[0] << ", " << p[1];
    }
}

TEST(TriplePanel, WhichCavitiesBridgeChoosesTheResult)
{
    // Isolated frames in both cavities: the airborne path alone, the same for all of them.
    TTriplePanel isolated = TripleWall(0, 7);
    const FinePoints airborne = TL(isolated);
    EXPECT_FALSE(isolated.ConnectionPath1);
    EXPECT_FALSE(isolated.ConnectionPath2);
    // Every one of these code pairs must give exactly the airborne-only TL of the 0/7 wall.
    for (int code1 : {7, 8, 28})
        for (int code2 : {0, 28}) {
            TTriplePanel wall = TripleWall(code1, code2);
            EXPECT_EQ(TL(wall), airborne) << code1 << ", " << code2;
        }
    // Each bridged cavity lets more sound through; both together the most.
    TTriplePanel first = TripleWall(1, 7);
    TTriplePanel second = TripleWall(7, 1);
    TTriplePanel both = TripleWall(1, 1);
    const FinePoints one = TL(first);
    const FinePoints two = TL(second);
    const FinePoints all = TL(both);
    // Bridging may only lower TL, with 1e-9 slack; at point 100, both bridges together must cost
    // more than 10 dB.
    for (int k = 1; k < FinePointCount; ++k) {
        EXPECT_LE(one[k], airborne[k] + 1e-9) << k;
        EXPECT_LE(two[k], airborne[k] + 1e-9) << k;
        EXPECT_LE(all[k], std::min(one[k], two[k]) + 1e-9) << k;
    }
    EXPECT_LT(all[100], airborne[100] - 10.0);
}

TEST(TriplePanel, OnlyACushionInTheFirstCavityCallsTheCushionModel)
{
    TTriplePanel cushionFirst = TripleWall(CushionConnection, 1);
    const FinePoints withCushion = TL(cushionFirst);
    // The cushion model ignores the absorber rules, so the cavity 2 code shows only in its bridge path.
    TTriplePanel direct = TripleWall(CushionConnection, 1);
    FinePoints viaCushion{};
    TriplePanelCushionTL(direct, Element(), viaCushion);
    EXPECT_EQ(viaCushion, withCushion);
    EXPECT_FALSE(cushionFirst.ConnectionPath1);
    // A cushion in the second cavity alone is an ordinary cavity: code 30
    // bridges like code 6.
    TTriplePanel cushionSecond = TripleWall(1, CushionConnection);
    TTriplePanel code6 = TripleWall(1, 6);
    EXPECT_EQ(TL(cushionSecond), TL(code6));
}

TEST(TriplePanel, ExactlyOneHundredAndFiftyRaylsTakesNoAbsorptionRule)
{
    const auto withResistivity = [](double sigma) {
        TTriplePanel t = TripleWall(7, 7);
        t.Cavity1.Absorber.FlowResistivity = t.Cavity2.Absorber.FlowResistivity = sigma;
        FinePoints tl = TL(t);
        return std::make_pair(tl, t);
    };
    // Each case sets the flow resistivity of both cavities of a 7/7 wall; the frequency limits
    // come from the exact-150 unit.
    const auto [at, unit] = withResistivity(150.0);
    const auto [below, unitBelow] = withResistivity(149.99);
    const auto [above, unitAbove] = withResistivity(150.01);
    const int kb = FrequencyToPointIndex(unit.MassAirMassResonance2);
    const int kmax = FrequencyToPointIndex(std::max(unit.CavityFrequency1, unit.CavityFrequency2));
    // kb is the point of the upper resonance and kmax the point of the higher cavity frequency; at
    // least two points must lie between them.
    ASSERT_LT(kb + 1, kmax);
    for (int k = 1; k <= kb; ++k) {
        // Up to the upper resonance, all three curves agree to within 1e-3 dB.
        EXPECT_NEAR(at[k], below[k], 1e-3) << k;
        EXPECT_NEAR(at[k], above[k], 1e-3) << k;
    }
    // Above the upper resonance both neighbours follow an absorption rule and
    // part from it (a curve may cross it at a point or two).
    int apartFromBelow = 0;
    int apartFromAbove = 0;
    for (int k = kb + 1; k <= kmax; ++k) {
        apartFromBelow += std::abs(at[k] - below[k]) > 0.5;
        apartFromAbove += std::abs(at[k] - above[k]) > 0.5;
    }
    // The integer division truncates: with 23 points between kb and kmax, 18 of them must differ
    // by more than 0.5 dB.
    EXPECT_GE(apartFromBelow, (kmax - kb) * 8 / 10);
    EXPECT_GE(apartFromAbove, (kmax - kb) * 8 / 10);
}

TEST(TriplePanel, PointZeroIsLeftAsTheCallerHadIt)
{
    for (int code1 : {1, 30}) {
        TTriplePanel wall = TripleWall(code1, 4);
        FinePoints tl{};
        // Both an ordinary code and the cushion code must leave the −7 sentinel at point 0.
        tl[0] = -7.0;
        TriplePanelTL(wall, Element(), tl);
        EXPECT_EQ(tl[0], -7.0) << code1;
    }
}

TEST(TriplePanel, ImprovementOverTheFirstPanelAlone)
{
    TTriplePanel wall = TripleWall(1, 3);
    spectrum improvement;
    // 99 marks untouched bands. Only bands 1 to 24 are written, each as the triple TL minus the
    // first panel's single-panel TL in that band.
    improvement.fill(99.0);
    TriplePanelImprovement(wall, Element(), improvement);

    TTriplePanel copy = wall;
    // TL runs on a copy, so wall stays as it was for the single-panel reference built from
    // wall.Panel1 below.
    const spectrum triple = Bands(TL(copy));
    double m, B, cs;
    PanelMassStiffness(wall.Panel1, m, B, cs);
    FinePoints single{};
    SinglePanelTL(wall.Panel1, Element(), single, m, B, cs);
    const spectrum alone = Bands(single);
    for (int b = 0; b < 28; ++b) {
        if (b >= 1 && b <= 24)
            EXPECT_DOUBLE_EQ(improvement[b], triple[b] - alone[b]) << b;
        else
            EXPECT_EQ(improvement[b], 99.0) << b;
    }
    // Two more leaves help at mid and high frequencies.
    EXPECT_GT(improvement[17], 20.0);
}

TEST(TriplePanel, ThicknessSurfaceMassAndAccuracy)
{
    TTriplePanel wall = TripleWall(1, 1);
    // 3 × 0.0125 + 0.09 + 0.07 = 0.1975 m.
    EXPECT_DOUBLE_EQ(TriplePanelThickness(wall), 3.0 * 0.0125 + 0.09 + 0.07);
    const double leaves = 3.0 * 690.0 * 0.0125;
    const double absorbers = 0.09 * 12.0 + 0.07 * 12.0;
    // 25.875 kg/m² of leaves plus 1.92 for the absorbers, at 12 times each depth. Clearing
    // Installed on cavity 2 leaves the total unchanged, so absorber mass counts whatever the flag
    // says.
    EXPECT_DOUBLE_EQ(TriplePanelSurfaceMass(wall), leaves + absorbers);
    wall.Cavity2.Absorber.Installed = false;
    EXPECT_DOUBLE_EQ(TriplePanelSurfaceMass(wall), leaves + absorbers);

    struct Case {
        CalcType type;
        bool installed1;
        bool installed2;
        double expected;
    };
    // Glazing gives 3.0 and a triple panel with both absorbers gives 3.5; a triple panel or
    // ceiling with one cavity lacking an absorber gives 4.5.
    const Case cases[] = {
        {CalcType::GlazingCalc, false, false, 3.0},
        {CalcType::TriplePanelCalc, true, true, 3.5},
        {CalcType::TriplePanelCalc, true, false, 4.5},
        {CalcType::TripleCeilingCalc, false, true, 4.5},
    };
    for (const Case& c : cases) {
        TTriplePanel t = TripleWall(1, 1);
        t.Cavity1.Absorber.Installed = c.installed1;
        t.Cavity2.Absorber.Installed = c.installed2;
        EXPECT_DOUBLE_EQ(TriplePanelAccuracy(t, c.type), c.expected);
    }
}

TEST(TriplePanel, ConstructionsThatCannotBeCalculatedAreRefused)
{
    TTriplePanel flat = TripleWall(1, 1);
    // A zero cavity depth, code 40 and a zero-density middle leaf each make TL throw EngineError.
    flat.Cavity2.D = 0.0;
    EXPECT_THROW(TL(flat), EngineError);
    TTriplePanel unknown = TripleWall(1, 40);
    EXPECT_THROW(TL(unknown), EngineError);
    TTriplePanel massless = TripleWall(1, 1);
    massless.Panel2.Layers[0].SideA.Density = 0.0;
    EXPECT_THROW(TL(massless), EngineError);
}
