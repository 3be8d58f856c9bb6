/*
 * Tests the leak transmission-loss models over the 28 bands. The Mechel radiation series are
 * compared with Bessel and Struve references. Other tests cover the Gomperts end-correction steps,
 * the slit length and 1 kHz corrections, area-weighted combining, seal masses, the Mechel slit
 * height limit, the position indices and the refusal of impossible leaks. The LeakTest fixture
 * builds a 2.7 m by 4 m wall and an infill, initialises the leak records from it and sets the unit
 * labels. Calc then runs CalcLeakTL, which fills lp.LeakTL and the areas.
 */
#include "engine/leak_models.h"

#include "engine/display_units.h"
#include "engine/engine_error.h"
#include "engine/interface_texts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace {

// A 2.7 m × 4 m wall with the program's start-up leak and a mineral-wool infill.
class LeakTest : public ::testing::Test {
  protected:
    // The infill is filled before Init, because InitLeakParameters copies it into the aperture and
    // slit records.
    void SetUp() override
    {
        element.Height = 2.7;
        element.Length = 4.0;
        mineralWool.Description = "Mineral wool";
        mineralWool.Thickness = 0.05;
        mineralWool.FlowResistivity = 10000;
        Init();
        SetUnitLabels(metric, texts);
    }

    // Also used to reset all three records between cases.
    void Init() { InitLeakParameters(lp, aperture, slit, mineralWool, 0.0001, 0.05, 4.7, 0.0001, 0.05); }

    // Returns a value only when the Mechel slit height had to be limited.
    std::optional<double> Calc() { return CalcLeakTL(lp, aperture, slit, element); }

    TPartition element;
    TInfill mineralWool;
    TDisplayUnits metric;
    TInterfaceTexts texts;
    TLeakageParameters lp;
    TMechelApertureRecord aperture;
    TMechelSlitRecord slit;
};

// (4/π)·∫₀¹ √(1 − t²)·sin(z·t) dt = 2·H1(z)/z, with t = sin θ and Simpson's rule.
double ReactanceByStruveIntegral(double z)
{
    constexpr int n = 2000;
    const double h = (std::numbers::pi / 2) / n;
    double sum = 0;
    for (int i = 0; i <= n; ++i) {
        const double theta = i * h;
        const double value = std::pow(std::cos(theta), 2) * std::sin(z * std::sin(theta));
        // The Simpson weights are 1, 4, 2, …, 4, 1, with the h/3 factor applied at the end.
        sum += value * (i == 0 || i == n ? 1 : (i % 2 == 1 ? 4 : 2));
    }
    return 4 / std::numbers::pi * sum * h / 3;
}

} // namespace

TEST(MechelRadiation, SeriesFollowTheBesselAndStruveFunctions)
{
    EXPECT_NEAR(MechelRadiationResistance(1.0), 0.1199, 5e-5);
    EXPECT_NEAR(MechelRadiationResistance(4.0), 1.033, 5e-4);
    // Up to z = 5 the series must match 1 − 2·J1(z)/z and the Struve integral to within 1e-9 and
    // 1e-7.
    for (double z : {0.01, 0.3, 1.0, 2.0, 3.0, 4.0, 4.9, 4.95, 5.0}) {
        SCOPED_TRACE(z);
        EXPECT_NEAR(MechelRadiationResistance(z), 1 - 2 * std::cyl_bessel_j(1.0, z) / z, 1e-9);
        EXPECT_NEAR(MechelRadiationReactance(z), ReactanceByStruveIntegral(z), 1e-7);
    }
    // Above z = 5 the asymptotic forms stay close to the functions.
    for (double z : {5.5, 8.0, 20.0}) {
        SCOPED_TRACE(z);
        EXPECT_NEAR(MechelRadiationResistance(z), 1 - 2 * std::cyl_bessel_j(1.0, z) / z, 0.01);
        EXPECT_NEAR(MechelRadiationReactance(z), ReactanceByStruveIntegral(z), 0.02);
    }
}

