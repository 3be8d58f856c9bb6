/*
 * Tests the double-panel transmission loss on stud walls built by the fixtures. The checks cover
 * the mass-air-mass resonance against the textbook formula and a comparison with a single panel of
 * the same mass. They also cover finiteness and repeatability for every connection code, the
 * cavity path alone, its high-frequency form, the cushion spring, the thickness, surface mass and
 * accuracy helpers, and the constructions that are refused. TL runs the calculation and sets
 * result fields such as MassAirMassResonance, CavityFrequency and ConnectionPath on the wall it is
 * given.
 */
#include "engine/double_panel.h"

#include "engine/absorber_bulk_properties.h"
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

// 150 mm of dense masonry: a heavy leaf.
TMultiLayer Masonry()
{
    return Panel({Layer(Sheet(1800.0, 1.5e10, 0.15, 0.015))});
}

// Mass-spring-mass resonance of two leaves on an air layer of depth d and
// stiffness K·(1/d) per unit area.
double Textbook(double m1, double m2, double d, double K)
{
    // Example: two 8.625 kg/m² boards on 90 mm with K = 101325 give sqrt(101325 × 0.2319 / 0.09) /
    // 2π ≈ 81 Hz, and with K = 141865 about 96 Hz.
    return std::sqrt(K * (m1 + m2) / (m1 * m2 * d)) / (2.0 * std::numbers::pi);
}

} // namespace

TEST(DoublePanel, MassAirMassResonanceOfTwoGypsumBoardsNearTheTextbookValue)
{
    // A density of 690 kg/m³ times 12.5 mm gives 8.625 kg/m² per board.
    const double m = 690.0 * 0.0125;
    struct Case {
        const char* name;
        double depth;
        double flowResistivity;
        bool argon;
        double bulkModulus; // of the textbook formula
    };
    // A dense absorber makes the cavity isothermal (101 kPa); with hardly any
    // flow resistance it stays adiabatic (141.9 kPa); argon is stiffer still.
    const Case cases[] = {
        {"90 mm, glass wool", 0.09, 10000.0, false, 101325.0},
        {"90 mm, empty", 0.09, 1.0, false, 141865.0},
        {"150 mm, glass wool", 0.15, 10000.0, false, 101325.0},
        {"90 mm, argon", 0.09, 1.0, true, 141865.0 * 1.76 / 1.4},
    };
    // The resonance must lie within 2 % of the textbook value. The cavity frequency must be
    // exactly c/(2πd) with c = 343 m/s, whatever fills the cavity.
    for (const Case& c : cases) {
        TDoublePanel wall = StudWall(1, c.depth);
        wall.Cavity.Absorber.FlowResistivity = c.flowResistivity;
        wall.Cavity.ArgonFilled = c.argon;
        TL(wall);
        const double expected = Textbook(m, m, c.depth, c.bulkModulus);
        EXPECT_NEAR(wall.MassAirMassResonance / expected, 1.0, 0.02) << c.name;
        EXPECT_DOUBLE_EQ(wall.CavityFrequency, 343.0 / (2.0 * std::numbers::pi * c.depth)) << c.name;
    }
    // The common stud wall: between 80 and 100 Hz.
    TDoublePanel wall = StudWall(1);
    TL(wall);
    EXPECT_GT(wall.MassAirMassResonance, 80.0);
    EXPECT_LT(wall.MassAirMassResonance, 100.0);
}

