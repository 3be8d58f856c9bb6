/*
 * Checks exporting and importing list records through XML files. The fixture gives the user list
 * two records and the program list one, then shows the program materials list. Each test writes or
 * exports a file, reads it with ReadImportFile into a TListImport, and applies that with
 * ApplyImport. The TImportListImport holds per-list counts and the parsed records, and ApplyImport
 * returns a TImportResult with the list, row, added and left-out counts and moves the shown list.
 * The tests pin the export file name, the fifteen-record read limit, region merging, root-name
 * checks, list capacity and that an import creates no files.
 */
#include "editor_test_support.h"

#include "databases/list_import_export.h"
#include "databases/list_kinds.h"
#include "databases/list_records.h"
#include "databases/list_values.h"
#include "databases/regions.h"
#include "engine/interface_texts.h"

#include <fstream>

namespace {

class ImportExportTest : public EditorFixture {
  protected:
    // Sets the interface texts that export names, the import question and the limit warning are
    // built from, then seeds the lists so that row 1 of the shown program materials page is the
    // record "program board".
    void SetUp() override
    {
        EditorFixture::SetUp();
        TInterfaceTexts& t = texts;
        t.txtUser = "User";
        t.txtExport = "Export";
        t.txtOrvel = "Orvel";
        // The leading space carries through to the output: the import question later reads "Orvel
        // list", with two spaces.
        t.txtList = " list";
        t.txtUserList = "User list";
        t.txtItemS = "item(s)";
        t.txtWouldLikeAddFollowingItems = "Would you like to add the following items?";
        t.txtMaximumNumberItemsCanImported = "Maximum number of items that can be imported:";
        AddMaterial(lists->UserList, "user board");
        AddMaterial(lists->ProgramList, "program board");
        AddAbsorber(lists->UserList, "user wool");
        Show(KMaterials, ProgramListCode);
    }

    // A materials file of `count` records; record i is a user record when `custom`(i).
    std::filesystem::path MaterialsFile(int count, const std::function<bool(int)>& custom)
    {
        // Every call uses the same path, so each case in a loop reads the file written just before
        // it.
        const auto path = folder / "import.xml";
        WriteListFile(path, ListKind::Materials, count, [&](pugi::xml_node root, int i) {
            TPlate plate = EditorPlate("imported " + std::to_string(i));
            plate.Custom = custom(i);
            WriteMaterialNode(root, plate);
        });
        return path;
    }

    std::vector<std::filesystem::path> FilesInFolder() const
    {
        std::vector<std::filesystem::path> found;
        // Walks the scratch folder recursively, and the sort makes listings taken before and after
        // an import compare equal whatever order the iterator yields.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path()))
            found.push_back(entry.path());
        std::sort(found.begin(), found.end());
        return found;
    }
};

} // namespace

TEST_F(ImportExportTest, AnExportedProtectedProgramRecordComesBackAsAnOpenUserEntry)
{
    // The protection is set on the working copy, which export reads for the program list, yet the
    // re-imported record comes back editable and custom.
    lists->WorkingList.MaterialItems[0].SecuritySetting = Security::ProgramProtected;
    lists->WorkingList.MaterialItems[0].SideA.Thickness = 0.0155;
    // The name is "Export ", the list's name, a space, the kind's name and ".xml": the held
    // program list gives "Orvel", the user list code "User".
    EXPECT_EQ(ExportFileName(KMaterials, lists->HeldList, texts), "Export Orvel Materials.xml");
    EXPECT_EQ(ExportFileName(KAbsorbers, UserListCode, texts), "Export User Porous material.xml");

    const auto path = folder / "Export Orvel Materials.xml";
    ASSERT_TRUE(ExportSelectedRecord(At(KMaterials, 1), path, *lists));
    pugi::xml_document document;
    LoadListDocument(document, path);
    ASSERT_EQ(ListRecordNodes(document).size(), 1u);
    EXPECT_EQ(lists->WorkingList.MaterialItems[0].SecuritySetting, Security::ProgramProtected); // untouched

    const std::optional<TListImport> import = ReadImportFile(path, regions);
    ASSERT_TRUE(import);
    EXPECT_EQ(import->UserEntries, 1);
    EXPECT_EQ(import->ProgramEntries, 0);
    // The row passed is on the program list, but the file marks the record custom, so it lands in
    // the user list at row 2, after "user board", and the held and shown lists follow it.
    const TImportResult result = ApplyImport(*import, At(KMaterials, 1), *lists, *undo, filter);
    EXPECT_EQ(result.Added, 1);
    EXPECT_EQ(result.List, UserListCode);
    EXPECT_EQ(result.Row, 2);
    EXPECT_EQ(lists->HeldList, UserListCode);
    EXPECT_EQ(lists->ShownList[0], UserListCode);
    const TPlate& back = lists->UserList.MaterialItems[1];
    EXPECT_EQ(back.Name, "program board");
    EXPECT_EQ(back.SideA.Thickness, 0.0155);
    EXPECT_EQ(back.SecuritySetting, Security::Editable);
    EXPECT_TRUE(back.Custom);
    EXPECT_EQ(Shown(KMaterials), (NameList{"user board", "program board"}));

    // One undo step takes the whole import back.
    UndoListsStep(*undo, *lists);
    // LastMaterial 0 matches the single seeded user material, so the added row is gone.
    EXPECT_EQ(lists->UserList.LastMaterial, 0);
}

