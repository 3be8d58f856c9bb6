#include "main_window_fixture.h"

#include "app/panel_page.h"
#include "app/program_settings.h"
#include "app/results_tables.h"

#include "widgets/radio_group.h"

#include "engine/calculation_core.h"
#include "engine/calculation_result.h"
#include "engine/leak_models.h"
#include "engine/program_state.h"
#include "engine/project_file.h"

#include "tests/fixtures/temporary_folder.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <QTabBar>
#include <QTableWidget>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A shown main window on a small database, with its file prompts answered by the test.
class ProjectCommands : public MainWindowTest {
  protected:
    // `arguments` are the command line's, as its bytes.
    TForm1& Start(const std::vector<fs::path>& arguments = {})
    {
        const auto answerPrompts = [this](TForm1& form) {
            form.AskSaveFileName = [this](QWidget*, const QString&, const QString&) { return NextSaveName; };
            form.AskOpenFileName = [this](QWidget*, const QString&) { return NextOpenName; };
        };
        return OpenWindow("en_AU", answerPrompts, arguments);
    }

    QString Path(const std::string& name) const { return QString::fromStdString((folder_ / name).string()); }
    fs::path File(const std::string& name) const { return folder_ / name; }

    void SaveAs(TForm1& form, const std::string& name)
    {
        NextSaveName = Path(name);
        form.SbXMLWriteClick();
    }

    // A change made the way the user makes it: another lining count on panel 1.
    static void ChangeLinings(TForm1& form, int linings)
    {
        form.PanelPages[0]->Layers[0].SeNumLinings->setValue(linings);
        form.Calculate();
    }

    // A name as the dialogs give it, with U+FFFD for what is not UTF-8.
    static QString Shown(const fs::path& file)
    {
        return QFile::decodeName(QByteArray::fromStdString(file.string()));
    }
    // The linings of panel 1's first layer in a saved project.
    static int SavedLinings(const fs::path& file)
    {
        return OpenProjectFile(file, TProject{}).Project.Construction.Panels[0].Layers[0].NumberOfLinings;
    }

    // The names of the test's folder, as their bytes.
    std::vector<fs::path> FolderEntries() const
    {
        std::vector<fs::path> names;
        for (const auto& entry : fs::directory_iterator(folder_))
            names.push_back(entry.path().filename());
        return names;
    }

    QString NextSaveName;
    QString NextOpenName;

  private:
    const TemporaryFolder folder_{"orvel_commands_"};
};

TEST_F(ProjectCommands, SavedProjectOpensToTheSameConstruction)
{
    TForm1& form = Start();
    ChangeLinings(form, 3);
    form.TxtJobName->setText("Party wall");
    form.TsPartitionType->setCurrentIndex(1);
    QApplication::processEvents();
    SaveAs(form, "wall.oxl");
    ASSERT_TRUE(fs::exists(Path("wall.oxl").toStdString()));
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8("Orvel \u2014 wall.oxl"));
    const std::string saved = ProjectFingerprint(form.Project());
    EXPECT_EQ(messages.SaveQuestions, 0);

    ChangeLinings(form, 1);
    form.TxtJobName->setText("Something else");
    NextOpenName = Path("wall.oxl");
    messages.SaveAnswer = SaveChoice::Discard;
    form.SbXMLOpenClick();
    EXPECT_EQ(messages.SaveQuestions, 1) << "the construction had changed since the save";
    EXPECT_EQ(form.Construction.Panels[0].Layers[0].NumberOfLinings, 3);
    EXPECT_EQ(form.PanelPages[0]->Layers[0].SeNumLinings->value(), 3);
    EXPECT_EQ(form.TxtJobName->text(), "Party wall");
    EXPECT_EQ(form.TsPartitionType->currentIndex(), 1);
    EXPECT_EQ(ProjectFingerprint(form.Project()), saved);
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8("Orvel \u2014 wall.oxl"))
        << "the file name, not its folder";
    EXPECT_EQ(form.SaveFileName, Path("wall.oxl"));
    EXPECT_TRUE(messages.Shown.isEmpty()) << messages.Shown.join("\n").toStdString();
}

TEST_F(ProjectCommands, TheQuestionComesExactlyWhenSomethingChanged)
{
    TForm1& form = Start();
    EXPECT_FALSE(form.ConstructionChanged()) << "nothing changed since start-up";
    form.PcConstruction->setCurrentIndex(2); // looking at another page is no change
    QApplication::processEvents();
    EXPECT_FALSE(form.ConstructionChanged());

    ChangeLinings(form, 2);
    EXPECT_TRUE(form.ConstructionChanged());
    // Cancel keeps the window open and the construction as it is.
    messages.SaveAnswer = SaveChoice::Cancel;
    EXPECT_FALSE(form.close());
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(messages.SaveQuestions, 1);
    // Cancel on "New" keeps the construction too.
    form.ClearButtonClick();
    EXPECT_EQ(messages.SaveQuestions, 2);
    EXPECT_EQ(form.Construction.Panels[0].Layers[0].NumberOfLinings, 2);

    // Save: the save dialog runs, the file is written and the window closes.
    messages.SaveAnswer = SaveChoice::Save;
    NextSaveName = Path("closing.oxl");
    EXPECT_TRUE(form.close());
    EXPECT_EQ(messages.SaveQuestions, 3);
    EXPECT_TRUE(fs::exists(Path("closing.oxl").toStdString()));
}

