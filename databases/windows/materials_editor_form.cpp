// The list kinds' names match the global lists' names: read them first.
#include "databases/editor_list_files.h"
#include "databases/editor_session.h"
#include "databases/list_backup.h"
#include "databases/list_kinds.h"
#include "databases/list_restores.h"
// (keep this order)
#include "databases/windows/materials_editor_form.h"

#include "databases/blank_lists.h"
#include "databases/list_undo.h"
#include "databases/regions.h"
#include "databases/windows/background_job.h"
#include "databases/windows/fitted_texts.h"
#include "databases/windows/labeled_edit.h"
#include "databases/windows/material_regions_form.h"
#include "databases/windows/materials_editor_search_form.h"
#include "databases/windows/progress_bar_form.h"
#include "databases/windows/region_settings_form.h"
#include "databases/windows/texture_form.h"
#include "databases/windows/texture_painting.h"
#include "engine/file_locations.h"
#include "engine/floor_cover_words.h"
#include "engine/frequency_bands.h"
#include "engine/interface_texts.h"
#include "engine/program_state.h"
#include "reports/preview_window.h"
#include "widgets/chart_axis_titles.h"
#include "widgets/message_box.h"
#include "widgets/qt_text.h"
#include "widgets/shown_numbers.h"
#include "widgets/stored_colour.h"

#include "engine/display_units.h"
#include <QChart>
#include <QChartView>
#include <QColorDialog>
#include <QFileDialog>
#include <QHeaderView>
#include <QPrintDialog>
#include <QShowEvent>
#include <QValueAxis>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

// Turns a list kind into its position in the per-kind arrays (Pages, ShownList,
// RestoreFactoryActions) by the enumerator's value, so every array indexed this way must keep the
// enumerators' order.
std::size_t K(MEListCategory kind)
{
    return static_cast<std::size_t>(kind);
}

// The progress window, when there is one, follows the loading and saving of the lists in
// the words of `texts`.
ListProgress EditorProgress(TProgressBarForm* window, const TInterfaceTexts& texts)
{
    // The three callbacks copy the window pointer and each checks it for null, so loading and
    // saving also run with no progress window. Texts is kept as a pointer, so the returned value
    // must not outlive `texts`.
    ListProgress progress;
    progress.Texts = &texts;
    // With no window, the text is dropped.
    progress.Text = [window](const std::string& text) {
        if (window)
            window->UpdateProgressText(Q(text));
    };
    // The major and minor amounts are passed on unchanged; with no window nothing is counted.
    progress.Increment = [window](double major, double minor) {
        if (window)
            window->UpdateProgressIncrement(major, minor);
    };
    // Each file is re-indented on a worker while the window names the file and counts,
    // seven steps a second.
    progress.RunWorker = [window](const std::string& displayText, const std::function<void()>& job) {
        // The label is set before the job starts, so the window names the file before the first
        // tick.
        if (window)
            window->UpdateProgressText(Q(displayText));
        // 150 is the tick interval behind the count in the comment above; the window pointer, null
        // or not, goes to RunBehindProgress as it is.
        RunBehindProgress(job, Q(displayText), 150, ProgressCount::FromOneAfterTick, window);
    };
    return progress;
}

} // namespace

// Every guarded handler runs through here: busy_ keeps a second handler from starting while one
// runs, for example from a signal a handler's own widget change emits or from events a modal
// dialog processes. A std::exception is shown in an error box instead of leaving the slot.
template <typename Handler> void TMaterialsEditorForm::Guarded(Handler handler)
{
    // A call that arrives while another handler runs is dropped, not queued.
    if (busy_)
        return;
    busy_ = true;
    try {
        handler();
    } catch (const std::exception& error) {
        Messages().Error(this, windowTitle(), Q(error.what()));
    }
    // Cleared on both the normal path and the caught-exception path.
    busy_ = false;
}

// Connects a signal to a handler that runs through Guarded. The form is the context object, so the
// connection ends when the form is destroyed.
template <typename Sender, typename Signal, typename Handler>
void TMaterialsEditorForm::OnSignal(Sender* sender, Signal signal, Handler handler)
{
    // The lambda takes no parameters, so whatever the signal carries is dropped. Handlers that
    // need a signal argument (a row, an item, an index) connect directly in ConnectHandlers and
    // call Guarded themselves.
    connect(sender, signal, this, [this, handler] { Guarded(handler); });
}

// The list, undo, filter and on-disk references are taken once from `state`, so `state`,
// `settings`, `files`, `units`, `options` and `texts` must all outlive the form.
TMaterialsEditorForm::TMaterialsEditorForm(TEditorState& state, SettingsStore& settings,
                                           const TFileLocations& files, const TDisplayUnits& units,
                                           const TProgramOptions& options, const TInterfaceTexts& texts,
                                           QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::WindowSystemMenuHint),
      state_(state), lists_(state.Lists()), undo_(state.Undo()), filter_(state.Filter()),
      onDisk_(state.OnDisk()), settings_(settings), files_(files), units_(units), options_(options), texts_(texts)
{
    // Default print-options callback: a modal print dialog sets up `printer` in place and returns
    // true only when accepted.
    AskPrintOptions = [](QWidget* owner, QPrinter& printer) {
        QPrintDialog dialog(&printer, owner);
        return dialog.exec() == QDialog::Accepted;
    };
    // Default preview callback: returns the preview's exec() result.
    RunPreview = [](TForm4& preview) { return preview.exec(); };
    // The floor of a new construction, until the opener gives its own.
    RatingFloorPartition.FloorLength = 2.4;
    RatingFloorPartition.FloorWidth = 2.4;
    // Joist width of the same new construction as the floor sizes above.
    RatingFloorJoist.Width = 0.05;
    // QColorDialog returns an invalid colour on cancel, which becomes nullopt, so callers tell
    // cancel apart from a chosen colour.
    ChooseColour = [this](const QColor& start) -> std::optional<QColor> {
        const QColor chosen = QColorDialog::getColor(start, this);
        if (!chosen.isValid())
            return std::nullopt;
        return chosen;
    };
    // Creates the widgets. Everything after this line, including the child forms, ConnectHandlers,
    // FormCreate and SetEnglishTexts, works on those widgets.
    BuildLayout();
    // One factory gives both file choosers: `save` picks the save or open dialog, and both use the
    // same XML filter. `start` is the path or folder the dialog opens on.
    const auto fileDialog = [this](bool save) {
        return [this, save](const QString& start) -> std::optional<QString> {
            const QString filter = "XML data (*.xml *.XML)";
            const QString chosen = save ? QFileDialog::getSaveFileName(this, QString(), start, filter)
                                        : QFileDialog::getOpenFileName(this, QString(), start, filter);
            // An empty name means the dialog was cancelled, reported as nullopt.
            if (chosen.isEmpty())
                return std::nullopt;
            return chosen;
        };
    };
    ChooseOpenFile = fileDialog(false);
    ChooseSaveFile = fileDialog(true);
    // The child forms are parented to this dialog, so Qt deletes them with it, which is why the
    // destructor can stay defaulted.
    TextureForm = new TTextureForm(texts_, this);
    SearchForm = new TFmMaterialsEditorSearch(texts_, this);
    RegionSettingsForm = new TFMRegionSettings(state_, settings_, texts_, this);
    MaterialRegionsForm = new TFMMaterialRegionsProperty(state_.TypeNames().CountryNames, texts_, this);
    // Connected before FormCreate and SetEnglishTexts, so guarded handlers can already run during
    // their widget changes.
    ConnectHandlers();
    FormCreate();
    // Must follow FormCreate: it writes into SGFloorData->item(0, 0) and item(0, 1), cells that
    // exist only once FormCreate has filled the grid.
    SetEnglishTexts(texts_);
}

TMaterialsEditorForm::~TMaterialsEditorForm() = default;

