/*
 * Gives the outdoor-to-indoor calculator its Swedish texts. It first runs the English setter with
 * the Swedish table, then overwrites the title, tab names, chart series and axis titles, a few
 * labels on its sub-forms and chosen entries of CalcTexts. The file compiles only when
 * ORVEL_HAVE_OUTDOOR_INDOOR is defined.
 */
#include "app/swedish_outdoor_indoor_texts.h"

#ifdef ORVEL_HAVE_OUTDOOR_INDOOR

#include "app/language_switch.h"

#include "tools/outdoor_indoor_windows/calculator_settings_form.h"
#include "tools/outdoor_indoor_windows/choice_group.h"
#include "tools/outdoor_indoor_windows/facade_factors_form.h"
#include "tools/outdoor_indoor_windows/indoor_outdoor_calc_form.h"
#include "tools/outdoor_indoor_windows/outdoor_indoor_chart.h"
#include "tools/outdoor_indoor_windows/outdoor_indoor_texts.h"
#include "tools/outdoor_indoor_windows/source_spectrum_form.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QWidget>

namespace {

QString N(int n)
{
    return QString::number(n);
}

} // namespace

void SetSwedishOutdoorIndoorTexts(TFmIndoorOutDoorCalc& w, const TInterfaceTexts& t)
{
    // This must come first, since every line after it overwrites part of what it wrote.
    SetEnglishOutdoorIndoorTexts(w, t);
    w.setWindowTitle("Fasadisoleringsberäkning");
    // Five element tabs, named "Element 1" to "Element 5".
    for (int i = 0; i < 5; ++i)
        w.TsElements->setTabText(i, "Element " + N(i + 1));
    w.ChartLp->SetSeriesTitle(LevelSeries::Incident, "Lp infallande");
    w.ChartLp->SetSeriesTitle(LevelSeries::Total, "Lp Total");
    // Element series ids follow FirstElement. FirstElement + 0 gets "Lp delyta1", with no space
    // before the number.
    for (int i = 0; i < 5; ++i)
        w.ChartLp->SetSeriesTitle(LevelSeries::FirstElement + i, "Lp delyta" + N(i + 1));
    w.ChartLp->SetLevelAxisTitle("Ljudnivå (dB)");
    w.BbGetR->setToolTip("Hämta ljudreduktion från Orvel");
    w.FmSourceSpectrumcalculator->BbClose->setText("Stäng");
    w.FmFacadeFactors->LbFacadeShapeLevelDiff->setText("Korrektion för fasadform (dB)");
    w.FmSettings->RgStandard->setTitle("Standard");
    w.FmSettings->RgStandard->SetItemText(0, "EN 12354/3 Luftljudsisolering mot utomhusbuller");
    w.CalcTexts[0] = "Ljudnivå utomhus";
    // Entry 8 comes from the table's report file name, not from a Swedish literal.
    w.CalcTexts[8] = t.ReportTexts.FileName;
    w.CalcTexts[9] = "Beräkningen raderas om du ändrar frekvensområde. Är du säker";
    // Called last, after every CalcTexts entry above is in place.
    w.GetLanguageStrings();
}

#endif
