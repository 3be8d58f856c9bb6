/*
 * Checks the single-leaf transmission-loss engine: full TL over the fine frequency points, its
 * third-octave bands, and the separate terms the result is built from (finite-size correction,
 * core resonance dip, coincidence approach term, oblique incidence and radiation efficiencies).
 * Panels come from the panel_fixtures builders, and results are compared with closed forms written
 * out here, such as a mass law and the finite-size formula. Most tests pass a TMultiLayer through
 * TL or through a single term into a FinePoints array. They then either fold it to a spectrum with
 * PointsToThirdTL or read single points by index.
 */
#include "engine/single_panel.h"

#include "engine/acoustic_constants.h"
#include "engine/engine_error.h"
#include "engine/panel_properties.h"
#include "tests/engine/panel_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

using namespace panel_fixtures;

namespace {

// Folds the fine-point TL of a panel into a third-octave spectrum, using the default context of
// the one-argument TL.
spectrum Bands(const TMultiLayer& panel)
{
    spectrum s{};
    PointsToThirdTL(TL(panel), s);
    return s;
}

// The band between first and last with the lowest TL.
int DipBand(const spectrum& s, int first, int last)
{
    // Starts at first and replaces only on a strictly lower value, so on a tie the lowest-numbered
    // band wins.
    int lowest = first;
    for (int b = first; b <= last; ++b)
        if (s[b] < s[lowest])
            lowest = b;
    return lowest;
}

// Closed-form mass law for surface mass m at frequency f; the tests below expect the engine to
// match it to 1e-9 below coincidence, so any change to the engine's mass law breaks them.
double MassLaw(double m, double f)
{
    return 10.0 * std::log10(m * f * m * f + 68661.1349817834) - 48.0;
}

// A limp heavy sheet: coincidence far above the list.
TSheetMaterial Lead(double t)
{
    // Density 11300 times thickness gives the surface mass: 0.001 m is 11.3 kg/m² and 0.002 m is
    // 22.6 kg/m², the values the mass-law tests rely on.
    return Sheet(11300.0, 1.6e10, t, 0.05);
}

struct KindCase {
    const char* name;
    TMultiLayer panel;
};

// A fresh vector is built on each call, so the first test rebuilds all nine panels for every flag
// set; lined, a two-sheet gypsum layer, is the second layer of both the orthotropic and the
// trapezoidal case.
std::vector<KindCase> EveryKind()
{
    TPlate ortho = Orthotropic(4.0);
    TPlate lined = Layer(Gypsum(), 2);
    return {
        {"isotropic", Panel({Layer(Gypsum(), 2)})},
        {"glass", Panel({Layer(Glass())})},
        {"masonry", Panel({Layer(Sheet(1800.0, 1.5e10, 0.19, 0.015))})},
        {"orthotropic", Panel({ortho, lined})},
        {"elastic core", Panel({Sandwich(MatType::ElasticCore)})},
        {"inelastic core", Panel({Sandwich(MatType::InElasticCore)})},
        {"trapezoidal", Panel({Trapezoidal(), lined})},
        {"corrugated", Panel({Corrugated()})},
        {"composite deck", Panel({CompositeDeck()})},
    };
}

} // namespace

TEST(SinglePanel, EveryKindGivesFiniteResultsWithPointZeroAtZero)
{
    // Every combination of the Sewell, edge-damping and Lam + Windle settings.
    for (int flags = 0; flags < 8; ++flags) {
        // Bits 0, 1 and 2 of flags feed the three booleans in turn, so flags 0 to 7 cover all
        // eight on/off combinations.
        const TPanelContext context = Element(2.7, 4.0, (flags & 1) != 0, (flags & 2) != 0, (flags & 4) != 0);
        for (const KindCase& c : EveryKind()) {
            const FinePoints tl = TL(c.panel, context);
            // Point 0 must be exactly zero, not merely small.
            EXPECT_EQ(tl[0], 0.0) << c.name;
            for (int k = 0; k < FinePointCount; ++k)
                ASSERT_TRUE(std::isfinite(tl[k])) << c.name << " point " << k;
            spectrum s{};
            PointsToThirdTL(tl, s);
            // Only bands 4 to 24 are bounded; bands outside that range are not checked.
            for (int b = 4; b <= 24; ++b) {
                EXPECT_GT(s[b], -10.0) << c.name << " band " << b;
                EXPECT_LT(s[b], 120.0) << c.name << " band " << b;
            }
        }
    }
}

