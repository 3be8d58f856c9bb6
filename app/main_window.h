#pragma once

#include "app/base_floor_rules.h"
#include "app/chart_diagnostics.h"
#include "app/cross_section_geometry.h"
#include "app/locale_number_format.h"
#include "app/dialog_services.h"
#include "app/cross_section_picking.h"
#include "app/gathered_inputs.h"
#include "app/orvel_state.h"
#include "app/page_host.h"
#include "app/results_chart.h"
#include "app/startup_services.h"

#include "engine/calculation_core.h"
#include "engine/calculation_result.h"
#include "engine/calculation_settings.h"
#include "engine/construction.h"
#include "engine/construction_records.h"
#include "engine/floor_records.h"
#include "engine/input_ranges.h"
#include "engine/program_state.h"
#include "engine/watched_file.h"

#include "tools/auralisation/auralisation.h"

#include <QMainWindow>
#include <QPointer>

#include <array>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAction;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPrinter;
class QPushButton;
class QSpinBox;
class QStatusBar;
class QTabBar;
class QTabWidget;
class QTableWidget;
class QToolBar;
class QToolButton;
class QUrl;
class QCheckBox;
class SettingsStore;
class TRadioGroup;
class TSpinButton;
class TAboutBox;
class TBatchTestPage;
class TDeltaLChart;
class TLeakPage;
class TPanelPage;
class TFramePage;
class TGlazingPage;
class TFacingPage;
class TFloorCoveringPage;
class TRainPage;
class TForm4;
class TPDFDialog;
class TProgressBarForm;
struct TConstructionReport;
class TCompositeTLForm;
class TPictureSplitter;
class TPictureWindow;
class THelpWindow;
class QTimer;
class TFmIndoorOutDoorCalc;
class TFmSONexport;
struct TOutdoorIndoorReportInputs;
class TFormAudioSource;
class TFmreceiverProperties;
class TListenButton;
class QProgressBar;
class TOrvelSettings;
struct TProject;
struct TReloadSteps;
struct TSettingsChoices;

// Copies a database entry into a construction layer field by field; the layer keeps its
// number of sheets, its size, its Poisson's ratios, maker and editing rights.
void CopyMaterialIntoLayer(TPlate& layer, const TPlate& entry);

// Pages of the construction page control, by their place in it.
namespace ConstructionPage {
enum : int { Panel1, Frame1, Panel2, Frame2, Panel3, Glazing, Facing, Frame3, Panel4, Count };
} // namespace ConstructionPage

// Construction types, by tab of the construction-type tab set.
namespace PartitionType {
enum : int { Wall, Ceiling, Floor, Roof, Glazing, Porous };
} // namespace PartitionType

// The main window: construction-type tabs, the construction pages with their panels of
// six layers, frames, glazing panes and porous facing, the material lists, the results
// area and the calculation settings. It owns the construction it shows and edits, with the
// result of its last calculation; creating it reads the settings and loads the databases,
// showing it applies the language and runs the first-run region dialog, closing it writes
// the settings back.
class TForm1 : public QMainWindow, private TPageHost {
    Q_OBJECT
  public:
    // `state` is the program state the window and the windows it opens work on; it
    // outlives the window. `arguments` are the command-line arguments after the program
    // name, as the bytes they arrived as; the first names a project file to open.
    TForm1(TOrvelState& state, SettingsStore& settings, StartupServices services,
           TUserLocale locale, std::vector<std::filesystem::path> arguments = {}, QWidget* parent = nullptr);
    ~TForm1() override;

    // The construction the pages show and edit, the calculations predict and the project
    // file holds. The window's calculations only read it, except that each one leaves it
    // as the models take it (joists set up, glazing gaps widened).
    TConstruction Construction;
    // The result of the last calculation, which the tables, the chart and the clipboard show.
    TCalculationResult CurrentResult;
    // The pages and choices saved with a project.
    TProgramState ProgramState;
    // Whether the two reference spectra of the results table are shown; saved with a project.
    bool ReferenceShown1 = false;
    bool ReferenceShown2 = false;
    // The wall's triple construction with the resonances of the last calculation (or of the
    // opened project until the next one), which a project file keeps.
    TTriplePanel WallTriple;
    // What the window's calculations run under: the evaluation standard is the program's
    // setting at each calculation.
    TCalculationSettings CalculationSettings;
    // The units the window shows values in.
    const TDisplayUnits& DisplayUnits() const { return units_; }
    // The settings kept between runs that the window works under.
    const TProgramSettings& ProgramSettings() const { return programSettings_; }
    // The options the program runs under.
    const TProgramOptions& Options() const { return state_.Options; }
    // The interface texts of the language in use, which the window and its windows speak in.
    const TInterfaceTexts& Texts() const { return texts_; }
    // The curves the chart draws beside the result for inspection.
    TDiagnosticSpectra DiagnosticSpectra;
    // The chart's rating-contour series as the evaluation leaves it: its legend title and
    // whether the legend shows it.
    std::string RatingContourTitle = "Rw";
    bool RatingContourInLegend = true;
    // The project as a file saved now would hold it.
    TProject Project() const;

