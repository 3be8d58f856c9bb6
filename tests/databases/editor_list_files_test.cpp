#include "editor_test_support.h"

#include "databases/editor_session.h"
#include "databases/list_backup.h"
#include "databases/list_editing.h"
#include "databases/list_kinds.h"
#include "databases/list_records.h"
#include "databases/list_values.h"
#include "engine/engine_error.h"
#include "engine/file_replace.h"

#include "tests/fixtures/child_processes.h"
#include "tests/fixtures/text_comparison.h"

#include <fstream>
#include <set>

namespace {

class EditorListFilesTest : public EditorFixture {
  protected:
    // Lists with records of every kind in both lists, saved to the ten files.
    void SaveSample()
    {
        for (TMaterialsList* list : {&lists->UserList, &lists->ProgramList}) {
            const std::string who = list == &lists->UserList ? "user " : "program ";
            AddMaterial(*list, who + "board", "Maker A").Category = MaterialCategory::Gypsum;
            AddMaterial(*list, who + "brick", "Maker B");
            AddProfile(*list, who + "profile").Type = MatType::Trapezoidal;
            AddGlazing(*list, who + "pane");
            TFloorCover& cover = AddCover(*list, who + "cover");
            cover.MeasuredDeltaL[10] = 12.5;
            cover.Underlay = true;
            AddAbsorber(*list, who + "wool").FlowResistivity = 5000;
            list->MaterialItems[0].Custom = list == &lists->UserList;
        }
        Show(KMaterials, UserListCode);
        const TSaveAllResult saved = SaveAllLists(*lists, files, nullptr);
        ASSERT_TRUE(saved.Failures.empty());
    }

    std::unique_ptr<TAllLists> Reopen()
    {
        auto reopened = std::make_unique<TAllLists>();
        reopened->ShownList = lists->ShownList;
        OpenEditorLists(files, *reopened, *undo, disk, filter, DefaultBlankLists(), texts);
        return reopened;
    }

    TListPosition At1(MEListCategory kind) { return At(kind, 1); }
};

} // namespace

TEST_F(EditorListFilesTest, SavedListsLoadBackTheSameInEveryFile)
{
    SaveSample();
    const auto reopened = Reopen();
    for (const TListFileId file : EditorListFiles)
        EXPECT_TRUE(SameText(ListFileText(*reopened, file), ListFileText(*lists, file)))
            << ListFilePath(files, file);
    EXPECT_EQ(reopened->UserList.FloorCoverItems[0].MeasuredDeltaL[10], 12.5);
    EXPECT_EQ(reopened->ProgramList.ProfileItems[0].Type, MatType::Trapezoidal);
    EXPECT_EQ(reopened->HeldList, UserListCode);
    EXPECT_EQ(Names(KMaterials, reopened->WorkingList), (NameList{"user board", "user brick"}));
}

TEST_F(EditorListFilesTest, AnEmptyListIsARootWithItsAttributesAndLoadsEmpty)
{
    Show(KMaterials, UserListCode);
    ASSERT_TRUE(SaveAllLists(*lists, files, nullptr).Failures.empty());
    pugi::xml_document document;
    LoadListDocument(document, files.FileLocationUserProfile);
    const pugi::xml_node root = document.document_element();
    EXPECT_STREQ(root.name(), "OrvelProfiles");
    EXPECT_STREQ(root.attribute("Version").value(), "8.0");
    EXPECT_STREQ(root.attribute("Release").value(), "12");
    EXPECT_TRUE(root.attribute("xmlns"));
    EXPECT_FALSE(root.first_child());

    lists->WorkingList.LastProfile = 7;
    LoadKindListXml(MEListCategory::ProfilesList, lists->WorkingList, files.FileLocationUserProfile, 1);
    EXPECT_EQ(lists->WorkingList.LastProfile, -1);
}

TEST_F(EditorListFilesTest, ALoaderThatFailsLeavesTheListAsItWasAndNamesTheRecord)
{
    WriteListFile(files.FileLocationUserMaterials, ListKind::Materials, 3, [](pugi::xml_node root, int i) {
        WriteMaterialNode(root, EditorPlate("file " + std::to_string(i)));
        if (i == 2)
            root.last_child().child("SideA").child("Density").text().set("heavy");
    });
    AddMaterial(lists->WorkingList, "kept");
    try {
        LoadKindListXml(MEListCategory::MaterialsList, lists->WorkingList, files.FileLocationUserMaterials,
                        1);
        FAIL() << "the load should fail";
    } catch (const ListFileError& error) {
        EXPECT_NE(std::string(error.what()).find("record 3"), std::string::npos) << error.what();
    }
    EXPECT_EQ(Names(KMaterials, lists->WorkingList), (NameList{"kept"}));
    EXPECT_THROW(
        LoadKindListXml(MEListCategory::MaterialsList, lists->WorkingList, folder / "missing.xml", 1),
        ListFileError);
    EXPECT_EQ(lists->WorkingList.LastMaterial, 0);
}

