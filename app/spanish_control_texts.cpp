/*
 * Applies Spanish wording to the application's top-level windows. SetSpanishTexts fills the shared
 * InterfaceTexts table with Spanish entries first. It then walks a snapshot of the top-level
 * widgets, and SetSpanishWindowTexts picks a routine for each one by object name. Each routine
 * runs the matching English routine on that Spanish table and then overwrites chosen controls with
 * Spanish literals, so the literals win wherever both set a text. A window no name matches goes to
 * SetSpanishDialogTexts and, if that declines it, to the report-dialog routine. When the
 * outdoor-indoor tools are built in, a second pass finds the calculator windows by type and
 * renames their parent's menu entry.
 */
#include "app/spanish_control_texts.h"

#include "app/about_box.h"
#include "app/controls.h"
#include "app/language_switch.h"
#include "app/settings_dialog.h"
#include "app/spanish_dialog_texts.h"

#include "reports/pdf_dialog.h"

#include "engine/construction_state.h"
#include "engine/program_state.h"
#include "languages/spanish_texts.h"
#include "tools/windows/composite_tl_texts.h"

#ifdef ORVEL_HAVE_OUTDOOR_INDOOR
#include "tools/outdoor_indoor_windows/calculator_settings_form.h"
#include "tools/outdoor_indoor_windows/choice_group.h"
#include "tools/outdoor_indoor_windows/facade_factors_form.h"
#include "tools/outdoor_indoor_windows/indoor_outdoor_calc_form.h"
#include "tools/outdoor_indoor_windows/outdoor_indoor_chart.h"
#include "tools/outdoor_indoor_windows/outdoor_indoor_texts.h"
#include "tools/outdoor_indoor_windows/source_spectrum_form.h"
#include "tools/outdoor_indoor_windows/typical_rt_form.h"
#endif

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTableWidget>
#include <QToolButton>
#include <QWidget>

#include <utility>

// Each window runs the English routine on the Spanish table, then takes the Spanish
// literals. A few menus show the Spanish word of an entry the table later sets back to
// English ("Salir", "Calcular", "Pegar"): those are written here as literals.