// Puts the form in its start state: display flags off, floor-data grid built, tabs on their first
// pages, undo counters zeroed, display slots set, every page on the program list and the blank
// records prepared.
void TMaterialsEditorForm::FormCreate()
{
    // Region lists, advanced groups, the profile chooser and colour numbers start hidden.
    lists_.View.RegionListShown.fill(false);
    lists_.View.MaterialAdvancedShown = false;
    lists_.View.GlazingAdvancedShown = false;
    lists_.View.FloorCoverAdvancedShown = false;
    lists_.View.ProfileChooserShown = false;
    lists_.View.ColourNumbersShown = false;
    // Called after the flags are reset, so the toggle captions match the hidden state.
    ShowToggleCaptions();

    // Expert controls are shown or hidden on every page by the same option.
    for (const MEListCategory kind : AllListKinds)
        ShowExpertControls(kind, options_.ExpertMode);
    // In expert mode every page's security label names the mode.
    if (options_.ExpertMode)
        for (TPageControls& c : Pages)
            SetSecurityLabel(c.SecurityLabel, texts_.txtExpertMode);

    // Rows 1 to 21 take third-octave labels at index row + 6, so row 1 shows label 7 and row 21
    // label 27; ThirdOctaveLabels must hold at least 28 entries. Row 0 gets the axis titles in
    // SetEnglishTexts and row 22 the rating name in FormShow.
    for (int row = 1; row <= 21; ++row)
        SGFloorData->setItem(
            row, 0,
            new QTableWidgetItem(QString::fromUtf8(ThirdOctaveLabels[static_cast<std::size_t>(row + 6)])));
    // Every cell of the 23 by 4 grid gets an item if it has none, so later calls such as item(22,
    // 0)->setText in FormShow never meet a null item.
    for (int row = 0; row < 23; ++row)
        for (int column = 0; column < 4; ++column)
            if (!SGFloorData->item(row, column))
                SGFloorData->setItem(row, column, new QTableWidgetItem);

    // Every tab control starts on its first page.
    TFEPageControl->setCurrentIndex(0);
    PCMaterial->setCurrentIndex(0);
    PCGlazing->setCurrentIndex(0);
    PCFloorCover->setCurrentIndex(0);
    PCFloorCoverDetail->setCurrentIndex(0);

    // Undo and redo counts are zeroed, then the undo controls are brought to match.
    undo_.UndoCount = 0;
    undo_.RedoCount = 0;
    ShowUndoState();

    // Nine pairs over slots 0 to 17: each even slot takes a value (0xFFFFFF for slots 0 and 2,
    // 0xFF0000 for the other seven) and the odd slot after it takes 2.
    for (int slot = 0; slot < 18; slot += 2) {
        DisplaySlots[static_cast<std::size_t>(slot)] = slot < 4 ? 0xFFFFFF : 0xFF0000;
        DisplaySlots[static_cast<std::size_t>(slot + 1)] = 2;
    }
    // Every page starts on the program list, with its radio button checked to match; FormShow
    // reads ShownList from here unless loading changes it.
    lists_.ShownList.fill(ProgramListCode);
    for (TPageControls& c : Pages)
        c.OrvelListButton->setChecked(true);
    // Fills the blank records UpdateStringGrids shows for an empty list.
    InitBlankLists(state_.Blank());
}

namespace {

// The text of a hint that names its menu command's shortcut, as "Undo (Ctrl+Z)".
QString WithShortcut(const std::string& text, const QAction* command)
{
    // NativeText spells the shortcut the platform's way. An action with no shortcut gives empty
    // brackets, as "Undo ()".
    return Q(text) + " (" + command->shortcut().toString(QKeySequence::NativeText) + ")";
}

// The captions of a tab control's pages, in their order.
void SetTabTexts(QTabWidget* tabs, std::initializer_list<QString> texts)
{
    // Captions go to tabs 0, 1, 2... in turn; with fewer texts than tabs, the remaining tabs keep
    // their captions.
    int page = 0;
    for (const QString& text : texts)
        tabs->setTabText(page++, text);
}

} // namespace