TEST_F(ProjectCommands, SaveCancelledInTheQuestionKeepsTheWindowOpen)
{
    TForm1& form = Start();
    ChangeLinings(form, 2);
    messages.SaveAnswer = SaveChoice::Save;
    NextSaveName = QString(); // the save dialog is cancelled
    EXPECT_FALSE(form.close());
    EXPECT_TRUE(form.ConstructionChanged());

    // Saved, then closed: no question.
    SaveAs(form, "kept.oxl");
    const int asked = messages.SaveQuestions;
    EXPECT_TRUE(form.close());
    EXPECT_EQ(messages.SaveQuestions, asked);
}

TEST_F(ProjectCommands, FailedOpenChangesNothing)
{
    TForm1& form = Start();
    ChangeLinings(form, 2);
    SaveAs(form, "good.oxl");
    std::ofstream(Path("bad.oxl").toStdString()) << "<OrvelConstruction><Header>";
    const std::string before = ProjectFingerprint(form.Project());
    const QString title = form.windowTitle();
    const auto recent = state.ProgramSettings.RecentFiles;

    for (const QString& name : {Path("bad.oxl"), Path("missing.oxl")}) {
        messages.Shown.clear();
        NextOpenName = name;
        form.SbXMLOpenClick();
        ASSERT_EQ(messages.Shown.size(), 1);
        EXPECT_TRUE(messages.Shown.front().contains(QFileInfo(name).fileName()))
            << messages.Shown.front().toStdString();
        EXPECT_EQ(ProjectFingerprint(form.Project()), before);
        EXPECT_EQ(form.windowTitle(), title);
        EXPECT_EQ(form.SaveFileName, Path("good.oxl"));
        EXPECT_EQ(state.ProgramSettings.RecentFiles, recent);
        EXPECT_FALSE(form.ConstructionChanged());
    }
}

// A file is read whole into a project of its own before anything is taken from it: one
// that fails, even in its last element, leaves the open construction, its fields and its
// result exactly as they were.
TEST_F(ProjectCommands, AMalformedProjectLeavesTheConstructionAndItsFieldsAsTheyWere)
{
    TForm1& form = Start();
    ChangeLinings(form, 3);
    form.TxtJobName->setText("Saved job");
    SaveAs(form, "good.oxl");
    const std::string good = Contents(Path("good.oxl")).toStdString();

    // Another construction is open: a concrete floor of one sheet, under another job.
    form.PanelPages[0]->Layers[0].CbMaterialList->setCurrentIndex(2);
    form.MaterialListExit(form.PanelPages[0]->Layers[0].CbMaterialList);
    ChangeLinings(form, 1);
    form.TxtJobName->setText("Open job");
    form.TsPartitionType->setCurrentIndex(PartitionType::Floor);
    QApplication::processEvents();
    form.GetHeader();
    ASSERT_EQ(form.CurrentResult.State, CalculationState::Calculated);
    const std::string construction = ProjectFingerprint(form.Project());
    const TCalculationResult result = form.CurrentResult;
    const QString thickness = form.PanelPages[0]->Layers[0].EdThickness->text();
    const QString rating = form.LbSTC->text();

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
        messages.Shown.clear();

        EXPECT_FALSE(form.OpenXMLRoutine(Path("bad.oxl")));
        EXPECT_EQ(messages.Shown.size(), 1) << messages.Shown.join("\n").toStdString();
        EXPECT_EQ(ProjectFingerprint(form.Project()), construction);
        EXPECT_EQ(form.Construction.Panels[0].Layers[0].Name, "Concrete 150mm");
        EXPECT_EQ(form.ConstructionType, PartitionType::Floor);
        EXPECT_EQ(form.ProgramState.ConstructionType, PartitionType::Floor);
        EXPECT_EQ(form.CurrentResult.ResultSpectrum, result.ResultSpectrum);
        EXPECT_EQ(form.PanelPages[0]->Layers[0].SeNumLinings->value(), 1);
        EXPECT_EQ(form.PanelPages[0]->Layers[0].EdThickness->text(), thickness);
        EXPECT_EQ(form.TxtJobName->text(), "Open job");
        EXPECT_EQ(form.TsPartitionType->currentIndex(), PartitionType::Floor);
        EXPECT_EQ(form.LbSTC->text(), rating);
        EXPECT_EQ(form.SaveFileName, Path("good.oxl"));
    }

    // Whole, the file opens to what was saved.
    ASSERT_TRUE(form.OpenXMLRoutine(Path("good.oxl")));
    EXPECT_EQ(form.Construction.Panels[0].Layers[0].NumberOfLinings, 3);
    EXPECT_EQ(form.TxtJobName->text(), "Saved job");
}

// A save never makes a read-only project writable or leaves a name behind that was not
// written: the user is told and can save under another name.
TEST_F(ProjectCommands, AReadOnlyProjectIsNotSavedOver)
{
    TForm1& form = Start();
    ChangeLinings(form, 2);
    SaveAs(form, "mine.oxl");
    const std::string before = Contents(Path("mine.oxl")).toStdString();
    const QString title = form.windowTitle();
    const auto recent = state.ProgramSettings.RecentFiles;

    ChangeLinings(form, 3);
    messages.Shown.clear();
    NextSaveName = Path("locked.oxl");
    std::ofstream(Path("locked.oxl").toStdString()) << "someone else's";
    fs::permissions(Path("locked.oxl").toStdString(), fs::perms::owner_read);
    form.SaveAs1->trigger(); // as the menu runs it, with its error message
    ASSERT_EQ(messages.Shown.size(), 1);
    EXPECT_TRUE(messages.Shown.front().contains("read-only")) << messages.Shown.front().toStdString();
    EXPECT_EQ(Contents(Path("locked.oxl")).toStdString(), "someone else's");
    EXPECT_EQ(form.windowTitle(), title);
    EXPECT_EQ(state.ProgramSettings.RecentFiles, recent);
    EXPECT_EQ(form.SaveFileName, Path("mine.oxl"));
    EXPECT_TRUE(form.ConstructionChanged());

    EXPECT_EQ(Contents(Path("mine.oxl")).toStdString(), before);
}

