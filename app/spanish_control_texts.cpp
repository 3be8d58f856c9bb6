#include "app/spanish_control_texts.h"

#include "app/about_box.h"
#include "app/controls.h"
#include "app/language_switch.h"
#include "app/settings_dialog.h"

#include "engine/construction_state.h"
#include "engine/program_state.h"
#include "languages/spanish_texts.h"
#include "tools/windows/composite_tl_texts.h"

#include <QApplication>
#include <QTableWidget>
#include <QWidget>

#include <utility>

// Each window runs the English routine on the Spanish table, then takes the Spanish
// literals. A few menus show the Spanish word of an entry the table later sets back to
// English ("Salir", "Calcular", "Pegar"): those are written here as literals.

namespace {

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

QString N(int n)
{
    return QString::number(n);
}

// A radio group's caption followed by its items.
QStringList RadioGroupTexts(const TRadioGroup* group)
{
    QStringList texts;
    if (!group)
        return texts;
    texts << group->title();
    for (int i = 0; i < group->Count(); ++i)
        texts << group->ItemText(i);
    return texts;
}

void RestoreRadioGroupTexts(TRadioGroup* group, const QStringList& texts)
{
    if (!group || texts.isEmpty())
        return;
    group->setTitle(texts[0]);
    for (int i = 1; i < texts.size(); ++i)
        group->SetItemText(i - 1, texts[i]);
}

} // namespace

void SetSpanishMainWindowTexts(QWidget* form, const TInterfaceTexts& t)
{
    // The third panel's frame list keeps the texts it had: Spanish has no wording for it.
    const ControlTexts c(form);
    auto* thirdFrames = qobject_cast<TRadioGroup*>(c.Find("RgFrameType3"));
    const QStringList thirdFrameTexts = RadioGroupTexts(thirdFrames);
    SetEnglishMainWindowTexts(form, t);
    RestoreRadioGroupTexts(thirdFrames, thirdFrameTexts);

    // Panels and layers. The category list's position is the category value.
    const QStringList categories = {"Lista completa",
                                    "Yeso laminado",
                                    "Fábrica",
                                    "Madera",
                                    "Fibrocemento",
                                    "Vidrio",
                                    "Panel Estructural Aislante",
                                    "Chapa perfilada",
                                    "Otros"};
    for (int p = 1; p <= 4; ++p) {
        for (int l = 1; l <= 6; ++l) {
            const QString pl = N(p) + N(l);
            c.Caption("TsLayer" + pl, Q(t.txtLayer) + N(l));
            c.Caption("BbMaterialProps" + pl, Q(t.txtMaterialProperties));
            c.Caption("LbThickness" + pl, Q(t.txtThickness));
            c.Caption("LbMaterial" + pl, "Material");
            c.Caption("LbNumLinings" + pl, Q(t.txtNumberLinings));
            for (int i = 0; i < categories.size(); ++i)
                c.Item("CbCategory" + pl, i, categories[i]);
            c.Caption("LbCategory" + pl, "Categoría");
        }
        c.Caption("BbSearch" + N(p), "Buscar");
        c.Hint("BbResetSearch" + N(p), Q(t.txtReset));
        c.Caption("BbAbsorberProps" + N(p), Q(t.txtProperties));
    }
    for (int i = 0; i <= 2; ++i)
        c.Caption("BbSearchAbs" + N(i), "Search");
    for (int i = 1; i <= 7; ++i) {
        c.Hint("SbSetLeakage" + N(i), "Fijar propiedades de pérdidas");
        c.Hint("BbCompositeTLCalc" + N(i), "Añadir a calculadora de aislamiento combinado");
    }
    c.Hint("BbCalculate", Q(t.txtCalculate));
    c.Caption("GbPanelProperties1", "Panel Properties");

    // Frames: the gauges always in millimetres with decimal commas.
    for (const char* name : {"RgFrameType1", "RgFrameType2"}) {
        c.Item(name, 3, Q(t.txtConnSteelStud) + " (0,55mm)");
        c.Item(name, 4, Q(t.txtConnSteelStud) + " (1,0-1,66mm)");
        c.Item(name, 6, Q(t.txtConnSteelStudResilRail));
    }
    c.Caption("CbPlotLeakTL", "Plot");
    c.Caption("cbplotleakTL2", "Dibujar R del agujero");

    // Construction type and glazing: tab characters pad the partition types.
    const QStringList types = {"\tPARED\t ", "\tTECHO\t  ", "\tSUELO\t", "\tCUBIERTA", "VIDRIO\t "};
    for (int i = 0; i < types.size(); ++i)
        c.Item("TsPartitionType", i, types[i]);
    c.Item("TsGlazing", 0, "Simple");
    c.Item("TsGlazing", 1, "Doble");
    c.Item("TsGlazing", 2, "Triple");

    // Menus: the exit item shows the Spanish word the table later sets back to English.
    c.Caption("Open1", Q(t.txtOpen));
    c.Caption("Exit1", "Salir");
    c.Caption("MiPreview", Q(t.txtPrintPreview));
    c.Caption("MiPrinterSetup", Q(t.txtPrinterSetup));
    c.Caption("Saveandpdf1", Q(t.txtSavePDF));
    c.Caption("HelpAboutORVEL1", "Ayuda acerca de ORVEL");

    // Hints.
    c.Hint("SbXMLOpen", Q(t.txtOpen) + "...");
    c.Hint("SbSetRef1Table", "Visualizar espectro ref 1");
    c.Hint("SbSetRef2Table", "Visualizar espectro ref 2");
    c.Hint("SbSetComparison1", "Comparación");
    c.Hint("SbSetComparison2", "Comparación 2");
    c.Hint("SbSetComp1Table", "Comparación");
    c.Hint("SbSetComp2Table", "Comparación 2");

    // Results and the job header, whose labels copy the report's.
    c.Caption("JobNo", Q(t.ReportTexts.JobNo));
    c.Caption("Label2", Q(t.ReportTexts.JobName));
    c.Caption("Label3", Q(t.ReportTexts.Initials));
    c.Caption("Label1", Q(t.ReportTexts.Notes));
    c.Caption("GbAccuracy", "Accuracy");
    c.Caption("LbSTC", "STC");
}