// Writes every caption, label and tooltip the form shows from `t`, plus a few fixed English
// strings. It also runs ShowToggleCaptions again at its end, so the toggle captions are redone
// after the other texts.
void TMaterialsEditorForm::SetEnglishTexts(const TInterfaceTexts& t)
{
    setWindowTitle(Q(t.txtOrvelMaterialsEditor));
    // The last page is named as the main window's porous-material page.
    SetTabTexts(TFEPageControl, {Q(t.txtMaterials), Q(t.txtProfile), Q(t.txtRestoreFactoryQuestion1),
                                 Q(t.txtFloorCover), "Porous Material"});
    BTOk->setText(Q(t.txtOK));
    BTCancel->setText(Q(t.txtCancel));
    // Indexed by K(kind), so the entries must stay in the kinds' order: materials, profiles,
    // glazing, floor covers, absorption. The same order holds for `factory` below and the
    // member-function tables in UpdateStringGrids, ShowFields and StoreData.
    const std::string* lists[] = {&t.txtMaterialsList, &t.txtProfileList, &t.txtGlazingList,
                                  &t.txtFloorCoverList, &t.txtAbsorptionList};
    for (const MEListCategory kind : AllListKinds) {
        TPageControls& c = Pages[K(kind)];
        c.UserListButton->setText(Q(t.txtUserList));
        c.OrvelListButton->setText(Q(t.txtOrvel));
        c.UserListButton->setToolTip(Q(t.txtShowUser + *lists[K(kind)]));
        c.OrvelListButton->setToolTip(Q(t.txtShowOrvel + *lists[K(kind)]));
        c.Grid->setHorizontalHeaderLabels({Q(t.txtName)});
        c.NameEdit->EditLabel->setText(Q(t.txtName));
        c.UpButton->setToolTip(Q(t.txtMoveSelectedItemUpList));
        c.DownButton->setToolTip(Q(t.txtMoveSelectedItemDownList));
        // The lock button's tooltip uses the unlock text with the Lock1 menu command's shortcut.
        c.LockButton->setToolTip(WithShortcut(t.txtUnLockSelectedItem, Lock1));
        c.DuplicateButton->setToolTip(Q(t.txtDuplicateSelectedItem));
        c.ExpertSecurityLabel->setText("Expert Mode Security Settings:");
        // Three names, while the loop runs to the list's item count: the security list must hold
        // no more than three items.
        const char* rights[] = {"Open", "User locked", "Orvel protected"};
        for (int i = 0; i < c.ExpertSecurity->count(); ++i)
            c.ExpertSecurity->item(i)->setText(rights[i]);
        c.ManufacturerEdit->EditLabel->setText("Manufacturer");
        c.SearchGroup->setTitle(Q(t.txtSearch));
        c.SearchButton->setText(Q(t.txtSearch));
        c.ResetSearchButton->setText("Reset");
    }
    LBMaterialType->setText(Q(t.txtType2));
    LbMaterialCategory->setText(Q(t.txtCategory));
    // In the order of the categories; the list's design holds eight, the ninth is appended.
    const QStringList categories = {"All",     "Gypsum",          "Masonry",        "Wood", "Fibre cement",
                                    "Glazing", "Insulated Panel", "Profiled Metal", "Other"};
    // Items that exist are renamed and the rest are appended. A combo with eight items ends with
    // nine, and any items past the ninth keep their old text.
    for (int i = 0; i < categories.size(); ++i) {
        if (i < CbMaterialCategory->count())
            CbMaterialCategory->setItemText(i, categories[i]);
        else
            CbMaterialCategory->addItem(categories[i]);
    }
    SetTabTexts(PCMaterial, {Q(t.txtSide), Q(t.txtCore), Q(t.txtSideB), Q(t.txtProfile)});
    SetTabTexts(PCGlazing, {Q(t.txtSide), Q(t.txtCore), Q(t.txtSideB)});
    // Labels are set by property: each loop gives the same text to every face's edit that has that
    // property.
    for (TLabeledEdit* e :
         {LESideADensity, LECoreDensity, LESideBDensity, LEGlazingSideADensity, LEGlazingCoreDensity,
          LEGlazingSideBDensity, LEAbsorptionDensity, LEFloorCoverDensity, LEUnderlayDensity})
        e->EditLabel->setText(Q(t.txtDensity));
    for (TLabeledEdit* e : {LESideAYoungs, LESideBYoungs, LEGlazingSideAYoungs, LEGlazingSideBYoungs,
                            LEFloorCoverYoungs, LEUnderlayYoungs})
        e->EditLabel->setText(Q(t.txtYoungsModulus));
    for (TLabeledEdit* e : {LECoreModulus, LEGlazingCoreModulus})
        e->EditLabel->setText(Q(t.txtModulus));
    for (TLabeledEdit* e : {LESideADamping, LESideBDamping, LEGlazingSideADamping, LEGlazingSideBDamping,
                            LEFloorCoverDamping, LEUnderlayDamping})
        e->EditLabel->setText(Q(t.txtDamping) + QString::fromUtf8(" (η)"));
    for (TLabeledEdit* e : {LECoreEta, LEGlazingCoreEta})
        e->EditLabel->setText(Q(t.txtLossFactor));
    for (TLabeledEdit* e : {LESideAThickness, LECoreThickness, LESideBThickness, LEGlazingSideAThickness,
                            LEGlazingCoreThickness, LEGlazingSideBThickness, LEAbsorptionThickness,
                            LEFloorCoverThickness, LEUnderlayThickness})
        e->EditLabel->setText(Q(t.txtThickness));
    for (TLabeledEdit* e : {LECorePlateau, LEGlazingCorePlateau})
        e->EditLabel->setText(Q(t.txtPlateauHeight));
    for (TLabeledEdit* e : {LESideAOrthotropicRatio, LEGlazingSideAOrthotropicRatio, LEFLoorCoverOrthoRatio})
        e->EditLabel->setText(Q(t.txtOrthotropicRatio));
    for (TLabeledEdit* e :
         {LESideAPoissonsRatio, LECorePoissonsRatio, LESideBPoissonsRatio, LEGlazingSideAPoissonsRatio,
          LEGlazingCorePoissonsRatio, LEGlazingSideBPoissonsRatio})
        e->EditLabel->setText(Q(t.txtPoissonsRatio));
    LESideAAnisotropicRatio->EditLabel->setText(Q(t.txtImpactAnisotropicRatio));
    for (QLabel* l : {LBSideAColour, LBCoreColour, LBSideBColour, LBGlazingSideAColour, LBGlazingCoreColour,
                      LBGlazingSideBColour, LBAbsorptionColour, LBFloorCoverColour, LBUnderlayColour})
        l->setText(Q(t.txtColour));
    for (QPushButton* b :
         {BTSideATexture, BTCoreTexture, BTSideBTexture, BTGlazingSideATexture, BTGlazingCoreTexture,
          BTGlazingSideBTexture, BTAbsorptionTexture, BTFloorCoverTexture, BTUnderlayTexture})
        b->setText(Q(t.txtTexture) + "...");
    LBCoreType->setText(Q(t.txtCoreType));
    LBGlazingCoreType->setText(Q(t.txtCoreType));
    LBGlazingType->setText(Q(t.txtType2));
    LBProfileType->setText(Q(t.txtType2));
    LBMaterialProfileName->setText(Q(t.txtProfile));
    BTChangeMaterialProfile->setText(Q(t.txtProfile) + "...");
    GBProfile->setTitle(Q(t.txtProfile));
    EDCorrugatedPeriod->EditLabel->setText("Period");
    EDCorrugatedHeight->EditLabel->setText("Height");
    EdTrapezoidalValley->EditLabel->setText("Valley width");
    EDTrapezoidalPeriod->EditLabel->setText("Period");
    EDTrapezoidalHeight->EditLabel->setText("Height");
    EDTrapezoidalRib->EditLabel->setText("Rib width");
    LEAbsorptionDamping->EditLabel->setText(Q(t.txtFlowResistivity));
    LbAbsorptionCategory->setText(Q(t.txtCategory));
    GBAbsorption->setTitle(Q(t.txtProperties));

    SetTabTexts(PCFloorCover, {Q(t.txtDetails), Q(t.txtChart), Q(t.txtTable)});
    SetTabTexts(PCFloorCoverDetail, {Q(t.txtGeneral), Q(t.txtFloorCover), Q(t.txtUnderlay)});
    LBFlooringType->setText(Q(t.txtType2));
    LEFloorCoverGeneralThickness->EditLabel->setText(Q(t.txtFloorCoverThickness));
    LEUnderlayGeneralThickness->EditLabel->setText(Q(t.txtUnderlayThickness));
    LBBaseFloorType->setText(Q(t.txtBaseFloorType));
    LBFloorCoverSource->setText(Q(t.txtSource));
    LBFloorCoverHasUnderlay->setText(Q(t.txtUnderlay));
    LBFloorCoverGeneralHasUnderlay->setText(Q(t.txtUnderlay));
    // The axis titles are set on the chart, then copied into the table's header cells, so the
    // table's header row repeats the chart's words.
    SetChartAxisTitle(FloorCoverChart, Qt::Horizontal, Q(t.txtFrequency) + " (Hz)");
    SetChartAxisTitle(FloorCoverChart, Qt::Vertical, Q(t.txtReductionImpactSound2) + " (dB)");
    // FormShow later replaces item(0, 1) with the reduction text and fills columns 2 and 3.
    SGFloorData->item(0, 0)->setText(ChartAxisTitle(FloorCoverChart, Qt::Horizontal));
    SGFloorData->item(0, 1)->setText(ChartAxisTitle(FloorCoverChart, Qt::Vertical));

    File1->setTitle(Q(t.txtFile));
    Save1->setText(Q(t.txtSaveCopy));
    Print1->setText(Q(t.txtPrint));
    PrintPreview1->setText(Q(t.txtPrintPreview));
    Exit1->setText(Q(t.txtExit));
    Edit1->setTitle(Q(t.txtEditCopy));
    Undo1->setText(Q(t.txtUndo));
    Redo1->setText(Q(t.txtRedo));
    Insert1->setText(Q(t.txtInsertCopy));
    Delete1->setText(Q(t.txtDeleteCopy));
    Moveup1->setText(Q(t.txtMoveUp));
    Movedown1->setText(Q(t.txtMoveDown));
    Lock1->setText(Q(t.txtToggleLock));
    Tools1->setTitle(Q(t.txtTools));
    Regions1->setText(Q(t.txtAdjustRegionSettings));
    Import1->setText(Q(t.txtImportItemS));
    Export1->setText(Q(t.txtExportSelectedItem));
    RestoreFromBackUp1->setText(Q(t.txtRestoreFromBackUpFile));
    OrvelFactorySettings1->setTitle(Q(t.txtRestoreOrvelFactoryFiles));
    const std::string* factory[] = {&t.txtOrvelMaterialsFile, &t.txtOrvelProfilesFile, &t.txtOrvelGlazingFile,
                                    &t.txtOrvelFloorCoversFile, &t.txtOrvelAbsorptionFile};
    // Each kind's factory-restore command takes its factory file's name, in the kinds' order.
    for (const MEListCategory kind : AllListKinds)
        RestoreFactoryActions[K(kind)]->setText(Q(*factory[K(kind)]));
    RestoreALL1->setText(Q(t.txtRestoreAllOrvelFactoryFiles));
    SBFloorCoverCopy->setToolTip("Copy selected range from table");
    SBFloorCoverEdit->setToolTip("Edit cell");
    SbFloorCoverPaste->setToolTip("Paste into Table");
    Help1->setText(Q(t.txtHelp2));
    SBUndo->setToolTip(WithShortcut(t.txtUndo, Undo1));
    SBRedo->setToolTip(WithShortcut(t.txtRedo, Redo1));
    SBInsert->setToolTip(WithShortcut(t.txtInsertCopy, Insert1));
    SBDelete->setToolTip(Q(t.txtDeleteCopy));
    SBRegionSettings->setToolTip(WithShortcut(t.txtAdjustRegionSettings, Regions1));
    ShowToggleCaptions();
}

// Only a show the program asks for (not a spontaneous one from the window system, such as a
// restore from minimised) reloads the lists. Guarded turns a load failure into an error box.
void TMaterialsEditorForm::showEvent(QShowEvent* event)
{
    if (!event->spontaneous()) {
        Guarded([this] { FormShow(); });
        // Fitting runs after FormShow, so it takes in the texts FormShow wrote.
        FitTextsToControls(this);
    }
    QDialog::showEvent(event);
}

