/*
 * Puts the French wording onto the application's open windows. SetFrenchTexts first fills the
 * shared text table for French, then hands every top-level window to SetFrenchWindowTexts, which
 * picks a routine by the window's object name. Most routines first run the matching English
 * routine, which places the table-driven texts (now French), and then set the remaining controls
 * by object name through ControlTexts. The French literals must come after that pass so that they
 * are the texts left in place. When the outdoor-indoor calculator is built in, each calculator
 * window is translated afterwards, and the menu entry in its parent takes the calculator's new
 * title.
 */
#include "app/french_control_texts.h"
#include "app/french_dialog_texts.h"

#include "app/about_box.h"
#include "app/delta_l_chart.h"
#include "app/language_switch.h"
#include "app/settings_dialog.h"

#include "reports/pdf_dialog.h"

#include "engine/construction_state.h"
#include "engine/program_state.h"
#include "languages/french_texts.h"
#include "tools/windows/composite_tl_texts.h"

#ifdef ORVEL_HAVE_OUTDOOR_INDOOR
#include "tools/outdoor_indoor_windows/calculator_settings_form.h"
#include "tools/outdoor_indoor_windows/choice_group.h"
#include "tools/outdoor_indoor_windows/indoor_outdoor_calc_form.h"
#include "tools/outdoor_indoor_windows/outdoor_indoor_chart.h"
#include "tools/outdoor_indoor_windows/outdoor_indoor_texts.h"
#include "tools/outdoor_indoor_windows/source_spectrum_form.h"
#endif

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>
#include <QTableWidget>
#include <QWidget>

#include <utility>

namespace {

// Table entries are std::string; fromStdString reads them as UTF-8, so accented French text
// survives the conversion.
QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

// Decimal text of n, used to build numbered object names and captions such as "TsLayer23".
QString N(int n)
{
    return QString::number(n);
}

#ifdef ORVEL_HAVE_OUTDOOR_INDOOR
// The outdoor-to-indoor calculator: the English structure on the French table, then the
// French wording of its window, its chart and its grid rows. The print-preview hint keeps
// its English text.
void SetFrenchOutdoorIndoorTexts(TFmIndoorOutDoorCalc& w, const TInterfaceTexts& t)
{
    // The tooltip is read before the English call and written back after it, since that call sets
    // it too.
    const QString previewHint = w.SBPrintPreview->toolTip();
    SetEnglishOutdoorIndoorTexts(w, t);
    w.SBPrintPreview->setToolTip(previewHint);
    // c addresses the calculator window's controls by object name for the Caption calls below.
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
    // Tabs 0 to 4 become "Élément 1" to "Élément 5".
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
    // Series FirstElement to FirstElement + 4 take titles for elements 1 to 5, one for each
    // element tab.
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
    // Ten entries in a fixed order. The ninth comes from the report texts' file name rather than
    // from a literal, and the last is the warning shown before a bandwidth change.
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
    // Runs last, once CalcTexts and every caption above are in place.
    w.GetLanguageStrings();
}
#endif

} // namespace

