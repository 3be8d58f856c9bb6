/*
 * Compiled only when ORVEL_HAVE_OUTDOOR_INDOOR is defined, this sets the French wording of the
 * outdoor-to-indoor calculator window. It lets the English setter lay everything down first, then
 * overwrites captions, tooltips, menu items, chart titles and settings groups. Shared menu words
 * such as Open, Save and Print come from the interface text table `t`. Calculator-specific wording
 * is written here as literal French. Two small helpers turn std::string values and tab numbers
 * into QString.
 */
#include "app/french_outdoor_indoor_texts.h"

#ifdef ORVEL_HAVE_OUTDOOR_INDOOR

#include "app/language_switch.h"

#include "tools/outdoor_indoor_windows/calculator_settings_form.h"
#include "tools/outdoor_indoor_windows/choice_group.h"
#include "tools/outdoor_indoor_windows/indoor_outdoor_calc_form.h"
#include "tools/outdoor_indoor_windows/outdoor_indoor_chart.h"
#include "tools/outdoor_indoor_windows/outdoor_indoor_texts.h"
#include "tools/outdoor_indoor_windows/source_spectrum_form.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QToolButton>
#include <QWidget>

namespace {

// Converts a text from the interface table, read as UTF-8 by QString::fromStdString.
QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

// Turns a 1-based element number into its text, e.g. 3 gives "3".
QString N(int n)
{
    return QString::number(n);
}

} // namespace

// The outdoor-to-indoor calculator: the English structure on the French table, then the
// French wording of its window, its chart and its grid rows. The print-preview hint keeps
// its English text.
void SetFrenchOutdoorIndoorTexts(TFmIndoorOutDoorCalc& w, const TInterfaceTexts& t)
{
    const QString previewHint = w.SBPrintPreview->toolTip();
    SetEnglishOutdoorIndoorTexts(w, t);
    w.SBPrintPreview->setToolTip(previewHint);
    const ControlTexts c(&w);
    w.setWindowTitle("Calcul de l'isolement de façade");
    c.Caption("Label1", "Titre");
    c.Caption("Label2", "Commentaire");
    c.Caption("Label6", "Chemin");
    c.Caption("Label3", "Local de réception");
    c.Caption("LbDescription", "Description");
    c.Caption("LbArea", "Surface");
    c.Caption("LbVolume", "Volume");
    w.LeDescription->setToolTip("ex. Fenêtre");
    w.LeDescription->setPlaceholderText("ex. Fenêtre");
    w.BbSources->setText("Sources types");
    // Tab indices 0 to 4 get the 1-based labels "Élément 1" to "Élément 5".
    for (int i = 0; i < 5; ++i)
        w.TsElements->setTabText(i, "Élément " + N(i + 1));
    w.SbNew->setToolTip("Nouveau calcul");
    w.SbOpen->setToolTip("Ouvrir un fichier");
    w.SbSave->setToolTip("Enregistrer le fichier");
    w.SbCopy->setToolTip("Copier la ligne dans le presse-papiers");
    w.SbPaste->setToolTip("Coller");
    w.SbSettings->setToolTip("Paramètres");
    w.SbPrint->setToolTip("Imprimer le calcul");
    w.SbCopyGraph->setToolTip("Copier le graphique dans le presse-papiers");
    w.SgLpinc->setToolTip("niveau sonore sans façade (champ libre)");
    w.BbGetR->setToolTip("Reprendre l'indice d'affaiblissement d'Orvel");
    w.BbFacade->setToolTip("Calculer la correction de forme de façade");
    // The File, Edit and Tools menu captions follow the table `t`. "Nouveau" and "Paramètres" are
    // fixed literals.
    c.Caption("MiFile", Q(t.txtFile));
    w.MiNew->setText("Nouveau");
    w.MiOpen->setText(Q(t.txtOpen));
    w.MiSave->setText(Q(t.txtSave));
    w.MiSaveAs->setText(Q(t.txtSaveAs2));
    w.MiPrint->setText(Q(t.txtPrint));
    w.MiPreview->setText(Q(t.txtPrintPreview));
    w.MiExit->setText(Q(t.txtExit));
    c.Caption("MiEdit", Q(t.txtEdit));
    w.MiPaste->setText(Q(t.txtPaste));
    w.MiCopy->setText(Q(t.txtCopy));
    w.MiCopyGraph->setText("Copier le graphique dans le presse-papiers");
    c.Caption("MiTools", Q(t.txtTools));
    w.MiSettings->setText("Paramètres");
    w.ChartLp->SetSeriesTitle(LevelSeries::Incident, "Lp extérieur");
    w.ChartLp->SetSeriesTitle(LevelSeries::Total, "Lp intérieur");
    // For example, i = 2 titles series FirstElement + 2 as "Lp Élement3".
    for (int i = 0; i < 5; ++i)
        w.ChartLp->SetSeriesTitle(LevelSeries::FirstElement + i, "Lp Élement" + N(i + 1));
    w.ChartLp->SetLevelAxisTitle("Niveau sonore (dB)");
    w.FmSourceSpectrumcalculator->BbClose->setText(Q(t.txtClose));
    w.FmSettings->RgBandwidth->setTitle("Bande de fréquences");
    w.FmSettings->RgBandwidth->SetItemText(0, "Octave");
    w.FmSettings->RgBandwidth->SetItemText(1, "1/3 d'octave");
    w.FmSettings->RgStandard->setTitle("Norme");
    w.FmSettings->RgStandard->SetItemText(0, "EN 12354-3 Isolement acoustique contre les bruits extérieurs");
    w.FmSettings->RgCriteria->setTitle("Critère");
    // The ninth entry is the file name from the report texts, not a French literal.
    w.CalcTexts = {"Niveau de pression acoustique extérieur",
                   "Niveau sonore incident (champ libre)",
                   "Global dBA",
                   "Indice d'affaiblissement acoustique",
                   "Correction de forme de façade",
                   "Durées de réverbération (s)",
                   "Contribution de l'élément",
                   "Niveau sonore dans le local",
                   t.ReportTexts.FileName,
                   "Les calculs seront perdus si vous modifiez la bande passante. Êtes-vous sûr de vouloir "
                   "effectuer cette opération ?"};
    // Comes last, so it runs only after every text above is set, CalcTexts included.
    w.GetLanguageStrings();
}

#endif
