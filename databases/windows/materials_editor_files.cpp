// The editor's file commands on single kinds: import and export of records, backing up
// the list of the active page and restoring it from a backup or the factory copies.
// Every path comes from the user's file dialog or the file locations; nothing read from
// a file decides where anything is written.

#include "databases/list_backup.h"
#include "databases/list_import_export.h"
#include "databases/windows/materials_editor_form.h"
#include "engine/engine_error.h"
#include "engine/file_locations.h"
#include "engine/interface_texts.h"
#include "widgets/local_file_path.h"
#include "widgets/message_box.h"
#include "widgets/qt_text.h"

#include <filesystem>

namespace {

std::size_t K(MEListCategory kind)
{
    return static_cast<std::size_t>(kind);
}

} // namespace

void TMaterialsEditorForm::ShowImportedList(MEListCategory kind, int list, int row)
{
    // The page of the kind, on the list the records went to, with the last one selected.
    TFEPageControl->blockSignals(true);
    TFEPageControl->setCurrentIndex(static_cast<int>(kind));
    TFEPageControl->blockSignals(false);
    TPageControls& c = Pages[K(kind)];
    (list == UserListCode ? c.UserListButton : c.OrvelListButton)->setChecked(true);
    UpdateStringGrids();
    c.Grid->blockSignals(true);
    c.Grid->setCurrentCell(std::clamp(row, 1, std::max(c.Grid->rowCount() - 1, 1)), 0);
    c.Grid->blockSignals(false);
    ShowFields(kind, CurrentRow(kind));
    RefreshUpDownSBs(CurrentRow(kind));
}

void TMaterialsEditorForm::Import1Click()
{
    const std::optional<QString> chosen = ChooseOpenFile(QString());
    if (!chosen) {
        FocusStringGrids();
        return;
    }
    const std::optional<TListImport> import = ReadImportFile(LocalFilePath(*chosen), state_.Regions);
    if (!import) {
        Messages().Information(this, windowTitle(), NotAListFileMessage);
        FocusStringGrids();
        return;
    }
    if (import->LimitReached)
        Messages().Information(this, windowTitle(), Q(ImportLimitWarning(texts_)));
    if (!Messages().Question(this, windowTitle(), Q(ImportQuestion(*import, texts_)))) {
        FocusStringGrids();
        return;
    }
    const TImportResult result = ApplyImport(*import, CurrentPosition(), lists_, undo_, filter_);
    ShowUndoState();
    if (result.List)
        ShowImportedList(result.Kind, *result.List, result.Row);
    // A full list takes no more records: the user is told how many stayed out.
    if (result.LeftOut > 0)
        Messages().Information(this, windowTitle(),
                               QString::number(result.LeftOut) + " " + Q(texts_.txtItemS) +
                                   ": the list is full, not added");
    FocusStringGrids();
}

void TMaterialsEditorForm::Export1Click()
{
    const MEListCategory kind = ActiveKind();
    const std::optional<QString> chosen = ChooseSaveFile(Q(ExportFileName(kind, lists_.HeldList, texts_)));
    if (chosen)
        ExportSelectedRecord(CurrentPosition(), LocalFilePath(*chosen), lists_);
    FocusStringGrids();
}

void TMaterialsEditorForm::Backup1Click()
{
    const MEListCategory kind = ActiveKind();
    const std::filesystem::path& offered = BackupFilePath(files_, kind, lists_.ShownList[K(kind)]);
    const std::optional<QString> chosen = ChooseSaveFile(Q(offered.string()));
    if (chosen)
        BackupKindList(kind, LocalFilePath(*chosen), lists_);
    FocusStringGrids();
}

void TMaterialsEditorForm::RestoreFromBackUp1Click()
{
    const MEListCategory kind = ActiveKind();
    const int shown = lists_.ShownList[K(kind)];
    const std::optional<QString> chosen =
        ChooseOpenFile(Q(BackupFilePath(files_, kind, shown).string()));
    if (!chosen) {
        FocusStringGrids();
        return;
    }
    const std::filesystem::path backup = LocalFilePath(*chosen);
    if (!Messages().Question(this, windowTitle(),
                             Q(RestoreFromBackupQuestion(kind, shown, backup, texts_)))) {
        FocusStringGrids();
        return;
    }
    RestoreKindFromBackup(kind, backup, lists_, filter_);
    AfterRestore(kind);
}

void TMaterialsEditorForm::RestoreFactoryClick(MEListCategory kind)
{
    if (!Messages().Question(this, Q(texts_.txtWarning), Q(RestoreFactoryQuestion(kind, texts_)))) {
        FocusStringGrids();
        return;
    }
    RestoreFactoryAndShow(kind, [&] { RestoreFactoryList(kind, files_, lists_, filter_); });
}

void TMaterialsEditorForm::RestoreALL1Click()
{
    if (!Messages().Question(this, Q(texts_.txtWarning), Q(RestoreAllFactoryQuestion(texts_)))) {
        FocusStringGrids();
        return;
    }
    const MEListCategory kind = ActiveKind();
    RestoreFactoryAndShow(kind, [&] { RestoreAllFactoryLists(kind, files_, lists_, filter_); });
}

void TMaterialsEditorForm::RestoreFactoryAndShow(MEListCategory kind, const std::function<void()>& restore)
{
    // The working copy holds the program list even when a factory file is refused: the
    // page follows it either way, so that no edit through the old rows reaches it.
    std::optional<QString> refused;
    try {
        restore();
    } catch (const EngineError& error) {
        refused = Q(error.what());
    }
    TFEPageControl->blockSignals(true);
    TFEPageControl->setCurrentIndex(static_cast<int>(kind));
    TFEPageControl->blockSignals(false);
    AfterRestore(kind);
    if (refused)
        Messages().Error(this, windowTitle(), *refused);
}

void TMaterialsEditorForm::AfterRestore(MEListCategory kind)
{
    // The page is brought in line with the restored list, so that no edit made through
    // the old view reaches a record of the other list.
    TPageControls& c = Pages[K(kind)];
    (lists_.ShownList[K(kind)] == UserListCode ? c.UserListButton : c.OrvelListButton)->setChecked(true);
    UpdateStringGrids();
    ShowFirstRow(kind);
    FocusStringGrids();
}