// Runs on each programmatic show: rebuilds the type-name tables and the combos and region lists
// fed from them, reads the list files, then selects row 1 on every page and shows each page's
// fields.
void TMaterialsEditorForm::FormShow()
{
    const TInterfaceTexts& t = texts_;
    // Set back at every show; a save or a region change sets it, and BTCancelClick turns it into
    // an Accepted result.
    ReloadOrvelFilesOnClose = false;

    TTypeNameTables& names = state_.TypeNames();
    FillTypeNameTables(names, t);
    // Each page's region list is rebuilt from the country names.
    for (TPageControls& c : Pages) {
        c.RegionList->clear();
        // Set back to the default font first, so a shrink from an earlier show does not compound.
        c.RegionList->setFont(QFont());
        QFont bold = c.RegionList->font();
        bold.setBold(true);
        int widest = 0;
        for (const auto& name : names.CountryNames) {
            new QListWidgetItem(Q(std::string(name)), c.RegionList);
            // Widths are measured in the bold face, the widest a name is shown in.
            widest = std::max(widest, QFontMetrics(bold).horizontalAdvance(Q(std::string(name))));
        }
        // A country's name, bold when the record is sold there, fits its column.
        const int room = c.RegionList->gridSize().width() - 4;
        // Shrinks in proportion to the overflow, down to 7 points: with room 96, widest 120 and a
        // 9-point font, 9 × 96 / 120 gives 7.2 points. A font sized in pixels reports a point size
        // of -1 and is left as it is.
        if (widest > room && bold.pointSizeF() > 0) {
            QFont smaller = c.RegionList->font();
            smaller.setPointSizeF(std::max(7.0, smaller.pointSizeF() * room / widest));
            c.RegionList->setFont(smaller);
        }
    }

    // Each item's data is its table index, so position and data agree in the combos filled this
    // way.
    auto fill = [](QComboBox* combo, const auto& table, int count) {
        combo->clear();
        for (int i = 0; i < count; ++i)
            combo->addItem(Q(std::string(table[static_cast<std::size_t>(i)])), i);
    };
    fill(CBMaterialType, names.MatTypeNames, MatTypeCount);
    fill(CBProfileType, names.MatTypeNames, MatTypeCount);
    // The glazing type combo has two entries; GlazingTypeTable gives their types by position: 0 is
    // isotropic, 1 elastic core.
    CBGlazingType->clear();
    CBGlazingType->addItem(Q(std::string(names.GlazingTypeNames[K(MEListCategory::MaterialsList)])));
    CBGlazingType->addItem(
        Q(std::string(names.GlazingTypeNames[static_cast<std::size_t>(MatType::ElasticCore)])));
    GlazingTypeTable = {MatType::Isotropic, MatType::ElasticCore};
    fill(CBFlooringType, names.FloorCategoryNames, FloorCategoryCount);
    // Both underlay combos hold the same two entries: position 0 is without underlay, position 1
    // with one.
    for (QComboBox* combo : {CBFloorCoverHasUnderlay, CBFloorCoverGeneralHasUnderlay}) {
        combo->clear();
        combo->addItems({Q(UnderlayText(false, t)), Q(UnderlayText(true, t))});
    }
    // Base floor types, one item per table entry.
    fill(CBBaseFloorType, names.BaseFloorNames, BaseFloorCount);
    RBFloorCoverMeasured->setText(Q(std::string(names.DataSourceNames[0])));
    RBFloorCoverCalculated->setText(Q(std::string(names.DataSourceNames[1])));
    fill(CbAbsorptionCategory, names.InfillCategoryNames, InfillCategoryCount);

    // Signals are blocked so moving to page 0 does not run TFEPageControlChange before the lists
    // are loaded.
    TFEPageControl->blockSignals(true);
    TFEPageControl->setCurrentIndex(0);
    TFEPageControl->blockSignals(false);
    CBChartMeasured->setText(Q(t.txtMeasured));
    CBChartCalculated->setText(Q(t.txtCalculated));

    // The lists, read from their files each time the window opens, with an empty undo history.
    if (ProgressWindow) {
        // The bar starts at zero before each load.
        ProgressWindow->ProgressBar1->setValue(0);
        ProgressWindow->show();
    }
    // Reads every list file into lists_, resets the undo history, and records in onDisk_ what the
    // files held; progress goes to the window when there is one.
    const TLoadEditorListsResult loaded =
        OpenEditorLists(files_, lists_, undo_, onDisk_, filter_, state_.Blank(), texts_,
                        EditorProgress(ProgressWindow, texts_));
    // All failures are shown in one box, each with the restore commands that bring its file back;
    // loading goes on with what was read.
    if (!loaded.Failures.empty())
        Messages().Error(this, windowTitle(), LoadFailuresText(loaded.Failures));
    // A list cut to what the editor takes is never saved over the whole file.
    for (const TPartlyHeldFile& partly : loaded.HeldInPart)
        Messages().Information(
            this, windowTitle(),
            QString("%1 holds %2 records, more than the editor can take. The editor shows the first %3 and "
                    "leaves this file as it is: changes to this list are not saved.")
                .arg(Q(ListFilePath(files_, EditorListFiles[partly.File]).string()))
                .arg(partly.Records)
                .arg(partly.Held));
    // Refers to the program list, which fills the core-type combos below.
    const TMaterialsList& program = lists_.ProgramList;
    ShowToggleCaptions();

    // Row 22's label follows the evaluation standard: 1 gives ΔIIC, any other value ΔLw.
    SGFloorData->item(22, 0)->setText(options_.EvaluationStandard == 1 ? QString::fromUtf8("ΔIIC")
                                                              : QString::fromUtf8("ΔLw"));
    SGFloorData->item(0, 1)->setText(Q(t.txtReduction));
    SGFloorData->item(0, 2)->setText(Q(t.txtCalculated));
    SGFloorData->item(0, 3)->setText(Q(t.txtMeasured));
    // The label column has a fixed width; the other columns keep theirs.
    SGFloorData->setColumnWidth(0, 82);

    // The materials page's list, kept so the working copy can go back to it after each page's
    // fields are shown.
    const int materialsList = lists_.ShownList[K(MEListCategory::MaterialsList)];

    // Both core-type combos list the program list's cores 0 to LastCore. A LastCore of -1 leaves
    // them empty with no selection.
    for (QComboBox* combo : {CBCoreType, CBGlazingCoreType}) {
        combo->clear();
        for (int i = 0; i <= program.LastCore; ++i)
            combo->addItem(Q(program.CoreItems[static_cast<std::size_t>(i)].Name));
        combo->setCurrentIndex(program.LastCore >= 0 ? 0 : -1);
    }

    // Each page's radio buttons follow the list it shows.
    for (const MEListCategory kind : AllListKinds) {
        TPageControls& c = Pages[K(kind)];
        (lists_.ShownList[K(kind)] == UserListCode ? c.UserListButton : c.OrvelListButton)->setChecked(true);
    }
    // Grids are filled before row 1 is selected on each.
    UpdateStringGrids();
    for (const MEListCategory kind : AllListKinds) {
        TPageControls& c = Pages[K(kind)];
        // Signals are blocked so selecting row 1 does not run GridSelect; fields are shown
        // explicitly below.
        c.Grid->blockSignals(true);
        c.Grid->setCurrentCell(1, 0);
        c.Grid->blockSignals(false);
        SetStringGridColWidth(c.Grid);
    }
    // Each page's fields come from its own list: take each page's list in turn.
    for (const MEListCategory kind : AllListKinds) {
        // The working copy holds one list at a time, so it is switched to each page's list before
        // that page's fields are read.
        SwitchWorkingList(lists_, lists_.ShownList[K(kind)]);
        ShowFields(kind, 1);
    }
    // Back to the materials page's list, as page 0 is the current page.
    SwitchWorkingList(lists_, materialsList);
    // With row 1 selected there is nothing above, so Up is disabled on every page but the profiles
    // page, and in the Edit menu.
    for (const MEListCategory kind : AllListKinds)
        if (kind != MEListCategory::ProfilesList)
            Pages[K(kind)].UpButton->setEnabled(false);
    Moveup1->setEnabled(false);
    RBProfileFlat->setText(Q(t.txtFlat));
    RBProfileCorrugated->setText(Q(t.txtCorrugations));
    RBProfileTrapezoidal->setText(Q(t.txtTrapezoidal2));
    RbProfileCompositeSteel->setText(Q(t.txtCompositeSteelFloor));

    // The floor-data table starts on row 1 of column 3, the measured column, and the undo record
    // notes row 1.
    SGFloorData->setCurrentCell(1, 3);
    undo_.LastFloorDataRow = 1;
    Pages[0].Grid->setFocus();
    ShowUndoState();

    // Unit labels are set by quantity over every edit that shows it.
    for (TLabeledEdit* e :
         {LESideADensity, LESideBDensity, LECoreDensity, LEGlazingSideADensity, LEGlazingSideBDensity,
          LEGlazingCoreDensity, LEFloorCoverDensity, LEUnderlayDensity, LEAbsorptionDensity})
        e->UnitLabel->setText(Q(t.txtUnitDensityBracketed));
    for (TLabeledEdit* e :
         {LESideAYoungs, LESideBYoungs, LEGlazingSideAYoungs, LEGlazingSideBYoungs, LEFloorCoverYoungs})
        e->UnitLabel->setText(Q(t.txtUnitModulusBracketed));
    for (TLabeledEdit* e : {LECoreModulus, LEGlazingCoreModulus, LEUnderlayYoungs})
        e->UnitLabel->setText(Q(t.txtUnitCoreModulus));
    for (TLabeledEdit* e : {LESideAThickness, LESideBThickness, LECoreThickness, LEGlazingSideAThickness,
                            LEGlazingSideBThickness, LEGlazingCoreThickness, LEFloorCoverThickness,
                            LEUnderlayThickness, LEFloorCoverGeneralThickness, LEUnderlayGeneralThickness,
                            LEAbsorptionThickness, EDCorrugatedPeriod, EDCorrugatedHeight,
                            EDTrapezoidalPeriod, EDTrapezoidalHeight, EDTrapezoidalRib, EdTrapezoidalValley})
        e->UnitLabel->setText(Q(t.txtUnitThicknessBracketed));
    LEAbsorptionDamping->UnitLabel->setText(Q("(" + t.txtUnitFlowResistivity + ")"));
    LECorePlateau->UnitLabel->setText(Q(t.txtUnitDecibel));
    LEGlazingCorePlateau->UnitLabel->setText(Q(t.txtUnitDecibel));
    LBCoreType->setText(Q(t.txtCoreType));
    LBGlazingCoreType->setText(Q(t.txtCoreType));

    // The printed list carries the editor's title itself (materials_editor_print.cpp): the
    // title of the program's other reports stays as the language set it.
    SBCopyToSideB->setToolTip(Q(t.txtCopySideAToSideB));
    SBGlazingCopyToSideB->setToolTip(Q(t.txtCopySideAToSideB));
    SBCopyToSideA->setToolTip(Q(t.txtCopySideBToSideA));
    SBGlazingCopyToSideA->setToolTip(Q(t.txtCopySideBToSideA));
    for (TPageControls& c : Pages)
        c.DuplicateButton->setToolTip(Q(t.txtCopyUserList));
    // The progress window shown before loading is closed at the end.
    if (ProgressWindow)
        ProgressWindow->close();
}