TEST(DoublePanel, AtLeastAsGoodAsASinglePanelOfTheSameMassAboveResonance)
{
    // The single panel is one layer of two gypsum linings. Its mass equals that of the two leaves
    // once the absorber's mass is taken off, as the assertion below checks.
    const spectrum single = Bands(TL(Panel({Layer(Gypsum(), 2)})));
    for (int code : {0, 1, 3, 4, 7, 10, 12}) {
        TDoublePanel wall = StudWall(code);
        const spectrum twoLeaves = Bands(TL(wall));
        ASSERT_NEAR(DoublePanelSurfaceMass(wall) - InfillSurfaceMass(wall.Cavity.Absorber),
                    SurfaceMass(Panel({Layer(Gypsum(), 2)})), 1e-12);
        for (int b = 1; b <= 24; ++b) {
            // Only bands from twice the resonance upward are compared with the single panel.
            if (ThirdOctaveCentres[b] < 2.0 * wall.MassAirMassResonance)
                continue;
            EXPECT_GE(twoLeaves[b], single[b]) << "code " << code << " at " << ThirdOctaveCentres[b] << " Hz";
        }
    }
}

TEST(DoublePanel, EveryConnectionCodeGivesFiniteResults)
{
    const TPanelContext context = Element(2.7, 4.0, true);
    // Every code, with a light or heavy second leaf and with the absorber in or out, must give
    // finite values at every point from 1 upward. ConnectionPath must also match HasConnectionPath
    // for that code.
    for (int code = 0; code < ConnectionCodeCount; ++code)
        for (bool heavy : {false, true})
            for (bool installed : {true, false}) {
                TDoublePanel wall = StudWall(code);
                if (heavy)
                    wall.Panel2 = Masonry();
                wall.Cavity.Absorber.Installed = installed;
                const FinePoints tl = TL(wall, context);
                for (int k = 1; k < FinePointCount; ++k)
                    ASSERT_TRUE(std::isfinite(tl[k]))
                        << "code " << code << " heavy " << heavy << " point " << k;
                EXPECT_TRUE(std::isfinite(wall.MassAirMassResonance)) << "code " << code;
                EXPECT_EQ(wall.ConnectionPath, HasConnectionPath(static_cast<ConnectionCode>(code)))
                    << "code " << code;
            }
}

TEST(DoublePanel, SecondRunGivesIdenticalResultsAndLeavesTheLeavesAlone)
{
    const TPanelContext context = Element(2.7, 4.0, true);
    for (int code = 0; code < ConnectionCodeCount; ++code) {
        TDoublePanel wall = StudWall(code);
        const FinePoints first = TL(wall, context);
        const double f0 = wall.MassAirMassResonance;
        // After the first run the leaves' loss factors are still the gypsum value, and a second
        // run on the same wall gives identical points and resonance.
        EXPECT_EQ(wall.Panel1.Layers[0].SideA.eta, Gypsum().eta) << "code " << code;
        EXPECT_EQ(wall.Panel2.Layers[0].SideA.eta, Gypsum().eta) << "code " << code;
        const FinePoints second = TL(wall, context);
        EXPECT_EQ(first, second) << "code " << code;
        EXPECT_EQ(f0, wall.MassAirMassResonance) << "code " << code;
    }
}

TEST(DoublePanel, IsolatedFramesGiveTheCavityPathAlone)
{
    TDoublePanel isolated = StudWall(0);
    const FinePoints cavityPath = TL(isolated);
    EXPECT_FALSE(isolated.ConnectionPath);
    // Codes 7, 8 and 28 must give exactly the points of code 0 and no connection path.
    for (int code : {7, 8, 28}) {
        TDoublePanel wall = StudWall(code);
        EXPECT_EQ(TL(wall), cavityPath) << "code " << code;
        EXPECT_FALSE(wall.ConnectionPath);
    }
    // Code 6 has the same spring and density but counts its studs: the bridge
    // can only let more sound through.
    TDoublePanel bridged = StudWall(6);
    const FinePoints withStuds = TL(bridged);
    EXPECT_TRUE(bridged.ConnectionPath);
    for (int k = 1; k < FinePointCount; ++k)
        EXPECT_LE(withStuds[k], cavityPath[k] + 1e-9) << k;
    // At point 100 the studs must cost more than 10 dB.
    EXPECT_LT(withStuds[100], cavityPath[100] - 10.0);
}

