/*
 * Drives the main window's commands as a user would and checks what they leave behind: help
 * windows opening at their topics and owned by whichever window is modal, printer set-up reusing
 * one printer, expert mode's Brunskog button writing into Z2, the flanking limit box, the rule
 * choosing black or white text, project save and reopen round trips, and reset to initial
 * conditions. Tests swap the window's hooks (OpenHelp, ShowPrinterSetup, ShowSettingsDialog) for
 * lambdas that record their arguments instead of showing dialogs. Round trips compare
 * ProjectFingerprint texts, and Differences reports the first lines that disagree. Most tests also
 * expect messages.Shown to stay empty.
 */
#include "main_window_fixture.h"

#include "app/contrast_text_colour.h"
#include "app/frame_page.h"
#include "app/glazing_page.h"
#include "app/help_window.h"

#include "databases/windows/materials_editor_form.h"
#include "app/controls.h"

#include "engine/display_units.h"
#include "engine/interface_texts.h"
#include "engine/double_panel.h"
#include "engine/program_state.h"
#include "engine/project_file.h"

#include "tests/fixtures/temporary_folder.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolButton>
#include <QDialog>
#include <QPointer>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A shown main window on a small database, its machine data folder a fresh folder.
class WindowCommands : public MainWindowTest {
  protected:
    // Runs before any test calls Start, so the setting is already written when the window opens.
    void SetUp() override { settings.Write(MachineDataFolderSetting, folder_.string()); }

    // Tests that change settings or state first (the flanking and reset tests) must do so before
    // calling this, so the window starts from those values.
    TForm1& Start() { return OpenWindow("en_AU"); }

    // One fresh folder per test; the round-trip tests also write their saved projects here.
    const TemporaryFolder folder_{"orvel_window_commands_"};
};

fs::path Example(const char* name)
{
    // Called with an empty name, this yields the examples folder itself, which the round-trip test
    // iterates.
    return fs::path(ORVEL_SOURCE_DIR) / "data" / "examples" / name;
}

// The lines where two texts differ, at most a few.
std::string Differences(const std::string& expected, const std::string& actual)
{
    std::istringstream a(expected);
    std::istringstream b(actual);
    std::string la;
    std::string lb;
    std::string out;
    int shown = 0;
    // Stops once six differing lines are reported. Each turn reads the expected line in the
    // condition and the matching actual line inside the loop.
    for (int line = 1; shown < 6 && (std::getline(a, la) || std::getline(b, lb)); ++line) {
        if (!std::getline(b, lb))
            lb.clear();
        if (la != lb) {
            out += "line " + std::to_string(line) + ": expected " + la + "\n        got " + lb + "\n";
            ++shown;
        }
        // Emptied so that, once expected has run out, its line compares as empty rather than as
        // the last line read.
        la.clear();
    }
    return out;
}

// The help needs no other program: every help command opens the program's own window at
// its topic, one window for all of them.
TEST_F(WindowCommands, HelpCommandsOpenTheHelpWindowAtTheirTopics)
{
    TForm1& form = Start();
    // The first help command opens the window at the index page.
    form.SbHelp->click();
    auto* help = form.findChild<THelpWindow*>();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->HelpText->source(), HelpPageUrl("index.html"));
    EXPECT_TRUE(help->HelpText->document()->toPlainText().contains("Orvel help"));

    // A second command reuses the same help window and only moves it to its own page.
    form.BbHelpConnections->click();
    EXPECT_EQ(form.findChildren<THelpWindow*>().size(), 1);
    EXPECT_EQ(help->HelpText->source(), HelpPageUrl("connections.html"));
    help->close();
    form.Help2->trigger();
    EXPECT_TRUE(help->isVisible()) << "a closed help window opens again";
    EXPECT_EQ(help->HelpText->source(), HelpPageUrl("index.html"));
    EXPECT_TRUE(messages.Shown.isEmpty()) << messages.Shown.join("\n").toStdString();

    // The hook tests replace receives every topic.
    QList<int> topics;
    // With the hook replaced, the connections button hands its topic number, 152, to the hook and
    // opens no window.
    form.OpenHelp = [&](int topic) { topics << topic; };
    form.BbHelpConnections->click();
    EXPECT_EQ(topics, QList<int>{152});
}

