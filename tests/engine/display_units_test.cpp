/*
 * Checks that SetUnitLabels and SetRoundCavityDepths set the display factors, unit labels and
 * round cavity depths for unit system 0 (metric) and 1 (imperial). Any other value changes only
 * the decibel label.
 */
#include "engine/display_units.h"
#include "engine/interface_texts.h"

#include <gtest/gtest.h>

namespace {

class DisplayUnits : public ::testing::Test {
  protected:
    // The units of a construction's cavities: labels and factors, then the round depths.
    void SetUnits(std::uint8_t system)
    {
        units.UnitsOfMeasurement = system;
        SetUnitLabels(units, texts);
        SetRoundCavityDepths(cavities, units);
    }

    TDisplayUnits units;
    TInterfaceTexts texts;
    std::array<TCavity, 8> cavities{};
};

} // namespace

TEST_F(DisplayUnits, ImperialSetsFactorsLabelsAndCavityDepths)
{
    SetUnits(1);
    // 39.37 is inches per metre. The imperial depths are 4, 2 and half an inch in metres, and the
    // stud spacing is 16 inches.
    EXPECT_DOUBLE_EQ(units.LengthFactor, 39.37);
    EXPECT_DOUBLE_EQ(texts.UnitLengthFactor, 39.37) << "the labels' length unit";
    EXPECT_DOUBLE_EQ(units.FlowResistivityFactor, 0.0015875);
    EXPECT_EQ(units.ThicknessDecimals, 2);
    EXPECT_DOUBLE_EQ(units.DefaultStudSpacing, 0.4064);
    EXPECT_EQ(texts.txtUnitThickness, " in ");
    EXPECT_EQ(texts.txtUnitFlowResistivity, "Rayl/m");
    EXPECT_EQ(texts.txtUnitThermalTransmittance, " BTU/hr.ft2.°F");
    EXPECT_EQ(texts.txtUnitDecibel, "(dB)");
    EXPECT_DOUBLE_EQ(cavities[1].D, 0.1016);
    EXPECT_DOUBLE_EQ(cavities[2].D, 0.1016);
    EXPECT_DOUBLE_EQ(cavities[4].D, 0.0508);
    EXPECT_DOUBLE_EQ(cavities[5].D, 0.0127);
}

TEST_F(DisplayUnits, MetricSetsFactorsLabelsAndCavityDepths)
{
    // The depths set in cavities 0 and 3 show which cavities the metric rounding leaves alone.
    cavities[0].D = 0.3;
    cavities[3].D = 0.2;
    SetUnits(0);
    EXPECT_DOUBLE_EQ(units.LengthFactor, 1000);
    EXPECT_DOUBLE_EQ(units.DimensionFactor, 1);
    EXPECT_EQ(texts.txtUnitThickness, " mm ");
    EXPECT_EQ(texts.txtUnitSurfaceMass, " kg/m²");
    EXPECT_EQ(texts.txtUnitFlowResistivity, " Rayl/m");
    EXPECT_DOUBLE_EQ(cavities[1].D, 0.1);
    EXPECT_DOUBLE_EQ(cavities[4].D, 0.05);
    EXPECT_DOUBLE_EQ(cavities[5].D, 0.012);
    EXPECT_DOUBLE_EQ(cavities[0].D, 0.3); // the others keep their depths
    EXPECT_DOUBLE_EQ(cavities[3].D, 0.2);
}

TEST_F(DisplayUnits, AnOtherUnitsValueOnlySetsTheDecibelLabel)
{
    SetUnits(1);
    // The texts are cleared after the imperial setup so that the effect of value 2 is visible: it
    // keeps the imperial factors and cavity depths, leaves the labels empty and sets only the
    // decibel label.
    texts = {};
    cavities[1].D = 0.33;
    SetUnits(2);
    EXPECT_EQ(texts.txtUnitDecibel, "(dB)");
    EXPECT_TRUE(texts.txtUnitThickness.empty());
    EXPECT_DOUBLE_EQ(units.LengthFactor, 39.37);
    EXPECT_DOUBLE_EQ(cavities[1].D, 0.33);
}