TEST_F(LeakTest, EveryMechelApertureFrom1To50mmGivesAPositiveResistanceAndAFiniteTL)
{
    lp.ApertureModel = MechelModel;
    for (int position = 0; position <= 2; ++position) {
        lp.APositionIndex = position;
        for (int mm = 1; mm <= 50; ++mm) {
            SCOPED_TRACE(std::to_string(mm) + " mm, position " + std::to_string(position));
            lp.radius = mm / 1000.0;
            ASSERT_NO_THROW(Calc());
            const TMechelImpedanceRecord impedance = MechelApertureRadiationImpedance(lp, aperture);
            // Each of the 28 bands, for every radius from 1 to 50 mm and each position index 0 to
            // 2.
            for (int b = 0; b < 28; ++b) {
                EXPECT_GT(impedance.Resistance[b], 0.0) << "band " << b;
                EXPECT_TRUE(std::isfinite(lp.LeakTL[b])) << "band " << b;
            }
        }
    }
}

TEST_F(LeakTest, A27mmApertureIsCalculatedInThe5kHzBand)
{
    lp.ApertureModel = MechelModel;
    lp.radius = 0.027;
    ASSERT_NO_THROW(Calc());
    // z = 2ka, where k = 2π·5000/343 and a = 0.027 m, which gives z ≈ 4.95, just below the switch
    // to the asymptotic forms at 5. Band 24 is the 5 kHz band.
    const double z = 2 * 2 * std::numbers::pi * 5000 / 343 * 0.027;
    EXPECT_NEAR(MechelApertureRadiationImpedance(lp, aperture).Resistance[24],
                1 - 2 * std::cyl_bessel_j(1.0, z) / z, 0.01);
}

TEST_F(LeakTest, GompertsApertureEndCorrectionStepsAtTheLowerBoundOfEachRange)
{
    struct Case {
        double x;
        double factor;
    };
    // Each x at a lower bound takes the new factor, and a value just below keeps the old one. For
    // example, 0.1249 gives 0.8217 while 0.125 gives 0.798, and 1.7499 still gives 0.503.
    for (Case c : {Case{0.1249, 0.8217}, Case{0.125, 0.798}, Case{0.375, 0.739}, Case{0.75, 0.606},
                   Case{1.25, 0.503}, Case{1.7499, 0.503}, Case{1.75, 0.428}, Case{10.0, 0.428}})
        EXPECT_EQ(GompertsApertureEndCorrection(c.x), c.factor) << "x = " << c.x;
}

TEST_F(LeakTest, GompertsSlitGains3dBBelowItsLengthResonanceAndBelow1kHz)
{
    lp.LeakType = SlitLeak;
    lp.height = 0.001;
    // 343/1000 ≈ 0.34 Hz lies below every band, so this spectrum has neither 3 dB gain and serves
    // as the reference.
    lp.length = 1000.0; // no band lies below 343/L
    Calc();
    const spectrum endless = lp.LeakTL;

    lp.length = 4.7; // 343/4.7 ≈ 73 Hz: the bands 20 to 63 Hz
    Calc();
    for (int b = 0; b < 28; ++b)
        EXPECT_NEAR(lp.LeakTL[b] - endless[b], b <= 5 ? 3.0 : 0.0, 1e-12) << "band " << b;

    lp.length = 0.2; // 1715 Hz: every band below 1 kHz
    Calc();
    // The length resonance is at 1715 Hz, so the 1 kHz limit decides. Bands 0 to 16 lie below 1
    // kHz and gain 3 dB, and band 17 and above do not.
    for (int b = 0; b < 28; ++b)
        EXPECT_NEAR(lp.LeakTL[b] - endless[b], b <= 16 ? 3.0 : 0.0, 1e-12) << "band " << b;
    // The leak area is slit height times slit length, and the wall area is element height times
    // length.
    EXPECT_DOUBLE_EQ(lp.LeakArea, 0.001 * 0.2);
    EXPECT_DOUBLE_EQ(lp.WallArea, 2.7 * 4.0);
}

