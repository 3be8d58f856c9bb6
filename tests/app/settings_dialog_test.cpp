// The settings dialog: each page's choices reach where they are kept and the recalculated
// result, Cancel and a refused value change nothing, and the custom flanking limit
// survives a round trip through the settings under a decimal-comma format.

#include "main_window_fixture.h"

#include "app/controls.h"
#include "app/flanking_picture.h"
#include "app/language_switch.h"
#include "app/panel_page.h"
#include "app/program_settings.h"
#include "app/results_chart.h"
#include "app/settings_choices.h"
#include "app/settings_dialog.h"

#include "engine/calculation_result.h"
#include "engine/display_units.h"
#include "engine/flanking_limits.h"
#include "engine/program_state.h"
#include "tests/fixtures/spoiled_input.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Clicks an item of a radio group as the user does.
void ClickItem(TRadioGroup* group, int item)
{
    // Counts the group's radio buttons in the order findChildren returns them, so an index past
    // the last button fails in at(); click() emits the button's clicked signal as a real click
    // would, which setChecked alone does not.
    group->findChildren<QRadioButton*>().at(item)->click();
}

// Each test starts from an opened main window and ends with it destroyed; the dialog never runs
// modally, because Open hands it straight to a callback.
class SettingsDialogTest : public MainWindowTest {
  protected:
    void SetUp() override
    {
        OpenWindow();
        // Anything shown while the window opened is dropped, so a check that messages.Shown is
        // empty, or holds exactly one entry, sees only what the dialog caused.
        messages.Shown.clear();
    }
    void TearDown() override
    {
        // Destroys the window at the end of each test; a test that builds its own window replaces
        // this same pointer.
        window.reset();
    }

    // Opens the dialog through the window, lets `use` work on it as the user would, and
    // records the pages it opened on.
    void Open(const std::function<void(TOrvelSettings&)>& use, int outer = -1, int inner = -1)
    {
        // The window's runner hook takes the place of running the dialog, so SettingsClick builds
        // the dialog and passes it here; `use` is captured by reference and is used while
        // SettingsClick runs.
        window->RunSettingsDialog = [&](TOrvelSettings& dialog) {
            // The pages are read before `use` can switch tabs, so openedOn holds where the dialog
            // opened and not where the callback left it.
            openedOn = {dialog.PageControl1->currentIndex(), dialog.PageControl2->currentIndex()};
            use(dialog);
        };
        // Page indices of -1, the defaults, leave the choice of page to the window.
        window->SettingsClick(outer, inner);
    }

    // What the stored settings say of the values the dialog writes.
    std::vector<std::optional<std::string>> Stored() const
    {
        // A record that is absent reads as an empty optional, so a record created and a record
        // changed both show up when two snapshots are compared.
        std::vector<std::optional<std::string>> values;
        // The order of the names is fixed, so two snapshots compare element by element.
        for (const char* name : {"Criteria", "UnitsOfMeasurement", "Language", "RainLevelType", "UseCustomLogo",
                                 "BackgroundColour", "FlankingLimit", "ShowMessageChangeRainType",
                                 "ShowMessageCompositeTLCloseForm"})
            values.push_back(settings.Read(name));
        return values;
    }

    // Stays {-1, -1} until a dialog opens, which lets a test check that nothing opened.
    std::pair<int, int> openedOn{-1, -1};
};

