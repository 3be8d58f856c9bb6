/*
 * Checks how sheet and layer properties combine into panel values. It covers surface mass, bending
 * and directional stiffness, critical frequencies, loss factors, shear correction, sandwich and
 * composite-deck stiffness, plate mode frequencies and connection widths. A layer with several
 * linings counts its mass once per lining, but not its own sheet stiffness, which belongs to one
 * sheet. A layer with no linings adds nothing to the panel.
 */
#include "engine/panel_properties.h"

#include "engine/acoustic_constants.h"
#include "tests/engine/panel_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace panel_fixtures;

TEST(PanelProperties, SheetCountScalesMassButNotSheetStiffness)
{
    const TSheetMaterial g = Gypsum();
    // The critical frequency of a sheet follows from its density, Young's modulus and thickness,
    // scaled by CoincidenceConstant.
    EXPECT_DOUBLE_EQ(SheetCriticalFrequency(g),
                     CoincidenceConstant *
                         std::sqrt(12.0 * g.Density / (g.YoungsModulus * g.Thickness * g.Thickness)));

    const TPlate two = Layer(g, 2);
    EXPECT_DOUBLE_EQ(PlateSurfaceMass(two), 2.0 * SheetSurfaceMass(g));
    // With two linings, PlateSheetBendingStiffness still gives the stiffness of one sheet.
    EXPECT_DOUBLE_EQ(PlateSheetBendingStiffness(two), SheetBendingStiffness(g));
    const TMultiLayer panel = Panel({two});
    // The panel's bending stiffness sums both linings as loose sheets.
    EXPECT_DOUBLE_EQ(BendingStiffness(panel), 2.0 * SheetBendingStiffness(g));
    // The panel thickness is 2 × 12.5 mm.
    EXPECT_DOUBLE_EQ(PanelThickness(panel), 0.025);
}

TEST(PanelProperties, CriticalFrequenciesOfCommonSheets)
{
    // Published coincidence frequencies: 6 mm float glass about 2 kHz, 12.5 mm gypsum board 2.5 to 3.2 kHz.
    const double glass = CriticalFrequency(Panel({Layer(Glass())}));
    EXPECT_GT(glass, 1900.0);
    EXPECT_LT(glass, 2200.0);
    const double gypsum = CriticalFrequency(Panel({Layer(Gypsum())}));
    EXPECT_GT(gypsum, 2500.0);
    EXPECT_LT(gypsum, 3200.0);
    // Two separate boards keep the critical frequency of one.
    EXPECT_NEAR(CriticalFrequency(Panel({Layer(Gypsum(), 2)})), gypsum, 1e-9 * gypsum);
}

TEST(PanelProperties, CoincidenceProductIsIndependentOfThicknessAndInvertible)
{
    // The product fc·m'' depends only on Young's modulus and density, so all three thicknesses
    // give the same value, and YoungsModulusFromCoincidence recovers 2.5e9 from it.
    const double fcm = CriticalFrequencyMassProduct(2.5e9, 690.0);
    for (double t : {0.0095, 0.0125, 0.016}) {
        const TSheetMaterial s = Sheet(690.0, 2.5e9, t, 0.01);
        EXPECT_NEAR(SheetCriticalFrequency(s) * SheetSurfaceMass(s), fcm, 1e-6 * fcm);
    }
    EXPECT_NEAR(YoungsModulusFromCoincidence(690.0, fcm), 2.5e9, 1.0);
}

TEST(PanelProperties, EdgeDampingChangesOnlyTheEdgeDivisor)
{
    const TPlate layer = Layer(Sheet(1000.0, 1e9, 0.01, 0.02)); // 10 kg/m²
    const bool damped = true;
    // With edge damping, 100 Hz adds 0.002 to the material's 0.02.
    EXPECT_NEAR(PlateLossFactor(layer, 100.0, damped), 0.02 + 0.002, 1e-12);
    EXPECT_NEAR(SheetLossFactor(layer.SideA, 100.0, damped), 0.022, 1e-12);
    // Without edge damping, the added term depends on the 10 kg/m² mass: 10/1200/10, about
    // 0.00083.
    EXPECT_NEAR(PlateLossFactor(layer, 100.0, !damped), 0.02 + 10.0 / 1200.0 / 10.0, 1e-12);
}

TEST(PanelProperties, ShearCorrectionStartsAtHalfTheShearFrequency)
{
    const TMultiLayer panel = Panel({Layer(Sheet(2300.0, 3.0e10, 0.2, 0.01))});
    const double fs = PanelShearFrequency(panel);
    // Below half the shear frequency there is no correction at all.
    EXPECT_EQ(ShearCorrection(panel, 0.499 * fs), 0.0);
    EXPECT_EQ(ShearCorrection(panel, 0.01 * fs), 0.0);
    // At the shear frequency the correction is −3.0103 dB, which equals −10·log10(2).
    EXPECT_NEAR(ShearCorrection(panel, fs), -3.0103, 1e-4);
    EXPECT_LT(ShearCorrection(panel, 4.0 * fs), -9.0);
}

