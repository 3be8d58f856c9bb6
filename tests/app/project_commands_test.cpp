#include "window_test_support.h"

#include "app/panel_page.h"
#include "app/program_settings.h"
#include "app/results_tables.h"

#include "engine/calculation_result.h"
#include "engine/leak_models.h"
#include "engine/program_state.h"
#include "engine/project_file.h"

#include "tests/fixtures/temporary_folder.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabBar>
#include <QTableWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A shown main window on a small database, with its file prompts answered by the test.
class ProjectCommands : public ::testing::Test {
  protected:
    void SetUp() override
    {
        settings_.Write("RegionAll", "1");
        services_.Load = FillSmallDatabase;
    }
    void TearDown() override { window_.reset(); }

    TForm1& Start(QStringList arguments = {})
    {
        window_ = std::make_unique<TForm1>(state_, settings_, services_.Services(), "en_AU", arguments);
        window_->AskSaveFileName = [this](QWidget*, const QString&, const QString&) { return NextSaveName; };
        window_->AskOpenFileName = [this](QWidget*, const QString&) { return NextOpenName; };
        window_->show();
        QApplication::processEvents();
        return *window_;
    }

    QString Path(const std::string& name) const { return QString::fromStdString((folder_ / name).string()); }

    void SaveAs(TForm1& window, const std::string& name)
    {
        NextSaveName = Path(name);
        window.SbXMLWriteClick();
    }

    // A change made the way the user makes it: another lining count on panel 1.
    static void ChangeLinings(TForm1& window, int linings)
    {
        window.PanelPages[0]->Layers[0].SeNumLinings->setValue(linings);
        window.Calculate();
    }

    RecordingMessages messages_;
    MemorySettingsStore settings_;
    CountingServices services_;
    TOrvelState state_;
    std::unique_ptr<TForm1> window_;
    QString NextSaveName;
    QString NextOpenName;

  private:
    const TemporaryFolder folder_{"orvel_commands_"};
};

TEST_F(ProjectCommands, SavedProjectOpensToTheSameConstruction)
{
    TForm1& window = Start();
    ChangeLinings(window, 3);
    window.TxtJobName->setText("Party wall");
    window.TsPartitionType->setCurrentIndex(1);
    QApplication::processEvents();
    SaveAs(window, "wall.oxl");
    ASSERT_TRUE(fs::exists(Path("wall.oxl").toStdString()));
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8("Orvel \u2014 wall.oxl"));
    const std::string saved = ProjectFingerprint(window.Project());
    EXPECT_EQ(messages_.SaveQuestions, 0);

    ChangeLinings(window, 1);
    window.TxtJobName->setText("Something else");
    NextOpenName = Path("wall.oxl");
    messages_.SaveAnswer = SaveChoice::Discard;
    window.SbXMLOpenClick();
    EXPECT_EQ(messages_.SaveQuestions, 1) << "the construction had changed since the save";
    EXPECT_EQ(window.Construction.Panels[0].Layers[0].NumberOfLinings, 3);
    EXPECT_EQ(window.PanelPages[0]->Layers[0].SeNumLinings->value(), 3);
    EXPECT_EQ(window.TxtJobName->text(), "Party wall");
    EXPECT_EQ(window.TsPartitionType->currentIndex(), 1);
    EXPECT_EQ(ProjectFingerprint(window.Project()), saved);
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8("Orvel \u2014 wall.oxl"))
        << "the file name, not its folder";
    EXPECT_EQ(window.SaveFileName, Path("wall.oxl"));
    EXPECT_TRUE(messages_.Shown.isEmpty()) << messages_.Shown.join("\n").toStdString();
}

