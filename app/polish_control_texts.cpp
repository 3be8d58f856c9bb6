#include "app/polish_control_texts.h"
#include "app/polish_dialog_texts.h"

#include "app/about_box.h"
#include "app/controls.h"
#include "app/language_switch.h"
#include "app/program_settings.h"
#include "app/settings_dialog.h"

#include "reports/pdf_dialog.h"

#include "engine/construction_state.h"
#include "engine/display_units.h"
#include "engine/program_state.h"
#include "languages/polish_texts.h"
#include "tools/windows/composite_tl_texts.h"

#ifdef ORVEL_HAVE_OUTDOOR_INDOOR
#include "tools/outdoor_indoor_windows/calculator_settings_form.h"
#include "tools/outdoor_indoor_windows/choice_group.h"
#include "tools/outdoor_indoor_windows/indoor_outdoor_calc_form.h"
#include "tools/outdoor_indoor_windows/outdoor_indoor_chart.h"
#include "tools/outdoor_indoor_windows/outdoor_indoor_texts.h"
#endif

#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QTabBar>
#include <QWidget>

#include <utility>
#include <vector>

// Each window runs the English routine on the Polish table and then replaces the
// literals Polish gives. The third frame group and two items of the other two keep
// the texts they had before, since Polish has no wording for them.

namespace {

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

QString N(int n)
{
    return QString::number(n);
}

// The items and caption of a radio group, to be put back after a routine that rewrites them.
class KeptGroupTexts {
  public:
    KeptGroupTexts(QWidget* form, const QString& name, std::vector<int> items)
        : group_(form->findChild<TRadioGroup*>(name))
    {
        if (!group_)
            return;
        caption_ = group_->title();
        for (int item : items)
            if (item < group_->Count())
                items_.emplace_back(item, group_->ItemText(item));
    }
    void Restore(bool caption) const
    {
        if (!group_)
            return;
        if (caption)
            group_->setTitle(caption_);
        for (const auto& [item, text] : items_)
            group_->SetItemText(item, text);
    }

