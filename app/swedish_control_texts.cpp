/*
 * Puts the main window, the composite calculator, the settings dialog, the about box, the report
 * dialogs and, when built, the outdoor-to-indoor calculator into Swedish. SetSwedishTexts fills
 * the shared InterfaceTexts table from the Swedish texts and hands every top-level window to
 * SetSwedishWindowTexts, which picks a routine by object name. Each window routine runs its
 * English counterpart on that table first, then overwrites the texts Swedish has literals for.
 * Calculator windows get a second pass, and the main menu entry that opens the calculator is
 * renamed to its Swedish title.
 */
#include "app/swedish_control_texts.h"
#include "app/swedish_dialog_texts.h"

#include "app/about_box.h"
#include "app/delta_l_chart.h"
#include "app/language_switch.h"
#include "app/program_settings.h"
#include "app/settings_dialog.h"

#include "reports/pdf_dialog.h"

#include "engine/construction_state.h"
#include "engine/display_units.h"
#include "engine/program_state.h"
#include "languages/swedish_texts.h"
#include "tools/windows/composite_tl_texts.h"

#ifdef ORVEL_HAVE_OUTDOOR_INDOOR
#include "tools/outdoor_indoor_windows/calculator_settings_form.h"
#include "tools/outdoor_indoor_windows/choice_group.h"
#include "tools/outdoor_indoor_windows/facade_factors_form.h"
#include "tools/outdoor_indoor_windows/indoor_outdoor_calc_form.h"
#include "tools/outdoor_indoor_windows/outdoor_indoor_chart.h"
#include "tools/outdoor_indoor_windows/outdoor_indoor_texts.h"
#include "tools/outdoor_indoor_windows/source_spectrum_form.h"
#endif

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QWidget>

#include <utility>

// As in German, each window runs the English routine on the Swedish table and then
// replaces the literals Swedish gives. What Swedish leaves alone (the composite
// calculator's menus, the search buttons, panels 2 to 4's category lists) keeps the
// English text the switch applied first.