TEST_F(ProjectCommands, TheQuestionComesExactlyWhenSomethingChanged)
{
    TForm1& window = Start();
    EXPECT_FALSE(window.ConstructionChanged()) << "nothing changed since start-up";
    window.PcConstruction->setCurrentIndex(2); // looking at another page is no change
    QApplication::processEvents();
    EXPECT_FALSE(window.ConstructionChanged());

    ChangeLinings(window, 2);
    EXPECT_TRUE(window.ConstructionChanged());
    // Cancel keeps the window open and the construction as it is.
    messages_.SaveAnswer = SaveChoice::Cancel;
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(messages_.SaveQuestions, 1);
    // Cancel on "New" keeps the construction too.
    window.ClearButtonClick();
    EXPECT_EQ(messages_.SaveQuestions, 2);
    EXPECT_EQ(window.Construction.Panels[0].Layers[0].NumberOfLinings, 2);

    // Save: the save dialog runs, the file is written and the window closes.
    messages_.SaveAnswer = SaveChoice::Save;
    NextSaveName = Path("closing.oxl");
    EXPECT_TRUE(window.close());
    EXPECT_EQ(messages_.SaveQuestions, 3);
    EXPECT_TRUE(fs::exists(Path("closing.oxl").toStdString()));
}

TEST_F(ProjectCommands, SaveCancelledInTheQuestionKeepsTheWindowOpen)
{
    TForm1& window = Start();
    ChangeLinings(window, 2);
    messages_.SaveAnswer = SaveChoice::Save;
    NextSaveName = QString(); // the save dialog is cancelled
    EXPECT_FALSE(window.close());
    EXPECT_TRUE(window.ConstructionChanged());

    // Saved, then closed: no question.
    SaveAs(window, "kept.oxl");
    const int asked = messages_.SaveQuestions;
    EXPECT_TRUE(window.close());
    EXPECT_EQ(messages_.SaveQuestions, asked);
}

TEST_F(ProjectCommands, FailedOpenChangesNothing)
{
    TForm1& window = Start();
    ChangeLinings(window, 2);
    SaveAs(window, "good.oxl");
    std::ofstream(Path("bad.oxl").toStdString()) << "<OrvelConstruction><Header>";
    const std::string before = ProjectFingerprint(window.Project());
    const QString title = window.windowTitle();
    const auto recent = state_.ProgramSettings.RecentFiles;

    for (const QString& name : {Path("bad.oxl"), Path("missing.oxl")}) {
        messages_.Shown.clear();
        NextOpenName = name;
        window.SbXMLOpenClick();
        ASSERT_EQ(messages_.Shown.size(), 1);
        EXPECT_TRUE(messages_.Shown.front().contains(QFileInfo(name).fileName()))
            << messages_.Shown.front().toStdString();
        EXPECT_EQ(ProjectFingerprint(window.Project()), before);
        EXPECT_EQ(window.windowTitle(), title);
        EXPECT_EQ(window.SaveFileName, Path("good.oxl"));
        EXPECT_EQ(state_.ProgramSettings.RecentFiles, recent);
        EXPECT_FALSE(window.ConstructionChanged());
    }
}

