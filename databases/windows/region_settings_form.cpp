/*
 * Shows a choice between viewing all regions and viewing only the checked ones, with a checkable
 * list of country names. The constructor makes the controls and ties the enabled state of the list
 * to the radio buttons. showEvent refills the names, rebuilds the list from state_.Regions, and
 * places the controls 35 px lower when the first-run greeting is shown. OK writes the choice and
 * the checks back to state_.Regions and the settings. done resets the radio buttons from the state
 * after every close, so a cancelled choice leaves no trace.
 */
#include "databases/windows/region_settings_form.h"

#include "databases/editor_lists.h"
#include "databases/editor_state.h"
#include "databases/regions.h"
#include "databases/windows/fitted_texts.h"
#include "engine/interface_texts.h"
#include "widgets/dialog_buttons.h"
#include "widgets/named_widget.h"

TFMRegionSettings::TFMRegionSettings(TEditorState& state, SettingsStore& settings,
                                     const TInterfaceTexts& texts, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      state_(state), settings_(settings), texts_(texts)
{
    setObjectName("FMRegionSettings");
    // The greeting label is shown only on the first run; showEvent decides this.
    LBSelectRegionSettings = NewPlaced<QLabel>("LBSelectRegionSettings", {8, 4, 251, 36}, this);
    LBSelectRegionSettings->setAlignment(Qt::AlignCenter);
    // The choices and the buttons take their places when the dialog is shown.
    RBViewAll = NewNamed<QRadioButton>("RBViewAll", this);
    RBViewByRegion = NewNamed<QRadioButton>("RBViewByRegion", this);
    CLBRegions = NewNamed<QListWidget>("CLBRegions", this);
    // OK goes through BTOkClick, which stores the choice before it accepts.
    const TClosingButtons buttons = NewClosingButtons(
        this, [this] { BTOkClick(); }, "BTOk", "BTCancel");
    BTOk = buttons.Accept;
    BTCancel = buttons.Reject;
    // Both radio buttons are connected because a switch toggles both; in either case the list is
    // enabled only while RBViewByRegion is checked.
    connect(RBViewAll, &QRadioButton::toggled, this, &TFMRegionSettings::RadioButtonClick);
    connect(RBViewByRegion, &QRadioButton::toggled, this, &TFMRegionSettings::RadioButtonClick);
    // The radio buttons start from the stored choice, so the list's enabled state is right before
    // the dialog is first shown.
    CheckFromRegionAll();
    SetEnglishTexts(texts_);
}

void TFMRegionSettings::SetEnglishTexts(const TInterfaceTexts& t)
{
    setWindowTitle(QString::fromStdString(t.txtRegionSettings));
    RBViewAll->setText(QString::fromStdString(t.txtViewAll));
    RBViewByRegion->setText(QString::fromStdString(t.txtViewRegion));
    LBSelectRegionSettings->setText(QString::fromStdString(t.txtWelcomeOrvelVersion));
    BTOk->setText(QString::fromStdString(t.txtOK));
    BTCancel->setText(QString::fromStdString(t.txtCancel));
}

void TFMRegionSettings::CheckFromRegionAll()
{
    if (state_.Regions.All)
        RBViewAll->setChecked(true);
    else
        RBViewByRegion->setChecked(true);
    CLBRegions->setEnabled(RBViewByRegion->isChecked());
}

void TFMRegionSettings::showEvent(QShowEvent* event)
{
    // The names are refilled on every show, and the list is cleared before it is rebuilt, so
    // showing the dialog again does not duplicate the items; item i stands for country i and for
    // Flags[i].
    FillTypeNameTables(state_.TypeNames(), texts_);
    CLBRegions->clear();
    for (int i = 0; i < CountryCount; ++i) {
        auto* item = new QListWidgetItem(
            QString::fromStdString(std::string(state_.TypeNames().CountryNames[static_cast<std::size_t>(i)])),
            CLBRegions);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        item->setCheckState(state_.Regions.Flags[static_cast<std::size_t>(i)] ? Qt::Checked : Qt::Unchecked);
    }
    // The first run greets the user above the choice.
    const int shift = state_.Regions.FirstRun ? 35 : 0;
    setFixedSize(267, 442 + shift);
    LBSelectRegionSettings->setVisible(state_.Regions.FirstRun);
    RBViewAll->setGeometry(16, 11 + shift, 235, 20);
    RBViewByRegion->setGeometry(16, 34 + shift, 235, 20);
    CLBRegions->setGeometry(19, 57 + shift, 229, 338);
    BTOk->setGeometry(19, 405 + shift, 108, 25);
    BTCancel->setGeometry(140, 405 + shift, 108, 25);
    // FitTextsToControls runs after every control has its final geometry and text.
    CheckFromRegionAll();
    FitTextsToControls(this);
    QDialog::showEvent(event);
}

void TFMRegionSettings::RadioButtonClick()
{
    CLBRegions->setEnabled(RBViewByRegion->isChecked());
}

void TFMRegionSettings::BTOkClick()
{
    state_.Regions.All = RBViewAll->isChecked();
    // The checks are stored as shown, also while the list is disabled.
    for (int i = 0; i < CountryCount && i < CLBRegions->count(); ++i)
        state_.Regions.Flags[static_cast<std::size_t>(i)] = CLBRegions->item(i)->checkState() == Qt::Checked;
    WriteRegionSettings(state_.Regions, settings_);
    accept();
}

void TFMRegionSettings::done(int result)
{
    // This runs after both OK and Cancel; after OK the state already matches the radio buttons, so
    // resetting them changes nothing.
    QDialog::done(result);
    // A cancelled radio choice is not shown next time.
    CheckFromRegionAll();
}
