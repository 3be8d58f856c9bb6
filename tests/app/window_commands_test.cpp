#include "window_test_support.h"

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
class WindowCommands : public ::testing::Test {
  protected:
    void SetUp() override
    {
        settings_.Write("RegionAll", "1");
        settings_.Write(MachineDataFolderSetting, folder_.string());
        services_.Load = FillSmallDatabase;
    }
    void TearDown() override
    {
        window_.reset();
    }

    TForm1& Start()
    {
        window_ = std::make_unique<TForm1>(state_, settings_, services_.Services(), "en_AU");
        window_->show();
        QApplication::processEvents();
        return *window_;
    }

    RecordingMessages messages_;
    MemorySettingsStore settings_;
    CountingServices services_;
    TOrvelState state_;
    std::unique_ptr<TForm1> window_;
    const TemporaryFolder folder_{"orvel_window_commands_"};

  private:
};

fs::path Example(const char* name)
{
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
    for (int line = 1; shown < 6 && (std::getline(a, la) || std::getline(b, lb)); ++line) {
        if (!std::getline(b, lb))
            lb.clear();
        if (la != lb) {
            out += "line " + std::to_string(line) + ": expected " + la + "\n        got " + lb + "\n";
            ++shown;
        }
        la.clear();
    }
    return out;
}

// The help needs no other program: every help command opens the program's own window at
// its topic, one window for all of them.
TEST_F(WindowCommands, HelpCommandsOpenTheHelpWindowAtTheirTopics)
{
    TForm1& window = Start();
    window.SbHelp->click();
    auto* help = window.findChild<THelpWindow*>();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->HelpText->source(), HelpPageUrl("index.html"));
    EXPECT_TRUE(help->HelpText->document()->toPlainText().contains("Orvel help"));

    window.BbHelpConnections->click();
    EXPECT_EQ(window.findChildren<THelpWindow*>().size(), 1);
    EXPECT_EQ(help->HelpText->source(), HelpPageUrl("connections.html"));
    help->close();
    window.Help2->trigger();
    EXPECT_TRUE(help->isVisible()) << "a closed help window opens again";
    EXPECT_EQ(help->HelpText->source(), HelpPageUrl("index.html"));
    EXPECT_TRUE(messages_.Shown.isEmpty()) << messages_.Shown.join("\n").toStdString();

    // The hook tests replace receives every topic.
    QList<int> topics;
    window.OpenHelp = [&](int topic) { topics << topic; };
    window.BbHelpConnections->click();
    EXPECT_EQ(topics, QList<int>{152});
}

// A modal dialog blocks every window but its own, so help asked for from one belongs to it;
// when the dialog is gone the main window has it again.
TEST_F(WindowCommands, HelpFromAModalDialogBelongsToTheDialog)
{
    TForm1& window = Start();
    QPointer<THelpWindow> help;
    {
        QDialog dialog(&window);
        QTimer::singleShot(0, &dialog, [&] {
            help = window.ShowHelpWindow(125);
            dialog.done(QDialog::Rejected);
        });
        dialog.exec();
        ASSERT_TRUE(help);
        EXPECT_EQ(help->parentWidget(), &dialog);
        EXPECT_TRUE(help->isWindow());
        EXPECT_EQ(help->HelpText->source(), HelpPageUrl("material-properties.html"));
    }
    EXPECT_FALSE(help) << "closed with its dialog";
    help = window.ShowHelpWindow(0);
    ASSERT_TRUE(help);
    EXPECT_EQ(help->parentWidget(), &window);
}

// The editor's Help menu opens the help at the editor's page, beside the modal editor.
TEST_F(WindowCommands, TheMaterialsEditorsHelpOpensItsPage)
{
    TForm1& window = Start();
    QPointer<THelpWindow> help;
    bool editorShown = false;
    bool helpOnEditor = false;
    QTimer::singleShot(0, &window, [&] {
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
        editor->done(QDialog::Rejected);
    });
    window.MiEditor->trigger();
    EXPECT_TRUE(editorShown);
    EXPECT_TRUE(helpOnEditor) << "the help belongs to the modal editor, beside it";
    EXPECT_FALSE(help) << "and closes with it";
}

TEST_F(WindowCommands, PrinterSetupRunsTheDialogOnOnePrinter)
{
    TForm1& window = Start();
    std::vector<QPrinter*> shown;
    window.ShowPrinterSetup = [&](QWidget*, QPrinter& printer) { shown.push_back(&printer); };
    const int calculations = window.CalculationCount();
    window.MiPrinterSetup->trigger();
    window.MiPrinterSetup->trigger();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], shown[1]) << "the set-up is kept for the next one";
    EXPECT_EQ(shown[0], window.Printer.get());
    EXPECT_EQ(window.CalculationCount(), calculations);
}

