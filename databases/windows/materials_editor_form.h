#pragma once

// The materials editor: five pages (materials, profiles, glazing, floor coverings,
// absorbers), each showing the program's list or the user's list in a grid with the
// selected record's fields beside it. The editor works on lists of its own, read from
// the list files each time it is shown; the opener reloads the databases after OK.

#include "databases/editor_lists.h"
#include "databases/editor_state.h"
#include "databases/list_editing.h"
#include "databases/list_undo.h"
#include "databases/windows/display_slots.h"
#include "engine/country_setting.h"
#include "engine/display_units.h"
#include "engine/program_state.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct TFileLocations;
struct TInputRange;
struct TInterfaceTexts;
struct TAgreedOverwrites;
struct TListFileFailure;
class TLabeledEdit;
class TDisplayPanel;
class TTextureForm;
class TFMRegionSettings;
class TFMMaterialRegionsProperty;
class TFmMaterialsEditorSearch;
class SettingsStore;
class QChartView;
class QLineSeries;
class QChart;
class QPrinter;
class TForm4;
class TProgressBarForm;
struct TMaterialsReport;

// The help topic of the editor.
inline constexpr int MaterialsEditorHelpTopic = 620;

class TMaterialsEditorForm : public QDialog {
    Q_OBJECT
  public:
    // The editor works on `state`, which outlives it: its lists, filters and undo history
    // stay there from one showing to the next. It reads and writes the list files `files`
    // names (kept, not copied: the user-list dialog may move them). `units` are those the fields show values in
    // while the editor is open; `options` say whether expert mode opens protected records and
    // whether printed lists carry the user's logo; `texts` are the interface texts it speaks in
    // (kept, not copied: a language change reaches it).
    TMaterialsEditorForm(TEditorState& state, SettingsStore& settings, const TFileLocations& files,
                         const TDisplayUnits& units, const TProgramOptions& options, const TInterfaceTexts& texts,
                         QWidget* parent = nullptr);
    ~TMaterialsEditorForm() override;

    // The English captions and hints, from the interface texts `t` where they are its
    // entries; the language routines put their own over them.
    void SetEnglishTexts(const TInterfaceTexts& t);

    // The colour and texture of each face the display panels show.
    TDisplaySlots DisplaySlots{};

    // The colour chooser of the display panels (the platform's colour dialog unless
    // replaced); an empty result means the user cancelled.
    std::function<std::optional<QColor>(const QColor& start)> ChooseColour;

    // The file dialogs (the platform's unless replaced): the chosen path, or nothing when
    // the user cancelled. `start` is the file name the dialog offers.
    std::function<std::optional<QString>(const QString& start)> ChooseOpenFile;
    std::function<std::optional<QString>(const QString& start)> ChooseSaveFile;

    // Opens the program's help at a topic; the opener gives it (the Help menu needs it).
    std::function<void(int topic)> ShowHelp;

    // The program's progress window, which loading and saving the lists report in; the
    // opener gives it (none: no progress is shown).
    TProgressBarForm* ProgressWindow = nullptr;

    // Set when list files were saved or the region settings were opened while shown.
    bool ReloadOrvelFilesOnClose = false;

    // --- the printed list (materials_editor_print.cpp)
    // File > Print: the list of the active page on the printer, after the print options.
    void Print1Click();
    // File > Print preview: the list in the preview; printed when the preview asks to.
    void PrintPreview1Click();
    // What the printed list shows: the active page's records as the grid shows them.
    TMaterialsReport MaterialsReport() const;
    // The print options and the preview, shown modally; replaced by tests.
    std::function<bool(QWidget* parent, QPrinter& printer)> AskPrintOptions;
    std::function<int(TForm4& preview)> RunPreview;
    // The printer the list goes to; made at the first print unless the opener gives its own.
    std::shared_ptr<QPrinter> Printer;
    // What the opener knows: the floor the floor coverings are rated on, on their page and
    // in the printed list (a 2.4 m square floor until the opener gives its own), and the
    // custom logo file the reports use when the settings ask for it.
    TPartition RatingFloorPartition;
    TJoist RatingFloorJoist;
    std::string CustomLogoFile;
    // The program's region: the list prints on Letter paper in the USA and Canada when no
    // printer is installed.
    CountrySetting Region = CountrySetting::Australia;

