/*
 * Tests backup and restore of editor lists. A backup file's name follows the list the page shows,
 * and the restore questions are assembled from the texts. Backing up a kind changes nothing, and
 * restoring it replaces only that kind of the working list and rebuilds its view. An unreadable or
 * missing file changes nothing. A factory restore moves the page to the program list. A restore of
 * every kind stops whole if any factory file fails to read. A file holding more records than the
 * kind's capacity is refused with a message naming the file, the count and the capacity.
 */
#include "editor_test_support.h"

#include "databases/list_backup.h"
#include "databases/list_editing.h"
#include "databases/list_kinds.h"
#include "databases/list_records.h"
#include "databases/list_values.h"
#include "engine/interface_texts.h"

#include <fstream>

namespace {

class BackupTest : public EditorFixture {
  protected:
    // The fixture's SetUp runs first, so the texts it sets are kept and the question texts are
    // added to them.
    void SetUp() override
    {
        EditorFixture::SetUp();
        TInterfaceTexts& t = texts;
        t.txtUser = "User";
        t.txtList = " list";
        t.txtDoWantReplace = "Do you want to replace the ";
        t.txtWithContentsFrom = "with the contents from:";
        t.txtAreSureWantRestoreFactorySettings =
            "Are you sure you want to restore Factory settings for the list:";
        // Both lists get the same records, prefixed "user " or "program " by comparing the list's
        // address, so a name tells which list it came from.
        for (TMaterialsList* list : {&lists->UserList, &lists->ProgramList}) {
            const std::string who = list == &lists->UserList ? "user " : "program ";
            AddMaterial(*list, who + "board");
            AddMaterial(*list, who + "brick");
            AddProfile(*list, who + "profile");
            AddGlazing(*list, who + "pane");
            AddAbsorber(*list, who + "wool");
        }
        Show(KMaterials, UserListCode);
    }

    // Writes a factory materials file with one blank-based material per name. The callback is
    // called once for each index from 0 to the count.
    void WriteFactoryMaterials(const std::vector<std::string>& names)
    {
        WriteListFile(files.FileLocationFactoryMaterials, ListKind::Materials, static_cast<int>(names.size()),
                      [&](pugi::xml_node root, int i) {
                          WriteMaterialNode(root, EditorPlate(names[static_cast<std::size_t>(i)]));
                      });
    }
};

} // namespace

TEST_F(BackupTest, BackupFilesFollowTheListThePageShows)
{
    // A user list's backup uses the "User" prefix, and a program list's backup uses "ORVEL".
    EXPECT_EQ(BackupFilePath(files, KGlazing, UserListCode), files.BackupFolder / "User Glazing Backup.xml");
    EXPECT_EQ(BackupFilePath(files, KGlazing, ProgramListCode),
              files.BackupFolder / "ORVEL Glazing Backup.xml");
    EXPECT_EQ(RestoreListDescription(KMaterials, UserListCode, texts), "User Materials");
    EXPECT_EQ(RestoreListDescription(KMaterials, ProgramListCode, texts), "ORVEL Materials");
    // The question puts the list description, the "with the contents from:" text and the path on
    // three lines joined by CRLF.
    EXPECT_EQ(RestoreFromBackupQuestion(KMaterials, UserListCode, "/b/x.xml", texts),
              "Do you want to replace the User Materials list\r\nwith the contents from:\r\n/b/x.xml");
    EXPECT_EQ(RestoreFactoryQuestion(KMaterials, texts),
              "Are you sure you want to restore Factory settings for the list: ORVEL Materials?");
    // A 400-character path still yields a question exactly 300 characters long, so the question is
    // capped at that length.
    const std::string longPath(400, 'x');
    EXPECT_EQ(RestoreFromBackupQuestion(KMaterials, UserListCode, longPath, texts).size(), 300u);
}

TEST_F(BackupTest, ABackupRestoresTheKindOfTheActivePageAlone)
{
    const auto path = BackupFilePath(files, KMaterials, UserListCode);
    const std::string before = Fingerprint();
    // The backup is written from the stored lists, and the fingerprint before and after must
    // match.
    BackupKindList(KMaterials, path, *lists);
    EXPECT_TRUE(Fingerprint() == before); // a backup changes no list

    // Cutting the working list to one record and renaming a profile make the restore's scope
    // visible: materials come back and the profile edit stays.
    lists->WorkingList.MaterialItems[0].Name = "edited board";
    lists->WorkingList.LastMaterial = 0;
    lists->WorkingList.ProfileItems[0].Name = "edited profile";
    RebuildKindView(KMaterials, *lists, filter);
    ASSERT_EQ(Shown(KMaterials), (NameList{"edited board"}));

    // The materials come back from the backup, the view is rebuilt without calling
    // RebuildKindView, and the held list stays the user list.
    RestoreKindFromBackup(KMaterials, path, *lists, filter);
    EXPECT_EQ(Names(KMaterials, lists->WorkingList), (NameList{"user board", "user brick"}));
    EXPECT_EQ(Shown(KMaterials), (NameList{"user board", "user brick"})); // the view follows
    EXPECT_EQ(lists->WorkingList.ProfileItems[0].Name, "edited profile");
    EXPECT_EQ(lists->HeldList, UserListCode);
}

