/*
 * Tests the transmission-loss models for plates that bend differently in two directions. They
 * cover the angular transmission coefficient and its Gauss–Legendre integration, the fine-band
 * loss curve between two critical frequencies, and the rib model, which is chosen only by
 * UseLamWindle within a range of rib ratios. They also cover the rib model's band-weighted dips
 * and its base curve. Fine-point arrays use index 0 as a slot the models leave alone.
 */
#include "engine/orthotropic_panels.h"

#include "engine/complex_number.h"
#include "engine/panel_properties.h"
#include "engine/single_panel.h"
#include "tests/engine/panel_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace panel_fixtures;

namespace {

// Computes the panel's mass, bending stiffness and cs first, because SinglePanelTL takes them as
// inputs.
FinePoints ProfiledTL(const TMultiLayer& panel, const TPanelContext& context)
{
    double m, B, cs;
    PanelMassStiffness(panel, m, B, cs);
    FinePoints tl;
    SinglePanelTL(panel, context, tl, m, B, cs);
    return tl;
}

// A trapezoidal profile whose rib ratio W/s is exactly `ratio` (web of 3-4-5 triangle, s = 0.05).
TPlate ProfileWithRibRatio(double ratio)
{
    TPlate p = Trapezoidal();
    p.Profile.RibH = 0.04;
    p.Profile.RibW = 0.05 * ratio;
    p.Profile.RibV = 0.05;
    // The pitch is derived from RibW and RibV plus 0.06, so changing the ratio keeps that
    // remainder of the pitch fixed.
    p.Profile.RibL = p.Profile.RibW + p.Profile.RibV + 0.06;
    return p;
}

} // namespace

TEST(OrthotropicPanels, TransmissionCoefficientEqualsTheComplexImpedanceForm)
{
    // τ = 1/|1 + Z·cosθ/809.48|² with Z = iωm''·(1 − (1 + iη)·v²·x²).
    for (double omegaMass : {10.0, 1e3, 1e6})
        for (double eta : {0.0, 0.01, 0.3})
            for (double v : {0.01, 0.5, 1.0, 3.0})
                for (double x : {0.0, 0.2, 0.7, 0.999}) {
                    const TComplex Q = 1.0 + TComplex::OneI * eta;
                    const TComplex Z = TComplex::OneI * omegaMass * (1.0 - Q * (v * v * x * x));
                    // x plays the part of sin²θ, so cosθ in the formula above becomes sqrt(1 − x).
                    const double expected = 1.0 / TComplex::AbsSqr(1.0 + Z * std::sqrt(1.0 - x) / 809.48);
                    // A relative tolerance keeps the check meaningful for both tiny and large
                    // coefficients.
                    EXPECT_NEAR(PlateTransmissionCoefficient(x, omegaMass, eta, v), expected,
                                1e-12 * expected);
                }
}

TEST(OrthotropicPanels, GaussLegendreRuleMatchesTheClosedFormWithoutBending)
{
    // With v = 0 the coefficient is 1/(1 + a²(1 − x)): check the rule on it against the closed form.
    const double c = 2.0 * std::numbers::pi * 100.0 * 10.0 / 809.48;
    // The closed form of the integral, ln((1 + c²)/(1 + c²/2))/c², serves as the exact reference.
    const double exact = std::log((1.0 + c * c) / (1.0 + c * c * 0.5)) / (c * c);
    EXPECT_NEAR(GaussLegendreIntegrate(0.5, 2.0 * std::numbers::pi * 100.0 * 10.0, 0.01, 0.0), exact, 1e-12);
}

TEST(OrthotropicPanels, WritesPointsOneTo120AndFollowsTheMassLawBelowCoincidence)
{
    FinePoints tl;
    tl.fill(-7.0);
    // With both critical frequencies equal at 2000 Hz the plate behaves isotropically; tl[0] was
    // pre-filled with −7 to show the model does not write it.
    OrthotropicPanelTL(tl, 15.0, 2000.0, 2000.0, 0.01);
    EXPECT_EQ(tl[0], -7.0);
    for (int k = 1; k < FinePointCount; ++k)
        ASSERT_TRUE(std::isfinite(tl[k]) && tl[k] > 0.0) << k;
    // 6 dB per doubling of frequency well below coincidence, a dip near it.
    EXPECT_NEAR(tl[40] - tl[28], 6.0, 0.5);
    EXPECT_LT(tl[FrequencyToPointIndex(2000.0)], tl[FrequencyToPointIndex(1000.0)]);
    // An orthotropic plate has its dip spread between its two critical frequencies.
    FinePoints ortho{};
    OrthotropicPanelTL(ortho, 15.0, 500.0, 2000.0, 0.01);
    // Moving the first critical frequency down to 500 Hz lowers the loss at 800 Hz by more than 3
    // dB compared with the plate whose two critical frequencies coincide.
    EXPECT_LT(ortho[FrequencyToPointIndex(800.0)], tl[FrequencyToPointIndex(800.0)] - 3.0);
}