TEST(SinglePanel, MassLawRisesSixDecibelsPerDoublingOfMass)
{
    // 2 mm and 4 mm lead differ only in surface mass, 22.6 against 45.2 kg/m², so below
    // coincidence the gap is 20·log10(2) ≈ 6.02 dB.
    const FinePoints one = TL(Panel({Layer(Lead(0.002))}));
    const FinePoints two = TL(Panel({Layer(Lead(0.004))}));
    // Points 40 to 100 in steps of 6; point k + 12 is read too, so the highest point read is 112.
    for (int k = 40; k <= 100; k += 6) {
        EXPECT_NEAR(two[k] - one[k], 6.02, 0.06) << FrequencyPoints[k];
        // and 6 dB per doubling of frequency
        EXPECT_NEAR(one[k + 12] - one[k], 6.02, 0.06) << FrequencyPoints[k];
    }
}

TEST(SinglePanel, CoincidenceDipOfGlassAndGypsumBoard)
{
    // 6 mm glass: dip in the 1.6 to 2.5 kHz bands; 12.5 mm gypsum board: 2.5 to 3.15 kHz.
    const spectrum glass = Bands(Panel({Layer(Glass())}));
    // The glass dip must land in band 19, 20 or 21 and lie more than 8 dB under band 17, the first
    // band searched.
    const int glassDip = DipBand(glass, 17, 24);
    EXPECT_GE(glassDip, 19);
    EXPECT_LE(glassDip, 21);
    EXPECT_GT(glass[17] - glass[glassDip], 8.0);
    const spectrum gypsum = Bands(Panel({Layer(Gypsum())}));
    const int gypsumDip = DipBand(gypsum, 17, 24);
    EXPECT_GE(gypsumDip, 21);
    EXPECT_LE(gypsumDip, 22);

    // The point of fc carries the resonant law, below the mass law before it.
    const TMultiLayer panel = Panel({Layer(Glass())});
    // kc is the fine point holding fc; the point before it must still equal the mass law for the
    // 15 kg/m² of Glass(), and kc itself must drop more than 5 dB below that.
    const int kc = FrequencyToPointIndex(CriticalFrequency(panel));
    const FinePoints tl = TL(panel);
    EXPECT_NEAR(tl[kc - 1], MassLaw(15.0, FrequencyPoints[kc - 1]), 1e-9);
    EXPECT_LT(tl[kc], tl[kc - 1] - 5.0);
}

TEST(SinglePanel, CoincidenceAboveTheListLeavesOnlyTheLastPointResonant)
{
    // With 1 mm lead every point from 1 to 119 is pure mass law at 11.3 kg/m², and only point 120,
    // the last, must differ by more than 1 dB.
    const FinePoints tl = TL(Panel({Layer(Lead(0.001))}));
    for (int k = 1; k <= 119; ++k)
        ASSERT_NEAR(tl[k], MassLaw(11.3, FrequencyPoints[k]), 1e-9) << k;
    EXPECT_GT(std::abs(tl[120] - MassLaw(11.3, FrequencyPoints[120])), 1.0);
}

TEST(SinglePanel, ThickPlatesFollowTheShearLawAboveHalfTheShearFrequency)
{
    // Above coincidence a bending panel gains about 9 dB an octave; a thick
    // panel moving in shear (cs > 343 m/s) only about 6 dB.
    const FinePoints thick = TL(Panel({Layer(Sheet(2300.0, 3.0e10, 0.2, 0.01))}));
    // Points 92 and 104 are an octave apart; 0.2 m of 2300 kg/m³ sheet gains about 5.6 dB over
    // that octave, against the 8.6 dB of the soft bending panel below.
    EXPECT_NEAR(thick[104] - thick[92], 5.6, 0.6);
    const TMultiLayer soft = Panel({Layer(Sheet(1000.0, 4.0e8, 0.05, 0.01))});
    double m, B, cs;
    PanelMassStiffness(soft, m, B, cs);
    // Guards the premise of the comparison: the soft panel must stay at or below 343 m/s to serve
    // as the bending-law case.
    ASSERT_LE(cs, 343.0);
    const FinePoints tl = TL(soft);
    EXPECT_NEAR(tl[104] - tl[92], 8.6, 0.6);
}