    // Editing state, shared with the element dialogs.
    std::uint8_t ConstructionType = 0; // 0 wall, 1 ceiling, 2 floor, 3 roof, 4 glazing, 5 porous material
    int CurrentPanel = 1;              // the panel the layer dialogs edit, from 1
    int CurrentLayer = 1;              // its layer, from 1
    int CurrentCavity = 3;             // the cavity record whose underlay the underlay dialog edits
    std::string SearchText;            // the last text searched for in a material list
    int CeilingFrameItemIndex = 0;     // the item of the ceiling-frame group last clicked
    // Set once the first ceiling-frame group shows one of its joisted items (0 to 6); the joist
    // dialog then lets the depth follow the air gap. Nothing clears it but a new window.
    bool CeilingFrameChosen = false;
    // The entries gathering keeps beside the construction.
    TGatheredInputs Gathered;

    // Page structure.
    int PanelNumber(int page) const;
    int LayerNumber(int page) const;
    void SetPartitionType();
    void HideTripleGlazing();
    void CopyPanel(int source, int target);
    void ChangeUnits(int units);
    void InputParameterChange();
    void Returnkeypress();

    // Material lists.
    void UpdateComboBoxes();
    // Whether refilling the covering list gives the construction the list's covering (a
    // construction the lists start, or a base floor of the other class) or keeps its own,
    // offered as an entry of its own where the list lacks it (everything a project holds).
    enum class CoveringOnRefill { Kept, TakenFromList };
    void LoadFlooringComboBoxes(CoveringOnRefill covering);
    void MaterialListExit(QComboBox* list);
    void CbMaterialList71Change(QComboBox* list);
    void CBAbsorber1Change(QComboBox* list);
    void CbCoreType1Change(QComboBox* list);
    void CbFacingMaterialNewChange();
    void CbFlooringlistexit();
    void CbCategory11Change(QComboBox* category);
    // Search (the prompt's text given) and reset of the active page's layer list.
    void SearchLayerList(const QString& text);
    void BbResetSearch1Click();
    void SearchAbsorberList(const QString& text);
    void BbResetSearchAbs1Click();

    // Opens the materials editor; after OK the databases are reloaded behind the progress
    // window and the lists refilled; the construction stays as it was.
    void SbMaterialsListEditorClick();
    // After a reload of the databases: the lists refilled, the construction kept and shown.
    void RefillListsKeepingConstruction();
    // Puts the default construction of a new project back into the records and fields.
    void ResetToInitialConditions();
    // The materials editor, shown modally; replaced by tests. True when the lists on disk changed.
    std::function<bool(QWidget* parent, SettingsStore& settings)> ShowMaterialsEditor;
    // The program's progress window, which the editor and the reloads of the databases report
    // in; given by whoever makes it (none: no progress is shown).
    TProgressBarForm* ProgressWindow = nullptr;

    // Writes the construction records into the fields (all values in display units).
    void RefreshLayerFields();
    // Reads every construction field into the records (gather_inputs.cpp).
    void GatherInputs();
    // Refuses invalid entries with a message before they are gathered (input_checks.cpp).
    void CheckInputData();
    // One message when a layer lies on top of a profiled or cored sheet.
    void CheckForNonIsotropiclayers();
    // Heavy or light base floor and the covering's improvement, before an impact calculation.
    void ApplyBaseFloorRules();
    // An opened project's slab sets the base floor of the covering lists; its covering stays.
    void TakeBaseFloorOfProject();
    // The notice that the base floor changed class, connected with the element dialogs;
    // replaced by tests.
    std::function<void(QWidget* parent, SettingsStore& settings)> ShowBaseFloorNotice;
    // Recalculates and shows the result (guarded against re-entry; calculation_driver.cpp).
    void Calculate();
    // The kind the next calculation predicts, from the construction type and the page.
    CalcType ChooseCalculationKind() const;
    // 0 one panel, 1 two, 2 three, by the page shown.
    int PanelsInUse() const;
    // Sets a control's texts for the current language.
    void ChangeLanguage(int index);
    // Tells the text table the rain output and the region the settings hold now.
    void SetTextConditions();

