/*
 * Gives the program's open windows their Polish wording. SetPolishTexts first fills the shared
 * InterfaceTexts table with Polish, then passes each top-level window to SetPolishWindowTexts,
 * which picks a routine by the window's object name. Each routine calls the English routine of the
 * same window with that table, then overwrites controls found by object name through ControlTexts.
 * Texts that must survive the English pass are read before it runs and put back after it. The
 * outdoor-to-indoor calculator is handled only in builds that define ORVEL_HAVE_OUTDOOR_INDOOR, in
 * a second pass over the same windows.
 */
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
#include "tools/outdoor_indoor_windows/source_spectrum_form.h"
#endif

#include <QAbstractAxis>
#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QToolButton>
#include <QWidget>

#include <utility>
#include <vector>

// Each window runs the English routine on the Polish table and then replaces the
// literals Polish gives. The third frame group and two items of the other two keep
// the texts they had before, since Polish has no wording for them.

namespace {

// Converts the table's std::string entries, which QString::fromStdString reads as UTF-8.
QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

// Builds numbered object names. For example, "LbMaterial" + N(1) + N(3) gives "LbMaterial13".
QString N(int n)
{
    return QString::number(n);
}

// `astm` chooses which of the two hint sets the result labels get at the end.
void SetPolishCompositeTexts(QWidget* form, const TInterfaceTexts& t, bool astm)
{
    // The English pass sets the structure and the table texts first; every line below overwrites
    // part of what it wrote.
    SetEnglishCompositeTexts(form, t, astm);
    const ControlTexts c(form);
    c.Caption("SaveandPDF1", Q(t.txtSavePDF));
    c.Caption("SaveandPDFz1", Q(t.txtSavePDF));
    c.Caption("CTLCBAutoscale", "autoskalowanie");
    c.Item("PageControl2", 0, "1/3 oktawy");
    c.Item("PageControl2", 1, "Oktawy");
    // Only column headings 0 and 1 of the two grids are set. A grid or heading item that is not
    // found is skipped without error.
    for (const char* name : {"CTLthirdOctaveSG", "CTLoctaveSG"})
        if (auto* grid = form->findChild<QTableWidget*>(name))
            for (const auto& [column, text] : {std::pair{0, t.txtElement}, std::pair{1, t.txtArea2}})
                if (QTableWidgetItem* heading = grid->horizontalHeaderItem(column))
                    heading->setText(Q(text));
    // The Polish level title is long: a smaller font keeps it whole beside the plot.
    if (auto* view = form->findChild<QChartView*>("CompositeChart"))
        for (QAbstractAxis* axis : view->chart()->axes(Qt::Vertical)) {
            QFont font = axis->titleFont();
            // The title becomes three quarters of the axis label size. For example, 10 pt labels
            // give a 7.5 pt title.
            font.setPointSizeF(axis->labelsFont().pointSizeF() * 0.75);
            axis->setTitleFont(font);
        }
    c.Caption("Savez1", Q(t.txtSaveCopy));
    c.Hint("CTLoctaveSG", "Dane mogą być wprowadzane ręcznie, z wyjątkiem 1/3 oktawy");
    // Under ASTM the frequency-range and Ctr hints become a single space, and only LbCp gets
    // Polish. Otherwise the three hints are set in English.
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
    // The English routine runs first here too, so any control not named below keeps what it wrote
    // from the Polish table.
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
    c.Label("RainCustomAreaLabelEdit", "Powierzchnia");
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
    // The pairs point into `t`, so the items take the table's current Polish strings. The indices
    // skip 2 on purpose.
    const std::pair<int, const std::string*> audio[] = {
        {0, &t.txtWhiteNoise}, {1, &t.txtPinkNoise}, {3, &t.txtOtherWaveFile}, {4, &t.txtMicLine}};
    for (const auto& [item, text] : audio)
        c.Item("RGAudioSource", item, Q(*text));
    c.Caption("RgImpactSource", Q(t.txtSoundSource));
    c.Item("RgImpactSource", 0, Q(t.txtTappingMachine));
    c.Item("RgImpactSource", 1, Q(t.txtRainNoise));
    c.Caption("RGAudioGain", Q(t.txtOutputGainDB));

    // The rest of the pages; the custom flanking page, its check box, Unicode printing and
    // the Lam and Windle model keep their English captions.
    c.Caption("SewellsCheckbox", "Korekcja Sewell'a");
    c.Caption("EdgedampingCheckBox", "Tłumienie na krawędzi");
    c.Caption("AperturemodelRadioGroup", "Model obliczeń otworów");
    c.Caption("SlitmodelRadioGroup", "Model obliczeń szczelin");
    c.Caption("Evaluationradiogroup", "Wybierz metodę oceny");
    c.Caption("CcorrectionRadioGroup", "Zakres częstotliwości wskaźników C");
    c.Caption("LnwCorrectionRadioGroup", "Zakres częstotliwości wskaźnika CI");
    c.Caption("ChooseUnitsRadioGroup", "Wybierz jednostki");
    c.Hint("ChooseUnitsRadioGroup", "Po zmianie jednostek uruchom ponownie Orvel");
    c.Caption("LbRestartmessage", "Po zmianie jednostek uruchom ponownie Orvel");
    c.Caption("LanguageRadioGroup", "Wybierz język");
    c.Caption("LbCompanyname", "Nazwa firmy");
    c.Caption("ChangeBackgroundGroupBox", "Tło");
    c.Caption("BackgroundButton", "Zmień kolor tła...");
    c.Caption("RainEvaluationRadioGroup", "Wybierz kryterium");
    c.Caption("CbUseCustomLogo", "Użyj własnego logo");
    c.Caption("CbShowAuralisationButtons", "Pokaż przyciski auralizacji");
    c.Caption("RestoreCheckWindowsGroupBox", " Komunikaty i podpowiedzi");
    c.Caption("RestorePromptsButton", "Przywróć wszystkie komunikaty i podpowiedzi");
    c.Hint("RestorePromptsButton", "Przywróć wszystkie komunikaty i ostrzeżenia.");
    c.Caption("GBMaterialsEditor", "Edytor");
    c.Caption("LBOpenMaterialsEditor", "Otwórz edytor materiałów:");
    c.Hint("SBOpenMaterialsEditor", "edytuj listę");
    c.Caption("GBRegionSettings", Q(t.txtRegionSettings));
    c.Caption("BbShow", Q(t.txtShow));
    const char* light[] = {
        "Ciągły lekki strop (np. sklejka 17 mm)", "Ciągły strop z wylewką (np. 38 mm wylewki gipsowej)",
        "Ciągły strop z podłogą pływającą (np. 2x20 mm płyty wiórowej na 25 mm wełny szklanej)",
        "Ciągłe lekkie ściany (poziomo, np. ściany boczne)", "Ciągłe lekkie ściany (pionowo)"};
    // Items 0 to 4 take the array's entries in order, for both flanking groups.
    for (int i = 0; i < 5; ++i)
        c.Item("RgFlankingLW", i, light[i]);
    const char* masonry[] = {"Sztywne złącze krzyżowe, elementy betonowe 100 mm",
                             "Sztywne złącze krzyżowe, elementy betonowe 150 mm",
                             "Sztywne złącze krzyżowe, elementy betonowe 200 mm",
                             "Sztywne złącze typu T, elementy betonowe 150 mm",
                             "Złącze ścian z przekładkami sprężystymi, elementy betonowe 150 mm"};
    for (int i = 0; i < 5; ++i)
        c.Item("RgFlankingMasonry", i, masonry[i]);
}

void SetPolishAboutTexts(QWidget* box, const TInterfaceTexts& t)
{
    // After the English pass only the title, four captions and the update check box change.
    SetEnglishAboutTexts(box, t);
    const ControlTexts c(box);
    box->setWindowTitle("O programie Orvel");
    c.Caption("BitBtn2", Q(t.txtHelp));
    c.Caption("BbContact", "Kontakt");
    c.Caption("GbUpdates", "Aktualizacje");
    c.Caption("BbCheckUpdates", "Sprawdź aktualizacje");
    c.Caption("CbAutoCheckUpdates", "Automatycznie sprawdzaj aktualizacje");
    // The Polish title of the program is longer than the box is wide.
    if (auto* title = qobject_cast<QLabel*>(c.Find("LbTitle")))
        title->setWordWrap(true);
}

void SetPolishReportDialogTexts(QWidget* window, const TInterfaceTexts& t)
{
    // Windows not named Form4, PDFDialog or CtlPDFDialog get only the English routine run on the
    // Polish table.
    SetEnglishReportDialogTexts(window, t);
    const QString name = window->objectName();
    if (name == QLatin1String("Form4")) {
        window->setWindowTitle(Q(t.txtPrintPreview));
    } else if (name == QLatin1String("PDFDialog") || name == QLatin1String("CtlPDFDialog")) {
        window->setWindowTitle(Q(t.txtPrintPDF));
        const ControlTexts c(window);
        c.Caption("Label1", Q(t.ReportTexts.FileName));
        c.Caption("SaveandPDF2", Q(t.txtSavePDF));
    }
}

#ifdef ORVEL_HAVE_OUTDOOR_INDOOR
// The outdoor-to-indoor calculator: the English structure on the Polish table, then the
// Polish wording of its window, chart, settings and grid rows. The print-preview hint
// keeps the text it had.
void SetPolishOutdoorIndoorTexts(TFmIndoorOutDoorCalc& w, const TInterfaceTexts& t)
{
    // The hint is saved before the English routine and set back right after it, because that
    // routine rewrites it.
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
    // Tabs 0 to 4 become "Element1" to "Element5".
    for (int i = 0; i < 5; ++i)
        w.TsElements->setTabText(i, "Element" + N(i + 1));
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
    const std::pair<QAction*, QString> items[] = {
        {w.MiNew, "Nowy"},           {w.MiOpen, Q(t.txtOpen)},
        {w.MiSave, Q(t.txtSave)},    {w.MiSaveAs, Q(t.txtSaveAs2)},
        {w.MiPrint, Q(t.txtPrint)},  {w.MiPreview, Q(t.txtPrintPreview)},
        {w.MiExit, Q(t.txtExit)},    {w.MiPaste, Q(t.txtPaste)},
        {w.MiCopy, Q(t.txtCopy)},    {w.MiCopyGraph, "Kopiuj wykres do schowka"},
        {w.MiSettings, "Ustawienia"}};
    for (const auto& [item, text] : items)
        item->setText(text);
    // The five element series are FirstElement + 0 to + 4, titled "Lp Element1" to "Lp Element5".
    w.ChartLp->SetSeriesTitle(LevelSeries::Incident, "Lp Jednostkowe");
    w.ChartLp->SetSeriesTitle(LevelSeries::Total, "Lp. Razem");
    for (int i = 0; i < 5; ++i)
        w.ChartLp->SetSeriesTitle(LevelSeries::FirstElement + i, "Lp Element" + N(i + 1));
    w.ChartLp->SetLevelAxisTitle("Poziom dźwięku (dB)");
    w.FmSourceSpectrumcalculator->BbClose->setText(Q(t.txtClose));
    w.FmSettings->RgBandwidth->setTitle("Pasmo częstotliwości");
    w.FmSettings->RgBandwidth->SetItemText(0, "Oktawy");
    w.FmSettings->RgBandwidth->SetItemText(1, "1/3 oktawy");
    w.FmSettings->RgStandard->setTitle("Norma");
    w.FmSettings->RgStandard->SetItemText(
        0, "EN 12354 / 3 Izolacyjność od dźwięków powietrznych przenikających z zewnątrz");
    w.FmSettings->RgCriteria->setTitle("Kryterium");
    // Ten texts are assigned in this order, and the ninth is taken from the table's file-name
    // text. They are set before GetLanguageStrings is called.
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
    w.GetLanguageStrings();
}
#endif

} // namespace