// Every case makes one choice, clicks OK and is checked against the result calculated just before
// the dialog opened; the settings are then put back, so the cases do not depend on one another.
TEST_F(SettingsDialogTest, EachPageChoiceReachesItsRecordAndTheResult)
{
    // name labels the trace, choose acts inside the dialog, check compares the window with the
    // result from before.
    struct Case {
        const char* name;
        std::function<void(TOrvelSettings&)> choose;
        std::function<void(TForm1&, const TCalculationResult& before)> check;
    };
    const std::vector<Case> cases = {
        {"Sewell's correction off", [](TOrvelSettings& d) { d.SewellsCheckbox->click(); },
         [](TForm1& w, const TCalculationResult& before) {
             EXPECT_FALSE(w.Construction.Partition.SewellsCorrection);
             // A changed spectrum shows the switch reached the calculation and not only the stored
             // flag.
             EXPECT_NE(w.CurrentResult.ResultSpectrum, before.ResultSpectrum);
         }},
        {"edge damping off", [](TOrvelSettings& d) { d.EdgedampingCheckBox->click(); },
         [](TForm1& w, const TCalculationResult& before) {
             EXPECT_FALSE(w.Construction.Partition.EdgeDamping);
             EXPECT_NE(w.CurrentResult.ResultSpectrum, before.ResultSpectrum);
         }},
        {"Lam + Windle", [](TOrvelSettings& d) { d.CbLamWindle->click(); },
         [](TForm1& w, const TCalculationResult&) { EXPECT_TRUE(w.CalculationSettings.UseLamWindle); }},
        {"ASTM ratings", [](TOrvelSettings& d) { ClickItem(d.Evaluationradiogroup, 1); },
         [this](TForm1& w, const TCalculationResult&) {
             // Item 1 of the evaluation group must reach four places: the options, the result's
             // rating mode, the main window's own group and the "Criteria" record.
             EXPECT_EQ(state.Options.EvaluationStandard, 1);
             EXPECT_EQ(w.CurrentResult.RatingMode, RatingModeSTC);
             EXPECT_EQ(w.RgEvaluationStandard->ItemIndex(), 1);
             EXPECT_EQ(settings.Read("Criteria"), "1");
         }},
        {"C terms from 50 Hz", [](TOrvelSettings& d) { ClickItem(d.CcorrectionRadioGroup, 1); },
         [](TForm1& w, const TCalculationResult&) {
             EXPECT_EQ(w.ProgramSettings().CCorrectionRange, 1);
             // Range 1 is the one that starts at 50 Hz, and the window's label follows it.
             EXPECT_EQ(w.LbFreqRange->text().trimmed(), "50-5000");
         }},
        {"CI from 50 Hz", [](TOrvelSettings& d) { ClickItem(d.LnwCorrectionRadioGroup, 1); },
         [](TForm1& w, const TCalculationResult&) { EXPECT_EQ(w.ProgramSettings().CiCorrectionRange, 1); }},
        {"Mechel models",
         [](TOrvelSettings& d) {
             ClickItem(d.AperturemodelRadioGroup, 1);
             ClickItem(d.SlitmodelRadioGroup, 1);
         },
         [](TForm1& w, const TCalculationResult&) {
             EXPECT_EQ(w.Construction.LeakageParameters.ApertureModel, MechelModel);
             EXPECT_EQ(w.Construction.LeakageParameters.SlitModel, MechelModel);
         }},
        {"rain intensity rated by NC",
         [](TOrvelSettings& d) {
             ClickItem(d.RainOutputRadioGroup, 1);
             ClickItem(d.RainEvaluationRadioGroup, 1);
         },
         [this](TForm1& w, const TCalculationResult&) {
             // Item 1 of the rain output group is kept as 0, both in the settings and in the
             // rainfall record, so the group's index and the stored value run in opposite
             // directions.
             EXPECT_EQ(w.ProgramSettings().RainLevelType, 0);
             EXPECT_EQ(w.Construction.CurrentRainFall.RainOutPut, 0);
             EXPECT_EQ(settings.Read("RainLevelType"), "0");
             // Item 1 of the rain evaluation group selects NC.
             EXPECT_EQ(w.ProgramSettings().NoiseCriteria, RatingModeNC);
         }},
        {"a custom rain area",
         [](TOrvelSettings& d) {
             ClickItem(d.ISORainAreaRadioGroup, 2);
             d.RainCustomAreaLabelEdit->setText("2.5");
         },
         [](TForm1& w, const TCalculationResult&) {
             EXPECT_EQ(w.Construction.CurrentRainFall.RainAreaChoice, 2);
             // Units are metric at this point, because every case ends with ChangeUnits(0), so 2.5
             // is taken without conversion.
             EXPECT_DOUBLE_EQ(w.Construction.CurrentRainFall.CustomRainArea, 2.5);
         }},
        {"imperial units", [](TOrvelSettings& d) { ClickItem(d.ChooseUnitsRadioGroup, 1); },
         [this](TForm1& w, const TCalculationResult& before) {
             EXPECT_EQ(state.Units.UnitsOfMeasurement, 1);
             EXPECT_EQ(settings.Read("UnitsOfMeasurement"), "1");
             // About 39.37 inches to the metre.
             EXPECT_NEAR(state.Units.LengthFactor, 39.37, 0.01);
             // Worked: 13 mm is 0.013 m, and 0.013 × 39.37 = 0.5118, which is shown as "0.512".
             EXPECT_EQ(w.PanelPages[0]->Layers[0].EdThickness->text(), "0.512") << "13 mm shown in inches";
             // Changing units alters only the display, so the rating calculated afterwards is the
             // same.
             EXPECT_EQ(w.CurrentResult.RatingValue, before.RatingValue) << "the construction is the same";
         }},
        {"company, logo, Unicode and background",
         [](TOrvelSettings& d) {
             d.EdCompanyname->setText("Acoustic Consulting Ltd");
             d.CbUseCustomLogo->click();
             d.CbUnicodePrinting->click();
             // Replacing the colour hook keeps any picker from opening; it answers pure red.
             d.ChooseColour = [](QWidget*, const QColor&) { return std::optional<QColor>(QColor(255, 0, 0)); };
             d.BackgroundButton->click();
         },
         [this](TForm1& w, const TCalculationResult&) {
             EXPECT_EQ(w.ProgramSettings().Company.str(), "Acoustic Consulting Ltd");
             EXPECT_TRUE(w.Options().UseCustomLogo);
             EXPECT_EQ(settings.Read("UseCustomLogo"), "1");
             // The click toggles the Unicode box, so false here means it started checked.
             EXPECT_FALSE(w.Options().UseUnicode);
             // Red is kept with its red part in the lowest byte, so 0x0000FF is stored as the
             // decimal "255".
             EXPECT_EQ(w.ProgramSettings().BackgroundColour, 0x0000FF) << "red in the lowest byte";
             EXPECT_EQ(settings.Read("BackgroundColour"), "255");
             EXPECT_EQ(w.Panel1->palette().color(QPalette::Window), QColor(255, 0, 0));
         }},
        {"listen buttons hidden", [](TOrvelSettings& d) { d.CbShowAuralisationButtons->click(); },
         [](TForm1& w, const TCalculationResult&) {
             EXPECT_FALSE(w.ProgramSettings().ShowAuralisationButtons);
             EXPECT_FALSE(w.audio_ShowSourcesBox->isVisible());
             EXPECT_FALSE(w.audio_ListenFilteredBox->isVisible());
         }},
        {"a masonry junction", [](TOrvelSettings& d) { ClickItem(d.RgFlankingMasonry, 2); },
         [](TForm1& w, const TCalculationResult&) {
             // In the masonry group, item 2 selects path 22, i.e. item n selects 20 + n.
             EXPECT_EQ(w.Options().Flanking.Path, 22);
             const spectrum& limit = FlankingLimitOf(w.Options().Flanking, 22);
             const auto points = w.Chart1->Points(ChartSeries::FlankingLimit);
             ASSERT_FALSE(points.empty());
             // Chart x counts from 1, while the spectrum puts its first point at index 4, so x = 1
             // reads limit[4]; the custom table's rows 1 to 21 map the same way, to indices 4 to
             // 24.
             EXPECT_DOUBLE_EQ(points.front().y(), limit[4 + static_cast<int>(points.front().x()) - 1]);
         }},
        {"flanking limit hidden", [](TOrvelSettings& d) { d.CbShowFlanking->click(); },
         [](TForm1& w, const TCalculationResult&) {
             EXPECT_FALSE(w.Options().ShowFlanking);
             EXPECT_FALSE(w.CbFlankingLimit->isChecked());
             // Hiding the limit clears the window's check box as well as the drawn series.
             EXPECT_TRUE(w.Chart1->Points(ChartSeries::FlankingLimit).empty());
         }},
    };
    // Options are saved once so that each case can restore them before the next one.
    const TProgramOptions startedOptions = state.Options;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts with the flanking limit shown and freshly calculated, so `before`
        // matches the current settings and cases that hide the limit have something to hide.
        state.Options.ShowFlanking = true;
        window->CbFlankingLimit->setChecked(true);
        window->Calculate();
        const TCalculationResult before = window->CurrentResult;
        // The count shows that OK caused a new calculation, even for a case whose numbers do not
        // change.
        const int calculations = window->CalculationCount();
        Open([&](TOrvelSettings& d) {
            c.choose(d);
            EXPECT_TRUE(d.Applybutton->isEnabled()) << "a change enables Apply";
            d.OKBtn->click();
        });
        EXPECT_GT(window->CalculationCount(), calculations);
        c.check(*window, before);
        // No choice may bring up a message, and none may be refused.
        EXPECT_TRUE(messages.Shown.isEmpty()) << messages.Shown.join("; ").toStdString();
        state.Options = startedOptions;
        // These construction and calculation flags lie outside state.Options, so they are reset
        // one by one; ChangeUnits(0) returns to metric for the next case.
        window->Construction.Partition.SewellsCorrection = true;
        window->Construction.Partition.EdgeDamping = true;
        window->CalculationSettings.UseLamWindle = false;
        window->ChangeUnits(0);
    }
}