TEST(DoublePanel, CavityPathAboveTheCrossModesIsTheLeavesPlusAbsorption)
{
    const FinePoints gypsum = TL(Panel({Layer(Gypsum())}));
    const FinePoints masonry = TL(Masonry());
    struct Case {
        const char* name;
        double flowResistivity;
        bool heavy;
    };
    // At exactly 150 rayl/m the cavity counts as poorly damped; a heavy leaf
    // takes 7 dB more off such a cavity.
    const Case cases[] = {
        {"light, 100 rayl/m", 100.0, false},      {"light, 150 rayl/m", 150.0, false},
        {"heavy, 150 rayl/m", 150.0, true},       {"light, 151 rayl/m", 151.0, false},
        {"light, 10 000 rayl/m", 10000.0, false},
    };
    for (const Case& c : cases) {
        TDoublePanel wall = StudWall(0);
        wall.Cavity.Absorber.FlowResistivity = c.flowResistivity;
        if (c.heavy)
            wall.Panel2 = Masonry();
        const FinePoints tl = TL(wall);
        const double f0 = wall.MassAirMassResonance;
        const FinePoints& second = c.heavy ? masonry : gypsum;
        double offset, upper;
        // Above both the cavity frequency and the upper limit, the loss equals the two leaves'
        // single losses plus a constant. Above 150 rayl/m that constant is 1 dB plus 8.6 ×
        // attenuation at 9 f0 × absorber thickness, counted from 9 f0. Otherwise it is 1 − 11 dB,
        // less 7 more for a heavy leaf, counted from 18.2 f0.
        if (c.flowResistivity > 150.0) {
            offset = 6.0 - 5.0 +
                     8.6 * FibrousAttenuationConstant(c.flowResistivity, 9.0 * f0) *
                         wall.Cavity.Absorber.Thickness;
            upper = 9.0 * f0;
        } else {
            offset = 6.0 - 5.0 - 11.0 - (c.heavy ? 7.0 : 0.0);
            upper = 18.2 * f0;
        }
        const int from =
            std::max(FrequencyToPointIndex(wall.CavityFrequency), FrequencyToPointIndex(upper) + 1);
        // The comparison must begin below point 110, or the case would check too few points.
        ASSERT_LT(from, 110) << c.name;
        for (int k = from; k < FinePointCount; ++k)
            EXPECT_NEAR(tl[k], gypsum[k] + second[k] + offset, 1e-9) << c.name << " point " << k;
    }
}

TEST(DoublePanel, PointZeroIsLeftAsTheCallerHadIt)
{
    for (int code : {1, 30}) {
        TDoublePanel wall = StudWall(code);
        FinePoints tl{};
        // DoublePanelTL must leave point 0 at the caller's 123 for both codes.
        tl[0] = 123.0;
        DoublePanelTL(wall, Element(), tl);
        EXPECT_EQ(tl[0], 123.0) << "code " << code;
    }
}

TEST(DoublePanel, CushionIsTheSpringBetweenTheLeaves)
{
    TDoublePanel cushion = StudWall(CushionConnection);
    const FinePoints tl = TL(cushion);
    const double m = 690.0 * 0.0125;
    // The cushion's compliance per area is thickness over modulus, so f0 = sqrt(2/(m·Ct))/2π.
    // Dividing E by 4 quarters the stiffness and halves f0.
    const double Ct = cushion.Cavity.Core.T / cushion.Cavity.Core.E;
    EXPECT_NEAR(cushion.MassAirMassResonance, std::sqrt(2.0 / m / Ct) / (2.0 * std::numbers::pi), 1e-9);
    TDoublePanel studs = StudWall(6);
    EXPECT_NE(TL(studs), tl);
    // A softer cushion lowers the resonance and isolates better above it.
    TDoublePanel softer = StudWall(CushionConnection);
    softer.Cavity.Core.E /= 4.0;
    const FinePoints soft = TL(softer);
    EXPECT_NEAR(softer.MassAirMassResonance, cushion.MassAirMassResonance / 2.0, 1e-9);
    EXPECT_GT(soft[FrequencyToPointIndex(2000.0)], tl[FrequencyToPointIndex(2000.0)]);
}

