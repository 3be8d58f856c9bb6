#pragma once

// The outdoor-to-indoor calculator: the level outside a facade (incident grid), the path
// through one of five facade elements (transmission loss, facade shape, area) and the
// receiving room (volume, reverberation times), with the room level per band, each
// element's share of it, D2m,nT and single numbers, a chart, and the ".orz" file. It owns
// its calculation as a value; dialogs for source spectra, facade shapes, settings and
// typical reverberation times sit beside it.

#include "tools/outdoor_indoor/band_columns.h"
#include "tools/outdoor_indoor/outdoor_indoor_calculation.h"
#include "tools/outdoor_indoor/outdoor_indoor_data.h"
#include "tools/outdoor_indoor/outdoor_indoor_report.h"

#include "engine/calculation_result.h"
#include "engine/display_units.h"
#include "engine/watched_file.h"

#include <QMainWindow>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <string>

class QAction;
class QDialog;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabBar;
class QTableWidget;
class QToolButton;
class QWidget;
class TFmFacadeFactors;
class TFmRT;
class TFmSettings;
class TFmSourceSpectrumcalculator;
class TOutdoorIndoorChart;

// Report kinds of the report writer: printer and preview.
inline constexpr int OutdoorIndoorPrintKind = 8;
inline constexpr int OutdoorIndoorPreviewKind = 9;

class TFmIndoorOutDoorCalc : public QMainWindow {
    Q_OBJECT
    // CalcTexts as the language rows reach them.
    Q_PROPERTY(QStringList CalcTexts READ CalcTextList WRITE SetCalcTextList)
  public:
    // `noiseCriteria` is the program's criterion setting (4 dBA, 5 NC, 6 PNC, 7 NR), which
    // the calculator's settings change. `units` are the program's, which its settings may
    // change while the window is open, with the decimal separator of the user's number
    // format; `texts` the interface texts, which a language change fills again. `setTexts`
    // gives the window and each of its dialogs their texts as they are built.
    TFmIndoorOutDoorCalc(std::uint8_t& noiseCriteria, const TDisplayUnits& units,
                         const TInterfaceTexts& texts, const std::function<void(QWidget* window)>& setTexts,
                         QWidget* parent = nullptr);
    ~TFmIndoorOutDoorCalc() override;

    // The calculation the window shows and edits.
    TOutdoorIndoorCalc OutdoorIndoorData;
    // What the last calculation found beside it.
    TOutdoorIndoorResults Results;
    // Whether the window shows results that belong to its inputs.
    bool ResultsValid = false;
    // The next Save asks for a file name.
    bool SaveAsNeeded = true;
    // The element the path panel shows, 0 to 4.
    int CurrentElement = 0;
    // The band columns of the grids for the calculation's bandwidth.
    TBandColumns Columns;
    // The file the status bar names; empty for a calculation not yet saved or opened.
    QString FileName;
    // The window's language texts (row labels, criterion label, file-name label, the
    // bandwidth question).
    std::array<std::string, 10> CalcTexts;
    // The same as a list; setting it relabels the grids and the file-name panel.
    QStringList CalcTextList() const;
    void SetCalcTextList(const QStringList& texts);
    // The name of the standard source last taken for the incident level, which labels its
    // row in place of CalcTexts[1]; empty until one is taken.
    QString IncidentSource;

    // The main window's current result, for "Get TL"; set by the program.
    std::function<TCalculationResult()> MainResult;
    // The report writer, given the page data and a report kind; while unset, print and
    // preview are not offered.
    std::function<void(const TOutdoorIndoorReportInputs& inputs, int reportKind)> PrintReport;
    // Prompts and modal dialogs; replaced by tests. An empty name: cancelled.
    std::function<QString(QWidget* parent, const QString& name)> AskOpenFileName;
    std::function<QString(QWidget* parent, const QString& name)> AskSaveFileName;
    std::function<int(QDialog& dialog)> ExecDialog;

    // A new calculation (octave bands, one element of 10 m²); the grids are not touched.
    void Initialise();
    // The grids' row labels and the criterion label from CalcTexts.
    void GetLanguageStrings();
    // Lays the grids out for the calculation's bandwidth.
    void ChangeBandwidth();
    // Reads what the user changed in the fields and the input cells into the calculation;
    // a value left as shown keeps the value it stands for. A cell that is not a number or
    // is outside its plausible range raises EngineError and changes nothing; a refused
    // area or volume keeps its value, makes the answer false and is reported unless
    // `reportRefusals` is false.
    bool GetDataFromForm(bool reportRefusals = true);
    // Calculates the composite, the room levels and the contribution of every element (the
    // current one last); a refusal is reported and leaves the results blank.
    bool Recalculate();
    // Shows the calculation, and its results while they are valid.
    void PutDataOnForm();
    // Empties the room-level rows and the current element's series until the next calculation.
    void BlankResults();
    // After the program's units changed: an area or volume typed and not yet read is read in
    // the unit its field showed, then both fields show their values in the units now in use.
    void ShowUnits();
    // The label of the single-number column: the criterion in use.
    QString CriterionLabel() const;
    // The page data of the report for the calculation as it is shown.
    TOutdoorIndoorReportInputs ReportInputs() const;