TEST_F(BackupTest, ABackupThatCannotBeReadChangesNothing)
{
    // Truncated XML that cannot be parsed.
    const auto path = folder / "broken.xml";
    std::ofstream(path) << "<OrvelMaterials><Material>";
    const std::string before = Fingerprint();
    EXPECT_THROW(RestoreKindFromBackup(KMaterials, path, *lists, filter), ListFileError);
    EXPECT_THROW(RestoreKindFromBackup(KMaterials, folder / "missing.xml", *lists, filter), ListFileError);
    EXPECT_TRUE(Fingerprint() == before);
    // A backup path whose folder does not exist throws EngineError rather than ListFileError.
    EXPECT_THROW(BackupKindList(KMaterials, folder / "no folder" / "x.xml", *lists), EngineError);
}

TEST_F(BackupTest, AFactoryRestoreShowsTheProgramListWithItsViewRebuilt)
{
    // Without a factory profiles file no record changes, but the page now shows the program list.
    Show(KProfiles, UserListCode);
    // With no factory profiles file, the call returns false; the held list and the page's list
    // still become the program list.
    EXPECT_FALSE(RestoreFactoryList(KProfiles, files, *lists, filter));
    EXPECT_EQ(lists->HeldList, ProgramListCode);
    EXPECT_EQ(lists->ShownList[static_cast<std::size_t>(KProfiles)], ProgramListCode);
    EXPECT_EQ(Shown(KProfiles), (NameList{"program profile"}));
    EXPECT_EQ(Names(KProfiles, lists->UserList), (NameList{"user profile"}));

    // An edit through the view after a restore reaches the restored list, never the user's.
    Show(KMaterials, UserListCode);
    WriteFactoryMaterials({"factory one", "factory two", "factory three"});
    // A factory file that exists is read in, and the call returns true.
    EXPECT_TRUE(RestoreFactoryList(KMaterials, files, *lists, filter));
    EXPECT_EQ(Shown(KMaterials), (NameList{"factory one", "factory two", "factory three"}));
    // Row 3 is "factory three" at index 2. The lock lands on the restored working list, the user
    // list keeps its two materials, and the undo history holds only the lock's step.
    LockRecord(At(KMaterials, 3), *lists, *undo);
    EXPECT_EQ(lists->WorkingList.MaterialItems[2].SecuritySetting, Security::LockedByUser);
    EXPECT_EQ(Names(KMaterials, lists->UserList), (NameList{"user board", "user brick"}));
    EXPECT_EQ(undo->UndoCount, 1); // the lock's; the restore took none
}

TEST_F(BackupTest, RestoreAllReplacesTheKindsWhoseFactoryFilesExist)
{
    WriteFactoryMaterials({"factory board"});
    // A glazing factory file with one pane. Profiles and absorbers get no factory file, so they
    // must keep the program records.
    WriteListFile(files.FileLocationFactoryGlazing, ListKind::Glazing, 1, [](pugi::xml_node root, int) {
        TPlate pane = DefaultBlankLists().BlankGlazing;
        pane.Name = "factory pane";
        WriteGlazingNode(root, pane);
    });
    // Glazing and absorber pages are set to the program list and the materials page to the user
    // list before the restore of every kind, started from the materials page.
    Show(KGlazing, ProgramListCode);
    Show(KAbsorbers, ProgramListCode);
    Show(KMaterials, UserListCode);

    // Afterwards the held list is the program list, and only the kinds with factory files are
    // replaced.
    RestoreAllFactoryLists(KMaterials, files, *lists, filter);
    EXPECT_EQ(lists->HeldList, ProgramListCode);
    EXPECT_EQ(Names(KMaterials, lists->WorkingList), (NameList{"factory board"}));
    EXPECT_EQ(Names(KGlazing, lists->WorkingList), (NameList{"factory pane"}));
    EXPECT_EQ(Names(KProfiles, lists->WorkingList), (NameList{"program profile"}));
    EXPECT_EQ(Names(KAbsorbers, lists->WorkingList), (NameList{"program wool"}));
    EXPECT_EQ(Shown(KMaterials), (NameList{"factory board"}));
    EXPECT_EQ(Shown(KGlazing), (NameList{"factory pane"}));
    EXPECT_EQ(Names(KMaterials, lists->UserList), (NameList{"user board", "user brick"}));

    // A factory file that cannot be read leaves every kind as it was.
    std::ofstream(files.FileLocationFactoryAbsorption) << "<OrvelAbsorption><Absorption>";
    WriteFactoryMaterials({"second factory board"});
    const std::string before = Fingerprint();
    EXPECT_THROW(RestoreAllFactoryLists(KMaterials, files, *lists, filter), ListFileError);
    EXPECT_TRUE(Fingerprint() == before);
}