// Translates the main window: panels and layers, frames, glazing, porous facing, leaks, rain,
// construction type, main menu, tool hints and results pages. Every text except the covering
// chart's axis title is set by object name.
void SetFrenchMainWindowTexts(QWidget* form, const TInterfaceTexts& t)
{
    // The texts that are table entries come from the English routine reading the French
    // table; the French literals follow.
    SetEnglishMainWindowTexts(form, t);
    const ControlTexts c(form);
    // The covering chart names its value without a unit.
    if (auto* deltaL = form->findChild<TDeltaLChart*>("ChartDeltaLn"))
        deltaL->SetAxisTitles(Q(t.txtReductionImpactSound), deltaL->FrequencyAxisTitle());

    // Panels and layers. The category list's position is the category value.
    const QStringList categories = {"Toutes",          "Plâtres",          "Bétons / Maçonneries",
                                    "Bois",            "Fibrociments",     "Vitrages",
                                    "Panneaux isolés", "Profilés métalliques", "Autres"};
    // Four panels by six layers. Names join the panel digit and the layer digit, so panel 2, layer
    // 3 gives "TsLayer23" and "CbCategory23", 24 combinations in all.
    for (int p = 1; p <= 4; ++p) {
        for (int l = 1; l <= 6; ++l) {
            const QString pl = N(p) + N(l);
            c.Caption("TsLayer" + pl, Q(t.txtLayer) + N(l));
            c.Caption("LbMaterial" + pl, "Matériau");
            // Each category list gets all nine items, from index 0 "Toutes" to index 8 "Autres".
            for (int i = 0; i < categories.size(); ++i)
                c.Item("CbCategory" + pl, i, categories[i]);
        }
        c.Caption("BbSearch" + N(p), "Rechercher");
    }
    for (int i = 0; i <= 2; ++i)
        c.Caption("BbSearchAbs" + N(i), "Rechercher");
    c.Hint("SbMaterialsListEditor", "Éditeur de la liste des matériaux");
    c.Caption("BbMaterialsListEditor", "Éditeur de matériaux");
    c.Hint("BbMaterialsListEditor", "Éditeur de la liste des matériaux");
    c.Caption("GbPanelProperties1", "Propriétés de la paroi");
    for (const char* name : {"BbProfile", "BbProfile2", "BbProfile3"})
        c.Caption(name, "Profil de la paroi");
    // Each pair holds a reference to a table string, not a copy; the table outlives this array,
    // which lives only within this function.
    const std::pair<const char*, const std::string&> copies[] = {
        {"SbCopy1to2", t.txtCopyPanel1ToPanel2}, {"SbCopy1to3", t.txtCopyPanel1ToPanel3},
        {"SbCopy2to3", t.txtCopyPanel2ToPanel3}, {"SbCopy2to1", t.txtCopyPanel2ToPanel1},
        {"SbCopy3to1", t.txtCopyPanel3ToPanel1}, {"SbCopy3to2", t.txtCopyPanel3ToPanel2}};
    for (const auto& [name, text] : copies)
        c.Hint(name, Q(text));

    // Frames, cavities and joists. The item lists are the table's connection names, which
    // the English routine has put in place; the steel-stud items name millimetres in
    // every region, and the steel stud on a resilient rail is the table's entry.
    c.Caption("FramePage", "Ossature 1");
    c.Caption("TsFrame2", "Ossature 2");
    // In each wall frame-type group, only items 3, 4 and 6 are replaced; the other items keep what
    // the English pass put there.
    for (const char* name : {"RgFrameType1", "RgFrameType2", "RgFrameType3"}) {
        c.Caption(name, "Type d'ossature");
        c.Item(name, 3, Q(t.txtConnSteelStud) + " (0,55 mm)");
        c.Item(name, 4, Q(t.txtConnSteelStud) + " (1,0 - 1,6 mm)");
        c.Item(name, 6, Q(t.txtConnSteelStudResilRail));
    }
    for (const char* name : {"RgCeilingFrame1", "RgCeilingFrame2"}) {
        c.Caption(name, "Type d'ossature");
        c.Hint(name, "Choisir le type de suspension du plafond");
    }
    c.Caption("GbCavityParameters1", "Paramètres de la cavité");
    c.Caption("GbCavityParameters2", "Paramètres de la cavité");
    c.Caption("GbJoistProperties1", Q(t.txtJoistProperties));
    c.Caption("GbJoistProperties2", Q(t.txtJoistProperties));
    // The group above already names the joists; the full wording would widen the page.
    c.Caption("FloorJoistButton", Q(t.txtProperties));
    c.Caption("MiSolid", "Massive");
    c.Caption("MiEngJoist", "Poutre en I");
    c.Caption("MiPosiJoist", "Poutre Posi");
    c.Caption("MiLVL", "LVL");

    // Glazing and porous material.
    c.Caption("DoubleGlazingPage", "Vitrage");
    // The glazing tabs by index: 0 is single, 1 double and 2 triple.
    c.Item("TsGlazing", 0, "Simple");
    c.Item("TsGlazing", 1, "double");
    c.Item("TsGlazing", 2, "triple");
    c.Caption("LbPane51", "Vitrage intérieur");
    c.Caption("LbPane61", "Vitrage extérieur");
    c.Caption("LbPane71", Q(t.txtThirdPane));
    c.Caption("Label24", "Lame d'air entre vitrages");
    c.Caption("Label47", "Lame d'air entre vitrages");
    c.Caption("LbGlass", "Verre");
    c.Caption("LbInterlayer", "Intercalaire");
    c.Caption("FacingPage", "Poreux");
    c.Caption("GbPorousFacingMaterial", "Propriétés du matériau poreux");
    c.Caption("LbFacingMaterial", "Matériau poreux");
    c.Caption("CbFacingMaterial", "Ajouter à la paroi");
    c.Caption("BbAbsorberProperties", "Modifier les propriétés");

    // Leaks.
    c.Hint("SbSetLeakage1", "Définir fuites acoustiques");
    // The first leak button is named with "Sb" and buttons 2 to 7 with "SB", so two name forms are
    // needed.
    for (int n = 2; n <= 7; ++n)
        c.Hint("SBSetLeakage" + N(n), "Définir fuites acoustiques");
    c.Caption("Aperturegroupbox", Q(t.txtDimensions));
    c.Caption("Slitgroupbox", Q(t.txtDimensions));
    for (const char* name : {"Aperturedepthbutton", "Slitdepthbutton"}) {
        c.Caption(name, "Profondeur");
        c.Hint(name, "Prendre l'épaisseur de la paroi actuelle");
    }
    c.Caption("CbPlotLeakTL", "Tracer");
    c.Caption("cbplotleakTL2", "Tracer");
    c.Caption("CBApertureleakonly", "Fuite seule");
    c.Caption("CBSlitleakonly", "Fuite seule");
    c.Hint("Slithelpspeedbutton", "Afficher la position de la fente dans la paroi");

    // Floor coverings and rain.
    c.Hint("CbFlooringlist", "Choisir le revêtement de sol dans la liste");
    c.Caption("ISORainRateRadioGroup", Q(t.txtRainfall));
    const QStringList rain = {"Modérée", "Intense", "Forte", "Averse"};
    // Items 0 to 3 run from moderate to cloudburst rain.
    for (int i = 0; i < rain.size(); ++i)
        c.Item("ISORainRateRadioGroup", i, rain[i]);
    c.Caption("RainLabel", "Intensité de pluie");

    // Construction type and calculation settings.
    // Narrower padding than English's: the five tabs keep to the page's width.
    const QStringList types = {"  CLOISON  ", "  PLAFOND  ", "  PLANCHER  ", "  TOITURE  ", "  VITRAGE  "};
    // The five construction types fill tabs 0 to 4 in order.
    for (int i = 0; i < types.size(); ++i)
        c.Item("TsPartitionType", i, types[i]);
    c.Caption("RgEvaluationStandard", "Norme d'évaluation");
    c.Caption("GbCalcSettings", "Paramètres de calcul");
    c.Caption("RgSoundField", "Champ acoustique");
    c.Item("RgSoundField", 0, "Diffus");
    c.Item("RgSoundField", 1, "Libre");

    // Main menu; the preview and printer-setup items keep their English captions.
    c.Caption("File2", Q(t.txtFile));
    // The values are QString, so literals and table strings can share one array.
    const std::pair<const char*, QString> fileItems[] = {{"New1", "Nouveau"},
                                                         {"Open1", Q(t.txtOpen)},
                                                         {"Save2", Q(t.txtSave)},
                                                         {"SaveAs1", Q(t.txtSaveAs)},
                                                         {"Saveandpdf1", Q(t.txtSavePDF)},
                                                         {"Print2", Q(t.txtPrint)},
                                                         {"Exit1", Q(t.txtExit)}};
    for (const auto& [name, text] : fileItems)
        c.Caption(name, text);
    // Print1 is the object name of the Tools menu, so it takes the Tools caption.
    c.Caption("Print1", Q(t.txtTools));
    c.Caption("MiEditor", "Éditeur de matériaux...");
    c.Caption("SetComparison1", "Définir la comparaison");
    c.Caption("SetComparison21", "Définir la comparaison 2");
    c.Caption("Reset1", Q(t.txtReset));
    c.Caption("Copy121", "Copier 1-2");
    c.Caption("CopytoClip", "Copier le spectre dans le presse-papiers");
    c.Caption("CopyOcttoClip", "Copier le spectre en octaves dans le presse-papiers");
    c.Caption("Copysubmenu", Q(t.txtCopy));
    c.Caption("CopytoBastian", "Copier dans le presse-papiers au format Bastian");
    c.Caption("CopygraphtoClip", "Copier le graphique dans le presse-papiers");
    c.Caption("Copyconstructiondrawing", "Copier le dessin de la paroi");
    c.Caption("AddtoCompositeTLCalculator1", "Ajouter au calcul de paroi hétérogène");
    c.Caption("HelpAboutORVEL1", Q(t.txtHelpAboutOrvel));

    // Tool buttons and other hints.
    const std::pair<const char*, const char*> hints[] = {
        {"SbXMLWrite", "Enregistrer dans un fichier"},
        {"SbXMLOpen", "Ouvrir un fichier"},
        {"SbPrint", "Imprimer le tableau"},
        {"SBPrintPreview", "Aperçu avant impression"},
        {"SBMakePDF", "Créer un fichier pdf"},
        {"CutButton", "copier dans le presse-papiers"},
        {"SBGraphToClipBoard", "copier le graphique dans le presse-papiers"},
        {"SbCopyDrawing", "copier le dessin de la paroi"},
        {"SBBastianCopy", "Copier le spectre au format Bastian"},
        {"SbPasteToGrid", "Coller dans le tableau"},
        {"SbCopyFromGrid", "Copier la sélection du tableau"},
        {"SbEdit", "Modifier la cellule"},
        {"ClearButton", "Réinitialiser"},
        {"SbAbout", "À propos"},
        {"SbSetPartition", "Définir la paroi et les locaux"},
        {"compositespeedbutton", "Calcul de paroi hétérogène"},
        {"BbIndoorOutdoorCalc", "Calcul de la transmission du bruit extérieur vers l'intérieur"},
        {"BbListenToSource", "clic gauche pour écouter la source, clic droit pour ses propriétés"},
        {"BbListenToReceive", "clic gauche pour écouter le local de réception, clic droit pour ses propriétés"},
        {"PictureWindow", "Double-cliquer pour changer la couleur"},
        {"Chart1", "Cliquer sur un point pour afficher sa valeur"},
        {"SbSetRef1Table", "Afficher le spectre de référence 1"},
        {"SbSetRef2Table", "Afficher le spectre de référence 2"},
        {"SbSetComparison1", "Définir la comparaison"},
        {"SbSetComparison2", "Définir la comparaison 2"},
        {"SbSetComp1Table", "Définir la comparaison"},
        {"SbSetComp2Table", "Définir la comparaison 2"},
        {"STC_Rw_ToggleButton", "basculer STC/Rw"},
        {"RgEvaluationStandard", "cliquer pour basculer STC/Rw"},
        {"LbFreqRange", "gamme de fréquences des termes d'adaptation"},
        {"LbDntw", "Différence de niveau pondérée normalisée"},
        {"LbDnTAtr", "Différence de niveau pondérée normalisée"},
        {"LbCp", "Termes d'adaptation C selon ISO 717"},
        {"LbCtr", "Termes d'adaptation C selon ISO 717"},
    };
    // Only tooltips are set here. RgEvaluationStandard and LbFreqRange also get captions elsewhere
    // in this routine; since captions and hints are separate texts, the order does not matter.
    for (const auto& [name, text] : hints)
        c.Hint(name, text);
    c.Hint("BbCalculate", Q(t.txtCalculate));
    // The composite buttons BBCompositeTLCalc1 to BBCompositeTLCalc7 share one hint.
    for (int n = 1; n <= 7; ++n)
        c.Hint("BBCompositeTLCalc" + N(n), "Ajouter valeur au calcul de paroi hétérogène");

    // Results pages; the STC label keeps its English caption.
    c.Caption("TabSheet3", Q(t.txtChart));
    c.Caption("TabSheet4", Q(t.txtTable));
    c.Caption("TabSheet7", "En-tête");
    c.Caption("TsDescription", "Description");
    c.Caption("CBAutoscale", "échelle auto");
    c.Hint("CBAutoscale", "échelle automatique de l'axe des niveaux");
    c.Caption("LbFreqRange", "gamme fréq.");
    c.Caption("GbAccuracy", "Précision");

    // Job header.
}