// --- grids, views and lists

int TMaterialsEditorForm::ViewLast(MEListCategory kind) const
{
    // Last index of the kind's filtered view, -1 when the view is empty; a count is ViewLast + 1.
    return VisitListKind(kind, [&](auto traits) { return traits.ViewLast(lists_.View); });
}

// Grid row 1 is view entry 0, since row 0 is the hidden header. Row 3 gives view entry 2 and
// returns that entry's index into its list. Row 0, a negative row or a row past the view gives -1.
int TMaterialsEditorForm::RecordIndex(MEListCategory kind, int row) const
{
    if (row < 1 || row > ViewLast(kind) + 1)
        return -1;
    const auto r = static_cast<std::size_t>(row - 1);
    return VisitListKind(kind, [&](auto traits) { return traits.View(lists_.View)[r].Index; });
}

// The view is rebuilt with the filter from the list in the working copy.
void TMaterialsEditorForm::BuildView(MEListCategory kind)
{
    RebuildKindView(kind, lists_, filter_);
}

// Never below 1: the hidden header row 0 and -1 (no current cell) both give row 1.
int TMaterialsEditorForm::CurrentRow(MEListCategory kind) const
{
    const int row = Pages[K(kind)].Grid->currentRow();
    return row < 1 ? 1 : row;
}

// The page index is clamped into the kind range; -1 (no page) gives the first kind.
MEListCategory TMaterialsEditorForm::ActiveKind() const
{
    return static_cast<MEListCategory>(
        std::clamp(TFEPageControl->currentIndex(), 0, MEListCategoryCount - 1));
}

// Refills every page's grid from its view and list, keeping each grid's row where it still exists.
void TMaterialsEditorForm::UpdateStringGrids()
{
    const TBlankLists& blank = state_.Blank();
    for (const MEListCategory kind : AllListKinds) {
        TPageControls& c = Pages[K(kind)];
        // Every page but the materials page shows a plain count here; UpdateCounterLabel shows row
        // and count.
        const int count = ViewLast(kind) + 1;
        if (kind != MEListCategory::MaterialsList)
            c.CountLabel->setText(Q(texts_.txtCount + ": ") + QString::number(count));
        // The row is kept to restore after the rows are rebuilt; signals stay blocked meanwhile,
        // so no GridSelect runs while the grid is half built.
        const int keep = c.Grid->currentRow();
        c.Grid->blockSignals(true);
        // A page that shows another list than the working copy's takes its names from
        // that list, where the working copy last stored it.
        const int shown = lists_.ShownList[K(kind)];
        // The list in the working copy is HeldList; any other shown list is read from the stored
        // user or program list.
        const TMaterialsList& w = shown == lists_.HeldList ? lists_.WorkingList
                                  : shown == UserListCode  ? lists_.UserList
                                                           : lists_.ProgramList;
        // An empty view disables the kind's fields through the Disable table and shows a single
        // row with the blank record's name.
        if (count == 0) {
            // In the kinds' order, like the other per-kind tables.
            static constexpr void (TMaterialsEditorForm::*Disable[])() = {
                &TMaterialsEditorForm::DisableInsulation, &TMaterialsEditorForm::DisableProfile,
                &TMaterialsEditorForm::DisableGlazing, &TMaterialsEditorForm::DisableFlooring,
                &TMaterialsEditorForm::DisableAbsorption};
            (this->*Disable[K(kind)])();
            c.Grid->setRowCount(2);
            const std::string& name = VisitListKind(
                kind, [&](auto traits) -> const std::string& { return traits.Name(traits.Blank(blank)); });
            c.Grid->setItem(1, 0, new QTableWidgetItem(Q(name)));
        } else {
            // One row per view entry plus the header row 0.
            c.Grid->setRowCount(count + 1);
            const bool userRows = lists_.ShownList[K(kind)] == UserListCode;
            for (int row = 1; row <= count; ++row) {
                // The view entry's index into the list, which picks the record the row names.
                const auto index = static_cast<std::size_t>(RecordIndex(kind, row));
                const std::string& name = VisitListKind(kind, [&](auto traits) -> const std::string& {
                    return traits.Name(traits.Items(w)[index]);
                });
                auto* item = new QTableWidgetItem(Q(name));
                // User-list rows are coloured 0x8A5A00 only up to row 1000; rows past it keep the
                // default colour.
                if (userRows && row <= 1000)
                    item->setForeground(ColourOf(0x8A5A00));
                c.Grid->setItem(row, 0, item);
            }
        }
        // Row 0 is hidden again on every refill.
        c.Grid->setRowHidden(0, true);
        // A kept row is used only if it still exists: with row 5 kept and three records left, the
        // grid has four rows and row 1 is selected instead.
        if (keep >= 1 && keep < c.Grid->rowCount())
            c.Grid->setCurrentCell(keep, 0);
        else
            c.Grid->setCurrentCell(1, 0);
        c.Grid->blockSignals(false);
    }
    // Delete is offered when the active page's view is not empty; nothing here turns it off.
    if (ViewLast(ActiveKind()) >= 0)
        OfferDelete(true);
}

// Shows the row and the count, as "3/10"; an empty list shows "0/0".
void TMaterialsEditorForm::UpdateCounterLabel(MEListCategory kind, int row)
{
    const int count = ViewLast(kind) + 1;
    Pages[K(kind)].CountLabel->setText(Q(texts_.txtCount + ": ") + QString::number(count == 0 ? 0 : row) +
                                       "/" + QString::number(count));
}

// Only a QTableWidget is resized; any other sender is left alone.
void TMaterialsEditorForm::SetStringGridColWidth(QObject* Sender)
{
    // The name column takes the viewport's width less one pixel.
    if (auto* grid = qobject_cast<QTableWidget*>(Sender))
        grid->setColumnWidth(0, grid->viewport()->width() - 1);
}

void TMaterialsEditorForm::ShowFields(MEListCategory kind, int row)
{
    // The kind's fields-update method, in the kinds' order, fills its page's fields from grid row
    // `row`.
    static constexpr void (TMaterialsEditorForm::*Show[])(int) = {
        &TMaterialsEditorForm::UpdateMaterialsFields, &TMaterialsEditorForm::UpdateProfileFields,
        &TMaterialsEditorForm::UpdateGlazingFields, &TMaterialsEditorForm::UpdateFloorCoverFields,
        &TMaterialsEditorForm::UpdateAbsorptionFields};
    (this->*Show[K(kind)])(row);
}

void TMaterialsEditorForm::StoreData(MEListCategory kind)
{
    // The kind's data-update method, in the kinds' order, writes the page's fields back into the
    // working list.
    static constexpr void (TMaterialsEditorForm::*Store[])() = {
        &TMaterialsEditorForm::UpdateMaterialsData, &TMaterialsEditorForm::UpdateProfileData,
        &TMaterialsEditorForm::UpdateGlazingData, &TMaterialsEditorForm::UpdateFloorCoverData,
        &TMaterialsEditorForm::UpdateAbsorptionData};
    (this->*Store[K(kind)])();
}

void TMaterialsEditorForm::GridSelect(MEListCategory kind, int row)
{
    // Row 0 (the header) and -1 (no current cell) are ignored.
    if (row < 1)
        return;
    RefreshUpDownSBs(row);
    ShowFields(kind, row);
}

// Switches a page between the user and the program list, as its radio buttons show.
void TMaterialsEditorForm::ListButtonClick(MEListCategory kind)
{
    TPageControls& c = Pages[K(kind)];
    // Anything but the user button checked counts as the program list.
    lists_.ShownList[K(kind)] = c.UserListButton->isChecked() ? UserListCode : ProgramListCode;
    // The working copy is switched first, because the view and grid are built from it.
    SwitchWorkingList(lists_, lists_.ShownList[K(kind)]);
    BuildView(kind);
    UpdateStringGrids();
    ShowFirstRow(kind);
    SetStringGridColWidth(c.Grid);
}

// Selects row 1 without running GridSelect, then shows its fields and Up/Down state explicitly.
void TMaterialsEditorForm::ShowFirstRow(MEListCategory kind)
{
    TPageControls& c = Pages[K(kind)];
    c.Grid->blockSignals(true);
    c.Grid->setCurrentCell(1, 0);
    c.Grid->blockSignals(false);
    ShowFields(kind, CurrentRow(kind));
    RefreshUpDownSBs(CurrentRow(kind));
}

// On a page change the working copy moves to the new page's list first, since UpdateStringGrids
// and ShowFields read it.
void TMaterialsEditorForm::TFEPageControlChange()
{
    const MEListCategory kind = ActiveKind();
    TPageControls& c = Pages[K(kind)];
    SwitchWorkingList(lists_, lists_.ShownList[K(kind)]);
    UpdateStringGrids();
    ShowFields(kind, CurrentRow(kind));
    SetStringGridColWidth(c.Grid);
    c.Grid->setFocus();
    RefreshUpDownSBs(CurrentRow(kind));
}