// A file holding more records than the editor's list of its kind takes is refused whole by every
// restore, naming itself, its count and the capacity: a cut list would be saved over the list's
// file. The page shows what the working copy holds; a file that fills the list exactly restores.
TEST_F(BackupTest, ARestoreFromAFileLongerThanTheListChangesNoRecord)
{
    // A second user absorber makes the user list differ from the program list, so a wrong
    // overwrite would show.
    AddAbsorber(lists->UserList, "user felt");
    WriteFactoryMaterials({"factory board"});
    const std::filesystem::path backup = folder / "long backup.xml";
    auto writeAbsorbers = [](const std::filesystem::path& path, int count) {
        WriteListFile(path, ListKind::Absorbers, count, [](pugi::xml_node root, int i) {
            WriteAbsorptionNode(root, EditorAbsorber("file " + std::to_string(i)));
        });
    };
    // File is the path each restore reads, and Restore runs that restore. The backup restore keeps
    // the user list, while both factory restores move the page to the program list.
    struct Case {
        const char* Name;
        std::filesystem::path File;
        std::function<void()> Restore;
        int ListAfter; // the list the absorbers page shows afterwards
    };
    const std::vector<Case> cases = {
        {"from a backup", backup, [&] { RestoreKindFromBackup(KAbsorbers, backup, *lists, filter); },
         UserListCode},
        {"factory copy", files.FileLocationFactoryAbsorption,
         [&] { RestoreFactoryList(KAbsorbers, files, *lists, filter); }, ProgramListCode},
        {"every factory copy", files.FileLocationFactoryAbsorption,
         [&] { RestoreAllFactoryLists(KAbsorbers, files, *lists, filter); }, ProgramListCode},
    };
    // A copy of the starting lists, put back at the end of each case so the cases do not affect
    // each other.
    const auto start = std::make_unique<TAllLists>(*lists);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Show(KAbsorbers, UserListCode);
        // Capacity plus one records: with the 501-record capacity, the message must report 502
        // records and the capacity "(501)".
        writeAbsorbers(c.File, AbsorbersCapacity + 1);
        try {
            c.Restore();
            ADD_FAILURE() << "the restore should be refused";
        } catch (const ListFileError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(c.File.string() + " holds 502 records"), std::string::npos) << message;
            EXPECT_NE(message.find("(501)"), std::string::npos) << message;
        }
        // Even a refused factory restore has already switched the page and the held list to the
        // program list.
        const int held = lists->HeldList;
        EXPECT_EQ(held, c.ListAfter);
        EXPECT_EQ(lists->ShownList[static_cast<std::size_t>(KAbsorbers)], c.ListAfter);
        // The stored user and program lists must keep every record; the check passes through the
        // user list and then returns to the held list.
        SwitchWorkingList(*lists, UserListCode);
        EXPECT_EQ(Names(KAbsorbers, lists->UserList), (NameList{"user wool", "user felt"}));
        EXPECT_EQ(Names(KAbsorbers, lists->ProgramList), (NameList{"program wool"}));
        EXPECT_EQ(Names(KMaterials, lists->ProgramList), (NameList{"program board", "program brick"}));
        SwitchWorkingList(*lists, held);
        // The grid shows exactly what the working copy holds.
        EXPECT_EQ(Shown(KAbsorbers), Names(KAbsorbers, lists->WorkingList));

        // Exactly capacity records, numbered 0 to 500, fill the list and restore: the last index
        // is 500 and the last row is "file 500".
        writeAbsorbers(c.File, AbsorbersCapacity);
        c.Restore();
        EXPECT_EQ(lists->WorkingList.LastAbsorber, AbsorbersCapacity - 1);
        EXPECT_EQ(Shown(KAbsorbers).back(), "file 500");
        *lists = *start;
    }
}