// The same set of changes is made twice, once ended by Cancel and once by closing the window, and
// neither may leave any choice, stored record or result changed.
TEST_F(SettingsDialogTest, CancelAndTheWindowBorderLeaveEverySettingAsItWas)
{
    window->Calculate();
    const TSettingsChoices before =
        CurrentSettingsChoices(window->Construction, window->CalculationSettings, state.Units, state.ProgramSettings,
                                           state.Options);
    const auto stored = Stored();
    const spectrum result = window->CurrentResult.ResultSpectrum;
    // Turning one prompt off gives Restore Prompts something to undo, so its click is among the
    // changes that must come to nothing; storedWithPrompt is the baseline for that reason.
    settings.Write("ShowMessageChangeRainType", "0");
    const auto storedWithPrompt = Stored();
    for (const bool border : {false, true}) {
        SCOPED_TRACE(border ? "closed by its border" : "Cancel");
        Open([border](TOrvelSettings& d) {
            d.SewellsCheckbox->click();
            ClickItem(d.Evaluationradiogroup, 1);
            ClickItem(d.ChooseUnitsRadioGroup, 1);
            ClickItem(d.RainOutputRadioGroup, 1);
            ClickItem(d.RgFlankingMasonry, 4);
            d.CbShowFlanking->click();
            d.EdCompanyname->setText("Someone else");
            d.SgFlankingTable->item(3, 1)->setText("55");
            d.ChooseColour = [](QWidget*, const QColor&) { return std::optional<QColor>(Qt::black); };
            d.BackgroundButton->click();
            d.RestorePromptsButton->click();
            // close() stands for the window border's close box.
            if (border)
                d.close();
            else
                d.Cancelbutton->click();
        });
        EXPECT_EQ(CurrentSettingsChoices(window->Construction, window->CalculationSettings, state.Units, state.ProgramSettings,
                                           state.Options), before);
        EXPECT_EQ(Stored(), storedWithPrompt);
        EXPECT_EQ(window->CurrentResult.ResultSpectrum, result);
        // 1000 is the metric factor; the imperial click must not have touched it (imperial would
        // be about 39.37).
        EXPECT_EQ(state.Units.LengthFactor, 1000);
    }
    // Shows that the prompt write did change the records, so the comparison inside the loop would
    // have caught a restore that slipped through.
    EXPECT_NE(stored, storedWithPrompt);
}