TEST(SinglePanel, FiniteSizeCorrectionTouchesOnlyItsRange)
{
    const TMultiLayer panel = Panel({Layer(Glass())});
    FinePoints zero{};
    {
        FinePoints tl = zero;
        // With the first Element flag off, the correction leaves tl untouched even with a 2000 Hz
        // limit.
        FiniteSizeCorrection(panel, Element(2.7, 4.0, false).Partition, tl, 2000.0);
        EXPECT_EQ(tl, zero);
    }
    const TPartition partition = Element(2.7, 4.0, true).Partition;
    FinePoints tl = zero;
    FiniteSizeCorrection(panel, partition, tl, 2000.0);
    const int n = FrequencyToPointIndex(2000.0);
    // The correction writes only points 14 up to, but not including, the point of the limit
    // frequency, and every one of those must be nonzero.
    for (int k = 0; k < FinePointCount; ++k) {
        if (k < 14 || k >= n)
            EXPECT_EQ(tl[k], 0.0) << k;
        else
            EXPECT_NE(tl[k], 0.0) << k;
    }
    // Below point 15 of the limit frequency nothing happens at all.
    FinePoints low = zero;
    FiniteSizeCorrection(panel, partition, low, 40.0);
    EXPECT_EQ(low, zero);
}

TEST(SinglePanel, FiniteSizeTermOfOrdinaryPartitionsIsUnchanged)
{
    const TMultiLayer panel = Panel({Layer(Glass())});
    for (double side : {1.3, 2.0, 3.3}) {
        FinePoints tl{};
        // Partitions measure side by 1.2·side, so S = 1.2·side² and rootArea is √S.
        FiniteSizeCorrection(panel, Element(side, side * 1.2, true).Partition, tl, 2000.0);
        const double rootArea = std::sqrt(side * side * 1.2);
        for (int k = 14; k < FrequencyToPointIndex(2000.0); ++k) {
            const double f = FrequencyPoints[k];
            const double k0 = 2.0 * std::numbers::pi * f / 343.0;
            const double logSize = std::log(k0 * rootArea);
            // Points where ln(k0·√S) is under 0.5 are skipped here; the next test bounds them.
            // Example: side 2.0 gives √S ≈ 2.19, and at 100 Hz k0 ≈ 1.83, so ln(4.01) ≈ 1.39 and
            // the point is checked.
            if (logSize < 0.5)
                continue;
            // The first two terms form the size term, and the last rolls it off toward the limit
            // frequency: at f = 2000 Hz the bracket becomes 5η.
            const double expected = 5.0 - 10.0 * std::log10(logSize) +
                                    20.0 * std::log10(1.0 - (1.0 - 5.0 * PanelLossFactor(panel, f, false)) *
                                                                std::pow(f / 2000.0, 2));
            EXPECT_NEAR(tl[k], expected, 1e-12) << side << " " << k;
        }
    }
}

TEST(SinglePanel, SmallPartitionsGetABoundedFiniteSizeTerm)
{
    // A 1.2 m × 1.2 m window: the term stays finite and never exceeds the
    // value at ln(k0·√S) = 0.5; smaller partitions never get less than larger ones.
    const TMultiLayer panel = Panel({Layer(Glass())});
    // Starts huge so that the first and smallest partition passes; sizes then rise, and the value
    // at point 14 must never grow with size.
    double previous = 1e9;
    for (double side : {0.3, 0.6, 0.9, 1.2, 1.25, 1.3, 1.5, 2.0, 3.0}) {
        FinePoints tl{};
        FiniteSizeCorrection(panel, Element(side, side, true).Partition, tl, 10000.0);
        for (int k = 14; k < 108; ++k) {
            ASSERT_TRUE(std::isfinite(tl[k])) << side << " " << k;
            // 5 + 10·log10(2) ≈ 8.01 dB, since −10·log10(0.5) = 10·log10(2).
            EXPECT_LE(tl[k], 5.0 + 10.0 * std::log10(2.0) + 1e-9) << side << " " << k;
        }
        EXPECT_LE(tl[14], previous + 1e-12) << side;
        previous = tl[14];
    }
    // The full TL of every kind on a 1.2 m window must stay finite at every point, point 0
    // included.
    const TPanelContext window = Element(1.2, 1.2, true);
    for (const auto& c : EveryKind()) {
        const FinePoints tl = TL(c.panel, window);
        for (double v : tl)
            ASSERT_TRUE(std::isfinite(v)) << c.name;
    }
}

