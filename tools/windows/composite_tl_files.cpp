// The calculator window's Save and Open.

#include "tools/windows/composite_tl_form.h"

#include "tools/composite_file.h"

#include "widgets/changed_file_question.h"
#include "widgets/local_file_path.h"
#include "widgets/message_box.h"

#include <QFileInfo>

#include <filesystem>

void TCompositeTLForm::ShowFileNameCaption(const QString& spacing, const QString& path)
{
    setWindowTitle("Composite TL Calculator" + spacing + "Quenby         File name: " + QFileInfo(path).fileName());
}

void TCompositeTLForm::CTLSave1click()
{
    CTLCalculate();
    QString name = AskSaveFileName ? AskSaveFileName(this, SaveFileName) : QString();
    if (name.isEmpty())
        return;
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
        const std::filesystem::path path = LocalFilePath(name, watchedFile_.Path);
        if (!SaveCompositeFile(watchedFile_, path, Composite, CompositeJobInfo, header,
                               [&] { return AskToReplaceChangedFile(this, windowTitle(), name, "calculation"); }))
            return false;
    } catch (const std::exception& error) {
        Messages().Error(this, windowTitle(), QString::fromUtf8(error.what()));
        return false;
    }
    ShowFileNameCaption(QString(15, ' '), name);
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
        stamp = OpenCompositeFile(path, read, job);
    } catch (const std::exception& error) {
        Messages().Error(this, windowTitle(),
                         QFileInfo(name).fileName() + ": " + QString::fromUtf8(error.what()));
        return;
    }
    PushCompositeUndo(Undo, Composite);
    UpdateUndoButtons();
    Composite = std::move(read);
    CompositeJobInfo = std::move(job);
    watchedFile_ = {path, stamp};
    ShowFileNameCaption(QString(8, ' '), name);
    SaveFileName = name;
    OpenFileName = name;
    ShowPageOfData();
    CTLCalculate();
    savedLines_ = Composite;
}

bool TCompositeTLForm::HasUnsavedLines() const
{
    return AnyLineInUse(Composite.State) && !SameLines(Composite, savedLines_);
}

bool TCompositeTLForm::AskToSaveLines()
{
    if (!HasUnsavedLines())
        return true;
    return GoOnAfterAskingToSave(
        this, windowTitle(), "The Composite TL Calculator has lines that are not saved. Save them?",
        // A save that fails is shown, and the lines stay.
        [this] { Guarded([this] { CTLSave1click(); }); }, [this] { return !HasUnsavedLines(); });
}