TEST_F(SettingsDialogTest, ApplyTakesTheChoicesAndKeepsTheDialogOpen)
{
    Open([this](TOrvelSettings& d) {
        EXPECT_FALSE(d.Applybutton->isEnabled()) << "nothing changed yet";
        ClickItem(d.Evaluationradiogroup, 1);
        // ApplybuttonClick reports whether the choices were accepted; a refusal would end the test
        // here.
        ASSERT_TRUE(d.ApplybuttonClick());
        EXPECT_EQ(state.Options.EvaluationStandard, 1);
        EXPECT_EQ(window->CurrentResult.RatingMode, RatingModeSTC);
        // Once Apply has taken the change, nothing is pending, so Apply is disabled again until
        // the next change.
        EXPECT_FALSE(d.Applybutton->isEnabled());
        // The dialog counts as still open if it is visible or has not been accepted.
        EXPECT_TRUE(d.isVisible() || !d.result()) << "still open";
        // Cancel after Apply keeps what Apply took.
        d.Cancelbutton->click();
    });
    // Cancel discards only what came after the last Apply.
    EXPECT_EQ(state.Options.EvaluationStandard, 1);
}

// Each bad value must stop OK, produce one message containing the text in `named`, and leave every
// choice and record as it was, including a valid change made beside it.
TEST_F(SettingsDialogTest, ARefusedValueIsNamedAndNothingIsTaken)
{
    // Table rows carry the band in the message: row 2 is 63 Hz and row 21 is 5k Hz; a zero area is
    // refused like a word.
    const SpoiledInput<TOrvelSettings&> cases[] = {
        {"a word in the custom flanking table",
         [](TOrvelSettings& d) { d.SgFlankingTable->item(2, 1)->setText("high"); }, "63 Hz, 'high'"},
        {"a limit beyond any wall", [](TOrvelSettings& d) { d.SgFlankingTable->item(21, 1)->setText("400"); },
         "5k Hz"},
        {"a custom rain area that is no number",
         [](TOrvelSettings& d) {
             ClickItem(d.ISORainAreaRadioGroup, 2);
             d.RainCustomAreaLabelEdit->setText("two");
         },
         "'two'"},
        {"a custom rain area of nothing",
         [](TOrvelSettings& d) {
             ClickItem(d.ISORainAreaRadioGroup, 2);
             d.RainCustomAreaLabelEdit->setText("0");
         },
         "custom rain area"},
    };
    for (const SpoiledInput<TOrvelSettings&>& c : cases) {
        SCOPED_TRACE(c.name);
        messages.Shown.clear();
        const TSettingsChoices before =
            CurrentSettingsChoices(window->Construction, window->CalculationSettings, state.Units, state.ProgramSettings,
                                           state.Options);
        const auto stored = Stored();
        bool closed = true;
        Open([&](TOrvelSettings& d) {
            // A valid change goes along with the bad one, so any partial taking would show up in
            // the comparisons below.
            ClickItem(d.Evaluationradiogroup, 1);
            c.spoil(d);
            d.OKBtn->click();
            // Accepted would mean OK closed the dialog despite the refusal.
            closed = d.result() == QDialog::Accepted;
            // Cancel ends the dialog that stayed open, so Open returns.
            d.Cancelbutton->click();
        });
        EXPECT_FALSE(closed) << "the dialog stays open";
        // Exactly one message: the refusal, with no second warning after it.
        ASSERT_EQ(messages.Shown.size(), 1);
        EXPECT_TRUE(messages.Shown.front().contains(c.named)) << messages.Shown.front().toStdString();
        EXPECT_EQ(CurrentSettingsChoices(window->Construction, window->CalculationSettings, state.Units, state.ProgramSettings,
                                           state.Options), before);
        EXPECT_EQ(Stored(), stored);
    }
}