void SetPolishMainWindowTexts(QWidget* form, const TInterfaceTexts& t)
{
    // These objects read the texts before the English pass runs. All of the third frame group is
    // kept, and in groups 1 and 2 only items 14 and 16, which is why the Polish frame list below
    // has no entries 14 and 16.
    const KeptRadioGroupTexts keptFrames3(form, "RgFrameType3");
    const KeptRadioGroupTexts keptFrames1(form, "RgFrameType1", {14, 16});
    const KeptRadioGroupTexts keptFrames2(form, "RgFrameType2", {14, 16});
    const ControlTexts c(form);
    // The third stud-spacing label keeps its text too.
    auto* studSpacing3 = qobject_cast<QLabel*>(c.Find("LbStudToStud3"));
    // If the label is missing nothing is saved, and the restore below is skipped.
    const QString keptStudSpacing3 = studSpacing3 ? studSpacing3->text() : QString();
    SetEnglishMainWindowTexts(form, t);
    // Group 3 is restored straight away, since no Polish text is written to it later.
    keptFrames3.Restore();
    if (studSpacing3)
        studSpacing3->setText(keptStudSpacing3);

    // Panels and layers.
    for (int p = 1; p <= 3; ++p)
        for (int l = 1; l <= 6; ++l)
            c.Caption("LbMaterial" + N(p) + N(l), "Materiał");
    // Buttons 1 to 7 of both kinds receive the same two hints.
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
    // The caption goes on all four frame groups, but the frame items are written only into the two
    // wall frame groups.
    for (const char* name : {"RgFrameType1", "RgFrameType2", "RgCeilingFrame1", "RgCeilingFrame2"})
        c.Caption(name, "Typ obramowania");
    for (const char* name : {"RgFrameType1", "RgFrameType2"})
        for (const auto& [item, text] : frames)
            c.Item(name, item, text);
    // Restoring after the Polish items are written brings back items 14 and 16 as they were before
    // the English pass.
    keptFrames1.Restore();
    keptFrames2.Restore();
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
    // Tabs 0 to 4 take the five padded names in order.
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

    // Panels, cavities and the porous material.
    c.Hint("SbMaterialsListEditor", "Edytor listy materiałów");
    c.Hint("BbMaterialsListEditor", "Edytor listy materiałów");
    for (const char* name : {"BbProfile", "BbProfile2", "BbProfile3"})
        c.Caption(name, "Profil przegrody");
    // The pairs hold references into the table, one text for each of the six copy directions
    // between panels 1 to 3.
    const std::pair<const char*, const std::string&> copies[] = {
        {"SbCopy1to2", t.txtCopyPanel1ToPanel2}, {"SbCopy1to3", t.txtCopyPanel1ToPanel3},
        {"SbCopy2to3", t.txtCopyPanel2ToPanel3}, {"SbCopy2to1", t.txtCopyPanel2ToPanel1},
        {"SbCopy3to1", t.txtCopyPanel3ToPanel1}, {"SbCopy3to2", t.txtCopyPanel3ToPanel2}};
    for (const auto& [name, text] : copies)
        c.Hint(name, Q(text));
    for (const char* name : {"RgCeilingFrame1", "RgCeilingFrame2"})
        c.Hint(name, "Wybierz sposób podwieszenia sufitu");
    c.Caption("GbCavityParameters1", "Parametry pustki powietrznej");
    c.Caption("GbCavityParameters2", "Parametry pustki powietrznej");
    c.Caption("GbPorousFacingMaterial", "Właściwości materiału porowatego");
    c.Caption("CbFacingMaterial", "Dodaj do przegrody");
    c.Caption("BbAbsorberProperties", "Edytuj właściwości");

    // Leaks.
    c.Caption("Aperturegroupbox", Q(t.txtDimensions));
    c.Caption("Slitgroupbox", Q(t.txtDimensions));
    // The aperture and slit depth buttons get the same caption and hint.
    for (const char* name : {"Aperturedepthbutton", "Slitdepthbutton"}) {
        c.Caption(name, "Głębokość");
        c.Hint(name, "Ustaw głębokość równą grubości bieżącej przegrody");
    }
    c.Caption("CbPlotLeakTL", "Wykres");
    c.Caption("cbplotleakTL2", "Wykres");
    c.Caption("CBApertureleakonly", "Tylko nieszczelność");
    c.Caption("CBSlitleakonly", "Tylko nieszczelność");
    c.Hint("Slithelpspeedbutton", "Pokaż położenie szczeliny w ścianie");

    // Floor coverings, rain and the calculation settings.
    c.Hint("CbFlooringlist", "Wybierz wykładzinę podłogową z listy");
    c.Caption("ISORainRateRadioGroup", Q(t.txtRainfall));
    const QStringList rain = {"Umiarkowany", "Intensywny", "Ulewny", "Oberwanie chmury"};
    // Rain rates 0 to 3 take the four names in order.
    for (int i = 0; i < rain.size(); ++i)
        c.Item("ISORainRateRadioGroup", i, rain[i]);
    c.Caption("RainLabel", "Natężenie opadu");
    c.Caption("RgEvaluationStandard", "Norma oceny");
    c.Caption("GbCalcSettings", "Ustawienia obliczeń");
    c.Caption("RgSoundField", "Pole akustyczne");
    c.Item("RgSoundField", 0, "Rozproszone");
    c.Item("RgSoundField", 1, "Swobodne");

    // The rest of the main menu.
    const std::pair<const char*, QString> menu[] = {
        {"Saveandpdf1", Q(t.txtSavePDF)},
        {"MiPreview", Q(t.txtPrintPreview)},
        {"MiPrinterSetup", Q(t.txtPrinterSetup)},
        {"MiEditor", "Edytor materiałów..."},
        {"SetComparison1", "Ustaw porównanie 1"},
        {"SetComparison21", "Ustaw porównanie 2"},
        {"Copy121", "Kopiuj 1-2"},
        {"CopytoClip", "Kopiuj widmo do schowka"},
        {"CopyOcttoClip", "Kopiuj widmo oktawowe do schowka"},
        {"CopytoBastian", "Kopiuj do schowka w formacie Bastian"},
        {"CopygraphtoClip", "Kopiuj wykres do schowka"},
        {"Copyconstructiondrawing", "Kopiuj rysunek przegrody"},
        {"AddtoCompositeTLCalculator1", "Dodaj do kalkulatora przegrody złożonej"},
        {"HelpAboutORVEL1", Q(t.txtHelpAboutOrvel)}};
    for (const auto& [name, text] : menu)
        c.Caption(name, text);

    // Tool buttons and other hints.
    const std::pair<const char*, const char*> hints[] = {
        {"SbXMLWrite", "Zapisz do pliku"},
        {"SbXMLOpen", "Otwórz z pliku"},
        {"SbPrint", "Drukuj tabelę"},
        {"SBPrintPreview", "Podgląd wydruku"},
        {"SBMakePDF", "Utwórz plik PDF"},
        {"CutButton", "kopiuj do schowka"},
        {"SBGraphToClipBoard", "kopiuj wykres do schowka"},
        {"SbCopyDrawing", "kopiuj rysunek przegrody"},
        {"SBBastianCopy", "Kopiuj widmo w formacie Bastian"},
        {"SbPasteToGrid", "Wklej do tabeli"},
        {"SbCopyFromGrid", "Kopiuj zaznaczony zakres tabeli"},
        {"SbEdit", "Edytuj komórkę"},
        {"ClearButton", "Resetuj"},
        {"SbSetPartition", "Ustaw właściwości przegrody i pomieszczeń"},
        {"compositespeedbutton", "Kalkulator izolacyjności przegrody złożonej"},
        {"BbIndoorOutdoorCalc", "Obliczenie przenikania dźwięku z zewnątrz do wnętrza"},
        {"BbListenToSource", "lewy przycisk: odsłuch źródła, prawy przycisk: właściwości"},
        {"BbListenToReceive",
         "lewy przycisk: odsłuch pomieszczenia odbiorczego, prawy przycisk: właściwości"},
        {"PictureWindow", "Kliknij dwukrotnie, aby zmienić kolor"},
        {"Chart1", "Kliknij na punkt, aby pokazać wartość"},
        {"SbSetRef1Table", "Pokaż widmo odniesienia 1"},
        {"SbSetRef2Table", "Pokaż widmo odniesienia 2"},
        {"STC_Rw_ToggleButton", "przełącz STC / Rw"},
        {"RgEvaluationStandard", "kliknij, aby przełączyć STC / Rw"},
        {"LbFreqRange", "zakres częstotliwości wyrazów przystosowania widmowego"},
        {"LbDntw", "Wskaźnik ważony znormalizowanej różnicy poziomów"},
        {"LbDnTAtr", "Wskaźnik ważony znormalizowanej różnicy poziomów"},
        {"LbCp", "Widmowe wskaźniki adaptacyjne C wg ISO 717"},
        {"LbCtr", "Widmowe wskaźniki adaptacyjne C wg ISO 717"},
    };
    for (const auto& [name, text] : hints)
        c.Hint(name, text);

    // Results; the accuracy group keeps its English caption.
    c.Caption("CBAutoscale", "autoskalowanie");
    c.Hint("CBAutoscale", "automatyczne skalowanie osi izolacyjności");
    c.Caption("LbFreqRange", "zakres częst.");

    // The mass-air-mass labels in a 9-point font, as the longer Polish words need.
    for (const char* name : {"Lbfo", "LbfoA", "LbfoB", "LbfoGA", "LbfoGB"})
        if (auto* label = qobject_cast<QWidget*>(c.Find(name))) {
            QFont font = label->font();
            font.setPointSize(9);
            label->setFont(font);
        }
}