  private:
    TRadioGroup* group_;
    QString caption_;
    std::vector<std::pair<int, QString>> items_;
};

void SetPolishCompositeTexts(QWidget* form, const TInterfaceTexts& t, bool astm)
{
    SetEnglishCompositeTexts(form, t, astm);
    const ControlTexts c(form);
    c.Caption("SaveandPDF1", Q(t.txtSavePDF));
    c.Caption("SaveandPDFz1", Q(t.txtSavePDF));
    c.Caption("Savez1", Q(t.txtSaveCopy));
    c.Hint("savespeedbutton", Q(t.txtSaveCopy));
    if (astm) {
        c.Hint("LbFreqRange", " ");
        c.Hint("LbCtr", " ");
        c.Hint("LbCp", "OITC zgodne z ASTM E413-10");
    } else {
        c.Hint("LbFreqRange", "Frequency range for adaption terms");
        c.Hint("LbCp", "C adaption terms from ISO 717-1");
        c.Hint("LbCtr", "C adaption terms from ISO 717-1");
    }
}

void SetPolishSettingsTexts(QWidget* dialog, const TInterfaceTexts& t)
{
    SetEnglishSettingsTexts(dialog, t);
    const ControlTexts c(dialog);
    dialog->setWindowTitle(" Właściwości ...");
    c.Caption("Applybutton", "Zastosuj");
    c.Caption("Cancelbutton", Q(t.txtCancel));
    c.Caption("Calculationsheet", "Obliczenia");
    c.Caption("Unitsheet", "Jednostki");
    c.Caption("Generalsheet", "Ogólne");
    c.Caption("AuralisationSheet", "Auralizacja");
    c.Caption("FlankingSheet", "Przenoszenie boczne");
    c.Caption("Leaksheet", "Nieszczelności");
    c.Caption("Evaluationsheet", "Ocena");
    c.Caption("Roofsheet", "Dach");
    c.Caption("TsLightWeight", "Lekka");
    c.Caption("TsHeavy", "Murowana");
    c.Caption("RgFlankingLW", "Lekka");
    c.Caption("RgFlankingMasonry", "Murowana");
    c.Caption("GBMaterislUserLists", "Pliki użytkownika");
    c.Caption("RainCustomAreaLabelEdit", "Powierzchnia");
    c.Item("ChooseUnitsRadioGroup", 0, "Metryczne (kg, mm)");
    c.Item("ChooseUnitsRadioGroup", 1, "Angielskie (cale, funty)");
    c.Item("Evaluationradiogroup", 0, " ISO717 (Rw, Ln, w)");
    c.Item("Evaluationradiogroup", 1, " ASTM E492, E 413 (STC, IIC)");
    c.Caption("RainOutputRadioGroup", " Wyjście");
    c.Item("RainOutputRadioGroup", 0, " Moc akustyczna");
    c.Item("RainOutputRadioGroup", 1, " Natężenie akustyczne");
    c.Item("RainOutputRadioGroup", 2, " Ciśnienie akustyczne (Lprev)");
    // Item 2 ("Speech") keeps the previous language's text.
    c.Caption("RGAudioSource", Q(t.txtSoundSource));
    const std::pair<int, const std::string*> audio[] = {
        {0, &t.txtWhiteNoise}, {1, &t.txtPinkNoise}, {3, &t.txtOtherWaveFile}, {4, &t.txtMicLine}};
    for (const auto& [item, text] : audio)
        c.Item("RGAudioSource", item, Q(*text));
    c.Caption("RgImpactSource", Q(t.txtSoundSource));
    c.Item("RgImpactSource", 0, Q(t.txtTappingMachine));
    c.Item("RgImpactSource", 1, Q(t.txtRainNoise));
    c.Caption("RGAudioGain", Q(t.txtOutputGainDB));
}

void SetPolishAboutTexts(QWidget* box, const TInterfaceTexts& t)
{
    SetEnglishAboutTexts(box, t);
    const ControlTexts c(box);
    box->setWindowTitle("O programie Orvel");
    c.Caption("BitBtn2", Q(t.txtHelp));
    c.Caption("BbContact", "Kontakt");
    c.Caption("GbUpdates", "Aktualizacje");
}

void SetPolishReportDialogTexts(QWidget* window, const TInterfaceTexts& t)
{
    SetEnglishReportDialogTexts(window, t);
    if (window->objectName() == QLatin1String("PDFDialog") ||
        window->objectName() == QLatin1String("CtlPDFDialog"))
        ControlTexts(window).Caption("Label1", Q(t.ReportTexts.FileName));
}

#ifdef ORVEL_HAVE_OUTDOOR_INDOOR
void SetPolishOutdoorIndoorTexts(TFmIndoorOutDoorCalc& w, const TInterfaceTexts& t)
{
    SetEnglishOutdoorIndoorTexts(w, t);
    w.setWindowTitle("Izolacyjność ściany zewnętrznej");
    for (int i = 0; i < 5; ++i)
        w.TsElements->setTabText(i, "Element" + N(i + 1));
    w.ChartLp->SetSeriesTitle(LevelSeries::Incident, "Lp Jednostkowe");
    w.ChartLp->SetSeriesTitle(LevelSeries::Total, "Lp. Razem");
    for (int i = 0; i < 5; ++i)
        w.ChartLp->SetSeriesTitle(LevelSeries::FirstElement + i, "Lp Element" + N(i + 1));
    w.ChartLp->SetLevelAxisTitle("Poziom dźwięku (dB)");
    w.BbGetR->setToolTip("Pobierz TL z Orvel");
    w.FmSettings->RgStandard->SetItemText(
        0, "EN 12354 / 3 Izolacyjność od dźwięków powietrznych przenikających z zewnątrz");
    w.CalcTexts[8] = t.ReportTexts.FileName;
    w.CalcTexts[9] = "Wyniki zostaną usunięte jeżeli zostanie zmieniona szrokość pasma. Czy jesteś pewien";
    w.GetLanguageStrings();
}
#endif

} // namespace