// A file is read whole into a project of its own before anything is taken from it: one
// that fails, even in its last element, leaves the open construction, its fields and its
// result exactly as they were.
TEST_F(ProjectCommands, AMalformedProjectLeavesTheConstructionAndItsFieldsAsTheyWere)
{
    TForm1& window = Start();
    ChangeLinings(window, 3);
    window.TxtJobName->setText("Saved job");
    SaveAs(window, "good.oxl");
    std::ifstream saved(Path("good.oxl").toStdString());
    const std::string good((std::istreambuf_iterator<char>(saved)), std::istreambuf_iterator<char>());

    // Another construction is open: a concrete floor of one sheet, under another job.
    window.PanelPages[0]->Layers[0].CbMaterialList->setCurrentIndex(2);
    window.MaterialListExit(window.PanelPages[0]->Layers[0].CbMaterialList);
    ChangeLinings(window, 1);
    window.TxtJobName->setText("Open job");
    window.TsPartitionType->setCurrentIndex(PartitionType::Floor);
    QApplication::processEvents();
    window.GetHeader();
    ASSERT_EQ(window.CurrentResult.State, CalculationState::Calculated);
    const std::string construction = ProjectFingerprint(window.Project());
    const TCalculationResult result = window.CurrentResult;
    const QString thickness = window.PanelPages[0]->Layers[0].EdThickness->text();
    const QString rating = window.LbSTC->text();

    struct Damage {
        const char* Name;
        std::string From;
        std::string To;
    };
    const auto lastReference = good.rfind("<ReferenceSpectrum>");
    ASSERT_NE(lastReference, std::string::npos);
    // The first element of this name, whole.
    const auto element = [&](const std::string& name) {
        const auto start = good.find("<" + name + ">");
        const auto end = good.find("</" + name + ">", start);
        return start == std::string::npos || end == std::string::npos
                   ? std::string()
                   : good.substr(start, end + name.size() + 3 - start);
    };
    const auto valued = [](const std::string& name, const std::string& value) {
        return "<" + name + ">" + value + "</" + name + ">";
    };
    const Damage damages[] = {
        {"the first layer's sheets no number", "<NumberOfLinings>3</NumberOfLinings>",
         "<NumberOfLinings>three</NumberOfLinings>"},
        {"the last element missing", good.substr(lastReference), "</OrvelConstruction>\n"},
        // Values that read as numbers but that no field, chart or model can take.
        {"a triple cavity of 1e308 m", element("D0"), valued("D0", "1e308")},
        {"a rainfall rate of 1e308", element("RainfallRate"), valued("RainfallRate", "1e308")},
        {"a room of 1e308 m³", element("Volume"), valued("Volume", "1e308")},
        {"a reference level of 1e308 dB", element("F50"), valued("F50", "1e308")},
        {"three sheets of 0 mm", element("thickness"), valued("thickness", "0.00000")},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.Name);
        std::string bad = good;
        const auto at = bad.find(damage.From);
        ASSERT_NE(at, std::string::npos);
        bad.replace(at, damage.From.size(), damage.To);
        std::ofstream(Path("bad.oxl").toStdString()) << bad;
        messages_.Shown.clear();

        EXPECT_FALSE(window.OpenXMLRoutine(Path("bad.oxl")));
        EXPECT_EQ(messages_.Shown.size(), 1) << messages_.Shown.join("\n").toStdString();
        EXPECT_EQ(ProjectFingerprint(window.Project()), construction);
        EXPECT_EQ(window.Construction.Panels[0].Layers[0].Name, "Concrete 150mm");
        EXPECT_EQ(window.ConstructionType, PartitionType::Floor);
        EXPECT_EQ(window.ProgramState.ConstructionType, PartitionType::Floor);
        EXPECT_EQ(window.CurrentResult.ResultSpectrum, result.ResultSpectrum);
        EXPECT_EQ(window.PanelPages[0]->Layers[0].SeNumLinings->value(), 1);
        EXPECT_EQ(window.PanelPages[0]->Layers[0].EdThickness->text(), thickness);
        EXPECT_EQ(window.TxtJobName->text(), "Open job");
        EXPECT_EQ(window.TsPartitionType->currentIndex(), PartitionType::Floor);
        EXPECT_EQ(window.LbSTC->text(), rating);
        EXPECT_EQ(window.SaveFileName, Path("good.oxl"));
    }

    // Whole, the file opens to what was saved.
    ASSERT_TRUE(window.OpenXMLRoutine(Path("good.oxl")));
    EXPECT_EQ(window.Construction.Panels[0].Layers[0].NumberOfLinings, 3);
    EXPECT_EQ(window.TxtJobName->text(), "Saved job");
}

// A save never makes a read-only project writable or leaves a name behind that was not
// written: the user is told and can save under another name.
TEST_F(ProjectCommands, AReadOnlyProjectIsNotSavedOver)
{
    TForm1& window = Start();
    ChangeLinings(window, 2);
    SaveAs(window, "mine.oxl");
    const std::string file = Path("mine.oxl").toStdString();
    std::ifstream in(file);
    const std::string before((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const QString title = window.windowTitle();
    const auto recent = state_.ProgramSettings.RecentFiles;

    ChangeLinings(window, 3);
    messages_.Shown.clear();
    NextSaveName = Path("locked.oxl");
    std::ofstream(Path("locked.oxl").toStdString()) << "someone else's";
    fs::permissions(Path("locked.oxl").toStdString(), fs::perms::owner_read);
    window.SaveAs1->trigger(); // as the menu runs it, with its error message
    ASSERT_EQ(messages_.Shown.size(), 1);
    EXPECT_TRUE(messages_.Shown.front().contains("read-only")) << messages_.Shown.front().toStdString();
    std::ifstream locked(Path("locked.oxl").toStdString());
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(locked)), std::istreambuf_iterator<char>()),
              "someone else's");
    EXPECT_EQ(window.windowTitle(), title);
    EXPECT_EQ(state_.ProgramSettings.RecentFiles, recent);
    EXPECT_EQ(window.SaveFileName, Path("mine.oxl"));
    EXPECT_TRUE(window.ConstructionChanged());

    std::ifstream again(file);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>()), before);
}