TEST_F(EditorListFilesTest, LoadersStopAtTheKindsCapacityAndReportProgress)
{
    WriteListFile(
        files.FileLocationUserAbsorption, ListKind::Absorbers, AbsorbersCapacity + 4,
        [](pugi::xml_node root, int i) { WriteAbsorptionNode(root, EditorAbsorber(std::to_string(i))); });
    texts.txtLoading = "Loading";
    std::vector<std::string> shown;
    double advanced = 0;
    ListProgress progress{[&](const std::string& text) { shown.push_back(text); },
                          [&](double major, double minor) { advanced += major * minor; }, {}, &texts};
    LoadKindListXml(MEListCategory::AbsorptionList, lists->WorkingList, files.FileLocationUserAbsorption, 0.5,
                    progress);
    EXPECT_EQ(lists->WorkingList.LastAbsorber, AbsorbersCapacity - 1);
    EXPECT_EQ(lists->WorkingList.AbsorberItems.back().Description, std::to_string(AbsorbersCapacity - 1));
    ASSERT_EQ(shown.size(), static_cast<std::size_t>(AbsorbersCapacity));
    EXPECT_EQ(shown.front(), "Loading Porous material 0");
    EXPECT_NEAR(advanced, 0.5 * AbsorbersCapacity / (AbsorbersCapacity + 4), 1e-9);
}

TEST_F(EditorListFilesTest, MissingFilesGiveBlankRecordsAndUnreadableOnesAreReported)
{
    SaveSample();
    std::filesystem::remove(files.FileLocationUserProfile);
    std::filesystem::remove(files.OrvelCoresFile);
    std::ofstream(files.OrvelGlazingFile) << "<OrvelGlazing><Glazing>";

    auto reopened = std::make_unique<TAllLists>();
    const TLoadEditorListsResult result = LoadEditorLists(*reopened, files, DefaultBlankLists());
    ASSERT_EQ(result.Failures.size(), 1u);
    EXPECT_EQ(result.Failures[0].File, files.OrvelGlazingFile);
    EXPECT_TRUE(result.Unreadable[7]);
    EXPECT_EQ(reopened->UserList.LastProfile, 0);
    EXPECT_TRUE(reopened->UserList.ProfileItems[0].Custom);
    EXPECT_EQ(reopened->ProgramList.LastGlazing, 0);
    EXPECT_FALSE(reopened->ProgramList.GlazingItems[0].Custom);
    EXPECT_EQ(reopened->ProgramList.LastCore, 0);
    EXPECT_EQ(reopened->UserList.LastMaterial, 1);
}

TEST_F(EditorListFilesTest, SavingLeavesAnUnreadableFileAloneUntilItsListChanges)
{
    SaveSample();
    const std::string broken = "<OrvelGlazing><Glazing>";
    std::ofstream(files.OrvelGlazingFile) << broken;
    auto reopened = Reopen();
    EXPECT_FALSE(ListsNeedSaving(*reopened, disk));

    // Another list changed: everything is saved but the file that could not be read.
    SwitchWorkingList(*reopened, UserListCode);
    reopened->WorkingList.MaterialItems[0].Name = "renamed";
    TSaveAllResult saved = SaveAllLists(*reopened, files, &disk);
    EXPECT_TRUE(saved.Failures.empty());
    EXPECT_EQ(saved.Kept, std::vector<std::filesystem::path>{files.OrvelGlazingFile});
    EXPECT_EQ(ReadWholeFile(files.OrvelGlazingFile), broken);
    EXPECT_FALSE(ListsNeedSaving(*reopened, disk));

    // Once the user puts something in that list, it still waits for the user's yes.
    SwitchWorkingList(*reopened, ProgramListCode);
    reopened->WorkingList.GlazingItems[0].Name = "new pane";
    EXPECT_EQ(UnreadableFilesToReplace(*reopened, disk), std::vector<std::size_t>{7});
    saved = SaveAllLists(*reopened, files, &disk);
    EXPECT_EQ(saved.Kept, std::vector<std::filesystem::path>{files.OrvelGlazingFile});
    EXPECT_EQ(ReadWholeFile(files.OrvelGlazingFile), broken);
}

