#include "main_window_fixture.h"

#include "app/controls.h"
#include "app/language_switch.h"
#include "app/settings_dialog.h"

#include "tools/outdoor_indoor_windows/indoor_outdoor_calc_form.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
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

TEST_F(OutdoorIndoorCommands, UnitsChangedInTheSettingsReachTheOpenCalculator)
{
    TForm1& form = *window;
    TFmIndoorOutDoorCalc& calculator = *form.FmIndoorOutDoorCalc;
    ASSERT_EQ(state.Units.UnitsOfMeasurement, 0);
    form.BbIndoorOutdoorCalc->click();
    calculator.CalcClick();
    ASSERT_TRUE(calculator.ResultsValid);
    const spectrum roomLevel = calculator.OutdoorIndoorData.Lprev;
    calculator.LeArea->setText("2*5"); // m², as the field says, and not yet calculated

    struct Case {
        int units;
        const char* area;
        const char* areaUnit;
        const char* volume;
        const char* volumeUnit;
    };
    for (const Case& c : {Case{1, "107.64", "ft2", "1765.7", "ft3"}, Case{0, "10.0", "m²", "50.0", "m3"}}) {
        SCOPED_TRACE(c.areaUnit);
        window->RunSettingsDialog = [&c](TOrvelSettings& dialog) {
            dialog.ChooseUnitsRadioGroup->findChildren<QRadioButton*>().at(c.units)->click();
            ASSERT_TRUE(dialog.ApplybuttonClick());
            dialog.Cancelbutton->click();
        };
        window->Settings1->trigger();
        ASSERT_EQ(state.Units.UnitsOfMeasurement, c.units);
        EXPECT_EQ(calculator.LeArea->text(), c.area);
        EXPECT_EQ(calculator.LbAreaUnits->text().trimmed(), c.areaUnit);
        EXPECT_EQ(calculator.LeVolume->text(), c.volume);
        EXPECT_EQ(calculator.LbVolumeUnits->text().trimmed(), c.volumeUnit);
        calculator.CalcClick();
        EXPECT_DOUBLE_EQ(calculator.OutdoorIndoorData.Facade[0].Area, 10);
        EXPECT_EQ(calculator.OutdoorIndoorData.Lprev, roomLevel);
    }
    EXPECT_TRUE(messages.Shown.isEmpty()) << messages.Shown.join("\n").toStdString();
}

TEST_F(OutdoorIndoorCommands, TheMenuItemCarriesTheCalculatorsCaption)
{
    SwitchLanguage(state, 0);
    EXPECT_EQ(window->OutdoorToIndoorCalculator1->text(), "Outdoor to Indoor Sound Insulation Calculation");
    EXPECT_EQ(window->FmIndoorOutDoorCalc->CalcTexts[8], "File Name");
}

} // namespace