TEST_F(WindowCommands, ExpertModeShowsTheBrunskogButtonWhichFillsZ2)
{
    TForm1& window = Start();
    EXPECT_FALSE(window.BtBrunskog->isVisibleTo(&window));
    EXPECT_FALSE(window.RgScreenResolution->isVisibleTo(&window));
    state_.Options.ExpertMode = true;
    window.Calculate();
    EXPECT_TRUE(window.BtBrunskog->isVisibleTo(&window));
    EXPECT_TRUE(window.RgScreenResolution->isVisibleTo(&window));

    spectrum& z2 = window.DiagnosticSpectra.Z2;
    z2.fill(7);
    const int calculations = window.CalculationCount();
    window.BtBrunskog->click();
    EXPECT_TRUE(messages_.Shown.isEmpty()) << messages_.Shown.join("\n").toStdString();
    EXPECT_EQ(window.CalculationCount(), calculations + 1);
    for (std::size_t b = 0; b < 4; ++b)
        EXPECT_EQ(z2[b], 7) << "below 50 Hz nothing is written";
    const std::array<double, 21> periodicStud = RunBrunskog(window.Construction);
    for (std::size_t i = 0; i < periodicStud.size(); ++i)
        EXPECT_EQ(z2[4 + i], periodicStud[i]) << "band " << 4 + i;
    EXPECT_GT(z2[10], 0) << "the model gives a loss at 200 Hz";
    EXPECT_EQ(z2[25], 7);

    state_.Options.ExpertMode = false;
    window.Calculate();
    EXPECT_FALSE(window.BtBrunskog->isVisibleTo(&window));
}

TEST_F(WindowCommands, FlankingLimitBoxSetsTheSettingAndRecalculates)
{
    state_.Options.ShowFlanking = true;
    TForm1& window = Start();
    std::vector<int> settingsPages;
    window.ShowSettingsDialog = [&settingsPages](QWidget*, int outer, int) { settingsPages.push_back(outer); };
    ASSERT_TRUE(window.CbFlankingLimit->isChecked());
    const int calculations = window.CalculationCount();
    window.CbFlankingLimit->click();
    EXPECT_FALSE(state_.Options.ShowFlanking);
    EXPECT_EQ(window.CalculationCount(), calculations + 1);
    EXPECT_TRUE(settingsPages.empty());
    window.CbFlankingLimit->click();
    EXPECT_TRUE(state_.Options.ShowFlanking);
    EXPECT_EQ(settingsPages, std::vector<int>{4}) << "the settings dialog on its flanking page";
    window.close();
    EXPECT_EQ(settings_.Read("ShowFlanking"), "1");
}

TEST(ContrastTextColour, BlackOnLightWhiteOnDark)
{
    struct Case {
        std::int32_t background; // red in the lowest byte
        std::int32_t text;
    };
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
    TForm1& window = Start();
    int examples = 0;
    for (const auto& entry : fs::directory_iterator(Example(""))) {
        if (entry.path().extension() != ".oxl")
            continue;
        ++examples;
        SCOPED_TRACE(entry.path().filename().string());
        const std::string read = ProjectFingerprint(OpenProjectFile(entry.path(), window.Project()).Project);

        ASSERT_TRUE(window.OpenXMLRoutine(QString::fromStdString(entry.path().string())));
        window.Calculate();
        window.GetHeader();
        const fs::path saved = folder_ / entry.path().filename();
        window.SaveXMLRoutine(QString::fromStdString(saved.string()));
        const std::string reopened = ProjectFingerprint(OpenProjectFile(saved, window.Project()).Project);
        EXPECT_EQ(reopened, read) << Differences(read, reopened);
    }
    EXPECT_GE(examples, 10);
    EXPECT_TRUE(messages_.Shown.isEmpty()) << messages_.Shown.join("\n").toStdString();
}

// Values the window shows rounded or not at all come back as the file holds them (its own
// number formats round some): reference spectra in the results table, the room, the
// absorber and the core of a layer.
TEST_F(WindowCommands, AwkwardValuesSurviveSaveAndReopenThroughTheWindow)
{
    TForm1& window = Start();
    TProject awkward = OpenProjectFile(Example("steel_stud_wall.oxl"), window.Project()).Project;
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
    const TProject fromFile = OpenProjectFile(original, window.Project()).Project;
    const std::string written = ProjectFingerprint(fromFile);

    ASSERT_TRUE(window.OpenXMLRoutine(QString::fromStdString(original.string())));
    window.Calculate();
    window.GetHeader();
    const fs::path saved = folder_ / "saved.oxl";
    window.SaveXMLRoutine(QString::fromStdString(saved.string()));
    TProject reopened = OpenProjectFile(saved, window.Project()).Project;
    EXPECT_EQ(ProjectFingerprint(reopened), written) << Differences(written, ProjectFingerprint(reopened));
    const TConstruction& c = reopened.Construction;
    EXPECT_EQ(c.UserReference1[10], 45.7);
    EXPECT_EQ(c.UserReference2[24], 102.4);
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
    ASSERT_TRUE(window.OpenXMLRoutine(QString::fromStdString(saved.string())));
    window.SgThirdOctTable->item(7, 4)->setText("44.5"); // 200 Hz
    window.SgThirdOctTable->item(21, 5)->setText("x");   // 5 kHz
    window.SaveXMLRoutine(QString::fromStdString(saved.string()));
    reopened = OpenProjectFile(saved, window.Project()).Project;
    EXPECT_EQ(c.UserReference1[10], 44.5);
    EXPECT_EQ(c.UserReference2[24], -50);
    EXPECT_EQ(c.UserReference1[11], -50);
}

