// The main window's file commands: project files saved and opened, the recent
// files, the unsaved-changes question, and the reset to a new construction.

#include "app/construction_defaults.h"
#include "app/controls.h"
#include "app/dialog_fields.h"
#include "app/facing_page.h"
#include "app/floor_covering_page.h"
#include "app/frame_page.h"
#include "app/glazing_page.h"
#include "app/job_date.h"
#include "app/leak_page.h"
#include "app/main_window.h"
#include "app/message_box_notifier.h"
#include "app/panel_page.h"
#include "app/program_settings.h"
#include "app/results_chart.h"
#include "app/results_tables.h"
#include "widgets/changed_file_question.h"
#include "widgets/local_file_path.h"
#include "widgets/message_box.h"
#include "widgets/named_widget.h"
#include "widgets/qt_text.h"

#include "engine/default_cavities.h"
#include "engine/display_units.h"
#include "engine/engine_error.h"
#include "engine/interface_texts.h"
#include "engine/job_info.h"
#include "engine/number_format.h"
#include "engine/program_state.h"
#include "engine/project_file.h"
#include "engine/simple_room.h"
#include "engine/user_numbers.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QToolButton>

#include <cmath>
#include <filesystem>

namespace {

// Shared by both file dialogs. The default suffix adds the project extension to a name typed
// without one.
constexpr const char* DialogFilter = "Orvel data files (*.oxl)";
using ResultsTable::ReferenceColumn1; // "Ref" and "Ref2" of the results table
using ResultsTable::ReferenceColumn2;

// Selects `name` in a list, adding it at the end when the list lacks it.
void ShowName(QComboBox* list, const QString& name)
{
    // A null list is ignored.
    if (list == nullptr)
        return;
    int index = list->findText(name, Qt::MatchExactly);
    // A name from a project that the list lacks, for instance after a search narrowed it, is
    // appended so the project's choice still shows.
    if (index < 0) {
        list->addItem(name);
        index = list->count() - 1;
    }
    list->setCurrentIndex(index);
}

// A null or empty list is left as it is.
void SelectFirst(QComboBox* list)
{
    if (list != nullptr && list->count() > 0)
        list->setCurrentIndex(0);
}

} // namespace

// ---------------------------------------------------------------------------------------
// Menus, tool buttons and dialogs