// A user list an earlier release wrote with decimal commas ("<Hz31,5>" is no element name)
// holds the user's records: a save replaces it only after the user's yes, and keeps what it
// held in a copy beside it first.
TEST_F(EditorListFilesTest, AnUnreadableUserListIsReplacedOnlyWhenAgreedAndKeptInACopyFirst)
{
    SaveSample();
    std::string broken = ReadWholeFile(files.FileLocationUserFlooring);
    ASSERT_NE(broken.find("Hz31.5"), std::string::npos);
    for (std::size_t at; (at = broken.find("Hz31.5")) != std::string::npos;)
        broken.replace(at, 6, "Hz31,5");
    std::ofstream(files.FileLocationUserFlooring, std::ios::binary | std::ios::trunc) << broken;
    const auto copiesBeside = [&] {
        std::vector<std::filesystem::path> copies;
        for (const auto& entry : std::filesystem::directory_iterator(files.FileLocationUserFlooring.parent_path()))
            if (entry.path().filename().string().starts_with("User Flooring.unreadable-"))
                copies.push_back(entry.path());
        return copies;
    };

    auto reopened = Reopen();
    ASSERT_TRUE(disk.Unreadable(3));
    // A record copied into the list the editor shows empty.
    SwitchWorkingList(*reopened, UserListCode);
    reopened->WorkingList.FloorCoverItems[1] = EditorCover("copied cover");
    reopened->WorkingList.LastFloorCover = 1;
    reopened->WorkingList.MaterialItems[0].Name = "renamed board";
    ASSERT_EQ(UnreadableFilesToReplace(*reopened, disk), std::vector<std::size_t>{3});

    // Without the user's yes the file stays as it is; the other lists are saved.
    TSaveAllResult saved = SaveAllLists(*reopened, files, &disk);
    EXPECT_TRUE(saved.Failures.empty());
    EXPECT_EQ(saved.Kept, std::vector<std::filesystem::path>{files.FileLocationUserFlooring});
    EXPECT_TRUE(saved.Copies.empty());
    EXPECT_EQ(ReadWholeFile(files.FileLocationUserFlooring), broken);
    EXPECT_TRUE(copiesBeside().empty());
    EXPECT_NE(ReadWholeFile(files.FileLocationUserMaterials).find("renamed board"), std::string::npos);

    // With it, the file is copied aside first, then replaced.
    TAgreedOverwrites agreed;
    agreed.Unreadable[3] = true;
    saved = SaveAllLists(*reopened, files, &disk, {}, agreed);
    EXPECT_TRUE(saved.Failures.empty());
    EXPECT_TRUE(saved.Kept.empty());
    const std::vector<std::filesystem::path> copies = copiesBeside();
    ASSERT_EQ(copies.size(), 1u);
    ASSERT_EQ(saved.Copies.size(), 1u);
    EXPECT_EQ(saved.Copies[0].File, files.FileLocationUserFlooring);
    EXPECT_EQ(saved.Copies[0].Copy, copies[0]);
    EXPECT_EQ(copies[0].extension(), ".xml");
    EXPECT_EQ(ReadWholeFile(copies[0]), broken);
    const auto userCoversOnDisk = [&] {
        auto read = std::make_unique<TAllLists>();
        const TLoadEditorListsResult loaded = LoadEditorLists(*read, files, DefaultBlankLists());
        EXPECT_TRUE(loaded.Failures.empty());
        return Names(KCovers, read->UserList);
    };
    EXPECT_EQ(userCoversOnDisk().back(), "copied cover");

    // The file is readable now: later saves neither ask nor copy.
    reopened->WorkingList.FloorCoverItems[0].Name = "first cover";
    EXPECT_TRUE(UnreadableFilesToReplace(*reopened, disk).empty());
    saved = SaveAllLists(*reopened, files, &disk);
    EXPECT_TRUE(saved.Copies.empty());
    EXPECT_EQ(copiesBeside().size(), 1u);
    EXPECT_EQ(userCoversOnDisk(), (NameList{"first cover", "copied cover"}));
}