namespace {

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

QString N(int n)
{
    return QString::number(n);
}

// astm is passed straight to the English routine; the dispatcher sets it from EvaluationStandard
// being non-zero.
void SetSwedishCompositeTexts(QWidget* form, const TInterfaceTexts& t, bool astm)
{
    SetEnglishCompositeTexts(form, t, astm);
    // Looks up the form's controls by object name for the hint and caption calls below.
    const ControlTexts c(form);
    c.Hint("calculatespeedbutton", "Beräkna (F9)");
    c.Hint("ReturnToOrvelSB", "Gå tillbaka till Orvel utan att radera data");
    c.Hint("STC_Rw_ToggleButton", "Välj STC/Rw");
    c.Hint("SBPrintPreview", "Förhandsgranska utskrift");
    c.Hint("SBMakePDF", "Skapa PDF-fil");
    c.Hint("CompositeChart", "Klicka på punkten för att visa värde");
    c.Hint("CTLoctaveSG", "Data kan skrivas in manuellt men då avaktiveras tersband");
    c.Caption("CTLCBAutoscale", "autoskala");
}

void SetSwedishSettingsTexts(QWidget* dialog, const TInterfaceTexts& t)
{
    // The English pass sets every text from the table; the lines after it replace parts with
    // Swedish literals or table entries.
    SetEnglishSettingsTexts(dialog, t);
    const ControlTexts c(dialog);
    dialog->setWindowTitle("Inställningar...");
    c.Caption("Applybutton", "tillämpa");
    c.Caption("Cancelbutton", Q(t.txtCancel));
    c.Caption("Calculationsheet", "Beräkning");
    c.Caption("Unitsheet", "Enheter");
    c.Caption("Generalsheet", "Allmänt");
    c.Caption("AuralisationSheet", "Auralisation");
    c.Caption("FlankingSheet", "Flanking");
    c.Caption("Leaksheet", "Läckage");
    c.Caption("Evaluationsheet", "Utvärdering");
    c.Caption("Roofsheet", "Tak");
    c.Caption("TsLightWeight", "Lättvägg");
    c.Caption("TsHeavy", "Tung vägg");
    c.Caption("RgFlankingLW", "Lättvägg");
    c.Caption("RgFlankingMasonry", "Tung vägg");
    c.Caption("CbShowAuralisationButtons", "Show Auralisation Buttons");
    c.Caption("GBMaterislUserLists", "Materials User List locations");
    c.Caption("LBOpenMaterialsEditor", "Open Materials Editor:");
    c.Caption("GBMaterialsEditor", Q(t.txtMaterials) + " " + Q(t.txtFiles));
    c.Caption("LBRegionSettings", Q(t.txtAdjustRegionSettings) + ":");
    // Item 0 is the metric choice and item 1 the imperial choice.
    c.Item("ChooseUnitsRadioGroup", 0, "Metriska (mm kg)");
    c.Item("ChooseUnitsRadioGroup", 1, "Engelska (tum pund)");
    c.Caption("RainOutputRadioGroup", "Beräknad nivå");
    c.Caption("RGAudioSource", Q(t.txtSoundSource));
    // Five table entries, in the order of the audio source group's items 0 to 4.
    const std::string* audio[] = {&t.txtWhiteNoise, &t.txtPinkNoise, &t.txtSpeech, &t.txtOtherWaveFile,
                                  &t.txtMicLine};
    for (int i = 0; i < 5; ++i)
        c.Item("RGAudioSource", i, Q(*audio[i]));
    c.Caption("RgImpactSource", Q(t.txtSoundSource));
    c.Item("RgImpactSource", 0, Q(t.txtTappingMachine));
    c.Item("RgImpactSource", 1, Q(t.txtRainNoise));
    c.Caption("RGAudioGain", Q(t.txtOutputGainDB));
}

void SetSwedishAboutTexts(QWidget* box, const TInterfaceTexts& t)
{
    SetEnglishAboutTexts(box, t);
    const ControlTexts c(box);
    box->setWindowTitle("Om Orvel");
    c.Caption("BitBtn2", Q(t.txtHelp));
    c.Caption("BbContact", "Kontakt");
    c.Caption("GbUpdates", "Uppdateringar");
}

void SetSwedishReportDialogTexts(QWidget* window, const TInterfaceTexts& t)
{
    SetEnglishReportDialogTexts(window, t);
    // Only these two dialogs get the Swedish file-name label; every other report dialog keeps the
    // English pass's text.
    if (window->objectName() == QLatin1String("PDFDialog") ||
        window->objectName() == QLatin1String("CtlPDFDialog"))
        ControlTexts(window).Caption("Label1", "Filnamn");
}

#ifdef ORVEL_HAVE_OUTDOOR_INDOOR
void SetSwedishOutdoorIndoorTexts(TFmIndoorOutDoorCalc& w, const TInterfaceTexts& t)
{
    // Only some texts are replaced after the English pass; the menus, the other hints and
    // CalcTexts entries 1 to 7 keep what it set.
    SetEnglishOutdoorIndoorTexts(w, t);
    w.setWindowTitle("Fasadisoleringsberäkning");
    for (int i = 0; i < 5; ++i)
        w.TsElements->setTabText(i, "Element " + N(i + 1));
    w.ChartLp->SetSeriesTitle(LevelSeries::Incident, "Lp infallande");
    w.ChartLp->SetSeriesTitle(LevelSeries::Total, "Lp Total");
    for (int i = 0; i < 5; ++i)
        w.ChartLp->SetSeriesTitle(LevelSeries::FirstElement + i, "Lp delyta" + N(i + 1));
    w.ChartLp->SetLevelAxisTitle("Ljudnivå (dB)");
    w.BbGetR->setToolTip("Hämta ljudreduktion från Orvel");
    // The subwindows are reached through the calculator's pointers and only one text of each is
    // changed.
    w.FmSourceSpectrumcalculator->BbClose->setText("Stäng");
    w.FmFacadeFactors->LbFacadeShapeLevelDiff->setText("Korrektion för fasadform (dB)");
    w.FmSettings->RgStandard->setTitle("Standard");
    w.FmSettings->RgStandard->SetItemText(0, "EN 12354/3 Luftljudsisolering mot utomhusbuller");
    // Entries 0, 8 and 9 are replaced by position: the outdoor level name, the report file name
    // from the table and the bandwidth-change warning.
    w.CalcTexts[0] = "Ljudnivå utomhus";
    w.CalcTexts[8] = t.ReportTexts.FileName;
    w.CalcTexts[9] = "Beräkningen raderas om du ändrar frekvensområde. Är du säker";
    // Runs after the CalcTexts entries are replaced.
    w.GetLanguageStrings();
}
#endif

} // namespace

