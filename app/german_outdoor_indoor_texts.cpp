/*
 * Gives the outdoor-to-indoor calculator its German texts, and is compiled only when
 * ORVEL_HAVE_OUTDOOR_INDOOR is defined. It runs the English setter on the German table, then
 * overwrites the element tab names, the level chart's series and axis titles, the menu captions
 * and the calculate button of the source spectrum form.
 */
#include "app/german_outdoor_indoor_texts.h"

#ifdef ORVEL_HAVE_OUTDOOR_INDOOR

#include "app/language_switch.h"

#include "tools/outdoor_indoor_windows/indoor_outdoor_calc_form.h"
#include "tools/outdoor_indoor_windows/outdoor_indoor_chart.h"
#include "tools/outdoor_indoor_windows/outdoor_indoor_texts.h"
#include "tools/outdoor_indoor_windows/source_spectrum_form.h"

#include <QApplication>
#include <QMenu>
#include <QTabBar>
#include <QWidget>

namespace {

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

QString N(int n)
{
    return QString::number(n);
}

} // namespace

void SetGermanOutdoorIndoorTexts(TFmIndoorOutDoorCalc& w, const TInterfaceTexts& t)
{
    SetEnglishOutdoorIndoorTexts(w, t);
    const ControlTexts c(&w);
    // The five element tabs become "Element 1" to "Element 5".
    for (int i = 0; i < 5; ++i)
        w.TsElements->setTabText(i, "Element " + N(i + 1));
    w.ChartLp->SetSeriesTitle(LevelSeries::Incident, "Lp einfallend");
    w.ChartLp->SetSeriesTitle(LevelSeries::Total, "Lp gesamt");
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