// Yes to replacing a list the editor could not read keeps a copy of it only once the save
// can write the file: a read-only one is neither copied nor replaced, and the user is told
// why in the save's own words. Where the save fails after the copy was made (here a disk
// too full for the new list), the failure names the copy.
TEST_F(EditorListFilesTest, AnUnreadableListIsCopiedOnlyWhereTheSaveCanReplaceIt)
{
    SaveSample();
    const std::filesystem::path& flooring = files.FileLocationUserFlooring;
    const std::string broken = "<list of an earlier release";
    std::ofstream(flooring, std::ios::binary | std::ios::trunc) << broken;
    const auto copiesBeside = [&] {
        std::vector<std::filesystem::path> copies;
        for (const auto& entry : std::filesystem::directory_iterator(flooring.parent_path()))
            if (entry.path().filename().string().starts_with("User Flooring.unreadable-"))
                copies.push_back(entry.path());
        return copies;
    };
    const auto failureOf = [&](const TSaveAllResult& saved) {
        for (const TListFileFailure& failure : saved.Failures)
            if (failure.File == flooring)
                return failure.Message;
        return std::string("no failure");
    };
    auto reopened = Reopen();
    ASSERT_TRUE(disk.Unreadable(3));
    SwitchWorkingList(*reopened, UserListCode);
    reopened->WorkingList.FloorCoverItems[1] = EditorCover("copied cover");
    reopened->WorkingList.LastFloorCover = 1;
    TAgreedOverwrites agreed;
    agreed.Unreadable[3] = true;

    std::filesystem::permissions(flooring, std::filesystem::perms::owner_read);
    std::string saveRefusal;
    try {
        ReplaceFileContents(flooring, "anything");
    } catch (const EngineError& error) {
        saveRefusal = error.what();
    }
    ASSERT_NE(saveRefusal.find("read-only"), std::string::npos) << saveRefusal;
    TSaveAllResult saved = SaveAllLists(*reopened, files, &disk, {}, agreed);
    EXPECT_EQ(failureOf(saved), saveRefusal);
    EXPECT_EQ(saved.Failures.size(), 1u);
    EXPECT_TRUE(saved.Copies.empty());
    EXPECT_TRUE(copiesBeside().empty());
    EXPECT_EQ(ReadWholeFile(flooring), broken);
    EXPECT_TRUE(disk.Unreadable(3));

    std::filesystem::permissions(flooring, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    const std::size_t newList = ListFileText(*reopened, EditorListFiles[3]).size();
    ASSERT_GT(newList, 2 * broken.size());
    const std::string failure = OutcomeInChildProcess([&] {
        if (!LimitFileSizes(2 * broken.size()))
            return std::string("no limit to the file sizes");
        return failureOf(SaveAllLists(*reopened, files, &disk, {}, agreed));
    });
    const std::vector<std::filesystem::path> copies = copiesBeside();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(ReadWholeFile(copies[0]), broken);
    EXPECT_EQ(failure, "Cannot write " + flooring.string() + ": File too large; what it held is kept in a copy: " +
                           copies[0].string());
    EXPECT_EQ(ReadWholeFile(flooring), broken);
}

TEST_F(EditorListFilesTest, AFileThatCannotBeWrittenIsReportedAndEveryOtherIsStillWritten)
{
    SaveSample();
    const std::string oldUserGlazing = ReadWholeFile(files.FileLocationUserGlazing);
    // The program glazing file's place is taken by a folder, the user flooring file's folder is missing.
    std::filesystem::remove(files.OrvelGlazingFile);
    std::filesystem::create_directories(files.OrvelGlazingFile / "inside");
    files.FileLocationUserFlooring = folder / "nowhere" / "User Flooring.xml";

    OpenEditorLists(files, *lists, *undo, disk, filter, DefaultBlankLists(), texts);
    SwitchWorkingList(*lists, UserListCode);
    lists->WorkingList.GlazingItems[0].Name = "changed pane";
    lists->WorkingList.FloorCoverItems[0].Name = "changed cover";
    const TSaveAllResult saved = SaveAllLists(*lists, files, &disk);

    ASSERT_EQ(saved.Failures.size(), 2u);
    EXPECT_EQ(saved.Failures[0].File, files.FileLocationUserFlooring);
    EXPECT_EQ(saved.Failures[1].File, files.OrvelGlazingFile);
    EXPECT_FALSE(std::filesystem::exists(files.FileLocationUserFlooring));
    EXPECT_TRUE(std::filesystem::is_directory(files.OrvelGlazingFile / "inside"));
    // The files that could be written hold the new lists whole.
    EXPECT_NE(ReadWholeFile(files.FileLocationUserGlazing), oldUserGlazing);
    auto reopened = Reopen();
    EXPECT_EQ(reopened->UserList.GlazingItems[0].Name, "changed pane");
    // No temporary file is left anywhere.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path()))
        EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << entry.path();
    // The list that failed still differs from its file.
    EXPECT_TRUE(disk.NeedsSaving(*lists, 3));
}

TEST_F(EditorListFilesTest, TheListsAreUnsavedWheneverTheyDifferFromTheFiles)
{
    SaveSample();
    OpenEditorLists(files, *lists, *undo, disk, filter, DefaultBlankLists(), texts);
    EXPECT_FALSE(ListsNeedSaving(*lists, disk));

    // A region edit of a floor covering takes no undo step, yet it is unsaved.
    Show(KCovers, UserListCode);
    std::optional<TRecordRegionBlock> block = RecordRegions(At1(KCovers), *lists);
    ASSERT_TRUE(block);
    block->AllRegions = !block->AllRegions;
    SetRecordRegions(At1(KCovers), *block, *lists, *undo, filter);
    EXPECT_EQ(undo->UndoCount, 0);
    EXPECT_TRUE(ListsNeedSaving(*lists, disk));
    block->AllRegions = !block->AllRegions; // and back: the lists match the files again
    SetRecordRegions(At1(KCovers), *block, *lists, *undo, filter);
    EXPECT_FALSE(ListsNeedSaving(*lists, disk));

    // The same for absorbers, and for every restore.
    Show(KAbsorbers, ProgramListCode);
    block = RecordRegions(At1(KAbsorbers), *lists);
    block->Custom = true;
    SetRecordRegions(At1(KAbsorbers), *block, *lists, *undo, filter);
    EXPECT_TRUE(ListsNeedSaving(*lists, disk));
    SaveAllLists(*lists, files, &disk);
    EXPECT_FALSE(ListsNeedSaving(*lists, disk));

    WriteListFile(files.FileLocationFactoryMaterials, ListKind::Materials, 1,
                  [](pugi::xml_node root, int) { WriteMaterialNode(root, EditorPlate("factory board")); });
    RestoreFactoryList(KMaterials, files, *lists, filter);
    EXPECT_EQ(undo->UndoCount, 0);
    EXPECT_TRUE(ListsNeedSaving(*lists, disk));
    SaveAllLists(*lists, files, &disk);
    EXPECT_FALSE(ListsNeedSaving(*lists, disk));

    Show(KMaterials, UserListCode);
    BackupKindList(KMaterials, folder / "backup.xml", *lists);
    lists->WorkingList.MaterialItems[0].Name = "edited";
    SaveAllLists(*lists, files, &disk);
    RestoreKindFromBackup(KMaterials, folder / "backup.xml", *lists, filter);
    EXPECT_TRUE(ListsNeedSaving(*lists, disk));

    // Undoing back to what the files hold leaves nothing to save.
    SaveAllLists(*lists, files, &disk);
    Show(KMaterials, UserListCode);
    LockRecord(At1(KMaterials), *lists, *undo);
    EXPECT_TRUE(ListsNeedSaving(*lists, disk));
    UndoListsStep(*undo, *lists);
    EXPECT_FALSE(ListsNeedSaving(*lists, disk));
}

TEST_F(EditorListFilesTest, EveryShowingStartsWithAnEmptyHistory)
{
    SaveSample();
    OpenEditorLists(files, *lists, *undo, disk, filter, DefaultBlankLists(), texts);
    Show(KMaterials, UserListCode);
    LockRecord(At1(KMaterials), *lists, *undo);
    LockRecord(At1(KMaterials), *lists, *undo);
    UndoListsStep(*undo, *lists);
    ASSERT_EQ(undo->UndoCount, 1);
    ASSERT_EQ(undo->RedoCount, 1);
    filter.UserMaterialFilter.SearchString = "brick";

    // Closed without saving and shown again.
    OpenEditorLists(files, *lists, *undo, disk, filter, DefaultBlankLists(), texts);
    EXPECT_EQ(undo->UndoCount, 0);
    EXPECT_EQ(undo->RedoCount, 0);
    EXPECT_FALSE(UndoListsStep(*undo, *lists).has_value());
    EXPECT_FALSE(RedoListsStep(*undo, *lists).has_value());
    EXPECT_FALSE(ListsNeedSaving(*lists, disk));
    EXPECT_EQ(filter.UserMaterialFilter.SearchString, "");
    EXPECT_EQ(undo->ListsAtShow.UserList.LastMaterial, 1);
    EXPECT_TRUE(SameText(ListFileText(undo->ListsAtShow, EditorListFiles[0]),
                         ListFileText(*lists, EditorListFiles[0])));
}

namespace {

// Two instances of the program, each with its editor's lists read from the same files.
class TwoInstancesTest : public EditorListFilesTest {
  protected:
    struct Instance {
        std::unique_ptr<TAllLists> Lists = std::make_unique<TAllLists>();
        std::unique_ptr<TMaterialsListUndoRedo> Undo = std::make_unique<TMaterialsListUndoRedo>();
        TRegionFilter Regions{.All = true};
        TMaterialsFilter Filter{Regions};
        TListsOnDisk Disk;
    };

    void Open(Instance& instance)
    {
        instance.Lists->ShownList.fill(UserListCode);
        OpenEditorLists(files, *instance.Lists, *instance.Undo, instance.Disk, instance.Filter, DefaultBlankLists(), texts);
        SwitchWorkingList(*instance.Lists, UserListCode);
    }

    static void AddUserMaterial(Instance& instance, const std::string& name)
    {
        TMaterialsList& list = instance.Lists->WorkingList;
        list.MaterialItems[static_cast<std::size_t>(++list.LastMaterial)] = EditorPlate(name);
    }

    std::vector<std::string> UserMaterialsOnDisk()
    {
        auto reopened = std::make_unique<TAllLists>();
        LoadEditorLists(*reopened, files, DefaultBlankLists());
        return Names(KMaterials, reopened->UserList);
    }

    Instance first;
    Instance second;
};

} // namespace

// Each instance's additions survive the other's saves: a list one did not change keeps the
// other's, and over a list both changed nothing is replaced unless the user says so.
TEST_F(TwoInstancesTest, NoInstanceSilentlyOverwritesWhatTheOtherSaved)
{
    SaveSample();
    Open(first);
    Open(second);

    AddUserMaterial(first, "first's board");
    ASSERT_TRUE(SaveAllLists(*first.Lists, files, &first.Disk).Failures.empty());

    // The second changed only its profiles: the materials file keeps the first's board.
    TMaterialsList& profiles = second.Lists->WorkingList;
    profiles.ProfileItems[0].Name = "second's profile";
    EXPECT_TRUE(FilesChangedOnBothSides(*second.Lists, files, second.Disk).empty());
    TSaveAllResult saved = SaveAllLists(*second.Lists, files, &second.Disk);
    EXPECT_TRUE(saved.Failures.empty());
    EXPECT_EQ(saved.Kept, std::vector<std::filesystem::path>{files.FileLocationUserMaterials});
    EXPECT_EQ(UserMaterialsOnDisk(), (NameList{"user board", "user brick", "first's board"}));

    // Now both add materials: the second's save leaves the file and says so.
    AddUserMaterial(second, "second's board");
    EXPECT_EQ(FilesChangedOnBothSides(*second.Lists, files, second.Disk), std::vector<std::size_t>{0});
    saved = SaveAllLists(*second.Lists, files, &second.Disk);
    ASSERT_EQ(saved.Failures.size(), 1u);
    EXPECT_EQ(saved.Failures[0].File, files.FileLocationUserMaterials);
    EXPECT_NE(saved.Failures[0].Message.find("another program"), std::string::npos);
    EXPECT_EQ(UserMaterialsOnDisk(), (NameList{"user board", "user brick", "first's board"}));
    EXPECT_TRUE(ListsNeedSaving(*second.Lists, second.Disk));

    // Agreed over the file as it was when asked, while the first saves again before the
    // answer: the file is not replaced, and asked about anew.
    TAgreedOverwrites agreedEarlier;
    EXPECT_EQ(FilesChangedOnBothSides(*second.Lists, files, second.Disk, &agreedEarlier),
              std::vector<std::size_t>{0});
    AddUserMaterial(first, "first's later board");
    ASSERT_TRUE(SaveAllLists(*first.Lists, files, &first.Disk).Failures.empty());
    saved = SaveAllLists(*second.Lists, files, &second.Disk, {}, agreedEarlier);
    ASSERT_EQ(saved.Failures.size(), 1u);
    EXPECT_EQ(UserMaterialsOnDisk(), (NameList{"user board", "user brick", "first's board", "first's later board"}));
    TAgreedOverwrites agreedNow;
    EXPECT_EQ(FilesChangedOnBothSides(*second.Lists, files, second.Disk, &agreedNow),
              std::vector<std::size_t>{0});

    // Agreed over the file as it is, it replaces it; the first instance then meets the same question.
    saved = SaveAllLists(*second.Lists, files, &second.Disk, {}, agreedNow);
    EXPECT_TRUE(saved.Failures.empty());
    EXPECT_EQ(UserMaterialsOnDisk(), (NameList{"user board", "user brick", "second's board"}));
    EXPECT_TRUE(FilesChangedOnBothSides(*second.Lists, files, second.Disk).empty());
    AddUserMaterial(first, "first's second board");
    EXPECT_EQ(FilesChangedOnBothSides(*first.Lists, files, first.Disk), std::vector<std::size_t>{0});
}

// Two instances adding materials and saving, each in a loop as fast as it can: a save the
// other came before is refused, and that instance shows its editor again (reading the
// files) and adds the material there. No material either adds is lost.
TEST_F(TwoInstancesTest, InstancesSavingInALoopLoseNothing)
{
    constexpr int Additions = 25;
    SaveSample();
    RunInChildProcesses(2, [&](int child) {
        Instance& instance = child == 0 ? first : second;
        const std::string who = child == 0 ? "first " : "second ";
        Open(instance);
        for (int n = 0, tries = 0; n < Additions; ++tries) {
            if (tries == 20 * Additions)
                return false;
            AddUserMaterial(instance, who + std::to_string(n));
            if (SaveAllLists(*instance.Lists, files, &instance.Disk).Failures.empty())
                ++n;
            else
                Open(instance);
        }
        return true;
    });
    const NameList onDisk = UserMaterialsOnDisk();
    const std::set<std::string> names(onDisk.begin(), onDisk.end());
    EXPECT_EQ(names.size(), onDisk.size()) << "no material twice";
    for (const std::string who : {"first ", "second "})
        for (int n = 0; n < Additions; ++n)
            EXPECT_TRUE(names.contains(who + std::to_string(n))) << who << n << " was lost";
}

// A file removed, or created where there was none, counts as changed by another program.
TEST_F(TwoInstancesTest, AFileRemovedOrCreatedSinceReadingCountsAsChanged)
{
    SaveSample();
    std::filesystem::remove(files.FileLocationUserGlazing);
    Open(first);
    std::filesystem::remove(files.FileLocationUserProfile);
    WriteListFile(files.FileLocationUserGlazing, ListKind::Glazing, 1,
                  [](pugi::xml_node root, int) { WriteGlazingNode(root, EditorPlate("someone's pane")); });
    first.Lists->WorkingList.ProfileItems[0].Name = "renamed";
    first.Lists->WorkingList.GlazingItems[0].Name = "mine";
    EXPECT_EQ(FilesChangedOnBothSides(*first.Lists, files, first.Disk), (std::vector<std::size_t>{1, 2}));
    SaveAllLists(*first.Lists, files, &first.Disk);
    EXPECT_FALSE(std::filesystem::exists(files.FileLocationUserProfile));
    auto reopened = std::make_unique<TAllLists>();
    LoadEditorLists(*reopened, files, DefaultBlankLists());
    EXPECT_EQ(Names(MEListCategory::GlazingList, reopened->UserList), NameList{"someone's pane"});
}

// Each file is re-indented by the worker the caller offers, behind its own progress text,
// and what the worker made is what is written.
TEST_F(EditorListFilesTest, EachFileIsFormattedOnTheOfferedWorker)
{
    SaveSample();
    OpenEditorLists(files, *lists, *undo, disk, filter, DefaultBlankLists(), texts);
    texts.txtFormating = "Formatting";
    std::vector<std::string> shown;
    ListProgress progress;
    progress.Texts = &texts;
    progress.RunWorker = [&](const std::string& displayText, const std::function<void()>& job) {
        shown.push_back(displayText);
        job();
    };
    SwitchWorkingList(*lists, UserListCode);
    lists->WorkingList.MaterialItems[0].Name = "reformatted";
    ASSERT_TRUE(SaveAllLists(*lists, files, &disk, progress).Failures.empty());
    ASSERT_EQ(shown.size(), ListFileCount);
    EXPECT_EQ(shown[0], "Formatting " + ListKindProgressLabel(KMaterials, texts));
    EXPECT_EQ(shown[4], "Formatting " + ListKindProgressLabel(KAbsorbers, texts));
    const std::string written = ReadWholeFile(files.FileLocationUserMaterials);
    EXPECT_NE(written.find("\n  <Material>\n    <Name>reformatted</Name>"), std::string::npos);

    // A worker that fails leaves the file as it was and is reported.
    const std::string before = ReadWholeFile(files.FileLocationUserMaterials);
    lists->WorkingList.MaterialItems[0].Name = "not written";
    progress.RunWorker = [](const std::string&, const std::function<void()>&) {
        throw EngineError("the worker could not start");
    };
    const TSaveAllResult saved = SaveAllLists(*lists, files, &disk, progress);
    EXPECT_EQ(saved.Failures.size(), ListFileCount);
    EXPECT_TRUE(SameText(ReadWholeFile(files.FileLocationUserMaterials), before));
}

// A record keeps the notes it was read with (where its values come from) through a save,
// whatever its kind.
TEST_F(EditorListFilesTest, SavingTheShippedListsKeepsEveryRecordsNotes)
{
    const std::filesystem::path shipped = std::filesystem::path(ORVEL_SOURCE_DIR) / "data" / "materials";
    auto notesOf = [](const std::filesystem::path& path) {
        pugi::xml_document document;
        LoadListDocument(document, path);
        std::vector<std::string> notes;
        for (const pugi::xml_node node : ListRecordNodes(document))
            notes.emplace_back(node.child("Notes").text().get());
        return notes;
    };
    for (const TListFileId file : EditorListFiles)
        if (file.List == ProgramListCode)
            std::filesystem::copy_file(shipped / ListFilePath(files, file).filename(), ListFilePath(files, file),
                                       std::filesystem::copy_options::overwrite_existing);
    OpenEditorLists(files, *lists, *undo, disk, filter, DefaultBlankLists(), texts);
    ASSERT_TRUE(SaveAllLists(*lists, files, nullptr).Failures.empty());
    for (const TListFileId file : EditorListFiles) {
        if (file.List != ProgramListCode)
            continue;
        const std::filesystem::path& saved = ListFilePath(files, file);
        const std::vector<std::string> before = notesOf(shipped / saved.filename());
        ASSERT_GT(before.size(), 5u) << saved;
        EXPECT_EQ(notesOf(saved), before) << saved;
    }
}

// A list file longer than the editor's list of its kind is held in part, said so, and never
// written back: a save after an edit anywhere leaves its records where they are.
TEST_F(EditorListFilesTest, AListTheEditorCannotHoldWholeIsNeverWrittenBack)
{
    SaveSample();
    const int records = MaterialsCapacity + 99;
    WriteListFile(files.FileLocationUserMaterials, ListKind::Materials, records,
                  [](pugi::xml_node root, int i) {
                      WriteMaterialNode(root, EditorPlate("long " + std::to_string(i)));
                  });
    const std::string whole = ReadWholeFile(files.FileLocationUserMaterials);

    const TLoadEditorListsResult loaded =
        OpenEditorLists(files, *lists, *undo, disk, filter, DefaultBlankLists(), texts);
    ASSERT_EQ(loaded.HeldInPart.size(), 1u);
    EXPECT_EQ(EditorListFiles[loaded.HeldInPart[0].File].Kind, KMaterials);
    EXPECT_EQ(EditorListFiles[loaded.HeldInPart[0].File].List, UserListCode);
    EXPECT_EQ(loaded.HeldInPart[0].Records, static_cast<std::size_t>(records));
    EXPECT_EQ(loaded.HeldInPart[0].Held, static_cast<std::size_t>(MaterialsCapacity));
    EXPECT_EQ(lists->UserList.LastMaterial, MaterialsCapacity - 1);

    // An edit of the cut list alone leaves nothing to save.
    SwitchWorkingList(*lists, UserListCode);
    lists->WorkingList.MaterialItems[3].Name = "edited in the cut list";
    EXPECT_FALSE(ListsNeedSaving(*lists, disk));

    // An edit elsewhere saves that list; the long file keeps every record, edit or not.
    lists->WorkingList.GlazingItems[0].Name = "edited pane";
    ASSERT_TRUE(ListsNeedSaving(*lists, disk));
    EXPECT_TRUE(FilesChangedOnBothSides(*lists, files, disk).empty());
    const TSaveAllResult saved = SaveAllLists(*lists, files, &disk);
    EXPECT_TRUE(saved.Failures.empty());
    EXPECT_EQ(saved.Kept, std::vector<std::filesystem::path>{files.FileLocationUserMaterials});
    EXPECT_TRUE(SameText(ReadWholeFile(files.FileLocationUserMaterials), whole));
    auto reopened = std::make_unique<TAllLists>();
    LoadEditorLists(*reopened, files, DefaultBlankLists());
    EXPECT_EQ(reopened->UserList.GlazingItems[0].Name, "edited pane");

    // A list that fits again is saved as any other.
    std::filesystem::remove(files.FileLocationUserMaterials);
    EXPECT_TRUE(
        OpenEditorLists(files, *lists, *undo, disk, filter, DefaultBlankLists(), texts).HeldInPart.empty());
    EXPECT_FALSE(disk.HeldInPart(0));
    SwitchWorkingList(*lists, UserListCode);
    lists->WorkingList.MaterialItems[0].Name = "short list";
    EXPECT_TRUE(ListsNeedSaving(*lists, disk));
    SaveAllLists(*lists, files, &disk);
    EXPECT_NE(ReadWholeFile(files.FileLocationUserMaterials).find("short list"), std::string::npos);
}