    // --- fields routines: show the record of grid row Row
    void UpdateMaterialsFields(int Row);
    void UpdateProfileFields(int Row);
    void UpdateGlazingFields(int Row);
    void UpdateFloorCoverFields(int Row);
    void UpdateAbsorptionFields(int Row);
    // --- data routines: store the page into the current record
    void UpdateMaterialsData();
    void UpdateProfileData();
    void UpdateGlazingData();
    void UpdateFloorCoverData();
    void UpdateAbsorptionData();

    // --- control states
    // A sandwich's core and second skin on the materials or the glazing page: on for a sandwich,
    // off for a single sheet (their tabs stay open to look at); their swatches show only while on.
    void SwitchSandwichFaces(MEListCategory kind, bool on);
    // The delete button and menu item.
    void OfferDelete(bool offered);
    void EnableSideA();
    void DisableSideA();
    void EnableTrapezoidal();
    void EnableCorrugated();
    void EnableCompositeSteelFloor();
    void DisableInsulationProfile();
    void DisableInsulation();
    void EnableProfile();
    void DisableProfile();
    void EnableGlazingSideA();
    void DisableGlazingSideA();
    void DisableGlazing();
    // The floor-covering page's fields and labels, all but its chart.
    void SetFlooringFieldsEnabled(bool enabled);
    void EnableFlooring();
    void DisableFlooring();
    void DisableFloorCoverMeasured();
    void DisableFloorCoverElastic();
    void DisableFloorCoverDoubleElastic();
    void DisableFloorCoverCha();
    void EnableAbsorption();
    void DisableAbsorption();
    // The expert's controls of a page: its record's security setting, manufacturer and search
    // (and the absorber's category), shown or hidden.
    void ShowExpertControls(MEListCategory kind, bool shown);
    void RefreshUpDownSBs(int R);
    void SetStringGridColWidth(QObject* Sender);
    void ChangeProfileType(MatType ProfileShape);

    // --- grids, lists and pages
    void UpdateStringGrids();
    void TFEPageControlChange();
    void CBCoreTypeChange();
    void CBGlazingCoreTypeChange();

    // --- commands
    // Writes the ten list files; false (after telling the user) when any could not be written
    // or the user chose not to replace lists another program has saved meanwhile.
    bool SaveAllLists();
    // When the user changed lists that another program has saved since the editor read
    // them, asks whether to replace them: nothing when the user says no.
    std::optional<TAgreedOverwrites> AskToReplaceChangedFiles();
    // Asks, file by file, whether to replace the list files the editor could not read whose
    // list the user changed: `agreed` with each Yes added.
    TAgreedOverwrites AskToReplaceUnreadableFiles(TAgreedOverwrites agreed);
    // The failures of the load when the editor is shown, each with the restores that can
    // bring its file back.
    QString LoadFailuresText(const std::vector<TListFileFailure>& failures) const;
    void UndoRedo(bool undo);
    void Save1Click();
    void BTOkClick();
    void BTCancelClick();
    void Exit1Click();
    void Regions1Click();
    // Help: the help at the editor's topic.
    void Help1Click();

    // --- editing commands (each takes one undo step)
    void SBInsertClick();
    void SBDeleteClick();
    void DuplicateClick(MEListCategory kind);
    void MoveClick(MEListCategory kind, bool up);
    void LockClick(MEListCategory kind);
    void CopyToSideClick(bool toSideA);
    // --- band table of floor coverings
    void SBFloorCoverCopyClick();
    void SBFloorCoverPasteClick();
    // --- display toggles and search
    void RegionShowClick(MEListCategory kind);
    void FloorCoverShowAdvancedClick();
    void BTShowAdvancedClick();
    void BTGlazingShowAdvancedClick();
    void ChartSeriesClick();
    void ChangeMaterialProfileClick();
    void ToggleMaterialProfileShow();
    void ColourNumberShowClick();
    void SearchClick(MEListCategory kind);
    void ResetSearchClick(MEListCategory kind);
    void FocusStringGrids();
    // --- files
    void Import1Click();
    void Export1Click();
    void Backup1Click();
    void RestoreFromBackUp1Click();
    void RestoreFactoryClick(MEListCategory kind);
    void RestoreALL1Click();

    // The grid row of each page (from 1).
    int CurrentRow(MEListCategory kind) const;
    MEListCategory ActiveKind() const;

