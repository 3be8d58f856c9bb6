// The calculator's commands: files, printing, clipboard, the dialogs and "Get TL".

#include "tools/outdoor_indoor_windows/indoor_outdoor_calc_form.h"

#include "tools/outdoor_indoor_windows/calculator_settings_form.h"
#include "tools/outdoor_indoor_windows/choice_group.h"
#include "tools/outdoor_indoor_windows/facade_factors_form.h"
#include "tools/outdoor_indoor_windows/grid_numbers.h"
#include "tools/outdoor_indoor_windows/outdoor_indoor_chart.h"
#include "tools/outdoor_indoor_windows/source_spectrum_form.h"
#include "tools/outdoor_indoor_windows/typical_rt_form.h"
#include "widgets/changed_file_question.h"
#include "widgets/local_file_path.h"
#include "widgets/message_box.h"
#include "widgets/qt_text.h"

#include "tools/outdoor_indoor/orz_file.h"
#include "tools/outdoor_indoor/outdoor_indoor_ranges.h"

#include "engine/calculation_kinds.h"
#include "engine/engine_error.h"
#include "engine/pasted_table.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFileInfo>
#include <QLabel>
#include <QTabBar>
#include <QTableWidget>

#include <cmath>
#include <filesystem>

void TFmIndoorOutDoorCalc::ShowFileName()
{
    // Only the file-name part of the path is shown. With no file yet, the label is followed by an
    // empty name.
    StatusPanel->setText(Q(CalcTexts[8]) + ": " + QFileInfo(FileName).fileName());
}

// ---------------------------------------------------------------------------------------
// Files

void TFmIndoorOutDoorCalc::NewClick()
{
    Guarded([&] {
        // Order matters. The data is reset, the grids are laid out for its bandwidth, and then the
        // form is filled and the results are blanked.
        Initialise();
        IncidentSource.clear(); // a new calculation has taken no source
        ChangeBandwidth();
        PutDataOnForm();
        BlankResults();
        // The new calculation has no file yet: its first save asks before replacing one.
        FileName.clear();
        ShowFileName();
        // While filling_ is set, the tab bar's currentChanged handler does not call
        // ElementTabClick. The earlier value is restored rather than cleared, so an outer fill
        // keeps its state.
        const bool filling = filling_;
        filling_ = true;
        TsElements->setCurrentIndex(0);
        filling_ = filling;
    });
}

void TFmIndoorOutDoorCalc::OpenClick()
{
    Guarded([&] {
        const QString name = AskOpenFileName(this, FileName);
        if (!name.isEmpty())
            OpenFile(name);
    });
}

bool TFmIndoorOutDoorCalc::OpenFile(const QString& name)
{
    // The file is read into locals first. A failing open shows the error and returns false, and
    // leaves the current data, file name and watched stamp as they were.
    std::filesystem::path path;
    TOutdoorIndoorCalc opened;
    TFileStamp stamp;
    try {
        path = LocalFilePath(name);
        opened = OpenOrzFile(path, OutdoorIndoorData, &stamp);
    } catch (const EngineError& error) {
        Messages().Error(this, "Orvel", QString::fromUtf8(error.what()));
        return false;
    }
    OutdoorIndoorData = std::move(opened);
    // The opened data becomes the saved baseline, so HasUnsavedCalculation reports nothing until
    // the user changes something.
    savedCalculation_ = OutdoorIndoorData;
    // Path and stamp are kept for SaveOrzFile, which is given them on the next save.
    watchedFile_ = {path, stamp};
    FileName = name;
    ShowFileName();
    // The grids take the file's bandwidth layout before the results are computed and shown.
    ChangeBandwidth();
    Recalculate();
    PutDataOnForm();
    return true;
}

void TFmIndoorOutDoorCalc::SaveClick()
{
    Guarded([&] { Save(false); });
}

void TFmIndoorOutDoorCalc::SaveAsClick()
{
    Guarded([&] { Save(true); });
}

