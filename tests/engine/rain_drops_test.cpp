/*
 * Checks the rain-drop model: terminal velocity against a closed form, trends of the drop-size
 * distribution, the drop count for laboratory rain, and that each force spectrum starts at the
 * squared momentum of one drop.
 */
#include "engine/rain_drops.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

TEST(RainDrops, LargerDropsFallFasterUpToAboutTenMetresASecond)
{
    double previous = 0;
    for (double mm : {0.5, 1.0, 2.0, 3.0, 5.0, 7.0}) {
        // Diameters are passed in metres; the closed form below takes millimetres.
        const double v = DropTerminalVelocity(mm / 1000);
        EXPECT_GT(v, previous) << mm << " mm";
        EXPECT_LT(v, 9.58);
        previous = v;
    }
    // At 2 mm this gives about 9.58 × 0.684 ≈ 6.55 m/s.
    EXPECT_NEAR(DropTerminalVelocity(0.002), 9.58 * (1 - std::exp(-std::pow(2 / 1.77, 1.147))), 1e-12);
    // Heavier rain holds relatively more large drops.
    EXPECT_GT(DropSizeDistribution(100, 0.004) / DropSizeDistribution(100, 0.001),
              DropSizeDistribution(10, 0.004) / DropSizeDistribution(10, 0.001));
    EXPECT_DOUBLE_EQ(DropSizeDistribution(40, 0), 8000.0);
}

TEST(RainDrops, LaboratoryRainOf5mmDropsAt40mmPerHourOn1625cm2)
{
    TRainDrops drops;
    drops.Diameter = 0.005;
    drops.Area = 1.625;
    RainDropRate(drops, 40);
    // Rain volume per second over one drop's volume: 40 mm/h ≈ 1.111e-5 m/s, × 1.625 gives
    // 1.806e-5 m³/s, and divided by 6.545e-8 m³ per 5 mm drop that gives 275.87.
    EXPECT_NEAR(drops.DropsPerSecond, 275.87, 0.005);
}

TEST(RainDrops, AtLowFrequenciesTheForceOfADropIsItsMomentum)
{
    struct Case {
        double v;
        double d;
    };
    for (Case c : {Case{2.0, 0.001}, Case{4.0, 0.002}, Case{7.5, 0.0058}}) {
        SCOPED_TRACE(c.d);
        // Mass of water at 1000 kg/m³ in a sphere of diameter d, times the speed.
        const double momentum = 1000 * 4.0 / 3.0 * std::numbers::pi * std::pow(c.d / 2, 3) * c.v;
        FinePoints one{};
        FinePoints two{};
        const TRainDrops drops;
        DropForceSpectrumOnePhase(drops, one, c.v, c.d);
        DropForceSpectrumTwoPhase(drops, two, c.v, c.d);
        EXPECT_NEAR(one[0] / (momentum * momentum), 1.0, 0.01);
        EXPECT_NEAR(two[0] / (momentum * momentum), 1.0, 0.01);
        // A pulse lasting about d/v has little force left well above v/d.
        EXPECT_LT(one[120], one[0]);
        EXPECT_LT(two[120], two[0]);
    }
}