TEST_F(LeakTest, CombiningWeighsElementAndLeakByTheirAreas)
{
    lp.WallArea = 10.0;
    // With no leak area the wall spectrum is returned unchanged, even with a leak TL of 0 dB.
    lp.LeakArea = 0.0;
    lp.LeakTL.fill(0.0);
    spectrum wall;
    for (int b = 0; b < 28; ++b)
        wall[b] = 20.0 + b;
    spectrum combined = wall;
    CombineWallAndLeakTL(lp, combined);
    for (int b = 0; b < 28; ++b)
        EXPECT_NEAR(combined[b], wall[b], 1e-9);

    lp.LeakArea = 0.001;
    lp.LeakTL = wall; // a leak as good as the wall changes nothing
    combined = wall;
    CombineWallAndLeakTL(lp, combined);
    for (int b = 0; b < 28; ++b)
        EXPECT_NEAR(combined[b], wall[b], 1e-9);

    lp.LeakTL.fill(0.0); // an open hole of 10 cm² in a 50 dB wall of 10 m²
    combined.fill(50.0);
    CombineWallAndLeakTL(lp, combined);
    // Total area is 10.001 m². Transmitted power is 0.001·10⁰ from the hole plus 10·10⁻⁵ from the
    // wall, which gives 10·log10(10.001/0.0011) ≈ 39.6 dB instead of 50.
    EXPECT_NEAR(combined[10], 10 * std::log10(10.001 / (0.001 + 10 * 1e-5)), 1e-9);

    lp.WallArea = 0.0;
    // A wall area of zero cannot weigh anything and must throw.
    EXPECT_THROW(CombineWallAndLeakTL(lp, combined), EngineError);
}

TEST_F(LeakTest, UnsealedMechelLeaksRadiateThroughTheOpeningAloneSealedOnesAddTheSealMass)
{
    lp.ApertureModel = MechelModel;
    lp.radius = 0.005;
    Calc();
    const TMechelImpedanceRecord openImpedance = MechelApertureRadiationImpedance(lp, aperture);
    for (int b = 0; b < 28; ++b) {
        // Unsealed, both sides equal the radiation impedance exactly.
        EXPECT_EQ(openImpedance.A[b], openImpedance.Zr[b]);
        EXPECT_EQ(openImpedance.B[b], openImpedance.Zr[b]);
    }
    const spectrum open = lp.LeakTL;

    aperture.Sealed = true;
    aperture.Mass1 = 2.0;
    aperture.Mass2 = 3.0;
    Calc();
    const TMechelImpedanceRecord sealed = MechelApertureRadiationImpedance(lp, aperture);
    const double omega = 2 * std::numbers::pi * ThirdOctaveCentres[17];
    // Sealing adds ω·m to the imaginary part on each side: mass 2 on A and mass 3 on B.
    EXPECT_NEAR(sealed.A[17].Imaginary - sealed.Zr[17].Imaginary, omega * 2.0, 1e-9);
    EXPECT_NEAR(sealed.B[17].Imaginary - sealed.Zr[17].Imaginary, omega * 3.0, 1e-9);
    // From band 10 upward the added mass raises the TL above that of the open hole.
    for (int b = 10; b < 28; ++b)
        EXPECT_GT(lp.LeakTL[b], open[b]) << "band " << b;
}

TEST_F(LeakTest, AMechelSlitTooHighIsLimitedOnceWithANotice)
{
    lp.LeakType = SlitLeak;
    lp.SlitModel = MechelModel;
    lp.height = 0.025;
    // The limited height returned is the notice: the caller tells the user.
    const std::optional<double> shown = Calc();
    ASSERT_TRUE(shown.has_value());
    EXPECT_DOUBLE_EQ(*shown, 0.02);
    EXPECT_DOUBLE_EQ(lp.height, 0.02);
    EXPECT_EQ(SlitHeightLimitMessage(metric, texts), "Slit height must be less than 21.000 (mm)");
    for (double value : lp.LeakTL)
        EXPECT_TRUE(std::isfinite(value));

    // The height is now 20 mm, within the limit, so a second run reports nothing.
    EXPECT_FALSE(Calc().has_value());

    lp.SlitModel = GompertsModel; // the open-slit model has no such limit
    lp.height = 0.025;
    EXPECT_FALSE(Calc().has_value());
    EXPECT_DOUBLE_EQ(lp.height, 0.025);

    TDisplayUnits imperial; // the limit in the user's units
    imperial.UnitsOfMeasurement = 1;
    TInterfaceTexts imperialTexts;
    SetUnitLabels(imperial, imperialTexts);
    // 21 mm / 25.4 mm per inch ≈ 0.827 in.
    EXPECT_EQ(SlitHeightLimitMessage(imperial, imperialTexts), "Slit height must be less than 0.827 (in)");
}