void SetSwedishMainWindowTexts(QWidget* form, const TInterfaceTexts& t)
{
    // The third panel's frame list keeps the texts it had, and the covering chart its
    // frequency title: Swedish has no wording for them.
    const KeptRadioGroupTexts thirdFrames(form, "RgFrameType3");
    // The chart's frequency title is read before the English pass overwrites it. It is set again
    // afterwards together with a unitless value title. With no chart, the title stays empty and
    // that step is skipped.
    auto* deltaL = form->findChild<TDeltaLChart*>("ChartDeltaLn");
    const QString deltaLFrequencyTitle = deltaL ? deltaL->FrequencyAxisTitle() : QString();
    SetEnglishMainWindowTexts(form, t);
    // Puts the third panel's frame list back after the English pass.
    thirdFrames.Restore();
    // The covering chart names its value alone, without a unit.
    if (deltaL)
        deltaL->SetAxisTitles(Q(t.txtReductionImpactSound), deltaLFrequencyTitle);
    const ControlTexts c(form);

    // Panels and layers: only panel 1's category lists, with their trailing Z, and not item 7.
    const std::pair<int, const char*> categories[] = {
        {0, "AllZ"},          {1, "GypsumZ"},  {2, "MasonryZ"},         {3, "WoodZ"},
        {4, "Fibre cementZ"}, {5, "GlazingZ"}, {6, "Insulated PanelZ"}, {8, "OtherZ"}};
    // Only panel 1's six layers, CbCategory11 to CbCategory16; for example, l = 3 gives
    // "CbCategory13".
    for (int l = 1; l <= 6; ++l)
        for (const auto& [item, text] : categories)
            c.Item("CbCategory1" + N(l), item, text);
    // Seven leakage buttons and seven composite buttons, numbered 1 to 7.
    for (int i = 1; i <= 7; ++i) {
        c.Hint("SbSetLeakage" + N(i), "Ange läckageinställningar");
        c.Hint("BbCompositeTLCalc" + N(i), "Addera till sammansatt reduktionstal");
    }
    c.Hint("BbCalculate", Q(t.txtCalculate));
    c.Hint("SbMaterialsListEditor", "ändra materialegenskaper");
    c.Caption("BbMaterialsListEditor", "ändra materialegenskaper");
    c.Hint("BbMaterialsListEditor", "ändra materialegenskaper");

    // Frames: literal items, the gauges always in millimetres.
    for (const char* name : {"RgFrameType1", "RgFrameType2"}) {
        c.Caption(name, "Regeltyp");
        c.Item(name, 0, "Träregelstomme");
        c.Item(name, 3, "Plåtregelstomme (0,55mm)");
        c.Item(name, 4, "Plåtregelstomme (1,0-1,6mm)");
        c.Item(name, 7, "Punktinfästningar");
    }
    c.Caption("FramePage", "Stomme 1");
    c.Caption("TsFrame2", "Stomme 2");
    // Three absorber labels, each joining the table's thickness word to its thickness unit.
    for (int n = 1; n <= 3; ++n)
        c.Caption("LbAbsorberThickness" + N(n), Q(t.txtThickness) + Q(t.txtUnitThickness));

    // Glazing and porous material.
    c.Caption("DoubleGlazingPage", "Fönster");
    c.Item("TsGlazing", 0, "Enkel");
    c.Item("TsGlazing", 1, "tvåglas");
    c.Item("TsGlazing", 2, "treglas");
    c.Caption("LbPane51", "Inre glas");
    c.Caption("LbPane61", "Yttre glas");
    c.Caption("LbPane71", "Tredje glas");
    c.Caption("Label24", "Avstånd mellan glasen");
    c.Caption("Label47", "Avstånd mellan glasen");
    c.Caption("FacingPage", "Poröst material");
    c.Caption("LbFacingMaterial", "Poröst material");

    // Construction type.
    const QStringList types = {"     VÄGG     ", "     BJÄLKLAG     ", "     GOLV     ", "     TAK     ",
                               "     FÖNSTER     "};
    for (int i = 0; i < types.size(); ++i)
        c.Item("TsPartitionType", i, types[i]);

    // Menus and hints.
    c.Caption("Settings1", "Inställningar...");
    c.Caption("Help1", "Hjälp");
    c.Caption("Help2", "Hjälp");
    // Menu entries renamed by object name.
    const std::pair<const char*, const char*> items[] = {
        {"File2", "Arkiv"},        {"New1", "Ny"},           {"Open1", "Öppna"},
        {"Save2", "Spara"},        {"SaveAs1", "Spara som"}, {"Print2", "Skriv ut"},
        {"Exit1", "Avsluta"},      {"Print1", "Verktyg"},    {"Reset1", "Återställ"},
        {"Copysubmenu", "Kopiera"}};
    for (const auto& [name, text] : items)
        c.Caption(name, text);
    c.Hint("SbAbout", "Om");
    c.Hint("SbSetComparison1", "Ange jämförelse 1");
    c.Hint("SbSetComparison2", "Ange jämförelse 2");
    c.Hint("SbSetComp1Table", "Ange jämförelse 1");
    c.Hint("SbSetComp2Table", "Ange jämförelse 2");

    // Results and the job header, whose labels differ from the report's.
    c.Caption("TabSheet3", Q(t.txtChart));
    c.Caption("TabSheet4", Q(t.txtTable));
    c.Caption("CBAutoscale", "autoskala");
    c.Caption("JobNo", "Projekt nr");
    c.Caption("Label2", "Projektnamn");
    c.Caption("Label3", "Initialer");
    c.Caption("Label1", "Anteckningar");
}