void TFmIndoorOutDoorCalc::Save(bool saveAs)
{
    QString name = FileName;
    // A name is asked for under Save As, when SaveAsNeeded is set, or when the calculation has no
    // file yet.
    const bool asked = saveAs || SaveAsNeeded || name.isEmpty();
    if (asked) {
        name = AskSaveFileName(this, FileName.isEmpty() ? QString("Calculation.orz") : FileName);
        if (name.isEmpty())
            return;
        // A suffix is added only when the name has none. "Calc" becomes "Calc.orz", while
        // "Calc.txt" is kept.
        if (QFileInfo(name).suffix().isEmpty())
            name += ".orz";
    }
    // A chosen name may stand for any file that reads as it; the window's own stands for its file.
    const std::filesystem::path path =
        asked ? ChosenFilePath(name, watchedFile_.Path) : LocalFilePath(name, watchedFile_.Path);
    // Another file of that name, or this one under Save As, is replaced only when the user agrees.
    std::error_code error;
    // The question comes only for a name that was asked for and already exists, and only under
    // Save As or when the name differs from the current file. Saving again to the window's own
    // file, when a forced ask chose the same name, goes ahead without asking.
    if (asked && std::filesystem::exists(path, error) && (saveAs || QFileInfo(name) != QFileInfo(FileName)) &&
        !Messages().Question(this, "Outdoor to Indoor Calc",
                             QFileInfo(name).fileName() + " already exists.\nDo you want to replace it?"))
        return;
    // The grids are read before anything is written: a cell that is not a number stops here.
    GetDataFromForm();
    // SaveOrzFile is given a question for a file changed on disk since it was opened or saved.
    // When it returns false, the baseline, SaveAsNeeded and FileName all stay unchanged.
    if (!SaveOrzFile(watchedFile_, path, OutdoorIndoorData,
                     [&] { return AskToReplaceChangedFile(this, "Outdoor to Indoor Calc", name, "calculation"); }))
        return;
    // Only after a successful write does the saved data become the baseline, and only then does
    // the window take the new name.
    savedCalculation_ = OutdoorIndoorData;
    SaveAsNeeded = false;
    FileName = name;
    ShowFileName();
}

bool TFmIndoorOutDoorCalc::HasUnsavedCalculation()
{
    try {
        // A question only: a refused area or volume is reported when the calculation is saved.
        if (!GetDataFromForm(false))
            return true;
    } catch (const EngineError&) {
        return true;
    }
    // Only the inputs are compared with the baseline, so recalculated results alone do not make a
    // calculation unsaved.
    return !SameInputs(OutdoorIndoorData, savedCalculation_);
}

bool TFmIndoorOutDoorCalc::AskToSaveCalculation()
{
    // With nothing unsaved there is no question, and the caller goes on.
    if (!HasUnsavedCalculation())
        return true;
    return GoOnAfterAskingToSave(
        this, windowTitle(), "The Outdoor to Indoor Calculator has a calculation that is not saved. Save it?",
        // A save that fails is shown, and the calculation stays.
        [this] { SaveClick(); }, [this] { return !HasUnsavedCalculation(); });
}

// ---------------------------------------------------------------------------------------
// Calculation and printing

void TFmIndoorOutDoorCalc::CalcClick()
{
    Guarded([&] { ReadAndRecalculate(); });
}

void TFmIndoorOutDoorCalc::ElementTabClick(int element)
{
    Guarded([&] {
        // Out-of-range indices and a click on the element already shown do nothing.
        if (element < 0 || element >= ShownElementCount || element == CurrentElement)
            return;
        try {
            GetDataFromForm(); // into the element being left
        } catch (const EngineError&) {
            // Stay on that element so that nothing typed for it is lost.
            const bool filling = filling_;
            filling_ = true;
            // The tab is set back under filling_ so that this change does not re-enter
            // ElementTabClick. The rethrow lets Guarded show the error.
            TsElements->setCurrentIndex(CurrentElement);
            filling_ = filling;
            throw;
        }
        // The element is switched only after the one being left has been read. It is then
        // recalculated and shown.
        CurrentElement = element;
        Recalculate();
        PutDataOnForm();
    });
}

void TFmIndoorOutDoorCalc::PrintClick()
{
    Guarded([&] {
        // Printing needs a PrintReport callback and a successful read and recalculation. Otherwise
        // nothing is printed.
        if (!PrintReport || !ReadAndRecalculate())
            return;
        PrintReport(ReportInputs(), OutdoorIndoorPrintKind);
    });
}

void TFmIndoorOutDoorCalc::PrintPreviewClick()
{
    Guarded([&] {
        if (!PrintReport || !ReadAndRecalculate())
            return;
        PrintReport(ReportInputs(), OutdoorIndoorPreviewKind);
    });
}