// Translates the settings dialog after the English pass: its sheets, calculation models,
// evaluation, units, language, rain output, logo, prompts, materials files, region settings and
// flanking presets.
void SetFrenchSettingsTexts(QWidget* dialog, const TInterfaceTexts& t)
{
    // The texts that are table entries come from the English routine reading the French
    // table; the French literals follow.
    SetEnglishSettingsTexts(dialog, t);
    const ControlTexts c(dialog);
    dialog->setWindowTitle("Paramètres");
    c.Caption("Applybutton", "Appliquer");
    c.Label("RainCustomAreaLabelEdit", Q(t.txtArea2));
    c.Caption("Calculationsheet", "Calcul");
    c.Caption("Unitsheet", "Unités");
    c.Caption("Generalsheet", Q(t.txtGeneral));
    c.Caption("AuralisationSheet", "Auralisation");
    c.Caption("FlankingSheet", "Transmissions latérales");
    c.Caption("Leaksheet", "Fuites");
    c.Caption("Evaluationsheet", "Évaluation");
    c.Caption("Roofsheet", Q(t.txtRoof));
    c.Caption("SewellsCheckbox", "Utiliser la correction de Sewell");
    c.Caption("EdgedampingCheckBox", "Amortissement aux rives");
    c.Caption("CbLamWindle", "Lam & Windle");
    const std::pair<const char*, const char*> models[] = {
        {"AperturemodelRadioGroup", "Modèle de calcul des ouvertures"},
        {"SlitmodelRadioGroup", "Modèle de calcul des fentes"}};
    // The model names are the same in French.
    for (const auto& [name, caption] : models)
        c.Caption(name, caption);
    c.Caption("Evaluationradiogroup", "Type d'évaluation");
    c.Item("Evaluationradiogroup", 0, "ISO 717-1 (Rw) / ISO 717-2 (Ln,w)");
    c.Item("Evaluationradiogroup", 1, "ASTM E413 (STC) / E492 (IIC)");
    c.Caption("CcorrectionRadioGroup", "Gamme de fréquences des termes C");
    c.Caption("LnwCorrectionRadioGroup", "Gamme de fréquences des termes CI");
    c.Caption("ChooseUnitsRadioGroup", "Unités");
    c.Hint("ChooseUnitsRadioGroup", "Redémarrer Orvel après un changement d'unités");
    c.Item("ChooseUnitsRadioGroup", 0, "Métriques (mm kg)");
    c.Item("ChooseUnitsRadioGroup", 1, "Anglo-saxonnes (pouces livres)");
    c.Caption("LbRestartmessage", "Redémarrer Orvel après un changement d'unités");
    c.Caption("LanguageRadioGroup", "Langue");
    c.Caption("LbCompanyname", "Société");
    c.Caption("ChangeBackgroundGroupBox", "Arrière-plan");
    c.Caption("BackgroundButton", "Changer la couleur d'arrière-plan...");
    // Two captions in a row, as English has: the second is the one that stays.
    c.Caption("RainOutputRadioGroup", "Type de résultat calcul bruit de pluie");
    c.Caption("RainOutputRadioGroup", "Type de niveau sonore calculé");
    c.Item("RainOutputRadioGroup", 0, "Puissance acoustique");
    c.Item("RainOutputRadioGroup", 1, "Intensité acoustique");
    c.Item("RainOutputRadioGroup", 2, "Pression acoustique (Lprev)");
    c.Caption("RainEvaluationRadioGroup", "Critère");
    c.Caption("CustomLogoGroupBox", "Logo");
    // As with RainOutputRadioGroup, two captions are set in a row, and the second, "Logo
    // personnalisé", is the one that stays.
    c.Caption("CustomLogoGroupBox", "Logo personnalisé");
    c.Caption("CbUseCustomLogo", "Utiliser un logo personnalisé");
    c.Caption("CbShowAuralisationButtons", "Afficher les boutons d'auralisation");
    c.Caption("CbUnicodePrinting", "Imprimer en Unicode");
    c.Caption("RestoreCheckWindowsGroupBox", " Invites et messages");
    c.Caption("RestorePromptsButton", "Rétablir toutes les invites et tous les messages d'aide");
    c.Hint("RestorePromptsButton", "Rétablir toutes les invites et les messages d'avertissement.");
    c.Caption("GBMaterialsEditor", "Bases de données de matériaux");
    c.Caption("LBOpenMaterialsEditor", "Ouvrir l'éditeur de matériaux :");
    c.Hint("SBOpenMaterialsEditor", "modifier la liste");
    c.Caption("GBRegionSettings", Q(t.txtRegionSettings));
    c.Caption("LBRegionSettings", Q(t.txtAdjustRegionSettings));
    c.Caption("GBMaterislUserLists", "Fichiers de l'utilisateur");
    c.Caption("LBAdjustUserListFileLocations", Q(t.txtAdjustUserListFileLocations));
    c.Caption("BbShow", Q(t.txtShow));
    c.Caption("TsLightWeight", "Constructions légères");
    c.Caption("TsHeavy", "Maçonnerie");
    c.Caption("TsCustom", Q(t.txtCustom));
    c.Caption("RgFlankingLW", "Constructions légères");
    const char* light[] = {"Plancher léger continu (ex. contreplaqué 17 mm)",
                           "Plancher continu avec chape (ex. chape sèche gypse 38 mm)",
                           "Plancher continu avec plancher flottant (ex. 2x20 mm aggloméré sur 25 mm laine de verre)",
                           "Cloisons légères continues (horizontales, ex. murs latéraux)",
                           "Cloisons légères continues (verticales)"};
    // Items 0 to 4 get the five light-construction descriptions; the loop bound equals the array's
    // size.
    for (int i = 0; i < 5; ++i)
        c.Item("RgFlankingLW", i, light[i]);
    c.Caption("RgFlankingMasonry", "Maçonnerie");
    const char* masonry[] = {"Jonction en croix rigide, éléments béton 100 mm",
                             "Jonction en croix rigide, éléments béton 150 mm",
                             "Jonction en croix rigide, éléments béton 200 mm",
                             "Jonction en T rigide, éléments béton 150 mm",
                             "Jonction avec interposition de couches souples, éléments béton 150 mm"};
    // Items 0 to 4 get the five masonry junctions, from cross junctions of 100, 150 and 200 mm to
    // a junction with resilient layers.
    for (int i = 0; i < 5; ++i)
        c.Item("RgFlankingMasonry", i, masonry[i]);
    c.Caption("CbUseCustomFlanking", "Utiliser des transmissions latérales personnalisées");
    c.Hint("SbPasteToGrid", "Coller dans le tableau");
}