void SetSwedishWindowTexts(QWidget* window, const TInterfaceTexts& t)
{
    // Dispatches by object name. CompositeTLForm takes the ASTM flag from EvaluationStandard.
    if (window->objectName() == QLatin1String("Form1"))
        SetSwedishMainWindowTexts(window, t);
    else if (window->objectName() == QLatin1String("CompositeTLForm"))
        SetSwedishCompositeTexts(window, t, EvaluationStandard != 0);
    else if (window->objectName() == QLatin1String("OrvelSettings"))
        SetSwedishSettingsTexts(window, t);
    else if (window->objectName() == QLatin1String("AboutBox"))
        SetSwedishAboutTexts(window, t);
    else if (!SetSwedishDialogTexts(window, t))
        SetSwedishReportDialogTexts(window, t);
}

void SetSwedishTexts()
{
    // The settings are copied from the program's globals, and the length factor is taken from the
    // table before it is refilled.
    LanguageSettings settings;
    settings.EvaluationStandard = EvaluationStandard;
    settings.RainLevelType = RainLevelType;
    settings.ProgramVersion = std::string(ProgramVersion);
    settings.ProgramRelease = ProgramRelease;
    settings.LengthFactor = InterfaceTexts.UnitLengthFactor;
    // The table is filled before any window, because every English pass below reads its entries.
    SetSwedishTableTexts(InterfaceTexts, settings);
    // One snapshot of the top-level windows serves both loops.
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows)
        SetSwedishWindowTexts(window, InterfaceTexts);
#ifdef ORVEL_HAVE_OUTDOOR_INDOOR
    // Runs after the general loop has given each calculator its general pass, so these Swedish
    // texts are the last ones set.
    for (QWidget* window : windows)
        if (auto* calculator = qobject_cast<TFmIndoorOutDoorCalc*>(window)) {
            SetSwedishOutdoorIndoorTexts(*calculator, InterfaceTexts);
            // The menu entry is renamed only when the calculator's parent is a widget; it takes
            // the calculator's new Swedish title.
            if (auto* form = qobject_cast<QWidget*>(calculator->parent()))
                ControlTexts(form).Caption("OutdoorToIndoorCalculator1", calculator->windowTitle());
        }
#endif
}