TEST_F(ProjectCommands, RecentFilesNewestFirst)
{
    TForm1& window = Start();
    for (int n = 1; n <= 6; ++n)
        SaveAs(window, "p" + std::to_string(n) + ".oxl");
    EXPECT_EQ(state_.ProgramSettings.RecentFiles[0], Path("p6.oxl").toStdString());
    EXPECT_EQ(state_.ProgramSettings.RecentFiles[4], Path("p2.oxl").toStdString())
        << "the sixth save pushed the first out";
    EXPECT_EQ(window.RecentFile[0]->text(), "1 p6.oxl");
    EXPECT_EQ(window.RecentFile[4]->text(), "5 p2.oxl");
    EXPECT_TRUE(window.RecentFile[4]->isVisible());

    SaveAs(window, "p6.oxl");
    EXPECT_EQ(window.RecentFile[1]->text(), "2 p6.oxl") << "the same name twice shows twice";

    // Opening from the list does not change it, and opens that file.
    ChangeLinings(window, 4);
    SaveAs(window, "four.oxl");
    ChangeLinings(window, 1);
    messages_.SaveAnswer = SaveChoice::Discard;
    const auto recent = state_.ProgramSettings.RecentFiles;
    window.RecentFile[0]->trigger();
    EXPECT_EQ(window.Construction.Panels[0].Layers[0].NumberOfLinings, 4);
    EXPECT_EQ(state_.ProgramSettings.RecentFiles, recent);

    window.close();
    EXPECT_EQ(*settings_.Read("File1"), Path("four.oxl").toStdString());
}

TEST_F(ProjectCommands, ResetRestoresTheDefaults)
{
    TForm1& window = Start();
    window.PanelPages[0]->Layers[0].CbMaterialList->setCurrentIndex(2);
    window.MaterialListExit(window.PanelPages[0]->Layers[0].CbMaterialList);
    ChangeLinings(window, 3);
    window.TxtJobName->setText("Old job");
    window.Construction.Partition.SewellsCorrection = false;
    window.Construction.Partition.EdgeDamping = false;
    window.Construction.UserReference1[10] = 40;
    window.TsPartitionType->setCurrentIndex(2);
    QApplication::processEvents();

    messages_.SaveAnswer = SaveChoice::Discard;
    window.New1->trigger();
    EXPECT_EQ(messages_.SaveQuestions, 1);
    EXPECT_EQ(window.Construction.Panels[0].Layers[0].Name, state_.Lists.Materials[0].Name);
    EXPECT_EQ(window.Construction.Panels[0].Layers[0].NumberOfLinings, 1);
    EXPECT_EQ(window.Construction.Panels[0].Layers[1].NumberOfLinings, 0);
    EXPECT_EQ(window.Construction.Panels[4].Layers[0].Name, state_.Lists.Glazings[0].Name);
    EXPECT_EQ(window.PanelPages[0]->Layers[0].CbMaterialList->currentIndex(), 0);
    EXPECT_TRUE(window.Construction.Partition.SewellsCorrection);
    EXPECT_TRUE(window.Construction.Partition.EdgeDamping);
    EXPECT_DOUBLE_EQ(window.Construction.Partition.Height, 2.7);
    EXPECT_DOUBLE_EQ(window.Construction.Partition.Length, 4.0);
    EXPECT_EQ(window.Construction.UserReference1[10], -50);
    EXPECT_EQ(window.Construction.Cavities[0].Absorber.Description, state_.Lists.Absorbers[0].Description);
    EXPECT_EQ(window.Construction.Cavities[6].Absorber.Description, "empty");
    EXPECT_FALSE(window.Construction.Cavities[7].Absorber.Installed);
    EXPECT_EQ(window.Construction.FacingMaterial.Description, "Facing");
    EXPECT_DOUBLE_EQ(window.Construction.FacingMaterial.FlowResistivity, 5000);
    EXPECT_DOUBLE_EQ(window.Construction.LeakageParameters.aperturedepth, 0.01);
    EXPECT_EQ(window.TxtJobName->text(), " ");
    EXPECT_EQ(window.TsPartitionType->currentIndex(), 0);
    EXPECT_EQ(window.PcConstruction->currentIndex(), 0);
    EXPECT_FALSE(window.ConstructionChanged()) << "a new construction has nothing to save";
}