// A file may hold lining counts a user cannot give panel 1 (none in its first layer, more
// than four sheets in layers 3 to 6): the window shows and calculates them as read, the
// project counts as unchanged and saves as it was read. A new project offers the user's
// counts again.
TEST_F(ProjectCommands, LiningCountsAUserCannotTypeAreKeptAsRead)
{
    TForm1& form = Start();
    struct Case {
        const char* example;
        std::array<int, 6> linings;
    };
    const Case cases[] = {
        {"steel_stud_wall", {20, 20, 20, 20, 20, 20}},
        {"gypsum_board_12mm", {1, 1, 6, 0, 0, 0}},
        {"gypsum_board_12mm", {0, 2, 0, 0, 0, 0}},
    };
    const TBatchSettings batch = WindowBatchSettings();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.example + std::string(" ") + std::to_string(c.linings[0]) + "," +
                     std::to_string(c.linings[2]));
        TProject project =
            OpenProjectFile(std::string(ORVEL_SOURCE_DIR) + "/data/examples/" + c.example + ".oxl",
                            form.Project())
                .Project;
        for (std::size_t l = 0; l < 6; ++l)
            project.Construction.Panels[0].Layers[l].NumberOfLinings = c.linings[l];
        const fs::path file = Path("linings.oxl").toStdString();
        SaveProjectFile(file, project);

        // What the engine predicts of the file itself.
        const TCalculationRequest request = RequestForProject(project, batch);
        PrepareProjectForCalculation(project, request);
        const TCalculationResult expected = Recalculate(project.Construction, batch.Calculation, request);

        ASSERT_TRUE(form.OpenXMLRoutine(Path("linings.oxl")));
        for (std::size_t l = 0; l < 6; ++l)
            EXPECT_EQ(form.PanelPages[0]->Layers[l].SeNumLinings->value(), c.linings[l]) << "layer " << l + 1;
        EXPECT_EQ(form.CurrentResult.RatingValue, expected.RatingValue);
        EXPECT_EQ(form.CurrentResult.ResultSpectrum, expected.ResultSpectrum);
        EXPECT_FALSE(form.ConstructionChanged());

        SaveAs(form, "again.oxl");
        const TProject again = OpenProjectFile(Path("again.oxl").toStdString(), form.Project()).Project;
        for (std::size_t l = 0; l < 6; ++l)
            EXPECT_EQ(again.Construction.Panels[0].Layers[l].NumberOfLinings, c.linings[l])
                << "layer " << l + 1;
    }

    form.New1->trigger();
    EXPECT_EQ(form.PanelPages[0]->Layers[0].SeNumLinings->minimum(), 1);
    for (std::size_t l = 2; l < 6; ++l)
        EXPECT_EQ(form.PanelPages[0]->Layers[l].SeNumLinings->maximum(), 4) << "layer " << l + 1;
    EXPECT_TRUE(messages.Shown.isEmpty()) << messages.Shown.join("\n").toStdString();
}

// After New the open dialog starts in the folder of the project saved last, with no file
// named, however often New is pressed.
TEST_F(ProjectCommands, NewLeavesTheOpenDialogInTheFolderOfTheLastProject)
{
    TForm1& form = Start();
    SaveAs(form, "p1.oxl");
    QString start;
    form.AskOpenFileName = [&start](QWidget*, const QString& name) {
        start = name;
        return QString();
    };
    for (int press = 1; press <= 3; ++press) {
        SCOPED_TRACE("New pressed " + std::to_string(press) + " times");
        form.New1->trigger();
        form.SbXMLOpenClick();
        EXPECT_EQ(start.toStdString(), QFileInfo(Path("p1.oxl")).absolutePath().toStdString());
    }
}

TEST_F(ProjectCommands, RecentFilesNewestFirst)
{
    TForm1& form = Start();
    for (int n = 1; n <= 6; ++n)
        SaveAs(form, "p" + std::to_string(n) + ".oxl");
    EXPECT_EQ(state.ProgramSettings.RecentFiles[0], Path("p6.oxl").toStdString());
    EXPECT_EQ(state.ProgramSettings.RecentFiles[4], Path("p2.oxl").toStdString())
        << "the sixth save pushed the first out";
    EXPECT_EQ(form.RecentFile[0]->text(), "1 p6.oxl");
    EXPECT_EQ(form.RecentFile[4]->text(), "5 p2.oxl");
    EXPECT_TRUE(form.RecentFile[4]->isVisible());

    SaveAs(form, "p6.oxl");
    EXPECT_EQ(form.RecentFile[1]->text(), "2 p6.oxl") << "the same name twice shows twice";

    // Opening from the list does not change it, and opens that file.
    ChangeLinings(form, 4);
    SaveAs(form, "four.oxl");
    ChangeLinings(form, 1);
    messages.SaveAnswer = SaveChoice::Discard;
    const auto recent = state.ProgramSettings.RecentFiles;
    form.RecentFile[0]->trigger();
    EXPECT_EQ(form.Construction.Panels[0].Layers[0].NumberOfLinings, 4);
    EXPECT_EQ(state.ProgramSettings.RecentFiles, recent);

    form.close();
    EXPECT_EQ(*settings.Read("File1"), Path("four.oxl").toStdString());
}

