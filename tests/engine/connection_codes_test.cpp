/*
 * Tests how a stored connection code becomes mounting data. The data covers connections per metre
 * from the stud spacing s or the cavity depth D, the density in triple cavities, whether a bridge
 * path exists, and the compliance that puts a plate spring in series with the coupling. The loops
 * run over every number below ConnectionCodeCount and spell out the exceptions by number. The last
 * test fixes the numbers that the enum names stand for, since cavities store them as a byte.
 */
#include "engine/connection_codes.h"

#include "engine/engine_error.h"
#include "engine/panel_properties.h"
#include "tests/engine/panel_fixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace panel_fixtures;

TEST(ConnectionCodes, ConnectionsPerMetreFollowTheRuleOfEachCode)
{
    // With s = 0.6, TimberStud gives 1/0.6 ≈ 1.667 per metre and SteelStud gives 1/6 ≈ 0.167.
    const double s = 0.6;
    const double D = 0.1;
    struct Case {
        ConnectionCode code;
        double expected;
    };
    using enum ConnectionCode;
    // Most densities scale with s. GlazingGap uses D instead: 1/(19.2·0.1) ≈ 0.521.
    // StaggeredTimberStud, SteelStud20Gauge and NoFrame are fixed.
    const Case cases[] = {
        {BondedAbsorberLayer, 1.0 / s},
        {TimberStud, 1.0 / s},
        {StaggeredTimberStud, 1.0 / 2.7},
        {TimberStudResilientRail, 1.0 / (8.0 * s)},
        {SteelStud, 1.0 / (10.0 * s)},
        {DoubleTimberStud, 1.0 / (s * s)},
        {DoubleMasonry, 1.0 / (1.5 * s)},
        {StaggeredSteelStud, 1.0 / (2.6 * s)},
        {GlazingGap, 1.0 / (19.2 * D)},
        {TimberStudPointFixed, 1.0 / (s * s)},
        {FloatingFloorMount, 1.0 / (10.0 * s)},
        {IsolationRailSystem, 1.0 / (5.0 * s)},
        {SteelStud20Gauge, 1.0 / 15.0},
        {NoFrame, 1.0 / 24.0},
        {ResilientBattenSteelRail, 1.0 / (35.0 * s)},
        {PolystyreneCushion, 1.0 / s},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(ConnectionsPerMetre(c.code, s, D), c.expected) << "code " << CodeNumber(c.code);
}

TEST(ConnectionCodes, TripleCavitiesSpreadMountsFiftyTimesWider)
{
    const double s = 0.6;
    for (int number = 0; number < ConnectionCodeCount; ++number) {
        const auto code = static_cast<ConnectionCode>(number);
        // Only codes 23 and 24 change, to 1/(50·0.6) = 1/30 per metre.
        const double expected =
            (number == 23 || number == 24) ? 1.0 / (50.0 * s) : ConnectionsPerMetre(code, s, 0.1);
        EXPECT_DOUBLE_EQ(TripleConnectionsPerMetre(code, s, 0.1), expected) << "code " << number;
    }
}

TEST(ConnectionCodes, OnlyIsolatedFramesLeaveOutTheBridgePath)
{
    for (int number = 0; number < ConnectionCodeCount; ++number) {
        // Codes 0, 7, 8 and 28 report no path, and every other code reports one.
        const bool isolated = number == 0 || number == 7 || number == 8 || number == 28;
        EXPECT_EQ(HasConnectionPath(static_cast<ConnectionCode>(number)), !isolated) << "code " << number;
    }
}

TEST(ConnectionCodes, PlateSpringOnlyForStudsThatBendTheLeaves)
{
    const double sc = 1e-6;
    const double C = 2e-6;
    for (int number = 0; number < ConnectionCodeCount; ++number) {
        // The default is the coupling compliance sc unchanged. Code 1 uses the first weight and
        // codes 4, 13, 16, 17 and 19 use the second, each as 1/(1/(w·C) + 1/sc). For code 1,
        // 1/(833333 + 1e6) ≈ 5.45e-7.
        double expected = sc;
        if (number == 1)
            expected = 1.0 / (1.0 / (0.6 * C) + 1.0 / sc);
        if (number == 4 || number == 13 || number == 16 || number == 17 || number == 19)
            expected = 1.0 / (1.0 / (4.0 * C) + 1.0 / sc);
        EXPECT_DOUBLE_EQ(CouplingCompliance(static_cast<ConnectionCode>(number), sc, C, 0.6, 4.0), expected)
            << "code " << number;
    }
    // The weights are the caller's.
    EXPECT_DOUBLE_EQ(CouplingCompliance(ConnectionCode::TimberStud, sc, C, 2.0, 6.0),
                     1.0 / (1.0 / (2.0 * C) + 1.0 / sc));
}

TEST(ConnectionCodes, PlateComplianceOfASquareLeaf)
{
    TMultiLayer leaf = Panel({Layer(Gypsum())});
    leaf.Layers[0].Lx = 2.0;
    leaf.Layers[0].Ly = 2.0;
    // (Lx²Ly²/(Lx² + Ly²))² = 4 for a 2 m square.
    const double B = BendingStiffness(leaf);
    // The compliance of this square leaf is 4/(π⁴·B), so this product comes to exactly 1.
    EXPECT_DOUBLE_EQ(PlateCompliance(leaf) * std::pow(std::numbers::pi, 4) * B / 4.0, 1.0);
    leaf.Layers[0].Lx = 0.0;
    // A zero side length throws instead of dividing by zero.
    EXPECT_THROW(PlateCompliance(leaf), EngineError);
}

TEST(ConnectionCodes, UnknownCodesAndMissingSpacingsAreRefused)
{
    // A stored byte beyond the codes.
    EXPECT_THROW(ConnectionCodeData(static_cast<ConnectionCode>(31)), EngineError);
    EXPECT_THROW(ConnectionCodeData(static_cast<ConnectionCode>(255)), EngineError);
    // A zero spacing is refused for codes that scale with it, on the triple path as well.
    // GlazingGap refuses a zero depth.
    EXPECT_THROW(ConnectionsPerMetre(ConnectionCode::TimberStud, 0.0, 0.1), EngineError);
    EXPECT_THROW(TripleConnectionsPerMetre(ConnectionCode::FloatingFloorMount, 0.0, 0.1), EngineError);
    EXPECT_THROW(ConnectionsPerMetre(ConnectionCode::GlazingGap, 0.6, 0.0), EngineError);
    // A fixed density needs neither.
    EXPECT_DOUBLE_EQ(ConnectionsPerMetre(ConnectionCode::SteelStud20Gauge, 0.0, 0.0), 1.0 / 15.0);
}

TEST(ConnectionCodes, TheNamesKeepTheStoredNumbers)
{
    // Project files store the numbers: the names must not move them.
    using enum ConnectionCode;
    // Each pair is checked both ways: the enum to its number, and the byte stored in a cavity back
    // to the enum.
    const std::pair<ConnectionCode, int> pairs[] = {
        {BondedAbsorberLayer, 0},     {TimberStud, 1},
        {TimberStudResilientRail, 3}, {SteelStud, 4},
        {DoubleSteelStud, 7},         {RubberClipSteelStud, 10},
        {ButterflyTies, 17},          {GlazingGap, 21},
        {TimberStudPointFixed, 22},   {FloatingFloorMount, 23},
        {IsolationRailSystem, 24},    {SuspendedSteelGrid, 26},
        {SteelSpringHanger, 28},      {ResilientBattenSteelRail, 29},
        {PolystyreneCushion, 30},
    };
    for (const auto& [code, number] : pairs) {
        EXPECT_EQ(CodeNumber(code), number);
        TCavity cavity;
        cavity.Connection = static_cast<std::uint8_t>(number);
        EXPECT_EQ(ConnectionOf(cavity), code);
    }
    // The cushion constant has the same number as PolystyreneCushion.
    EXPECT_EQ(CushionConnection, 30);
}
