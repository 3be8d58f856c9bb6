/*
 * Switches the running program to German. SetGermanTexts first fills the shared InterfaceTexts
 * table with German entries and then relabels every top-level window from it. When the
 * outdoor-indoor tool is built in, a second pass gives each open calculator its German wording.
 * The table must be filled before either pass, because both read from it.
 */
#include "app/german_control_texts.h"

#include "app/language_switch.h"

#include "languages/german_texts.h"

#ifdef ORVEL_HAVE_OUTDOOR_INDOOR
#include "tools/outdoor_indoor_windows/indoor_outdoor_calc_form.h"
#include "tools/outdoor_indoor_windows/outdoor_indoor_chart.h"
#include "tools/outdoor_indoor_windows/outdoor_indoor_texts.h"
#include "tools/outdoor_indoor_windows/source_spectrum_form.h"
#endif

#include <QApplication>
#include <QMenu>
#include <QTabBar>
#include <QWidget>

namespace {

#ifdef ORVEL_HAVE_OUTDOOR_INDOOR
QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

QString N(int n)
{
    return QString::number(n);
}

// The English pass sets every control from the table first. The lines after it overwrite only the
// element tabs, the chart titles, the menu captions and the source spectrum form's calculate
// button.
void SetGermanOutdoorIndoorTexts(TFmIndoorOutDoorCalc& w, const TInterfaceTexts& t)
{
    SetEnglishOutdoorIndoorTexts(w, t);
    const ControlTexts c(&w);
    for (int i = 0; i < 5; ++i)
        w.TsElements->setTabText(i, "Element " + N(i + 1));
    w.ChartLp->SetSeriesTitle(LevelSeries::Incident, "Lp einfallend");
    w.ChartLp->SetSeriesTitle(LevelSeries::Total, "Lp gesamt");
    // Series FirstElement + i gets "Lp Bauteil" followed by i + 1, with no space between them; for
    // example, i = 0 gives "Lp Bauteil1".
    for (int i = 0; i < 5; ++i)
        w.ChartLp->SetSeriesTitle(LevelSeries::FirstElement + i, "Lp Bauteil" + N(i + 1));
    w.ChartLp->SetLevelAxisTitle("Schallpegel (dB)");
    w.ChartLp->SetFrequencyAxisTitle(Q(t.txtFrequencyHz));
    c.Caption("MiEdit", Q(t.txtEdit));
    c.Caption("MiFile", Q(t.txtFile));
    c.Caption("MiTools", Q(t.txtTools));
    ControlTexts(w.FmSourceSpectrumcalculator).Caption("BBcalc", Q(t.txtCalculate));
}
#endif

} // namespace

void SetGermanWindowTexts(QWidget* window, const TInterfaceTexts& t)
{
    // Hands the window to the shared per-language window table, with the selector 2 that this
    // German path passes.
    SetLanguageWindowTable(window, 2, t);
}

TPanelDimensionsTexts GermanPanelDimensionsTexts()
{
    return {"Sewell-Korrektur aktiviert", "Sewell's correction disabled", "Randdämpfung aktiviert",
            "Edge damping disabled"};
}

void SetGermanTexts()
{
    SetGermanTableTexts(InterfaceTexts, CurrentLanguageSettings());
    // The list is read once, so both passes visit the same windows.
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows)
        SetGermanWindowTexts(window, InterfaceTexts);
#ifdef ORVEL_HAVE_OUTDOOR_INDOOR
    for (QWidget* window : windows)
        if (auto* calculator = qobject_cast<TFmIndoorOutDoorCalc*>(window)) {
            SetGermanOutdoorIndoorTexts(*calculator, InterfaceTexts);
            // When the calculator's parent is a widget, that widget's control
            // "OutdoorToIndoorCalculator1" takes the calculator's window title, which the German
            // pass has just set.
            if (auto* form = qobject_cast<QWidget*>(calculator->parent()))
                ControlTexts(form).Caption("OutdoorToIndoorCalculator1", calculator->windowTitle());
        }
#endif
}