// Unlike the other routines, this one runs no English pass first, so every text shown here is set
// directly.
void SetFrenchAboutTexts(QWidget* box, const TInterfaceTexts& t)
{
    const ControlTexts c(box);
    box->setWindowTitle("À propos");
    // The version caption joins the table's version text, ProgramVersion's text, a dot and
    // ProgramRelease, with no separator after the table text.
    c.Caption("LbVersion", Q(t.txtVersion) + Q(ProgramVersion.str()) + "." + QString::number(ProgramRelease));
    c.Caption("LbLatestRelease", Q(t.txtLatestRelease));
    c.Caption("BbCheckUpdates", "Rechercher des mises à jour");
    c.Caption("CbAutoCheckUpdates", "Rechercher automatiquement les mises à jour");
    c.Caption("BitBtn2", Q(t.txtHelp));
    c.Caption("BbContact", "Contact");
    c.Caption("OKBtn", Q(t.txtOK));
    c.Caption("GbUpdates", "Mises à jour");
}

// Runs the English pass on any window it receives, then adds French only for Form4 and the two PDF
// dialogs.
void SetFrenchReportDialogTexts(QWidget* window, const TInterfaceTexts& t)
{
    SetEnglishReportDialogTexts(window, t);
    const ControlTexts c(window);
    const QString name = window->objectName();
    if (name == QLatin1String("Form4"))
        window->setWindowTitle("Aperçu avant impression");
    // Form4 returns here after its title; only PDFDialog and CtlPDFDialog go on to the PDF
    // captions.
    if (name != QLatin1String("PDFDialog") && name != QLatin1String("CtlPDFDialog"))
        return;
    window->setWindowTitle("Exporter en PDF");
    c.Caption("Label1", "Nom du fichier");
    c.Caption("SaveandPDF2", Q(t.txtSavePDF));
    c.Caption("CancelBtn", "Annuler");
}