namespace {

// Converts a table entry with QString::fromStdString, which reads the std::string bytes as UTF-8;
// every TInterfaceTexts field passes through here.
QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

// Decimal text of an integer, used to build numbered object names and labels; for example N(2) +
// N(5) gives "25", so a name becomes "TsLayer25".
QString N(int n)
{
    return QString::number(n);
}

// Used for any window that neither the name switch nor SetSpanishDialogTexts claimed, so it must
// tolerate unrelated windows: after the English pass it only acts on three names.
void SetSpanishReportDialogTexts(QWidget* window, const TInterfaceTexts& t)
{
    // Runs first so every report control has a table text before the Spanish title replaces it.
    SetEnglishReportDialogTexts(window, t);
    const QString name = window->objectName();
    // "Form4" takes the table's print-preview text as its title; it then falls to the next test,
    // which returns because it is not a PDF dialog.
    if (name == QLatin1String("Form4"))
        window->setWindowTitle(Q(t.txtPrintPreview));
    // Only the two PDF dialogs go on; every other window keeps what the English routine set.
    if (name != QLatin1String("PDFDialog") && name != QLatin1String("CtlPDFDialog"))
        return;
    // The file-name label is the report's and the save button keeps "Save and PDF".
    window->setWindowTitle("Archivo PDF");
}

#ifdef ORVEL_HAVE_OUTDOOR_INDOOR
// Writes straight to the facade form's members, with no name lookup, so each member used here must
// exist and be non-null.
void SetSpanishFacadeTexts(TFmFacadeFactors& d)
{
    d.setWindowTitle("Diferencias de nivel por la forma de la fachada");
    d.LbFacadeCrossSections->setText("Formas de fachada");
    d.LbIllustration->setText("Parámetros");
    d.RgLineOfSight->setTitle("Línea visual");
    d.RgAbsorption->setTitle("Absorción bajo el techo");
    d.RgLineOfSight->setToolTip("elija la altura de la línea visual");
    d.RgAbsorption->setToolTip("elija la absorción bajo el techo");
    // The picture is looked up by name instead, and its tooltip is skipped when no child
    // "ImFacade" exists.
    if (auto* picture = d.findChild<QWidget*>("ImFacade"))
        picture->setToolTip("elija la sección de fachada más parecida");
    // One label per shape button, in button order; several buttons share a label, for example
    // buttons 1 to 4 all read "Galería". The array has nine entries and is indexed by the same i
    // as d.Rb, so Rb may hold at most nine buttons.
    const char* const shapes[] = {"Fachada plana", "Galería", "Galería", "Galería", "Galería",
                                  "Balcón",        "Balcón",  "Balcón",  "Terraza"};
    // QString::fromUtf8 is needed because the literals hold accented characters such as "Balcón".
    for (std::size_t i = 0; i < d.Rb.size(); ++i)
        d.Rb[i]->setText(QString::fromUtf8(shapes[i]));
    d.CbOpenFence->setText("Barandilla abierta");
    d.LbRoofAbsorption->setText("Absorción bajo el techo");
    // A line break where the text breaks.
    d.LbLineOfSight->setText("Altura de \nla línea visual");
    d.BbOk->setText("Aceptar");
    // Copies the label's current font and changes only the point size, so family and weight stay
    // as they were; 10 points gives the longer Spanish heading room to fit.
    QFont font = d.LbFacadeShapeLevelDiff->font();
    font.setPointSize(10);
    d.LbFacadeShapeLevelDiff->setFont(font);
}

// Renames the spectrum chooser's entries by position, so the Spanish list must stay in the same
// order as the items already in the combo box.
void SetSpanishSourceTexts(TFmSourceSpectrumcalculator& d)
{
    d.setWindowTitle("Calculadora del espectro de la fuente");
    // Placeholder shown while no spectrum is selected.
    d.CbSourceSpectrum->setPlaceholderText("Elija un espectro");
    const char* const items[] = {"Tráfico (ISO 717)",
                                 "Aviones - reactores",
                                 "Aviones - turbohélice",
                                 "Voz masculina normal (ANSI S3.5)",
                                 "Puerto",
                                 "Ocio",
                                 "Ruido rosa",
                                 "Ruido rojo"};
    // Fixed count of eight, matching the array; the combo box is expected to already hold at least
    // eight items, with index i meaning the same spectrum as items[i].
    for (int i = 0; i < 8; ++i)
        d.CbSourceSpectrum->setItemText(i, QString::fromUtf8(items[i]));
    d.LbAWtdLevel->setText("Nivel ponderado A");
    d.Panel1->setTitle("Calculadora de espectro");
    d.BbClose->setText("Ok");
}

// Only the first item of the standard group and the two bandwidth items are renamed; the criteria
// group gets just its title.
void SetSpanishCalculatorSettingsTexts(TFmSettings& d)
{
    d.setWindowTitle("Ajustes");
    d.RgBandwidth->setTitle("Ancho de banda");
    d.RgBandwidth->SetItemText(0, "Octava");
    d.RgBandwidth->SetItemText(1, "1/3 de octava");
    d.RgStandard->setTitle("Norma");
    d.RgStandard->SetItemText(0, "EN 12354/3 Aislamiento a ruido aéreo frente a ruido exterior");
    d.RgCriteria->setTitle("Criterio");
}

// The outdoor-to-indoor calculator: the English structure on the Spanish table, then the
// Spanish wording. The menus show "Salir" and "Pegar", words the table later sets back to
// English; the typical reverberation times keep their English text.
void SetSpanishOutdoorIndoorTexts(TFmIndoorOutDoorCalc& w, const TInterfaceTexts& t)
{
    // The English routine runs on the Spanish table first, so every control gets a table text
    // before the literals below replace some of them.
    SetEnglishOutdoorIndoorTexts(w, t);
    // c resolves controls of the calculator by object name; the w. members are set directly.
    const ControlTexts c(&w);
    w.setWindowTitle("Cálculo del aislamiento acústico frente a ruido exterior");
    c.Caption("Label1", "Título");
    c.Caption("Label2", "Comentario");
    c.Caption("Label6", "Trayecto");
    c.Caption("Label3", "Recinto receptor");
    c.Caption("LbDescription", "Descripción");
    c.Caption("LbArea", "Área");
    c.Caption("LbVolume", "Volumen");
    w.LeDescription->setToolTip("p. ej. Ventana");
    w.LeDescription->setPlaceholderText("p. ej. Ventana");
    w.BbSources->setText("Fuentes normalizadas");
    // Five element tabs, 0 to 4, titled "Elemento 1" to "Elemento 5", with a space before the
    // number.
    for (int i = 0; i < 5; ++i)
        w.TsElements->setTabText(i, "Elemento " + N(i + 1));
    w.SbNew->setToolTip("Nuevo cálculo");
    w.SbOpen->setToolTip("Abrir archivo");
    w.SbSave->setToolTip("Guardar archivo");
    w.SbCopy->setToolTip("Copiar la fila al portapapeles");
    w.SbPaste->setToolTip("Pegar");
    w.SbSettings->setToolTip("Ajustes");
    w.SbPrint->setToolTip("Imprimir el cálculo");
    w.SBPrintPreview->setToolTip(Q(t.txtPrintPreview));
    w.SbCopyGraph->setToolTip("Copiar el gráfico al portapapeles");
    w.SgLpinc->setToolTip("nivel sonoro sin fachada (nivel en campo libre)");
    w.BbGetR->setToolTip("Tomar el aislamiento de Orvel");
    w.BbFacade->setToolTip("Calcular la diferencia de nivel por la forma de la fachada");
    c.Caption("MiFile", Q(t.txtFile));
    w.MiNew->setText("Nuevo");
    w.MiOpen->setText(Q(t.txtOpen));
    w.MiSave->setText(Q(t.txtSave));
    w.MiSaveAs->setText(Q(t.txtSaveAs));
    w.MiPrint->setText(Q(t.txtPrint));
    w.MiPreview->setText(Q(t.txtPrintPreview));
    w.MiExit->setText("Salir");
    c.Caption("MiEdit", Q(t.txtEdit));
    w.MiPaste->setText("Pegar");
    w.MiCopy->setText(Q(t.txtCopy));
    w.MiCopyGraph->setText("Copiar el gráfico al portapapeles");
    c.Caption("MiTools", Q(t.txtTools));
    w.MiSettings->setText("Ajustes");
    w.ChartLp->SetSeriesTitle(LevelSeries::Incident, "Lp Incidente");
    w.ChartLp->SetSeriesTitle(LevelSeries::Total, "Lp Total");
    // Series FirstElement + 0 to + 4 get "Lp Elemento1" to "Lp Elemento5", with no space before
    // the number, unlike the tab titles.
    for (int i = 0; i < 5; ++i)
        w.ChartLp->SetSeriesTitle(LevelSeries::FirstElement + i, "Lp Elemento" + N(i + 1));
    w.ChartLp->SetLevelAxisTitle("Nivel sonoro (dB)");
    // The three sub-forms are reached through the calculator's pointers, which must be non-null
    // here.
    SetSpanishFacadeTexts(*w.FmFacadeFactors);
    SetSpanishSourceTexts(*w.FmSourceSpectrumcalculator);
    SetSpanishCalculatorSettingsTexts(*w.FmSettings);
    w.FmRT->setWindowTitle("Tiempos de reverberación típicos");
    // Ten strings in the order the calculator reads them. The ninth is the report file-name entry
    // of the table; the last is the confirmation shown before a bandwidth change clears the
    // calculations.
    w.CalcTexts = {"Nivel de presión sonora exterior",
                   "Nivel sonoro incidente (campo libre)",
                   "Global dBA",
                   "Aislamiento acústico",
                   "Dif. nivel formas fachada",
                   "Tiempo de Reverberación",
                   "Contribución de nivel del Elemento",
                   "Nivel sonoro en recinto",
                   t.ReportTexts.FileName,
                   "Los calculos se perderán si se cambia el ancho de banda. ¿Está Vd seguro?"};
    // Runs last, after CalcTexts holds the Spanish strings.
    w.GetLanguageStrings();
}
#endif

// The main window's texts the English routine spells out, in Spanish wording. The quoted
// Spanish texts follow it in SetSpanishMainWindowTexts; what Spanish keeps in English (the
// aperture and slit pages, the accuracy box, the joist kinds) is left as English set it.
void SetSpanishMainWindowWording(const ControlTexts& c, const TInterfaceTexts& t)
{
    // Panels.
    c.Hint("SbMaterialsListEditor", "Editor de la lista de materiales");
    // The materials-editor button gets both a caption and a hint, while the speed button above
    // gets only a hint.
    c.Caption("BbMaterialsListEditor", "Editor de materiales");
    c.Hint("BbMaterialsListEditor", "Editor de la lista de materiales");
    // All three panel-profile buttons share one caption.
    for (const char* name : {"BbProfile", "BbProfile2", "BbProfile3"})
        c.Caption(name, "Perfil del panel");
    // The pairs hold references to the table's strings, so the entries are read in place at the
    // time Hint is called, while t is still alive.
    const std::pair<const char*, const std::string&> copies[] = {
        {"SbCopy1to2", t.txtCopyPanel1ToPanel2}, {"SbCopy1to3", t.txtCopyPanel1ToPanel3},
        {"SbCopy2to3", t.txtCopyPanel2ToPanel3}, {"SbCopy2to1", t.txtCopyPanel2ToPanel1},
        {"SbCopy3to1", t.txtCopyPanel3ToPanel1}, {"SbCopy3to2", t.txtCopyPanel3ToPanel2}};
    for (const auto& [name, text] : copies)
        c.Hint(name, Q(text));

    // Frames and cavities; the third panel's frame list is left alone.
    c.Caption("FramePage", "Estructura 1");
    c.Caption("TsFrame2", "Estructura 2");
    for (const char* name : {"RgFrameType1", "RgFrameType2"})
        c.Caption(name, "Tipo de estructura");
    for (const char* name : {"RgCeilingFrame1", "RgCeilingFrame2"}) {
        c.Caption(name, "Tipo de estructura");
        c.Hint(name, "Elija el tipo de sujeción del techo");
    }
    c.Caption("GbCavityParameters1", "Parámetros de la cámara");
    c.Caption("GbCavityParameters2", "Parámetros de la cámara");

    // Glazing and porous material.
    c.Caption("DoubleGlazingPage", "Acristalamiento");
    c.Caption("LbPane51", "Vidrio interior");
    c.Caption("LbPane61", "Vidrio exterior");
    c.Caption("LbPane71", Q(t.txtThirdPane));
    c.Caption("Label24", "Cámara entre vidrios");
    c.Caption("Label47", "Cámara entre vidrios");
    c.Caption("LbGlass", "Vidrio");
    c.Caption("LbInterlayer", "Intercalario");
    c.Caption("FacingPage", "Material poroso");
    c.Caption("GbPorousFacingMaterial", "Propiedades del material poroso");
    c.Caption("LbFacingMaterial", "Material poroso");
    c.Caption("CbFacingMaterial", "Añadir a la construcción");
    c.Caption("BbAbsorberProperties", "Editar propiedades");
    // The leak pages keep their English words, the properties buttons too.
    c.Caption("Aperturepropertiesbutton", "Properties");
    c.Caption("Slitpropertiesbutton", "Properties");

    // Floor coverings and rain.
    c.Hint("CbFlooringlist", "Elija el revestimiento de suelo de la lista");
    c.Caption("ISORainRateRadioGroup", Q(t.txtRainfall));
    // The rain-rate group's items 0 to 3 are renamed in order, from "Moderada" to "Torrencial".
    const QStringList rain = {"Moderada", "Intensa", "Fuerte", "Torrencial"};
    for (int i = 0; i < rain.size(); ++i)
        c.Item("ISORainRateRadioGroup", i, rain[i]);
    c.Caption("RainLabel", "Intensidad de lluvia");

    // Calculation settings.
    c.Caption("RgEvaluationStandard", "Norma de evaluación");
    c.Caption("GbCalcSettings", "Ajustes de cálculo");
    c.Caption("RgSoundField", "Campo acústico");
    // Index 0 is the diffuse field and index 1 the free field, so the order here must match the
    // radio group.
    c.Item("RgSoundField", 0, "Difuso");
    c.Item("RgSoundField", 1, "Libre");

    // Main menu.
    c.Caption("File2", Q(t.txtFile));
    // Entries mix literals with table texts, which is why the value type is QString rather than
    // const char*.
    const std::pair<const char*, QString> items[] = {
        {"New1", "Nuevo"},
        {"Save2", Q(t.txtSave)},
        {"SaveAs1", Q(t.txtSaveAs)},
        {"Print2", Q(t.txtPrint)},
        {"Print1", Q(t.txtTools)},
        {"MiEditor", "Editor de materiales..."},
        {"SetComparison1", "Fijar comparación"},
        {"SetComparison21", "Fijar comparación 2"},
        {"Reset1", Q(t.txtReset)},
        {"Copy121", "Copiar 1-2"},
        {"CopytoClip", "Copiar espectro al portapapeles"},
        {"CopyOcttoClip", "Copiar espectro en octavas al portapapeles"},
        {"Copysubmenu", Q(t.txtCopy)},
        {"CopytoBastian", "Copiar al portapapeles en formato Bastian"},
        {"CopygraphtoClip", "Copiar gráfico al portapapeles"},
        {"Copyconstructiondrawing", "Copiar dibujo de la construcción"},
        {"AddtoCompositeTLCalculator1", "Añadir a calculadora de aislamiento combinado"}};
    for (const auto& [name, text] : items)
        c.Caption(name, text);

    // Tool buttons and other hints.
    const std::pair<const char*, QString> hints[] = {
        {"SbXMLWrite", "Guardar en archivo"},
        {"SbPrint", "Imprimir tabla"},
        {"SBPrintPreview", Q(t.txtPrintPreview)},
        {"SBMakePDF", "Crear fichero PDF"},
        {"CutButton", "copiar al portapapeles"},
        {"SBGraphToClipBoard", "copiar gráfico al portapapeles"},
        {"SbCopyDrawing", "copiar dibujo de la construcción"},
        {"SBBastianCopy", "Copiar espectro en formato Bastian"},
        {"SbPasteToGrid", "Pegar en la tabla"},
        {"SbCopyFromGrid", "Copiar el rango seleccionado de la tabla"},
        {"SbEdit", "Editar celda"},
        {"ClearButton", Q(t.txtReset)},
        {"SbAbout", "Acerca de"},
        {"SbSetPartition", "Fijar propiedades del elemento y de los recintos"},
        {"compositespeedbutton", Q(t.txtCompositeTLCalculator)},
        {"BbIndoorOutdoorCalc", "Cálculo de la transmisión de ruido exterior a interior"},
        {"BbListenToSource", "clic izquierdo para escuchar la fuente, clic derecho para sus propiedades"},
        {"BbListenToReceive",
         "clic izquierdo para escuchar el recinto receptor, clic derecho para sus propiedades"},
        {"PictureWindow", "Doble clic para cambiar el color"},
        {"Chart1", "Haga clic en un punto para ver su valor"},
        {"STC_Rw_ToggleButton", "cambiar STC/Rw"},
        {"RgEvaluationStandard", "clic para cambiar STC/Rw"},
        {"LbFreqRange", "rango de frecuencias para términos de adaptación"},
        {"LbDntw", "Diferencia de niveles estandarizada ponderada"},
        {"LbDnTAtr", "Diferencia de niveles estandarizada ponderada"},
        {"LbCp", "Términos de adaptación C de ISO 717"},
        {"LbCtr", "Términos de adaptación C de ISO 717"},
    };
    for (const auto& [name, text] : hints)
        c.Hint(name, text);

    // Results pages.
    c.Caption("TabSheet3", "Gráfico");
    c.Caption("TabSheet4", Q(t.txtTable));
    c.Caption("TabSheet7", "Cabecera");
    c.Caption("TsDescription", "Descripción");
    c.Caption("CBAutoscale", "autoescala");
    c.Hint("CBAutoscale", "escala automática del eje de aislamiento");
    c.Caption("LbFreqRange", "rango frec.");
}

} // namespace