void SetPolishMainWindowTexts(QWidget* form, const TInterfaceTexts& t)
{
    const KeptGroupTexts keptFrames3(form, "RgFrameType3",
                                     {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18});
    const KeptGroupTexts keptFrames1(form, "RgFrameType1", {14, 16});
    const KeptGroupTexts keptFrames2(form, "RgFrameType2", {14, 16});
    SetEnglishMainWindowTexts(form, t);
    keptFrames3.Restore(true);
    const ControlTexts c(form);

    // Panels and layers.
    for (int p = 1; p <= 3; ++p)
        for (int l = 1; l <= 6; ++l)
            c.Caption("LbMaterial" + N(p) + N(l), "Materiał");
    for (int i = 1; i <= 7; ++i) {
        c.Hint("SbSetLeakage" + N(i), "Ustawianie właściwości nieszczelności");
        c.Hint("BbCompositeTLCalc" + N(i), "Dodaj bieżącą tłumienność do obliczeń");
    }
    c.Hint("BbCalculate", Q(t.txtCalculate));
    c.Hint("SbHelp", "Pomoc");
    c.Caption("BbMaterialsListEditor", "Edytor materiałów");

    // Frames: literal items, the steel gauges always in millimetres.
    const std::pair<int, const char*> frames[] = {{0, "Kołek drewniany"},
                                                  {1, "Mocowania naprzemienne"},
                                                  {2, "Kołek drewniany + elastyczna szyna/pręt"},
                                                  {3, "Mocowanie stalowe (0,55mm)"},
                                                  {4, "Mocowanie stalowe (1,0-1,6 mm)"},
                                                  {5, "Mocowanie stalowe naprzemienne"},
                                                  {6, "Mocowanie stalowe + sprężysta szyna/pręt"},
                                                  {7, "Połączenia punktowe"},
                                                  {8, "Podwójny kołek dewniany"},
                                                  {9, "Podwójne mocowanie metalowe"},
                                                  {10, "Kołek drewniany z gumowym zatrzaskiem"},
                                                  {11, "Mocowanie stalowe z gumowym zatrzaskiem"},
                                                  {12, "Akustyczne mocowanie"},
                                                  {13, "Rygiel"},
                                                  {15, "Łączenie motylkowe"},
                                                  {17, "Żaden"},
                                                  {18, "Mocowanie CH"}};
    for (const char* name : {"RgFrameType1", "RgFrameType2", "RgCeilingFrame1", "RgCeilingFrame2"})
        c.Caption(name, "Typ obramowania");
    for (const char* name : {"RgFrameType1", "RgFrameType2"})
        for (const auto& [item, text] : frames)
            c.Item(name, item, text);
    keptFrames1.Restore(false);
    keptFrames2.Restore(false);
    c.Caption("FramePage", "Obramowanie 1");
    c.Caption("TsFrame2", "Obramowanie 2");

    // Glazing and porous material.
    c.Caption("DoubleGlazingPage", "Glazing");
    c.Item("TsGlazing", 0, "Pojedynczy");
    c.Item("TsGlazing", 1, "Podwójne");
    c.Item("TsGlazing", 2, "Potrójne");
    c.Caption("LbPane51", "Szyba wewnętrzna");
    c.Caption("LbPane61", "Szyba zewnętrzna");
    c.Caption("LbPane71", "Trzecia szyba");
    c.Caption("Label24", "Odstęp między szybami");
    c.Caption("Label47", "Odstęp między szybami");
    c.Caption("FacingPage", "Materiał porowaty");
    c.Caption("LbFacingMaterial", "Materiał porowaty");

    // Construction type.
    const QStringList types = {"     ŚCIANAa     ", "     SUFIT      ", "     PODŁOGA     ", "     DACH     ",
                               "     OKNO     "};
    for (int i = 0; i < types.size(); ++i)
        c.Item("TsPartitionType", i, types[i]);

    // Menus and hints.
    const std::pair<const char*, const char*> items[] = {{"File2", "Plik"},
                                                         {"New1", "Nowy"},
                                                         {"Open1", "Otwórz"},
                                                         {"Save2", "Zapisz"},
                                                         {"SaveAs1", "Zapisz jako"},
                                                         {"Print2", "Drukuj"},
                                                         {"Exit1", "Zakończ"},
                                                         {"Print1", "Narzędzia"},
                                                         {"Reset1", "Resetuj"},
                                                         {"Copysubmenu", "Kopiuj"},
                                                         {"Settings1", "Ustawienia ..."}};
    for (const auto& [name, text] : items)
        c.Caption(name, text);
    c.Caption("Help1", Q(t.txtHelp));
    c.Caption("Help2", Q(t.txtHelp));
    c.Hint("SbAbout", "Informacje");
    c.Hint("SbSetComparison1", "Porównanie 1");
    c.Hint("SbSetComparison2", "Porównanie 2");
    c.Hint("SbSetComp1Table", "Porównanie 1");
    c.Hint("SbSetComp2Table", "Porównanie 2");

    // Results.
    c.Caption("TabSheet3", "Wykres");
    c.Caption("TabSheet4", "Tabela");
    c.Caption("TabSheet7", "Nagłówek");
    c.Caption("TsDescription", "Opis");
}

void SetPolishWindowTexts(QWidget* window)
{
    if (window->objectName() == QLatin1String("Form1"))
        SetPolishMainWindowTexts(window, InterfaceTexts);
    else if (window->objectName() == QLatin1String("CompositeTLForm"))
        SetPolishCompositeTexts(window, InterfaceTexts, EvaluationStandard != 0);
    else if (window->objectName() == QLatin1String("OrvelSettings"))
        SetPolishSettingsTexts(window, InterfaceTexts);
    else if (window->objectName() == QLatin1String("AboutBox"))
        SetPolishAboutTexts(window, InterfaceTexts);
    else if (!SetPolishDialogTexts(window, InterfaceTexts))
        SetPolishReportDialogTexts(window, InterfaceTexts);
}

void SetPolishTexts()
{
    SetPolishTableTexts(InterfaceTexts, CurrentLanguageSettings());
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows)
        SetPolishWindowTexts(window);
#ifdef ORVEL_HAVE_OUTDOOR_INDOOR
    for (QWidget* window : windows)
        if (auto* calculator = qobject_cast<TFmIndoorOutDoorCalc*>(window)) {
            SetPolishOutdoorIndoorTexts(*calculator, InterfaceTexts);
            if (auto* form = qobject_cast<QWidget*>(calculator->parent()))
                ControlTexts(form).Caption("OutdoorToIndoorCalculator1", calculator->windowTitle());
        }
#endif
}