// A modal dialog blocks every window but its own, so help asked for from one belongs to it;
// when the dialog is gone the main window has it again.
TEST_F(WindowCommands, HelpFromAModalDialogBelongsToTheDialog)
{
    TForm1& form = Start();
    QPointer<THelpWindow> help;
    {
        QDialog dialog(&form);
        // The zero-delay timer fires inside dialog.exec's event loop, so help is asked for while
        // the dialog is the modal window.
        QTimer::singleShot(0, &dialog, [&] {
            help = form.ShowHelpWindow(125);
            dialog.done(QDialog::Rejected);
        });
        dialog.exec();
        // The QPointer becomes null once the help window is destroyed, which is how the check
        // after the block sees that it went with its dialog.
        ASSERT_TRUE(help);
        EXPECT_EQ(help->parentWidget(), &dialog);
        EXPECT_TRUE(help->isWindow());
        EXPECT_EQ(help->HelpText->source(), HelpPageUrl("material-properties.html"));
    }
    EXPECT_FALSE(help) << "closed with its dialog";
    // With no modal dialog left, the same call gives a help window parented to the main window.
    help = form.ShowHelpWindow(0);
    ASSERT_TRUE(help);
    EXPECT_EQ(help->parentWidget(), &form);
}

// The editor's Help menu opens the help at the editor's page, beside the modal editor.
TEST_F(WindowCommands, TheMaterialsEditorsHelpOpensItsPage)
{
    TForm1& form = Start();
    QPointer<THelpWindow> help;
    bool editorShown = false;
    bool helpOnEditor = false;
    // Queued before the trigger, so the timer fires inside the modal editor's own event loop,
    // while the editor is the active modal widget.
    QTimer::singleShot(0, &form, [&] {
        auto* editor = qobject_cast<TMaterialsEditorForm*>(QApplication::activeModalWidget());
        if (editor == nullptr)
            return;
        editorShown = true;
        editor->Help1->trigger();
        help = editor->findChild<THelpWindow*>();
        helpOnEditor = help != nullptr;
        if (help) {
            EXPECT_TRUE(help->isVisible());
            EXPECT_EQ(help->HelpText->source(), HelpPageUrl("materials-editor.html"));
        }
        // Closing the editor lets MiEditor->trigger return; the last expectation needs the help
        // window to be destroyed along with the editor.
        editor->done(QDialog::Rejected);
    });
    form.MiEditor->trigger();
    EXPECT_TRUE(editorShown);
    EXPECT_TRUE(helpOnEditor) << "the help belongs to the modal editor, beside it";
    EXPECT_FALSE(help) << "and closes with it";
}

TEST_F(WindowCommands, PrinterSetupRunsTheDialogOnOnePrinter)
{
    TForm1& form = Start();
    std::vector<QPrinter*> shown;
    // Records the printer each run is handed instead of showing a dialog.
    form.ShowPrinterSetup = [&](QWidget*, QPrinter& printer) { shown.push_back(&printer); };
    const int calculations = form.CalculationCount();
    form.MiPrinterSetup->trigger();
    form.MiPrinterSetup->trigger();
    ASSERT_EQ(shown.size(), 2u);
    // Both runs get the same printer, the form's own, so choices made in one set-up carry over to
    // the next.
    EXPECT_EQ(shown[0], shown[1]) << "the set-up is kept for the next one";
    EXPECT_EQ(shown[0], form.Printer.get());
    // Printer set-up must not trigger a calculation.
    EXPECT_EQ(form.CalculationCount(), calculations);
}

TEST_F(WindowCommands, ExpertModeShowsTheBrunskogButtonWhichFillsZ2)
{
    TForm1& form = Start();
    EXPECT_FALSE(form.BtBrunskog->isVisibleTo(&form));
    EXPECT_FALSE(form.RgScreenResolution->isVisibleTo(&form));
    state.Options.ExpertMode = true;
    // Calculate is what refreshes which expert controls are visible.
    form.Calculate();
    EXPECT_TRUE(form.BtBrunskog->isVisibleTo(&form));
    EXPECT_TRUE(form.RgScreenResolution->isVisibleTo(&form));

    spectrum& z2 = form.DiagnosticSpectra.Z2;
    // Seven marks every band, so the checks below can tell which bands the button writes.
    z2.fill(7);
    const int calculations = form.CalculationCount();
    form.BtBrunskog->click();
    EXPECT_TRUE(messages.Shown.isEmpty()) << messages.Shown.join("\n").toStdString();
    EXPECT_EQ(form.CalculationCount(), calculations + 1);
    for (std::size_t b = 0; b < 4; ++b)
        EXPECT_EQ(z2[b], 7) << "below 50 Hz nothing is written";
    // The model's 21 values land in bands 4 to 24. For example, periodicStud[6] goes to z2[10],
    // the 200 Hz band. Bands 0 to 3 and band 25 keep their seven.
    const std::array<double, 21> periodicStud = RunBrunskog(form.Construction);
    for (std::size_t i = 0; i < periodicStud.size(); ++i)
        EXPECT_EQ(z2[4 + i], periodicStud[i]) << "band " << 4 + i;
    EXPECT_GT(z2[10], 0) << "the model gives a loss at 200 Hz";
    EXPECT_EQ(z2[25], 7);

    state.Options.ExpertMode = false;
    form.Calculate();
    EXPECT_FALSE(form.BtBrunskog->isVisibleTo(&form));
}