// Runs the English main-window routine on the Spanish table, then the shared wording, then the
// numbered panel controls and remaining literals.
void SetSpanishMainWindowTexts(QWidget* form, const TInterfaceTexts& t)
{
    // The third panel's frame list keeps the texts it had: Spanish has no wording for it.
    const KeptRadioGroupTexts thirdFrames(form, "RgFrameType3");
    SetEnglishMainWindowTexts(form, t);
    thirdFrames.Restore();
    const ControlTexts c(form);
    SetSpanishMainWindowWording(c, t);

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
    // Four panels by six layers gives 24 name sets; for p = 3 and l = 2 the names end in "32", and
    // the layer tab reads the table's layer word followed by "2".
    for (int p = 1; p <= 4; ++p) {
        for (int l = 1; l <= 6; ++l) {
            const QString pl = N(p) + N(l);
            c.Caption("TsLayer" + pl, Q(t.txtLayer) + N(l));
            c.Caption("BbMaterialProps" + pl, Q(t.txtMaterialProperties));
            c.Caption("LbThickness" + pl, Q(t.txtThickness));
            c.Caption("LbMaterial" + pl, "Material");
            c.Caption("LbNumLinings" + pl, Q(t.txtNumberLinings));
            // Items 0 to 8 of each category box. Because position is the category value,
            // reordering this list would change which category a selection means.
            for (int i = 0; i < categories.size(); ++i)
                c.Item("CbCategory" + pl, i, categories[i]);
            c.Caption("LbCategory" + pl, "Categoría");
        }
        c.Caption("BbSearch" + N(p), "Buscar");
        c.Hint("BbResetSearch" + N(p), Q(t.txtReset));
        c.Caption("BbAbsorberProps" + N(p), Q(t.txtProperties));
    }
    // BbSearchAbs0 to BbSearchAbs2 get the literal English "Search", unlike the per-panel "Buscar"
    // buttons above.
    for (int i = 0; i <= 2; ++i)
        c.Caption("BbSearchAbs" + N(i), "Search");
    // Leak and composite buttons 1 to 7 get only hints.
    for (int i = 1; i <= 7; ++i) {
        c.Hint("SbSetLeakage" + N(i), "Fijar propiedades de pérdidas");
        c.Hint("BbCompositeTLCalc" + N(i), "Añadir a calculadora de aislamiento combinado");
    }
    c.Hint("BbCalculate", Q(t.txtCalculate));
    c.Caption("GbPanelProperties1", "Panel Properties");

    // Frames: the gauges always in millimetres with decimal commas.
    for (const char* name : {"RgFrameType1", "RgFrameType2"}) {
        // Only items 3, 4 and 6 of the two frame lists change; the others keep the English
        // routine's texts. The gauges are appended to the table's steel-stud wording with a
        // decimal comma.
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
    // Captioned here with the literal, so the menu shows "Salir" even though the table's exit
    // entry reads English.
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
    // "Accuracy" and "STC" stay as literal English.
    c.Caption("GbAccuracy", "Accuracy");
    c.Caption("LbSTC", "STC");
}

// English settings routine first, then the Spanish captions, items and hints by object name; the
// calculation page keeps the literal "Calculation".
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
    // The trailing blank in "construcción pesada " is part of both captions that use it.
    c.Caption("TsHeavy", "construcción pesada ");
    c.Caption("RgFlankingLW", "construcción ligera");
    c.Caption("RgFlankingMasonry", "construcción pesada ");
    c.Caption("ChooseUnitsRadioGroup", "Unidades");
    c.Item("ChooseUnitsRadioGroup", 0, "Métricas (mm kg)");
    c.Item("ChooseUnitsRadioGroup", 1, "Imperiales (pulgadas libras)");
    // The restart notice appears twice, as the label's caption and as the units group's hint.
    c.Caption("LbRestartmessage", "Por favor, reinicie ORVEL si cambia las unidades");
    c.Hint("ChooseUnitsRadioGroup", "Por favor, reinicie ORVEL si cambia las unidades");
    c.Caption("LanguageRadioGroup", "Idioma");
    c.Caption("GBMaterislUserLists", "Materials User List locations");
    c.Caption("GBMaterialsEditor", Q(t.txtMaterials) + " " + Q(t.txtFiles));
    c.Caption("GBRegionSettings", Q(t.txtRegionSettings));
    c.Caption("LBRegionSettings", Q(t.txtAdjustRegionSettings) + ":");
    c.Caption("LBAdjustUserListFileLocations", Q(t.txtAdjustUserListFileLocations) + ":");
    c.Caption("RGAudioSource", Q(t.txtSoundSource));
    // Pointers into the table in item order 0 to 4, from white noise to microphone or line input;
    // they are dereferenced as each item is set.
    const std::string* audio[] = {&t.txtWhiteNoise, &t.txtPinkNoise, &t.txtSpeech, &t.txtOtherWaveFile,
                                  &t.txtMicLine};
    for (int i = 0; i < 5; ++i)
        c.Item("RGAudioSource", i, Q(*audio[i]));
    c.Caption("RgImpactSource", Q(t.txtSoundSource));
    c.Item("RgImpactSource", 0, Q(t.txtTappingMachine));
    c.Item("RgImpactSource", 1, Q(t.txtRainNoise));
    c.Caption("RGAudioGain", Q(t.txtOutputGainDB));

    // The wording English spells out. The general, auralisation and flanking pages, their
    // check boxes, the prompts group and masonry junctions 3 and 4 keep their English texts.
    c.Caption("SewellsCheckbox", "Usar la corrección de Sewell");
    c.Caption("EdgedampingCheckBox", "Amortiguamiento en los bordes");
    c.Caption("AperturemodelRadioGroup", "Modelo de cálculo de aberturas");
    c.Caption("SlitmodelRadioGroup", "Modelo de cálculo de rendijas");
    c.Caption("Evaluationradiogroup", "Tipo de evaluación");
    c.Caption("CcorrectionRadioGroup", "Rango de frecuencias para los términos C");
    c.Caption("LnwCorrectionRadioGroup", "Rango de frecuencias para los términos CI");
    c.Caption("LbCompanyname", "Nombre de la empresa");
    c.Caption("ChangeBackgroundGroupBox", "Fondo");
    c.Caption("BackgroundButton", "Cambiar el color de fondo...");
    c.Caption("RainOutputRadioGroup", "Salida");
    c.Item("RainOutputRadioGroup", 0, "Potencia sonora");
    c.Item("RainOutputRadioGroup", 1, "Intensidad sonora");
    c.Item("RainOutputRadioGroup", 2, "Presión sonora (Lprev)");
    c.Caption("RainEvaluationRadioGroup", "Elija el criterio");
    c.Caption("CbUseCustomLogo", "Usar un logotipo propio");
    c.Caption("LBOpenMaterialsEditor", "Abrir el editor de materiales:");
    c.Hint("SBOpenMaterialsEditor", "editar la lista");
    c.Caption("BbShow", Q(t.txtShow));
    // Five light-weight flanking items, indices 0 to 4. The second array covers only masonry items
    // 0 to 2, so items 3 and 4 keep the English routine's text.
    const char* light[] = {"Forjado ligero continuo (p. ej. tablero contrachapado de 17mm)",
                           "Forjado continuo con recrecido (p. ej. 38mm de mortero de yeso)",
                           "Forjado continuo con suelo flotante (p. ej. 2x20mm de tablero de partículas "
                           "sobre 25mm de lana de vidrio)",
                           "Paredes ligeras continuas (horizontal, p. ej. paredes laterales)",
                           "Paredes ligeras continuas (vertical)"};
    for (int i = 0; i < 5; ++i)
        c.Item("RgFlankingLW", i, light[i]);
    const char* masonry[] = {"Unión rígida en cruz, elementos de hormigón de 100mm",
                             "Unión rígida en cruz, elementos de hormigón de 150mm",
                             "Unión rígida en cruz, elementos de hormigón de 200mm"};
    for (int i = 0; i < 3; ++i)
        c.Item("RgFlankingMasonry", i, masonry[i]);
    c.Hint("SbPasteToGrid", "Pegar en la tabla");
}