TEST_F(SettingsDialogTest, CustomFlankingLimitSurvivesARoundTripUnderADecimalComma)
{
    // The decimal comma applies both to reading the table and to showing it.
    state.Units.DecimalSeparator = ',';
    Open([](TOrvelSettings& d) {
        d.CbUseCustomFlanking->click();
        d.SgFlankingTable->item(1, 1)->setText("40,5");
        // A point is accepted even under the decimal comma.
        d.SgFlankingTable->item(2, 1)->setText("41.25"); // the point is taken too
        // The emptied last row is still stored as a value, which is what keeps the count at 21
        // below.
        d.SgFlankingTable->item(21, 1)->setText("");     // no value
        d.OKBtn->click();
    });
    EXPECT_EQ(state.Options.Flanking.Path, CustomFlankingPath);
    const std::string stored = settings.Read("FlankingLimit").value_or("");
    // The record always uses points within values and commas between them, whatever separator is
    // set, so "40,5" is stored as "40.5".
    EXPECT_EQ(stored.substr(0, 11), "40.5,41.25,") << stored;
    // Worked: 21 values need 20 separating commas, so a comma inside a value would push the count
    // above 20.
    EXPECT_EQ(std::count(stored.begin(), stored.end(), ','), 20) << "one comma between each two of 21 values";
    // The chart draws the curve at once.
    double drawn = 0;
    // x = 1 is the first band, the one row 1 fills.
    EXPECT_TRUE(window->Chart1->ValueAt(ChartSeries::FlankingLimit, 1, drawn));
    EXPECT_DOUBLE_EQ(drawn, 40.5);

    // A later start reads the same values back, under the same decimal comma.
    state.Options.Flanking.Custom().fill(0);
    window.reset();
    // A new window with a German locale reads the record as a fresh start would.
    window = std::make_unique<TForm1>(state, settings, services.Services(), "de_DE.UTF-8");
    EXPECT_DOUBLE_EQ(state.Options.Flanking.Custom()[4], 40.5);
    EXPECT_DOUBLE_EQ(state.Options.Flanking.Custom()[5], 41.25);
    // Row 21, the one left empty, comes back as -50 at index 24.
    EXPECT_DOUBLE_EQ(state.Options.Flanking.Custom()[24], -50);
    Open([](TOrvelSettings& d) {
        // Values are shown again with the comma, while the record keeps the point.
        EXPECT_EQ(d.SgFlankingTable->item(1, 1)->text(), "40,5");
        EXPECT_EQ(d.SgFlankingTable->item(21, 1)->text(), "-50");
        d.Cancelbutton->click();
    });
}

