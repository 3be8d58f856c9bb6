#pragma once

// The materials editor on copies of the shipped lists and on user lists written by the test.

#include "databases/list_file.h"
// (the list kinds first: their names match the global lists)
#include "databases/blank_lists.h"
#include "databases/editor_list_files.h"
#include "databases/editor_state.h"
#include "databases/list_records.h"
#include "databases/list_undo.h"
#include "databases/regions.h"
#include "databases/windows/labeled_edit.h"
#include "databases/windows/materials_editor_form.h"
#include "engine/display_units.h"
#include "engine/file_locations.h"
#include "engine/interface_texts.h"
#include "engine/program_state.h"
#include "engine/settings_store.h"
#include "tests/databases_windows/window_test_support.h"

#include <QLineEdit>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <unistd.h>

namespace fs = std::filesystem;

const fs::path Shipped = fs::path(ORVEL_SOURCE_DIR) / "data" / "materials";

inline std::string ReadWholeFileText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline TPlate OpenMaterial(const std::string& name, MatType sort, std::uint8_t security = 0)
{
    TPlate p = DefaultBlankLists().BlankMaterial;
    p.Name = name;
    p.Sort = sort;
    p.SecuritySetting = security;
    p.Region.fill(true);
    p.AllRegions = true;
    p.Custom = true;
    p.SideA.eta = 0.0004; // shows as 0.000
    p.SideA.Thickness = 0.006;
    return p;
}

struct EditorFixture : ::testing::Test {
    EditorFixture()
    {
        TestApplication();
        scratch =
            fs::temp_directory_path() / ("orvel-editor-" + std::to_string(::getpid()) + "-" +
                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(scratch);
        // The editor saves: it works on copies of the shipped lists.
        const fs::path program = scratch / "program";
        fs::create_directories(program);
        for (const char* name : {"Orvel Materials.xml", "Orvel Profile.xml", "Orvel Glazing.xml",
                                 "Orvel Flooring.xml", "Orvel Absorption.xml", "Orvel Cores.xml"})
            fs::copy_file(Shipped / name, program / name);
        TFileLocations& f = files;
        f.MaterialsFolder = program;
        PointListFiles(f, program, scratch);
        editorState.Regions.All = true;
        SetUnitLabels(units, texts);
        Lists().ShownList.fill(ProgramListCode);
    }
    ~EditorFixture() override
    {
        editor.reset();
        std::error_code ignored;
        fs::remove_all(scratch, ignored);
    }

    template <typename Record, typename Write>
    static void WriteUserList(const fs::path& path, ListKind kind, const std::vector<Record>& records,
                              Write write)
    {
        pugi::xml_document document;
        pugi::xml_node root = NewListDocument(document, kind);
        for (const Record& record : records)
            write(root, record);
        SaveListDocument(document, path);
    }
    void WriteUserMaterials(const std::vector<TPlate>& plates)
    {
        WriteUserList(files.FileLocationUserMaterials, ListKind::Materials, plates, WriteMaterialNode);
    }
    void WriteUserCovers(const std::vector<TFloorCover>& covers)
    {
        WriteUserList(files.FileLocationUserFlooring, ListKind::FloorCovers, covers, WriteFloorCoverNode);
    }

    TMaterialsEditorForm& Open()
    {
        editor = std::make_unique<TMaterialsEditorForm>(editorState, settings, files, units, options, texts);
        editor->show();
        return *editor;
    }

    // Opens the editor in expert mode on the first floor covering of the program list, made
    // editable, and returns that covering.
    const TFloorCover& OpenFirstFloorCoverForEditing()
    {
        options.ExpertMode = true;
        TMaterialsEditorForm& e = Open();
        e.TFEPageControl->setCurrentIndex(3);
        emit e.Pages[3].ExpertSecurity->itemClicked(e.Pages[3].ExpertSecurity->item(0));
        return Lists()
            .WorkingList.FloorCoverItems[static_cast<std::size_t>(Lists().View.FloorCoversView[0].Index)];
    }

    // Types into a field and leaves it, as the user would.
    static void Type(QLineEdit* edit, const QString& text)
    {
        edit->setText(text);
        edit->setModified(true);
        emit edit->editingFinished();
    }

    TPlate& WorkingMaterial(int row)
    {
        return Lists().WorkingList.MaterialItems[static_cast<std::size_t>(
            Lists().View.MaterialsView[static_cast<std::size_t>(row - 1)].Index)];
    }

    TAllLists& Lists() { return editorState.Lists(); }
    TMaterialsListUndoRedo& Undo() { return editorState.Undo(); }

    fs::path scratch;
    TEditorState editorState; // outlives the editor, as the program's state does
    MemorySettingsStore settings;
    TFileLocations files; // the lists the editor reads and writes
    TDisplayUnits units; // the units the editor opens in
    TProgramOptions options; // not in expert mode unless a test switches it on
    TInterfaceTexts texts = EnglishTexts(); // the texts it speaks in
    RecordingMessages boxes;
    std::unique_ptr<TMaterialsEditorForm> editor;
};
