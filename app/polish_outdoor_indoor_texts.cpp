/*
 * Gives the outdoor-to-indoor calculator window its Polish wording and is compiled only when the
 * outdoor-indoor build flag is defined. SetPolishOutdoorIndoorTexts first runs the English routine
 * on the Polish table. It then overwrites labels, tooltips, menu actions, chart series titles, the
 * settings form's groups and the calculation-row texts. It ends by calling the window's
 * GetLanguageStrings once CalcTexts has been replaced.
 */
#include "app/polish_outdoor_indoor_texts.h"

#ifdef ORVEL_HAVE_OUTDOOR_INDOOR

#include "app/language_switch.h"

#include "tools/outdoor_indoor_windows/calculator_settings_form.h"
#include "tools/outdoor_indoor_windows/choice_group.h"
#include "tools/outdoor_indoor_windows/indoor_outdoor_calc_form.h"
#include "tools/outdoor_indoor_windows/outdoor_indoor_chart.h"
#include "tools/outdoor_indoor_windows/outdoor_indoor_texts.h"
#include "tools/outdoor_indoor_windows/source_spectrum_form.h"

#include <QAbstractAxis>
#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QGroupBox>
#include <QTabBar>
#include <QTableWidget>
#include <QToolButton>
#include <QWidget>
#include <utility>

namespace {

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

// Formats tab and series numbers; callers pass i + 1, so the first of five reads 1.
QString N(int n)
{
    return QString::number(n);
}

} // namespace

// The outdoor-to-indoor calculator: the English structure on the Polish table, then the
// Polish wording of its window, chart, settings and grid rows. The print-preview hint
// keeps the text it had.
void SetPolishOutdoorIndoorTexts(TFmIndoorOutDoorCalc& w, const TInterfaceTexts& t)
{
    // Read before the English pass, which rewrites this tooltip, and written back straight after
    // it.
    const QString previewHint = w.SBPrintPreview->toolTip();
    SetEnglishOutdoorIndoorTexts(w, t);
    w.SBPrintPreview->setToolTip(previewHint);
    const ControlTexts c(&w);
    w.setWindowTitle("Izolacyjność ściany zewnętrznej");
    c.Caption("Label1", "Tytuł");
    c.Caption("Label2", "Komentarz");
    c.Caption("Label6", "Ścieżka");
    c.Caption("Label3", "Pomieszczenie odbiorcze");
    c.Caption("LbDescription", "Opis");
    c.Caption("LbArea", "Powierzchnia");
    c.Caption("LbVolume", "Kubatura");
    w.LeDescription->setToolTip("np. okno");
    w.LeDescription->setPlaceholderText("np. okno");
    w.BbSources->setText("Typowe źródła");
    // Tabs 0 to 4 become Element1 to Element5, with no space before the number.
    for (int i = 0; i < 5; ++i)
        w.TsElements->setTabText(i, "Element" + N(i + 1));
    // Pairs each control with its tooltip so a single loop sets them all; only the paste hint
    // comes from the table.
    const std::pair<QWidget*, QString> hints[] = {{w.SbNew, "Nowe obliczenie"},
                                                  {w.SbOpen, "Otwórz plik"},
                                                  {w.SbSave, "Zapisz plik"},
                                                  {w.SbCopy, "Kopiuj wiersz do schowka"},
                                                  {w.SbPaste, Q(t.txtPaste)},
                                                  {w.SbSettings, "Ustawienia"},
                                                  {w.SbPrint, "Drukuj obliczenie"},
                                                  {w.SbCopyGraph, "Kopiuj wykres do schowka"},
                                                  {w.SgLpinc, "poziom dźwięku bez fasady (pole swobodne)"},
                                                  {w.BbGetR, "Pobierz TL z Orvel"},
                                                  {w.BbFacade, "Oblicz poprawkę na kształt fasady"}};
    for (const auto& [control, hint] : hints)
        control->setToolTip(hint);
    c.Caption("MiFile", Q(t.txtFile));
    c.Caption("MiEdit", Q(t.txtEdit));
    c.Caption("MiTools", Q(t.txtTools));
    // Menu actions, mixing table entries with fixed Polish words.
    const std::pair<QAction*, QString> items[] = {
        {w.MiNew, "Nowy"},           {w.MiOpen, Q(t.txtOpen)},
        {w.MiSave, Q(t.txtSave)},    {w.MiSaveAs, Q(t.txtSaveAs2)},
        {w.MiPrint, Q(t.txtPrint)},  {w.MiPreview, Q(t.txtPrintPreview)},
        {w.MiExit, Q(t.txtExit)},    {w.MiPaste, Q(t.txtPaste)},
        {w.MiCopy, Q(t.txtCopy)},    {w.MiCopyGraph, "Kopiuj wykres do schowka"},
        {w.MiSettings, "Ustawienia"}};
    for (const auto& [item, text] : items)
        item->setText(text);
    // Series titles cover the incident level, the total, and then FirstElement + i for each
    // element, so i = 2 titles series FirstElement + 2 as Lp Element3.
    w.ChartLp->SetSeriesTitle(LevelSeries::Incident, "Lp Jednostkowe");
    w.ChartLp->SetSeriesTitle(LevelSeries::Total, "Lp. Razem");
    for (int i = 0; i < 5; ++i)
        w.ChartLp->SetSeriesTitle(LevelSeries::FirstElement + i, "Lp Element" + N(i + 1));
    w.ChartLp->SetLevelAxisTitle("Poziom dźwięku (dB)");
    // The source-spectrum and settings forms are sub-forms reached through the main window, so
    // their texts are set here as well.
    w.FmSourceSpectrumcalculator->BbClose->setText(Q(t.txtClose));
    w.FmSettings->RgBandwidth->setTitle("Pasmo częstotliwości");
    // Item 0 is octaves and item 1 is third-octave bands.
    w.FmSettings->RgBandwidth->SetItemText(0, "Oktawy");
    w.FmSettings->RgBandwidth->SetItemText(1, "1/3 oktawy");
    w.FmSettings->RgStandard->setTitle("Norma");
    w.FmSettings->RgStandard->SetItemText(
        0, "EN 12354 / 3 Izolacyjność od dźwięków powietrznych przenikających z zewnątrz");
    w.FmSettings->RgCriteria->setTitle("Kryterium");
    // Ten row texts assigned in order. The ninth is the report file name from the table rather
    // than a fixed Polish word.
    w.CalcTexts = {"Poziom ciśnienia akustycznego na zewnątrz",
                   "Poziom dźwięku padającego (pole swobodne)",
                   "Razem dBA",
                   "Izolacyjność akustyczna",
                   "Poprawka na kształt fasady",
                   "Czasy pogłosu (s)",
                   "Udział elementu",
                   "Poziom dźwięku w pomieszczeniu",
                   t.ReportTexts.FileName,
                   "Wyniki zostaną usunięte jeżeli zostanie zmieniona szrokość pasma. Czy jesteś pewien"};
    // Called last, so it runs only after CalcTexts holds the Polish rows.
    w.GetLanguageStrings();
}

#endif
