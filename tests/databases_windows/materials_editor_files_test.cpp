// The editor's file commands: export and import of records, backup and the two kinds
// of restore; and pasting into the band table of floor coverings.

#include "tests/databases_windows/editor_fixture.h"
#include "tests/fixtures/text_comparison.h"

#include "databases/list_import_export.h"
#include "engine/interface_texts.h"

#include <chrono>
#include <fstream>
#include <iterator>
#include <QClipboard>
#include <QGuiApplication>
#include <QTableWidget>

namespace {

using Names = std::vector<std::string>;

Names MaterialNames(const TMaterialsList& list)
{
    Names names;
    for (int i = 0; i <= list.LastMaterial; ++i)
        names.push_back(list.MaterialItems[static_cast<std::size_t>(i)].Name);
    return names;
}

struct FilesFixture : EditorFixture {
    FilesFixture()
    {
        TFileLocations& f = files;
        // No factory copies unless a test writes one.
        int n = 0;
        for (fs::path* factory :
             {&f.FileLocationFactoryMaterials, &f.FileLocationFactoryProfile, &f.FileLocationFactoryGlazing,
              &f.FileLocationFactoryFlooring, &f.FileLocationFactoryAbsorption})
            *factory = scratch / "factory" / ("missing " + std::to_string(++n) + ".xml");
        f.BackupFolder = scratch;
        f.FileLocationBackUpUserMaterials = scratch / "User Materials Backup.xml";
        f.FileLocationBackUpOrvelMaterials = scratch / "ORVEL Materials Backup.xml";
    }

    // The file dialogs answer with `answer` and remember what they offered.
    void Answer(TMaterialsEditorForm& e, const std::optional<fs::path>& answer)
    {
        auto choose = [this, answer](const QString& start) -> std::optional<QString> {
            offered = start;
            if (!answer)
                return std::nullopt;
            return QString::fromStdString(answer->string());
        };
        e.ChooseOpenFile = choose;
        e.ChooseSaveFile = choose;
    }

    static void WriteMaterials(const fs::path& path, const std::vector<TPlate>& plates)
    {
        pugi::xml_document document;
        pugi::xml_node root = NewListDocument(document, ListKind::Materials);
        for (const TPlate& p : plates)
            WriteMaterialNode(root, p);
        SaveListDocument(document, path);
    }

    QString offered;
};

TEST_F(FilesFixture, AnExportedRecordComesBackThroughImportAsAUserRecord)
{
    WriteUserMaterials({OpenMaterial("A", MatType::Isotropic), OpenMaterial("B", MatType::Isotropic)});
    TMaterialsEditorForm& e = Open();
    e.Pages[0].UserListButton->click();
    e.Pages[0].Grid->setCurrentCell(2, 0);
    const fs::path exported = scratch / "exported.xml";
    Answer(e, exported);
    e.Export1->trigger();
    EXPECT_EQ(offered, "Export User Materials.xml");
    ASSERT_TRUE(fs::exists(exported));

    // From the program list: a protected record goes out open and as a user record.
    e.Pages[0].OrvelListButton->click();
    const std::string programName = WorkingMaterial(1).Name;
    const fs::path fromProgram = scratch / "program record.xml";
    Answer(e, fromProgram);
    e.Export1->trigger();
    EXPECT_EQ(offered, "Export Orvel Materials.xml");
    const auto read = ReadImportFile(fromProgram, editorState.Regions);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->Materials.size(), 1U);
    EXPECT_EQ(read->Materials[0].Name, programName);
    EXPECT_TRUE(read->Materials[0].Custom);
    EXPECT_EQ(read->Materials[0].SecuritySetting, 0);

    // Imported while the program list is shown: the record goes to the user list, which the page then shows.
    Answer(e, exported);
    boxes.Answers = {true};
    e.Import1->trigger();
    ASSERT_EQ(boxes.Asked.size(), 1);
    EXPECT_TRUE(boxes.Asked.back().contains("1")) << boxes.Asked.back().toStdString();
    EXPECT_TRUE(e.Pages[0].UserListButton->isChecked());
    EXPECT_EQ(MaterialNames(Lists().WorkingList), (Names{"A", "B", "B"}));
    EXPECT_EQ(e.Pages[0].Grid->currentRow(), 3);
    EXPECT_EQ(e.LEMaterialName->text(), "B");
    e.SBUndo->click();
    EXPECT_EQ(Lists().HeldList, ProgramListCode);
    EXPECT_EQ(MaterialNames(Lists().UserList), (Names{"A", "B"}));

