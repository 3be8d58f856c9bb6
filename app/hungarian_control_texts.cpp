/*
 * Applies the Hungarian texts. SetHungarianTexts fills the shared table with Hungarian entries,
 * then passes each top-level window to SetHungarianWindowTexts. That function acts only on the
 * main window "Form1" and the absorber dialog. On the main window it sets the report labels from
 * the table, fills the three frame-type groups, titles the results chart and sets the
 * partition-type tabs.
 */
#include "app/hungarian_control_texts.h"

#include "app/language_switch.h"
#include "app/results_chart.h"

#include "languages/hungarian_texts.h"

#include <QApplication>
#include <QWidget>

namespace {

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

// How the three frame-type groups differ: panel 1 keeps the English caption and panel 2
// the English decimal points.
struct FrameGroupTexts {
    const char* name;
    const char* caption;
    const char* lightGauge;
    const char* heavyGauge;
    const char* resilientRail;
};

// One entry per frame-type group, with the caption, the two steel stud gauge suffixes and the
// resilient rail item that the group shows.
const FrameGroupTexts FrameGroups[] = {
    {"RgFrameType1", "Frame type", " (0,55 mm)", " (1,0-1,6 mm)", "Acél vázszerkezet + resil. rail"},
    {"RgFrameType2", "Kerettípus", " (0.55mm)", " (1.0-1.6 mm)", "Acél vázszerkezet + rug. sín"},
    {"RgFrameType3", "Kerettípus", " (0,55 mm)", " (1,0-1,6 mm)", "Acél vázszerkezet + rug. sín"},
};

} // namespace

void SetHungarianMainWindowTexts(QWidget* form, const TInterfaceTexts& t)
{
    const ControlTexts c(form);
    c.Caption("JobNo", Q(t.ReportTexts.JobNo));
    c.Caption("Label2", Q(t.ReportTexts.JobName));
    c.Caption("Label3", Q(t.ReportTexts.Initials));
    c.Caption("Label1", Q(t.ReportTexts.Notes));

    for (const FrameGroupTexts& group : FrameGroups) {
        // Builds 19 items in the group's item order. Only items 3 and 4 carry the group's gauge
        // suffix; for example, in RgFrameType2, item 3 is txtConnSteelStud followed by "
        // (0.55mm)". Item 6 is the group's own resilient rail text.
        const QStringList items = {Q(t.txtConnTimberStud),
                                   Q(t.txtConnStaggeredStud),
                                   Q(t.txtConnTimberStudResilRail),
                                   Q(t.txtConnSteelStud) + group.lightGauge,
                                   Q(t.txtConnSteelStud) + group.heavyGauge,
                                   Q(t.txtConnStaggeredSteelStud),
                                   group.resilientRail,
                                   Q(t.txtConnPointConnections),
                                   Q(t.txtConnDoubleTimberStud),
                                   Q(t.txtConnDoubleSteelStud),
                                   Q(t.txtConnRubberIsolationClipTimber),
                                   Q(t.txtConnRubberIsolationClipSteel),
                                   Q(t.txtConnAcousticStud),
                                   Q(t.txtConnZGirt),
                                   Q(t.txtConnDoubleMasonry),
                                   Q(t.txtConnButterflyTie),
                                   Q(t.txtConnBondedInsulation),
                                   Q(t.txtConnNone),
                                   Q(t.txtConnCHStud)};
        c.Caption(group.name, group.caption);
        // Item i of the group takes items[i], so all 19 positions are written for each group.
        for (int i = 0; i < items.size(); ++i)
            c.Item(group.name, i, items[i]);
    }

    // If no "Chart1" exists, or it is not a TResultsChart, qobject_cast yields null and the chart
    // titles are skipped.
    if (auto* chart = qobject_cast<TResultsChart*>(c.Find("Chart1"))) {
        chart->SetLevelAxisTitle(Q(t.txtCurrentTLAxisTitle));
        chart->SetFrequencyAxisTitle(Q(t.txtFrequencyHz));
        chart->SetSeriesTitle(ChartSeries::Result, Q(t.txtCurrentTLAxisTitle));
    }

    // Five space-padded captions for the partition-type tabs, placed at indices 0 to 4.
    const QStringList types = {"     FAL     ", "     MENNYEZET      ", "     PADLÓ     ", "     TETŐ     ",
                               "     ÜVEGEZÉS     "};
    for (int i = 0; i < types.size(); ++i)
        c.Item("TsPartitionType", i, types[i]);
}

namespace {

// The flow-resistivity estimator of an absorber dialog.
void SetHungarianAbsorberTexts(QWidget* dialog)
{
    const ControlTexts c(dialog);
    c.Caption("GbRFCalc", "Ellenállásbecslő");
    c.Caption("RgFibreType", "Száltípus");
    c.Item("RgFibreType", 0, "Üvegszál");
    c.Item("RgFibreType", 1, "Ásványgyapot");
    c.Item("RgFibreType", 2, "Poliészter");
}

} // namespace

void SetHungarianWindowTexts(QWidget* window)
{
    // Any window other than these two keeps its texts.
    if (window->objectName() == QLatin1String("Form1"))
        SetHungarianMainWindowTexts(window, InterfaceTexts);
    else if (window->objectName() == QLatin1String("FmAbsorberProperties"))
        SetHungarianAbsorberTexts(window);
}

void SetHungarianTexts()
{
    // The table is filled before the windows, since the main window's texts read from it.
    SetHungarianTableTexts(InterfaceTexts, CurrentLanguageSettings());
    for (QWidget* window : QApplication::topLevelWidgets())
        SetHungarianWindowTexts(window);
}