TEST_F(SettingsDialogTest, ValuesShownRoundedKeepTheirDigitsUntilEdited)
{
    // 1.625 m² in square feet, with a custom limit of more digits than the table shows.
    state.Units.UnitsOfMeasurement = 1;
    // Switching to imperial converts the area shown: 1.625 m² × 3.28084² = 1.625 × 10.7639 = 17.49
    // ft².
    window->ChangeUnits(1);
    window->Construction.CurrentRainFall.RainAreaChoice = 2;
    window->Construction.CurrentRainFall.CustomRainArea = 1.625;
    state.Options.Flanking.Custom()[4] = 40.123456;
    Open([](TOrvelSettings& d) {
        // 17.4913 is rounded to two places for display only.
        EXPECT_EQ(d.RainCustomAreaLabelEdit->text(), "17.49");
        EXPECT_EQ(d.SgFlankingTable->item(1, 1)->text(), "40.12");
        // Making an unrelated change means OK writes everything back, and the untouched fields
        // must not lose digits to their rounded display.
        ClickItem(d.Evaluationradiogroup, 1);
        d.OKBtn->click();
    });
    EXPECT_DOUBLE_EQ(window->Construction.CurrentRainFall.CustomRainArea, 1.625);
    EXPECT_DOUBLE_EQ(state.Options.Flanking.Custom()[4], 40.123456);

    Open([](TOrvelSettings& d) {
        d.RainCustomAreaLabelEdit->setText("20");
        d.OKBtn->click();
    });
    // Once edited, 20 ft² is converted back: 20 / 10.7639 ≈ 1.858 m².
    EXPECT_NEAR(window->Construction.CurrentRainFall.CustomRainArea, 20 / (3.28084 * 3.28084), 1e-4);
}

TEST_F(SettingsDialogTest, OnlyTheLanguagesOfThisReleaseCanBeChosen)
{
    Open([](TOrvelSettings& d) {
        const QList<QRadioButton*> languages = d.LanguageRadioGroup->findChildren<QRadioButton*>();
        // Exactly eight buttons; the first is always enabled, and the others follow
        // LanguageAvailable by index.
        ASSERT_EQ(languages.size(), 8);
        EXPECT_TRUE(languages[0]->isEnabled());
        for (int i = 1; i < 8; ++i)
            EXPECT_EQ(languages[i]->isEnabled(), LanguageAvailable(static_cast<std::uint8_t>(i))) << i;
        d.Cancelbutton->click();
    });
}