// Snapshots the lists and the current position as an undo step; call it before the change, as the
// profile-choice handler does.
void TMaterialsEditorForm::PushUndo()
{
    PushUndoState(undo_, lists_, CurrentPosition());
    ShowUndoState();
}

void TMaterialsEditorForm::ShowUndoState()
{
    SBUndo->setEnabled(undo_.CanUndo());
    Undo1->setEnabled(undo_.CanUndo());
    SBRedo->setEnabled(undo_.CanRedo());
    Redo1->setEnabled(undo_.CanRedo());
}

// --- commands

bool TMaterialsEditorForm::SaveAllLists()
{
    // HeldList becomes the current page's shown list; an out-of-range page index leaves it as it
    // is.
    const int page = TFEPageControl->currentIndex();
    if (page >= 0 && page < MEListCategoryCount)
        lists_.HeldList = lists_.ShownList[static_cast<std::size_t>(page)];
    // A list another instance (or program) has saved since this editor read it is not
    // replaced unasked.
    const std::optional<TAgreedOverwrites> agreed = AskToReplaceChangedFiles();
    // A No to the changed-files question cancels the whole save and returns false.
    if (!agreed)
        return false;
    // Nor is a file the editor could not read.
    const TAgreedOverwrites answers = AskToReplaceUnreadableFiles(*agreed);
    if (ProgressWindow) {
        ProgressWindow->ProgressBar1->setValue(0);
        ProgressWindow->show();
    }
    // Each file goes to a temporary file renamed over the old one: a failure leaves it whole.
    const TSaveAllResult saved =
        ::SaveAllLists(lists_, files_, &onDisk_, EditorProgress(ProgressWindow, texts_), answers);
    // Set even when some files failed.
    ReloadOrvelFilesOnClose = true;
    // The kept copies are listed file by file, each with where its copy is.
    if (!saved.Copies.empty()) {
        QString text = "What these list files held before this save is kept beside them:";
        for (const TKeptCopy& kept : saved.Copies)
            text += "\n" + Q(kept.File.string()) + "\n    in " + Q(kept.Copy.string());
        // The progress window is closed before the message box opens.
        if (ProgressWindow)
            ProgressWindow->close();
        Messages().Information(this, windowTitle(), text);
    }
    // True only when every file was written; BTOkClick stays open on false, and reject accepts
    // only on true.
    if (saved.Failures.empty())
        return true;
    // Failed files are listed with their messages in one error box.
    QString text = "These list files could not be written; they keep their former content:";
    for (const TListFileFailure& failure : saved.Failures)
        text += "\n" + Q(failure.File.string() + ": " + failure.Message);
    if (ProgressWindow)
        ProgressWindow->close();
    Messages().Error(this, windowTitle(), text);
    return false;
}

// Returns the overwrites as found; nullopt only when files changed on both sides and the user
// answers No.
std::optional<TAgreedOverwrites> TMaterialsEditorForm::AskToReplaceChangedFiles()
{
    // Agreed over the files as they are while the user reads the question.
    TAgreedOverwrites found;
    // Fills `found` as it checks the files.
    const std::vector<std::size_t> both = FilesChangedOnBothSides(lists_, files_, onDisk_, &found);
    // With no such file the user is not asked at all.
    if (both.empty())
        return found;
    QString text = "Another program has changed these list files since the editor read them:";
    for (const std::size_t file : both)
        text += "\n" + Q(ListFilePath(files_, EditorListFiles[file]).string());
    text += "\n\nSaving replaces those changes with the lists of this editor. Save anyway?";
    if (!Messages().Question(this, windowTitle(), text))
        return std::nullopt;
    return found;
}

// One Yes/No question for each file that could not be read when the editor opened; each answer is
// stored under that file's index and handed on to the save.
TAgreedOverwrites TMaterialsEditorForm::AskToReplaceUnreadableFiles(TAgreedOverwrites agreed)
{
    for (const std::size_t file : UnreadableFilesToReplace(lists_, onDisk_)) {
        const TListFileId id = EditorListFiles[file];
        const QString text =
            "The editor could not read this list file when it opened:\n" +
            Q(ListFilePath(files_, id).string()) +
            "\n\nSaving replaces everything it holds with the editor's " +
            Q(RestoreListDescription(id.Kind, id.List, texts_)) +
            " list. A copy of the file as it is now is kept beside it first.\n\nReplace this file? "
            "No leaves it as it is and saves the other lists.";
        agreed.Unreadable[file] = Messages().Question(this, windowTitle(), text);
    }
    return agreed;
}

// Builds the text of the load-failure box.
QString TMaterialsEditorForm::LoadFailuresText(const std::vector<TListFileFailure>& failures) const
{
    // Each file with the restores of the Tools menu that bring it back, where there are any.
    const TRestoreWords words = RestoreWordsOf(texts_);
    QString text;
    for (const TListFileFailure& failure : failures) {
        text += Q(failure.File.string() + ": " + failure.Message) + "\n";
        // A file with restores gets the commands that bring it back, or NoRestoreText when no
        // command applies.
        if (const std::optional<TListRestores> restores = RestoresOf(files_, failure.File)) {
            const std::string commands = RestoreCommands(*restores, words);
            text += Q(commands.empty() ? NoRestoreText(*restores) : commands) + "\n";
        }
        text += "\n";
    }
    // Trimming removes the trailing newlines the loop adds after the last file.
    return text.trimmed();
}

// Takes one undo or redo step and brings the window back to the position stored with it.
void TMaterialsEditorForm::UndoRedo(bool undo)
{
    const auto position = undo ? UndoListsStep(undo_, lists_) : RedoListsStep(undo_, lists_);
    ShowUndoState();
    // No step taken leaves only the undo buttons refreshed.
    if (!position)
        return;
    // Back to where the step was taken: its page, rows and inner pages.
    TFEPageControl->blockSignals(true);
    // Signals blocked, so TFEPageControlChange does not run before the grids are refilled.
    TFEPageControl->setCurrentIndex(position->Page);
    TFEPageControl->blockSignals(false);
    // Not blocked, unlike the two tab controls around it.
    PCMaterial->setCurrentIndex(position->MaterialsPage);
    // Blocked, because this control's page change refreshes the floor-cover fields.
    PCFloorCover->blockSignals(true);
    PCFloorCover->setCurrentIndex(position->FloorCoverPage);
    PCFloorCover->blockSignals(false);
    // The radio buttons follow the restored shown lists.
    for (const MEListCategory kind : AllListKinds) {
        TPageControls& c = Pages[K(kind)];
        (lists_.ShownList[K(kind)] == UserListCode ? c.UserListButton : c.OrvelListButton)->setChecked(true);
    }
    UpdateStringGrids();
    for (const MEListCategory kind : AllListKinds) {
        QTableWidget* grid = Pages[K(kind)].Grid;
        const int row = position->Rows[K(kind)];
        grid->blockSignals(true);
        // A stored row that no longer exists gives row 1.
        grid->setCurrentCell(row >= 1 && row < grid->rowCount() ? row : 1, 0);
        grid->blockSignals(false);
    }
    const MEListCategory kind = ActiveKind();
    // The display flags came back with the lists: the controls follow them.
    ShowToggleCaptions();
    // Each page's fields come from its own list.
    for (const MEListCategory each : AllListKinds) {
        // Each page's fields come from its own list, as in FormShow.
        SwitchWorkingList(lists_, lists_.ShownList[K(each)]);
        ShowFields(each, CurrentRow(each));
    }
    // The working copy ends on the active page's list, where later edits go.
    SwitchWorkingList(lists_, lists_.ShownList[K(kind)]);
    ShowFields(kind, CurrentRow(kind));
    RefreshUpDownSBs(CurrentRow(kind));
    Pages[K(kind)].Grid->setFocus();
}

// Asks only when the lists differ from the files. The reload flag is set even when the user
// answers No or nothing needed saving.
void TMaterialsEditorForm::Save1Click()
{
    if (ListsNeedSaving(lists_, onDisk_) &&
        Messages().Question(this, windowTitle(), Q(texts_.txtYouChosenUpdateMaterialsFilesWish)))
        SaveAllLists();
    if (ProgressWindow)
        ProgressWindow->close();
    ReloadOrvelFilesOnClose = true;
}

// Closes with Accepted when nothing needs saving or the user declines; a Yes whose save fails
// keeps the window open.
void TMaterialsEditorForm::BTOkClick()
{
    // The lists are offered for saving whenever they differ from the files, whether or not
    // the change took an undo step. A save that failed keeps the window open.
    if (ListsNeedSaving(lists_, onDisk_) &&
        Messages().Question(this, windowTitle(), Q(texts_.txtYouChosenUpdateMaterialsFilesWish)) &&
        !SaveAllLists())
        return;
    accept();
}