TEST_F(LeakTest, PositionsFollowTheDialogIndexOfTheLeakKindCalculated)
{
    // Each leak kind copies only its own dialog index. An aperture run sets APosition and leaves
    // SPosition, and a slit run sets SPosition.
    lp.APositionIndex = 2;
    lp.SPositionIndex = 1;
    lp.APosition = 0;
    lp.SPosition = 0;
    Calc();
    EXPECT_EQ(lp.APosition, 2);
    EXPECT_EQ(lp.SPosition, 0);
    lp.LeakType = SlitLeak;
    Calc();
    EXPECT_EQ(lp.SPosition, 1);

    // A corner aperture (factor 0.5) lets more through than one in the middle (factor 2).
    lp.LeakType = ApertureLeak;
    lp.radius = 0.01;
    lp.APositionIndex = 0;
    Calc();
    const spectrum middle = lp.LeakTL;
    lp.APositionIndex = 2;
    Calc();
    // Compared in band 10, the corner aperture (index 2) gives a lower TL than the middle one
    // (index 0).
    EXPECT_LT(lp.LeakTL[10], middle[10]);
}

TEST_F(LeakTest, ImpossibleLeaksRaiseAnErrorAndKeepTheLastResult)
{
    Calc();
    const spectrum last = lp.LeakTL;
    struct Case {
        const char* name;
        // The captureless lambdas below convert to this plain function pointer.
        void (*change)(TLeakageParameters&, TMechelApertureRecord&);
    };
    const Case cases[] = {
        {"zero radius", [](TLeakageParameters& p, TMechelApertureRecord&) { p.radius = 0; }},
        {"negative aperture depth",
         [](TLeakageParameters& p, TMechelApertureRecord&) { p.aperturedepth = -0.01; }},
        {"zero slit height",
         [](TLeakageParameters& p, TMechelApertureRecord&) { p.LeakType = SlitLeak, p.height = 0; }},
        {"zero slit length",
         [](TLeakageParameters& p, TMechelApertureRecord&) { p.LeakType = SlitLeak, p.length = 0; }},
        {"unknown model", [](TLeakageParameters& p, TMechelApertureRecord&) { p.ApertureModel = 2; }},
        {"unknown leak kind", [](TLeakageParameters& p, TMechelApertureRecord&) { p.LeakType = 2; }},
        {"Mechel infill without flow resistivity",
         [](TLeakageParameters& p, TMechelApertureRecord& a) {
             // The comma operator sets both the model and the infill's flow resistivity in one
             // statement.
             p.ApertureModel = MechelModel, a.Infill.FlowResistivity = 0;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Init();
        // The last good result is put back after Init, so the check can tell whether the failing
        // Calc wrote to it.
        lp.LeakTL = last;
        c.change(lp, aperture);
        EXPECT_THROW(Calc(), EngineError);
        // A refused leak must leave the previous spectrum in place.
        EXPECT_EQ(lp.LeakTL, last);
    }
}

TEST_F(LeakTest, InitialisationSetsDimensionsModelsAndTheFirstAbsorberAsInfill)
{
    lp.APosition = 2;
    lp.LeakSealed = true;
    lp.mass1 = 5;
    slit.Sealed = true;
    slit.Mass1 = 4;
    // The depth arguments, 0.01 here, go to aperturedepth and slitdepth. The leak kind and model
    // are reset, the slit seal and mass are cleared, and the infill is copied into both records.
    InitLeakParameters(lp, aperture, slit, mineralWool, 0.0001, 0.01, 4.7, 0.0001, 0.01);
    EXPECT_EQ(lp.aperturedepth, 0.01);
    EXPECT_EQ(lp.slitdepth, 0.01);
    EXPECT_EQ(lp.LeakType, ApertureLeak);
    EXPECT_EQ(lp.ApertureModel, GompertsModel);
    EXPECT_FALSE(slit.Sealed);
    EXPECT_EQ(slit.Mass1, 0.0);
    EXPECT_EQ(aperture.Infill.FlowResistivity, 10000.0);
    EXPECT_EQ(slit.Infill.Description, "Mineral wool");
    // What the project file keeps is not touched.
    EXPECT_EQ(lp.APosition, 2);
    EXPECT_TRUE(lp.LeakSealed);
    EXPECT_EQ(lp.mass1, 5.0);
}
