#pragma once

// The composite transmission-loss calculator window: the 14 element lines on a page of
// one-third octaves and a page of octaves, each with its totals row, the composite's
// ratings and a chart of the composite and the elements. It stays open beside the main
// window without blocking it, and owns the calculator's records.

#include "tools/composite_calculation.h"
#include "tools/composite_clipboard.h"
#include "tools/composite_editing.h"
#include "tools/composite_tl_data.h"
#include "tools/composite_undo.h"

#include "reports/composite_report_page.h"
#include "reports/construction_report_data.h"

#include "engine/country_setting.h"
#include "engine/display_units.h"
#include "engine/job_info.h"
#include "engine/watched_file.h"

#include <QMainWindow>
#include <QString>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

class QAction;
class QCheckBox;
class QChart;
class QChartView;
class QFrame;
class QLabel;
class QLineSeries;
class QPrinter;
class QTabWidget;
class QTableWidget;
class QToolBar;
class QToolButton;
class QValueAxis;
class QCategoryAxis;
class SettingsStore;
class TCtlPDFDialog;
class TFmCompositeTLClose;
class TForm4;

// What the calculator asks of the program around it.
struct TCompositeWindowServices {
    // The program's evaluation standard and range of C and Ctr, read at each calculation.
    std::function<TCompositeRatingSettings()> RatingSettings;
    // The program's standard toggle, with the language applied again (the hints name the standard).
    std::function<void()> ToggleStandard;
    // The settings dialog, on its evaluation page when `evaluationPage`.
    std::function<void(bool evaluationPage)> ShowSettings;
    std::function<void(int topic)> ShowHelp;
    std::function<void()> ShowAbout;
    // Puts the interface language in use on a dialog the calculator opens.
    std::function<void(QWidget* dialog)> SetDialogLanguage;
    // Puts the English texts on the calculator as it is built, before it takes its size.
    std::function<void(QWidget* calculator)> SetEnglishTexts;
    // The job header of the program, its texts, logo and date, read before each report;
    // while unset, the report commands are not offered.
    std::function<TConstructionReport()> ReportHeader;
    // The printer the program's reports go to, as the user set it up; while unset, the
    // calculator keeps a printer of its own.
    std::function<QPrinter&()> Printer;
    // The program's region: its reports go on Letter paper in the USA and Canada when no
    // printer is installed.
    CountrySetting Region = CountrySetting::Australia;
    // The version line of the files it writes.
    std::string ProgramVersion = "8.0";
    int ProgramRelease = 0;
};

// The help topic of the calculator.
inline constexpr int CompositeHelpTopic = 5;
// The stored setting: whether closing with data asks to keep them.
inline constexpr const char* ShowMessageCompositeTLCloseFormSetting = "ShowMessageCompositeTLCloseForm";

class TCompositeTLForm : public QMainWindow {
    Q_OBJECT
  public:
    // `texts` are the interface texts the calculator speaks in and `units` the program's
    // units (both kept, not copied): the area unit in use, read whenever an area is shown or
    // typed, and the decimal separator of the user's number format for grids, labels and
    // clipboard.
    TCompositeTLForm(SettingsStore& settings, const TInterfaceTexts& texts, const TDisplayUnits& units,
                     TCompositeWindowServices services, QWidget* parent = nullptr);
    ~TCompositeTLForm() override;

    // The calculator's records: its lines and composite, their display state, the undo
    // stacks and its own job record (which no window edits; the file keeps it).
    TCompositeTL Composite;
    TCompositeTLUndo Undo;
    TJobInfo CompositeJobInfo;
    // Set by the close dialog: the data stay for the next opening.
    bool KeepCompositeData = false;

    // Recalculates and refreshes the grids, the rating panel and the chart.
    void CTLCalculate();
    // The Calculate button: a calculation that also ends the current edit for the undo rule.
    void CalculateButtonClick();
    // Enter in a grid.
    void Returnkeypress();
    // The same from an editor that has just closed; errors are shown.
    void EnterInGrid();
    void CTLRemoveLine();
    void CTLClearlist();
    void CompositeUndoClick();
    void CompositeRedoClick();
    void CTLPlotToggleClick();
    void STC_Rw_ToggleButtonClick();
    void Settings1Click();
    void LbFreqRangeClick();
    void CTLReturntoORVELclick();
    void Exitandcleardataz1Click();
    void PageControl2Change();
    // A row chosen in either element grid selects its line in both.
    void SelectRow(CompositeGrid grid, int row);

    // A change of a cell's text in an element grid (each keystroke, each pasted cell).
    // A text that is not a usable value marks the cell and leaves the stored value.
    void CellTextEdited(CompositeGrid grid, int row, int column, const QString& text);
    // The end of typing in a cell: a text that was refused, or an edit cancelled, leaves
    // the cell as it was when its editor opened; a refusal is reported once.
    void CellEditFinished(CompositeGrid grid, int row, int column, bool cancelled);
    // Whether the last text of a cell was refused: its editor is marked while it is open.
    bool CellRefused(CompositeGrid grid, int row, int column) const;
    // An editor opens on a cell: what the records hold is kept until the edit ends.
    void EditorOpened();

    // Files (the file name asked by the replaceable prompts; empty: cancelled).
    void CTLSave1click();
    void OpenSpeedButtonClick();
    std::function<QString(QWidget* parent, const QString& name)> AskSaveFileName;
    std::function<QString(QWidget* parent, const QString& name)> AskOpenFileName;
    QString SaveFileName = "Composite Orvel Calc";
    QString OpenFileName;
    // Whether lines in use differ from those last saved or opened.
    bool HasUnsavedLines() const;
    // Before the program ends: asks whether to save lines that are in no file, and saves
    // them when told. False when the user cancels, or the save is cancelled or fails.
    bool AskToSaveLines();