void SetFrenchCompositeTexts(QWidget* form, const TInterfaceTexts& t, bool astm)
{
    // Most of the calculator's texts are table entries: the English routine puts the
    // French ones in place; its own literals follow.
    SetEnglishCompositeTexts(form, t, astm);
    const ControlTexts c(form);
    c.Item("PageControl2", 0, "1/3 octaves");
    c.Item("PageControl2", 1, "Octaves");
    // Both grids get headings for columns 0 and 1; a grid that is not found, or a missing header
    // item, is skipped without error.
    for (const char* name : {"CTLthirdOctaveSG", "CTLoctaveSG"})
        if (auto* grid = form->findChild<QTableWidget*>(name))
            for (const auto& [column, text] : {std::pair{0, t.txtElement}, std::pair{1, t.txtArea2}})
                if (QTableWidgetItem* heading = grid->horizontalHeaderItem(column))
                    heading->setText(Q(text));
    c.Hint("CTLoctaveSG", "Les données peuvent être saisies en octaves, mais le tableau en 1/3 d'octave est alors désactivé");
    c.Hint("CompositeChart", "Cliquer sur un point pour afficher sa valeur");
    c.Caption("CTLCBAutoscale", "échelle auto");
    c.Caption("ReturnToOrvelz1", Q(t.txtReturnOrvel));
    // SetFrenchWindowTexts passes true when EvaluationStandard is nonzero. In that case only LbCp
    // gets the OITC hint; otherwise the three ISO hints are set.
    if (astm) {
        c.Hint("LbCp", "Terme OITC évalué selon ASTM E413-10");
    } else {
        c.Hint("LbFreqRange", "Gammes de fréquences pour termes d'adaptation");
        c.Hint("LbCp", "Termes d'adaptation C évalué selon ISO 717-1");
        c.Hint("LbCtr", "Termes d'adaptation C évalué selon ISO 717-1");
    }
}