void SetPolishWindowTexts(QWidget* window, const TInterfaceTexts& t)
{
    // The routine is chosen by object name. The composite window's ASTM mode comes from
    // EvaluationStandard being nonzero. A window that SetPolishDialogTexts reports as not handled
    // goes on to the report-dialog routine.
    if (window->objectName() == QLatin1String("Form1"))
        SetPolishMainWindowTexts(window, t);
    else if (window->objectName() == QLatin1String("CompositeTLForm"))
        SetPolishCompositeTexts(window, t, EvaluationStandard != 0);
    else if (window->objectName() == QLatin1String("OrvelSettings"))
        SetPolishSettingsTexts(window, t);
    else if (window->objectName() == QLatin1String("AboutBox"))
        SetPolishAboutTexts(window, t);
    else if (!SetPolishDialogTexts(window, t))
        SetPolishReportDialogTexts(window, t);
}

void SetPolishTexts()
{
    // The table is filled before any window is touched, because every routine below reads
    // InterfaceTexts.
    SetPolishTableTexts(InterfaceTexts, CurrentLanguageSettings());
    // The list is taken once and both passes walk the same windows.
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows)
        SetPolishWindowTexts(window, InterfaceTexts);
#ifdef ORVEL_HAVE_OUTDOOR_INDOOR
    for (QWidget* window : windows)
        if (auto* calculator = qobject_cast<TFmIndoorOutDoorCalc*>(window)) {
            // The calculator has already been through SetPolishWindowTexts in the first pass. This
            // gives it its own Polish wording, including the window title.
            SetPolishOutdoorIndoorTexts(*calculator, InterfaceTexts);
            // The parent's menu item takes the calculator's new title, so this must run after
            // SetPolishOutdoorIndoorTexts has set that title.
            if (auto* form = qobject_cast<QWidget*>(calculator->parent()))
                ControlTexts(form).Caption("OutdoorToIndoorCalculator1", calculator->windowTitle());
        }
#endif
}