// ---------------------------------------------------------------------------------------
// Clipboard

void TFmIndoorOutDoorCalc::CopyClick()
{
    Guarded([&] {
        auto* grid = qobject_cast<QTableWidget*>(focusWidget());
        // Only the three grids copy. With the focus anywhere else, qobject_cast gives null or
        // another widget and nothing happens.
        if (grid != SgLpinc && grid != SgPath && grid != SgCalc)
            return;
        // With no current row, currentRow is negative, so row 0 is copied.
        const int row = std::max(0, grid->currentRow());
        QString text;
        // Copies columns 0 through one past Columns.Last, each followed by a tab, so the text ends
        // with a tab.
        for (int c = 0; c <= Columns.Last + 1; ++c)
            text += CellText(*grid, c, row) + '\t';
        QApplication::clipboard()->setText(text);
    });
}

void TFmIndoorOutDoorCalc::PasteClick()
{
    Guarded([&] {
        const QString text = QApplication::clipboard()->text();
        // An empty clipboard is reported even when no grid has the focus.
        if (text.isEmpty()) {
            Messages().Information(this, "Orvel", "There is no text on the Clipboard");
            return;
        }
        auto* grid = qobject_cast<QTableWidget*>(focusWidget());
        if (grid != SgLpinc && grid != SgPath && grid != SgCalc)
            return;
        const int row = std::max(0, grid->currentRow());
        const int lastColumn = grid->columnCount() - 1;
        // The values go along the row, whether tabs or line ends part them (a spreadsheet's
        // row or column); reading stops after the last column.
        const std::string pasted = text.toStdString();
        TPastedTextReader reader(pasted, PastedTextEnd::AnythingButBlanks);
        // Pasting starts at the current column, and each field fills the next cell along the row,
        // with the current cell moving along and stopping at the last column. For example,
        // starting at column 7 of a nine-column grid, two fields fill columns 7 and 8, and a third
        // is never read.
        for (int column = std::max(0, grid->currentColumn()); column <= lastColumn; ++column) {
            const auto field = reader.NextField();
            if (!field)
                break;
            SetCellText(*grid, column, row, Q(field->Text));
            grid->setCurrentCell(row, std::min(column + 1, lastColumn));
        }
    });
}

void TFmIndoorOutDoorCalc::CopyGraphClick()
{
    // The chart widget is grabbed as it is drawn on screen and put on the clipboard as a pixmap.
    Guarded([&] { QApplication::clipboard()->setPixmap(ChartLp->grab()); });
}

// ---------------------------------------------------------------------------------------
// The main window's result and the dialogs

void TFmIndoorOutDoorCalc::GetRClick()
{
    Guarded([&] {
        const TCalculationResult result = MainResult();
        // Calculated impact and rain results get their own messages. Any result that is not
        // calculated, of whatever kind, gets the general one.
        if (IsImpactKind(result.Kind) && result.State == CalculationState::Calculated)
            throw EngineError(
                "Get TL takes a transmission loss; the main window's result is an impact sound level.");
        if (IsRainKind(result.Kind) && result.State == CalculationState::Calculated)
            throw EngineError(
                "Get TL takes a transmission loss; the main window's result is a rain noise level.");
        if (result.State != CalculationState::Calculated)
            throw EngineError("The main window has no calculated transmission loss to take.");
        // The form is read first so that the element's other typed values are kept, and so that
        // loss starts from the element's current R.
        GetDataFromForm();
        const bool octaves = OutdoorIndoorData.Bandwidth == OctaveBands;
        spectrum loss = OutdoorIndoorData.Facade[static_cast<std::size_t>(CurrentElement)].R;
        for (int c = Columns.First; c <= Columns.Last; ++c) {
            const std::size_t b = Columns.Index(c);
            // Octave results are taken for an octave-band calculation, and the full result
            // spectrum otherwise, at the band index Columns.Index gives for the column.
            const double tl = octaves ? result.OctaveResult[b] : result.ResultSpectrum[b];
            // One band out of range stops the whole take. loss is written back to the element only
            // after every band has passed.
            if (!InRange(OutdoorIndoorRange::TransmissionLoss, tl))
                throw EngineError(
                    "Get TL takes no transmission loss from the main window: " +
                    OutOfRangeMessage(OutdoorIndoorRange::TransmissionLoss, tl,
                                      "transmission loss at " + Columns.BandName(c, units_.DecimalSeparator),
                                      units_.DecimalSeparator));
            loss[b] = tl;
        }
        OutdoorIndoorData.Facade[static_cast<std::size_t>(CurrentElement)].R = loss;
        Recalculate();
        PutDataOnForm();
    });
}