    // Answered No, nothing is added.
    boxes.Answers = {false};
    e.Import1->trigger();
    EXPECT_EQ(Undo().UndoCount, 0);
}

TEST_F(FilesFixture, AFileThatIsNoListIsRefusedAndTheImportAddsNothing)
{
    TMaterialsEditorForm& e = Open();
    const fs::path other = scratch / "other.xml";
    {
        pugi::xml_document document;
        document.append_child("orvelmaterials");
        document.save_file(other.c_str());
    }
    const int last = Lists().ProgramList.LastMaterial;
    Answer(e, other);
    e.Import1->trigger();
    ASSERT_EQ(boxes.Shown.size(), 1);
    EXPECT_EQ(boxes.Shown.back(), "Not a valid Orvel list file");
    EXPECT_TRUE(boxes.Asked.isEmpty());
    EXPECT_EQ(Lists().ProgramList.LastMaterial, last);

    // A cancelled dialog reads nothing.
    boxes.Shown.clear();
    Answer(e, std::nullopt);
    e.Import1->trigger();
    EXPECT_TRUE(boxes.Shown.isEmpty());
}

TEST_F(FilesFixture, ABackupRestoresTheListItWasTakenFrom)
{
    WriteUserMaterials({OpenMaterial("A", MatType::Isotropic), OpenMaterial("B", MatType::Isotropic)});
    TMaterialsEditorForm& e = Open();
    e.Pages[0].UserListButton->click();
    const fs::path backup = scratch / "my backup.xml";
    Answer(e, backup);
    e.BackupActiveFile1->trigger();
    EXPECT_EQ(offered, QString::fromStdString(files.FileLocationBackUpUserMaterials.string()));
    ASSERT_TRUE(fs::exists(backup));
    EXPECT_EQ(Undo().UndoCount, 0);

    e.SBDelete->click();
    Type(e.LEMaterialName, "Renamed");
    EXPECT_EQ(MaterialNames(Lists().WorkingList), (Names{"Renamed"}));

    // No keeps the list; Yes replaces it.
    boxes.Answers = {false};
    e.RestoreFromBackUp1->trigger();
    EXPECT_EQ(MaterialNames(Lists().WorkingList), (Names{"Renamed"}));
    ASSERT_EQ(boxes.Asked.size(), 1);
    EXPECT_TRUE(boxes.Asked.back().startsWith("Do you want to replace the User Materials list"))
        << boxes.Asked.back().toStdString();
    boxes.Answers = {true};
    e.RestoreFromBackUp1->trigger();
    EXPECT_EQ(MaterialNames(Lists().WorkingList), (Names{"A", "B"}));
    EXPECT_EQ(e.Pages[0].Grid->rowCount(), 3);
    EXPECT_EQ(e.LEMaterialName->text(), "A");

    // The program list of the page offers its own backup file.
    e.Pages[0].OrvelListButton->click();
    Answer(e, std::nullopt);
    e.BackupActiveFile1->trigger();
    EXPECT_EQ(offered, QString::fromStdString(files.FileLocationBackUpOrvelMaterials.string()));
}

