// Renders the outdoor-to-indoor calculator offscreen to PNG files: a road in front of a
// window and a wall, in octave and in one-third-octave bands, and its dialogs; and its
// report in both bandwidths as PDF files.
// Usage: orvel_outdoor_indoor_shots <output folder>

#include "app/outdoor_indoor_report_to_pdf.h"
#include "app/window_text_applier.h"

#include "tools/outdoor_indoor_windows/calculator_settings_form.h"
#include "tools/outdoor_indoor_windows/facade_factors_form.h"
#include "tools/outdoor_indoor_windows/grid_numbers.h"
#include "tools/outdoor_indoor_windows/indoor_outdoor_calc_form.h"
#include "tools/outdoor_indoor_windows/source_spectrum_form.h"
#include "tools/outdoor_indoor_windows/typical_rt_form.h"
#include "app/printed_messages.h"
#include "widgets/message_box.h"

#include "engine/display_units.h"
#include "engine/interface_texts.h"
#include "languages/english_texts.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableWidget>

#include <cstdio>
#include <vector>

namespace {

// Pending events are handled first so that layout and painting are done before the grab. On
// failure the file is named on stderr and false is returned; on success the file's path is
// printed.
bool Save(QWidget& widget, const QString& file)
{
    QApplication::processEvents();
    if (!widget.grab().save(file)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        return false;
    }
    std::printf("%s\n", qPrintable(file));
    return true;
}

// Types a transmission loss (dB) into the path grid's first row, band by band.
void TypeLoss(TFmIndoorOutDoorCalc& w, const std::vector<double>& loss)
{
    // Each loss is typed negated: 22 dB goes in as -22. Column c takes loss[(c - 1) mod size], so
    // a shorter list repeats: with seven values, column 8 takes loss[0].
    for (int c = w.Columns.First; c <= w.Columns.Last; ++c)
        SetCellText(*w.SgPath, c, 0, QString::number(-loss[static_cast<std::size_t>(c - 1) % loss.size()]));
}

// A traffic source and two facade elements: a window behind a balcony and a brick wall.
void FillExample(TFmIndoorOutDoorCalc& w, const std::vector<double>& windowLoss,
                 const std::vector<double>& wallLoss)
{
    w.EdTitle->setText("Bedroom 2, north facade to Main Road");
    w.MemoCalc->setPlainText(
        "Road traffic at 70 dB(A) free field, 10 m from the kerb.\nDouble glazed window 6/12/6.");
    // Replaces every modal dialog run. The source dialog gets its first spectrum and a level of
    // 70. The facade dialog has its sixth radio button clicked. Every dialog is accepted.
    w.ExecDialog = [](QDialog& dialog) {
        if (auto* source = qobject_cast<TFmSourceSpectrumcalculator*>(&dialog)) {
            source->CbSourceSpectrum->setCurrentIndex(0);
            source->LE_AWtdLevel->setText("70");
        } else if (auto* facade = qobject_cast<TFmFacadeFactors*>(&dialog)) {
            facade->Rb[5]->click();
        }
        return static_cast<int>(QDialog::Accepted);
    };
    // Order matters here. The source is set through ExecDialog before the window is described.
    // FacadeClick runs before the second element tab is used for the wall.
    w.SourcesClick();
    w.LeDescription->setText("Window 6/12/6");
    w.LeArea->setText("2.4*1.5");
    TypeLoss(w, windowLoss);
    w.FacadeClick();
    w.TsElements->setCurrentIndex(1);
    w.LeDescription->setText("Brick veneer wall");
    w.LeArea->setText("3.6*2.7-3.6");
    TypeLoss(w, wallLoss);
    w.CalcClick();
    // Switches back to the first element so that the screenshot shows the window.
    w.TsElements->setCurrentIndex(0);
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    QDir().mkpath(folder);
    // Message boxes are replaced with printed ones for the whole run, and removed with
    // SetMessages(nullptr) before exit.
    PrintedMessages messages(true);
    SetMessages(&messages);
    TDisplayUnits metric;
    TInterfaceTexts texts;
    SetUnitLabels(metric, texts);
    SetEnglishTableTexts(texts, LanguageSettings{});

    std::uint8_t criterion = 4;
    TFmIndoorOutDoorCalc octave(criterion, metric, texts, ApplyFirstEnglishTexts);
    octave.resize(1366, 768);
    octave.show();
    // Seven losses per element for the octave grid. The third-octave grid below takes twenty-one.
    FillExample(octave, {22, 25, 29, 35, 38, 36, 40}, {40, 44, 50, 55, 58, 60, 62});
    bool ok = Save(octave, folder + "/outdoor-indoor-octave.png");

    TFmIndoorOutDoorCalc thirds(criterion, metric, texts, ApplyFirstEnglishTexts);
    // The bandwidth is changed and put on the form before the grid is filled, so the path grid
    // already has its third-octave columns.
    thirds.OutdoorIndoorData.Bandwidth = 1;
    thirds.ChangeBandwidth();
    thirds.PutDataOnForm();
    thirds.resize(1366, 768);
    thirds.show();
    FillExample(thirds, {21, 22, 23, 24, 26, 28, 29, 31, 33, 35, 36, 37, 38, 38, 37, 35, 34, 37, 40, 41, 42},
                {38, 40, 42, 44, 46, 48, 50, 52, 53, 55, 56, 57, 58, 59, 60, 61, 62, 62, 63, 63, 64});
    // Save comes first in the &&, so each file is still written after an earlier failure.
    ok = Save(thirds, folder + "/outdoor-indoor-third-octave.png") && ok;
    // Runs after both screenshots. Each call puts the calculator's own PrintReport back
    // afterwards.
    PrintOutdoorIndoorReportTo(octave, folder + "/report-outdoor-indoor-octave.pdf", "JQ");
    PrintOutdoorIndoorReportTo(thirds, folder + "/report-outdoor-indoor-third-octave.pdf", "JQ");

    // PrepareFor gets 0 for the octave calculator and 1 for the third-octave one, matching their
    // Bandwidth values.
    octave.FmSourceSpectrumcalculator->PrepareFor(0);
    octave.FmSourceSpectrumcalculator->show();
    ok = Save(*octave.FmSourceSpectrumcalculator, folder + "/outdoor-indoor-sources.png") && ok;
    octave.FmSourceSpectrumcalculator->hide();
    thirds.FmSourceSpectrumcalculator->PrepareFor(1);
    thirds.FmSourceSpectrumcalculator->show();
    ok = Save(*thirds.FmSourceSpectrumcalculator, folder + "/outdoor-indoor-sources-third-octave.png") && ok;
    thirds.FmSourceSpectrumcalculator->hide();
    octave.FmFacadeFactors->ShowFor(octave.OutdoorIndoorData.Facade[0]);
    octave.FmFacadeFactors->show();
    ok = Save(*octave.FmFacadeFactors, folder + "/outdoor-indoor-facade.png") && ok;
    octave.FmSettings->ShowFor(0, 0, criterion);
    octave.FmSettings->show();
    ok = Save(*octave.FmSettings, folder + "/outdoor-indoor-settings.png") && ok;
    octave.FmRT->show();
    ok = Save(*octave.FmRT, folder + "/outdoor-indoor-reverberation-times.png") && ok;
    SetMessages(nullptr);
    // Exits with 1 if any file could not be written.
    return ok ? 0 : 1;
}