    // --- window
    QMenuBar* MainMenu;
    QMenu *File1, *Edit1, *Tools1, *OrvelFactorySettings1;
    QAction *Save1, *Print1, *PrintPreview1, *Exit1;
    QAction *Undo1, *Redo1, *Insert1, *Delete1, *Moveup1, *Movedown1, *Lock1;
    QAction *Regions1, *Import1, *Export1, *BackupActiveFile1, *RestoreFromBackUp1, *Help1;
    std::array<QAction*, MEListCategoryCount> RestoreFactoryActions{}; // RestoreORVELInsulationmaterials1 ...
    QAction* RestoreALL1;
    QToolButton *SBUndo, *SBRedo, *SBInsert, *SBDelete, *SBRegionSettings;
    QTabWidget* TFEPageControl;
    QWidget *InsulationTab, *ProfileTab, *GlazingTab, *FloorCoverTab, *AbsorptionTab;
    QPushButton *BTOk, *BTCancel;

    // --- per page
    struct TPageControls {
        QToolButton* UserListButton = nullptr;
        QToolButton* OrvelListButton = nullptr;
        QButtonGroup* ListButtons = nullptr;
        QTableWidget* Grid = nullptr;
        QLabel* CountLabel = nullptr;
        QToolButton* UpButton = nullptr;
        QToolButton* DownButton = nullptr;
        TLabeledEdit* NameEdit = nullptr;
        QToolButton* LockButton = nullptr;
        QToolButton* DuplicateButton = nullptr;
        QLabel* SecurityLabel = nullptr;
        QToolButton* RegionShowButton = nullptr;
        QListWidget* RegionList = nullptr;
        QListWidget* ExpertSecurity = nullptr;
        QLabel* ExpertSecurityLabel = nullptr;
        TLabeledEdit* ManufacturerEdit = nullptr;
        QGroupBox* SearchGroup = nullptr;
        QPushButton* SearchButton = nullptr;
        QPushButton* ResetSearchButton = nullptr;
    };
    std::array<TPageControls, MEListCategoryCount> Pages;

    TLabeledEdit *LEMaterialName, *LEProfileName, *LEGlazingName, *LEFloorCoverName, *LEAbsorptionName;

    // materials
    QComboBox *CBMaterialType, *CbMaterialCategory;
    QLabel *LBMaterialType, *LbMaterialCategory;
    QTabWidget* PCMaterial;
    QWidget *SideATab, *CoreTab, *SideBTab, *MaterialProfileTab;
    TLabeledEdit *LESideADensity, *LESideAYoungs, *LESideAThickness, *LESideADamping,
        *LESideAOrthotropicRatio, *LESideAAnisotropicRatio, *LESideAPoissonsRatio;
    QLabel *LBSideAFCMValueAndUnits, *LBSideAColour;
    QLineEdit* EDSideAColourNumber;
    TDisplayPanel* PanelSideADisplay;
    QPushButton* BTSideATexture;
    QToolButton* SBCopyToSideB;
    QComboBox* CBCoreType;
    QLabel *LBCoreType, *LBDilFreq, *LBCoreColour;
    TLabeledEdit *LECoreDensity, *LECoreThickness, *LECoreModulus, *LECoreEta, *LECorePlateau,
        *LECorePoissonsRatio;
    QLineEdit* EDCoreColourNumber;
    TDisplayPanel* PanelCoreDisplay;
    QPushButton* BTCoreTexture;
    TLabeledEdit *LESideBDensity, *LESideBThickness, *LESideBYoungs, *LESideBDamping, *LESideBPoissonsRatio;
    QLabel *LBSideBFCMValueAndUnits, *LBSideBColour;
    QLineEdit* EDSideBColourNumber;
    TDisplayPanel* PanelSideBDisplay;
    QPushButton* BTSideBTexture;
    QToolButton* SBCopyToSideA;
    QLabel *LBMaterialProfileName, *MaterialProfileImage;
    QComboBox* CBMaterialProfile;
    QPushButton* BTChangeMaterialProfile;
    TLabeledEdit *EDMaterialProfileHeight, *EDMaterialProfilePeriod, *EDMaterialProfileRibWidth,
        *EDMaterialProfileValleyWidth;

    // profiles
    QGroupBox* GBProfile;
    QLabel* LBProfileType;
    QComboBox* CBProfileType;
    QRadioButton *RBProfileFlat, *RBProfileCorrugated, *RBProfileTrapezoidal, *RbProfileCompositeSteel;
    TLabeledEdit *EDCorrugatedPeriod, *EDCorrugatedHeight, *EDTrapezoidalPeriod, *EDTrapezoidalHeight,
        *EDTrapezoidalRib, *EdTrapezoidalValley;
    QLabel* ProfileImage;