TEST_F(ProjectCommands, ProjectNamedOnTheCommandLineOpensAtStartUp)
{
    {
        TForm1& first = Start();
        ChangeLinings(first, 5);
        SaveAs(first, "start.oxl");
        window_.reset();
    }
    TForm1& window = Start({Path("start.oxl")});
    EXPECT_EQ(window.Construction.Panels[0].Layers[0].NumberOfLinings, 5);
    EXPECT_EQ(window.PanelPages[0]->Layers[0].SeNumLinings->value(), 5);
    EXPECT_FALSE(window.ConstructionChanged());
    EXPECT_TRUE(messages_.Shown.isEmpty()) << messages_.Shown.join("\n").toStdString();

    window_.reset();
    messages_.Shown.clear();
    Start({Path("absent.oxl")});
    ASSERT_EQ(messages_.Shown.size(), 1);
    EXPECT_TRUE(messages_.Shown.front().contains("absent.oxl"));
}

} // namespace

namespace {

// The title names the program and the file, and follows Save As and New.
TEST_F(ProjectCommands, TheTitleNamesTheFileAndFollowsSaveAs)
{
    TForm1& window = Start();
    EXPECT_EQ(window.windowTitle(), "Orvel");
    SaveAs(window, "first.oxl");
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8("Orvel \u2014 first.oxl"));
    NextSaveName = Path("second.oxl");
    window.SaveAs1Click();
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8("Orvel \u2014 second.oxl"));
    window.ChangeLanguage(0);
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8("Orvel \u2014 second.oxl")) << "a language keeps it";
    window.ClearButtonClick();
    EXPECT_EQ(window.windowTitle(), "Orvel");
}

// A project with a sealed leak opens sealed: the seals reach both Mechel leaks, the leak
// calculates sealed, and a save keeps them.
TEST_F(ProjectCommands, ASealedLeakOpensSealedAndCalculatesSealed)
{
    TForm1& window = Start();
    window.TsPartitionType->setCurrentIndex(0);
    window.PcConstruction->setCurrentIndex(0);
    QApplication::processEvents();
    TConstruction& c = window.Construction;
    c.PartitionHasLeaks = true;
    c.LeakageParameters.LeakType = SlitLeak;
    c.LeakageParameters.SlitModel = MechelModel;
    c.LeakageParameters.height = 0.002;
    c.LeakageParameters.length = 1;
    c.LeakageParameters.slitdepth = 0.1;
    const auto calculateWith = [&window](bool sealed) {
        TConstruction& leak = window.Construction;
        leak.LeakageParameters.LeakSealed = sealed;
        leak.LeakageParameters.mass1 = leak.LeakageParameters.mass2 = sealed ? 20 : 0;
        for (TMechelApertureRecord* mechel :
             std::initializer_list<TMechelApertureRecord*>{&leak.TMechelaperture, &leak.TMechelslit}) {
            mechel->Sealed = sealed;
            mechel->Mass1 = mechel->Mass2 = sealed ? 20 : 0;
        }
        window.Calculate();
        return window.CurrentResult.ResultSpectrum;
    };
    const spectrum unsealed = calculateWith(false);
    const spectrum sealed = calculateWith(true);
    ASSERT_NE(sealed, unsealed) << "the seals change what the slit lets through";
    SaveAs(window, "sealed.oxl");

    // Another construction in the window: unsealed Mechel records.
    calculateWith(false);
    ASSERT_TRUE(window.OpenXMLRoutine(Path("sealed.oxl")));
    EXPECT_TRUE(window.Construction.TMechelslit.Sealed);
    EXPECT_TRUE(window.Construction.TMechelaperture.Sealed);
    EXPECT_DOUBLE_EQ(window.Construction.TMechelslit.Mass1, 20);
    EXPECT_DOUBLE_EQ(window.Construction.TMechelslit.Mass2, 20);
    EXPECT_EQ(window.CurrentResult.ResultSpectrum, sealed);

    SaveAs(window, "again.oxl");
    ASSERT_TRUE(window.OpenXMLRoutine(Path("again.oxl")));
    EXPECT_TRUE(window.Construction.LeakageParameters.LeakSealed);
    EXPECT_EQ(window.CurrentResult.ResultSpectrum, sealed) << "the seals round-trip";
}

