#include "app/german_control_texts.h"
#include "app/german_dialog_texts.h"

#include "app/about_box.h"
#include "app/language_switch.h"
#include "app/program_settings.h"
#include "app/results_chart.h"
#include "app/settings_dialog.h"

#include "reports/pdf_dialog.h"

#include "engine/construction_state.h"
#include "engine/display_units.h"
#include "engine/program_state.h"
#include "languages/german_texts.h"
#include "tools/windows/composite_tl_texts.h"

#ifdef ORVEL_HAVE_OUTDOOR_INDOOR
#include "tools/outdoor_indoor_windows/indoor_outdoor_calc_form.h"
#include "tools/outdoor_indoor_windows/outdoor_indoor_chart.h"
#include "tools/outdoor_indoor_windows/outdoor_indoor_texts.h"
#include "tools/outdoor_indoor_windows/source_spectrum_form.h"
#endif

#include <QApplication>
#include <QMenu>
#include <QTabBar>
#include <QTableWidget>
#include <QWidget>

#include <utility>

// The windows share their structure with the English texts: each German routine runs the
// English one on the German table, so every copied entry is German, then replaces the
// literals that English spells out.

namespace {

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

QString N(int n)
{
    return QString::number(n);
}

void SetGermanCompositeTexts(QWidget* form, const TInterfaceTexts& t, bool astm)
{
    SetEnglishCompositeTexts(form, t, astm);
    const ControlTexts c(form);
    for (const char* grid : {"CTLthirdOctaveSG", "CTLoctaveSG"}) {
        if (auto* table = form->findChild<QTableWidget*>(grid)) {
            if (QTableWidgetItem* item = table->horizontalHeaderItem(1))
                item->setText("Fläche");
        }
    }
    c.Item("PageControl2", 0, "Terzen");
    c.Item("PageControl2", 1, "Oktaven");
    c.Hint("CTLoctaveSG",
           "Oktavwerte können von Hand eingegeben werden, die Terztabelle wird dann deaktiviert");
    c.Hint("CompositeChart", "Klicken von " + Q(t.txtShowHideElementPlots));
    c.Caption("CTLCBAutoscale", "autoskalieren");
    c.Caption("ReturnToOrvelz1", "Zurück zu Orvel");
    const QString isoHint = "C-Anpassungsterm gemäß ISO 717-1";
    c.Hint("LbFreqRange", astm ? QString() : "Frequenzbereich für Anpassungsterme");
    c.Hint("LbCp", astm ? "OITC-Wert gemäß ASTM E413-10" : isoHint);
    c.Hint("LbCtr", astm ? QString() : isoHint);
}

void SetGermanSettingsTexts(QWidget* dialog, const TInterfaceTexts& t)
{
    SetEnglishSettingsTexts(dialog, t);
    const ControlTexts c(dialog);
    dialog->setWindowTitle("Einstellungen...");
    c.Caption("Applybutton", "Übernehmen");
    c.Caption("Calculationsheet", "Berechnung");
    c.Caption("Unitsheet", "Einheiten");
    c.Caption("Generalsheet", "Allgemein");
    c.Caption("AuralisationSheet", "Auralisation");
    c.Caption("FlankingSheet", "Flanken");
    c.Caption("Leaksheet", "Undichtheiten");
    c.Caption("Evaluationsheet", "Bewertung");
    c.Caption("Roofsheet", "Dach");
    c.Caption("GBMaterislUserLists", "Materials User List locations");
    c.Caption("RGAudioSource", Q(t.txtSoundSource));
    const std::string* audio[] = {&t.txtWhiteNoise, &t.txtPinkNoise, &t.txtSpeech, &t.txtOtherWaveFile,
                                  &t.txtMicLine};
    for (int i = 0; i < 5; ++i)
        c.Item("RGAudioSource", i, Q(*audio[i]));
    c.Caption("RgImpactSource", Q(t.txtSoundSource));
    c.Item("RgImpactSource", 0, Q(t.txtTappingMachine));
    c.Item("RgImpactSource", 1, Q(t.txtRainNoise));
    c.Caption("RGAudioGain", Q(t.txtOutputGainDB));
}

void SetGermanAboutTexts(QWidget* box, const TInterfaceTexts& t)
{
    SetEnglishAboutTexts(box, t);
    const ControlTexts c(box);
    box->setWindowTitle("Über Orvel");
    c.Caption("BbCheckUpdates", "Nach Aktualisierungen suchen");
    c.Caption("CbAutoCheckUpdates", "Automatisch nach Aktualisierungen suchen");
    c.Caption("BitBtn2", Q(t.txtHelp));
    c.Caption("BbContact", "Kontakt");
    c.Caption("GbUpdates", "Aktualisierungen");
}

void SetGermanReportDialogTexts(QWidget* window, const TInterfaceTexts& t)
{
    SetEnglishReportDialogTexts(window, t);
    const ControlTexts c(window);
    const QString name = window->objectName();
    if (name == QLatin1String("Form4"))
        window->setWindowTitle("Druckvorschau");
    if (name != QLatin1String("PDFDialog") && name != QLatin1String("CtlPDFDialog"))
        return;
    window->setWindowTitle("PDF-Datei");
    c.Caption("Label1", "Dateiname ");
    c.Caption("SaveandPDF2", Q(t.txtSavePDF));
}

#ifdef ORVEL_HAVE_OUTDOOR_INDOOR
void SetGermanOutdoorIndoorTexts(TFmIndoorOutDoorCalc& w, const TInterfaceTexts& t)
{
    SetEnglishOutdoorIndoorTexts(w, t);
    const ControlTexts c(&w);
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

} // namespace

void SetGermanMainWindowTexts(QWidget* form, const TInterfaceTexts& t)
{
    SetEnglishMainWindowTexts(form, t);
    const ControlTexts c(form);

    // Panels and layers.
    const QStringList categories = {"Alle",        "Gips",       "Mauerwerk",       "Holz",
                                    "Faserzement", "Verglasung", "Insulated Panel", "Profilblech",
                                    "Weitere"};
    for (int p = 1; p <= 4; ++p) {
        for (int l = 1; l <= 6; ++l) {
            const QString pl = N(p) + N(l);
            for (int i = 0; i < categories.size(); ++i)
                c.Item("CbCategory" + pl, i, categories[i]);
            c.Caption("LbCategory" + pl, "Kategorie");
        }
        c.Caption("BbSearch" + N(p), "Suchen");
    }
    c.Caption("LbMaterial11", "Material");
    for (int k = 0; k <= 2; ++k)
        c.Caption("BbSearchAbs" + N(k), "Suchen");
    for (int i = 1; i <= 7; ++i) {
        c.Hint("SbSetLeakage" + N(i), "Leckage-Eigenschaften einstellen");
        c.Hint("BbCompositeTLCalc" + N(i), "Aktuelle Werte zum Schalldämm-Rechner hinzufügen");
    }
    c.Hint("BbCalculate", Q(t.txtCalculate));
    c.Hint("SbMaterialsListEditor", "Materiallisten-Editor");
    c.Caption("BbMaterialsListEditor", "Materiallisten-Editor");
    c.Hint("BbMaterialsListEditor", "Materiallisten-Editor");
    for (const char* name : {"BbProfile", "BbProfile2", "BbProfile3"})
        c.Caption(name, "Plattenprofil");
    const std::pair<const char*, const char*> copies[] = {
        {"SbCopy1to2", "1 auf Schale 2"}, {"SbCopy1to3", "1 auf Schale 3"}, {"SbCopy2to3", "2 auf Schale 3"},
        {"SbCopy2to1", "2 auf Schale 1"}, {"SbCopy3to1", "3 auf Schale 1"}, {"SbCopy3to2", "3 auf Schale 2"}};
    for (const auto& [name, panels] : copies)
        c.Hint(name, QString("Parameter von Schale ") + panels + " kopieren");

    // Frames, cavities and joists: the steel-stud gauges are always given in millimetres.
    c.Caption("FramePage", "Rahmen 1");
    c.Caption("TsFrame2", "Rahmen 2");
    for (const char* name : {"RgFrameType1", "RgFrameType2", "RgFrameType3"}) {
        c.Caption(name, "Art der Unterkonstruktion");
        c.Item(name, 3, Q(t.txtConnSteelStud) + " (0,55mm)");
        c.Item(name, 4, Q(t.txtConnSteelStud) + " (1,0-1,6 mm)");
        c.Item(name, 6, Q(t.txtConnSteelStudResilRail));
    }
    for (const char* name : {"RgCeilingFrame1", "RgCeilingFrame2"}) {
        c.Caption(name, "Art der Unterkonstruktion");
        c.Hint(name, "Art der Deckenabhängung wählen");
    }
    // The joist group's title names the joists; its button need not repeat it to fit.
    c.Caption("FloorJoistButton", Q(t.txtProperties));
    c.Caption("GbCavityParameters1", "Hohlraumparameter");
    c.Caption("GbCavityParameters2", "Hohlraumparameter");
    c.Caption("MiSolid", "Solid");

    // Glazing and porous material.
    c.Caption("DoubleGlazingPage", Q(t.txtRestoreFactoryQuestion1));
    c.Item("TsGlazing", 0, "Einfach");
    c.Item("TsGlazing", 1, "Zweifach");
    c.Item("TsGlazing", 2, "Dreifach");
    c.Caption("LbPane51", "Innere Scheibe");
    c.Caption("LbPane61", "Äußere Scheibe");
    c.Caption("LbPane71", "Dritte Scheibe");
    c.Caption("Label24", "Scheibenzwischenraum");
    c.Caption("Label47", "Scheibenzwischenraum");
    c.Caption("FacingPage", Q(t.txtRestoreFactoryQuestion2));
    c.Caption("GbPorousFacingMaterial", "Eigenschaften des porösen Materials");
    c.Caption("LbFacingMaterial", "Poröses Material");
    c.Caption("CbFacingMaterial", "Zur Gesamtkonstruktion hinzufügen");
    c.Caption("BbAbsorberProperties", "Eigenschaften bearbeiten");

    // Leaks.
    c.Caption("LeLeakDepth", "Tiefe");
    c.Caption("Aperturegroupbox", Q(t.txtDimensions));
    c.Caption("Slitgroupbox", Q(t.txtDimensions));
    for (const char* name : {"Aperturedepthbutton", "Slitdepthbutton"}) {
        c.Caption(name, "Tiefe");
        c.Hint(name, "Tiefe auf die aktuelle Konstruktionstiefe setzen");
    }
    c.Caption("CbPlotLeakTL", "Anzeigen");
    c.Caption("cbplotleakTL2", "Anzeigen");
    c.Caption("CBApertureleakonly", "Nur Leck");
    c.Caption("CBSlitleakonly", "Nur Leck");
    c.Hint("Slithelpspeedbutton", "Lage des Schlitzes in der Wand zeigen");

    // Floor coverings and rain.
    c.Hint("CbFlooringlist", "Bodenbelag aus der Liste wählen");
    c.Caption("ISORainRateRadioGroup", Q(t.txtRainfall));
    const QStringList rain = {"Mäßig", "Stark", "Heftig", "Wolkenbruch"};
    for (int i = 0; i < rain.size(); ++i)
        c.Item("ISORainRateRadioGroup", i, rain[i]);
    c.Caption("RainLabel", "Regenintensität");

    // Construction type and calculation settings.
    const QStringList types = {"     WAND     ", "     DECKE     ", "     BODEN     ", "     DACH     ",
                               "     FENSTER     "};
    for (int i = 0; i < types.size(); ++i)
        c.Item("TsPartitionType", i, types[i]);
    c.Caption("RgEvaluationStandard", "Bewertungsnorm");
    c.Caption("GbCalcSettings", "Berechnungseinstellungen");
    c.Caption("RgSoundField", "Schallfeld");
    c.Item("RgSoundField", 0, "Diffus");
    c.Item("RgSoundField", 1, "Frei");

    // Main menu.
    const std::pair<const char*, QString> items[] = {
        {"File2", Q(t.txtFile)},
        {"New1", "Neu"},
        {"Open1", Q(t.txtOpen)},
        {"Save2", Q(t.txtSave)},
        {"SaveAs1", Q(t.txtSaveAs)},
        {"Saveandpdf1", Q(t.txtSavePDF)},
        {"Print2", Q(t.txtPrint)},
        {"MiPreview", "Vorschau"},
        {"MiPrinterSetup", Q(t.txtPrinterSetup)},
        {"Exit1", Q(t.txtExit)},
        {"Print1", Q(t.txtTools)},
        {"SetComparison1", "Vergleich festlegen"},
        {"SetComparison21", "Vergleich 2 festlegen"},
        {"Reset1", Q(t.txtReset)},
        {"Copy121", "Kopieren 1-2"},
        {"CopytoClip", "Spektrum in die Zwischenablage kopieren"},
        {"CopyOcttoClip", "Oktavspektrum in die Zwischenablage kopieren"},
        {"Copysubmenu", Q(t.txtCopy)},
        {"CopytoBastian", "Im Bastian-Format in die Zwischenablage kopieren"},
        {"CopygraphtoClip", "Diagramm in die Zwischenablage kopieren"},
        {"Copyconstructiondrawing", "Konstruktionszeichnung kopieren"},
        {"Settings1", "Einstellungen..."},
        {"AddtoCompositeTLCalculator1", "Zum Schalldämm-Rechner hinzufügen"},
        {"HelpAboutORVEL1", "Hilfe zu ORVEL"}};
    for (const auto& [name, text] : items)
        c.Caption(name, text);

    // Tool buttons and other hints.
    const std::pair<const char*, const char*> hints[] = {
        {"SbXMLWrite", "In Datei speichern"},
        {"SbXMLOpen", "Aus Datei laden"},
        {"SbPrint", "Tabelle drucken"},
        {"SBPrintPreview", "Druckvorschau"},
        {"SBMakePDF", "PDF-Datei erstellen"},
        {"CutButton", "In die Zwischenablage kopieren"},
        {"SBGraphToClipBoard", "Diagramm in die Zwischenablage kopieren"},
        {"SbCopyDrawing", "Konstruktionszeichnung kopieren"},
        {"SBBastianCopy", "Spektrum im Bastian-Format kopieren"},
        {"SbPasteToGrid", "In die Tabelle einfügen"},
        {"SbCopyFromGrid", "Gewählten Bereich der Tabelle kopieren"},
        {"SbEdit", "Zelle bearbeiten"},
        {"ClearButton", "Zurücksetzen"},
        {"SbAbout", "Über"},
        {"SbSetPartition", "Eigenschaften von Trennbauteil und Räumen einstellen"},
        {"compositespeedbutton", "Schalldämm-Rechner"},
        {"BbIndoorOutdoorCalc", "Berechnung der Schallübertragung von außen nach innen"},
        {"BbListenToSource", "Linksklick: Quelle anhören, Rechtsklick: Eigenschaften"},
        {"BbListenToReceive", "Linksklick: Empfangsraum anhören, Rechtsklick: Eigenschaften"},
        {"PictureWindow", "Doppelklick ändert die Farbe"},
        {"Chart1", "Auf einen Punkt klicken, um den Wert zu zeigen"},
        {"SbSetRef1Table", "Bezugsspektrum 1 anzeigen"},
        {"SbSetRef2Table", "Bezugsspektrum 2 anzeigen"},
        {"SbSetComparison1", "Vergleich festlegen"},
        {"SbSetComparison2", "Vergleich 2 festlegen"},
        {"SbSetComp1Table", "Vergleich festlegen"},
        {"SbSetComp2Table", "Vergleich 2 festlegen"},
        {"STC_Rw_ToggleButton", "STC/Rw umschalten"},
        {"RgEvaluationStandard", "Klicken schaltet STC/Rw um"},
        {"LbFreqRange", "Frequenzbereich der Spektrum-Anpassungswerte"},
        {"LbDntw", "Bewertete Standard-Schallpegeldifferenz"},
        {"LbDnTAtr", "Bewertete Standard-Schallpegeldifferenz"},
        {"LbCp", "Spektrum-Anpassungswerte C nach ISO 717"},
        {"LbCtr", "Spektrum-Anpassungswerte C nach ISO 717"},
    };
    for (const auto& [name, text] : hints)
        c.Hint(name, text);

    // Results pages.
    c.Caption("TabSheet3", "Grafik");
    c.Caption("TabSheet4", Q(t.txtTable));
    c.Caption("TabSheet7", "Projekt");
    c.Caption("TsDescription", "Beschreibung");
    c.Caption("CBAutoscale", "autoskalieren");
    c.Hint("CBAutoscale", "Achse automatisch skalieren");
    c.Caption("LbFreqRange", "Freq.-bereich");
}

void SetGermanWindowTexts(QWidget* window, const TInterfaceTexts& t)
{
    if (window->objectName() == QLatin1String("Form1"))
        SetGermanMainWindowTexts(window, t);
    else if (window->objectName() == QLatin1String("CompositeTLForm"))
        SetGermanCompositeTexts(window, t, EvaluationStandard != 0);
    else if (window->objectName() == QLatin1String("OrvelSettings"))
        SetGermanSettingsTexts(window, t);
    else if (window->objectName() == QLatin1String("AboutBox"))
        SetGermanAboutTexts(window, t);
    else if (!SetGermanDialogTexts(window, t))
        SetGermanReportDialogTexts(window, t);
}

void SetGermanTexts()
{
    LanguageSettings settings;
    settings.EvaluationStandard = EvaluationStandard;
    settings.RainLevelType = RainLevelType;
    settings.ProgramVersion = std::string(ProgramVersion);
    settings.ProgramRelease = ProgramRelease;
    settings.LengthFactor = LengthFactor;
    SetGermanTableTexts(InterfaceTexts, settings);
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows)
        SetGermanWindowTexts(window, InterfaceTexts);
#ifdef ORVEL_HAVE_OUTDOOR_INDOOR
    for (QWidget* window : windows)
        if (auto* calculator = qobject_cast<TFmIndoorOutDoorCalc*>(window)) {
            SetGermanOutdoorIndoorTexts(*calculator, InterfaceTexts);
            if (auto* form = qobject_cast<QWidget*>(calculator->parent()))
                ControlTexts(form).Caption("OutdoorToIndoorCalculator1", calculator->windowTitle());
        }
#endif
}