    // glazing
    QComboBox* CBGlazingType;
    QLabel* LBGlazingType;
    QTabWidget* PCGlazing;
    QWidget *GlazingSideATab, *GlazingCoreTab, *GlazingSideBTab;
    TLabeledEdit *LEGlazingSideADensity, *LEGlazingSideAYoungs, *LEGlazingSideAThickness,
        *LEGlazingSideADamping, *LEGlazingSideAOrthotropicRatio, *LEGlazingSideAPoissonsRatio;
    QLabel *LBGlazingSideAFCMValueAndUnits, *LBGlazingSideAColour;
    QLineEdit* EDGlazingSideAColourNumber;
    TDisplayPanel* PanelGlazingSideADisplay;
    QPushButton* BTGlazingSideATexture;
    QToolButton* SBGlazingCopyToSideB;
    QComboBox* CBGlazingCoreType;
    QLabel *LBGlazingCoreType, *LBGlazingDilFreq, *LBGlazingCoreColour;
    TLabeledEdit *LEGlazingCoreDensity, *LEGlazingCoreThickness, *LEGlazingCoreModulus, *LEGlazingCoreEta,
        *LEGlazingCorePlateau, *LEGlazingCorePoissonsRatio;
    QLineEdit* EDGlazingCoreColourNumber;
    TDisplayPanel* PanelGlazingCoreDisplay;
    QPushButton* BTGlazingCoreTexture;
    TLabeledEdit *LEGlazingSideBDensity, *LEGlazingSideBThickness, *LEGlazingSideBYoungs,
        *LEGlazingSideBDamping, *LEGlazingSideBPoissonsRatio;
    QLabel *LBGlazingSideBFCMValueAndUnits, *LBGlazingSideBColour;
    QLineEdit* EDGlazingSideBColourNumber;
    TDisplayPanel* PanelGlazingSideBDisplay;
    QPushButton* BTGlazingSideBTexture;
    QToolButton* SBGlazingCopyToSideA;
    std::array<MatType, 2> GlazingTypeTable{MatType::Isotropic, MatType::ElasticCore};

    // floor coverings
    QComboBox *CBFlooringType, *CBFloorCoverHasUnderlay, *CBFloorCoverGeneralHasUnderlay, *CBBaseFloorType;
    QLabel *LBFlooringType, *LBBaseFloorType, *LBFloorCoverSource, *LBFloorCoverHasUnderlay,
        *LBFloorCoverGeneralHasUnderlay;
    QGroupBox* RGFloorCoverSource;
    QRadioButton *RBFloorCoverMeasured, *RBFloorCoverCalculated;
    QTabWidget *PCFloorCover, *PCFloorCoverDetail;
    QWidget *FloorCoverDetailTab, *FloorCoverChartTab, *FloorCoverTableTab, *FloorCoverGeneralTab,
        *FloorSurfaceTab, *UnderlayTab;
    TLabeledEdit *LEFloorCoverGeneralThickness, *LEUnderlayGeneralThickness, *LEFloorCoverThickness,
        *LEUnderlayThickness, *LEFloorCoverDensity, *LEUnderlayDensity, *LEFloorCoverYoungs,
        *LEUnderlayYoungs, *LEFloorCoverDamping, *LEUnderlayDamping, *LEFLoorCoverOrthoRatio;
    QGroupBox *GBFloorCoverAdvanced, *GBUnderlayAdvanced;
    QLabel *LBFloorCoverColour, *LBUnderlayColour, *LBDeltaLw, *LBCalculatedDeltaLw, *LBFloorCoverResFreq,
        *LBFloorCoverCalcHints;
    QLineEdit *EDFloorCoverColourNumber, *EDUnderlayColourNumber;
    TDisplayPanel *PanelFloorCoverDisplay, *PanelUnderlayDisplay;
    QPushButton *BTFloorCoverTexture, *BTUnderlayTexture;
    QTableWidget* SGFloorData;
    QToolButton *SBFloorCoverEdit, *SBFloorCoverCopy, *SbFloorCoverPaste;
    QPushButton *BTFloorCoverShowAdvanced, *BTUnderlayShowAdvanced;
    QGroupBox *GBSideAAdvanced, *GBCoreAdvanced, *GBSideBAdvanced;
    QGroupBox *GBGlazingSideAAdvanced, *GBGlazingCoreAdvanced, *GBGlazingSideBAdvanced;
    QPushButton *BTSideAShowAdvanced, *BTCoreShowAdvanced, *BTSideBShowAdvanced;
    QPushButton *BTGlazingSideAShowAdvanced, *BTGlazingCoreShowAdvanced, *BTGlazingSideBShowAdvanced;
    // The nine "..." buttons that show and hide the colour numbers (SBSideAShowColourNumber ...).
    std::array<QToolButton*, 9> ColourNumberButtons{};
    // Its axes' titles are held on the view (widgets/chart_axis_titles.h).
    QChartView* FloorCoverChart;
    QCheckBox *CBChartMeasured, *CBChartCalculated;