void TForm1::BuildFileCommands(QMenu* file)
{
    // Each new action is inserted before the menu's original first action, so New, Open, Save and
    // Save As appear at the top in that order. With an empty menu, insertAction(nullptr) appends
    // them.
    QAction* first = file->actions().isEmpty() ? nullptr : file->actions().front();
    auto add = [&](const char* name, const QString& text, const std::function<void()>& handler) {
        auto* action = NewNamed<QAction>(name, text, file);
        file->insertAction(first, action);
        connect(action, &QAction::triggered, this, [this, handler] { Guarded(handler); });
        return action;
    };
    New1 = add("New1", "&New", [this] { ClearButtonClick(); });
    Open1 = add("Open1", "&Open", [this] { SbXMLOpenClick(); });
    Save2 = add("Save2", "&Save", [this] { Save1Click(); });
    SaveAs1 = add("SaveAs1", "Save As", [this] { SaveAs1Click(); });
    file->insertSeparator(first);
    // The RecentFile actions must exist before this call. Action n, counted from 1, opens slot n -
    // 1 of the recent files.
    for (int n = 1; n <= 5; ++n)
        connect(RecentFile[static_cast<std::size_t>(n - 1)], &QAction::triggered, this,
                [this, n] { Guarded([this, n] { RecentFileClick(n); }); });

    QToolBar* bar = addToolBar("File");
    bar->setObjectName("ToolBar1");
    // The toolbar's Save calls SbXMLWriteClick directly, which the menu's Save reaches through
    // Save1Click, so both behave alike.
    ClearButton = AddToolBarButton(bar, "ClearButton", "New", "Reset", [this] { ClearButtonClick(); });
    SbXMLOpen = AddToolBarButton(bar, "SbXMLOpen", "Open", "Recall from file", [this] { SbXMLOpenClick(); });
    SbXMLWrite = AddToolBarButton(bar, "SbXMLWrite", "Save", "Save to file", [this] { SbXMLWriteClick(); });

    // The window sizes offered in expert mode.
    RgScreenResolution = new TRadioGroup("RgScreenResolution", 1, this);
    // The item order must match the sizes table in RgScreenResolutionClick, which picks by index.
    RgScreenResolution->SetItems({"1366x768", "1366x800", "1440x900", "1680x1050"});
    RgScreenResolution->setVisible(false);
    connect(RgScreenResolution, &TRadioGroup::ItemClicked, this,
            [this](int item) { Guarded([this, item] { RgScreenResolutionClick(item); }); });

    // Cancelling the dialog, or a dialog with no selection, returns an empty string. Callers treat
    // that, or an unset function, as a cancel.
    AskSaveFileName = [](QWidget* parent, const QString& title, const QString& name) {
        QFileDialog dialog(parent, title, name, DialogFilter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(ProjectFileExtension);
        // With this option off, the dialog itself asks before an existing file is overwritten.
        dialog.setOption(QFileDialog::DontConfirmOverwrite, false);
        return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()
                   ? dialog.selectedFiles().front()
                   : QString();
    };
    AskOpenFileName = [](QWidget* parent, const QString& name) {
        QFileDialog dialog(parent, QString(), name, DialogFilter);
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        // Only one existing file can be chosen, so a typed name that does not exist is refused by
        // the dialog.
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setDefaultSuffix(ProjectFileExtension);
        return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()
                   ? dialog.selectedFiles().front()
                   : QString();
    };
}

// ---------------------------------------------------------------------------------------
// Job header and the window state kept with a project

void TForm1::GetHeader()
{
    // Copies the header controls into the construction's job. Saving, MarkUnchanged and
    // ConstructionChanged all call it first, so edits not yet taken from the controls count.
    TJobInfo& job = Construction.CurrentJob;
    job.JobNo = TxtJobNo->text().toStdString();
    job.JobName = TxtJobName->text().toStdString();
    job.Initials = TxtInitials->text().toStdString();
    // When there is no notes editor, the stored notes stay as they were.
    if (auto* notes = findChild<QPlainTextEdit*>("Notes")) {
        job.Notes.clear();
        // Splitting an empty editor gives one empty line, not an empty list.
        for (const QString& line : notes->toPlainText().split('\n'))
            job.Notes.push_back(line.toStdString());
    }
    // The date is not read from any control. It is set to today's date in the user's locale on
    // every call.
    job.Date = JobDate(QDate::currentDate(), QLocale()).toStdString();
}

void TForm1::SetHeader()
{
    // The reverse of GetHeader, except that the date is not shown.
    const TJobInfo& job = Construction.CurrentJob;
    TxtJobNo->setText(Q(job.JobNo.str()));
    TxtJobName->setText(Q(job.JobName.str()));
    TxtInitials->setText(Q(job.Initials.str()));
    if (auto* notes = findChild<QPlainTextEdit*>("Notes")) {
        QStringList lines;
        for (const std::string& line : job.Notes)
            lines << Q(line);
        notes->setPlainText(lines.join('\n'));
    }
}

void TForm1::SetOrvelState()
{
    // The blockers keep the tab-change handlers from running while the tabs follow the stored
    // state. They release at the end of the function.
    const QSignalBlocker blockPages(PcConstruction);
    const QSignalBlocker blockGlazing(GlazingPage->TsGlazing);
    const QSignalBlocker blockType(TsPartitionType);
    // A stored tab index outside the widget's range is ignored, and the current tab stays.
    if (ProgramState.ConstructionTab >= 0 && ProgramState.ConstructionTab < PcConstruction->count())
        PcConstruction->setCurrentIndex(ProgramState.ConstructionTab);
    if (ProgramState.ResultsTab >= 0 && ProgramState.ResultsTab < PcResults->count())
        PcResults->setCurrentIndex(ProgramState.ResultsTab);
    // Glazing types above 2, or past the tabs the page has, leave the glazing tab as it is.
    if (ProgramState.GlazingType <= 2 && ProgramState.GlazingType < GlazingPage->TsGlazing->count())
        GlazingPage->TsGlazing->setCurrentIndex(ProgramState.GlazingType);
    if (ProgramState.ConstructionType <= 4)
        TsPartitionType->setCurrentIndex(ProgramState.ConstructionType);
    ConstructionType = ProgramState.ConstructionType;
    SbSetRef1Table->setChecked(ReferenceShown1);
    SbSetRef2Table->setChecked(ReferenceShown2);
}

void TForm1::SetFacingMaterial()
{
    FacingPage->CbFacingMaterial->setChecked(Construction.FacingMaterial.Applied);
    ShowName(FacingPage->CbFacingMaterialNew, Q(Construction.FacingMaterial.Description));
}

void TForm1::SetFloorCover()
{
    // Refills the flooring lists while keeping the construction's covering.
    LoadFlooringComboBoxes(CoveringOnRefill::Kept);
}

void TForm1::SetTriplePanelParameters()
{
    const TTriplePanel& triple = WallTriple;
    // When a connection has no radio item, the frame type shown stays as it was.
    if (const auto item = FrameTypeItem(triple.Cavity1.Connection, false))
        FramePages[0]->RgFrameType->SetItemIndex(*item);
    if (const auto item = FrameTypeItem(triple.Cavity2.Connection, false))
        FramePages[1]->RgFrameType->SetItemIndex(*item);
}

void TForm1::TakeReferencesFromTable()
{
    // Without both reference columns in the table, the construction's references keep their
    // values.
    if (SgThirdOctTable->columnCount() <= ReferenceColumn2)
        return;
    for (int row = ResultsTable::FirstBandRow; row <= ResultsTable::LastBandRow; ++row) {
        // Table rows map to spectrum bands by a fixed offset.
        const auto band = static_cast<std::size_t>(row + ResultsTable::BandOffset);
        auto cell = [&](int column) {
            const QTableWidgetItem* item = SgThirdOctTable->item(row, column);
            const std::string text = item ? item->text().toStdString() : std::string();
            // An empty cell holds no value.
            return ParseRealWithSeparator(text, units_.DecimalSeparator).value_or(NoValue);
        };
        Construction.UserReference1[band] = cell(ReferenceColumn1);
        Construction.UserReference2[band] = cell(ReferenceColumn2);
    }
}

void TForm1::ShowReferencesInTable()
{
    // The counterpart of TakeReferencesFromTable. Missing cells are created, and NoValue is shown
    // as an empty cell, so a round trip keeps it.
    if (SgThirdOctTable->columnCount() <= ReferenceColumn2)
        return;
    for (int row = ResultsTable::FirstBandRow; row <= ResultsTable::LastBandRow; ++row) {
        const auto band = static_cast<std::size_t>(row + ResultsTable::BandOffset);
        for (const auto& [column, reference] : {std::pair{ReferenceColumn1, &Construction.UserReference1},
                                                std::pair{ReferenceColumn2, &Construction.UserReference2}}) {
            if (SgThirdOctTable->item(row, column) == nullptr)
                SgThirdOctTable->setItem(row, column, new QTableWidgetItem);
            const double value = (*reference)[band];
            SgThirdOctTable->item(row, column)
                ->setText(value == NoValue ? QString()
                                           : FiniteGeneralText(value, 4, units_.DecimalSeparator));
        }
    }
}

// ProjectFileName is set as well. An empty name stands for a construction that has no file yet.
void TForm1::ShowProjectName(const QString& name)
{
    // "Orvel — file name", or "Orvel" before the construction has a file: the program's
    // title, which its boxes are shown under too; no other window's title names the file.
    ProjectFileName = name;
    // Only the file name is shown, so "projects/wall.oxl" gives "Orvel — wall.oxl".
    const QString title =
        name.isEmpty() ? QStringLiteral("Orvel") : "Orvel \u2014 " + QFileInfo(name).fileName();
    SetProgramTitle(title);
    setWindowTitle(title);
}

// The layer, pane, cavity and page controls from the records just read.
void TForm1::ShowProjectControls(bool olderLayout)
{
    // Fills the controls from Construction and ProgramState, which TakeProject must already have
    // set.
    const std::array<TMultiLayer, 7>& panels = Construction.Panels;
    const std::array<TCavity, 8>& cavities = Construction.Cavities;
    SetOrvelState();
    SetHeader();
    // An older layout shows only layers 0 and 1 of panels 0 to 2. The other layer lists keep what
    // they showed; otherwise all 24 layer lists follow the file.
    for (std::size_t p = 0; p < 4; ++p)
        for (std::size_t l = 0; l < 6; ++l)
            if (!olderLayout || (p < 3 && l < 2))
                ShowName(PanelPages[p]->Layers[l].CbMaterialList, Q(panels[p].Layers[l].Name));
    // Panels 4 to 6 hold the three glazing panes, one layer each.
    for (std::size_t i = 0; i < 3; ++i)
        ShowName(GlazingPage->Panes[i].CbMaterialList, Q(panels[4 + i].Layers[0].Name));

    // Cavities 0 and 1 fill frame pages 0 and 1, and only cavity 0 is looked up with `true`.
    // Cavities 3 and 4 give those pages' cores and ceiling frames, and cavity 5 gives page 2's
    // absorber and ceiling frame. Cavities 2, 6 and 7 are not shown here.
    ShowName(FramePages[0]->CBAbsorber, Q(cavities[0].Absorber.Description));
    if (const auto item = FrameTypeItem(cavities[0].Connection, true))
        FramePages[0]->RgFrameType->SetItemIndex(*item);
    ShowName(FramePages[1]->CBAbsorber, Q(cavities[1].Absorber.Description));
    if (const auto item = FrameTypeItem(cavities[1].Connection, false))
        FramePages[1]->RgFrameType->SetItemIndex(*item);
    // Unlike ShowName, setCurrentText never adds an item. On a non-editable list a core name the
    // list lacks leaves the selection unchanged.
    FramePages[0]->CbCoreType->setCurrentText(Q(cavities[3].Core.Description.str()));
    if (const auto item = CeilingFrameItem(cavities[3].Connection))
        FramePages[0]->RgCeilingFrame->SetItemIndex(*item);
    FramePages[1]->CbCoreType->setCurrentText(Q(cavities[4].Core.Description.str()));
    if (const auto item = CeilingFrameItem(cavities[4].Connection))
        FramePages[1]->RgCeilingFrame->SetItemIndex(*item);
    ShowName(FramePages[2]->CBAbsorber, Q(cavities[5].Absorber.Description));
    if (const auto item = CeilingFrameItem(cavities[5].Connection))
        FramePages[2]->RgCeilingFrame->SetItemIndex(*item);

    // The dependent fields refresh only after the lists show the file's choices.
    OfferLiningCountsOfConstruction();
    RefreshLayerFields();
    ShowReferencesInTable();
    SetFacingMaterial();
    SetTriplePanelParameters();
    SetFloorCover();
    RefreshFloorFields();
    LeakPage->TakeLeakOfProject();
}

void TForm1::OfferLiningCountsOfConstruction()
{
    // Covers all 4 panels and 6 layers, whatever layout the file had.
    for (std::size_t p = 0; p < 4; ++p)
        for (std::size_t l = 0; l < 6; ++l)
            PanelPages[p]->OfferLiningCounts(l, Construction.Panels[p].Layers[l].NumberOfLinings);
}

// ---------------------------------------------------------------------------------------
// Saving and opening

TProject TForm1::Project() const
{
    // A full copy of the window's project. Saving, the fingerprints and the fallback in
    // OpenXMLRoutine all use it.
    TProject project;
    project.Construction = Construction;
    project.State = ProgramState;
    // The file records the standard, units and adaptation range the program works under.
    project.State.EvaluationASTM_or_ISO = state_.Options.EvaluationStandard != 0;
    project.State.Units = units_.UnitsOfMeasurement;
    project.State.ISOcorrectionsFreqRange = programSettings_.CCorrectionRange;
    project.ReferenceShown1 = ReferenceShown1;
    project.ReferenceShown2 = ReferenceShown2;
    project.Triple = WallTriple;
    project.Language = state_.Options.Language;
    return project;
}

void TForm1::TakeProject(TProject project)
{
    // Of the file's state, only ProgramState takes the standard, units and range. units_, the
    // options and the program settings are not changed here.
    Construction = std::move(project.Construction);
    ProgramState = project.State;
    ReferenceShown1 = project.ReferenceShown1;
    ReferenceShown2 = project.ReferenceShown2;
    WallTriple = project.Triple;
    // Runs after Construction is replaced, so it works on the file's construction.
    TakeLeakSeals(Construction);
}

bool TForm1::SaveXMLRoutine(const QString& Filestring)
{
    // Values typed into the reference columns are taken first, so the file holds them.
    TakeReferencesFromTable();
    // A save that fails (a read-only file, a full disk) leaves the window's name as it was.
    if (!SaveProjectFile(watchedFile_, ChosenFilePath(Filestring, watchedFile_.Path), Project(),
                         [&] { return AskToReplaceChangedFile(this, MessageTitle, Filestring, "construction"); }))
        return false;
    // The title and the unchanged mark move to the new name only after a successful save.
    ShowProjectName(Filestring);
    MarkUnchanged();
    return true;
}

bool TForm1::OpenXMLRoutine(const QString& Filestring)
{
    std::filesystem::path path;
    // A name that cannot be turned into a local path is reported, and nothing in the window
    // changes.
    try {
        path = LocalFilePath(Filestring);
    } catch (const EngineError& error) {
        Messages().Error(this, MessageTitle, QString::fromUtf8(error.what()));
        return false;
    }
    return OpenXMLRoutine(path);
}

bool TForm1::OpenXMLRoutine(const std::filesystem::path& path)
{
    const QString shown = ShownPath(path);
    // The file is read whole into a project of its own: a file that cannot be read leaves
    // the construction, its pages and name and the recent files as they are.
    TProjectOpenResult opened;
    try {
        // A read error is reported before anything in the window changes.
        opened = OpenProjectFile(path, Project());
    } catch (const EngineError& error) {
        Messages().Error(this, MessageTitle, QString::fromUtf8(error.what()));
        return false;
    }
    // The file's values are all checked on reading, so showing them cannot fail; should it
    // all the same, the window returns to the project it showed, results included.
    const TProject previous = Project();
    const TCalculationResult previousResult = CurrentResult;
    try {
        TakeProject(std::move(opened.Project));
        TakeBaseFloorOfProject();
        ShowProjectControls(opened.OlderLayout);
    } catch (const std::exception& error) {
        // The restore shows the full layout, since the previous project was already in the
        // window's own records.
        TakeProject(previous);
        TakeBaseFloorOfProject();
        ShowProjectControls(false);
        CurrentResult = previousResult;
        ShowResults();
        Messages().Error(this, MessageTitle,
                         "Cannot open " + shown + ": " + QString::fromUtf8(error.what()));
        return false;
    }
    ShowProjectName(shown);
    SaveFileName = shown;
    // The file's path and stamp are kept only after the project has been shown successfully.
    watchedFile_ = {path, opened.Stamp};
    // The notice comes after the controls show the file and before the recalculation.
    if (opened.FloorMigrationWarning)
        Messages().Information(this, MessageTitle,
                               "Floor calculations for Orvel 8.0.4 have changed.\n\nIf you are predicting "
                               "Impact Sound Pressue Levels for timber floors, refer to the help file now.");
    // The fingerprint is taken last, after the recalculation, so the freshly opened project counts
    // as unchanged.
    Calculate();
    MarkUnchanged();
    return true;
}

void TForm1::PushRecentFile(const QString& name)
{
    // Shifts each entry down one slot and drops the oldest in slot 4. There is no duplicate check,
    // so saving the same file twice fills two slots. In this file only a save under an asked name
    // pushes; opening does not.
    for (std::size_t n = programSettings_.RecentFiles.size() - 1; n > 0; --n)
        programSettings_.RecentFiles[n] = programSettings_.RecentFiles[n - 1];
    programSettings_.RecentFiles[0] = name.toStdString();
    // The menu items are relabelled from the slots, for instance "1 wall.oxl" for the newest.
    // Empty slots are hidden.
    for (int n = 5; n >= 1; --n) {
        QAction* item = RecentFile[static_cast<std::size_t>(n - 1)];
        const QString file =
            QFileInfo(Q(programSettings_.RecentFiles[static_cast<std::size_t>(n - 1)])).fileName();
        item->setVisible(!file.isEmpty());
        item->setText(file.isEmpty() ? QString() : QString::number(n) + " " + file);
    }
}

void TForm1::SbXMLWriteClick()
{
    // The header and the results are brought up to date before the name is asked, so the file
    // holds them.
    Calculate();
    GetHeader();
    // Uses the language's wording, or "Save As" when that text is empty.
    SaveDialogTitle = Q(texts_.txtSaveAs);
    if (SaveDialogTitle.isEmpty())
        SaveDialogTitle = "Save As";
    SaveProjectUnderAskedName();
}

QString TForm1::SaveProjectUnderAskedName()
{
    // A cancelled or unset dialog saves nothing and returns an empty string.
    const QString name = AskSaveFileName ? AskSaveFileName(this, SaveDialogTitle, SaveFileName) : QString();
    if (name.isEmpty())
        return QString();
    // A failed save leaves the save name, the recent files and the open folder as they were.
    if (!SaveXMLRoutine(name))
        return QString();
    SaveFileName = name;
    PushRecentFile(name);
    // The next open dialog starts at this file.
    OpenFileName = name;
    return name;
}

void TForm1::Save1Click()
{
    // Save always asks for a name, exactly as the toolbar button does.
    SbXMLWriteClick();
}

void TForm1::SaveAs1Click()
{
    Calculate();
    GetHeader();
    // Keeps whatever title the last save set. "Save As" is used only when none has been set.
    if (SaveDialogTitle.isEmpty())
        SaveDialogTitle = "Save As";
    SaveProjectUnderAskedName();
}

void TForm1::SbXMLOpenClick()
{
    // Leaving the field being edited runs its exit handler first.
    Calculate();
    // A user who cancels the save question opens nothing.
    if (!AskToSaveChanges())
        return;
    const QString name = AskOpenFileName ? AskOpenFileName(this, OpenFileName) : QString();
    if (!name.isEmpty())
        OpenXMLRoutine(name);
}

void TForm1::RecentFileClick(int n)
{
    // A slot number outside 1 to 5, or a cancelled save question, does nothing.
    if (n < 1 || n > 5 || !AskToSaveChanges())
        return;
    const QString name = Q(programSettings_.RecentFiles[static_cast<std::size_t>(n - 1)]);
    if (OpenXMLRoutine(name))
        Calculate();
}

// ---------------------------------------------------------------------------------------
// Unsaved changes

void TForm1::MarkUnchanged()
{
    // Takes the header and the table into the construction first, as ConstructionChanged does, so
    // both fingerprints are taken the same way.
    GetHeader();
    TakeReferencesFromTable();
    savedFingerprint_ = ProjectFingerprint(Project());
}

bool TForm1::ConstructionChanged()
{
    GetHeader();
    TakeReferencesFromTable();
    // Editing a value and then typing the saved value back counts as unchanged, since only the
    // fingerprints are compared.
    return ProjectFingerprint(Project()) != savedFingerprint_;
}

bool TForm1::AskToSaveChanges()
{
    // An unchanged construction goes on without a question.
    if (!ConstructionChanged())
        return true;
    // The second callback is true only once the construction matches its saved fingerprint. A save
    // that was cancelled or failed leaves it false.
    return GoOnAfterAskingToSave(
        this, MessageTitle, "The construction has changed. Save the changes?", [this] { SbXMLWriteClick(); },
        [this] { return !ConstructionChanged(); });
}

// ---------------------------------------------------------------------------------------
// Reset and the small commands

void TForm1::ClearButtonClick()
{
    if (!AskToSaveChanges())
        return;
    // A declined question leaves the construction and its file untouched.
    ResetToInitialConditions();
    // A new construction has no file yet: nothing is named after the one before, and
    // saving it asks before replacing that one as it asks before replacing any file.
    ShowProjectName(QString());
    // The save dialog offers the initial project name for the new construction.
    SaveFileName = InitialProjectName;
    // The open dialog starts in the last project's folder; a New before this one left it there.
    if (!OpenFileName.isEmpty() && !QFileInfo(OpenFileName).isDir())
        OpenFileName = QFileInfo(OpenFileName).absolutePath();
    // The new construction has no watched file.
    watchedFile_ = {};
}

void TForm1::ResetToInitialConditions()
{
    // Every reset value comes from entry 0 of the materials, glazings and absorbers lists, so
    // those lists must not be empty.
    SelectFirst(PanelPages[0]->Layers[0].CbMaterialList);
    for (std::size_t p = 0; p < 4; ++p)
        InitMultiLayer(Construction.Panels[p], lists_.Materials[0]);
    for (std::size_t p = 4; p < 7; ++p)
        InitMultiLayer(Construction.Panels[p], lists_.Glazings[0]);

    SetDefaultCavities(Construction.Cavities, lists_.Absorbers[0]);
    InitFacingMaterial(Construction.FacingMaterial, 1, 0.05, 1, 5000);

    // The wall's triple construction, as a project saved before the next calculation keeps it.
    const std::array<TMultiLayer, 7>& panels = Construction.Panels;
    BuildTriplePanel(WallTriple, panels[0], panels[1], panels[2], Construction.Cavities[0],
                     Construction.Cavities[1]);

    // The lists show every category again.
    for (TPanelPage* panel : PanelPages)
        for (LayerControls& c : panel->Layers)
            c.CbCategory->setCurrentIndex(0);
    // Each page's search is cleared: its reset button is disabled and the profile label is hidden
    // and emptied.
    for (TPanelPage* panel : PanelPages) {
        panel->BbResetSearch->setEnabled(false);
        if (QLabel* label = panel->LbProfileName) {
            label->setVisible(false);
            label->clear();
        }
    }
    OfferLiningCountsOfConstruction();
    RefreshLayerFields();
    LbDntw->clear();
    LbDnTAtr->clear();
    ClearReference1Click();

    // Panels 0 to 2 get one lining in layer 0 and none in layer 1.
    for (int panel = 0; panel < 3; ++panel) {
        PanelPages[static_cast<std::size_t>(panel)]->Layers[0].SeNumLinings->setValue(1);
        PanelPages[static_cast<std::size_t>(panel)]->Layers[1].SeNumLinings->setValue(0);
    }
    for (std::size_t f = 0; f < 2; ++f) {
        FramePages[f]->RgFrameType->SetItemIndex(0);
        FramePages[f]->RgCeilingFrame->SetItemIndex(0);
    }
    // Only these six layer lists are set back to their first material: layers 0 and 1 of panels 0
    // and 1, and layer 0 of panels 2 and 3.
    for (const auto& [p, l] : {std::pair{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}, {3, 0}})
        SelectFirst(PanelPages[static_cast<std::size_t>(p)]->Layers[static_cast<std::size_t>(l)].CbMaterialList);
    for (PaneControls& pane : GlazingPage->Panes)
        SelectFirst(pane.CbMaterialList);

    TPartition& partition = Construction.Partition;
    partition.Height = 2.7;
    partition.Length = 4.0;
    partition.SewellsCorrection = true;
    partition.EdgeDamping = true;
    InitSimpleRoom(Construction.ReceivingRoom, 50, 0.5);

    // The first absorber, shown even where a search left only other items in the list.
    for (std::size_t f = 0; f < 2; ++f) {
        SelectFirst(FramePages[f]->CBAbsorber);
        ShowName(FramePages[f]->CBAbsorber, Q(lists_.Absorbers[0].Description));
    }
    SelectFirst(FacingPage->CbFacingMaterialNew);

    // Bands 4 to 24 get -50, the range and value ParseFlankingLimit also uses. Bands outside that
    // range keep their values.
    for (int band = 4; band <= 24; ++band) {
        Construction.UserReference1[static_cast<std::size_t>(band)] = -50;
        Construction.UserReference2[static_cast<std::size_t>(band)] = -50;
    }
    ShowReferencesInTable();
    ClearComparisons(1);
    ClearComparisons(2);

    InitJobInfo(Construction.CurrentJob);
    SetHeader();
    ReleaseComparisonButtons();

    ResetLeak(Construction, lists_.Absorbers[0]);
    LeakPage->ResetLeakFields();

    {
        // The tabs are set with their handlers blocked. The scope ends the block before
        // MaterialListExit recalculates.
        const QSignalBlocker blockGlazing(GlazingPage->TsGlazing);
        const QSignalBlocker blockType(TsPartitionType);
        const QSignalBlocker blockPages(PcConstruction);
        GlazingPage->TsGlazing->setCurrentIndex(0);
        TsPartitionType->setCurrentIndex(PartitionType::Wall);
        PcConstruction->setCurrentIndex(ConstructionPage::Panel1);
        PanelPages[0]->PcPanelLayer->setCurrentIndex(0);
    }
    // Set by hand, because the blocked tab change ran no handler.
    ConstructionType = PartitionType::Wall;

    // Takes the first material into layer 1 of panel 1 and recalculates.
    PanelPages[0]->Layers[0].CbMaterialList->setFocus();
    MaterialListExit(PanelPages[0]->Layers[0].CbMaterialList);
    // Marked last, so the reset and recalculated construction becomes the baseline for the
    // unsaved-changes question.
    MarkUnchanged();
}

void TForm1::RgScreenResolutionClick(int item)
{
    // The order matches the radio items, so item 2 resizes to 1440 by 900.
    static constexpr std::array<std::pair<int, int>, 4> sizes = {
        {{1366, 768}, {1366, 800}, {1440, 900}, {1680, 1050}}};
    // An item of -1 (no selection), or any index past the table, is ignored.
    if (item < 0 || item >= static_cast<int>(sizes.size()))
        return;
    resize(sizes[static_cast<std::size_t>(item)].first, sizes[static_cast<std::size_t>(item)].second);
}