// The File menu's items by name, in order, a separator as "-".
std::string FileMenuItems(const TForm1& form)
{
    QStringList items;
    for (const QAction* action : form.findChild<QMenu*>("File2")->actions())
        items << (action->isSeparator() ? QString("-") : action->objectName());
    return items.join(" ").toStdString();
}

TEST_F(ProjectCommands, TheFileMenuEndsWithTheRecentFilesAfterASeparatorAndResetIsATool)
{
    TForm1& form = Start();
    const std::string order = "New1 Open1 Save2 SaveAs1 Saveandpdf1 - Print2 MiPreview MiPrinterSetup Exit1 "
                              "- RecentFile1 RecentFile2 RecentFile3 RecentFile4 RecentFile5";
    ASSERT_EQ(FileMenuItems(form), order);

    // Saves fill the entries where they stand, and a click there opens the file.
    ChangeLinings(form, 3);
    SaveAs(form, "three.oxl");
    ChangeLinings(form, 1);
    SaveAs(form, "one.oxl");
    ASSERT_EQ(FileMenuItems(form), order);
    const QList<QAction*> items = form.findChild<QMenu*>("File2")->actions();
    QAction* second = items[items.size() - 4];
    EXPECT_EQ(second->text(), "2 three.oxl");
    EXPECT_TRUE(second->isVisible());
    EXPECT_FALSE(items.back()->isVisible());
    second->trigger();
    EXPECT_EQ(form.Construction.Panels[0].Layers[0].NumberOfLinings, 3);

    // Reset is a command of the Tools menu.
    EXPECT_TRUE(form.findChild<QMenu*>("Print1")->actions().contains(form.Reset1));
    form.Reset1->trigger();
    EXPECT_EQ(form.Construction.Panels[0].Layers[0].NumberOfLinings, 1);
}

TEST_F(ProjectCommands, ResetRestoresTheDefaults)
{
    TForm1& form = Start();
    form.PanelPages[0]->Layers[0].CbMaterialList->setCurrentIndex(2);
    form.MaterialListExit(form.PanelPages[0]->Layers[0].CbMaterialList);
    ChangeLinings(form, 3);
    form.TxtJobName->setText("Old job");
    form.Construction.Partition.SewellsCorrection = false;
    form.Construction.Partition.EdgeDamping = false;
    form.Construction.UserReference1[10] = 40;
    form.TsPartitionType->setCurrentIndex(2);
    QApplication::processEvents();

    messages.SaveAnswer = SaveChoice::Discard;
    form.New1->trigger();
    EXPECT_EQ(messages.SaveQuestions, 1);
    EXPECT_EQ(form.Construction.Panels[0].Layers[0].Name, state.Lists.Materials[0].Name);
    EXPECT_EQ(form.Construction.Panels[0].Layers[0].NumberOfLinings, 1);
    EXPECT_EQ(form.Construction.Panels[0].Layers[1].NumberOfLinings, 0);
    EXPECT_EQ(form.Construction.Panels[4].Layers[0].Name, state.Lists.Glazings[0].Name);
    EXPECT_EQ(form.PanelPages[0]->Layers[0].CbMaterialList->currentIndex(), 0);
    EXPECT_TRUE(form.Construction.Partition.SewellsCorrection);
    EXPECT_TRUE(form.Construction.Partition.EdgeDamping);
    EXPECT_DOUBLE_EQ(form.Construction.Partition.Height, 2.7);
    EXPECT_DOUBLE_EQ(form.Construction.Partition.Length, 4.0);
    EXPECT_EQ(form.Construction.UserReference1[10], -50);
    EXPECT_EQ(form.Construction.Cavities[0].Absorber.Description, state.Lists.Absorbers[0].Description);
    EXPECT_EQ(form.Construction.Cavities[6].Absorber.Description, "empty");
    EXPECT_FALSE(form.Construction.Cavities[7].Absorber.Installed);
    EXPECT_EQ(form.Construction.FacingMaterial.Description, "Facing");
    EXPECT_DOUBLE_EQ(form.Construction.FacingMaterial.FlowResistivity, 5000);
    EXPECT_DOUBLE_EQ(form.Construction.LeakageParameters.aperturedepth, 0.01);
    EXPECT_EQ(form.TxtJobName->text(), " ");
    EXPECT_EQ(form.TsPartitionType->currentIndex(), 0);
    EXPECT_EQ(form.PcConstruction->currentIndex(), 0);
    EXPECT_FALSE(form.ConstructionChanged()) << "a new construction has nothing to save";
}

TEST_F(ProjectCommands, ProjectNamedOnTheCommandLineOpensAtStartUp)
{
    {
        TForm1& first = Start();
        ChangeLinings(first, 5);
        SaveAs(first, "start.oxl");
        window.reset();
    }
    TForm1& form = Start({File("start.oxl")});
    EXPECT_EQ(form.Construction.Panels[0].Layers[0].NumberOfLinings, 5);
    EXPECT_EQ(form.PanelPages[0]->Layers[0].SeNumLinings->value(), 5);
    EXPECT_FALSE(form.ConstructionChanged());
    EXPECT_TRUE(messages.Shown.isEmpty()) << messages.Shown.join("\n").toStdString();

    window.reset();
    messages.Shown.clear();
    Start({File("absent.oxl")});
    ASSERT_EQ(messages.Shown.size(), 1);
    EXPECT_TRUE(messages.Shown.front().contains("absent.oxl"));
}

} // namespace

