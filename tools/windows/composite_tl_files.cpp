// The calculator window's Save and Open.

#include "tools/windows/composite_tl_form.h"

#include "tools/composite_file.h"

#include "widgets/changed_file_question.h"
#include "widgets/local_file_path.h"
#include "widgets/message_box.h"
#include "widgets/qt_text.h"

#include <QEvent>
#include <QFileInfo>

#include <filesystem>

// Builds the caption from the translated calculator name, or the English name when that text is
// empty. The base name of the file the lines are in is added only when the state holds a file
// name.
void TCompositeTLForm::ShowTitle()
{
    QString title = Q(texts_.txtCompositeTLCalculator);
    if (title.isEmpty())
        title = "Composite TL Calculator";
    if (const QString file = Q(Composite.State.FileName); !file.isEmpty())
        title += QString(15, ' ') + "Quenby         File name: " + QFileInfo(file).fileName();
    // The flag is raised only around setWindowTitle, so changeEvent ignores the title change made
    // here and does not call ShowTitle again in a loop.
    showingTitle_ = true;
    setWindowTitle(title);
    showingTitle_ = false;
}

void TCompositeTLForm::changeEvent(QEvent* event)
{
    // The base handler runs first. A title set from elsewhere, such as a language's texts, leaves
    // showingTitle_ false and is rebuilt here so that it carries the file name again.
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowTitleChange && !showingTitle_)
        ShowTitle();
}

void TCompositeTLForm::CTLSave1click()
{
    // Calculating first means the records written match the cells. An exception from the
    // calculation leaves before the file prompt appears, and nothing is saved.
    CTLCalculate();
    // With no prompt installed the name is empty, and the save is skipped just as after a
    // cancelled dialog.
    QString name = AskSaveFileName ? AskSaveFileName(this, SaveFileName) : QString();
    if (name.isEmpty())
        return;
    // Only a name with no suffix gets ".crv": "plan" becomes "plan.crv", while "plan.txt" is kept
    // as typed.
    if (QFileInfo(name).suffix().isEmpty())
        name += ".crv";
    SaveCompositeAs(name);
}

bool TCompositeTLForm::SaveCompositeAs(const QString& name)
{
    TCompositeFileHeader header;
    header.FileName = QFileInfo(name).fileName().toStdString();
    header.ProgramVersion = services_.ProgramVersion;
    header.ProgramRelease = services_.ProgramRelease;
    try {
        // Both resolving the path and writing the file can throw. Either failure is shown and
        // gives false, leaving the names and the saved snapshot untouched.
        const std::filesystem::path path = ChosenFilePath(name, watchedFile_.Path);
        if (!SaveCompositeFile(watchedFile_, path, Composite, CompositeJobInfo, header,
                               [&] { return AskToReplaceChangedFile(this, windowTitle(), name, "calculation"); }))
            return false;
    } catch (const std::exception& error) {
        Messages().Error(this, windowTitle(), QString::fromUtf8(error.what()));
        return false;
    }
    // This runs only after a successful write. The name is recorded, both prompts start from it
    // next time, and the snapshot makes HasUnsavedLines false until the lines change.
    NameCompositeFile(Undo, Composite, name.toStdString());
    ShowTitle();
    SaveFileName = name;
    OpenFileName = name;
    savedLines_ = Composite;
    return true;
}

void TCompositeTLForm::OpenSpeedButtonClick()
{
    const QString name = AskOpenFileName ? AskOpenFileName(this, OpenFileName) : QString();
    if (name.isEmpty())
        return;
    // Read into copies: a file that cannot be read leaves everything as it was.
    TCompositeTL read = Composite;
    TJobInfo job = CompositeJobInfo;
    std::filesystem::path path;
    TFileStamp stamp;
    try {
        path = LocalFilePath(name);
        // Returns the file's stamp, which is kept in watchedFile_ below so a later save can notice
        // another program's change.
        stamp = OpenCompositeFile(path, read, job);
    } catch (const std::exception& error) {
        Messages().Error(this, windowTitle(),
                         QFileInfo(name).fileName() + ": " + QString::fromUtf8(error.what()));
        return;
    }
    // The undo step is pushed while Composite still holds the lines shown before the open, so Undo
    // returns to them. It must come before the move.
    PushCompositeUndo(Undo, Composite);
    UpdateUndoButtons();
    Composite = std::move(read);
    Composite.State.FileName = name.toStdString();
    CompositeJobInfo = std::move(job);
    watchedFile_ = {path, stamp};
    SaveFileName = name;
    OpenFileName = name;
    ShowPageOfData();
    CTLCalculate();
    // The snapshot is taken last, after the calculation, so it matches the records as they now
    // stand.
    savedLines_ = Composite;
}

bool TCompositeTLForm::HasUnsavedLines() const
{
    // An empty calculator never counts as unsaved, even when it differs from the last saved lines,
    // for example after a reset.
    return AnyLineInUse(Composite.State) && !SameLines(Composite, savedLines_);
}

bool TCompositeTLForm::AskToSaveLines()
{
    if (!HasUnsavedLines())
        return true;
    // The save runs under Guarded, so an error is shown rather than thrown. Whether to go on is
    // then judged afresh by HasUnsavedLines, which stays true after a cancelled or failed save.
    return GoOnAfterAskingToSave(
        this, windowTitle(), "The Composite TL Calculator has lines that are not saved. Save them?",
        // A save that fails is shown, and the lines stay.
        [this] { Guarded([this] { CTLSave1click(); }); }, [this] { return !HasUnsavedLines(); });
}
