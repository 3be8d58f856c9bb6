#include "window_test_support.h"

#include "app/program_settings.h"

#include "engine/construction_state.h"
#include "engine/program_state.h"
#include "engine/project_file.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabBar>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A shown main window on a small database, with its file prompts answered by the test.
class ProjectCommands : public ::testing::Test {
  protected:
    void SetUp() override
    {
        savedRecords_ = TProjectRecords::Capture();
        savedRecent_ = RecentFiles;
        RecentFiles = {};
        folder_ =
            fs::temp_directory_path() / ("orvel_commands_" + std::to_string(::getpid()) + "_" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        settings_.Write("RegionAll", "1");
        services_.Load = FillSmallDatabase;
    }
    void TearDown() override
    {
        window_.reset();
        savedRecords_.Commit();
        RecentFiles = savedRecent_;
        fs::remove_all(folder_);
    }

    TForm1& Start(QStringList arguments = {})
    {
        window_ = std::make_unique<TForm1>(settings_, services_.Services(), "en_AU", arguments);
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
        window.Layers[0][0].SeNumLinings->setValue(linings);
        window.Calculate();
    }

    RecordingMessages messages_;
    MemorySettingsStore settings_;
    CountingServices services_;
    std::unique_ptr<TForm1> window_;
    QString NextSaveName;
    QString NextOpenName;

  private:
    TProjectRecords savedRecords_;
    std::array<std::string, 5> savedRecent_;
    fs::path folder_;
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
    EXPECT_TRUE(window.windowTitle().endsWith("File name: wall.oxl"));
    const std::string saved = ProjectFingerprint();
    EXPECT_EQ(messages_.SaveQuestions, 0);

    ChangeLinings(window, 1);
    window.TxtJobName->setText("Something else");
    NextOpenName = Path("wall.oxl");
    messages_.SaveAnswer = SaveChoice::Discard;
    window.SbXMLOpenClick();
    EXPECT_EQ(messages_.SaveQuestions, 1) << "the construction had changed since the save";
    EXPECT_EQ(Panels[0].Layers[0].NumberOfLinings, 3);
    EXPECT_EQ(window.Layers[0][0].SeNumLinings->value(), 3);
    EXPECT_EQ(window.TxtJobName->text(), "Party wall");
    EXPECT_EQ(window.TsPartitionType->currentIndex(), 1);
    EXPECT_EQ(ProjectFingerprint(), saved);
    EXPECT_TRUE(window.windowTitle().endsWith(Path("wall.oxl")));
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
    EXPECT_EQ(Panels[0].Layers[0].NumberOfLinings, 2);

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
    const std::string before = ProjectFingerprint();
    const QString title = window.windowTitle();
    const auto recent = RecentFiles;

    for (const QString& name : {Path("bad.oxl"), Path("missing.oxl")}) {
        messages_.Shown.clear();
        NextOpenName = name;
        window.SbXMLOpenClick();
        ASSERT_EQ(messages_.Shown.size(), 1);
        EXPECT_TRUE(messages_.Shown.front().contains(QFileInfo(name).fileName()))
            << messages_.Shown.front().toStdString();
        EXPECT_EQ(ProjectFingerprint(), before);
        EXPECT_EQ(window.windowTitle(), title);
        EXPECT_EQ(window.SaveFileName, Path("good.oxl"));
        EXPECT_EQ(RecentFiles, recent);
        EXPECT_FALSE(window.ConstructionChanged());
    }
}

TEST_F(ProjectCommands, RecentFilesNewestFirst)
{
    TForm1& window = Start();
    for (int n = 1; n <= 6; ++n)
        SaveAs(window, "p" + std::to_string(n) + ".oxl");
    EXPECT_EQ(RecentFiles[0], Path("p6.oxl").toStdString());
    EXPECT_EQ(RecentFiles[4], Path("p2.oxl").toStdString()) << "the sixth save pushed the first out";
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
    const auto recent = RecentFiles;
    window.RecentFile[0]->trigger();
    EXPECT_EQ(Panels[0].Layers[0].NumberOfLinings, 4);
    EXPECT_EQ(RecentFiles, recent);

    window.close();
    EXPECT_EQ(*settings_.Read("File1"), Path("four.oxl").toStdString());
}

TEST_F(ProjectCommands, ResetRestoresTheDefaults)
{
    TForm1& window = Start();
    window.Layers[0][0].CbMaterialList->setCurrentIndex(2);
    window.MaterialListExit(window.Layers[0][0].CbMaterialList);
    ChangeLinings(window, 3);
    window.TxtJobName->setText("Old job");
    Partition.SewellsCorrection = false;
    Partition.EdgeDamping = false;
    UserReference1[10] = 40;
    window.TsPartitionType->setCurrentIndex(2);
    QApplication::processEvents();

    messages_.SaveAnswer = SaveChoice::Discard;
    window.New1->trigger();
    EXPECT_EQ(messages_.SaveQuestions, 1);
    EXPECT_EQ(Panels[0].Layers[0].Name, Materials[0].Name);
    EXPECT_EQ(Panels[0].Layers[0].NumberOfLinings, 1);
    EXPECT_EQ(Panels[0].Layers[1].NumberOfLinings, 0);
    EXPECT_EQ(Panels[4].Layers[0].Name, Glazings[0].Name);
    EXPECT_EQ(window.Layers[0][0].CbMaterialList->currentIndex(), 0);
    EXPECT_TRUE(Partition.SewellsCorrection);
    EXPECT_TRUE(Partition.EdgeDamping);
    EXPECT_DOUBLE_EQ(Partition.Height, 2.7);
    EXPECT_DOUBLE_EQ(Partition.Length, 4.0);
    EXPECT_EQ(UserReference1[10], -50);
    EXPECT_EQ(Cavities[0].Absorber.Description, Absorbers[0].Description);
    EXPECT_EQ(Cavities[6].Absorber.Description, "empty");
    EXPECT_FALSE(Cavities[7].Absorber.Installed);
    EXPECT_EQ(FacingMaterial.Description, "Facing");
    EXPECT_DOUBLE_EQ(FacingMaterial.FlowResistivity, 5000);
    EXPECT_DOUBLE_EQ(LeakageParameters.aperturedepth, 0.01);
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
    Panels[0].Layers[0].NumberOfLinings = 1;
    TForm1& window = Start({Path("start.oxl")});
    EXPECT_EQ(Panels[0].Layers[0].NumberOfLinings, 5);
    EXPECT_EQ(window.Layers[0][0].SeNumLinings->value(), 5);
    EXPECT_FALSE(window.ConstructionChanged());
    EXPECT_TRUE(messages_.Shown.isEmpty()) << messages_.Shown.join("\n").toStdString();

    window_.reset();
    messages_.Shown.clear();
    Start({Path("absent.oxl")});
    ASSERT_EQ(messages_.Shown.size(), 1);
    EXPECT_TRUE(messages_.Shown.front().contains("absent.oxl"));
}

} // namespace