TEST_F(WindowCommands, NewAfterAnOpenedProjectKeepsTheSettingsAndEmptiesTheReferences)
{
    settings_.Write("UnitsOfMeasurement", "1");
    settings_.Write("Criteria", "1");
    TForm1& window = Start();
    ASSERT_TRUE(
        window.OpenXMLRoutine(QString::fromStdString(Example("trapezoidal_roof_in_rain.oxl").string())));
    // A search leaves only another absorber in the first frame's list.
    window.PcConstruction->setCurrentIndex(ConstructionPage::Frame1);
    window.SearchAbsorberList("Rock");
    ASSERT_EQ(window.FramePages[0]->CBAbsorber->currentText(), "Rock wool 100mm");
    window.Construction.UserReference1[8] = 35;
    window.Construction.UserReference2[20] = 60;
    window.Construction.SoundFieldSettings.TypeOfSoundField = 1;
    const TConstruction before = window.Construction;

    window.ResetToInitialConditions();
    EXPECT_EQ(state_.Units.UnitsOfMeasurement, 1);
    EXPECT_EQ(state_.Options.EvaluationStandard, 1);
    EXPECT_EQ(window.Construction.Panels[0].Layers[0].Name, state_.Lists.Materials[0].Name);
    EXPECT_EQ(window.Construction.Panels[0].Layers[0].NumberOfLinings, 1);
    for (std::size_t pane = 4; pane < 7; ++pane)
        EXPECT_EQ(window.Construction.Panels[pane].Layers[0].Name, state_.Lists.Glazings[0].Name);
    for (const PaneControls& pane : window.GlazingPage->Panes)
        EXPECT_EQ(pane.CbMaterialList->currentIndex(), 0);
    for (int row = 1; row <= 21; ++row) // 50 Hz to 5 kHz
        for (int column : {4, 5})
            EXPECT_EQ(window.SgThirdOctTable->item(row, column)->text(), "") << row << ", " << column;
    for (std::size_t f = 0; f < 2; ++f) {
        EXPECT_EQ(window.FramePages[f]->CBAbsorber->currentText().toStdString(),
                  state_.Lists.Absorbers[0].Description);
        EXPECT_EQ(window.Construction.Cavities[f].Absorber.Description,
                  state_.Lists.Absorbers[0].Description);
    }
    EXPECT_DOUBLE_EQ(window.Construction.ReceivingRoom.Volume, 50);
    EXPECT_DOUBLE_EQ(window.Construction.ReceivingRoom.ReverberationTimes[10], 0.5);
    EXPECT_TRUE(window.Construction.Partition.SewellsCorrection);
    EXPECT_TRUE(window.Construction.Partition.EdgeDamping);
    EXPECT_DOUBLE_EQ(window.Construction.LeakageParameters.slitdepth, 0.01);
    EXPECT_DOUBLE_EQ(window.Construction.LeakageParameters.height, 0.0001);
    EXPECT_DOUBLE_EQ(window.Construction.LeakageParameters.length, 4.7);
    EXPECT_DOUBLE_EQ(window.Construction.LeakageParameters.radius, 0.0001);

    // What reset leaves alone.
    const TConstruction& after = window.Construction;
    EXPECT_EQ(after.CurrentRainFall.TypeOfRain, before.CurrentRainFall.TypeOfRain);
    EXPECT_EQ(after.CurrentRainFall.RainfallRate, before.CurrentRainFall.RainfallRate);
    EXPECT_EQ(after.Joists[0].Depth, before.Joists[0].Depth);
    EXPECT_EQ(after.Joists[0].Name.str(), before.Joists[0].Name.str());
    EXPECT_EQ(after.CurrentFloorCover.Name.str(), before.CurrentFloorCover.Name.str());
    EXPECT_EQ(window.Construction.SoundFieldSettings.TypeOfSoundField, 1);
    EXPECT_EQ(window.TsPartitionType->currentIndex(), 0);
    EXPECT_EQ(window.PcConstruction->currentIndex(), 0);
}

} // namespace