TEST(PanelProperties, CriticalFrequenciesByKind)
{
    const TMultiLayer ortho = Panel({Orthotropic(4.0)});
    // For an orthotropic layer with ratio 4, the first critical frequency is half the isotropic
    // one, consistent with the square root of that ratio.
    EXPECT_DOUBLE_EQ(CriticalFrequency1(ortho), CriticalFrequency(ortho) / 2.0);
    EXPECT_DOUBLE_EQ(CriticalFrequency2(ortho), CriticalFrequency(ortho));
    for (MatType sort : {MatType::ElasticCore, MatType::InElasticCore}) {
        const TMultiLayer cored = Panel({Sandwich(sort)});
        // Cored sandwich layers report no critical frequencies, only zeros.
        EXPECT_EQ(CriticalFrequency1(cored), 0.0);
        EXPECT_EQ(CriticalFrequency2(cored), 0.0);
    }
    // Profiled sheets: stiff along the ribs, so the first critical frequency is far lower.
    for (const TPlate& layer : {Trapezoidal(), Corrugated(), CompositeDeck()}) {
        const TMultiLayer panel = Panel({layer});
        EXPECT_LT(CriticalFrequency1(panel), CriticalFrequency2(panel)) << static_cast<int>(layer.Sort);
        EXPECT_GT(CriticalFrequency1(panel), 0.0);
    }
}

TEST(PanelProperties, ProfiledLayerCountsOnceInTheDirectionalStiffness)
{
    const TPlate gypsum = Layer(Gypsum());
    const TMultiLayer one = Panel({Trapezoidal(1), gypsum});
    const TMultiLayer two = Panel({Trapezoidal(2), gypsum});
    // A profiled layer with two linings gives the same directional stiffness as one, while its
    // mass in the last check still counts twice.
    EXPECT_DOUBLE_EQ(BendingStiffness1(two), BendingStiffness1(one));
    EXPECT_DOUBLE_EQ(BendingStiffness1(one),
                     PlateBendingStiffnessStrong(Trapezoidal()) + SheetBendingStiffness(Gypsum()));
    EXPECT_DOUBLE_EQ(SurfaceMass(two), 2.0 * PlateSurfaceMass(Trapezoidal()) + SheetSurfaceMass(Gypsum()));
}

TEST(PanelProperties, TrapezoidalSheetAcrossTheRibsIsNearlyAFlatSheet)
{
    // Across the ribs a profiled sheet bends about like the flat sheet; it is
    // not tens of times stiffer. Along the ribs it is orders of magnitude stiffer.
    for (double pitch : {0.1, 0.2, 0.333}) {
        TPlate p = Trapezoidal();
        p.Profile.RibL = pitch;
        const double flat = SheetBendingStiffness(p.SideA);
        const double weak = PlateBendingStiffnessWeak(p);
        // Across the ribs the stiffness is within 5 % of the flat sheet at every pitch tried, but
        // along the ribs it is over a thousand times greater.
        EXPECT_GE(weak, flat) << pitch;
        EXPECT_LT(weak, 1.05 * flat) << pitch;
        EXPECT_GT(PlateBendingStiffnessStrong(p), 1000.0 * flat) << pitch;
    }
    // The developed length of the profile adds to the mass.
    const TPlate p = Trapezoidal();
    // Each web is the hypotenuse of a 0.035 rise over a run of (0.2 − 0.1 − 0.04)/2 = 0.03. The
    // developed width per 0.2 pitch is 2·slope + 0.14, which scales the flat sheet's mass.
    const double slope = std::hypot(0.035, (0.2 - 0.1 - 0.04) / 2.0);
    EXPECT_NEAR(PlateSurfaceMass(p), SheetSurfaceMass(p.SideA) * (2.0 * slope + 0.14) / 0.2, 1e-12);
}

TEST(PanelProperties, SandwichStiffnessLiesBetweenLooseAndBondedSkins)
{
    const TPlate elastic = Sandwich(MatType::ElasticCore);
    const TPlate bonded = Sandwich(MatType::InElasticCore);
    const double skinsAlone = 2.0 * SheetBendingStiffness(elastic.SideA);
    const double B = PlateSheetBendingStiffness(elastic);
    // The sandwich's stiffness must exceed the two skins bending alone and stay within 1 % above
    // the bonded-core version.
    EXPECT_GT(B, skinsAlone);
    EXPECT_LT(B, PlateSheetBendingStiffness(bonded) * 1.01);
    // The thickness is the 0.05 core plus two 0.5 mm skins, and SkinsThickness counts only the
    // skins.
    EXPECT_DOUBLE_EQ(SheetThickness(elastic), 0.051);
    EXPECT_DOUBLE_EQ(SkinsThickness(elastic), 0.001);

    // Skins 3.925 kg/m² each on a 2 kg/m² core: a mass-spring-mass resonance in the kilohertz range.
    const double f0 = DilatationalResonance(elastic);
    EXPECT_GT(f0, 300.0);
    EXPECT_LT(f0, 3000.0);
    const double eta = PlateLossFactor(elastic, 1000.0, false);
    EXPECT_GT(eta, 0.002);
    EXPECT_TRUE(std::isfinite(eta));
}

