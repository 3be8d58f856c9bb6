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
    const double s = 0.6;
    const double D = 0.1;
    struct Case {
        int code;
        double expected;
    };
    const Case cases[] = {
        {0, 1.0 / s},           {1, 1.0 / s},        {2, 1.0 / 2.7},         {3, 1.0 / (8.0 * s)},
        {4, 1.0 / (10.0 * s)},  {5, 1.0 / (s * s)},  {13, 1.0 / (1.5 * s)},  {19, 1.0 / (2.6 * s)},
        {21, 1.0 / (19.2 * D)}, {22, 1.0 / (s * s)}, {23, 1.0 / (10.0 * s)}, {24, 1.0 / (5.0 * s)},
        {25, 1.0 / 15.0},       {27, 1.0 / 24.0},    {29, 1.0 / (35.0 * s)}, {30, 1.0 / s},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(ConnectionsPerMetre(c.code, s, D), c.expected) << "code " << c.code;
}

TEST(ConnectionCodes, TripleCavitiesSpreadMountsFiftyTimesWider)
{
    const double s = 0.6;
    for (int code = 0; code < ConnectionCodeCount; ++code) {
        const double expected =
            (code == 23 || code == 24) ? 1.0 / (50.0 * s) : ConnectionsPerMetre(code, s, 0.1);
        EXPECT_DOUBLE_EQ(TripleConnectionsPerMetre(code, s, 0.1), expected) << "code " << code;
    }
}

TEST(ConnectionCodes, OnlyIsolatedFramesLeaveOutTheBridgePath)
{
    for (int code = 0; code < ConnectionCodeCount; ++code) {
        const bool isolated = code == 0 || code == 7 || code == 8 || code == 28;
        EXPECT_EQ(HasConnectionPath(code), !isolated) << "code " << code;
    }
}

TEST(ConnectionCodes, PlateSpringOnlyForStudsThatBendTheLeaves)
{
    const double sc = 1e-6;
    const double C = 2e-6;
    for (int code = 0; code < ConnectionCodeCount; ++code) {
        double expected = sc;
        if (code == 1)
            expected = 1.0 / (1.0 / (0.6 * C) + 1.0 / sc);
        if (code == 4 || code == 13 || code == 16 || code == 17 || code == 19)
            expected = 1.0 / (1.0 / (4.0 * C) + 1.0 / sc);
        EXPECT_DOUBLE_EQ(CouplingCompliance(code, sc, C, 0.6, 4.0), expected) << "code " << code;
    }
    // The weights are the caller's.
    EXPECT_DOUBLE_EQ(CouplingCompliance(1, sc, C, 2.0, 6.0), 1.0 / (1.0 / (2.0 * C) + 1.0 / sc));
}

TEST(ConnectionCodes, PlateComplianceOfASquareLeaf)
{
    TMultiLayer leaf = Panel({Layer(Gypsum())});
    leaf.Layers[0].Lx = 2.0;
    leaf.Layers[0].Ly = 2.0;
    // (Lx²Ly²/(Lx² + Ly²))² = 4 for a 2 m square.
    const double B = BendingStiffness(leaf);
    EXPECT_DOUBLE_EQ(PlateCompliance(leaf) * std::pow(std::numbers::pi, 4) * B / 4.0, 1.0);
    leaf.Layers[0].Lx = 0.0;
    EXPECT_THROW(PlateCompliance(leaf), EngineError);
}

TEST(ConnectionCodes, UnknownCodesAndMissingSpacingsAreRefused)
{
    EXPECT_THROW(ConnectionCodeData(31), EngineError);
    EXPECT_THROW(ConnectionCodeData(-1), EngineError);
    EXPECT_THROW(ConnectionsPerMetre(1, 0.0, 0.1), EngineError);
    EXPECT_THROW(TripleConnectionsPerMetre(23, 0.0, 0.1), EngineError);
    EXPECT_THROW(ConnectionsPerMetre(21, 0.6, 0.0), EngineError);
    // A fixed density needs neither.
    EXPECT_DOUBLE_EQ(ConnectionsPerMetre(25, 0.0, 0.0), 1.0 / 15.0);
}