// What a platform that adds the display name to window titles shows as the main window's
// title: it joins the two at the moment the title is set.
class ShownTitle : public QObject {
  public:
    explicit ShownTitle(QWidget* window) : window_(window) { window->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::WindowTitleChange) {
            const QString title = window_->windowTitle();
            const QString name = QApplication::applicationDisplayName();
            Shown = title.endsWith(name) ? title : title + QString::fromUtf8(" \u2014 ") + name;
        }
        return false;
    }
    QString Shown;

  private:
    QWidget* window_;
};

// Opening one example after another, as a new user does: the title shown names the project
// shown, never the one before it.
TEST_F(ProjectCommands, TheTitleShownNamesEachProjectOpenedInTurn)
{
    TForm1& window = Start();
    ShownTitle title(&window);
    const fs::path examples = fs::path(ORVEL_SOURCE_DIR) / "data" / "examples";
    for (const char* name : {"steel_stud_wall.oxl", "glass_6mm.oxl", "concrete_wall_200mm.oxl", "glass_6mm.oxl"}) {
        NextOpenName = QString::fromStdString((examples / name).string());
        window.SbXMLOpenClick();
        const std::string expected = std::string("Orvel \u2014 ") + name;
        EXPECT_EQ(title.Shown.toStdString(), expected);
        EXPECT_EQ(window.windowTitle().toStdString(), expected);
    }
    SaveAs(window, "mine.oxl");
    EXPECT_EQ(title.Shown.toStdString(), "Orvel \u2014 mine.oxl");
    window.ClearButtonClick();
    EXPECT_EQ(title.Shown.toStdString(), "Orvel");
    EXPECT_TRUE(messages_.Shown.isEmpty()) << messages_.Shown.join("\n").toStdString();
}

// Two programs with the same project: the second to save is asked before it replaces what
// the first saved, and declining leaves that file, the recent files and the title as they were.
TEST_F(ProjectCommands, AProjectChangedByAnotherProgramIsNotReplacedUnasked)
{
    TForm1& window = Start();
    SaveAs(window, "shared.oxl");
    const std::string path = Path("shared.oxl").toStdString();
    auto text = [&] {
        std::ifstream in(path, std::ios::binary);
        return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    };

    // Saving again what this window saved asks nothing.
    ChangeLinings(window, 2);
    SaveAs(window, "shared.oxl");
    EXPECT_TRUE(messages_.Shown.isEmpty()) << messages_.Shown.join("\n").toStdString();

    // The other program saves its own construction over it.
    TProject other = window.Project();
    other.Construction.Panels[0].Layers[0].NumberOfLinings = 4;
    SaveProjectFile(path, other);
    const std::string theirs = text();
    const auto recent = state_.ProgramSettings.RecentFiles;

    ChangeLinings(window, 3);
    messages_.Answer = false;
    SaveAs(window, "shared.oxl");
    ASSERT_EQ(messages_.Shown.size(), 1);
    EXPECT_TRUE(messages_.Shown[0].startsWith("shared.oxl has been changed by another program"))
        << messages_.Shown[0].toStdString();
    EXPECT_EQ(text(), theirs) << "declined: their save stays";
    EXPECT_EQ(state_.ProgramSettings.RecentFiles, recent);
    EXPECT_TRUE(window.ConstructionChanged()) << "this construction is still unsaved";

    // Opening it here takes their version; saving over it then asks nothing.
    messages_.Shown.clear();
    messages_.SaveAnswer = SaveChoice::Discard;
    NextOpenName = Path("shared.oxl");
    window.SbXMLOpenClick();
    EXPECT_EQ(window.Construction.Panels[0].Layers[0].NumberOfLinings, 4);
    ChangeLinings(window, 5);
    SaveAs(window, "shared.oxl");
    EXPECT_TRUE(messages_.Shown.isEmpty()) << messages_.Shown.join("\n").toStdString();

    // Agreeing replaces their save with this one.
    SaveProjectFile(path, other);
    messages_.Answer = true;
    SaveAs(window, "shared.oxl");
    EXPECT_EQ(messages_.Shown.size(), 1);
    EXPECT_EQ(OpenProjectFile(path, TProject{}).Project.Construction.Panels[0].Layers[0].NumberOfLinings, 5);
    EXPECT_FALSE(window.ConstructionChanged());
}