TEST(OrthotropicPanels, RibModelOnlyWithinItsRangeAndWhenChosen)
{
    // The rib model applies to ratio 1.2 only; 0.5 and 3.0 lie outside its range.
    for (double ratio : {0.5, 3.0, 1.2}) {
        const TMultiLayer panel = Panel({ProfileWithRibRatio(ratio)});
        double m, B, cs;
        PanelMassStiffness(panel, m, B, cs);
        FinePoints orthotropic{};
        OrthotropicSinglePanelTL(panel, false, orthotropic, m, B);
        for (bool lamWindle : {false, true}) {
            FinePoints tl{};
            ProfiledPanelTL(panel, Element(2.7, 4.0, false, false, lamWindle), tl, m, B);
            const bool ribModel = lamWindle && ratio == 1.2;
            // The whole arrays are compared, so the profiled result must equal the orthotropic one
            // point for point whenever the rib model is not used.
            EXPECT_EQ(tl == orthotropic, !ribModel) << ratio << " " << lamWindle;
        }
    }
}

TEST(OrthotropicPanels, RibModelIsConstantOverEachBand)
{
    const TMultiLayer panel = Panel({ProfileWithRibRatio(1.2)});
    const FinePoints tl = ProfiledTL(panel, Element(2.7, 4.0, false, false, true));
    // Band b spans fine points 4b−2 to 4b+1, and every point in a band must equal its first point.
    for (int b = 1; b <= 24; ++b)
        for (int k = 4 * b - 1; k <= 4 * b + 1; ++k)
            EXPECT_EQ(tl[k], tl[4 * b - 2]) << b;
    EXPECT_EQ(tl[0], 0.0);
    for (double v : tl)
        EXPECT_TRUE(std::isfinite(v));
}

TEST(OrthotropicPanels, RibModeDipWeightsByBandDistance)
{
    const double fm = 1000.0, t = 0.0007, R = 1.4;
    // The expected full dip depths for modes 3 and 4 at t = 0.7 mm and R = 1.4; each case scales
    // them by a weight.
    const double depth3 = -(2.81 * R - 6.15 * 0.7 + 4.73);
    const double depth4 = -(7.13 * 0.7 + 21.3 * R - 27.4);
    struct Case {
        double f;
        double w3;
        double w4;
    };
    // The weights depend on how many bands f lies from 1000 Hz: the centre band gets the full dip,
    // 800 Hz gets a quarter for mode 3 and a half for mode 4, 1600 Hz gets a half for both, and
    // 1250 Hz and 2000 Hz get nothing.
    const Case cases[] = {
        {800.0, 0.25, 0.5}, {1000.0, 1.0, 1.0}, {1250.0, 0.0, 0.0}, {1600.0, 0.5, 0.5}, {2000.0, 0.0, 0.0}};
    for (const auto& c : cases) {
        EXPECT_NEAR(LamWindleDip3(fm, c.f, t, R), c.w3 * depth3, 1e-12) << c.f;
        EXPECT_NEAR(LamWindleDip4(fm, c.f, t, R), c.w4 * depth4, 1e-12) << c.f;
    }
    EXPECT_NEAR(LamWindleDip1(fm, 2000.0, t, R), -(3.45 * R - 0.9) / 6.0, 1e-12);
    // Mode 1 still has a dip at 2000 Hz but none at 2500 Hz.
    EXPECT_EQ(LamWindleDip1(fm, 2500.0, t, R), 0.0);
    EXPECT_NEAR(LamWindleDip2(fm, 630.0, t, R), -(3.74 * 0.7 + 29.4 * R - 30.5) / 4.0, 1e-12);
    EXPECT_NEAR(LamWindleDip5(fm, 1600.0, t, R), -(5.09 - 0.864 * R) / 2.0, 1e-12);
}

TEST(OrthotropicPanels, RibModelBaseCurveIsContinuousAtCoincidence)
{
    // Below fc1 the base rises 4 dB per octave; band bc takes the value above coincidence.
    spectrum bands{};
    LamWindleBaseTL(bands, 250.0, 6.0);
    const int bc = FrequencyToBandIndex(250.0);
    // Over the three bands just below bc, the base curve rises by 13.288·log10(2), about 4 dB.
    EXPECT_NEAR(bands[bc - 1] - bands[bc - 4], 13.288 * std::log10(2.0), 0.05);
    for (int b = 1; b <= 24; ++b)
        EXPECT_TRUE(std::isfinite(bands[b])) << b;
    // Only bands 1 to 24 are written; the slots at either end stay zero.
    EXPECT_EQ(bands[0], 0.0);
    EXPECT_EQ(bands[25], 0.0);
}
