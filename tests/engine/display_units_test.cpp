#include "engine/construction_state.h"
#include "engine/display_units.h"
#include "engine/interface_texts.h"

#include <gtest/gtest.h>

namespace {

class DisplayUnits : public ::testing::Test {
  protected:
    void SetUp() override
    {
        savedTexts_ = InterfaceTexts;
        savedCavities_ = Cavities;
        savedUnits_ = UnitsOfMeasurement;
        InterfaceTexts = {};
    }
    void TearDown() override
    {
        UnitsOfMeasurement = savedUnits_;
        SetUnitLabels();
        InterfaceTexts = savedTexts_;
        Cavities = savedCavities_;
    }

  private:
    TInterfaceTexts savedTexts_;
    decltype(Cavities) savedCavities_;
    std::uint8_t savedUnits_ = 0;
};

} // namespace

TEST_F(DisplayUnits, ImperialSetsFactorsLabelsAndCavityDepths)
{
    UnitsOfMeasurement = 1;
    SetUnitLabels();
    EXPECT_DOUBLE_EQ(LengthFactor, 39.37);
    EXPECT_DOUBLE_EQ(FlowResistivityFactor, 0.0015875);
    EXPECT_EQ(ThicknessDecimals, 2);
    EXPECT_DOUBLE_EQ(DefaultStudSpacing, 0.4064);
    EXPECT_EQ(InterfaceTexts.txtUnitThickness, " in ");
    EXPECT_EQ(InterfaceTexts.txtUnitFlowResistivity, "Rayl/m");
    EXPECT_EQ(InterfaceTexts.txtUnitThermalTransmittance, " BTU/hr.ft2.°F");
    EXPECT_EQ(InterfaceTexts.txtUnitDecibel, "(dB)");
    EXPECT_DOUBLE_EQ(Cavities[1].D, 0.1016);
    EXPECT_DOUBLE_EQ(Cavities[2].D, 0.1016);
    EXPECT_DOUBLE_EQ(Cavities[4].D, 0.0508);
    EXPECT_DOUBLE_EQ(Cavities[5].D, 0.0127);
}

TEST_F(DisplayUnits, MetricSetsFactorsLabelsAndCavityDepths)
{
    Cavities[0].D = 0.3;
    Cavities[3].D = 0.2;
    UnitsOfMeasurement = 0;
    SetUnitLabels();
    EXPECT_DOUBLE_EQ(LengthFactor, 1000);
    EXPECT_DOUBLE_EQ(DimensionFactor, 1);
    EXPECT_EQ(InterfaceTexts.txtUnitThickness, " mm ");
    EXPECT_EQ(InterfaceTexts.txtUnitSurfaceMass, " kg/m²");
    EXPECT_EQ(InterfaceTexts.txtUnitFlowResistivity, " Rayl/m");
    EXPECT_DOUBLE_EQ(Cavities[1].D, 0.1);
    EXPECT_DOUBLE_EQ(Cavities[4].D, 0.05);
    EXPECT_DOUBLE_EQ(Cavities[5].D, 0.012);
    EXPECT_DOUBLE_EQ(Cavities[0].D, 0.3); // the others keep their depths
    EXPECT_DOUBLE_EQ(Cavities[3].D, 0.2);
}

TEST_F(DisplayUnits, AnOtherUnitsValueOnlySetsTheDecibelLabel)
{
    UnitsOfMeasurement = 1;
    SetUnitLabels();
    InterfaceTexts = {};
    Cavities[1].D = 0.33;
    UnitsOfMeasurement = 2;
    SetUnitLabels();
    EXPECT_EQ(InterfaceTexts.txtUnitDecibel, "(dB)");
    EXPECT_TRUE(InterfaceTexts.txtUnitThickness.empty());
    EXPECT_DOUBLE_EQ(LengthFactor, 39.37);
    EXPECT_DOUBLE_EQ(Cavities[1].D, 0.33);
}