void TMaterialsEditorForm::BTCancelClick()
{
    // True after a save or a region change during this show.
    const bool reload = ReloadOrvelFilesOnClose;
    // The progress window is shown at 10 percent and left open here.
    if (reload && ProgressWindow) {
        ProgressWindow->show();
        ProgressWindow->ProgressBar1->setValue(10);
        ProgressWindow->UpdateProgressText(Q(texts_.txtPreparingOrvel + " 1"));
    }
    // Unsaved edits are dropped by going back to the lists as they were at show time.
    lists_ = undo_.ListsAtShow;
    // Accepted when something was saved or regions changed during this show, Rejected otherwise.
    done(reload ? QDialog::Accepted : QDialog::Rejected);
}

// Runs for Escape and the close box.
void TMaterialsEditorForm::reject()
{
    // Escape and the close box never drop changed lists unasked: save them (as OK does),
    // drop them (as Cancel does), or stay in the editor.
    if (ListsNeedSaving(lists_, onDisk_)) {
        // Asked only when the lists differ from the files.
        switch (Messages().SaveChanges(this, windowTitle(), "The lists have changed. Save the changes?")) {
        case SaveChoice::Save:
            // Saves through Guarded; the window closes only on success.
            Guarded([this] {
                if (SaveAllLists())
                    accept();
            });
            return;
        // Cancel keeps the editor open.
        case SaveChoice::Cancel:
            return;
        // Discard goes on to BTCancelClick, which drops the edits.
        case SaveChoice::Discard:
            break;
        }
    }
    BTCancelClick();
}

// Drops the edits and always returns Rejected, unlike Cancel, which can return Accepted.
void TMaterialsEditorForm::Exit1Click()
{
    lists_ = undo_.ListsAtShow;
    done(QDialog::Rejected);
}

void TMaterialsEditorForm::Regions1Click()
{
    // The flag below is set whatever the region dialog's result.
    RegionSettingsForm->exec();
    ReloadOrvelFilesOnClose = true;
    // Each kind's view is rebuilt with its own list in the working copy.
    for (const MEListCategory kind : AllListKinds) {
        SwitchWorkingList(lists_, lists_.ShownList[K(kind)]);
        BuildView(kind);
    }
    // The working copy goes back to the active page's list before the profile choices are rebuilt.
    SwitchWorkingList(lists_, lists_.ShownList[K(ActiveKind())]);
    BuildProfileChoiceList(lists_.View, lists_, state_.Regions);
    UpdateStringGrids();
    ShowFields(ActiveKind(), CurrentRow(ActiveKind()));
}

void TMaterialsEditorForm::Help1Click()
{
    // Only when a help callback is set.
    if (ShowHelp)
        ShowHelp(MaterialsEditorHelpTopic);
}

