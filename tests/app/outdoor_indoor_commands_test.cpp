/*
 * Drives the outdoor-to-indoor calculator through the main window. It checks opening the
 * calculator by button and by menu, taking the window's result, following a change of units from
 * the settings dialog, the caption text, and the save questions asked on exit. Each test opens the
 * window with the en_AU locale. Questions are answered through the recorded messages' SaveAnswer,
 * and file dialogs are replaced by AskSaveFileName hooks. HideRecorder writes each hide into the
 * same list as the questions, so the order of questions and closing windows can be compared in one
 * list.
 */
#include "main_window_fixture.h"

#include "app/controls.h"
#include "app/language_switch.h"
#include "app/panel_page.h"
#include "app/settings_dialog.h"

#include "tests/fixtures/temporary_folder.h"
#include "tools/outdoor_indoor/orz_file.h"
#include "tools/outdoor_indoor_windows/grid_numbers.h"
#include "tools/outdoor_indoor_windows/indoor_outdoor_calc_form.h"
#include "tools/windows/composite_tl_form.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

class OutdoorIndoorCommands : public MainWindowTest {
  protected:
    void SetUp() override { OpenWindow("en_AU"); }
};

// Notes in `log`, among the questions, when the window it watches goes.
class HideRecorder : public QObject {
  public:
    // The filter is installed on the watched window, and the log is held by reference. In these
    // tests, the window and the log both outlive the recorder.
    HideRecorder(QWidget& window, QStringList& log) : log_(log) { window.installEventFilter(this); }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Hide)
            log_ << "hidden " + watched->objectName();
        // Returning false lets the hide event go on to the window unchanged.
        return false;
    }

  private:
    QStringList& log_;
};

// The exact question the messages record when the calculator holds a calculation that is in no
// file.
const QString CalculationQuestion =
    "The Outdoor to Indoor Calculator has a calculation that is not saved. Save it?";