    // The results chart, the reference spectra and the comparisons (results_graph.cpp).
    void PlotResults();
    void SetUpReferenceSpectra();
    void SetComparison(int k); // k = 1 or 2; other numbers do nothing
    void ClearComparisons(int k);
    void SetComparison1Click();
    void SetComparison21Click();
    void SetCompClick();
    void SbSetComp2TableClick();
    // Comparison k follows its table button: set or cleared, its tool-bar button with it.
    void FollowComparisonTableButton(int k);
    void SbSetComparison1Click();
    void SbSetComparison2Click();
    void MiClearComparisonsClick();
    void SbSetRefTableClick();
    void ClearReference1Click();
    void Chart1ClickSeries(TResultsChart* chart, int series, int pointIndex);
    // Both comparisons forgotten and every comparison and reference button up.
    void ReleaseComparisonButtons();
    // The name of a stored comparison; replaced by tests. False when cancelled.
    std::function<bool(QWidget* parent, const QString& caption, const QString& prompt, QString& text)>
        AskComparisonName;

    // Project files and the file commands (project_commands.cpp).
    // Saves the project; false when the user chose not to replace a file that another
    // program changed since this window read or wrote it. The name is one the user chose
    // (ChosenFilePath): the file it names is written by the bytes of its name, and a name
    // several files answer to is refused, even when this window's file is one of them. A
    // failure raises EngineError.
    bool SaveXMLRoutine(const QString& Filestring);
    // Opens a project file; a file that cannot be read, or a name several files answer to,
    // is reported and changes nothing.
    bool OpenXMLRoutine(const QString& Filestring);
    // The same, for a file named by the bytes of its name (as the command line names it).
    bool OpenXMLRoutine(const std::filesystem::path& file);
    void GetHeader();
    void SetHeader();
    void SetOrvelState();
    void SetFacingMaterial();
    // The covering list of the base floor, showing the construction's covering.
    void SetFloorCover();
    void SetTriplePanelParameters();
    void SbXMLOpenClick();
    void SbXMLWriteClick();
    void Save1Click();
    void SaveAs1Click();
    void RecentFileClick(int n); // n from 1
    void PushRecentFile(const QString& name);
    // Asks for a project file name under SaveDialogTitle and saves the project there, the
    // name then being the open and most recent file. The name; empty when none was given
    // or the user chose not to replace a changed file.
    QString SaveProjectUnderAskedName();
    void ClearButtonClick();
    void RgScreenResolutionClick(int item);

    // The construction report printed, previewed and written as PDF (report_commands.cpp).
    void BuildReportCommands();
    void PrintPage();
    void BtPrintPreviewClick();
    void SBMakePDFClick();
    void Saveandpdf1Click();
    // The PDF dialog's "Save and PDF": the project saved under the typed name with ".oxl"
    // and the PDF beside it. False when the user declined to replace a file.
    bool SaveProjectAndPdf(const QString& typedName);
    // What the construction report prints: the window's construction, last result and texts.
    TConstructionReport ConstructionReport();
    // The print options, the preview and the PDF dialog, shown modally; replaced by tests.
    std::function<bool(QWidget* parent, QPrinter& printer)> AskPrintOptions;
    std::function<int(TForm4& preview)> RunPreview;
    std::function<int(TPDFDialog& dialog)> RunPdfDialog;
    QAction* Saveandpdf1 = nullptr;
    QAction* Print2 = nullptr;
    QAction* MiPreview = nullptr;
    QToolButton* SbPrint = nullptr;
    QToolButton* SBPrintPreview = nullptr;
    QToolButton* SBMakePDF = nullptr;

    // Help, printer set-up, the periodic-stud model and the flanking limit
    // (window_commands.cpp).
    void SbHelpClick();
    void BbHelpConnectionsClick();
    // Opens the help at a topic (0: its contents) through OpenHelp.
    void ShowHelp(int topic);
    // The program's help window at a topic, made at the first call. While a dialog is
    // modal the window belongs to it, so that it can be read and used beside it.
    THelpWindow* ShowHelpWindow(int topic);
    void MiPrinterSetupClick();
    void BtBrunskogClick();
    void CbFlankingLimitClick();
    // Shows the help at a topic: the help window unless a test replaces it.
    std::function<void(int topic)> OpenHelp;
    // The platform's printer set-up dialog for the program's printer; replaced by tests.
    std::function<void(QWidget* parent, QPrinter& printer)> ShowPrinterSetup;
    // The printer reports go to, as the user last set it up; made at the first set-up.
    std::shared_ptr<QPrinter> Printer;
    // Whether the construction differs from the one last saved, opened or reset.
    bool ConstructionChanged();
    // Asks to save unsaved changes; false when the user cancels.
    bool AskToSaveChanges();
    // File-name prompts; replaced by tests. An empty name: cancelled.
    std::function<QString(QWidget* parent, const QString& title, const QString& name)> AskSaveFileName;
    std::function<QString(QWidget* parent, const QString& name)> AskOpenFileName;
    static constexpr const char* InitialProjectName = "orvel";
    QString SaveFileName = InitialProjectName; // what the save dialog proposes
    QString OpenFileName;           // where the open dialog starts
    QString ProjectFileName;        // the file the construction was saved to or opened from; empty when new
    QString SaveDialogTitle;