TEST(SinglePanel, CoreResonanceDipIsLimited)
{
    TPlate layer = Sandwich(MatType::ElasticCore);
    layer.Core.eta = 0.001; // a sharp resonance
    const TMultiLayer panel = Panel({layer});
    FinePoints tl{};
    // The dip goes into a zeroed array, so tl holds the dip term alone. Its floor must be exactly
    // −20 dB, its highest value the core Plateau, and the dilatational resonance point must sit on
    // the floor.
    ApplyCoreResonanceDip(panel, tl);
    double deepest = 0.0, highest = 0.0;
    for (double v : tl) {
        deepest = std::min(deepest, v);
        highest = std::max(highest, v);
    }
    EXPECT_DOUBLE_EQ(deepest, -20.0);
    EXPECT_DOUBLE_EQ(highest, layer.Core.Plateau);
    const int k0 = FrequencyToPointIndex(DilatationalResonance(layer));
    EXPECT_DOUBLE_EQ(tl[k0], -20.0);
}

TEST(SinglePanel, CoincidenceApproachTermVanishesFromCoincidenceUp)
{
    const TMultiLayer panel = Panel({Layer(Glass())});
    const double fc = CriticalFrequency(panel);
    // The term is an approach-only dip: exactly zero from fc up, more than 5 dB deep at 0.9·fc,
    // and within 0.01 dB of zero two decades below fc.
    EXPECT_EQ(CoincidenceApproachTerm(panel, fc, false), 0.0);
    EXPECT_EQ(CoincidenceApproachTerm(panel, 3.0 * fc, false), 0.0);
    EXPECT_LT(CoincidenceApproachTerm(panel, 0.9 * fc, false), -5.0);
    EXPECT_NEAR(CoincidenceApproachTerm(panel, 0.01 * fc, false), 0.0, 0.01);
}