// Most commands connect through OnSignal and so run inside Guarded.
void TMaterialsEditorForm::ConnectHandlers()
{
    OnSignal(BTOk, &QPushButton::clicked, [this] { BTOkClick(); });
    // Cancel and Exit connect directly: they run even while busy_ is set, and Guarded does not
    // catch their exceptions.
    connect(BTCancel, &QPushButton::clicked, this, [this] { BTCancelClick(); });
    connect(Exit1, &QAction::triggered, this, [this] { Exit1Click(); });
    // Undo and redo share a handler; the flag picks the direction.
    for (auto [button, action, undo] : {std::tuple{SBUndo, Undo1, true}, std::tuple{SBRedo, Redo1, false}}) {
        // The binding is copied into the capture by name.
        OnSignal(button, &QToolButton::clicked, [this, undo = undo] { UndoRedo(undo); });
        OnSignal(action, &QAction::triggered, [this, undo = undo] { UndoRedo(undo); });
    }
    OnSignal(Save1, &QAction::triggered, [this] { Save1Click(); });
    OnSignal(Print1, &QAction::triggered, [this] { Print1Click(); });
    OnSignal(PrintPreview1, &QAction::triggered, [this] { PrintPreview1Click(); });
    // Save is enabled each time the File menu opens, only if the lists differ from the files, and
    // starts disabled.
    connect(File1, &QMenu::aboutToShow, this,
            [this] { Save1->setEnabled(ListsNeedSaving(lists_, onDisk_)); });
    Save1->setEnabled(false);
    OnSignal(Regions1, &QAction::triggered, [this] { Regions1Click(); });
    OnSignal(SBRegionSettings, &QToolButton::clicked, [this] { Regions1Click(); });
    OnSignal(TFEPageControl, &QTabWidget::currentChanged, [this] { TFEPageControlChange(); });
    // A change of the floor-cover inner page redraws the floor-cover fields for the current row.
    OnSignal(PCFloorCover, &QTabWidget::currentChanged,
             [this] { UpdateFloorCoverFields(CurrentRow(MEListCategory::FloorCoversList)); });
    OnSignal(Lock1, &QAction::triggered, [this] { LockClick(ActiveKind()); });
    OnSignal(SBInsert, &QToolButton::clicked, [this] { SBInsertClick(); });
    OnSignal(Insert1, &QAction::triggered, [this] { SBInsertClick(); });
    OnSignal(SBDelete, &QToolButton::clicked, [this] { SBDeleteClick(); });
    OnSignal(Delete1, &QAction::triggered, [this] { SBDeleteClick(); });
    OnSignal(Moveup1, &QAction::triggered, [this] { MoveClick(ActiveKind(), true); });
    OnSignal(Movedown1, &QAction::triggered, [this] { MoveClick(ActiveKind(), false); });
    // Each copy button copies one side to the other; the flag gives the direction.
    for (auto [button, toSideA] :
         {std::pair{SBCopyToSideA, true}, std::pair{SBCopyToSideB, false},
          std::pair{SBGlazingCopyToSideA, true}, std::pair{SBGlazingCopyToSideB, false}})
        OnSignal(button, &QToolButton::clicked, [this, toSideA = toSideA] { CopyToSideClick(toSideA); });
    for (QToolButton* button : ColourNumberButtons)
        OnSignal(button, &QToolButton::clicked, [this] { ColourNumberShowClick(); });
    for (QPushButton* button : {BTFloorCoverShowAdvanced, BTUnderlayShowAdvanced})
        OnSignal(button, &QPushButton::clicked, [this] { FloorCoverShowAdvancedClick(); });
    for (QPushButton* button : {BTSideAShowAdvanced, BTCoreShowAdvanced, BTSideBShowAdvanced})
        OnSignal(button, &QPushButton::clicked, [this] { BTShowAdvancedClick(); });
    for (QPushButton* button :
         {BTGlazingSideAShowAdvanced, BTGlazingCoreShowAdvanced, BTGlazingSideBShowAdvanced})
        OnSignal(button, &QPushButton::clicked, [this] { BTGlazingShowAdvancedClick(); });
    for (QCheckBox* box : {CBChartMeasured, CBChartCalculated})
        OnSignal(box, &QCheckBox::clicked, [this] { ChartSeriesClick(); });
    OnSignal(BTChangeMaterialProfile, &QPushButton::clicked, [this] { ChangeMaterialProfileClick(); });
    OnSignal(SBFloorCoverCopy, &QToolButton::clicked, [this] { SBFloorCoverCopyClick(); });
    OnSignal(SbFloorCoverPaste, &QToolButton::clicked, [this] { SBFloorCoverPasteClick(); });
    OnSignal(Import1, &QAction::triggered, [this] { Import1Click(); });
    OnSignal(Export1, &QAction::triggered, [this] { Export1Click(); });
    OnSignal(BackupActiveFile1, &QAction::triggered, [this] { Backup1Click(); });
    OnSignal(RestoreFromBackUp1, &QAction::triggered, [this] { RestoreFromBackUp1Click(); });
    // Each kind's factory-restore command restores that kind.
    for (const MEListCategory kind : AllListKinds)
        OnSignal(RestoreFactoryActions[K(kind)], &QAction::triggered,
                 [this, kind] { RestoreFactoryClick(kind); });
    OnSignal(RestoreALL1, &QAction::triggered, [this] { RestoreALL1Click(); });
    OnSignal(Help1, &QAction::triggered, [this] { Help1Click(); });

    for (const MEListCategory kind : AllListKinds) {
        TPageControls& c = Pages[K(kind)];
        OnSignal(c.ListButtons, &QButtonGroup::idClicked, [this, kind] { ListButtonClick(kind); });
        // Connected directly because the handler needs the new row, which OnSignal would drop.
        connect(c.Grid, &QTableWidget::currentCellChanged, this,
                [this, kind](int row) { Guarded([this, kind, row] { GridSelect(kind, row); }); });
        OnSignal(c.LockButton, &QToolButton::clicked, [this, kind] { LockClick(kind); });
        OnSignal(c.RegionShowButton, &QToolButton::clicked, [this, kind] { RegionShowClick(kind); });
        OnSignal(c.DuplicateButton, &QToolButton::clicked, [this, kind] { DuplicateClick(kind); });
        OnSignal(c.UpButton, &QToolButton::clicked, [this, kind] { MoveClick(kind, true); });
        OnSignal(c.DownButton, &QToolButton::clicked, [this, kind] { MoveClick(kind, false); });
        OnSignal(c.SearchButton, &QPushButton::clicked, [this, kind] { SearchClick(kind); });
        OnSignal(c.ResetSearchButton, &QPushButton::clicked, [this, kind] { ResetSearchClick(kind); });
        OnSignal(c.RegionList, &QListWidget::itemClicked, [this, kind] { RegionListClick(kind); });
        connect(c.ExpertSecurity, &QListWidget::itemClicked, this, [this, kind](QListWidgetItem* item) {
            // The clicked item's row is taken before Guarded runs.
            const int row = Pages[K(kind)].ExpertSecurity->row(item);
            Guarded([this, kind, row] { ExpertSecurityClick(kind, row); });
        });
        // The fields of a page store the page when they are left after a change.
        for (QLineEdit* edit : c.Grid->parentWidget()->findChildren<QLineEdit*>()) {
            // Line edits inside a combo box are skipped; the combo signals below store those.
            if (qobject_cast<QComboBox*>(edit->parentWidget()))
                continue;
            connect(edit, &QLineEdit::editingFinished, this, [this, kind, edit] {
                // Only an edit the user changed stores the page.
                if (!edit->isModified())
                    return;
                Guarded([this, kind, edit] {
                    // The general page's thickness edits are mirrored into the detail edits,
                    // modified flags included, before the page is stored.
                    if (edit == LEFloorCoverGeneralThickness || edit == LEUnderlayGeneralThickness) {
                        // The general page edits the same two thicknesses as the detail pages.
                        LEFloorCoverThickness->setText(LEFloorCoverGeneralThickness->text());
                        LEFloorCoverThickness->setModified(LEFloorCoverGeneralThickness->isModified());
                        LEUnderlayThickness->setText(LEUnderlayGeneralThickness->text());
                        LEUnderlayThickness->setModified(LEUnderlayGeneralThickness->isModified());
                    }
                    // The whole page's fields are stored, not only the edit that was left.
                    StoreData(kind);
                    // A new name shows in the grid at once.
                    if (edit == Pages[K(kind)].NameEdit)
                        UpdateStringGrids();
                });
            });
        }
    }
    auto onChoice = [this](QComboBox* combo, MEListCategory kind) {
        // activated comes only from the user, so combos set by code while fields are filled store
        // nothing.
        OnSignal(combo, &QComboBox::activated, [this, kind] { StoreData(kind); });
    };
    onChoice(CBMaterialType, MEListCategory::MaterialsList);
    onChoice(CbMaterialCategory, MEListCategory::MaterialsList);
    onChoice(CBGlazingType, MEListCategory::GlazingList);
    onChoice(CBFlooringType, MEListCategory::FloorCoversList);
    onChoice(CBBaseFloorType, MEListCategory::FloorCoversList);
    onChoice(CBFloorCoverHasUnderlay, MEListCategory::FloorCoversList);
    onChoice(CbAbsorptionCategory, MEListCategory::AbsorptionList);
    // The general underlay combo sets the detail combo, then the floor cover is stored.
    connect(CBFloorCoverGeneralHasUnderlay, &QComboBox::activated, this, [this](int index) {
        Guarded([this, index] {
            CBFloorCoverHasUnderlay->setCurrentIndex(index);
            UpdateFloorCoverData();
        });
    });
    for (QRadioButton* source : {RBFloorCoverMeasured, RBFloorCoverCalculated})
        OnSignal(source, &QRadioButton::clicked, [this] { UpdateFloorCoverData(); });
    OnSignal(CBCoreType, &QComboBox::activated, [this] { CBCoreTypeChange(); });
    OnSignal(CBGlazingCoreType, &QComboBox::activated, [this] { CBGlazingCoreTypeChange(); });
    connect(CBMaterialProfile, &QComboBox::activated, this, [this](int item) {
        Guarded([this, item] {
            // The item's data is the index into the profile choices; out-of-range data does
            // nothing.
            const int choice = CBMaterialProfile->itemData(item).toInt();
            if (choice < 0 || choice >= lists_.View.ProfileChoiceCount)
                return;
            // The undo step is taken before the fields change.
            PushUndo();
            const TProfile& p = lists_.View.ProfileChoices[static_cast<std::size_t>(choice)];
            // Profile values in metres are converted by the display length factor and written with
            // the display decimal separator.
            const auto general = [this](double metres) {
                return ShownGeneralText(metres * units_.LengthFactor, 15, units_.DecimalSeparator);
            };
            for (auto [edit, value] :
                 {std::pair{EDMaterialProfileHeight, p.RibH}, std::pair{EDMaterialProfilePeriod, p.RibL},
                  std::pair{EDMaterialProfileRibWidth, p.RibW},
                  std::pair{EDMaterialProfileValleyWidth, p.RibV}}) {
                edit->setText(general(value));
                // Marked modified so UpdateMaterialsData takes the new values.
                edit->setModified(true);
            }
            UpdateMaterialsData();
        });
    });
    const std::pair<QRadioButton*, MatType> shapes[] = {
        {RBProfileFlat, MatType::Isotropic},
        {RBProfileCorrugated, MatType::Corrugated},
        {RBProfileTrapezoidal, MatType::Trapezoidal},
        {RbProfileCompositeSteel, MatType::CompositeSteelFloor}};
    for (const auto& [button, shape] : shapes) {
        connect(button, &QRadioButton::clicked, this, [this, shape = shape] {
            Guarded([this, shape] {
                const int index =
                    RecordIndex(MEListCategory::ProfilesList, CurrentRow(MEListCategory::ProfilesList));
                if (index < 0)
                    return;
                // Maps a type to a shape code: trapezoidal 3, corrugated 2, composite steel 4, and
                // any other type 1, like flat. Clicking Trapezoidal on a corrugated record
                // compares 2 with 3 and changes the type.
                const auto tag = [](MatType t) {
                    return t == MatType::Trapezoidal           ? 3
                           : t == MatType::Corrugated          ? 2
                           : t == MatType::CompositeSteelFloor ? 4
                                                               : 1;
                };
                // Clicking the shape the record already has does nothing, so no change or store is
                // made.
                if (tag(lists_.WorkingList.ProfileItems[static_cast<std::size_t>(index)].Type) == tag(shape))
                    return;
                ChangeProfileType(shape);
                UpdateProfileData();
            });
        });
    }

    // Each display panel with its texture button and kind; the absorption panel has no texture
    // button.
    const std::tuple<TDisplayPanel*, QPushButton*, MEListCategory> faces[] = {
        {PanelSideADisplay, BTSideATexture, MEListCategory::MaterialsList},
        {PanelCoreDisplay, BTCoreTexture, MEListCategory::MaterialsList},
        {PanelSideBDisplay, BTSideBTexture, MEListCategory::MaterialsList},
        {PanelGlazingSideADisplay, BTGlazingSideATexture, MEListCategory::GlazingList},
        {PanelGlazingCoreDisplay, BTGlazingCoreTexture, MEListCategory::GlazingList},
        {PanelGlazingSideBDisplay, BTGlazingSideBTexture, MEListCategory::GlazingList},
        {PanelFloorCoverDisplay, BTFloorCoverTexture, MEListCategory::FloorCoversList},
        {PanelUnderlayDisplay, BTUnderlayTexture, MEListCategory::FloorCoversList},
        {PanelAbsorptionDisplay, nullptr, MEListCategory::AbsorptionList}};
    for (const auto& [panel, texture, kind] : faces) {
        // The colour slot is read once, when the handlers are connected.
        const int slot = panel->ColourSlot();
        OnSignal(panel, &TDisplayPanel::clicked, [this, slot, kind = kind] { PanelClick(slot, kind); });
        if (texture)
            OnSignal(texture, &QPushButton::clicked, [this, slot, kind = kind] { TextureClick(slot, kind); });
    }
    connect(SGFloorData, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        // Only the measured column, rows 1 to 21, is stored; changes made while a handler runs,
        // such as fields being filled in, are ignored.
        if (item->column() != 3 || item->row() < 1 || item->row() > 21 || busy_)
            return;
        const int row = item->row();
        Guarded([this, row] { SGFloorDataSetEditText(row, 3); });
    });
    connect(SGFloorData, &QTableWidget::currentCellChanged, this, [this](int row, int column) {
        // Cells become editable only in the measured column, rows 1 to 21, while the edit button
        // is checked; any other cell makes the table read-only again.
        const bool editable = column == 3 && row >= 1 && row <= 21 && SBFloorCoverEdit->isChecked();
        SGFloorData->setEditTriggers(editable ? QAbstractItemView::AllEditTriggers
                                              : QAbstractItemView::NoEditTriggers);
    });
}
