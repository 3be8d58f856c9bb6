#pragma once

// The settings dialog: calculation, evaluation, units, language, appearance, flanking
// limits and the database tools on one set of pages. It edits a copy of the choices;
// OK and Apply hand the copy back once every value reads and lies in its range, Cancel
// and the window border drop it. The database buttons open their own dialogs, which
// reload the lists at once when they close with OK.

#include "app/settings_choices.h"

#include "engine/construction_records.h"
#include "engine/interface_texts.h"
#include "engine/program_state.h"

#include <QColor>
#include <QDialog>

#include <functional>
#include <optional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QToolButton;
class SettingsStore;
class TRadioGroup;

// Pages of the outer and the inner page control, by their place.
namespace SettingsPage {
enum : int { Calculation, Units, General, Auralisation, Flanking, Materials };
} // namespace SettingsPage
namespace CalculationPage {
enum : int { Properties, Roof, Leaks, Evaluation };
} // namespace CalculationPage

class TOrvelSettings : public QDialog {
    Q_OBJECT
  public:
    // `units` are the window's, which applying a choice may change while the dialog is open.
    TOrvelSettings(SettingsStore& settings, const TDisplayUnits& units, const TInterfaceTexts& texts,
                   const TProgramOptions& options, QWidget* parent = nullptr);

    // Loads the controls from `choices`; `partition` gives the roof's area.
    void FormActivate(const TSettingsChoices& choices, const TPartition& partition);
    // Turns to an outer page and, on the calculation page, an inner one (-1 keeps a page).
    void ShowPage(int outerPage, int innerPage = -1);
    // The choices as the controls show them; nothing, with the refused value named in
    // `refused`, when a value does not read or lies outside its range.
    std::optional<TSettingsChoices> ReadChoices(QString& refused) const;

    // Apply: hands the choices over and keeps the dialog open. False when a value was
    // refused (the user is told which).
    bool ApplybuttonClick();
    // OK: Apply, then the dialog closes; a refused value keeps it open.
    void OKBtnClick();
    void ISORainAreaRadioGroupClick(int item);
    void RgFlankingLWClick(int item);
    void RgFlankingMasonryClick(int item);
    void CbUseCustomFlankingClick();
    void BackgroundButtonClick();
    void RestorePromptsButtonClick();
    // Pastes the clipboard's text into the custom flanking table from its current cell:
    // a tab moves one column right, a line break one row down and back to the first
    // column; what lies beyond the last row is dropped.
    void SbPasteToGridClick();
    void BbShowClick();
    // The caption of a flanking path's choice in the junction lists, without its mnemonic;
    // empty for a path neither list offers (the custom limit).
    QString JunctionCaption(int flankingPath) const;

    // Where the dialog hands its choices (OK and Apply).
    std::function<void(const TSettingsChoices&)> ApplyChoices;
    // The colour chooser of the background button; nothing when the user cancels.
    std::function<std::optional<QColor>(QWidget* parent, const QColor& current)> ChooseColour;
    // The database dialogs and the flanking picture; a missing one leaves its button disabled.
    std::function<void(QWidget* parent)> OpenMaterialsEditor;
    std::function<void(QWidget* parent)> OpenUserLists;
    std::function<void(QWidget* parent)> OpenRegionSettings;
    // The flanking picture gets the path and the caption of its choice.
    std::function<void(QWidget* parent, int flankingPath, const QString& junction)> ShowFlankingPicture;
    // Makes the buttons follow the hooks set since the dialog was made.
    void EnableHookButtons();

    QTabWidget* PageControl1 = nullptr;
    QTabWidget* PageControl2 = nullptr;
    QCheckBox* SewellsCheckbox = nullptr;
    QCheckBox* EdgedampingCheckBox = nullptr;
    QCheckBox* CbLamWindle = nullptr;
    TRadioGroup* RainOutputRadioGroup = nullptr;
    TRadioGroup* RainEvaluationRadioGroup = nullptr;
    TRadioGroup* ISORainAreaRadioGroup = nullptr;
    QLabel* RainCustomAreaLabel = nullptr;
    QLineEdit* RainCustomAreaLabelEdit = nullptr;
    TRadioGroup* AperturemodelRadioGroup = nullptr;
    TRadioGroup* SlitmodelRadioGroup = nullptr;
    TRadioGroup* Evaluationradiogroup = nullptr;
    TRadioGroup* CcorrectionRadioGroup = nullptr;
    TRadioGroup* LnwCorrectionRadioGroup = nullptr;
    TRadioGroup* ChooseUnitsRadioGroup = nullptr;
    QLabel* LbRestartmessage = nullptr;
    QLineEdit* EdCompanyname = nullptr;
    TRadioGroup* LanguageRadioGroup = nullptr;
    QPushButton* BackgroundButton = nullptr;
    QCheckBox* CbUseCustomLogo = nullptr;
    QCheckBox* CbUnicodePrinting = nullptr;
    QPushButton* RestorePromptsButton = nullptr;
    QCheckBox* CbShowAuralisationButtons = nullptr;
    QCheckBox* CbShowFlanking = nullptr;
    QTabWidget* PcFlanking = nullptr;
    TRadioGroup* RgFlankingLW = nullptr;
    TRadioGroup* RgFlankingMasonry = nullptr;
    QCheckBox* CbUseCustomFlanking = nullptr;
    QTableWidget* SgFlankingTable = nullptr;
    QToolButton* SbPasteToGrid = nullptr;
    QPushButton* BbShow = nullptr;
    QToolButton* SBOpenMaterialsEditor = nullptr;
    QToolButton* SBMaterialsUserLists = nullptr;
    QToolButton* SBRegionSettings = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* Cancelbutton = nullptr;
    QPushButton* Applybutton = nullptr;

  private:
    QWidget* BuildPropertiesPage();
    QWidget* BuildRoofPage();
    QWidget* BuildLeaksPage();
    QWidget* BuildEvaluationPage();
    QWidget* BuildUnitsPage();
    QWidget* BuildGeneralPage();
    QWidget* BuildAuralisationPage();
    QWidget* BuildFlankingPage();
    QWidget* BuildMaterialsPage();
    void ConnectChanges();
    void EnableApplybutton();
    void RestorePromptsButtonEnable();
    void UpdateISORainArea();
    void ShowFlankingPath(int path);
    void ShowBackground();

    SettingsStore& settings_;
    const TDisplayUnits& units_;
    // The copy being edited: what no control holds (background colour, restored
    // prompts, flanking path) lives here between the clicks.
    TSettingsChoices choices_;
    TPartition partition_;
    bool loading_ = false;
};
