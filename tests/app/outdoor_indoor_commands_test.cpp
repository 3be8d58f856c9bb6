#include "main_window_fixture.h"

#include "app/language_switch.h"

#include "tools/outdoor_indoor_windows/indoor_outdoor_calc_form.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

class OutdoorIndoorCommands : public MainWindowTest {
  protected:
    void SetUp() override { OpenWindow("en_AU"); }
};

TEST_F(OutdoorIndoorCommands, TheCalculatorOpensBesideTheMainWindowAndTakesItsResult)
{
    TForm1& form = *window;
    ASSERT_NE(form.FmIndoorOutDoorCalc, nullptr);
    TFmIndoorOutDoorCalc& calculator = *form.FmIndoorOutDoorCalc;
    EXPECT_FALSE(calculator.isVisible());
    form.BbIndoorOutdoorCalc->click();
    EXPECT_TRUE(calculator.isVisible());
    calculator.hide();
    form.OutdoorToIndoorCalculator1->trigger();
    EXPECT_TRUE(calculator.isVisible());

    form.Calculate();
    ASSERT_EQ(form.CurrentResult.State, CalculationState::Calculated);
    calculator.OutdoorIndoorData.Bandwidth = ThirdOctaveBands;
    calculator.ChangeBandwidth();
    calculator.PutDataOnForm();
    calculator.BbGetR->click();
    EXPECT_TRUE(messages.Shown.isEmpty()) << messages.Shown.join("\n").toStdString();
    for (std::size_t b = 4; b <= 24; ++b)
        EXPECT_DOUBLE_EQ(calculator.OutdoorIndoorData.Facade[0].R[b], form.CurrentResult.ResultSpectrum[b])
            << b;
    EXPECT_TRUE(calculator.ResultsValid);
}

TEST_F(OutdoorIndoorCommands, TheMenuItemCarriesTheCalculatorsCaption)
{
    SwitchLanguage(state, 0);
    EXPECT_EQ(window->OutdoorToIndoorCalculator1->text(), "Outdoor to Indoor Sound Insulation Calculation");
    EXPECT_EQ(window->FmIndoorOutDoorCalc->CalcTexts[8], "File Name");
}

} // namespace