TEST(SinglePanel, AccuracyBySheetCountAndKind)
{
    struct Case {
        TMultiLayer panel;
        double accuracy;
    };
    // One gypsum sheet and the composite deck give 1.6, gypsum plus glass gives 1.8, and the
    // orthotropic, sandwich and corrugated kinds give 2.6; the 1e-12 tolerance makes these exact
    // matches.
    const Case cases[] = {
        {Panel({Layer(Gypsum())}), 1.6},  {Panel({Layer(Gypsum(), 2), Layer(Glass())}), 1.8},
        {Panel({Orthotropic(2.0)}), 2.6}, {Panel({Sandwich(MatType::ElasticCore)}), 2.6},
        {Panel({Corrugated()}), 2.6},     {Panel({CompositeDeck()}), 1.6},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(SinglePanelAccuracy(c.panel), c.accuracy, 1e-12);
}

TEST(SinglePanel, PanelWithoutMassOrStiffnessIsRefused)
{
    const TPanelContext context = Element();
    // Zero density, modulus, thickness and loss leave no mass or stiffness; both SinglePanelTL and
    // ObliqueIncidenceTL must throw EngineError rather than return a curve.
    const TMultiLayer empty = Panel({Layer(Sheet(0.0, 0.0, 0.0, 0.0))});
    FinePoints tl{};
    EXPECT_THROW(SinglePanelTL(empty, context, tl, 0.0, 0.0, 0.0), EngineError);
    EXPECT_THROW(ObliqueIncidenceTL(empty, context.Partition, tl, 0.0, 0.0, 0.0, 0.5), EngineError);
    // Real mass but zero modulus: the B that PanelMassStiffness derives is passed in, and this
    // limp sheet must be refused too.
    const TMultiLayer limp = Panel({Layer(Sheet(1000.0, 0.0, 0.01, 0.01))});
    double m, B, cs;
    PanelMassStiffness(limp, m, B, cs);
    EXPECT_THROW(SinglePanelTL(limp, context, tl, m, B, cs), EngineError);
}

TEST(SinglePanel, ObliqueIncidenceFillsPointsOneToHundred)
{
    const TPartition partition = Element().Partition;
    const TMultiLayer panel = Panel({Layer(Glass())});
    double m, B, cs;
    PanelMassStiffness(panel, m, B, cs);
    for (double theta : {0.0, 0.5, 1.2, 1.5}) {
        FinePoints tl;
        // −7 marks points the function must not write. Point 0 and points 101 onward keep it,
        // while points 1 to 100 get positive, finite TL at every angle up to 1.5 rad.
        tl.fill(-7.0);
        ObliqueIncidenceTL(panel, partition, tl, m, B, cs, theta);
        EXPECT_EQ(tl[0], -7.0);
        for (int k = 101; k < FinePointCount; ++k)
            EXPECT_EQ(tl[k], -7.0);
        for (int k = 1; k <= 100; ++k) {
            ASSERT_TRUE(std::isfinite(tl[k])) << theta << " " << k;
            EXPECT_GT(tl[k], 0.0) << theta << " " << k;
        }
    }
    // The dip lies where the trace of the incident wave matches the bending wave: fc/sin²θ.
    for (double theta : {1.0, 1.3}) {
        FinePoints tl{};
        ObliqueIncidenceTL(panel, partition, tl, m, B, cs, theta);
        // The search covers only points 60 to 100. For θ = 1.0, sin²θ ≈ 0.708, so the dip is
        // expected near 1.41·fc, within 3 points.
        int lowest = 60;
        for (int k = 60; k <= 100; ++k)
            if (tl[k] < tl[lowest])
                lowest = k;
        const double fTrace = CriticalFrequency(panel) / std::pow(std::sin(theta), 2);
        EXPECT_NEAR(lowest, FrequencyToPointIndex(fTrace), 3) << theta;
    }
}

TEST(SinglePanel, RadiationEfficienciesStayWithinTheirLimits)
{
    // A 3.2 m square plate with fc = 2000 Hz; k0l is the acoustic wavenumber times the side.
    const double fc = 2000.0, l = 3.2;
    for (int k = 1; k <= 120; ++k) {
        const double f = FrequencyPoints[k];
        const double k0l = 2.0 * std::numbers::pi * f / 343.0 * l;
        EXPECT_LE(RadiationEfficiency(f, fc, l, l), 2.0) << f;
        EXPECT_GT(RadiationEfficiency(f, fc, l, l), 0.0) << f;
        for (double theta : {0.0, 0.3, 0.8, 1.4}) {
            // Both angular efficiencies are capped by √(k0l/8), with 1e-15 slack for rounding.
            EXPECT_LE(StripRadiationEfficiency(theta, k0l), std::sqrt(k0l / 8.0) + 1e-15);
            EXPECT_LE(AngularRadiationEfficiency(theta, k0l, ShearCorrectedBendingSpeed(f, 2700.0, 7000.0)),
                      std::sqrt(k0l / 8.0) + 1e-15);
        }
    }
    // At exactly fc, a 1 m square plate reaches the cap of 2.
    EXPECT_DOUBLE_EQ(RadiationEfficiency(fc, fc, 1.0, 1.0), 2.0);
    // Far above coincidence every plate radiates like a piston.
    EXPECT_NEAR(RadiationEfficiency(100.0 * fc, fc, l, l), 1.0, 0.01);
    // The bending-wave speed tends to the thin-plate speed below the shear frequency and to cs above.
    EXPECT_NEAR(ShearCorrectedBendingSpeed(10.0, 2700.0, 1e6), 2700.0 * std::sqrt(10.0 / 1e6), 0.01);
    EXPECT_NEAR(ShearCorrectedBendingSpeed(1e8, 2700.0, 1000.0), 2700.0, 1.0);
}