// Chooses by object name: Form1, OrvelSettings, AboutBox and CompositeTLForm go to their own
// routines. Any other window is offered to SetFrenchDialogTexts, and only when that returns false
// does it go to the report routine.
void SetFrenchWindowTexts(QWidget* window, const TInterfaceTexts& t)
{
    if (window->objectName() == QLatin1String("Form1"))
        SetFrenchMainWindowTexts(window, t);
    else if (window->objectName() == QLatin1String("OrvelSettings"))
        SetFrenchSettingsTexts(window, t);
    else if (window->objectName() == QLatin1String("AboutBox"))
        SetFrenchAboutTexts(window, t);
    else if (window->objectName() == QLatin1String("CompositeTLForm"))
        SetFrenchCompositeTexts(window, t, EvaluationStandard != 0);
    else if (!SetFrenchDialogTexts(window, t))
        SetFrenchReportDialogTexts(window, t);
}

// The table must be filled first, because every window routine reads InterfaceTexts. The list of
// top-level widgets is taken once and reused by both loops.
void SetFrenchTexts()
{
    SetFrenchTableTexts(InterfaceTexts, CurrentLanguageSettings());
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows)
        SetFrenchWindowTexts(window, InterfaceTexts);
#ifdef ORVEL_HAVE_OUTDOOR_INDOOR
    for (QWidget* window : windows)
        if (auto* calculator = qobject_cast<TFmIndoorOutDoorCalc*>(window)) {
            SetFrenchOutdoorIndoorTexts(*calculator, InterfaceTexts);
            // When the calculator's parent is a widget, its OutdoorToIndoorCalculator1 entry is
            // captioned with the French window title that was just set.
            if (auto* form = qobject_cast<QWidget*>(calculator->parent()))
                ControlTexts(form).Caption("OutdoorToIndoorCalculator1", calculator->windowTitle());
        }
#endif
}