// English about-box routine first, then the title, the version line and the button captions.
void SetSpanishAboutTexts(QWidget* box, const TInterfaceTexts& t)
{
    SetEnglishAboutTexts(box, t);
    const ControlTexts c(box);
    box->setWindowTitle("Acerca de ORVEL");
    // "Versión" runs into the version number with no blank between.
    c.Caption("LbVersion", Q(t.txtVersion) + Q(ProgramVersion.str()) + "." + N(ProgramRelease));
    c.Caption("LbLatestRelease", Q(t.txtLatestRelease));
    c.Caption("BitBtn2", Q(t.txtHelp));
    c.Caption("BbCheckUpdates", "Buscar actualizaciones");
    c.Caption("CbAutoCheckUpdates", "Buscar actualizaciones automáticamente");
    c.Caption("BbContact", "Contacto");
    c.Caption("OKBtn", Q(t.txtOK));
    c.Caption("GbUpdates", "Actualizaciones");
}

// astm chooses which adaptation-term hints are set; SetSpanishWindowTexts passes
// EvaluationStandard != 0.
void SetSpanishCompositeTexts(QWidget* form, const TInterfaceTexts& t, bool astm)
{
    SetEnglishCompositeTexts(form, t, astm);
    const ControlTexts c(form);
    // Same wording as the main window's "CBAutoscale" caption.
    c.Caption("CTLCBAutoscale", "autoescala"); // the main window's box says the same
    // Menu items that show the Spanish word of an entry set back to English.
    c.Caption("Calculatez1", "Calcular");
    c.Caption("Pastez1", "Pegar");
    c.Caption("ReturnToOrvelz1", "Regresar a Orvel");
    c.Caption("Exitz1", "Salir y borrar datos");
    c.Caption("SaveandPDFz1", Q(t.txtSavePDF));
    c.Caption("SaveandPDF1", Q(t.txtSavePDF));
    // Several hint strings end with a trailing blank, which is kept as written.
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
    // The paste button names the Spanish word too, with the menu item's shortcut.
    QString pasteShortcut;
    if (auto* paste = form->findChild<QAction*>("Pastez1"))
        pasteShortcut = paste->shortcut().toString(QKeySequence::NativeText);
    c.Hint("SbPasteToGrid", "Pegar (" + pasteShortcut + ")");
    // Column headers 0 and 1 of both grids; a missing grid or header item is skipped, not created.
    for (const char* name : {"CTLthirdOctaveSG", "CTLoctaveSG"})
        if (auto* grid = form->findChild<QTableWidget*>(name))
            for (const auto& [column, text] : {std::pair{0, "Elemento"}, std::pair{1, "Area"}})
                if (QTableWidgetItem* heading = grid->horizontalHeaderItem(column))
                    heading->setText(text);
    // With ASTM evaluation the frequency-range and Ctr hints are cleared to empty strings and the
    // Cp label's hint is English; otherwise all three hints get Spanish ISO 717 wording.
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

// Dispatches by object name. A name that is not matched goes to SetSpanishDialogTexts, and if that
// returns false, the report-dialog routine gets the window.
void SetSpanishWindowTexts(QWidget* window, const TInterfaceTexts& t)
{
    if (window->objectName() == QLatin1String("Form1"))
        SetSpanishMainWindowTexts(window, t);
    else if (window->objectName() == QLatin1String("OrvelSettings"))
        SetSpanishSettingsTexts(window, t);
    else if (window->objectName() == QLatin1String("AboutBox"))
        SetSpanishAboutTexts(window, t);
    else if (window->objectName() == QLatin1String("CompositeTLForm"))
        SetSpanishCompositeTexts(window, t, EvaluationStandard != 0);
    else if (!SetSpanishDialogTexts(window, t))
        SetSpanishReportDialogTexts(window, t);
}

// Fills the table before any window so every routine reads Spanish entries. The top-level list is
// taken once and used for both passes.
void SetSpanishTexts()
{
    SetSpanishTableTexts(InterfaceTexts, CurrentLanguageSettings());
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    // A calculator window also passes through here, through the name dispatch and possibly the
    // report routine, before the typed pass below sets its own texts.
    for (QWidget* window : windows)
        SetSpanishWindowTexts(window, InterfaceTexts);
#ifdef ORVEL_HAVE_OUTDOOR_INDOOR
    for (QWidget* window : windows)
        if (auto* calculator = qobject_cast<TFmIndoorOutDoorCalc*>(window)) {
            SetSpanishOutdoorIndoorTexts(*calculator, InterfaceTexts);
            // The parent's "OutdoorToIndoorCalculator1" caption is copied from the calculator's
            // Spanish title set just above, so this must follow SetSpanishOutdoorIndoorTexts. A
            // calculator with no parent is skipped, because qobject_cast returns null.
            if (auto* form = qobject_cast<QWidget*>(calculator->parent()))
                ControlTexts(form).Caption("OutdoorToIndoorCalculator1", calculator->windowTitle());
        }
#endif
}