TEST_F(WindowCommands, FlankingLimitBoxSetsTheSettingAndRecalculates)
{
    // Set before Start so the box opens checked.
    state.Options.ShowFlanking = true;
    TForm1& form = Start();
    std::vector<int> settingsPages;
    form.ShowSettingsDialog = [&settingsPages](QWidget*, int outer, int) { settingsPages.push_back(outer); };
    ASSERT_TRUE(form.CbFlankingLimit->isChecked());
    const int calculations = form.CalculationCount();
    // Unchecking switches the option off and recalculates once, without asking anything.
    form.CbFlankingLimit->click();
    EXPECT_FALSE(state.Options.ShowFlanking);
    EXPECT_EQ(form.CalculationCount(), calculations + 1);
    EXPECT_TRUE(settingsPages.empty());
    // Checking it again opens the settings dialog at outer page 4 (its flanking page) instead of
    // only setting the option.
    form.CbFlankingLimit->click();
    EXPECT_TRUE(state.Options.ShowFlanking);
    EXPECT_EQ(settingsPages, std::vector<int>{4}) << "the settings dialog on its flanking page";
    // Closing the form is what writes the option to the settings.
    form.close();
    EXPECT_EQ(settings.Read("ShowFlanking"), "1");
}

TEST(ContrastTextColour, BlackOnLightWhiteOnDark)
{
    struct Case {
        std::int32_t background; // red in the lowest byte
        std::int32_t text;
    };
    // As the cases' sums show, red counts twice, green five times and blue once, and a sum of 1024
    // or more gets black text. For example, 0x04CC00 gives 5·204 + 4 = 1024 (black), 0x03CC00
    // gives 1023 (white), and grey 0xF7F7F7 gives 8·247 = 1976 (black).
    const Case cases[] = {
        {0x00FFFF, BlackColour}, // yellow: 2·255 + 5·255 = 1785
        {0xFF0000, WhiteColour}, // blue: 255
        {0xFFFFFF, BlackColour}, {0x000000, WhiteColour}, {0x04CC00, BlackColour}, // 5·204 + 4 = 1024 exactly
        {0x03CC00, WhiteColour},                                                   // 1023
        {0xF7F7F7, BlackColour},                                                   // the default light grey
    };
    for (const Case& c : cases)
        EXPECT_EQ(ContrastTextColour(c.background), c.text) << std::hex << c.background;
}

} // namespace

