/*
 * Puts the English texts on the outdoor-to-indoor calculator window and on the four dialogs it
 * owns, mixing fixed English strings with entries from the interface text table. Labels and menus
 * are looked up by object name and quietly skipped when absent, while the other widgets are
 * reached through the forms' own members. The dialogs are given their texts before the calculator
 * re-reads its language strings, and the status bar is set last, so it shows the table's file-name
 * text.
 */
#include "tools/outdoor_indoor_windows/outdoor_indoor_texts.h"

#include "tools/outdoor_indoor_windows/calculator_settings_form.h"
#include "tools/outdoor_indoor_windows/choice_group.h"
#include "tools/outdoor_indoor_windows/facade_factors_form.h"
#include "tools/outdoor_indoor_windows/indoor_outdoor_calc_form.h"
#include "tools/outdoor_indoor_windows/outdoor_indoor_chart.h"
#include "tools/outdoor_indoor_windows/source_spectrum_form.h"
#include "tools/outdoor_indoor_windows/typical_rt_form.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTableWidget>
#include <QToolButton>

namespace {

// The text table holds std::string; fromStdString reads it as UTF-8.
QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

// Looks the label up by object name; a name with no matching QLabel child changes nothing.
void SetLabel(QWidget& window, const char* name, const QString& text)
{
    if (auto* label = window.findChild<QLabel*>(name))
        label->setText(text);
}

// Same lookup for menu titles: a missing menu is skipped.
void SetMenu(QWidget& window, const char* name, const QString& text)
{
    if (auto* menu = window.findChild<QMenu*>(name))
        menu->setTitle(text);
}

// The typical reverberation times: the blanks inside the lines keep the table aligned.
const char* const TypicalTimesLines[] = {
    "Reverberation Times",
    "",
    "If you do not know the reverberation time of ",
    "the room or can not calculate it then you ",
    "could estimate it from the table below.  Of",
    "course you should be aware that this will ",
    "introduce  inaccuracy into your estimation of  ",
    "the room sound level as these values ",
    "are indicative only.  If possible measure or  ",
    "calculate the RT",
    "",
    "Room Type                  T (s)",
    "Living room                 0.5",
    "Bedroom                     0.3",
    "Hotel Guestroom             0.4",
    "Office  (acoustic tiles)    0.4",
    "Office  (hard ceiling)      0.7",
    "Lecture Theatre             1.0",
    "Convention Hall             1.5",
};

// Texts on the main window; the Calculate action, the frequency axis title and the file-name entry
// come from the table, and the rest are fixed English.
void SetCalculatorTexts(TFmIndoorOutDoorCalc& w, const TInterfaceTexts& t)
{
    w.setWindowTitle("Outdoor to Indoor Sound Insulation Calculation");
    SetLabel(w, "Label1", "Title");
    SetLabel(w, "Label2", "Comment");
    SetLabel(w, "Label6", "Path");
    SetLabel(w, "Label3", "Receiving Room");
    SetLabel(w, "LbDescription", "Description");
    SetLabel(w, "LbArea", "Area");
    SetLabel(w, "LbVolume", "Volume");
    w.LeDescription->setToolTip("eg Window");
    w.LeDescription->setPlaceholderText("eg Window");
    w.BbSources->setText("Standard Sources");
    // Tabs count from 0 and elements from 1, so element 1 names tab 0.
    for (int n = 1; n <= ShownElementCount; ++n)
        w.TsElements->setTabText(n - 1, "Element " + QString::number(n));
    w.SbNew->setToolTip("New Calculation");
    w.SbOpen->setToolTip("Open file");
    w.SbSave->setToolTip("save File");
    w.SbCopy->setToolTip("Copy row to clip board");
    w.SbPaste->setToolTip("Paste");
    w.SbSettings->setToolTip("Settings");
    w.SbPrint->setToolTip("Print Calculation");
    w.SBPrintPreview->setToolTip("Print Preview");
    w.SbCalc->setToolTip(Q(t.txtCalculate));
    w.SbCopyGraph->setToolTip("Copy Graph to Clipboard");
    w.SgLpinc->setToolTip("sound level without facade (free field level)");
    w.BbGetR->setToolTip("Get TL from Orvel");
    w.BbFacade->setToolTip("Calculate facade shape level difference");
    SetMenu(w, "MiFile", "File");
    w.MiNew->setText("New");
    w.MiOpen->setText("Open");
    w.MiSave->setText("Save");
    w.MiSaveAs->setText("SaveAs");
    w.MiPrint->setText("Print");
    w.MiPreview->setText("Print Preview");
    w.MiExit->setText("Exit");
    w.MiCalc->setText(Q(t.txtCalculate));
    SetMenu(w, "MiEdit", "Edit");
    w.MiPaste->setText("Paste");
    w.MiCopy->setText("Copy");
    w.MiCopyGraph->setText("Copy Graph to Clipboard");
    SetMenu(w, "MiTools", "Tools");
    w.MiSettings->setText("Settings");
    w.ChartLp->SetSeriesTitle(LevelSeries::Incident, "Lp Incident");
    w.ChartLp->SetSeriesTitle(LevelSeries::Total, "Lp Total");
    // Element n is chart series FirstElement + n − 1: element 1 is series 2 and element 5 is
    // series 6.
    for (int n = 1; n <= ShownElementCount; ++n)
        w.ChartLp->SetSeriesTitle(LevelSeries::FirstElement + n - 1, "Lp Element" + QString::number(n));
    w.ChartLp->SetLevelAxisTitle("Sound Level (dB)");
    w.ChartLp->SetFrequencyAxisTitle(Q(t.txtFrequencyHz));

    // Ten texts kept on the form rather than set on widgets; the ninth is the report texts'
    // file-name entry.
    w.CalcTexts = {"Exterior Sound Pressure Level",
                   "Incident sound level (freefield)",
                   "Overall dBA",
                   "Sound Transmission Loss",
                   "Facade Shape Level diff.",
                   "Reverberation Times (secs)",
                   "Element sound level contribution",
                   "Room sound level",
                   t.ReportTexts.FileName,
                   "Calculation will be cleared if you change bandwidth. Are you sure"};
}

// The facade dialog's texts; its result line is rebuilt from the table's estimate text.
void SetFacadeTexts(TFmFacadeFactors& d, const TInterfaceTexts& t)
{
    d.setWindowTitle("Facade Shape Level Differences");
    d.LbFacadeCrossSections->setText("Different Facade Shapes");
    d.LbIllustration->setText("Illustration of Parameters");
    d.RgLineOfSight->setTitle("Line Of Sight");
    d.RgAbsorption->setTitle("Roof Absorption");
    d.RgLineOfSight->setToolTip("select height of line of sight");
    d.RgAbsorption->setToolTip("select absorption of under roof");
    d.findChild<QWidget*>("ImFacade")->setToolTip("select closest approximation to facade cross section");
    d.ResultText = Q(t.txtEstimatedFacadeShapeLevelDifference);
    // The label shows the level difference the dialog holds when texts are set, e.g. a difference
    // of 3 gives the result text followed by " = 3 (dB)".
    d.LbFacadeShapeLevelDiff->setText(d.ResultText + " = " + QString::number(d.FacadeLevelDifference) +
                                      " (dB)");
    // Names in the order of the radio buttons in Rb; the gallery and balcony variants share one
    // name each and differ only by their picture.
    const char* const shapes[] = {"Plane facade", "Gallery", "Gallery", "Gallery", "Gallery",
                                  "Balcony",      "Balcony", "Balcony", "Terrace"};
    for (std::size_t i = 0; i < d.Rb.size(); ++i)
        d.Rb[i]->setText(shapes[i]);
    d.CbOpenFence->setText("Open fence");
    d.LbRoofAbsorption->setText("Roof Absorption");
    d.LbLineOfSight->setText("height of\nline of sight");
    d.BbOk->setText("Ok");
    d.BbCancel->setText(Q(t.txtCancel));
}

void SetSourceTexts(TFmSourceSpectrumcalculator& d, const TInterfaceTexts& t)
{
    d.setWindowTitle("Source Spectrum Calculator");
    d.CbSourceSpectrum->setPlaceholderText("Choose spectrum");
    // Set by position over the items the dialog's constructor added, so entry i renames combo item
    // i.
    const char* const items[] = {"Traffic (ISO 717)",
                                 "Aircraft - jets",
                                 "Aircraft - turbo prop",
                                 "Normal Male Speech (ANSI S3.5)",
                                 "Port",
                                 "Entertainment",
                                 "Pink",
                                 "Red"};
    for (int i = 0; i < 8; ++i)
        d.CbSourceSpectrum->setItemText(i, items[i]);
    d.LbAWtdLevel->setText("A Weighted Level");
    d.Panel1->setTitle("Spectrum Calculator");
    d.BBcalc->setText("Calc");
    d.BbClose->setText(Q(t.txtClose));
    d.BbCancel->setText(Q(t.txtCancel));
}

// Bandwidth item 0 is octaves and item 1 one-third octaves.
void SetSettingsTexts(TFmSettings& d, const TInterfaceTexts& t)
{
    d.setWindowTitle("Settings");
    d.RgBandwidth->setTitle("Bandwidth");
    d.RgBandwidth->SetItemText(0, "Octave");
    d.RgBandwidth->SetItemText(1, "1/3 octave");
    d.RgStandard->setTitle("Standard");
    d.RgStandard->SetItemText(0, "EN 12354/3 Airborne sound insulation against outdoor sound");
    d.RgCriteria->setTitle("Criteria");
    d.BbCancel->setText(Q(t.txtCancel));
}

// The lines are joined with newlines into one plain-text block; the memo's font decides whether
// the padded columns line up.
void SetTypicalTimesTexts(TFmRT& d, const TInterfaceTexts& t)
{
    d.setWindowTitle("Typical Reverberation Times");
    QStringList lines;
    for (const char* line : TypicalTimesLines)
        lines << line;
    d.MmTypicalRTs->setPlainText(lines.join('\n'));
    d.BbClose->setText(Q(t.txtClose));
}

} // namespace

// Fills the calculator and its dialogs in turn, then lets the calculator refresh the texts that
// depend on them.
void SetEnglishOutdoorIndoorTexts(TFmIndoorOutDoorCalc& calculator, const TInterfaceTexts& t)
{
    SetCalculatorTexts(calculator, t);
    SetFacadeTexts(*calculator.FmFacadeFactors, t);
    SetSourceTexts(*calculator.FmSourceSpectrumcalculator, t);
    SetSettingsTexts(*calculator.FmSettings, t);
    SetTypicalTimesTexts(*calculator.FmRT, t);
    // The grids' labels and the file-name panel follow the texts.
    calculator.GetLanguageStrings();
    // Only the last part of the path is shown: a file name a/b/room.txt shows as room.txt, and an
    // empty file name leaves just the prefix and ": ".
    if (auto* status = calculator.findChild<QLabel*>("StatusBar1"))
        status->setText(Q(t.ReportTexts.FileName) + ": " + QFileInfo(calculator.FileName).fileName());
}