TEST_F(FilesFixture, FactoryRestoresReplaceTheProgramListsThatHaveAFactoryCopy)
{
    fs::create_directories(scratch / "factory");
    files.FileLocationFactoryMaterials = scratch / "factory" / "Factory Materials.xml";
    WriteMaterials(files.FileLocationFactoryMaterials,
                   {OpenMaterial("Factory board", MatType::Isotropic)});
    WriteUserMaterials({OpenMaterial("Mine", MatType::Isotropic)});
    TMaterialsEditorForm& e = Open();
    e.Pages[0].UserListButton->click();
    const int profiles = Lists().ProgramList.LastProfile;

    // Cancelled: nothing changes.
    boxes.Answers = {false};
    e.RestoreFactoryActions[0]->trigger();
    EXPECT_TRUE(e.Pages[0].UserListButton->isChecked());
    EXPECT_EQ(MaterialNames(Lists().WorkingList), (Names{"Mine"}));

    boxes.Answers = {true};
    e.RestoreFactoryActions[0]->trigger();
    EXPECT_TRUE(boxes.Asked.back().contains("ORVEL Materials?")) << boxes.Asked.back().toStdString();
    // The page now shows the program list it replaced.
    EXPECT_TRUE(e.Pages[0].OrvelListButton->isChecked());
    EXPECT_EQ(e.Pages[0].Grid->rowCount(), 2);
    EXPECT_EQ(e.LEMaterialName->text(), "Factory board");
    EXPECT_EQ(MaterialNames(Lists().UserList), (Names{"Mine"}));

    // All: the kinds without a factory copy keep their records.
    e.TFEPageControl->setCurrentIndex(1);
    boxes.Answers = {true};
    e.RestoreALL1->trigger();
    EXPECT_EQ(Lists().WorkingList.LastProfile, profiles);
    EXPECT_EQ(MaterialNames(Lists().WorkingList), (Names{"Factory board"}));

    // No undo step, but saving is offered and writes the restored program list.
    EXPECT_EQ(Undo().UndoCount, 0);
    boxes.Asked.clear();
    boxes.Answers = {true};
    e.BTOk->click();
    ASSERT_EQ(boxes.Asked.size(), 1);
    auto onDisk = std::make_unique<TMaterialsList>();
    ASSERT_TRUE(ReadEditorListFile(ListKind::Materials, files.OrvelMaterialsFile, *onDisk));
    EXPECT_EQ(MaterialNames(*onDisk), (Names{"Factory board"}));
}

// A file whose name is not valid UTF-8, chosen in the dialogs, is written and read under its own
// bytes: the export and the backup replace it, the import and the restore read it, and no file
// named with U+FFFD appears beside it.
TEST_F(FilesFixture, ANameThatIsNotUtf8IsWrittenAndReadUnderItsOwnBytes)
{
    WriteUserMaterials({OpenMaterial("A", MatType::Isotropic), OpenMaterial("B", MatType::Isotropic)});
    const fs::path folder = scratch / "names";
    fs::create_directories(folder);
    const fs::path file = folder / "caf\xE9.xml";
    std::ofstream(file) << "old";
    TMaterialsEditorForm& e = Open();
    e.Pages[0].UserListButton->click();
    e.Pages[0].Grid->setCurrentCell(2, 0);
    Answer(e, file);
    ASSERT_TRUE(QString::fromStdString(file.string()).contains(QChar::ReplacementCharacter));

    e.Export1->trigger();
    const auto exported = ReadImportFile(file, editorState.Regions);
    ASSERT_TRUE(exported);
    ASSERT_EQ(exported->Materials.size(), 1U);
    EXPECT_EQ(exported->Materials[0].Name, "B");
    boxes.Answers = {true};
    e.Import1->trigger();
    EXPECT_EQ(MaterialNames(Lists().WorkingList), (Names{"A", "B", "B"}));

    e.BackupActiveFile1->trigger();
    auto backedUp = std::make_unique<TMaterialsList>();
    ASSERT_TRUE(ReadEditorListFile(ListKind::Materials, file, *backedUp));
    EXPECT_EQ(MaterialNames(*backedUp), (Names{"A", "B", "B"}));
    e.SBDelete->click();
    boxes.Answers = {true};
    e.RestoreFromBackUp1->trigger();
    EXPECT_EQ(MaterialNames(Lists().WorkingList), (Names{"A", "B", "B"}));

    EXPECT_TRUE(boxes.Shown.isEmpty()) << boxes.Shown.join("\n").toStdString();
    std::vector<fs::path> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename());
    EXPECT_EQ(names, std::vector<fs::path>{"caf\xE9.xml"});
}