TEST_F(SettingsDialogTest, OpenersTurnToTheirPages)
{
    // Explicit outer and inner indices turn the dialog to those pages.
    Open([](TOrvelSettings& d) { d.Cancelbutton->click(); }, SettingsPage::Calculation, CalculationPage::Evaluation);
    EXPECT_EQ(openedOn, (std::pair<int, int>(SettingsPage::Calculation, CalculationPage::Evaluation)));

    // The adaptation-term labels open the evaluation page, the flanking box its page.
    window->RunSettingsDialog = [this](TOrvelSettings& d) {
        openedOn = {d.PageControl1->currentIndex(), d.PageControl2->currentIndex()};
        d.Cancelbutton->click();
    };
    openedOn = {-1, -1};
    // Page 0 and sub-page 3 are the ones the adaptation-term labels ask for.
    window->ShowSettingsDialog(window.get(), 0, 3);
    EXPECT_EQ(openedOn, std::make_pair(0, 3));

    state.Options.ShowFlanking = false;
    window->CbFlankingLimit->setChecked(false);
    openedOn = {-1, -1};
    // Ticking the flanking box turns the limit on and opens the flanking page to choose it.
    window->CbFlankingLimit->click();
    EXPECT_TRUE(state.Options.ShowFlanking);
    EXPECT_EQ(openedOn.first, SettingsPage::Flanking);
    openedOn = {-1, -1};
    // Unticking it only hides the limit, without opening the dialog.
    window->CbFlankingLimit->click();
    EXPECT_EQ(openedOn.first, -1) << "hiding the limit asks nothing";

    // The menu item and the tool button open the page shown last.
    window->Settings1->trigger();
    // With no page given, the menu item and the tool button reopen the page used last, which is
    // now Flanking.
    EXPECT_EQ(openedOn.first, SettingsPage::Flanking);
    openedOn = {-1, -1};
    window->SbSettings->click();
    EXPECT_EQ(openedOn.first, SettingsPage::Flanking);
}

TEST_F(SettingsDialogTest, PastedLinesFillTheCustomTableDownToItsLastRow)
{
    QString lines;
    // 22 lines, 31 to 52, each ended with CR LF, one more than the 21 rows the table holds.
    for (int n = 1; n <= 22; ++n)
        lines += QString::number(30 + n) + "\r\n";
    QApplication::clipboard()->setText(lines);
    Open([](TOrvelSettings& d) {
        // Pasting starts at the current cell, which is row 1 in the value column.
        d.SgFlankingTable->setCurrentCell(1, 1);
        d.SbPasteToGrid->click();
        for (int row = 1; row <= 21; ++row)
            EXPECT_EQ(d.SgFlankingTable->item(row, 1)->text(), QString::number(30 + row)) << row;
        // Row 0 is the heading and is never overwritten.
        EXPECT_EQ(d.SgFlankingTable->item(0, 1)->text(), "R'") << "the heading stays";
        d.OKBtn->click();
    });
    // Row 21 is index 24 and holds 51; the 52 from the 22nd line has nowhere to go.
    EXPECT_DOUBLE_EQ(state.Options.Flanking.Custom()[24], 51) << "the 22nd line is dropped";

    // Pasting with an empty clipboard gives a message instead of changing the table.
    QApplication::clipboard()->clear();
    Open([](TOrvelSettings& d) {
        d.SbPasteToGrid->click();
        d.Cancelbutton->click();
    });
    EXPECT_TRUE(messages.Shown.contains("There is no text on the Clipboard"));
}

TEST_F(SettingsDialogTest, RestoringPromptsWaitsForAPromptSwitchedOff)
{
    Open([](TOrvelSettings& d) {
        // Restore is disabled while every prompt record is on.
        EXPECT_FALSE(d.RestorePromptsButton->isEnabled()) << "no prompt is off";
        d.Cancelbutton->click();
    });
    settings.Write("ShowMessageCompositeTLCloseForm", "0");
    Open([](TOrvelSettings& d) {
        ASSERT_TRUE(d.RestorePromptsButton->isEnabled());
        d.RestorePromptsButton->click();
        // Once used, Restore is disabled until another prompt is switched off.
        EXPECT_FALSE(d.RestorePromptsButton->isEnabled());
        d.OKBtn->click();
    });
    // Restoring turns every prompt record back to "1", not only the one that was off.
    EXPECT_EQ(settings.Read("ShowMessageCompositeTLCloseForm"), "1");
    EXPECT_EQ(settings.Read("ShowMessageChangeRainType"), "1");
    Open([](TOrvelSettings& d) {
        EXPECT_FALSE(d.RestorePromptsButton->isEnabled());
        d.Cancelbutton->click();
    });
}