TEST(DoublePanel, ThicknessSurfaceMassAndAccuracy)
{
    TDoublePanel wall = StudWall(1);
    // The thickness is both leaves plus the cavity depth. The surface mass adds the absorber's
    // 0.09 × 12 whether or not it is installed, and the cushion wall adds 0.05 × 20 instead.
    EXPECT_DOUBLE_EQ(DoublePanelThickness(wall), 0.0125 + 0.0125 + 0.09);
    const double leaves = 2.0 * 690.0 * 0.0125;
    EXPECT_DOUBLE_EQ(DoublePanelSurfaceMass(wall), leaves + 0.09 * 12.0);
    wall.Cavity.Absorber.Installed = false;
    EXPECT_DOUBLE_EQ(DoublePanelSurfaceMass(wall), leaves + 0.09 * 12.0);
    TDoublePanel cushion = StudWall(CushionConnection);
    EXPECT_DOUBLE_EQ(DoublePanelSurfaceMass(cushion), leaves + 0.05 * 20.0);

    struct Case {
        const char* name;
        CalcType type;
        int linings;
        MatType sort;
        bool installed;
        double expected;
    };
    const Case cases[] = {
        {"glazing", CalcType::GlazingCalc, 1, MatType::Orthotropic, false, 2.0},
        {"one board, absorber", CalcType::DoublePanelCalc, 1, MatType::Isotropic, true, 2.6},
        {"two boards, empty", CalcType::DoublePanelCalc, 2, MatType::Isotropic, false, 3.0},
        {"orthotropic first layer", CalcType::CeilingCalc, 1, MatType::Orthotropic, true, 3.6},
        {"composite deck first layer", CalcType::CeilingCalc, 1, MatType::CompositeSteelFloor, true, 2.6},
    };
    for (const Case& c : cases) {
        TDoublePanel w = StudWall(1);
        w.Panel1.Layers[0].NumberOfLinings = c.linings;
        w.Panel1.Layers[0].Sort = c.sort;
        w.Cavity.Absorber.Installed = c.installed;
        // The accuracy depends on the calculation type, the first layer's linings and sort, and
        // whether the absorber is installed, as listed in the cases.
        EXPECT_NEAR(DoublePanelAccuracy(w, c.type), c.expected, 1e-12) << c.name;
    }
}

TEST(DoublePanel, ConstructionsThatCannotBeCalculatedAreRefused)
{
    // Code 31 lies outside the connection codes. A zero depth, stud spacing or cushion modulus
    // also makes TL throw EngineError.
    TDoublePanel unknown = StudWall(31);
    EXPECT_THROW(TL(unknown), EngineError);
    TDoublePanel flat = StudWall(1);
    flat.Cavity.D = 0.0;
    EXPECT_THROW(TL(flat), EngineError);
    TDoublePanel noSpacing = StudWall(1);
    noSpacing.Cavity.StudSpacing = 0.0;
    EXPECT_THROW(TL(noSpacing), EngineError);
    // Timber studs bend the leaves, so their span must be known; an air-only
    // spring does not need it.
    TDoublePanel noSpan = StudWall(1);
    noSpan.Panel1.Layers[0].Lx = 0.0;
    EXPECT_THROW(TL(noSpan), EngineError);
    noSpan.Cavity.Connection = 3;
    EXPECT_NO_THROW(TL(noSpan));
    // Two heavy leaves take a near-rigid plate term and need no span either.
    TDoublePanel masonry = StudWall(1);
    masonry.Panel1 = masonry.Panel2 = Masonry();
    masonry.Panel1.Layers[0].Lx = masonry.Panel2.Layers[0].Ly = 0.0;
    EXPECT_NO_THROW(TL(masonry));
    TDoublePanel noCushion = StudWall(CushionConnection);
    noCushion.Cavity.Core.E = 0.0;
    EXPECT_THROW(TL(noCushion), EngineError);
}