    // The base floor whose coverings the floor-covering list shows.
    BaseFloor OrvelBaseFloorType = BaseFloor::HeavyWeight;

    // Floor, ceiling, joist and roof pages (floor_pages.cpp) and the rain panel (rain_page.cpp).
    void GuiForWalls();
    void GuiForFloor();
    void GuiForRoof();
    void ShowLeakAndCompositeControls(bool walls);
    // The view of the kind about to be calculated, then the rain arrangement for rain kinds.
    void ShowViewForKind(CalcType kind);
    // A click on a ceiling-frame group (`group` 0..2 and its item) or on a "Link to airgap"
    // box (`group` -1).
    void CeilingTypeClick(int group, int item);
    void FloorJoistButtonClick();
    void CoordinateJoistDepth(int cavity);
    void CoordCeilingVariables();
    void GetFloorBeamLabelString(int i, const QString& text);
    void ShowJoistLabels(CalcType kind);
    void SetJoistShape(int shape); // the joist menu: 0 solid, 1 LVL, 2 Posi Joist, 3 engineered I joist
    void CbFloorCategoryChange();
    void BBFloatingFloorPropertiesClick();
    // The offered coverings of a category (0: all) into the covering list, the construction's
    // own last where it is offered.
    void FillFlooringList(int category);
    // The covering an item of the covering list stands for.
    const TFloorCover& FloorCoverOfItem(int object);
    // A covering edited in its dialog goes back to the list entry it was chosen from.
    void TakeFloorCoverIntoItsEntry();
    // The construction's covering where the list holds none of its name, while it is offered.
    std::optional<TFloorCover> OwnFloorCover;
    // Reads the joist depths and, for roofs, the rain settings into the records.
    void GatherFloorInputs();
    // Shows the joist links, depths, floor covering and rain settings of the records.
    void RefreshFloorFields();
    // Shows or hides the floor-covering and rain panels, the joist groups and the joist
    // picture button by construction type (part of the cavity controls).
    void ShowFloorControls();
    // The unit labels of the joist and rain fields.
    void ShowFloorUnits();
    // The covering's improvement in use by its source, rated and drawn with the measured and
    // calculated ones.
    void UpdateFloorCoverDeltaLabels();
    // The joist dialog and the floor-covering properties dialog; true when closed with OK.
    std::function<bool(QWidget* parent)> ShowJoistDialog;
    std::function<bool(QWidget* parent)> ShowFloorCoverProperties;

    // The element dialogs (element_dialog_openers.cpp): absorber, underlay, joist, floor
    // covering and partition. They run through these services, which tests replace.
    TDialogServices ElementDialogs;
    // Whether the floor-covering dialog shows its advanced groups, from one showing to the next.
    bool FloorCoverAdvancedShown = false;
    void BuildElementDialogButtons();
    void ConnectElementDialogs();
    void BbAbsorberPropertiesClick();
    void BbUnderLayProps1Click(int cavity); // the cavity record 3, 4 or 5
    void DimensionsInput();
    std::array<QPushButton*, 3> BbAbsorberProps{};
    QPushButton* BbAbsorberProperties = nullptr;
    std::array<QPushButton*, 3> BbUnderLayProps{};
    QToolButton* SbSetPartition = nullptr;

    // The leak page beside the picture, with its buttons on the construction pages.
    TLeakPage* LeakPage = nullptr;

    // Prompt for a search text; replaced by tests. Returns false when cancelled.
    std::function<bool(QWidget* parent, QString& text)> AskSearchText;

    // Counters the tests read.
    int CalculationCount() const { return calculations_; }

    // Results after a calculation (results_tables.cpp): the rating panel, the results
    // tables and the ISO / ASTM switch.
    // Fills the rating panel, the results tables, the chart and the description from the
    // last calculation's result.
    void ShowResults();
    void SetEvaluationCriteria();
    void WriteToStringGrid();
    void ChangeEvaluationCriteria();
    void RgEvaluationStandardClick(int item);
    void STC_Rw_ToggleButtonClick();
    void LbFreqRangeClick();
    void SgThirdOctTableKeyUp(int key, bool control);
    // Shows the settings dialog modally on a page (outer page, inner page); replaced by tests.
    std::function<void(QWidget* parent, int outerPage, int innerPage)> ShowSettingsDialog;

    // The one-line description of the construction, also written into MmDescription, and
    // its surface mass in kg/m² as the last calculation assembled it (construction_description.cpp).
    void GenerateDescription(std::string& ConstructionDescription);
    double ConstructionMass();