void TFmIndoorOutDoorCalc::SourcesClick()
{
    Guarded([&] {
        // The dialog is prepared for the calculation's bandwidth before it is shown.
        FmSourceSpectrumcalculator->PrepareFor(OutdoorIndoorData.Bandwidth);
        if (ExecDialog(*FmSourceSpectrumcalculator) != QDialog::Accepted)
            return;
        const bool filling = filling_;
        filling_ = true;
        const QTableWidget& source = *FmSourceSpectrumcalculator->SgSourceSpectrum;
        // The source name comes from column 0, row 1 of the dialog's grid. The band cells are
        // copied as text, so they are read as typed values.
        IncidentSource = CellText(source, 0, 1);
        GetLanguageStrings();
        for (int c = Columns.First; c <= Columns.Last; ++c)
            SetCellText(*SgLpinc, c, 1, CellText(source, c, 1));
        filling_ = filling;
        // Copying under filling_ keeps itemChanged from blanking the results, and this call then
        // reads and recalculates once.
        ReadAndRecalculate();
    });
}

void TFmIndoorOutDoorCalc::FacadeClick()
{
    Guarded([&] {
        // A reference into the current element. Its design type, line of sight and absorption
        // change only when the dialog is accepted.
        TFacadeElement& element = OutdoorIndoorData.Facade[static_cast<std::size_t>(CurrentElement)];
        FmFacadeFactors->ShowFor(element);
        if (ExecDialog(*FmFacadeFactors) != QDialog::Accepted)
            return;
        element.DesignType = FmFacadeFactors->DesignType();
        element.LineOfSightHeight = FmFacadeFactors->LineOfSight();
        element.AbsorptionType = FmFacadeFactors->Absorption();
        const bool filling = filling_;
        filling_ = true;
        for (int c = Columns.First; c <= Columns.Last; ++c)
            SetCellText(*SgPath, c, 1, QString::number(-FmFacadeFactors->FacadeLevelDifference));
        filling_ = filling;
        ReadAndRecalculate();
    });
}

void TFmIndoorOutDoorCalc::RTClick()
{
    Guarded([&] { ExecDialog(*FmRT); });
}

void TFmIndoorOutDoorCalc::SettingsClick()
{
    Guarded([&] {
        // What was typed is read first, so that laying the window out again loses nothing.
        GetDataFromForm();
        // The dialog opens on the current bandwidth, standard and noise criterion.
        FmSettings->ShowFor(OutdoorIndoorData.Bandwidth, OutdoorIndoorData.Standard, noiseCriteria_);
        if (ExecDialog(*FmSettings) == QDialog::Accepted) {
            const int bandwidth = FmSettings->RgBandwidth->ItemIndex();
            // A new bandwidth is taken only when the choice is valid, differs from the current one
            // and the user agrees. The data then begins anew, and so does its baseline.
            if (bandwidth >= 0 && bandwidth != OutdoorIndoorData.Bandwidth &&
                Messages().Question(this, "Orvel", Q(CalcTexts[9]))) {
                Initialise();
                OutdoorIndoorData.Bandwidth = bandwidth;
                savedCalculation_ = OutdoorIndoorData; // agreed to begin anew
            }
            // The standard is set whatever was chosen.
            OutdoorIndoorData.Standard = StandardEN12354; // the only standard offered
            static const char* const labels[] = {"Overall dBA", "NC", "PNC", "NR"};
            const int criterion = FmSettings->RgCriteria->ItemIndex();
            // Indices 0 to 3 map in order to CriterionAWeighted plus the index and to the matching
            // label. Index 2, for example, gives "PNC". Any other index leaves the criterion
            // unchanged.
            if (criterion >= 0 && criterion <= 3) {
                noiseCriteria_ = static_cast<std::uint8_t>(CriterionAWeighted + criterion);
                CalcTexts[2] = labels[criterion];
            }
        }
        // These run even when the dialog is cancelled. They lay the window out again from the data
        // read above.
        ChangeBandwidth();
        Recalculate();
        PutDataOnForm();
    });
}