TEST(PanelProperties, CompositeDeckIsStifferAlongTheRibsAndLighterThanTheSlab)
{
    const TPlate deck = CompositeDeck();
    const double strong = CompositeDeckStiffnessStrong(deck);
    const double weak = CompositeDeckStiffnessWeak(deck);
    EXPECT_GT(weak, 0.0);
    EXPECT_GT(strong, weak);
    // The ribbed slab weighs less than a solid slab of the same 0.15 m thickness, but more than
    // half of it.
    EXPECT_LT(PlateSurfaceMass(deck), SheetSurfaceMass(deck.SideA));
    EXPECT_GT(PlateSurfaceMass(deck), 0.5 * SheetSurfaceMass(deck.SideA));
}

TEST(PanelProperties, AbsentLayersAddNothing)
{
    TPlate absent = Sandwich(MatType::ElasticCore);
    // The zeroed core would make any formula that used it divide by zero, so equal results show
    // the layer is skipped entirely.
    absent.Core = TCoreMaterial{}; // would divide by zero if it were counted
    absent.NumberOfLinings = 0;
    const TMultiLayer with = Panel({Layer(Gypsum()), absent});
    const TMultiLayer without = Panel({Layer(Gypsum())});
    EXPECT_EQ(SurfaceMass(with), SurfaceMass(without));
    EXPECT_EQ(BendingStiffness(with), BendingStiffness(without));
    EXPECT_EQ(ShearStiffness(with), ShearStiffness(without));
    EXPECT_EQ(PanelLossFactor(with, 500.0, false), PanelLossFactor(without, 500.0, false));
}

TEST(PanelProperties, PanelLossFactorIsMassWeighted)
{
    const TPlate heavy = Layer(Sheet(2000.0, 1e10, 0.1, 0.02));
    const TPlate light = Layer(Sheet(500.0, 1e9, 0.01, 0.1));
    const TMultiLayer panel = Panel({heavy, light});
    // The panel loss factor is the plate loss factors weighted by each layer's surface mass.
    const double mh = PlateSurfaceMass(heavy), ml = PlateSurfaceMass(light);
    for (bool edgeDamping : {false, true})
        EXPECT_NEAR(PanelLossFactor(panel, 250.0, edgeDamping),
                    (PlateLossFactor(heavy, 250.0, edgeDamping) * mh +
                     PlateLossFactor(light, 250.0, edgeDamping) * ml) /
                        (mh + ml),
                    1e-15);
}

TEST(PanelProperties, HeavyPanelIsStrictlyAbove50)
{
    // 800 kg/m³ at 62.5 mm is exactly 50 kg/m², which is not heavy; adding a gypsum board crosses
    // the limit.
    EXPECT_FALSE(IsHeavyPanel(Panel({Layer(Sheet(800.0, 1e9, 0.0625, 0.01))})));
    EXPECT_TRUE(IsHeavyPanel(Panel({Layer(Sheet(800.0, 1e9, 0.0625, 0.01)), Layer(Gypsum())})));
}

TEST(PanelProperties, PlateModesScaleWithModeNumberSquared)
{
    const TPlate layer = Layer(Gypsum());
    const double f11 = PlateModeFrequency(layer, 1, 1);
    // f11 = 2.34·√(B/m'')·(1/Lx² + 1/Ly²), using the 2.7 m by 4.0 m size set in Layer.
    EXPECT_NEAR(f11,
                2.34 * std::sqrt(SheetBendingStiffness(Gypsum()) / SheetSurfaceMass(Gypsum())) *
                    (1.0 / (2.7 * 2.7) + 1.0 / 16.0),
                1e-12);
    // Doubling both mode numbers multiplies the bracketed term, and so the frequency, by four.
    EXPECT_NEAR(PlateModeFrequency(layer, 2, 2), 4.0 * f11, 1e-12);
}

TEST(PanelProperties, ConnectionWidths)
{
    struct Case {
        int code;
        double width;
    };
    // Codes 0, 1, 30, 31 and 255 have no width, and several codes share the same width, such as 3,
    // 4 and 29.
    const Case cases[] = {{0, 0.0},    {1, 0.0},    {2, 0.025},  {3, 0.012}, {4, 0.012}, {7, 0.07},
                          {10, 0.034}, {11, 0.034}, {29, 0.012}, {30, 0.0},  {31, 0.0},  {255, 0.0}};
    for (const auto& c : cases)
        EXPECT_EQ(ConnectionWidth(c.code), c.width) << c.code;
    // The enum value gives the same width as its numeric code.
    EXPECT_EQ(ConnectionWidth(ConnectionCode::DoubleSteelStud), 0.07);
}