    // The composite calculator beside the window, made at its first use, and the commands
    // that open it and add the current transmission loss to it (composite_commands.cpp).
    TCompositeTLForm& CompositeCalculator();
    // The name an element added to the composite calculator takes: the project's file
    // name, or the construction's description before the project has a file.
    QString CompositeElementName();
    TCompositeTLForm* CompositeTLForm = nullptr;
    void compositespeedbuttonClick();
    void compositetlClick();
    // Before the program ends: whether to save the composite lines that are in no file;
    // false when the user cancels.
    bool AskToSaveCompositeLines();
    // As the program ends, after its questions: the shown calculator closes, asking
    // whether to keep its data, while the main window is still there.
    void CloseCompositeCalculator();
    // The area of the element added to the composite calculator; replaced by tests.
    std::function<QString(QWidget* parent, const QString& caption, const QString& prompt, const QString& area)>
        AskCompositeArea;
    QAction* CompositeTLCalculator1 = nullptr;
    QAction* AddtoCompositeTLCalculator1 = nullptr;
    QToolButton* compositespeedbutton = nullptr; // the tool button that opens it
    // Beside each construction page's leak button, one that adds the current result.
    std::array<QToolButton*, 7> BBCompositeTLCalc{}; // BBCompositeTLCalc1 .. BBCompositeTLCalc7
    void BuildCompositeButtons();
    // The cross-section (draw_partition.cpp): the last step of every calculation draws the
    // construction into PictureWindow; the drawing keeps the bounds, copy rectangle,
    // receiving face and depth that the picking, copy and report commands read.
    void DrawPartition();
    // The total depth of the construction of the last drawing's kind (m).
    double PartitionDepth() const;
    // Redraws a roof's rain; the timer is never started.
    void TimerRainTimer();
    TCrossSection CrossSection;
    TPictureWindow* PictureWindow = nullptr;
    QTimer* TimerRain = nullptr;
    // The layer material dialog, the property grid opened by a right click on the
    // cross-section, its background colour, pointer position and copy (element_property_commands.cpp).
    // Both dialogs edit copies; the records change only when they close with OK or Close.
    void BbMaterialPropsClick(int panel, int layer);
    void PictureWindowMouseDown(QPoint position, Qt::MouseButton button);
    void PictureWindowMouseMove(QPoint position);
    void PictureWindowDblClick();
    void SbCopyDrawingClick();
    void ShowPropertyGrid(const TPickedElement& element);
    TPick Pick; // the intervals the last right click hit
    QAction* Copyconstructiondrawing = nullptr;
    QToolButton* SbCopyDrawing = nullptr;
    QLabel* SbOrvelPosition = nullptr;
    // The outdoor-to-indoor calculator, a window beside this one (outdoor_indoor_commands.cpp).
    TFmIndoorOutDoorCalc* FmIndoorOutDoorCalc = nullptr;
    QAction* OutdoorToIndoorCalculator1 = nullptr;
    QToolButton* BbIndoorOutdoorCalc = nullptr;
    void ShowOutdoorIndoorCalculator();
    // Before the program ends: whether to save the calculation that is in no file; false
    // when the user cancels.
    bool AskToSaveOutdoorIndoorCalculation();
    // As the program ends, after its questions: the calculator goes without reading its
    // grids again.
    void HideOutdoorIndoorCalculator();
    // The calculator's area and volume in the units now in use (outdoor_indoor_commands.cpp).
    void ShowOutdoorIndoorUnits();
    // The calculator's report on the printer, or in the preview first (outdoor_indoor_commands.cpp).
    void PrintOutdoorIndoorReport(const TOutdoorIndoorReportInputs& inputs, int kind);

    // Clipboard (clipboard_commands.cpp).
    void CutButtonClick();
    void CopyOctaveSpectrumClick();
    void SBBastianCopyClick();
    void SBGraphToClipBoardClick();
    void SbCopyFromGridClick();
    void SbPasteToGridClick();
    // The "Edit cell" switch: the results table takes typing while it is down.
    void SbEditClick();