TEST_F(ImportExportTest, AtMostFifteenRecordsAreReadAndTheFifteenthWarns)
{
    struct Case {
        int inFile, read;
        bool warned;
    };
    // Twenty records read as fifteen and warn. Exactly fifteen also warns, so reaching the limit
    // sets the flag, not only exceeding it. Fourteen, and an empty file, are read whole with no
    // warning.
    for (const Case c : {Case{20, 15, true}, Case{15, 15, true}, Case{14, 14, false}, Case{0, 0, false}}) {
        const auto import = ReadImportFile(MaterialsFile(c.inFile, [](int) { return false; }), regions);
        ASSERT_TRUE(import);
        EXPECT_EQ(static_cast<int>(import->Materials.size()), c.read) << c.inFile;
        EXPECT_EQ(import->LimitReached, c.warned) << c.inFile;
    }
    EXPECT_EQ(ImportLimitWarning(texts), "Maximum number of items that can be imported: 15");
}

TEST_F(ImportExportTest, MixedRecordsGoToBothListsAndThePageShowsTheLastOnesList)
{
    // Record 1 is custom, so records 0 and 2 go to the program list and record 1 to the user list.
    const auto import = ReadImportFile(MaterialsFile(3, [](int i) { return i == 1; }), regions);
    ASSERT_TRUE(import);
    EXPECT_EQ(ImportQuestion(*import, texts), "Would you like to add the following items?\n\n"
                                       "Materials, Orvel  list: 2 item(s)\n"
                                       "Materials, User list: 1 item(s)");
    // Starting on the user list shows that the page moves to the list of the last record applied:
    // "imported 2", third in the program list.
    Show(KMaterials, UserListCode);
    const TImportResult result = ApplyImport(*import, At(KMaterials, 1), *lists, *undo, filter);
    EXPECT_EQ(result.List, ProgramListCode);
    EXPECT_EQ(lists->ShownList[0], ProgramListCode);
    EXPECT_EQ(result.Row, 3);
    EXPECT_EQ(Names(KMaterials, lists->UserList), (NameList{"user board", "imported 1"}));
    EXPECT_EQ(Names(KMaterials, lists->WorkingList), (NameList{"program board", "imported 0", "imported 2"}));
}

TEST_F(ImportExportTest, ImportedRecordsGainTheViewedRegionsAndKeepTheirOwn)
{
    // Only France is in view, while both panes in the file carry UK.
    regions.All = false;
    regions.Flags[France] = true;
    const auto path = folder / "panes.xml";
    WriteListFile(path, ListKind::Glazing, 2, [&](pugi::xml_node root, int i) {
        TPlate pane = DefaultBlankLists().BlankGlazing;
        pane.Name = "pane " + std::to_string(i);
        pane.Region[UK] = true;
        pane.Custom = i == 0;
        WriteGlazingNode(root, pane);
    });
    const auto import = ReadImportFile(path, regions);
    ASSERT_TRUE(import);
    EXPECT_EQ(import->Kind, KGlazing);
    // Glazing records go to the glazing lists whatever row is passed; the user pane keeps UK and
    // gains France, and the program pane sets the glazing page's shown list.
    ApplyImport(*import, At(KMaterials, 1), *lists, *undo, filter);
    const TPlate& user = lists->UserList.GlazingItems[0];
    EXPECT_EQ(user.Name, "pane 0");
    EXPECT_TRUE(user.Region[UK]);
    EXPECT_TRUE(user.Region[France]);
    EXPECT_EQ(lists->ProgramList.GlazingItems[0].Name, "pane 1");
    EXPECT_EQ(lists->ShownList[static_cast<std::size_t>(KGlazing)], ProgramListCode);
}

TEST_F(ImportExportTest, OnlyTheExactRootNamesAreListFiles)
{
    const auto path = folder / "other.xml";
    // This document is well formed, but its root is not an exact list root name, so the result is
    // an empty optional. Text that fails to parse throws ListFileError instead.
    std::ofstream(path) << "<?xml version=\"1.0\"?><orvelMaterials><Material><Name>x</Name></Material>"
                           "</orvelMaterials>";
    EXPECT_FALSE(ReadImportFile(path, regions).has_value());
    std::ofstream(path, std::ios::trunc) << "<notxml";
    EXPECT_THROW(ReadImportFile(path, regions), ListFileError);
    EXPECT_STREQ(NotAListFileMessage, "Not a valid Orvel list file");
}

TEST_F(ImportExportTest, AnImportWritesNothingWhateverTheRecordsAreNamed)
{
    const auto path = folder / "names.xml";
    WriteListFile(path, ListKind::Materials, 2, [&](pugi::xml_node root, int i) {
        // Record names and a manufacturer shaped like relative and absolute paths must not lead
        // ApplyImport to create a file anywhere.
        TPlate plate = EditorPlate(i == 0 ? "../../escaped.xml" : (folder / "planted.xml").string());
        plate.Manufacturer = "/tmp/elsewhere.xml";
        WriteMaterialNode(root, plate);
    });
    const auto before = FilesInFolder();
    const auto import = ReadImportFile(path, regions);
    ASSERT_TRUE(import);
    ApplyImport(*import, At(KMaterials, 1), *lists, *undo, filter);
    EXPECT_EQ(FilesInFolder(), before);
    EXPECT_FALSE(std::filesystem::exists(folder.Path().parent_path().parent_path() / "escaped.xml"));
}

TEST_F(ImportExportTest, AFullListTakesNoMoreImportedRecords)
{
    // Two below capacity leaves room for one record. Of three program records one is added and two
    // are left out, and the program list ends at capacity minus one.
    lists->WorkingList.LastMaterial = MaterialsCapacity - 2; // the working copy holds the program list
    const auto import = ReadImportFile(MaterialsFile(3, [](int) { return false; }), regions);
    const TImportResult result = ApplyImport(*import, At(KMaterials, 1), *lists, *undo, filter);
    EXPECT_EQ(result.Added, 1);
    EXPECT_EQ(result.LeftOut, 2);
    EXPECT_EQ(lists->ProgramList.LastMaterial, MaterialsCapacity - 1);
}