namespace {

// The title names the program and the file, and follows Save As and New.
TEST_F(ProjectCommands, TheTitleNamesTheFileAndFollowsSaveAs)
{
    TForm1& form = Start();
    EXPECT_EQ(form.windowTitle(), "Orvel");
    SaveAs(form, "first.oxl");
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8("Orvel \u2014 first.oxl"));
    NextSaveName = Path("second.oxl");
    form.SaveAs1Click();
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8("Orvel \u2014 second.oxl"));
    form.ChangeLanguage(0);
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8("Orvel \u2014 second.oxl")) << "a language keeps it";
    form.ClearButtonClick();
    EXPECT_EQ(form.windowTitle(), "Orvel");
}

// A project with a sealed leak opens sealed: the seals reach both Mechel leaks, the leak
// calculates sealed, and a save keeps them.
TEST_F(ProjectCommands, ASealedLeakOpensSealedAndCalculatesSealed)
{
    TForm1& form = Start();
    form.TsPartitionType->setCurrentIndex(0);
    form.PcConstruction->setCurrentIndex(0);
    QApplication::processEvents();
    TConstruction& c = form.Construction;
    c.PartitionHasLeaks = true;
    c.LeakageParameters.LeakType = SlitLeak;
    c.LeakageParameters.SlitModel = MechelModel;
    c.LeakageParameters.height = 0.002;
    c.LeakageParameters.length = 1;
    c.LeakageParameters.slitdepth = 0.1;
    const auto calculateWith = [&form](bool sealed) {
        TConstruction& leak = form.Construction;
        leak.LeakageParameters.LeakSealed = sealed;
        leak.LeakageParameters.mass1 = leak.LeakageParameters.mass2 = sealed ? 20 : 0;
        for (TMechelApertureRecord* mechel :
             std::initializer_list<TMechelApertureRecord*>{&leak.TMechelaperture, &leak.TMechelslit}) {
            mechel->Sealed = sealed;
            mechel->Mass1 = mechel->Mass2 = sealed ? 20 : 0;
        }
        form.Calculate();
        return form.CurrentResult.ResultSpectrum;
    };
    const spectrum unsealed = calculateWith(false);
    const spectrum sealed = calculateWith(true);
    ASSERT_NE(sealed, unsealed) << "the seals change what the slit lets through";
    SaveAs(form, "sealed.oxl");

    // Another construction in the window: unsealed Mechel records.
    calculateWith(false);
    ASSERT_TRUE(form.OpenXMLRoutine(Path("sealed.oxl")));
    EXPECT_TRUE(form.Construction.TMechelslit.Sealed);
    EXPECT_TRUE(form.Construction.TMechelaperture.Sealed);
    EXPECT_DOUBLE_EQ(form.Construction.TMechelslit.Mass1, 20);
    EXPECT_DOUBLE_EQ(form.Construction.TMechelslit.Mass2, 20);
    EXPECT_EQ(form.CurrentResult.ResultSpectrum, sealed);

    SaveAs(form, "again.oxl");
    ASSERT_TRUE(form.OpenXMLRoutine(Path("again.oxl")));
    EXPECT_TRUE(form.Construction.LeakageParameters.LeakSealed);
    EXPECT_EQ(form.CurrentResult.ResultSpectrum, sealed) << "the seals round-trip";
}

// What a platform that adds the display name to window titles shows as the main window's
// title: it joins the two at the moment the title is set.
class ShownTitle : public QObject {
  public:
    explicit ShownTitle(QWidget* form) : window(form) { form->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::WindowTitleChange) {
            const QString title = window->windowTitle();
            const QString name = QApplication::applicationDisplayName();
            Shown = title.endsWith(name) ? title : title + QString::fromUtf8(" \u2014 ") + name;
        }
        return false;
    }
    QString Shown;

  private:
    QWidget* window;
};

// Opening one example after another, as a new user does: the title shown names the project
// shown, never the one before it.
TEST_F(ProjectCommands, TheTitleShownNamesEachProjectOpenedInTurn)
{
    TForm1& form = Start();
    ShownTitle title(&form);
    const fs::path examples = fs::path(ORVEL_SOURCE_DIR) / "data" / "examples";
    for (const char* name : {"steel_stud_wall.oxl", "glass_6mm.oxl", "concrete_wall_200mm.oxl", "glass_6mm.oxl"}) {
        NextOpenName = QString::fromStdString((examples / name).string());
        form.SbXMLOpenClick();
        const std::string expected = std::string("Orvel \u2014 ") + name;
        EXPECT_EQ(title.Shown.toStdString(), expected);
        EXPECT_EQ(form.windowTitle().toStdString(), expected);
    }
    SaveAs(form, "mine.oxl");
    EXPECT_EQ(title.Shown.toStdString(), "Orvel \u2014 mine.oxl");
    form.ClearButtonClick();
    EXPECT_EQ(title.Shown.toStdString(), "Orvel");
    EXPECT_TRUE(messages.Shown.isEmpty()) << messages.Shown.join("\n").toStdString();
}