namespace {

TEST_F(WindowCommands, ExampleProjectsSavedThroughTheWindowReopenToTheSameRecords)
{
    TForm1& form = Start();
    int examples = 0;
    // Only .oxl files count. The example read straight from disk is the reference the window's
    // save must reproduce.
    for (const auto& entry : fs::directory_iterator(Example(""))) {
        if (entry.path().extension() != ".oxl")
            continue;
        ++examples;
        SCOPED_TRACE(entry.path().filename().string());
        const std::string read = ProjectFingerprint(OpenProjectFile(entry.path(), form.Project()).Project);

        // Opening, calculating, calling GetHeader and saving is the path a user's save takes
        // through the window.
        ASSERT_TRUE(form.OpenXMLRoutine(QString::fromStdString(entry.path().string())));
        form.Calculate();
        form.GetHeader();
        const fs::path saved = folder_ / entry.path().filename();
        form.SaveXMLRoutine(QString::fromStdString(saved.string()));
        const std::string reopened = ProjectFingerprint(OpenProjectFile(saved, form.Project()).Project);
        EXPECT_EQ(reopened, read) << Differences(read, reopened);
    }
    // Guards against passing vacuously on an empty or missing examples folder.
    EXPECT_GE(examples, 10);
    EXPECT_TRUE(messages.Shown.isEmpty()) << messages.Shown.join("\n").toStdString();
}

// Values the window shows rounded or not at all come back as the file holds them (its own
// number formats round some): reference spectra in the results table, the room, the
// absorber and the core of a layer.
TEST_F(WindowCommands, AwkwardValuesSurviveSaveAndReopenThroughTheWindow)
{
    TForm1& form = Start();
    // Values are edited beyond what the window shows exactly, such as extra decimals, a room
    // volume and the absorber and core densities.
    TProject awkward = OpenProjectFile(Example("steel_stud_wall.oxl"), form.Project()).Project;
    TConstruction& edited = awkward.Construction;
    edited.UserReference1[10] = 45.7;
    edited.UserReference2[24] = 102.4; // four digits in the table
    edited.ReceivingRoom.Volume = 51.234;
    edited.ReceivingRoom.ReverberationTimes[12] = 0.5371;
    edited.Cavities[0].Absorber.Density = 12.3456;
    edited.Cavities[1].Absorber.Density = 33.3333;
    edited.Panels[0].Layers[0].Core.PoissonsRatio = 0.33333;
    edited.Panels[0].Layers[0].Core.Density = 123.456;
    const fs::path original = folder_ / "awkward.oxl";
    SaveProjectFile(original, awkward);
    // Read back once first, so that written holds what the file format itself keeps; the window
    // pass is measured against that rather than against the literals.
    const TProject fromFile = OpenProjectFile(original, form.Project()).Project;
    const std::string written = ProjectFingerprint(fromFile);

    ASSERT_TRUE(form.OpenXMLRoutine(QString::fromStdString(original.string())));
    form.Calculate();
    form.GetHeader();
    const fs::path saved = folder_ / "saved.oxl";
    form.SaveXMLRoutine(QString::fromStdString(saved.string()));
    TProject reopened = OpenProjectFile(saved, form.Project()).Project;
    EXPECT_EQ(ProjectFingerprint(reopened), written) << Differences(written, ProjectFingerprint(reopened));
    const TConstruction& c = reopened.Construction;
    EXPECT_EQ(c.UserReference1[10], 45.7);
    EXPECT_EQ(c.UserReference2[24], 102.4);
    // Compared with fromFile rather than the literal, because the file's own number format may
    // round it.
    EXPECT_EQ(c.ReceivingRoom.Volume, fromFile.Construction.ReceivingRoom.Volume);
    EXPECT_EQ(c.ReceivingRoom.ReverberationTimes[12],
              fromFile.Construction.ReceivingRoom.ReverberationTimes[12]);
    EXPECT_EQ(c.Cavities[0].Absorber.Density, fromFile.Construction.Cavities[0].Absorber.Density);
    EXPECT_EQ(c.Cavities[1].Absorber.Density, fromFile.Construction.Cavities[1].Absorber.Density);
    EXPECT_EQ(c.Panels[0].Layers[0].Core.PoissonsRatio,
              fromFile.Construction.Panels[0].Layers[0].Core.PoissonsRatio);
    EXPECT_EQ(c.Panels[0].Layers[0].Core.Density, fromFile.Construction.Panels[0].Layers[0].Core.Density);

    // A reference cell the user typed over takes the typed value; one that is no number holds
    // no value, as an empty cell does.
    ASSERT_TRUE(form.OpenXMLRoutine(QString::fromStdString(saved.string())));
    // Table rows start at 50 Hz, so row 7 is band 10 and row 21 is band 24. Column 4 holds
    // UserReference1 and column 5 holds UserReference2.
    form.SgThirdOctTable->item(7, 4)->setText("44.5"); // 200 Hz
    form.SgThirdOctTable->item(21, 5)->setText("x");   // 5 kHz
    form.SaveXMLRoutine(QString::fromStdString(saved.string()));
    reopened = OpenProjectFile(saved, form.Project()).Project;
    // c still refers to reopened's construction, so after the reassignment it reads the newly
    // saved file.
    EXPECT_EQ(c.UserReference1[10], 44.5);
    // The cell holding "x" reads -50, the same as band 11, which no value was typed into.
    EXPECT_EQ(c.UserReference2[24], -50);
    EXPECT_EQ(c.UserReference1[11], -50);
}

TEST_F(WindowCommands, NewAfterAnOpenedProjectKeepsTheSettingsAndEmptiesTheReferences)
{
    // Both settings are written before the window opens. Reset must keep them, as units 1 and
    // evaluation standard 1.
    settings.Write("UnitsOfMeasurement", "1");
    settings.Write("Criteria", "1");
    TForm1& form = Start();
    ASSERT_TRUE(
        form.OpenXMLRoutine(QString::fromStdString(Example("trapezoidal_roof_in_rain.oxl").string())));
    // A search leaves only another absorber in the first frame's list.
    form.PcConstruction->setCurrentIndex(ConstructionPage::Frame1);
    // The search changes the first frame's absorber, so the reset is seen to restore the first in
    // the list.
    form.SearchAbsorberList("Rock");
    ASSERT_EQ(form.FramePages[0]->CBAbsorber->currentText(), "Rock wool 100mm");
    form.Construction.UserReference1[8] = 35;
    form.Construction.UserReference2[20] = 60;
    form.Construction.SoundFieldSettings.TypeOfSoundField = 1;
    // A copy taken before the reset, for the fields reset must leave untouched.
    const TConstruction before = form.Construction;

    form.ResetToInitialConditions();
    EXPECT_EQ(state.Units.UnitsOfMeasurement, 1);
    EXPECT_EQ(state.Options.EvaluationStandard, 1);
    EXPECT_EQ(form.Construction.Panels[0].Layers[0].Name, state.Lists.Materials[0].Name);
    EXPECT_EQ(form.Construction.Panels[0].Layers[0].NumberOfLinings, 1);
    // Panes 4 to 6 are the glazing panes, and each returns to the first glazing.
    for (std::size_t pane = 4; pane < 7; ++pane)
        EXPECT_EQ(form.Construction.Panels[pane].Layers[0].Name, state.Lists.Glazings[0].Name);
    for (const PaneControls& pane : form.GlazingPage->Panes)
        EXPECT_EQ(pane.CbMaterialList->currentIndex(), 0);
    // Both reference columns are emptied for every band row.
    for (int row = 1; row <= 21; ++row) // 50 Hz to 5 kHz
        for (int column : {4, 5})
            EXPECT_EQ(form.SgThirdOctTable->item(row, column)->text(), "") << row << ", " << column;
    for (std::size_t f = 0; f < 2; ++f) {
        EXPECT_EQ(form.FramePages[f]->CBAbsorber->currentText().toStdString(),
                  state.Lists.Absorbers[0].Description);
        EXPECT_EQ(form.Construction.Cavities[f].Absorber.Description, state.Lists.Absorbers[0].Description);
    }
    EXPECT_DOUBLE_EQ(form.Construction.ReceivingRoom.Volume, 50);
    EXPECT_DOUBLE_EQ(form.Construction.ReceivingRoom.ReverberationTimes[10], 0.5);
    EXPECT_TRUE(form.Construction.Partition.SewellsCorrection);
    EXPECT_TRUE(form.Construction.Partition.EdgeDamping);
    // The leak geometry returns to fixed defaults.
    EXPECT_DOUBLE_EQ(form.Construction.LeakageParameters.slitdepth, 0.01);
    EXPECT_DOUBLE_EQ(form.Construction.LeakageParameters.height, 0.0001);
    EXPECT_DOUBLE_EQ(form.Construction.LeakageParameters.length, 4.7);
    EXPECT_DOUBLE_EQ(form.Construction.LeakageParameters.radius, 0.0001);

    // What reset leaves alone.
    const TConstruction& after = form.Construction;
    EXPECT_EQ(after.CurrentRainFall.TypeOfRain, before.CurrentRainFall.TypeOfRain);
    EXPECT_EQ(after.CurrentRainFall.RainfallRate, before.CurrentRainFall.RainfallRate);
    EXPECT_EQ(after.Joists[0].Depth, before.Joists[0].Depth);
    EXPECT_EQ(after.Joists[0].Name.str(), before.Joists[0].Name.str());
    EXPECT_EQ(after.CurrentFloorCover.Name.str(), before.CurrentFloorCover.Name.str());
    // The sound field type set before the reset survives it, while the type and construction tabs
    // return to the first page.
    EXPECT_EQ(form.Construction.SoundFieldSettings.TypeOfSoundField, 1);
    EXPECT_EQ(form.TsPartitionType->currentIndex(), 0);
    EXPECT_EQ(form.PcConstruction->currentIndex(), 0);
}

} // namespace
