/*
 * A fixed-size dialog of five rows, one for each user-list kind in the order insulation, profile,
 * glazing, floor cover and absorber, matching the indices of TUserListLocations. Each show reloads
 * the texts and fills the path edits from the stored locations, and each row's "..." button runs
 * the replaceable ChooseFile from the stored path. OK turns the edits into paths and applies them
 * with optional progress reporting. A refused path shows an error and keeps the dialog open;
 * otherwise the dialog accepts and the databases are reloaded.
 */
#include "databases/windows/materials_user_lists_form.h"

#include "databases/user_list_locations.h"
#include "databases/windows/progress_bar_form.h"
#include "engine/file_locations.h"
#include "engine/interface_texts.h"
#include "widgets/dialog_buttons.h"
#include "widgets/local_file_path.h"
#include "widgets/message_box.h"
#include "widgets/named_widget.h"
#include "widgets/qt_text.h"

#include <QFileDialog>

TFMMaterialsUserLists::TFMMaterialsUserLists(SettingsStore& settings, TFileLocations& files,
                                             const TInterfaceTexts& texts, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      settings_(settings), files_(files), texts_(texts)
{
    setObjectName("FMMaterialsUserLists");
    setFixedSize(722, 291);
    // This order must match Edits and TUserListLocations. Rows are 46 px apart, so k = 2 puts its
    // label at 100 and its edit at 119.
    static const char* names[] = {"Insulation", "Profile", "Glazing", "FloorCover", "Absorption"};
    for (std::size_t k = 0; k < Edits.size(); ++k) {
        const QString name(names[k]);
        const int top = 8 + static_cast<int>(k) * 46;
        Labels[k] = NewPlaced<QLabel>("LBUser" + name, {8, top, 677, 18}, this);
        Edits[k] = NewPlaced<QLineEdit>("EDUser" + name, {8, top + 19, 677, 22}, this);
        Buttons[k] = NewPlaced<QToolButton>("SBUser" + name + "Dialog", {689, top + 19, 23, 22}, this);
        Buttons[k]->setText("...");
        // k is captured by value, so each button acts on its own row.
        connect(Buttons[k], &QToolButton::clicked, this, [this, k] { ChooseClick(k); });
    }
    Labels[1]->hide(); // the profiles row shows its edit and button only
    const TClosingButtons buttons = NewClosingButtons(
        this,
        [this] {
            // An exception thrown by BTOkClick is shown as an error, and if it comes before accept
            // the dialog stays open.
            try {
                BTOkClick();
            } catch (const std::exception& error) {
                Messages().Error(this, windowTitle(), Q(error.what()));
            }
        },
        "BTOk", "BTCancel");
    BTOk = buttons.Accept;
    BTOk->setGeometry(488, 258, 108, 25);
    BTCancel = buttons.Reject;
    BTCancel->setGeometry(604, 258, 108, 25);
    // A cancelled file dialog returns an empty name, which becomes nullopt so the edit keeps its
    // text.
    ChooseFile = [this](const QString& start) -> std::optional<QString> {
        const QString chosen = QFileDialog::getOpenFileName(this, QString(), start, "XML data (*.xml *.XML)");
        if (chosen.isEmpty())
            return std::nullopt;
        return chosen;
    };
    SetTexts();
}

void TFMMaterialsUserLists::SetTexts()
{
    const TInterfaceTexts& t = texts_;
    // The glazing and porous-material names are the captions of the main window's pages.
    const std::string* kinds[] = {&t.txtMaterials, &t.txtProfile, &t.txtRestoreFactoryQuestion1,
                                  &t.txtFloorCover, &t.txtRestoreFactoryQuestion2};
    for (std::size_t k = 0; k < Labels.size(); ++k)
        Labels[k]->setText(Q(*kinds[k] + " " + t.txtUserList));
}

void TFMMaterialsUserLists::showEvent(QShowEvent* event)
{
    const TInterfaceTexts& t = texts_;
    SetTexts();
    setWindowTitle(Q(t.txtAdjustUserListFileLocations + "..."));
    BTOk->setText(Q(t.txtOK));
    BTCancel->setText(Q(t.txtCancel));
    const TUserListLocations current = CurrentUserListLocations(files_);
    // The edits are refilled on every show, so changes left after a cancel are discarded.
    for (std::size_t k = 0; k < Edits.size(); ++k)
        Edits[k]->setText(Q(current[k].string()));
    QDialog::showEvent(event);
}

void TFMMaterialsUserLists::ChooseClick(std::size_t kind)
{
    // The dialog opens on the stored path, whatever the edit holds now.
    const std::optional<QString> chosen = ChooseFile(Q(CurrentUserListLocations(files_)[kind].string()));
    if (chosen)
        Edits[kind]->setText(*chosen);
}

void TFMMaterialsUserLists::BTOkClick()
{
    // A location left as it was shown keeps the bytes it is stored by.
    const TUserListLocations stored = CurrentUserListLocations(files_);
    TUserListLocations locations;
    for (std::size_t k = 0; k < Edits.size(); ++k)
        locations[k] = LocalFilePath(Edits[k]->text(), stored[k]);
    // Progress may be null, in which case the locations are applied without feedback.
    TProgressBarForm* const progress = ReloadSteps.Progress;
    if (progress) {
        // Progress starts at 0.1, the apply step reports its own fractions through the callback,
        // and ReloadDatabases continues from 0.5.
        progress->UpdateProgress(0.1);
        progress->UpdateProgressText(Q(texts_.txtUpdatingRegions));
        progress->show();
    }
    // A path that cannot hold a list (empty, or a folder) is refused; the dialog stays open.
    const std::optional<std::string> problem =
        ApplyUserListLocations(locations, settings_, files_, [progress](double fraction) {
            if (progress)
                progress->UpdateProgress(fraction);
        });
    if (problem) {
        if (progress)
            progress->close();
        Messages().Error(this, windowTitle(), Q(*problem));
        return;
    }
    // The dialog accepts before the reload, so the reload is parented to the parent widget rather
    // than to this closing dialog.
    accept();
    ReloadDatabases(ReloadSteps, texts_, 0.5, parentWidget());
}