// Two programs with the same project: the second to save is asked before it replaces what
// the first saved, and declining leaves that file, the recent files and the title as they were.
TEST_F(ProjectCommands, AProjectChangedByAnotherProgramIsNotReplacedUnasked)
{
    TForm1& form = Start();
    SaveAs(form, "shared.oxl");
    const std::string path = Path("shared.oxl").toStdString();
    auto text = [&] { return Contents(Path("shared.oxl")).toStdString(); };

    // Saving again what this window saved asks nothing.
    ChangeLinings(form, 2);
    SaveAs(form, "shared.oxl");
    EXPECT_TRUE(messages.Shown.isEmpty()) << messages.Shown.join("\n").toStdString();

    // The other program saves its own construction over it.
    TProject other = form.Project();
    other.Construction.Panels[0].Layers[0].NumberOfLinings = 4;
    SaveProjectFile(path, other);
    const std::string theirs = text();
    const auto recent = state.ProgramSettings.RecentFiles;

    ChangeLinings(form, 3);
    messages.Answer = false;
    SaveAs(form, "shared.oxl");
    ASSERT_EQ(messages.Shown.size(), 1);
    EXPECT_TRUE(messages.Shown[0].startsWith("shared.oxl has been changed by another program"))
        << messages.Shown[0].toStdString();
    EXPECT_EQ(text(), theirs) << "declined: their save stays";
    EXPECT_EQ(state.ProgramSettings.RecentFiles, recent);
    EXPECT_TRUE(form.ConstructionChanged()) << "this construction is still unsaved";

    // Opening it here takes their version; saving over it then asks nothing.
    messages.Shown.clear();
    messages.SaveAnswer = SaveChoice::Discard;
    NextOpenName = Path("shared.oxl");
    form.SbXMLOpenClick();
    EXPECT_EQ(form.Construction.Panels[0].Layers[0].NumberOfLinings, 4);
    ChangeLinings(form, 5);
    SaveAs(form, "shared.oxl");
    EXPECT_TRUE(messages.Shown.isEmpty()) << messages.Shown.join("\n").toStdString();

    // Agreeing replaces their save with this one.
    SaveProjectFile(path, other);
    messages.Answer = true;
    SaveAs(form, "shared.oxl");
    EXPECT_EQ(messages.Shown.size(), 1);
    EXPECT_EQ(OpenProjectFile(path, TProject{}).Project.Construction.Panels[0].Layers[0].NumberOfLinings, 5);
    EXPECT_FALSE(form.ConstructionChanged());
}

// A file whose name is not valid UTF-8 opens, from the command line and from Open, and
// saving writes it again under its own bytes, not a second file under the name as shown.
TEST_F(ProjectCommands, ANameThatIsNotUtf8OpensAndSavesUnderItsOwnBytes)
{
    TForm1& first = Start();
    ChangeLinings(first, 4);
    const fs::path file = File("caf\xE9.oxl");
    SaveProjectFile(file, first.Project());
    const QString shown = Shown(file);
    auto linings = [&] { return SavedLinings(file); };

    TForm1& form = Start({file});
    EXPECT_TRUE(messages.Shown.isEmpty()) << messages.Shown.join("\n").toStdString();
    EXPECT_EQ(form.Construction.Panels[0].Layers[0].NumberOfLinings, 4);
    ChangeLinings(form, 2);
    NextSaveName = shown;
    form.SbXMLWriteClick();
    EXPECT_EQ(linings(), 2);

    ChangeLinings(form, 3);
    messages.SaveAnswer = SaveChoice::Discard;
    NextOpenName = shown;
    form.SbXMLOpenClick();
    EXPECT_EQ(form.Construction.Panels[0].Layers[0].NumberOfLinings, 2);
    ChangeLinings(form, 5);
    form.SbXMLWriteClick();
    EXPECT_EQ(linings(), 5);
    EXPECT_TRUE(messages.Shown.isEmpty()) << messages.Shown.join("\n").toStdString();
    EXPECT_EQ(FolderEntries(), std::vector<fs::path>{"caf\xE9.oxl"});
}

// Two files whose names read alike, "x\xE9" and "x\xE8", or "y\xE9" and a real "y\uFFFD":
// the name the dialogs give answers to both, so it is refused, naming the folder and the
// name, and neither is opened, written over or joined by a third file. The file named by
// its bytes on the command line opens; saving it under the name its save dialog then gives
// is refused as well, since that name answers to the other file just as much.
TEST_F(ProjectCommands, ANameTwoFilesAnswerToIsRefused)
{
    for (const auto& [opened, other] : {std::pair{"x\xE9.oxl", "x\xE8.oxl"}, {"y\xE9.oxl", "y\uFFFD.oxl"}}) {
        const fs::path file = File(opened);
        const fs::path twin = File(other);
        SCOPED_TRACE(file.filename().string());
        {
            TForm1& first = Start();
            ChangeLinings(first, 4);
            SaveProjectFile(file, first.Project());
            ChangeLinings(first, 2);
            SaveProjectFile(twin, first.Project());
        }
        const QString shown = Shown(file);
        ASSERT_EQ(shown, Shown(twin));
        auto refused = [&] {
            EXPECT_EQ(messages.Shown.size(), 1) << messages.Shown.join("\n").toStdString();
            const QString message = messages.Shown.value(0);
            const QString folder = QString::fromStdString(File("x").parent_path().string());
            EXPECT_TRUE(message.contains(QDir::toNativeSeparators(folder))) << message.toStdString();
            EXPECT_TRUE(message.contains(QFileInfo(shown).fileName())) << message.toStdString();
            messages.Shown.clear();
        };

        // Opened from the command line by its bytes; saved under the dialog's name: refused.
        messages.Shown.clear();
        TForm1& form = Start({file});
        EXPECT_TRUE(messages.Shown.isEmpty()) << messages.Shown.join("\n").toStdString();
        EXPECT_EQ(form.Construction.Panels[0].Layers[0].NumberOfLinings, 4);
        ChangeLinings(form, 5);
        NextSaveName = shown;
        form.SbXMLWrite->click();
        refused();
        EXPECT_EQ(SavedLinings(file), 4);
        EXPECT_EQ(SavedLinings(twin), 2);
        EXPECT_TRUE(form.ConstructionChanged());

        // Chosen in the open dialog: refused, the construction stays.
        ChangeLinings(form, 1);
        messages.SaveAnswer = SaveChoice::Discard;
        NextOpenName = shown;
        form.SbXMLOpenClick();
        refused();
        EXPECT_EQ(form.Construction.Panels[0].Layers[0].NumberOfLinings, 1);

        // Chosen in the save dialog of a window that opened neither: refused, nothing written.
        TForm1& fresh = Start();
        ChangeLinings(fresh, 3);
        NextSaveName = shown;
        fresh.SbXMLWrite->click();
        refused();
        EXPECT_EQ(SavedLinings(file), 4);
        EXPECT_EQ(SavedLinings(twin), 2);
        EXPECT_TRUE(fresh.ConstructionChanged());
        EXPECT_EQ(FolderEntries().size(), 2u) << "no third file";

        window.reset();
        fs::remove(file);
        fs::remove(twin);
    }
}