// A backup or factory file longer than the editor's list is refused with a word naming it, its
// count and the capacity: the list keeps its records, the page shows the list the working copy
// holds, and OK leaves both files as they were instead of writing a cut list over them.
TEST_F(FilesFixture, ARestoreFromAFileTooLongToHoldIsRefusedAndNoFileIsCut)
{
    WriteUserMaterials({OpenMaterial("A", MatType::Isotropic), OpenMaterial("B", MatType::Isotropic)});
    const std::vector<TPlate> tooMany(MaterialsCapacity + 1, OpenMaterial("Long", MatType::Isotropic));
    const fs::path backup = scratch / "long backup.xml";
    WriteMaterials(backup, tooMany);
    fs::create_directories(scratch / "factory");
    files.FileLocationFactoryMaterials = scratch / "factory" / "Factory Materials.xml";
    WriteMaterials(files.FileLocationFactoryMaterials, tooMany);
    const std::string user = ReadWholeFileText(files.FileLocationUserMaterials);
    const std::string program = ReadWholeFileText(files.OrvelMaterialsFile);
    TMaterialsEditorForm& e = Open();
    e.Pages[0].UserListButton->click();
    const Names programNames = MaterialNames(Lists().ProgramList);

    struct Case {
        const char* Name;
        QAction* Command;
        fs::path File;
        QToolButton* ShownList; // checked afterwards
        Names Records;          // of that list
    };
    const std::vector<Case> cases = {
        {"from a backup", e.RestoreFromBackUp1, backup, e.Pages[0].UserListButton, {"A", "B"}},
        {"factory copy", e.RestoreFactoryActions[0], files.FileLocationFactoryMaterials,
         e.Pages[0].OrvelListButton, programNames},
        {"every factory copy", e.RestoreALL1, files.FileLocationFactoryMaterials, e.Pages[0].OrvelListButton,
         programNames},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        e.Pages[0].UserListButton->click();
        Answer(e, backup);
        boxes.Shown.clear();
        boxes.Answers = {true};
        c.Command->trigger();
        ASSERT_EQ(boxes.Shown.size(), 1);
        EXPECT_TRUE(
            boxes.Shown[0].startsWith(QString::fromStdString(c.File.string()) + " holds 1502 records"))
            << boxes.Shown[0].toStdString();
        EXPECT_TRUE(boxes.Shown[0].contains("(1501)")) << boxes.Shown[0].toStdString();
        EXPECT_TRUE(c.ShownList->isChecked());
        EXPECT_EQ(MaterialNames(Lists().WorkingList), c.Records);
        EXPECT_EQ(e.Pages[0].Grid->rowCount(), static_cast<int>(c.Records.size()) + 1);
        EXPECT_EQ(e.LEMaterialName->text(), QString::fromStdString(c.Records[0]));
    }
    EXPECT_EQ(Undo().UndoCount, 0);
    boxes.Asked.clear();
    e.BTOk->click();
    EXPECT_FALSE(e.isVisible());
    EXPECT_TRUE(SameText(ReadWholeFileText(files.FileLocationUserMaterials), user));
    EXPECT_TRUE(SameText(ReadWholeFileText(files.OrvelMaterialsFile), program));
}

// The editor on the band table of its first floor covering, open for editing, and the
// measured value of that covering in a row of the table.
struct BandTable {
    TMaterialsEditorForm& Editor;
    TEditorState& State;
    int Index;
    double Measured(int row) const
    {
        return State.Lists()
            .WorkingList.FloorCoverItems[static_cast<std::size_t>(Index)]
            .MeasuredDeltaL[static_cast<std::size_t>(row + 3)];
    }
};

// The editor must have been opened in expert mode.
BandTable OpenBandTable(TMaterialsEditorForm& e, TEditorState& state)
{
    e.TFEPageControl->setCurrentIndex(3);
    emit e.Pages[3].ExpertSecurity->itemClicked(e.Pages[3].ExpertSecurity->item(0));
    return {e, state, state.Lists().View.FloorCoversView[0].Index};
}