// A reference level that a project file could not hold is refused when it is pasted, with the
// range the file's reader checks; the ends of that range are taken, saved and opened again.
TEST_F(ProjectCommands, AReferenceTheFileCouldNotHoldIsRefusedAndItsLimitsReopen)
{
    TForm1& window = Start();
    QTableWidget* table = window.SgThirdOctTable;
    auto paste = [&](int row, const QString& text) {
        table->setFocus();
        table->setCurrentCell(row, ResultsTable::ReferenceColumn1);
        QApplication::clipboard()->setText(text);
        window.SbPasteToGridClick();
    };
    auto cell = [&](int row, int column) {
        const QTableWidgetItem* item = table->item(row, column);
        return item ? item->text() : QString();
    };
    paste(1, "41\t42\r\n");
    for (const char* huge : {"1e20", "2e9", "1e308", "-1001", "1000.5"}) {
        messages_.Shown.clear();
        paste(2, QString("43\t") + huge + "\r\n");
        ASSERT_EQ(messages_.Shown.size(), 1) << huge;
        EXPECT_TRUE(messages_.Shown[0].contains("lies outside the plausible range -1000 to 1000 dB"))
            << messages_.Shown[0].toStdString();
        EXPECT_EQ(cell(2, ResultsTable::ReferenceColumn1), "") << huge << ": nothing of the paste is taken";
    }
    messages_.Shown.clear();
    paste(2, "-1000\t1000\r\n");
    EXPECT_TRUE(messages_.Shown.isEmpty()) << messages_.Shown.join("\n").toStdString();
    window.SbSetRef1Table->setChecked(true);
    window.SbSetRef2Table->setChecked(true);
    window.SbSetRefTableClick();

    SaveAs(window, "references.oxl");
    window.ClearButtonClick();
    NextOpenName = Path("references.oxl");
    window.SbXMLOpenClick();
    EXPECT_TRUE(messages_.Shown.isEmpty()) << messages_.Shown.join("\n").toStdString();
    EXPECT_EQ(window.Construction.UserReference1[4], 41);
    EXPECT_EQ(window.Construction.UserReference1[5], -1000);
    EXPECT_EQ(window.Construction.UserReference2[5], 1000);
    EXPECT_EQ(cell(2, ResultsTable::ReferenceColumn2), "1000");
}

// A named pipe given as a project, on the command line, in the recent files or in Open, is
// refused at once with a message: reading it would wait for ever.
TEST_F(ProjectCommands, ANamedPipeIsRefusedWhereverItIsNamed)
{
    const std::string pipe = Path("pipe.oxl").toStdString();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    TForm1& window = Start({Path("pipe.oxl")});
    ASSERT_EQ(messages_.Shown.size(), 1);
    EXPECT_TRUE(messages_.Shown[0].endsWith("pipe.oxl: it is not a regular file")) << messages_.Shown[0].toStdString();

    messages_.Shown.clear();
    NextOpenName = Path("pipe.oxl");
    window.SbXMLOpenClick();
    state_.ProgramSettings.RecentFiles[0] = pipe;
    window.RecentFileClick(1);
    EXPECT_EQ(messages_.Shown.size(), 2);
    EXPECT_EQ(window.windowTitle(), "Orvel");
}

} // namespace