    // The settings dialog (settings_commands.cpp): opened on a page (-1 keeps the page last
    // shown); what its OK or Apply hands back is put in place and recalculated.
    void SettingsClick(int outerPage = -1, int innerPage = -1);
    void ApplySettings(const TSettingsChoices& choices);
    // Runs the prepared dialog; the default shows it modally. Replaced by tests.
    std::function<void(TOrvelSettings& dialog)> RunSettingsDialog;
    // Listening (listen_commands.cpp): the listen buttons over the picture, the audio source
    // and receiver dialogs, and the auralisation they drive, made at its first use.
    void BuildListenButtons();
    TAuralisation& Auralisation();
    std::unique_ptr<TAuralisation> audio;
    TFormAudioSource* FormAudioSource = nullptr;
    TFmreceiverProperties* FmreceiverProperties = nullptr;
    QWidget* audio_ShowSourcesBox = nullptr;
    QWidget* audio_ListenFilteredBox = nullptr;
    TListenButton* BbListenToSource = nullptr;
    TListenButton* BbListenToReceive = nullptr;
    QProgressBar* AudioLevel = nullptr;
    void BbListenToSourceMouseUp(Qt::MouseButton button);
    void BbListenToReceiveMouseUp(Qt::MouseButton button);
    void AuraliseButtonsOff();
    // Puts the listen boxes beside the picture's faces after a drawing.
    void PlaceListenButtons();
    // Shows the audio source dialog modally; replaced by tests.
    std::function<int(TFormAudioSource& dialog)> RunAudioSourceDialog;
    // The about box (about_commands.cpp), run as the settings dialog is.
    void SbAboutClick();
    std::function<void(TAboutBox& box)> RunAboutBox;
    // The catalogue export (catalogue_export_commands.cpp): the export window, kept for the
    // run so that its choices stay, shown modally for the construction and its last result.
    void SbSONexportClick();
    TFmSONexport& CatalogueExportWindow();
    // The airborne transmission loss the catalogue carries: a floor's is computed with its
    // construction as a ceiling, on a copy, leaving the window's tab and result as they are.
    spectrum CatalogueTransmissionLoss() const;
    // Runs the prepared export window; the default shows it modally. Replaced by tests.
    std::function<int(TFmSONexport& window)> RunCatalogueExport;
    TFmSONexport* FmSONexport = nullptr;
    QToolButton* SbSONexport = nullptr;
    // What the last calculation was asked for.
    TCalculationRequest LastRequest;
    // The batch reference test over the folder of a chosen project file, with its results
    // on the expert "Comparison" page (batch_test_commands.cpp).
    void SbReferenceTestClick();
    // Asks for a project file of the folder to test, starting in `folder`; replaced by
    // tests. An empty name: cancelled.
    std::function<QString(QWidget* parent, const QString& folder)> AskBatchTestFile;

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void FormCreate();
    // The window within the screen's free area, at the size of the last run where it fits.
    void PlaceOnScreen();
    void BuildOutdoorIndoorCalculator();
    void FormShow();
    void FormClose();
    void BuildMenus();
    void BuildWindow();
    void BuildPicture();
    QWidget* BuildResultsArea();
    QWidget* BuildRatingRow(QWidget* parent);
    QWidget* BuildTablePage();
    QWidget* BuildSecondResultsTable(QWidget* parent);
    QWidget* BuildDescriptionPage();
    void BuildClipboardCommands(QMenu* tools);
    void BuildCompositeCommands(QMenu* tools);
    void ClearResultsTables();
    QWidget* BuildGraphPage();
    QWidget* BuildTableButtons();
    void BuildComparisonCommands(QMenu* tools);
    void ShowChartTitles();
    void ConnectHandlers();
    void RegisterNumericField(QLineEdit* field, int group);
    // What the pages ask of the window.
    void RunCalculation() override { Calculate(); }
    void RunGuarded(const std::function<void()>& handler) override { Guarded(handler); }
    void WatchNumericField(QLineEdit* field, FieldGroup group) override
    {
        RegisterNumericField(field, group);
    }
    void SetDefaultConstruction();
    void BuildFileCommands(QMenu* file);
    void ShowProjectName(const QString& name);
    void TakeReferencesFromTable();
    void ShowReferencesInTable();
    // Puts an opened project's construction, pages and choices in place of the window's.
    void TakeProject(TProject project);
    void ShowProjectControls(bool olderLayout);
    // The lining spinners offer the counts the construction's layers hold.
    void OfferLiningCountsOfConstruction();
    void BuildFloorPages();
    void ConnectFloorHandlers();
    void SetDefaultFloorPages();
    bool zGirtNoticeArmed_ = true;
    void MarkUnchanged();
    std::string savedFingerprint_;
    // The project file as this window last read or wrote it, to notice another program's save.
    TWatchedFile watchedFile_;
    void BuildWindowCommands();
    void BuildSettingsCommands();
    void BuildAboutCommands();
    void BuildBatchTestCommands();
    void BuildCatalogueExportCommands();
    void BuildPropertyCommands();
    QString batchTestFolder_;
    QPointer<THelpWindow> helpWindow_;
    int settingsPage_ = 0;
    int settingsInnerPage_ = 0;
    // The controls only expert mode shows.
    void ShowExpertControls();