    // Reports of the page shown (composite_tl_report_commands.cpp): printed, previewed and
    // written as PDF, after a calculation.
    TCompositeReportSource ReportSource() const;
    void PrintSpeedButtonClick();
    void PrintPreviewSpeedButtonClick();
    void SBMakePDFClick();
    // The print options, the preview and the PDF dialog, shown modally; replaced by tests.
    std::function<bool(QWidget* parent, QPrinter& printer)> AskPrintOptions;
    std::function<int(TForm4& preview)> RunPreview;
    std::function<int(TCtlPDFDialog& dialog)> RunPdfDialog;

    // Clipboard.
    void CopySpeedButtonClick();
    void Copyz2Click();
    void CopyAllClick();
    void Pastez1Click();

    // Adds an element with `thirds` and `octaves` in the first free line, after an undo
    // step; `askAreaText` gives the typed area (read in the user's number format and unit). A line
    // without a name takes `name` (cut to 13 characters); a removed line's name stays.
    // Shows the window in every case; a full calculator or a refused area is reported.
    void AddElement(const spectrum& thirds, const OctSpectrum& octaves, const std::function<QString()>& askAreaText,
                    const QString& name = QString());

    // The close dialog, shown modally; replaced by tests.
    std::function<void(TFmCompositeTLClose& dialog)> ShowCloseDialog;

    // The page shown: the one-third octaves or the octaves.
    CompositePage CurrentPage() const;

    // Controls, named as the texts and handlers address them.
    QTabWidget* PageControl2 = nullptr;
    QWidget* ThirdOctaveTabSheet = nullptr;
    QWidget* OctaveTabSheet = nullptr;
    QTableWidget* CTLthirdOctaveSG = nullptr;
    QTableWidget* CTLthirdOctaveTotalSG = nullptr;
    QTableWidget* CTLoctaveSG = nullptr;
    QTableWidget* CTLOctaveTotalSG = nullptr;
    QFrame* STCPanel = nullptr;
    QLabel* TxtSTC = nullptr;
    QLabel* LbCp = nullptr;
    QLabel* LbCtr = nullptr;
    QLabel* LbFreqRange = nullptr;
    QLabel* LbCellWarning = nullptr;
    // Names the lines left out of the composite: an area but no transmission loss.
    QLabel* LbLeftOut = nullptr;
    QChartView* CompositeChart = nullptr;
    QCheckBox* CTLCBAutoscale = nullptr;
    QToolBar* ToolBar1 = nullptr;
    QToolButton* UndoSB = nullptr;
    QToolButton* RedoSB = nullptr;
    QToolButton* STC_Rw_ToggleButton = nullptr;
    QAction* Undoz = nullptr;
    QAction* Redoz = nullptr;

  protected:
    void closeEvent(QCloseEvent* event) override;
    // A caption set from outside (a language's texts) gets the file name again.
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildMenus();
    void BuildToolBar();
    QWidget* BuildPage(CompositeGrid grid);
    QWidget* BuildRatingsAndChart();
    void CTLUpdateStringGrids();
    // The rating cells of grid row `row` for line `line`, or the composite's
    // (CompositeEntry), on both pages: "-" where the page has no ratings for it.
    void SetRatingCells(QTableWidget* thirdGrid, QTableWidget* octaveGrid, int row, int line);
    void ClearCompositeBandCells();
    // Greys the lines left out of the composite and names them below the grids.
    void MarkLeftOutLines();
    void UpdateGridHeadings();
    void CTLUpdatePlotandTables();
    void UpdateRatingPanel();
    void UpdateChart();
    void UpdateUndoButtons();
    void ShowPageOfData();
    // The closing steps: ask whether to keep the data, else reset.
    void FormClose();
    // The caption: the calculator's name, and the file its lines are in.
    void ShowTitle();
    // Writes the composite file `name`, a name the user chose (ChosenFilePath); a failure,
    // or a name several files answer to, is shown and gives false.
    bool SaveCompositeAs(const QString& name);
    // "Save and PDF" of the PDF dialog: the composite file under the typed name, then the PDF.
    void SaveCompositeAndPdf(const QString& typedName);
    void WriteReportPdf(const std::filesystem::path& file);
    TReportChart ReportChart() const;
    // Runs a handler; an error it raises is shown, never left to end the program.
    void Guarded(const std::function<void()>& handler);
    QTableWidget* ElementGrid(CompositeGrid grid) const;
    QTableWidget* FocusedGrid() const;

    SettingsStore& settings_;
    const TInterfaceTexts& texts_;
    const TDisplayUnits& units_;
    // The file last opened or saved here, to notice another program's save.
    TWatchedFile watchedFile_;
    std::shared_ptr<QPrinter> printer_;
    TCompositeWindowServices services_;
    // The lines as last saved or opened (none at start).
    TCompositeTL savedLines_;
    bool refreshing_ = false;
    bool showingTitle_ = false;
    bool selectingRow_ = false;
    // Cells whose last text was refused, with the reason, until it is reported or replaced.
    std::map<std::tuple<int, int, int>, std::string> refusedCells_;
    // The records as the open cell editor found them.
    TCompositeTL editStart_;
    QChart* chart_ = nullptr;
    std::vector<QLineSeries*> series_;
    QCategoryAxis* frequencyAxis_ = nullptr;
    QValueAxis* levelAxis_ = nullptr;
};