TEST_F(FilesFixture, PastingIntoTheBandTableFillsOnlyWhatTheClipboardHolds)
{
    options.ExpertMode = true;
    const BandTable table = OpenBandTable(Open(), editorState);
    TMaterialsEditorForm& e = table.Editor;
    auto measured = [&](int row) { return table.Measured(row); };
    const double below = measured(3);
    const int steps = Undo().UndoCount;

    // Two lines of two values from column 2, row 1: only column 3 reaches the record.
    QGuiApplication::clipboard()->setText("1.5\t2.5\r\n3.5\t4.5\r\n");
    e.SGFloorData->setFocus();
    e.SGFloorData->setCurrentCell(1, 2);
    e.SbFloorCoverPaste->click();
    EXPECT_EQ(e.SGFloorData->item(1, 2)->text(), "1.5");
    EXPECT_DOUBLE_EQ(measured(1), 2.5);
    EXPECT_DOUBLE_EQ(measured(2), 4.5);
    EXPECT_DOUBLE_EQ(measured(3), below);
    EXPECT_EQ(Undo().UndoCount, std::min(steps + 1, UndoSteps));

    // One value without a line feed: the cells below keep their values.
    QGuiApplication::clipboard()->setText("7.5");
    e.SGFloorData->setCurrentCell(1, 3);
    e.SbFloorCoverPaste->click();
    EXPECT_DOUBLE_EQ(measured(1), 7.5);
    EXPECT_DOUBLE_EQ(measured(2), 4.5);
    EXPECT_EQ(e.SGFloorData->item(3, 3)->text().toDouble(), below);

    // Copying the selected range gives tab-separated lines.
    e.SGFloorData->clearSelection();
    e.SGFloorData->setRangeSelected(QTableWidgetSelectionRange(1, 2, 2, 3), true);
    e.SBFloorCoverCopy->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "1.5\t7.5\r\n3.5\t4.5\r\n");

    QGuiApplication::clipboard()->clear();
    e.SbFloorCoverPaste->click();
    ASSERT_FALSE(boxes.Shown.isEmpty());
    EXPECT_EQ(boxes.Shown.back(), QString::fromStdString(texts.txtThereNoTextClipboard));
}

TEST_F(FilesFixture, AHugePasteIntoTheBandTableTakesLinearTime)
{
    options.ExpertMode = true;
    const BandTable table = OpenBandTable(Open(), editorState);
    TMaterialsEditorForm& e = table.Editor;
    auto measured = [&](int row) { return table.Measured(row); };
    // 800,000 tabs on the first line, then more lines than the table has rows.
    QGuiApplication::clipboard()->setText(QString("1\t").repeated(800000) + "6.5\r\n" +
                                          QString("2.5\r\n").repeated(100000));
    e.SGFloorData->setFocus();
    e.SGFloorData->setCurrentCell(1, 3);
    const auto start = std::chrono::steady_clock::now();
    e.SbFloorCoverPaste->click();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_DOUBLE_EQ(measured(1), 6.5);
    EXPECT_DOUBLE_EQ(measured(21), 2.5);
}

// Another instance saved the user's materials while this editor was open: OK does not
// replace them unasked, and a No keeps both the file and the editor's changes.
TEST_F(FilesFixture, ListsSavedByAnotherInstanceAreNotReplacedUnasked)
{
    WriteUserMaterials({OpenMaterial("Board", MatType::Isotropic)});
    TMaterialsEditorForm& e = Open();
    e.Pages[0].UserListButton->click();
    WriteUserMaterials({OpenMaterial("Board", MatType::Isotropic), OpenMaterial("Theirs", MatType::Isotropic)});
    const std::string theirs = ReadWholeFileText(files.FileLocationUserMaterials);
    Type(e.LEMaterialName, "Mine");

    boxes.Answers = {true, false}; // save: yes; replace their changes: no
    e.BTOk->click();
    ASSERT_EQ(boxes.Asked.size(), 2);
    EXPECT_TRUE(boxes.Asked[1].contains(QString::fromStdString(files.FileLocationUserMaterials.string())))
        << boxes.Asked[1].toStdString();
    EXPECT_TRUE(e.isVisible()) << "nothing was saved: the editor stays open";
    EXPECT_EQ(ReadWholeFileText(files.FileLocationUserMaterials), theirs);
    EXPECT_EQ(WorkingMaterial(1).Name, "Mine");

    boxes.Asked.clear();
    boxes.Answers = {true, true};
    e.BTOk->click();
    EXPECT_EQ(boxes.Asked.size(), 2);
    EXPECT_FALSE(e.isVisible());
    auto onDisk = std::make_unique<TMaterialsList>();
    ASSERT_TRUE(ReadEditorListFile(ListKind::Materials, files.FileLocationUserMaterials, *onDisk));
    EXPECT_EQ(MaterialNames(*onDisk), (Names{"Mine"}));
}

} // namespace