    void TsPartitionTypeClick();
    void PcConstructionChange(int page);
    void SeNumLinings11Change();
    void RgSoundFieldClick(int item);
    void PaneStep(int pane, int direction);
    void InterlayerStep(int pane, int direction);
    // What the pages show for the construction type and the options alone: a wall's or a
    // ceiling's frame types, the floor's groups, the expert fields and the glazing panes.
    void ShowPagesForType();
    void ShowCavityControls();
    void ClearResults();
    // The calculation driver's views of a result, and of none.
    void ShowNoPrediction(const QString& reason);
    void ShowAccuracy();
    void ShowPanelData();
    void ShowResonances();
    void ShowCalculationWarnings();
    bool LeakOnly();
    // Reads a numeric entry in display units when the user changed it (or `always`); a
    // text that is no number is reported and the field shows `current` again.
    std::optional<double> ReadEntry(QLineEdit* field, bool fraction, double current, bool always = false);
    // The glazing gaps' flow resistivity an expert typed; none: the model's own.
    std::optional<double> ExpertGlazingGapResistance();
    double CheckedEntry(QLineEdit* field, bool fraction, double last);
    // Refuses a typed length (display units) outside its range with a message naming it;
    // the field shows `last` (metres) again with `digits` significant digits.
    void CheckLengthRange(QLineEdit* field, bool fraction, const std::string& name, const TInputRange& range,
                          double last, int digits);
    void RefuseEntry(QLineEdit* field, const QString& message, const QString& shown, bool recordKeeps);
    // A control found by its name once, for controls other pages may or may not have.
    QObject* Named(const QString& name);
    template <typename T> T* NamedControl(const QString& name) { return qobject_cast<T*>(Named(name)); }
    std::map<QString, QObject*> namedControls_;
    void SetListColour(QComboBox* list, bool custom);
    // Fills a layer's list with the entries `accept` takes and takes its first; the reset
    // button of the panel's search is enabled while the list is `filtered`.
    void FillLayerList(int panel, int layer, const std::function<bool(int)>& accept, bool filtered);
    QComboBox* LayerList(int panel, int layer) const;
    int ActivePanel() const;
    int ActiveLayer();
    // Runs a handler; an error it raises is shown, never left to end the program.
    void Guarded(const std::function<void()>& handler);
    // What reloads the lists after a database dialog closed with OK: `refill` fills the
    // window's lists again, `reset` follows.
    TReloadSteps ListReloadSteps(std::function<void()> refill, std::function<void()> reset);
    // A named item at the end of `menu` whose choice runs `handler` guarded.
    QAction* AddGuardedItem(QMenu* menu, const char* name, const QString& text,
                            const std::function<void()>& handler);
    // A named button with its caption and tip at the end of `bar`; a click runs `handler`
    // guarded (none: the button is connected elsewhere).
    QToolButton* AddToolBarButton(QToolBar* bar, const char* name, const QString& text, const QString& tip,
                                  const std::function<void()>& handler = {});

    TOrvelState& state_;
    // The units the window shows, which its settings change.
    TDisplayUnits& units_;
    // The settings kept between runs, which the settings dialog changes.
    TProgramSettings& programSettings_;
    // The stored comparisons and the ratings of the reference spectra the results show.
    TReferenceSpectra& referenceSpectra_;
    // The loaded database lists the window offers, which the reloads refill.
    TLoadedLists& lists_;
    // The interface texts, which a language change fills again.
    TInterfaceTexts& texts_;
    SettingsStore& settings_;
    StartupServices services_;
    TUserLocale locale_;
    std::vector<std::filesystem::path> arguments_;
    bool shown_ = false;
    bool calculating_ = false;
    bool handling_ = false;
    bool liningChangesActive_ = true;
    int calculations_ = 0;
    int returnPage_ = ConstructionPage::Panel1;
    int leftPage_ = ConstructionPage::Panel1;