    // Commands.
    void NewClick();
    void OpenClick();
    // Opens a file; a file that cannot be read is reported and changes nothing.
    bool OpenFile(const QString& name);
    void SaveClick();
    void SaveAsClick();
    // Whether the calculation differs from the one last saved, opened or begun anew; what
    // was typed is read first, and what cannot be read counts as a change.
    bool HasUnsavedCalculation();
    // Before the program ends: asks to save such a calculation (Save, Discard or Cancel)
    // and says whether to go on.
    bool AskToSaveCalculation();
    void CalcClick();
    void PrintClick();
    void PrintPreviewClick();
    void CopyClick();
    void PasteClick();
    void CopyGraphClick();
    void SettingsClick();
    void GetRClick();
    void SourcesClick();
    void FacadeClick();
    void RTClick();
    void ElementTabClick(int element);

    // Controls.
    QLineEdit* EdTitle = nullptr;
    QPlainTextEdit* MemoCalc = nullptr;
    QTabBar* TsElements = nullptr;
    QLineEdit* LeDescription = nullptr;
    QLineEdit* LeArea = nullptr;
    QLabel* LbAreaUnits = nullptr;
    QLineEdit* LeVolume = nullptr;
    QLabel* LbVolumeUnits = nullptr;
    QPushButton* BbGetR = nullptr;
    QPushButton* BbFacade = nullptr;
    QPushButton* BbRT = nullptr;
    QPushButton* BbSources = nullptr;
    QTableWidget* SgLpinc = nullptr;
    QTableWidget* SgPath = nullptr;
    QTableWidget* SgCalc = nullptr;
    TOutdoorIndoorChart* ChartLp = nullptr;
    QLabel* Label6 = nullptr; // heads the path panel ("Path")
    QLabel* StatusPanel = nullptr;
    QAction *MiNew = nullptr, *MiOpen = nullptr, *MiSave = nullptr, *MiSaveAs = nullptr, *MiPrint = nullptr,
            *MiExit = nullptr, *MiCalc = nullptr, *MiCopy = nullptr, *MiPaste = nullptr,
            *MiCopyGraph = nullptr, *MiSettings = nullptr, *MiPreview = nullptr;
    QToolButton *SbNew = nullptr, *SbOpen = nullptr, *SbSave = nullptr, *SbPrint = nullptr,
                *SBPrintPreview = nullptr, *SbCalc = nullptr, *SbCopy = nullptr, *SbPaste = nullptr,
                *SbCopyGraph = nullptr, *SbSettings = nullptr;

    // The dialogs, kept for the whole run.
    TFmSourceSpectrumcalculator* FmSourceSpectrumcalculator = nullptr;
    TFmFacadeFactors* FmFacadeFactors = nullptr;
    TFmSettings* FmSettings = nullptr;
    TFmRT* FmRT = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildWindow();
    void BuildCommands();
    QWidget* BuildPathPanel();
    QWidget* BuildRoomPanel();
    void ConnectEdits();
    // Runs a handler; an error it raises is shown, never left to end the program.
    void Guarded(const std::function<void()>& handler);
    // Reads the form, then calculates; false when the form could not be read.
    bool ReadAndRecalculate();
    void Save(bool saveAs);
    void ShowFileName();
    // The area of the current element and the room volume, when typed, in the units shown;
    // false when one was refused.
    bool ReadSizes(TOutdoorIndoorCalc& read, bool reportRefusals = true);
    // The area and volume fields with their unit labels, in the units in use.
    void ShowSizes();
    void ShowResults();
    void ShowChart();
    void UpdatePrintCommands();

    std::uint8_t& noiseCriteria_;
    const TDisplayUnits& units_;
    const TInterfaceTexts& texts_;
    // The units the area and volume fields show their values in: what is typed there is
    // read in them, and the report names them.
    struct ShownSizeUnits {
        TDisplayUnits Units;  // the program's units when the fields were shown
        std::string AreaUnit; // labels as the texts hold them, with a leading blank
        std::string VolumeUnit;
    };
    ShownSizeUnits shownSizes_;
    bool filling_ = false; // the window is writing its own cells
    bool handling_ = false;
    // The file last opened or saved here, to notice another program's save.
    TWatchedFile watchedFile_;
    // The calculation as it was last saved, opened or begun anew.
    TOutdoorIndoorCalc savedCalculation_;
};