TEST_F(SettingsDialogTest, EnglishTextsOfTheDialog)
{
    Open([this](TOrvelSettings& d) {
        EXPECT_EQ(d.windowTitle(), "Settings...");
        EXPECT_EQ(d.findChild<QGroupBox*>("CustomLogoGroupBox")->title(), "") << "the check box carries the text";
        EXPECT_EQ(d.PageControl1->tabText(SettingsPage::Flanking), "Flanking");
        EXPECT_EQ(d.PageControl2->tabText(CalculationPage::Evaluation), "Evaluation");
        EXPECT_EQ(d.RgFlankingLW->title(), "Lightweight") << "the caption of its sheet";
        EXPECT_EQ(d.ISORainAreaRadioGroup->title(), "Area of Laboratory rainfall (ISO 140-18)");
        EXPECT_EQ(d.RestorePromptsButton->toolTip(), "Restore all prompt messages and warning files.");
        // The language switch reaches the open dialog.
        d.findChild<QGroupBox*>("CustomLogoGroupBox")->setTitle("x");
        // Switching to language 0 retranslates the open dialog, which sets the spoiled title back
        // to empty.
        SwitchLanguage(state, 0);
        EXPECT_EQ(d.findChild<QGroupBox*>("CustomLogoGroupBox")->title(), "");
        d.Cancelbutton->click();
    });
}

// Each junction of the two lists has a drawing of its own, which names no file or folder;
// the custom limit says it has none.
TEST(FlankingPicture, EachJunctionIsDrawnTheCustomLimitExplained)
{
    // The picture window is used directly, without the main window.
    TFmFlankingPicture window;
    std::vector<QImage> drawings;
    // Paths 0 to 4 and 20 to 24 are the ten junctions that have drawings.
    for (const int path : {0, 1, 2, 3, 4, 20, 21, 22, 23, 24}) {
        window.ShowPath(path, "junction " + QString::number(path));
        const QPixmap shown = window.ImFlankingPicture->pixmap();
        ASSERT_FALSE(shown.isNull()) << "path " << path;
        EXPECT_EQ(window.LbJunction->text(), "junction " + QString::number(path));
        const QImage image = shown.toImage();
        // Every drawing must differ from all the ones before it, so two junctions cannot share a
        // picture.
        for (const QImage& other : drawings)
            EXPECT_NE(image, other) << "path " << path << " looks like another junction";
        drawings.push_back(image);
    }
    // The custom path and numbers just outside both ranges get no drawing, only a text.
    for (const int path : {CustomFlankingPath, 5, 19, 25, -1}) {
        window.ShowPath(path);
        EXPECT_TRUE(window.ImFlankingPicture->pixmap().isNull()) << path;
        EXPECT_FALSE(window.ImFlankingPicture->text().isEmpty()) << path;
        EXPECT_FALSE(window.ImFlankingPicture->text().contains('/')) << "no folder is named";
        EXPECT_FALSE(window.ImFlankingPicture->text().contains(".png"));
    }
    window.ShowPath(CustomFlankingPath);
    EXPECT_TRUE(window.ImFlankingPicture->text().contains("custom flanking limit"));
}

// "Show" opens the picture of the junction chosen, under the caption of its choice.
TEST_F(SettingsDialogTest, ShowOpensThePictureOfTheChosenJunction)
{
    // Records, for each flanking picture dialog that is run, its caption and whether a drawing was
    // loaded, then answers Rejected as if the dialog were closed.
    struct PictureMessages : RecordingMessages {
        int Run(QDialog& dialog) override
        {
            if (auto* picture = qobject_cast<TFmFlankingPicture*>(&dialog)) {
                Junctions << picture->LbJunction->text();
                Drawn << !picture->ImFlankingPicture->pixmap().isNull();
            }
            return QDialog::Rejected;
        }
        QStringList Junctions;
        QList<bool> Drawn;
    } pictures;
    Open([&](TOrvelSettings& d) {
        // Masonry item 3 is the junction whose caption is checked below.
        ClickItem(d.RgFlankingMasonry, 3);
        d.BbShow->click();
        // After switching to the custom limit, Show opens the picture window with an empty caption
        // and no drawing.
        d.CbUseCustomFlanking->click();
        d.BbShow->click();
    });
    EXPECT_EQ(pictures.Junctions, (QStringList{"Rigid T junction 150mm concrete elements", ""}));
    EXPECT_EQ(pictures.Drawn, (QList<bool>{true, false}));
}

} // namespace
