/*
 * Puts the outdoor-to-indoor calculator and its facade, source-spectrum and settings windows into
 * Spanish when ORVEL_HAVE_OUTDOOR_INDOOR is defined. SetSpanishOutdoorIndoorTexts first runs the
 * English routine on the Spanish table, which sets the window's structure and every table-based
 * text. It then overwrites captions, hints, placeholders, menu entries and chart series titles
 * with Spanish literals or table entries. It hands each subwindow to its own helper, replaces the
 * whole CalcTexts list and calls GetLanguageStrings last. The English pass must come first, or it
 * would write over the Spanish literals.
 */
#include "app/spanish_outdoor_indoor_texts.h"

#ifdef ORVEL_HAVE_OUTDOOR_INDOOR

#include "app/language_switch.h"

#include "tools/outdoor_indoor_windows/calculator_settings_form.h"
#include "tools/outdoor_indoor_windows/choice_group.h"
#include "tools/outdoor_indoor_windows/facade_factors_form.h"
#include "tools/outdoor_indoor_windows/indoor_outdoor_calc_form.h"
#include "tools/outdoor_indoor_windows/outdoor_indoor_chart.h"
#include "tools/outdoor_indoor_windows/outdoor_indoor_texts.h"
#include "tools/outdoor_indoor_windows/source_spectrum_form.h"
#include "tools/outdoor_indoor_windows/typical_rt_form.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QAction>
#include <QMenu>
#include <QTabBar>
#include <QTableWidget>
#include <QToolButton>
#include <QWidget>

namespace {

// Converts a table entry held as std::string; fromStdString reads it as UTF-8.
QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

// Builds the numbers in numbered names such as the element tabs and series titles.
QString N(int n)
{
    return QString::number(n);
}

void SetSpanishFacadeTexts(TFmFacadeFactors& d)
{
    d.setWindowTitle("Diferencias de nivel por la forma de la fachada");
    d.LbFacadeCrossSections->setText("Formas de fachada");
    d.LbIllustration->setText("Parámetros");
    d.RgLineOfSight->setTitle("Línea visual");
    d.RgAbsorption->setTitle("Absorción bajo el techo");
    d.RgLineOfSight->setToolTip("elija la altura de la línea visual");
    d.RgAbsorption->setToolTip("elija la absorción bajo el techo");
    // The picture is looked up by object name, and its hint is set only when it exists.
    if (auto* picture = d.findChild<QWidget*>("ImFacade"))
        picture->setToolTip("elija la sección de fachada más parecida");
    // One name per facade shape button, matched to Rb by position. The gallery and balcony
    // variants share one word: four galleries and three balconies.
    const char* const shapes[] = {"Fachada plana", "Galería", "Galería", "Galería", "Galería",
                                  "Balcón",        "Balcón",  "Balcón",  "Terraza"};
    for (std::size_t i = 0; i < d.Rb.size(); ++i)
        d.Rb[i]->setText(QString::fromUtf8(shapes[i]));
    d.CbOpenFence->setText("Barandilla abierta");
    d.LbRoofAbsorption->setText("Absorción bajo el techo");
    // A line break where the text breaks.
    d.LbLineOfSight->setText("Altura de \nla línea visual");
    d.BbOk->setText("Aceptar");
    // Copies the label's current font, so only the point size changes to 10 and family and weight
    // stay.
    QFont font = d.LbFacadeShapeLevelDiff->font();
    font.setPointSize(10);
    d.LbFacadeShapeLevelDiff->setFont(font);
}

void SetSpanishSourceTexts(TFmSourceSpectrumcalculator& d)
{
    d.setWindowTitle("Calculadora del espectro de la fuente");
    d.CbSourceSpectrum->setPlaceholderText("Elija un espectro");
    // Eight spectrum names that replace the combo box's existing items by index, 0 to 7. The items
    // themselves are neither added nor removed.
    const char* const items[] = {"Tráfico (ISO 717)",
                                 "Aviones - reactores",
                                 "Aviones - turbohélice",
                                 "Voz masculina normal (ANSI S3.5)",
                                 "Puerto",
                                 "Ocio",
                                 "Ruido rosa",
                                 "Ruido rojo"};
    for (int i = 0; i < 8; ++i)
        d.CbSourceSpectrum->setItemText(i, QString::fromUtf8(items[i]));
    d.LbAWtdLevel->setText("Nivel ponderado A");
    d.Panel1->setTitle("Calculadora de espectro");
    d.BbClose->setText("Ok");
}

void SetSpanishCalculatorSettingsTexts(TFmSettings& d)
{
    d.setWindowTitle("Ajustes");
    d.RgBandwidth->setTitle("Ancho de banda");
    // Item 0 is the octave choice and item 1 the third-octave choice.
    d.RgBandwidth->SetItemText(0, "Octava");
    d.RgBandwidth->SetItemText(1, "1/3 de octava");
    d.RgStandard->setTitle("Norma");
    d.RgStandard->SetItemText(0, "EN 12354/3 Aislamiento a ruido aéreo frente a ruido exterior");
    d.RgCriteria->setTitle("Criterio");
}

} // namespace

// The outdoor-to-indoor calculator: the English structure on the Spanish table, then the
// Spanish wording. The menus show "Salir" and "Pegar", words the table later sets back to
// English; the typical reverberation times keep their English text.
void SetSpanishOutdoorIndoorTexts(TFmIndoorOutDoorCalc& w, const TInterfaceTexts& t)
{
    // Must run first: it lays out the English structure with the Spanish table, and everything
    // below replaces part of it.
    SetEnglishOutdoorIndoorTexts(w, t);
    // Looks up child controls of the calculator by object name for the Caption calls below.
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
    // Five element tabs, indexes 0 to 4, named "Elemento 1" to "Elemento 5".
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
    // The File, Edit and Tools menu captions come from the table, while some entries are Spanish
    // literals.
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
    // The incident and total series are named first, then the five per-element series.
    w.ChartLp->SetSeriesTitle(LevelSeries::Incident, "Lp Incidente");
    w.ChartLp->SetSeriesTitle(LevelSeries::Total, "Lp Total");
    for (int i = 0; i < 5; ++i)
        w.ChartLp->SetSeriesTitle(LevelSeries::FirstElement + i, "Lp Elemento" + N(i + 1));
    w.ChartLp->SetLevelAxisTitle("Nivel sonoro (dB)");
    // Each subwindow is reached through the calculator's own pointer and gets its own helper.
    SetSpanishFacadeTexts(*w.FmFacadeFactors);
    SetSpanishSourceTexts(*w.FmSourceSpectrumcalculator);
    SetSpanishCalculatorSettingsTexts(*w.FmSettings);
    w.FmRT->setWindowTitle("Tiempos de reverberación típicos");
    // Ten entries read by position: entry 8 is the table's report file name and entry 9 the
    // warning shown before a bandwidth change clears the calculation.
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
    // Runs after CalcTexts has been replaced.
    w.GetLanguageStrings();
}

#endif
