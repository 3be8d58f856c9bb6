// The user-list locations dialog.

#include "databases/user_list_locations.h"
#include "databases/windows/materials_user_lists_form.h"
#include "databases/windows/progress_bar_form.h"
#include "engine/file_locations.h"
#include "engine/settings_store.h"
#include "tests/databases_windows/window_test_support.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Each test gets a fresh scratch folder, five list paths inside it, and reload hooks that count
// calls instead of reloading anything.
struct UserListsFixture : ::testing::Test {
    UserListsFixture()
    {
        // The process id keeps test processes run side by side from sharing or removing each
        // other's folder.
        scratch = fs::temp_directory_path() / ("orvel-user-lists-" + std::to_string(::getpid()));
        fs::create_directories(scratch);
        files.FileLocationUserMaterials = scratch / "User Materials.xml";
        files.FileLocationUserProfile = scratch / "User Profile.xml";
        files.FileLocationUserGlazing = scratch / "User Glazing.xml";
        files.FileLocationUserFlooring = scratch / "User Flooring.xml";
        files.FileLocationUserAbsorption = scratch / "User Absorption.xml";
        // Tests tell OK from Cancel by these counts: OK must run Load and UpdateComboBoxes once
        // each.
        dialog.ReloadSteps.Load = [this] { ++loads; };
        dialog.ReloadSteps.UpdateComboBoxes = [this] { ++refills; };
        dialog.ReloadSteps.ResetToInitialConditions = [] {};
        dialog.ReloadSteps.Progress = &progress;
    }
    ~UserListsFixture() override
    {
        // The error_code overload keeps a failed cleanup from throwing out of the destructor.
        std::error_code ignored;
        fs::remove_all(scratch, ignored);
    }

    // Members are built in declaration order, so this must stay above progress and dialog.
    QApplication& application = TestApplication(); // before any window
    fs::path scratch;
    TFileLocations files; // the dialog's own: a later test finds nothing of this one
    MemorySettingsStore settings;
    RecordingMessages boxes;
    TInterfaceTexts texts = EnglishTexts();
    TProgressBarForm progress{texts};
    // Declared after settings, files and texts so they exist first; the tests expect the dialog to
    // read and change these very objects.
    TFMMaterialsUserLists dialog{settings, files, texts};
    int loads = 0;
    int refills = 0;
};

TEST_F(UserListsFixture, ShowsTheCurrentFilesAndTheButtonsOpenOnTheStoredPath)
{
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Adjust User List file locations...");
    EXPECT_EQ(dialog.Labels[0]->text(), "Materials User list");
    EXPECT_TRUE(dialog.Labels[1]->isHidden());
    EXPECT_EQ(dialog.Edits[2]->text(), QString::fromStdString((scratch / "User Glazing.xml").string()));

    QString opened;
    // The picker hook records the path it is opened on and answers with a file in a subfolder.
    dialog.ChooseFile = [&](const QString& start) -> std::optional<QString> {
        opened = start;
        return QString::fromStdString((scratch / "shared" / "Glazing.xml").string());
    };
    dialog.Edits[2]->setText("typed by hand");
    dialog.Buttons[2]->click();
    // The picker starts from the stored path, not from the text typed just before.
    EXPECT_EQ(opened, QString::fromStdString((scratch / "User Glazing.xml").string()));
    EXPECT_EQ(dialog.Edits[2]->text(), QString::fromStdString((scratch / "shared" / "Glazing.xml").string()));

    // Cancel: nothing changes, nothing is stored, nothing reloads.
    dialog.BTCancel->click();
    EXPECT_EQ(files.FileLocationUserGlazing, scratch / "User Glazing.xml");
    EXPECT_FALSE(settings.Read("FileLocationUserGlazing"));
    EXPECT_EQ(loads, 0);
}

TEST_F(UserListsFixture, OkStoresThePathsForLaterStartsAndReloadsTheDatabases)
{
    dialog.show();
    const fs::path moved = scratch / "elsewhere" / "My materials.xml"; // need not exist yet
    dialog.Edits[0]->setText(QString::fromStdString(moved.string()));
    dialog.BTOk->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(files.FileLocationUserMaterials, moved);
    // This check reads the materials key with a lowercase m, so it depends on that exact spelling;
    // the absorption check shows OK also writes rows left untouched.
    EXPECT_EQ(settings.Read("FileLocationUsermaterials"), moved.string());
    EXPECT_EQ(settings.Read("FileLocationUserAbsorption"), (scratch / "User Absorption.xml").string());
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(refills, 1);
    EXPECT_FALSE(progress.isVisible());

    // OK without changes writes the values again and reloads again.
    dialog.show();
    dialog.BTOk->click();
    EXPECT_EQ(loads, 2);
}

TEST_F(UserListsFixture, APathThatCannotHoldAListIsRefusedAndTheDialogStaysOpen)
{
    dialog.show();
    dialog.Edits[3]->setText(QString::fromStdString(scratch.string())); // a folder
    dialog.BTOk->click();
    // The folder is refused with one message, and paths, settings and databases stay as they were.
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_EQ(boxes.Shown.size(), 1);
    EXPECT_EQ(files.FileLocationUserFlooring, scratch / "User Flooring.xml");
    EXPECT_FALSE(settings.Read("FileLocationUserFlooring"));
    EXPECT_EQ(loads, 0);
    dialog.BTCancel->click();
}

// A list file whose name is not valid UTF-8 keeps its own bytes through the dialog, whether the
// user leaves it as shown or chooses it again.
TEST_F(UserListsFixture, ANameThatIsNotUtf8StaysTheFileItNames)
{
    // The escaped byte makes the name invalid UTF-8, so QString::fromStdString shows a replacement
    // character in its place.
    const fs::path latin = scratch / "mat\xE9riaux.xml";
    std::ofstream(latin) << "<OrvelMaterials/>";
    files.FileLocationUserMaterials = latin;
    dialog.ChooseFile = [&](const QString&) -> std::optional<QString> {
        return QString::fromStdString(latin.string());
    };
    // The second pass chooses the file again, and the picker's answer, built the same way, carries
    // the replacement character too.
    for (const bool chosenAgain : {false, true}) {
        dialog.show();
        ASSERT_TRUE(dialog.Edits[0]->text().contains(QChar::ReplacementCharacter));
        if (chosenAgain)
            dialog.Buttons[0]->click();
        dialog.BTOk->click();
        // Both passes must keep the original bytes, which the shown text alone cannot give back.
        EXPECT_EQ(files.FileLocationUserMaterials, latin);
    }
}

} // namespace