TEST_F(OutdoorIndoorCommands, TheCalculatorOpensBesideTheMainWindowAndTakesItsResult)
{
    TForm1& form = *window;
    ASSERT_NE(form.FmIndoorOutDoorCalc, nullptr);
    TFmIndoorOutDoorCalc& calculator = *form.FmIndoorOutDoorCalc;
    EXPECT_FALSE(calculator.isVisible());
    // The button and the menu item both show the calculator. It is hidden in between, so the
    // second check tests the menu.
    form.BbIndoorOutdoorCalc->click();
    EXPECT_TRUE(calculator.isVisible());
    calculator.hide();
    form.OutdoorToIndoorCalculator1->trigger();
    EXPECT_TRUE(calculator.isVisible());

    form.Calculate();
    ASSERT_EQ(form.CurrentResult.State, CalculationState::Calculated);
    // Switches the calculator to third-octave bands before taking R. Indices 4 to 24 of the
    // facade's R must then equal the window's result spectrum at each index.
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
    // The room level from the first calculation. Changing units must not change it.
    const spectrum roomLevel = calculator.OutdoorIndoorData.Lprev;
    calculator.LeArea->setText("2*5"); // m², as the field says, and not yet calculated

    struct Case {
        int units;
        const char* area;
        const char* areaUnit;
        const char* volume;
        const char* volumeUnit;
    };
    // Metric to imperial and back. The typed "2*5" is read as 10 m², shown as 107.64 ft² (10 ×
    // 10.764), and the 50 m³ volume is shown as 1765.7 ft³ (50 × 35.315). Returning to metric
    // shows 10.0 and 50.0.
    for (const Case& c : {Case{1, "107.64", "ft2", "1765.7", "ft3"}, Case{0, "10.0", "m²", "50.0", "m3"}}) {
        SCOPED_TRACE(c.areaUnit);
        // Picks the units radio button at the case's index, applies it, then leaves by Cancel.
        // Apply has already stored the choice.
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
        // The stored area stays 10 m² in either unit. Only the text shown is converted, so the
        // room level does not move.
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

// Exit asks about a calculation that is in no file as it asks about composite lines;
// Cancel keeps every window open with its data, and Save writes the calculation before the
// program ends.
TEST_F(OutdoorIndoorCommands, ExitAsksToSaveACalculationThatIsInNoFile)
{
    const TemporaryFolder folder("orvel_exit_");
    TForm1& form = *window;
    // Composite lines that are saved: no question about them, but the one whether to keep them.
    TCompositeTLForm& composite = form.CompositeCalculator();
    form.compositespeedbuttonClick();
    composite.CellTextEdited(CompositeGrid::ThirdOctaves, 0, CompositeColumn::Area, "3");
    composite.AskSaveFileName = [&folder](QWidget*, const QString&) {
        return QString::fromStdString((folder / "facade.crv").string());
    };
    composite.CTLSave1click();
    TFmIndoorOutDoorCalc& calculator = *form.FmIndoorOutDoorCalc;
    form.BbIndoorOutdoorCalc->click();
    EXPECT_FALSE(calculator.HasUnsavedCalculation()) << "a new calculation holds nothing to lose";
    calculator.LeArea->setText("12"); // typed, not calculated

    // Cancel stops the close after the single calculation question. Every window stays open and
    // keeps its data: the composite line and the typed area of 12.
    messages.SaveAnswer = SaveChoice::Cancel;
    EXPECT_FALSE(form.close());
    EXPECT_EQ(messages.Asked, QStringList{CalculationQuestion});
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(calculator.isVisible());
    EXPECT_TRUE(composite.isVisible());
    EXPECT_TRUE(composite.Composite.State.InUse[0]);
    EXPECT_DOUBLE_EQ(calculator.OutdoorIndoorData.Facade[0].Area, 12);

    // Save, but its file dialog is cancelled: still open.
    messages.SaveAnswer = SaveChoice::Save;
    calculator.AskSaveFileName = [](QWidget*, const QString&) { return QString(); };
    EXPECT_FALSE(form.close());
    // Counts the save questions across every close so far: one per attempt.
    EXPECT_EQ(messages.SaveQuestions, 2);
    EXPECT_TRUE(calculator.isVisible());

    const QString name = QString::fromStdString((folder / "bedroom.orz").string());
    calculator.AskSaveFileName = [&name](QWidget*, const QString&) { return name; };
    // With a name, Save writes the file and the program closes. Reading the file back gives the
    // area of 12.
    EXPECT_TRUE(form.close());
    EXPECT_EQ(messages.SaveQuestions, 3);
    EXPECT_FALSE(calculator.isVisible());
    EXPECT_DOUBLE_EQ(OpenOrzFile(folder / "bedroom.orz", NewOutdoorIndoorCalc()).Facade[0].Area, 12);
    EXPECT_TRUE(messages.Shown.isEmpty()) << messages.Shown.join("\n").toStdString();
}

// A calculation as it was saved, opened or begun anew is not asked about; a cell that
// cannot be read is something to lose.
TEST_F(OutdoorIndoorCommands, OnlyACalculationThatDiffersFromItsFileIsAskedAbout)
{
    const TemporaryFolder folder("orvel_exit_");
    TFmIndoorOutDoorCalc& calculator = *window->FmIndoorOutDoorCalc;
    calculator.show();
    calculator.LeVolume->setText("80");
    calculator.CalcClick();
    // A calculation that has just been calculated and is in no file counts as unsaved until
    // SaveClick writes it.
    EXPECT_TRUE(calculator.HasUnsavedCalculation());
    const QString name = QString::fromStdString((folder / "room.orz").string());
    calculator.AskSaveFileName = [&name](QWidget*, const QString&) { return name; };
    calculator.SaveClick();
    EXPECT_FALSE(calculator.HasUnsavedCalculation());
    calculator.CalcClick(); // calculating again changes no input
    EXPECT_FALSE(calculator.HasUnsavedCalculation());

    // A new calculation and a calculation just opened from the saved file both count as saved.
    calculator.NewClick();
    EXPECT_FALSE(calculator.HasUnsavedCalculation());
    ASSERT_TRUE(calculator.OpenFile(name));
    EXPECT_FALSE(calculator.HasUnsavedCalculation());
    // A cell that cannot be read makes the calculation differ from its file. Typing "0" back makes
    // it match again.
    SetCellText(*calculator.SgLpinc, 1, 1, "loud");
    EXPECT_TRUE(calculator.HasUnsavedCalculation());
    SetCellText(*calculator.SgLpinc, 1, 1, "0");
    EXPECT_FALSE(calculator.HasUnsavedCalculation());
}

// A typed area that is refused makes the calculation one to ask about; the question itself
// reports nothing, and Save reports the refusal once and keeps the calculator open.
TEST_F(OutdoorIndoorCommands, ARefusedAreaIsReportedOnceByTheSaveNotByTheQuestion)
{
    const TemporaryFolder folder("orvel_exit_");
    TFmIndoorOutDoorCalc& calculator = *window->FmIndoorOutDoorCalc;
    calculator.show();
    calculator.LeArea->setText("abc");
    const QString name = QString::fromStdString((folder / "room.orz").string());
    calculator.AskSaveFileName = [&name](QWidget*, const QString&) { return name; };

    messages.SaveAnswer = SaveChoice::Discard;
    // Discard lets the exit go on and reports nothing about the unreadable area.
    EXPECT_TRUE(calculator.AskToSaveCalculation());
    EXPECT_EQ(messages.Asked, QStringList{CalculationQuestion});
    EXPECT_TRUE(messages.Shown.isEmpty()) << messages.Shown.join("\n").toStdString();

    messages.SaveAnswer = SaveChoice::Save;
    // Save must fail: the refused area cannot be written. It is reported exactly once, with the
    // typed text in the message.
    EXPECT_FALSE(calculator.AskToSaveCalculation()) << "the typed area is in no file";
    ASSERT_EQ(messages.Shown.size(), 1) << messages.Shown.join("\n").toStdString();
    EXPECT_TRUE(messages.Shown.front().contains("abc"));
}

// After Discard, every question of Exit comes in one round before any window goes: the
// construction, the composite's lines, the calculation, then whether the composite
// keeps its data.
TEST_F(OutdoorIndoorCommands, ExitAsksEveryQuestionBeforeAnyWindowGoes)
{
    TForm1& form = *window;
    // A change in the lining count makes the construction differ, so Exit asks about it first.
    form.PanelPages[0]->Layers[0].SeNumLinings->setValue(2);
    form.Calculate();
    TCompositeTLForm& composite = form.CompositeCalculator();
    form.compositespeedbuttonClick();
    composite.CellTextEdited(CompositeGrid::ThirdOctaves, 0, CompositeColumn::Area, "3");
    TFmIndoorOutDoorCalc& calculator = *form.FmIndoorOutDoorCalc;
    form.BbIndoorOutdoorCalc->click();
    calculator.LeArea->setText("12");
    // The three recorders log hides into the same list as the questions, so the final list shows
    // that no window was hidden before the last question was answered.
    const HideRecorder formGoes(form, messages.Asked);
    const HideRecorder compositeGoes(composite, messages.Asked);
    const HideRecorder calculatorGoes(calculator, messages.Asked);

    messages.SaveAnswer = SaveChoice::Discard;
    EXPECT_TRUE(form.close());
    // Lets pending events run before the list is read.
    QApplication::processEvents();
    // In order: the three save questions, then the composite's question about keeping its data
    // (logged as "FmCompositeTLClose"), then the composite, the calculator and the main window are
    // hidden.
    EXPECT_EQ(messages.Asked,
              (QStringList{"The construction has changed. Save the changes?",
                           "The Composite TL Calculator has lines that are not saved. Save them?",
                           CalculationQuestion, "FmCompositeTLClose", "hidden CompositeTLForm",
                           "hidden FmIndoorOutDoorCalc", "hidden Form1"}));
    EXPECT_FALSE(composite.Composite.State.InUse[0]) << "the box was left as by its Clear button";
}

} // namespace