    // absorbers
    QComboBox* CbAbsorptionCategory;
    QLabel *LbAbsorptionCategory, *LBAbsorptionColour;
    QGroupBox* GBAbsorption;
    TLabeledEdit *LEAbsorptionDensity, *LEAbsorptionDamping, *LEAbsorptionThickness;
    QLineEdit* EDAbsorptionColourNumber;
    TDisplayPanel* PanelAbsorptionDisplay;
    QPushButton* BTAbsorptionTexture;

    TTextureForm* TextureForm;
    TFMRegionSettings* RegionSettingsForm;
    TFMMaterialRegionsProperty* MaterialRegionsForm;
    TFmMaterialsEditorSearch* SearchForm;

  protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

  private:
    void FormCreate();
    void FormShow();
    void BuildLayout();
    void BuildMaterialsPage();
    void BuildProfilesPage();
    void BuildGlazingPage();
    void BuildFloorCoverPage();
    void BuildAbsorptionPage();
    void BuildDisplayToggles();
    void BuildCommonPageControls(MEListCategory kind, QWidget* page, const char* prefix,
                                 const char* nameEdit);
    void ConnectHandlers();

    void ListButtonClick(MEListCategory kind);
    // Selects the page's first row without re-entering the selection handler and shows it.
    void ShowFirstRow(MEListCategory kind);
    void GridSelect(MEListCategory kind, int row);
    void ShowFields(MEListCategory kind, int row);
    void StoreData(MEListCategory kind);
    void UpdateCounterLabel(MEListCategory kind, int row);
    void BuildView(MEListCategory kind);
    int ViewLast(MEListCategory kind) const;
    int RecordIndex(MEListCategory kind, int row) const;
    void PushUndo();
    // The undo and redo buttons and menu items offered when there is a step to take.
    void ShowUndoState();
    TListPosition CurrentPosition() const;
    // After a command: the grids refreshed, the result's row selected and shown, a refusal told.
    void AfterEdit(MEListCategory kind, const TEditResult& result);
    void AfterSearch(MEListCategory kind);
    void ShowToggleCaptions();
    // Flips the display flag `shown`: the toggles show their new captions, the grid has the focus again.
    void FlipToggle(bool& shown);
    std::array<QLineEdit*, 9> ColourNumberEdits() const;
    void ShowImportedList(MEListCategory kind, int list, int row);
    void AfterRestore(MEListCategory kind);
    // Runs a factory restore, after which the kind's page shows the program list, even
    // when a factory file was refused (told once the page is in line).
    void RestoreFactoryAndShow(MEListCategory kind, const std::function<void()>& restore);
    void ApplySecurityFrame(MEListCategory kind, std::uint8_t security);
    void ShowRegionFlags(MEListCategory kind);
    void RegionListClick(MEListCategory kind);
    void ExpertSecurityClick(MEListCategory kind, int item);
    void TextureClick(int colourSlot, MEListCategory kind);
    void PanelClick(int colourSlot, MEListCategory kind);
    void FillCoreFields(bool glazing);
    // The controls a plate's side A, core and side B show in on the materials or the glazing
    // page, with the decimals that differ between them; shown and stored alike on both pages.
    // Side A's tab also holds the plate's ratios; side B has none, the glazing page no anisotropic one.
    struct TSkinFields {
        QWidget* Tab;
        QLineEdit* Density;
        QLineEdit* Youngs;
        QLabel* Coincidence;
        QLineEdit* Thickness;
        QLineEdit* Damping;
        QLineEdit* OrthotropicRatio;
        QLineEdit* AnisotropicRatio;
        QLineEdit* PoissonsRatio;
        QLabel* ColourLabel;
        QLineEdit* ColourNumber;
        QWidget* Panel;
        QPushButton* Texture;
        int Slot; // the colour's display slot; the texture's is the next
        int DensityDecimals;
        int ThicknessDecimals;
        int ThicknessPrecision; // significant digits
    };
    struct TCoreFields {
        QWidget* Tab;
        QComboBox* Type;
        QLabel* TypeLabel;
        QLineEdit* Density;
        QLineEdit* Thickness;
        QLineEdit* Modulus;
        QLineEdit* Eta;
        QLineEdit* Plateau;
        QLineEdit* PoissonsRatio;
        QLabel* ColourLabel;
        QLineEdit* ColourNumber;
        QWidget* Panel;
        QPushButton* Texture;
        QLabel* Dilatation;
        int Slot; // the colour's display slot; the texture's is the next
        int ThicknessDecimals;
    };
    struct TPlateFields {
        TSkinFields SideA;
        TCoreFields Core;
        TSkinFields SideB;
        QToolButton* CopyToSideA;
        QToolButton* CopyToSideB;
    };
    TPlateFields PlateFields(MEListCategory kind) const;
    void ShowPlate(const TPlateFields& fields, const TPlate& plate);
    void StorePlate(const TPlateFields& fields, TPlate& plate);
    void ShowSkin(const TSkinFields& fields, const TPlate& plate, const TSheetMaterial& skin);
    void StoreSkin(const TSkinFields& fields, TPlate& plate, TSheetMaterial& skin);
    // The ratings of a covering's improvement in use, calculated and measured, of the kind
    // the evaluation standard asks for; the word that names them ("ΔIIC" or "ΔLw").
    struct TCoverRatings {
        int InUse = 0;
        int Calculated = 0;
        int Measured = 0;
    };
    TCoverRatings CoverRatings(const TFloorCover& cover) const;
    QString CoverRatingWord() const;
    // Computes the covering's calculated improvement and resonance on the rating floor;
    // when its properties give none, zeroes them and returns why.
    std::optional<std::string> CalculateCoverImprovement(TFloorCover& cover) const;
    void SetFloorCoverTable(const TFloorCover& cover, const TCoverRatings& ratings);
    void SGFloorDataSetEditText(int row, int column);
    // Stores the measured column of the band table into the floor covering, as one undo step.
    void StoreMeasuredBands();
    // Puts the rating of the covering's measured improvement under the measured column.
    void ShowMeasuredRating(const TFloorCover& cover);
    void SetSecurityLabel(QLabel* label, const std::string& text);
    // The value of a field the user changed stored into `target` (times `multiply`, divided
    // by `divide`, refused outside `range`), read in the user's number format.
    void StoreReal(const QLineEdit* edit, double& target, const TInputRange& range, double multiply = 1,
                   double divide = 1) const;
    // What a page does to its fields for each editing right of its record.
    struct TPageLocks {
        std::function<void()> Open;        // an editable record
        std::function<void()> OpenExpert;  // a protected record in expert mode
        std::function<void()> Close;       // a locked or protected record
        std::function<void()> CloseExpert; // a protected record, before Close
    };
    void ApplyRecordSecurity(int index, std::uint8_t security, QLabel* label, const TPageLocks& locks);
    // The record's name in its page's name field, in the colour of the list the page shows.
    void ShowName(MEListCategory kind, const std::string& name);
    // What frames a page's fields: the record's lock and security checks, the controls its editing
    // rights leave open (`locks`), its regions and its count line for grid row `row`.
    void ShowRecordFrame(MEListCategory kind, int index, std::uint8_t security, int row,
                         const TPageLocks& locks);

    // Runs a handler that stores or shows, once at a time; an error is shown, not passed on.
    template <typename Handler> void Guarded(Handler handler);
    // Connects `signal` of `sender` to `handler`, run as Guarded runs it.
    template <typename Sender, typename Signal, typename Handler>
    void OnSignal(Sender* sender, Signal signal, Handler handler);

    TEditorState& state_;
    TAllLists& lists_;
    TMaterialsListUndoRedo& undo_;
    TMaterialsFilter& filter_;
    TListsOnDisk& onDisk_;
    SettingsStore& settings_;
    const TFileLocations& files_;
    const TDisplayUnits units_;
    const TProgramOptions& options_;
    const TInterfaceTexts& texts_;
    bool busy_ = false;
};
