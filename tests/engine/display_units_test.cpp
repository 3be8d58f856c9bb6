#include "engine/display_units.h"
#include "engine/interface_texts.h"

#include <gtest/gtest.h>

namespace {

class DisplayUnits : public ::testing::Test {
  protected:
    void SetUp() override
    {
        savedTexts_ = InterfaceTexts;
        savedUnits_ = UnitsOfMeasurement;
        InterfaceTexts = {};
    }
    void TearDown() override
    {
        UnitsOfMeasurement = savedUnits_;
        SetUnitLabels();
        InterfaceTexts = savedTexts_;
    }

    // The units of a construction's cavities: labels and factors, then the round depths.
    void SetUnits(std::uint8_t units)
    {
        UnitsOfMeasurement = units;
        SetUnitLabels();
        SetRoundCavityDepths(cavities);
    }

    std::array<TCavity, 8> cavities{};

  private:
    TInterfaceTexts savedTexts_;
    std::uint8_t savedUnits_ = 0;
};

} // namespace

TEST_F(DisplayUnits, ImperialSetsFactorsLabelsAndCavityDepths)
{
    SetUnits(1);
    EXPECT_DOUBLE_EQ(LengthFactor, 39.37);
    EXPECT_DOUBLE_EQ(FlowResistivityFactor, 0.0015875);
    EXPECT_EQ(ThicknessDecimals, 2);
    EXPECT_DOUBLE_EQ(DefaultStudSpacing, 0.4064);
    EXPECT_EQ(InterfaceTexts.txtUnitThickness, " in ");
    EXPECT_EQ(InterfaceTexts.txtUnitFlowResistivity, "Rayl/m");
    EXPECT_EQ(InterfaceTexts.txtUnitThermalTransmittance, " BTU/hr.ft2.°F");
    EXPECT_EQ(InterfaceTexts.txtUnitDecibel, "(dB)");
    EXPECT_DOUBLE_EQ(cavities[1].D, 0.1016);
    EXPECT_DOUBLE_EQ(cavities[2].D, 0.1016);
    EXPECT_DOUBLE_EQ(cavities[4].D, 0.0508);
    EXPECT_DOUBLE_EQ(cavities[5].D, 0.0127);
}

TEST_F(DisplayUnits, MetricSetsFactorsLabelsAndCavityDepths)
{
    cavities[0].D = 0.3;
    cavities[3].D = 0.2;
    SetUnits(0);
    EXPECT_DOUBLE_EQ(LengthFactor, 1000);
    EXPECT_DOUBLE_EQ(DimensionFactor, 1);
    EXPECT_EQ(InterfaceTexts.txtUnitThickness, " mm ");
    EXPECT_EQ(InterfaceTexts.txtUnitSurfaceMass, " kg/m²");
    EXPECT_EQ(InterfaceTexts.txtUnitFlowResistivity, " Rayl/m");
    EXPECT_DOUBLE_EQ(cavities[1].D, 0.1);
    EXPECT_DOUBLE_EQ(cavities[4].D, 0.05);
    EXPECT_DOUBLE_EQ(cavities[5].D, 0.012);
    EXPECT_DOUBLE_EQ(cavities[0].D, 0.3); // the others keep their depths
    EXPECT_DOUBLE_EQ(cavities[3].D, 0.2);
}

TEST_F(DisplayUnits, AnOtherUnitsValueOnlySetsTheDecibelLabel)
{
    SetUnits(1);
    InterfaceTexts = {};
    cavities[1].D = 0.33;
    SetUnits(2);
    EXPECT_EQ(InterfaceTexts.txtUnitDecibel, "(dB)");
    EXPECT_TRUE(InterfaceTexts.txtUnitThickness.empty());
    EXPECT_DOUBLE_EQ(LengthFactor, 39.37);
    EXPECT_DOUBLE_EQ(cavities[1].D, 0.33);
}