void SetSpanishSettingsTexts(QWidget* dialog, const TInterfaceTexts& t)
{
    SetEnglishSettingsTexts(dialog, t);
    const ControlTexts c(dialog);
    dialog->setWindowTitle("Ajustes");
    c.Caption("Applybutton", "Aplicar");
    c.Caption("Cancelbutton", Q(t.txtCancel));
    c.Caption("Calculationsheet", "Calculation");
    c.Caption("Unitsheet", "Unidades");
    c.Caption("Leaksheet", "Fugas");
    c.Caption("Evaluationsheet", "Evaluación");
    c.Caption("Roofsheet", Q(t.txtRoof));
    c.Caption("TsLightWeight", "construcción ligera");
    c.Caption("TsHeavy", "construcción pesada ");
    c.Caption("RgFlankingLW", "construcción ligera");
    c.Caption("RgFlankingMasonry", "construcción pesada ");
    c.Caption("ChooseUnitsRadioGroup", "Unidades");
    c.Item("ChooseUnitsRadioGroup", 0, "Métricas (mm kg)");
    c.Item("ChooseUnitsRadioGroup", 1, "Imperiales (pulgadas libras)");
    c.Caption("LbRestartmessage", "Por favor, reinicie ORVEL si cambia las unidades");
    c.Hint("ChooseUnitsRadioGroup", "Por favor, reinicie ORVEL si cambia las unidades");
    c.Caption("LanguageRadioGroup", "Idioma");
    c.Caption("GBMaterislUserLists", "Materials User List locations");
    c.Caption("GBMaterialsEditor", Q(t.txtMaterials) + " " + Q(t.txtFiles));
    c.Caption("GBRegionSettings", Q(t.txtRegionSettings));
    c.Caption("LBRegionSettings", Q(t.txtAdjustRegionSettings) + ":");
    c.Caption("LBAdjustUserListFileLocations", Q(t.txtAdjustUserListFileLocations) + ":");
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

void SetSpanishAboutTexts(QWidget* box, const TInterfaceTexts& t)
{
    SetEnglishAboutTexts(box, t);
    const ControlTexts c(box);
    box->setWindowTitle("Acerca de ORVEL");
    // "Versión" runs into the version number with no blank between.
    c.Caption("LbVersion", Q(t.txtVersion) + Q(ProgramVersion.str()) + "." + N(ProgramRelease));
    c.Caption("LbLatestRelease", Q(t.txtLatestRelease));
    c.Caption("BitBtn2", Q(t.txtHelp));
    c.Caption("BbContact", "Contacto");
    c.Caption("OKBtn", Q(t.txtOK));
    c.Caption("GbUpdates", "Actualizaciones");
}

void SetSpanishCompositeTexts(QWidget* form, const TInterfaceTexts& t, bool astm)
{
    SetEnglishCompositeTexts(form, t, astm);
    const ControlTexts c(form);
    // Menu items that show the Spanish word of an entry set back to English.
    c.Caption("Calculatez1", "Calcular");
    c.Caption("Pastez1", "Pegar");
    c.Caption("ReturnToOrvelz1", "Regresar a Orvel");
    c.Caption("Exitz1", "Salir y borrar datos");
    c.Caption("SaveandPDFz1", Q(t.txtSavePDF));
    c.Caption("SaveandPDF1", Q(t.txtSavePDF));
    const std::pair<const char*, const char*> hints[] = {
        {"calculatespeedbutton", "Calcular (F9)"},
        {"ReturnToOrvelSB", "Volver a página de Orvel sin borrar datos "},
        {"clearallspeedbutton", "Reiniciar"},
        {"removelinespeedbutton", "Eliminar elemento seleccionado "},
        {"printspeedbutton", "Imprimir tabla"},
        {"SBMakePDF", "Crear fichero PDF"},
        {"SpeedButton2", "Copiar al portapapeles"},
        {"CTLoctaveSG", "Los datos puden introducirse manualmente, preferiblemente en 1/3 de octava"},
        {"CompositeChart", "Para mostrarle el valor haga click en este punto"},
    };
    for (const auto& [name, text] : hints)
        c.Hint(name, text);
    for (const char* name : {"CTLthirdOctaveSG", "CTLoctaveSG"})
        if (auto* grid = form->findChild<QTableWidget*>(name))
            for (const auto& [column, text] : {std::pair{0, "Elemento"}, std::pair{1, "Area"}})
                if (QTableWidgetItem* heading = grid->horizontalHeaderItem(column))
                    heading->setText(text);
    if (astm) {
        c.Hint("LbFreqRange", "");
        c.Hint("LbCtr", "");
        c.Hint("LbCp", "OITC term according to  ASTM E413-10");
    } else {
        c.Hint("LbFreqRange", "Rango en frecuencia para términos de adaptación");
        c.Hint("LbCp", "Término de adaptación C de ISO 717");
        c.Hint("LbCtr", "Término de adaptación C de ISO 717");
    }
}

void SetSpanishWindowTexts(QWidget* window)
{
    if (window->objectName() == QLatin1String("Form1"))
        SetSpanishMainWindowTexts(window, InterfaceTexts);
    else if (window->objectName() == QLatin1String("OrvelSettings"))
        SetSpanishSettingsTexts(window, InterfaceTexts);
    else if (window->objectName() == QLatin1String("AboutBox"))
        SetSpanishAboutTexts(window, InterfaceTexts);
    else if (window->objectName() == QLatin1String("CompositeTLForm"))
        SetSpanishCompositeTexts(window, InterfaceTexts, EvaluationStandard != 0);
}

void SetSpanishTexts()
{
    SetSpanishTableTexts(InterfaceTexts, CurrentLanguageSettings());
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows)
        SetSpanishWindowTexts(window);
}