// A save that fails while the window closes keeps it open with its changes.
TEST_F(ProjectCommands, ASaveThatFailsOnClosingKeepsTheWindowOpen)
{
    TForm1& form = Start();
    ChangeLinings(form, 2);
    messages.SaveAnswer = SaveChoice::Save;
    NextSaveName = Path("no such folder/closing.oxl");
    EXPECT_FALSE(form.close());
    EXPECT_EQ(messages.Shown.size(), 1) << "the failure is shown";
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.ConstructionChanged());
}

// A reference level that a project file could not hold is refused when it is pasted, with the
// range the file's reader checks; the ends of that range are taken, saved and opened again.
TEST_F(ProjectCommands, AReferenceTheFileCouldNotHoldIsRefusedAndItsLimitsReopen)
{
    TForm1& form = Start();
    QTableWidget* table = form.SgThirdOctTable;
    auto paste = [&](int row, const QString& text) {
        table->setFocus();
        table->setCurrentCell(row, ResultsTable::ReferenceColumn1);
        QApplication::clipboard()->setText(text);
        form.SbPasteToGridClick();
    };
    auto cell = [&](int row, int column) {
        const QTableWidgetItem* item = table->item(row, column);
        return item ? item->text() : QString();
    };
    paste(1, "41\t42\r\n");
    for (const char* huge : {"1e20", "2e9", "1e308", "-1001", "1000.5"}) {
        messages.Shown.clear();
        paste(2, QString("43\t") + huge + "\r\n");
        ASSERT_EQ(messages.Shown.size(), 1) << huge;
        EXPECT_TRUE(messages.Shown[0].contains("lies outside the plausible range -1000 to 1000 dB"))
            << messages.Shown[0].toStdString();
        EXPECT_EQ(cell(2, ResultsTable::ReferenceColumn1), "") << huge << ": nothing of the paste is taken";
    }
    messages.Shown.clear();
    paste(2, "-1000\t1000\r\n");
    EXPECT_TRUE(messages.Shown.isEmpty()) << messages.Shown.join("\n").toStdString();
    form.SbSetRef1Table->setChecked(true);
    form.SbSetRef2Table->setChecked(true);
    form.SbSetRefTableClick();

    SaveAs(form, "references.oxl");
    form.ClearButtonClick();
    NextOpenName = Path("references.oxl");
    form.SbXMLOpenClick();
    EXPECT_TRUE(messages.Shown.isEmpty()) << messages.Shown.join("\n").toStdString();
    EXPECT_EQ(form.Construction.UserReference1[4], 41);
    EXPECT_EQ(form.Construction.UserReference1[5], -1000);
    EXPECT_EQ(form.Construction.UserReference2[5], 1000);
    EXPECT_EQ(cell(2, ResultsTable::ReferenceColumn2), "1000");
}

// A named pipe given as a project, on the command line, in the recent files or in Open, is
// refused at once with a message: reading it would wait for ever.
TEST_F(ProjectCommands, ANamedPipeIsRefusedWhereverItIsNamed)
{
    const std::string pipe = Path("pipe.oxl").toStdString();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    TForm1& form = Start({File("pipe.oxl")});
    ASSERT_EQ(messages.Shown.size(), 1);
    EXPECT_TRUE(messages.Shown[0].endsWith("pipe.oxl: it is not a regular file"))
        << messages.Shown[0].toStdString();

    messages.Shown.clear();
    NextOpenName = Path("pipe.oxl");
    form.SbXMLOpenClick();
    state.ProgramSettings.RecentFiles[0] = pipe;
    form.RecentFileClick(1);
    EXPECT_EQ(messages.Shown.size(), 2);
    EXPECT_EQ(form.windowTitle(), "Orvel");
}

} // namespace