  public:
    // Controls, named as the window's texts and handlers address them. The construction
    // pages hold their own: panels 1..4 and frames 1..3 from 0.
    QFrame* Panel1 = nullptr; // the picture area above the pages
    TPictureSplitter* SpPicture = nullptr; // between the picture and the pages: the picture's height
    QTabBar* TsPartitionType = nullptr;
    QTabWidget* PcConstruction = nullptr;
    std::array<QWidget*, ConstructionPage::Count> Pages{};
    std::array<TPanelPage*, 4> PanelPages{};
    std::array<TFramePage*, 3> FramePages{};
    TGlazingPage* GlazingPage = nullptr;
    TFacingPage* FacingPage = nullptr;
    TFloorCoveringPage* FloorCoveringPage = nullptr;
    std::array<QGroupBox*, 3> GbJoistProperties{};
    std::array<QLabel*, 2> LbFloorBeamType{}; // LbFloorBeamType1, LbFloorBeamType2
    QLabel* FloorJoistDepthLabel = nullptr;
    QLineEdit* EdFloorJoistDepth = nullptr;
    QLabel* Label45 = nullptr;
    QCheckBox* CheckBoxLinktoAirGap = nullptr;
    QPushButton* FloorJoistButton = nullptr;
    QLabel* LbFloorJoistDepth2 = nullptr;
    QLineEdit* EdFloorJoistDepth2 = nullptr;
    QLabel* Label7 = nullptr;
    QCheckBox* CbLinkToAirgap2 = nullptr;
    QLineEdit* EdFloorJoistDepth3 = nullptr;
    QCheckBox* CbLinkToAirgap3 = nullptr;
    QToolButton* BbJoistPicture = nullptr;
    QMenu* PoMnJoist = nullptr;
    QAction* MiSolid = nullptr;
    QAction* MiEngJoist = nullptr;
    QAction* MiPosiJoist = nullptr;
    QAction* MiLVL = nullptr;
    // The rain panel of roofs.
    TRainPage* RainPage = nullptr;
    QWidget* PnSTC = nullptr;
    QLabel* LbSTC = nullptr;
    QLabel* ShAccuracy = nullptr; // coloured by the expected accuracy, its hint says how good
    QStatusBar* SbOrvel = nullptr;
    QLabel* SbOrvelMass = nullptr;
    QLabel* SbOrvelSize = nullptr;
    QLabel* LbCp = nullptr;
    QLabel* LbCtr = nullptr;
    QLabel* LbFreqRange = nullptr;
    QLabel* LbDntw = nullptr;
    QLabel* LbDnTAtr = nullptr;
    QToolButton* STC_Rw_ToggleButton = nullptr;
    QGroupBox* GbAccuracy = nullptr;
    QLabel* LbAccuracy = nullptr;
    QTabWidget* PcResults = nullptr;
    TResultsChart* Chart1 = nullptr;
    QCheckBox* CBAutoscale = nullptr;
    QToolButton* SbSetRef1Table = nullptr;
    QToolButton* SbSetRef2Table = nullptr;
    QToolButton* SbSetComp1Table = nullptr;
    QToolButton* SbSetComp2Table = nullptr;
    QToolButton* SbSetComparison1 = nullptr;
    QToolButton* SbSetComparison2 = nullptr;
    QAction* SetComparison1 = nullptr;
    QAction* SetComparison21 = nullptr;
    QAction* MiClearComparisons = nullptr;
    QTableWidget* SgThirdOctTable = nullptr;
    QTableWidget* OctTable = nullptr;
    QToolButton* SbCopyFromGrid = nullptr;
    QToolButton* SbPasteToGrid = nullptr;
    QToolButton* SbEdit = nullptr;
    QWidget* Panel5 = nullptr;
    QLabel* LbResults = nullptr;
    QTableWidget* ThirdOctaveTable2 = nullptr;
    QPlainTextEdit* MmDescription = nullptr;
    QAction* CopytoClip = nullptr;
    QAction* CopyOcttoClip = nullptr;
    QAction* CopytoBastian = nullptr;
    QAction* CopygraphtoClip = nullptr;
    QToolButton* CutButton = nullptr;
    QToolButton* SBBastianCopy = nullptr;
    QToolButton* SBGraphToClipBoard = nullptr;
    QLineEdit* TxtJobNo = nullptr;
    QLineEdit* TxtJobName = nullptr;
    QLineEdit* TxtInitials = nullptr;
    QGroupBox* GbCalcSettings = nullptr;
    TRadioGroup* RgSoundField = nullptr;
    TRadioGroup* RgEvaluationStandard = nullptr;
    QCheckBox* CbFlankingLimit = nullptr;
    QWidget* PnIncAngle = nullptr; // the incident angle of a free field
    QSpinBox* SeIncidentAngle = nullptr;
    std::array<QAction*, 5> RecentFile{};
    QAction* Exit1 = nullptr;
    QAction* Calculate1 = nullptr;
    QAction* Copy121 = nullptr;
    QAction* MiEditor = nullptr;
    QAction* New1 = nullptr;
    QAction* Open1 = nullptr;
    QAction* Save2 = nullptr;
    QAction* SaveAs1 = nullptr;
    QAction* Reset1 = nullptr;
    QToolButton* SbXMLOpen = nullptr;
    QToolButton* SbXMLWrite = nullptr;
    QToolButton* ClearButton = nullptr;
    TRadioGroup* RgScreenResolution = nullptr;
    QAction* Help2 = nullptr;
    QToolButton* SbHelp = nullptr;
    QPushButton* BbHelpConnections = nullptr;
    QAction* MiPrinterSetup = nullptr;
    QPushButton* BtBrunskog = nullptr;
    QAction* Settings1 = nullptr;
    QToolButton* SbSettings = nullptr;
    QAction* HelpAboutORVEL1 = nullptr;
    QToolButton* SbAbout = nullptr;
    QToolButton* SbReferenceTest = nullptr;
    QAction* SbReferenceTestAction = nullptr; // shows the tool button in the tool bar
    // The expert "Comparison" page of the results, which the batch reference test fills.
    TBatchTestPage* BatchTestPage = nullptr;
};