namespace {

// Opened from the command line, a project shows the standard in use selected, whatever its
// kind: an ASTM floor rates IIC and a roof its noise criterion, both under ASTM.
TEST_F(ProjectCommands, TheStandardsRadioShowsTheStandardInUseForEveryKind)
{
    for (const int type : {PartitionType::Wall, PartitionType::Floor, PartitionType::Roof}) {
        for (const int astm : {0, 1}) {
            SCOPED_TRACE("construction type " + std::to_string(type) + (astm ? ", ASTM" : ", ISO"));
            settings.Write("Criteria", astm ? "1" : "0");
            {
                TForm1& first = Start();
                first.TsPartitionType->setCurrentIndex(type);
                QApplication::processEvents();
                SaveAs(first, "kind.oxl");
            }
            TForm1& form = Start({File("kind.oxl")});
            ASSERT_EQ(form.ConstructionType, type);
            EXPECT_EQ(form.RgEvaluationStandard->ItemIndex(), astm);
            if (type == PartitionType::Floor) {
                EXPECT_TRUE(form.LbSTC->text().contains(astm ? "IIC" : "Ln")) << form.LbSTC->text().toStdString();
            }
        }
    }
}

// The job fields take no more than the file keeps: what the user sees is what is saved and
// opened again.
TEST_F(ProjectCommands, TheJobFieldsShowWhatTheFileKeeps)
{
    TForm1& form = Start();
    form.TxtJobNo->setFocus();
    QTest::keyClicks(form.TxtJobNo, "J-2026-041");
    QApplication::clipboard()->setText("Party wall between flats 3 and 4");
    form.TxtJobName->setFocus();
    form.TxtJobName->paste();
    const QString number = form.TxtJobNo->text();
    const QString name = form.TxtJobName->text();
    EXPECT_EQ(number, "J-2026-");
    EXPECT_EQ(name, "Party wall between f");

    SaveAs(form, "job.oxl");
    form.TxtJobNo->setText("other");
    form.TxtJobName->setText("other");
    messages.SaveAnswer = SaveChoice::Discard;
    NextOpenName = Path("job.oxl");
    form.SbXMLOpenClick();
    EXPECT_EQ(form.TxtJobNo->text(), number);
    EXPECT_EQ(form.TxtJobName->text(), name);
}

// The date a save records is the user's short date whole, also where it is written with a
// four-digit year that the field could not hold.
TEST_F(ProjectCommands, TheSavedDateIsWhole)
{
    struct DefaultLocale {
        QLocale Before;
        ~DefaultLocale() { QLocale::setDefault(Before); }
    } restore;
    QLocale::setDefault(QLocale("en_GB"));
    TForm1& form = Start();
    SaveAs(form, "dated.oxl");
    const TProjectOpenResult saved = OpenProjectFile(Path("dated.oxl").toStdString(), TProject{});
    EXPECT_EQ(QString::fromStdString(saved.Project.Construction.CurrentJob.Date.str()),
              QDate::currentDate().toString("dd/MM/yy"));
}

// The file records the standard, the units and the adaptation terms' range the program
// works under.
TEST_F(ProjectCommands, TheFileRecordsTheStandardUnitsAndRangeInUse)
{
    struct Case {
        bool Astm;
        std::uint8_t Units;
        int Range;
    };
    for (const Case c : {Case{true, 1, 3}, Case{false, 0, 0}, Case{true, 0, 1}}) {
        SCOPED_TRACE(std::string(c.Astm ? "ASTM" : "ISO") + (c.Units ? ", imperial" : ", metric"));
        settings.Write("Criteria", c.Astm ? "1" : "0");
        settings.Write("UnitsOfMeasurement", std::to_string(c.Units));
        TForm1& form = Start();
        state.ProgramSettings.CCorrectionRange = c.Range;
        SaveAs(form, "state.oxl");
        const TProgramState saved = OpenProjectFile(Path("state.oxl").toStdString(), TProject{}).Project.State;
        EXPECT_EQ(saved.EvaluationASTM_or_ISO, c.Astm);
        EXPECT_EQ(saved.Units, c.Units);
        EXPECT_EQ(saved.ISOcorrectionsFreqRange, c.Range);
    }
}

// A reference level typed into the results table, while its edit switch is down, is checked
// as it is entered, with the range the file's reader checks, as a pasted one is.
TEST_F(ProjectCommands, ATypedReferenceIsCheckedAsItIsEntered)
{
    TForm1& form = Start();
    form.PcResults->setCurrentIndex(1);
    QTableWidget* table = form.SgThirdOctTable;
    const int column = ResultsTable::ReferenceColumn1;
    auto type = [&](int row, const QString& text) {
        table->setFocus();
        table->setCurrentCell(row, column);
        QTest::keyClick(table, Qt::Key_F2);
        QLineEdit* editor = nullptr;
        for (QLineEdit* open : table->viewport()->findChildren<QLineEdit*>())
            if (open->isVisible())
                editor = open;
        if (editor == nullptr)
            return false;
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        // The editor hands its text over, then a refusal is shown.
        QApplication::processEvents();
        QApplication::processEvents();
        return true;
    };
    auto cell = [&](int row) {
        const QTableWidgetItem* item = table->item(row, column);
        return item ? item->text() : QString();
    };
    EXPECT_FALSE(type(2, "55")) << "the table takes no typing while its edit switch is up";

    form.SbEdit->click();
    ASSERT_TRUE(type(2, "44"));
    EXPECT_EQ(cell(2), "44");
    for (const char* refused : {"1e20", "-1001", "loud"}) {
        messages.Shown.clear();
        ASSERT_TRUE(type(2, refused)) << refused;
        ASSERT_EQ(messages.Shown.size(), 1) << refused;
        EXPECT_EQ(cell(2), "44") << refused << ": the cell keeps what it held";
    }
    EXPECT_TRUE(messages.Shown[0].contains("not a valid floating point value")) << messages.Shown[0].toStdString();
    messages.Shown.clear();
    ASSERT_TRUE(type(2, "1e20"));
    ASSERT_EQ(messages.Shown.size(), 1);
    EXPECT_TRUE(messages.Shown[0].contains("lies outside the plausible range -1000 to 1000 dB"))
        << messages.Shown[0].toStdString();

    messages.Shown.clear();
    ASSERT_TRUE(type(2, "-1000"));
    EXPECT_TRUE(messages.Shown.isEmpty()) << messages.Shown.join("\n").toStdString();
    form.SbSetRef1Table->setChecked(true);
    form.SbSetRefTableClick();
    SaveAs(form, "typed.oxl");
    EXPECT_TRUE(messages.Shown.isEmpty()) << messages.Shown.join("\n").toStdString();
    const TProjectOpenResult saved = OpenProjectFile(Path("typed.oxl").toStdString(), TProject{});
    EXPECT_EQ(saved.Project.Construction.UserReference1[5], -1000);
}

} // namespace
