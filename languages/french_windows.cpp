// The French texts of the windows, as rows over the English rows.

#include "languages/french_windows.h"
#include "languages/calculator_rows.h"
#include "languages/main_window_rows.h"

namespace window_texts {

namespace {

// Rows for the main window, applied over the English rows. Where two rows here name the same
// control and property, the later one is the one that stays, as the settings dialog's note shows.
// Braced names such as {txtThirdPane} or {txtFile} are entries of the text table that
// SetFrenchTableTexts fills, so their French wording lives in that table and not in this list. The
// frame-type items at indexes 3, 4 and 6 embed connection names from that table, and the
// millimetre gauge text is written into the row itself.
constexpr Row MainWindowWords[] = {
    // The covering chart names its value without a unit.
    LevelAxis("ChartDeltaLn", "{txtReductionImpactSound}"),

    // Panels and layers. The category list's position is the category value.
    Each(1, 4, 1, 6, Caption("LbMaterial{1}{2}", "Matériau")),
    Each(1, 4, Caption("BbSearch{1}", "Rechercher")),
    Each(0, 2, Caption("BbSearchAbs{1}", "Rechercher")),
    Hint("SbMaterialsListEditor", "Éditeur de la liste des matériaux"),
    Caption("BbMaterialsListEditor", "Éditeur de matériaux"),
    Hint("BbMaterialsListEditor", "Éditeur de la liste des matériaux"),
    Caption("GbPanelProperties1", "Propriétés de la paroi"),
    Caption("BbProfile", "Profil de la paroi"),
    Caption("BbProfile2", "Profil de la paroi"),
    Caption("BbProfile3", "Profil de la paroi"),

    // Frames, cavities and joists. The item lists are the table's connection names, which
    // the English rows have put in place; the steel-stud items name millimetres in every
    // region, and the steel stud on a resilient rail is the table's entry.
    Caption("FramePage", "Ossature 1"),
    Caption("TsFrame2", "Ossature 2"),
    Each(1, 3, Caption("RgFrameType{1}", "Type d'ossature")),
    Each(1, 3, Item("RgFrameType{1}", 3, "{txtConnSteelStud} (0,55 mm)")),
    Each(1, 3, Item("RgFrameType{1}", 4, "{txtConnSteelStud} (1,0 - 1,6 mm)")),
    Each(1, 3, Item("RgFrameType{1}", 6, "{txtConnSteelStudResilRail}")),
    Each(1, 2, Caption("RgCeilingFrame{1}", "Type d'ossature")),
    Each(1, 2, Hint("RgCeilingFrame{1}", "Choisir le type de suspension du plafond")),
    Caption("GbCavityParameters1", "Paramètres de la cavité"),
    Caption("GbCavityParameters2", "Paramètres de la cavité"),
    // The joist group already names the joists; the full wording would widen the page.
    Caption("FloorJoistButton", "{txtProperties}"),
    Caption("MiSolid", "Massive"),
    Caption("MiEngJoist", "Poutre en I"),
    Caption("MiPosiJoist", "Poutre Posi"),
    Caption("MiLVL", "LVL"),

    // Glazing and porous material.
    Caption("DoubleGlazingPage", "Vitrage"),
    Item("TsGlazing", 0, "Simple"),
    Item("TsGlazing", 1, "double"),
    Item("TsGlazing", 2, "triple"),
    Caption("LbPane51", "Vitrage intérieur"),
    Caption("LbPane61", "Vitrage extérieur"),
    Caption("LbPane71", "{txtThirdPane}"),
    Caption("Label24", "Lame d'air entre vitrages"),
    Caption("Label47", "Lame d'air entre vitrages"),
    Caption("LbGlass", "Verre"),
    Caption("LbInterlayer", "Intercalaire"),
    Caption("FacingPage", "Poreux"),
    Caption("GbPorousFacingMaterial", "Propriétés du matériau poreux"),
    Caption("LbFacingMaterial", "Matériau poreux"),
    Caption("CbFacingMaterial", "Ajouter à la paroi"),
    Caption("BbAbsorberProperties", "Modifier les propriétés"),

    // Leaks.
    Hint("SbSetLeakage1", "Définir fuites acoustiques"),
    Each(2, 7, Hint("SBSetLeakage{1}", "Définir fuites acoustiques")),
    Each(1, 7, Hint("BBCompositeTLCalc{1}", "Ajouter valeur au calcul de paroi hétérogène")),
    Caption("Aperturegroupbox", "{txtDimensions}"),
    Caption("Slitgroupbox", "{txtDimensions}"),
    Caption("Aperturedepthbutton", "Profondeur"),
    Hint("Aperturedepthbutton", "Prendre l'épaisseur de la paroi actuelle"),
    Caption("Slitdepthbutton", "Profondeur"),
    Hint("Slitdepthbutton", "Prendre l'épaisseur de la paroi actuelle"),
    Caption("CbPlotLeakTL", "Tracer"),
    Caption("cbplotleakTL2", "Tracer"),
    Caption("CBApertureleakonly", "Fuite seule"),
    Caption("CBSlitleakonly", "Fuite seule"),
    Hint("Slithelpspeedbutton", "Afficher la position de la fente dans la paroi"),

    // Floor coverings and rain.
    Hint("CbFlooringlist", "Choisir le revêtement de sol dans la liste"),
    Caption("ISORainRateRadioGroup", "{txtRainfall}"),
    Item("ISORainRateRadioGroup", 0, "Modérée"),
    Item("ISORainRateRadioGroup", 1, "Intense"),
    Item("ISORainRateRadioGroup", 2, "Forte"),
    Item("ISORainRateRadioGroup", 3, "Averse"),
    Caption("RainLabel", "Intensité de pluie"),

    // Construction type and calculation settings. Narrower padding than English's: the five
    // tabs keep to the page's width.
    Item("TsPartitionType", 0, "  CLOISON  "),
    Item("TsPartitionType", 1, "  PLAFOND  "),
    Item("TsPartitionType", 2, "  PLANCHER  "),
    Item("TsPartitionType", 3, "  TOITURE  "),
    Item("TsPartitionType", 4, "  VITRAGE  "),
    Caption("RgEvaluationStandard", "Norme d'évaluation"),
    Caption("GbCalcSettings", "Paramètres de calcul"),
    Caption("RgSoundField", "Champ acoustique"),
    Item("RgSoundField", 0, "Diffus"),
    Item("RgSoundField", 1, "Libre"),

    // Main menu; the preview and printer-setup items keep their English captions.
    Caption("File2", "{txtFile}"),
    Caption("New1", "Nouveau"),
    Caption("Open1", "{txtOpen}"),
    Caption("Save2", "{txtSave}"),
    Caption("SaveAs1", "{txtSaveAs}"),
    Caption("Saveandpdf1", "{txtSavePDF}"),
    Caption("Print2", "{txtPrint}"),
    Caption("Exit1", "{txtExit}"),
    Caption("Print1", "{txtTools}"),
    Caption("MiEditor", "Éditeur de matériaux..."),
    Caption("SetComparison1", "Définir la comparaison"),
    Caption("SetComparison21", "Définir la comparaison 2"),
    Caption("Reset1", "{txtReset}"),
    Caption("Copy121", "Copier 1-2"),
    Caption("CopytoClip", "Copier le spectre dans le presse-papiers"),
    Caption("CopyOcttoClip", "Copier le spectre en octaves dans le presse-papiers"),
    Caption("Copysubmenu", "{txtCopy}"),
    Caption("CopytoBastian", "Copier dans le presse-papiers au format Bastian"),
    Caption("CopygraphtoClip", "Copier le graphique dans le presse-papiers"),
    Caption("Copyconstructiondrawing", "Copier le dessin de la paroi"),
    Caption("AddtoCompositeTLCalculator1", "Ajouter au calcul de paroi hétérogène"),
    Caption("HelpAboutORVEL1", "{txtHelpAboutOrvel}"),

    // Tool buttons and other hints.
    Hint("SbXMLWrite", "Enregistrer dans un fichier"),
    Hint("SbXMLOpen", "Ouvrir un fichier"),
    Hint("SbPrint", "Imprimer le tableau"),
    Hint("SBPrintPreview", "Aperçu avant impression"),
    Hint("SBMakePDF", "Créer un fichier pdf"),
    Hint("CutButton", "copier dans le presse-papiers"),
    Hint("SBGraphToClipBoard", "copier le graphique dans le presse-papiers"),
    Hint("SbCopyDrawing", "copier le dessin de la paroi"),
    Hint("SBBastianCopy", "Copier le spectre au format Bastian"),
    Hint("SbPasteToGrid", "Coller dans le tableau"),
    Hint("SbCopyFromGrid", "Copier la sélection du tableau"),
    Hint("SbEdit", "Modifier la cellule"),
    Hint("ClearButton", "Réinitialiser"),
    Hint("SbAbout", "À propos"),
    Hint("SbSetPartition", "Définir la paroi et les locaux"),
    Hint("compositespeedbutton", "Calcul de paroi hétérogène"),
    Hint("BbIndoorOutdoorCalc", "Calcul de la transmission du bruit extérieur vers l'intérieur"),
    Hint("BbListenToSource", "clic gauche pour écouter la source, clic droit pour ses propriétés"),
    Hint("BbListenToReceive",
         "clic gauche pour écouter le local de réception, clic droit pour ses propriétés"),
    Hint("PictureWindow", "Double-cliquer pour changer la couleur"),
    Hint("Chart1", "Cliquer sur un point pour afficher sa valeur"),
    Hint("SbSetRef1Table", "Afficher le spectre de référence 1"),
    Hint("SbSetRef2Table", "Afficher le spectre de référence 2"),
    Hint("SbSetComparison1", "Définir la comparaison"),
    Hint("SbSetComparison2", "Définir la comparaison 2"),
    Hint("SbSetComp1Table", "Définir la comparaison"),
    Hint("SbSetComp2Table", "Définir la comparaison 2"),
    Hint("STC_Rw_ToggleButton", "basculer STC/Rw"),
    Hint("RgEvaluationStandard", "cliquer pour basculer STC/Rw"),
    Hint("LbFreqRange", "gamme de fréquences des termes d'adaptation"),
    Hint("LbDntw", "Différence de niveau pondérée normalisée"),
    Hint("LbDnTAtr", "Différence de niveau pondérée normalisée"),
    Hint("LbCp", "Termes d'adaptation C selon ISO 717"),
    Hint("LbCtr", "Termes d'adaptation C selon ISO 717"),
    Hint("BbCalculate", "{txtCalculate}"),
    Each(1, 7, Hint("BBCompositeTLCalc{1}", "Ajouter valeur au calcul de paroi hétérogène")),

    // Results pages; the STC label keeps its English caption.
    Caption("TabSheet3", "{txtChart}"),
    Caption("TabSheet4", "{txtTable}"),
    Caption("TabSheet7", "En-tête"),
    Caption("TsDescription", "Description"),
    Caption("CBAutoscale", "échelle auto"),
    Hint("CBAutoscale", "échelle automatique de l'axe des niveaux"),
    Caption("LbFreqRange", "gamme fréq."),
    Caption("GbAccuracy", "Précision"),
};
// Built at compile time from three parts, nested so that the category items come first, the word
// rows second and the copy-panel hints last. std::to_array turns the plain MainWindowWords array
// into a std::array holding the same rows for Joined. Because the whole chain is constexpr, the
// main window's list is fixed before the program runs.
constexpr auto MainWindow =
    Joined(Joined(CategoryItems(FrenchCategories), std::to_array(MainWindowWords)), CopyPanelHintsFromTable);

// Rows for the program's settings window, listed as OrvelSettings in Tables. Its evaluation group
// gives item 0 the ISO 717 ratings and item 1 the ASTM STC and IIC ratings. Both the unit group's
// hint and LbRestartmessage ask for a restart after a change of units. The two flanking groups
// each list five items, at indexes 0 to 4. The table-paste hint repeats the main window's wording,
// because each row list is bound to one window in Tables.
constexpr Row SettingsDialog[] = {
    Title("Paramètres"),
    Caption("Applybutton", "Appliquer"),
    Label("RainCustomAreaLabelEdit", "{txtArea2}"),
    Caption("Calculationsheet", "Calcul"),
    Caption("Unitsheet", "Unités"),
    Caption("Generalsheet", "{txtGeneral}"),
    Caption("AuralisationSheet", "Auralisation"),
    Caption("FlankingSheet", "Transmissions latérales"),
    Caption("Leaksheet", "Fuites"),
    Caption("Evaluationsheet", "Évaluation"),
    Caption("Roofsheet", "{txtRoof}"),
    Caption("SewellsCheckbox", "Utiliser la correction de Sewell"),
    Caption("EdgedampingCheckBox", "Amortissement aux rives"),
    Caption("CbLamWindle", "Lam & Windle"),
    // The model names are the same in French.
    Caption("AperturemodelRadioGroup", "Modèle de calcul des ouvertures"),
    Caption("SlitmodelRadioGroup", "Modèle de calcul des fentes"),
    Caption("Evaluationradiogroup", "Type d'évaluation"),
    Item("Evaluationradiogroup", 0, "ISO 717-1 (Rw) / ISO 717-2 (Ln,w)"),
    Item("Evaluationradiogroup", 1, "ASTM E413 (STC) / E492 (IIC)"),
    Caption("CcorrectionRadioGroup", "Gamme de fréquences des termes C"),
    Caption("LnwCorrectionRadioGroup", "Gamme de fréquences des termes CI"),
    Caption("ChooseUnitsRadioGroup", "Unités"),
    Hint("ChooseUnitsRadioGroup", "Redémarrer Orvel après un changement d'unités"),
    Item("ChooseUnitsRadioGroup", 0, "Métriques (mm kg)"),
    Item("ChooseUnitsRadioGroup", 1, "Anglo-saxonnes (pouces livres)"),
    Caption("LbRestartmessage", "Redémarrer Orvel après un changement d'unités"),
    Caption("LanguageRadioGroup", "Langue"),
    Caption("LbCompanyname", "Société"),
    Caption("ChangeBackgroundGroupBox", "Arrière-plan"),
    Caption("BackgroundButton", "Changer la couleur d'arrière-plan..."),
    // Two captions in a row, as English has: the second is the one that stays.
    Caption("RainOutputRadioGroup", "Type de résultat calcul bruit de pluie"),
    Caption("RainOutputRadioGroup", "Type de niveau sonore calculé"),
    Item("RainOutputRadioGroup", 0, "Puissance acoustique"),
    Item("RainOutputRadioGroup", 1, "Intensité acoustique"),
    Item("RainOutputRadioGroup", 2, "Pression acoustique (Lprev)"),
    Caption("RainEvaluationRadioGroup", "Critère"),
    Caption("CustomLogoGroupBox", "Logo"),
    Caption("CustomLogoGroupBox", "Logo personnalisé"),
    Caption("CbUseCustomLogo", "Utiliser un logo personnalisé"),
    Caption("CbShowAuralisationButtons", "Afficher les boutons d'auralisation"),
    Caption("CbUnicodePrinting", "Imprimer en Unicode"),
    Caption("RestoreCheckWindowsGroupBox", " Invites et messages"),
    Caption("RestorePromptsButton", "Rétablir toutes les invites et tous les messages d'aide"),
    Hint("RestorePromptsButton", "Rétablir toutes les invites et les messages d'avertissement."),
    Caption("GBMaterialsEditor", "Bases de données de matériaux"),
    Caption("LBOpenMaterialsEditor", "Ouvrir l'éditeur de matériaux :"),
    Hint("SBOpenMaterialsEditor", "modifier la liste"),
    Caption("GBRegionSettings", "{txtRegionSettings}"),
    Caption("LBRegionSettings", "{txtAdjustRegionSettings}"),
    Caption("GBMaterislUserLists", "Fichiers de l'utilisateur"),
    Caption("LBAdjustUserListFileLocations", "{txtAdjustUserListFileLocations}"),
    Caption("BbShow", "{txtShow}"),
    Caption("TsLightWeight", "Constructions légères"),
    Caption("TsHeavy", "Maçonnerie"),
    Caption("TsCustom", "{txtCustom}"),
    Caption("RgFlankingLW", "Constructions légères"),
    Item("RgFlankingLW", 0, "Plancher léger continu (ex. contreplaqué 17 mm)"),
    Item("RgFlankingLW", 1, "Plancher continu avec chape (ex. chape sèche gypse 38 mm)"),
    Item("RgFlankingLW", 2, "Plancher continu avec plancher flottant (ex. 2x20 mm aggloméré sur 25 mm laine de verre)"),
    Item("RgFlankingLW", 3, "Cloisons légères continues (horizontales, ex. murs latéraux)"),
    Item("RgFlankingLW", 4, "Cloisons légères continues (verticales)"),
    Caption("RgFlankingMasonry", "Maçonnerie"),
    Item("RgFlankingMasonry", 0, "Jonction en croix rigide, éléments béton 100 mm"),
    Item("RgFlankingMasonry", 1, "Jonction en croix rigide, éléments béton 150 mm"),
    Item("RgFlankingMasonry", 2, "Jonction en croix rigide, éléments béton 200 mm"),
    Item("RgFlankingMasonry", 3, "Jonction en T rigide, éléments béton 150 mm"),
    Item("RgFlankingMasonry", 4, "Jonction avec interposition de couches souples, éléments béton 150 mm"),
    Caption("CbUseCustomFlanking", "Utiliser des transmissions latérales personnalisées"),
    Hint("SbPasteToGrid", "Coller dans le tableau"),
};

// The help button's caption is the table's txtHelp, "Aide", so changing that literal also renames
// this button. The update texts are written here as plain literals.
constexpr Row AboutBox[] = {
    Title("À propos"),
    Caption("BbCheckUpdates", "Rechercher des mises à jour"),
    Caption("CbAutoCheckUpdates", "Rechercher automatiquement les mises à jour"),
    Caption("BitBtn2", "{txtHelp}"),
    Caption("GbUpdates", "Mises à jour"),
};

// Only the print preview window's title is given in French here.
constexpr Row PrintPreview[] = {Title("Aperçu avant impression")};

// Shared by two windows: Tables maps both PDFDialog and CtlPDFDialog to this one list, so any
// change here alters both dialogs. The save-and-export caption is read from the table's txtSavePDF
// entry.
constexpr Row PdfDialog[] = {
    Title("Exporter en PDF"),
    Caption("Label1", "Nom du fichier"),
    Caption("SaveandPDF2", "{txtSavePDF}"),
    Caption("CancelBtn", "Annuler"),
};

// Most of the calculator's texts are table entries, which the English texts read in French.
constexpr Row CompositeRows[] = {
    Item("PageControl2", 0, "1/3 octaves"),
    Item("PageControl2", 1, "Octaves"),
    Heading("CTLthirdOctaveSG", 0, "{txtElement}"),
    Heading("CTLthirdOctaveSG", 1, "{txtArea2}"),
    Heading("CTLoctaveSG", 0, "{txtElement}"),
    Heading("CTLoctaveSG", 1, "{txtArea2}"),
    Hint("CTLoctaveSG", "Les données peuvent être saisies en octaves, mais le tableau en 1/3 d'octave est alors désactivé"),
    Hint("CompositeChart", "Cliquer sur un point pour afficher sa valeur"),
    Caption("CTLCBAutoscale", "échelle auto"),
    Caption("ReturnToOrvelz1", "{txtReturnOrvel}"),
};
// The calculator's own rows come first, followed by the rows RatingTermHints builds from four
// texts. The texts are passed in this order: the OITC term, the frequency ranges, then two C-term
// texts that carry the same wording. The octave and third-octave tabs are items 0 and 1 of
// PageControl2.
constexpr auto CompositeCalculator = Joined(std::to_array(CompositeRows),
                                            RatingTermHints("Terme OITC évalué selon ASTM E413-10",
                                                            "Gammes de fréquences pour termes d'adaptation",
                                                            "Termes d'adaptation C évalué selon ISO 717-1",
                                                            "Termes d'adaptation C évalué selon ISO 717-1"));

// The element dialogs: the English rows read the French table; these rows replace what English
// spells out.

constexpr Row ApertureDialog[] = {
    Title("Propriétés de l'ouverture"),
    Caption("Apositionradiogroup", "Position de l'ouverture dans la paroi"),
    Item("Apositionradiogroup", 0, "Milieu"),
    Item("Apositionradiogroup", 1, "Bord"),
    Item("Apositionradiogroup", 2, "Angle"),
    Caption("Amechelbox", "Propriétés de l'ouverture (Mechel)"),
    Hint("Amechelbox", "Choisir le calcul de Mechel dans Outils/Paramètres..."),
    Item("aperturesealedradiogroup", 0, "Calfeutrée"),
    Item("aperturesealedradiogroup", 1, "Non calfeutrée"),
    Caption("apertureabsorptiondescription", "Absorption dans la cavité"),
    Hint("ApertureSettingsSB", "Paramètres"),
    Caption("Massonelabel", "Masse côté 1"),
    Hint("Massonelabel", "Masse du mastic sur le côté 1 de l'ouverture"),
    Hint("massoneedit", "Masse du mastic sur le côté 1 de l'ouverture"),
    Caption("Masstwolabel", "Masse côté 2"),
    Hint("Masstwolabel", "Masse du mastic sur le côté 2 de l'ouverture"),
    Hint("masstwoedit", "Masse du mastic sur le côté 2 de l'ouverture"),
};

// Same layout as ApertureDialog, but with two positions (middle at 0, edge at 1) and a help
// caption read from txtHelp. The mass labels and edits carry the same control names in both
// dialogs. Each list is bound to its own window name in Tables, so the slit wording and the
// aperture wording never apply to the wrong dialog.
constexpr Row SlitDialog[] = {
    Title("Propriétés de la fente"),
    Caption("Spositionradiogroup", "Position de la fente dans la paroi"),
    Item("Spositionradiogroup", 0, "Milieu"),
    Item("Spositionradiogroup", 1, "Bord"),
    Caption("Smechelbox", "Propriétés de la fente (Mechel)"),
    Hint("Smechelbox", "Choisir le calcul de Mechel dans Outils/Paramètres..."),
    Item("Slitsealedradiogroup", 0, "Calfeutrée"),
    Item("Slitsealedradiogroup", 1, "Non calfeutrée"),
    Caption("Slitabsorptiondescription", "Absorption dans la cavité"),
    Caption("BbHelp", "{txtHelp}"),
    Hint("SlitSettingsSB", "Paramètres"),
    Caption("Massonelabel", "Masse côté 1"),
    Hint("Massonelabel", "Masse du mastic sur le côté 1 de la fente"),
    Hint("massoneedit", "Masse du mastic sur le côté 1 de la fente"),
    Caption("Masstwolabel", "Masse côté 2"),
    Hint("Masstwolabel", "Masse du mastic sur le côté 2 de la fente"),
    Hint("masstwoedit", "Masse du mastic sur le côté 2 de la fente"),
};

// Rows for the joist dialog. Tables pairs this list with JoistKeeps, whose three entries name the
// OK, help and cancel button captions. The title is written as its own literal, although the
// table's txtJoistProperties holds the same words.
constexpr Row JoistDialog[] = {
    Title("Propriétés des solives"),
    Caption("JoistColourGroupBox", "Couleur des solives"),
    Caption("JoistDefaultButton", "Rétablir le type par défaut"),
    Caption("JoistDefaultLabel", "Le type de solive par défaut est en bois."),
    Hint("JoistLengthLabel", "La longueur des solives est celle de la toiture/du plancher"),
};
// The OK, help and cancel buttons keep their English texts.
constexpr Kept JoistKeeps[] = {{"OKBtn", Property::Caption}, {"HelpBtn", Property::Caption},
                               {"CancelBtn", Property::Caption}};

// The flow-resistivity label joins two table entries. txtFlowResistivity ends in two spaces in the
// literal table and carries a ":trim" marker here, and txtUnitFlowResistivity begins with a space.
// The fibre items are glass wool at index 0 and rock wool at index 1.
constexpr Row AbsorberDialog[] = {
    Title("Propriétés de l'absorbant"),
    Label("LeName", "Nom"),
    Label("LeColour", "Couleur"),
    Label("LeFlowResistivityCalculator", "{txtFlowResistivity:trim}{txtUnitFlowResistivity}"),
    Caption("GbRFCalc", "Estimation de la résistivité"),
    Caption("RgFibreType", "Type de fibre"),
    Item("RgFibreType", 0, "Laine de verre"),
    Item("RgFibreType", 1, "Laine de roche"),
};

// The OK button keeps its English text.
constexpr Row PanelDimensionsDialog[] = {
    Title("{txtProperties}"),
    Hint("FmPanelDimensions", "Saisir la hauteur et la longueur de l'échantillon"),
    Caption("GroupBox1", "Propriétés de la paroi"),
    Caption("GroupBox2", "Propriétés du local"),
    Caption("GroupBox3", "Propriétés de la toiture/du plancher"),
    Caption("Label1", "Hauteur"),
    Caption("Label2", "Longueur"),
    Caption("Label5", "Volume du local"),
    Caption("Label8", "Largeur"),
    Caption("Label9", "Longueur"),
    Caption("Label11", "Durée de réverbération"),
    Caption("Label12", "s"),
    Caption("BitBtn2", "Annuler"),
};

// A single title row. Tables lists this window with false as its third field, as it does the panel
// dimensions and rain-type windows.
constexpr Row LeakPicture[] = {Title("Image de la fuite")};

constexpr Row RainTypeQuestion[] = {
    Caption("DontChangeRainButton", "Ne pas changer"),
    Caption("ChangeRainButton", "Changer"),
};

// The layer material dialog: the English rows; the core's three first fields are labelled
// here, not in English.
constexpr Row MaterialDialog[] = {
    Title("Propriétés du matériau"),
    Caption("LeCoreEtaLabel", "Facteur de perte"),
    Caption("LeCorePlateauLabel", "Épaisseur"),
    Caption("BbHelp", "{txtHelp}"),
    Caption("LeCoreThicknessPropsLabel", "{txtThickness}"),
    Caption("LeCoreDensityPropsLabel", "{txtDensity}"),
    Caption("LeCoreModulusPropsLabel", "Module d'Young (MPa)"),
};
// The name, Poisson's ratio of the core and profile texts keep their English wording.
constexpr Kept MaterialKeeps[] = {{"LeMaterialNameLabel", Property::Caption},
                                  {"LeCorePoissonsRatioLabel", Property::Caption},
                                  {"MaterialProfileTab", Property::Caption},
                                  {"LBMaterialProfileName", Property::Caption}};

// The title repeats the "Rechercher" wording of the main window's search buttons, but it is
// written here as its own literal.
constexpr Row SearchPrompt[] = {
    Title("Rechercher"),
    Caption("LbSearchString", "Saisir le texte"),
};

// The outdoor-to-indoor calculator. The print-preview hint keeps its English text.
constexpr auto OutdoorIndoorCalculator = Joined(CalculatorCommandsFromTable, std::to_array<Row>({
    Title("Calcul de l'isolement de façade"),
    Caption("Label1", "Titre"),
    Caption("Label2", "Commentaire"),
    Caption("Label6", "Chemin"),
    Caption("Label3", "Local de réception"),
    Caption("LbDescription", "Description"),
    Caption("LbArea", "Surface"),
    Caption("LbVolume", "Volume"),
    Hint("LeDescription", "ex. Fenêtre"),
    Placeholder("LeDescription", "ex. Fenêtre"),
    Caption("BbSources", "Sources types"),
    EachItem(1, 5, Item("TsElements", 0, "Élément {1}")),
    Hint("SbNew", "Nouveau calcul"),
    Hint("SbOpen", "Ouvrir un fichier"),
    Hint("SbSave", "Enregistrer le fichier"),
    Hint("SbCopy", "Copier la ligne dans le presse-papiers"),
    Hint("SbPaste", "Coller"),
    Hint("SbSettings", "Paramètres"),
    Hint("SbPrint", "Imprimer le calcul"),
    Hint("SbCopyGraph", "Copier le graphique dans le presse-papiers"),
    Hint("SgLpinc", "niveau sonore sans façade (champ libre)"),
    Hint("BbGetR", "Reprendre l'indice d'affaiblissement d'Orvel"),
    Hint("BbFacade", "Calculer la correction de forme de façade"),
    Caption("MiNew", "Nouveau"),
    Caption("MiSaveAs", "{txtSaveAs2}"),
    Caption("MiExit", "{txtExit}"),
    Caption("MiPaste", "{txtPaste}"),
    Caption("MiCopyGraph", "Copier le graphique dans le presse-papiers"),
    Caption("MiSettings", "Paramètres"),
    Series("ChartLp", 0, "Lp extérieur"),
    Series("ChartLp", 1, "Lp intérieur"),
    EachItem(1, 5, Series("ChartLp", 2, "Lp Élement{1}")),
    LevelAxis("ChartLp", "Niveau sonore (dB)"),
    Held("CalcTexts", 0, "Niveau de pression acoustique extérieur"),
    Held("CalcTexts", 1, "Niveau sonore incident (champ libre)"),
    Held("CalcTexts", 2, "Global dBA"),
    Held("CalcTexts", 3, "Indice d'affaiblissement acoustique"),
    Held("CalcTexts", 4, "Correction de forme de façade"),
    Held("CalcTexts", 5, "Durées de réverbération (s)"),
    Held("CalcTexts", 6, "Contribution de l'élément"),
    Held("CalcTexts", 7, "Niveau sonore dans le local"),
    Held("CalcTexts", 9, "Les calculs seront perdus si vous modifiez la bande passante. Êtes-vous sûr de "
                         "vouloir effectuer cette opération ?"),
}));
// Goes with OutdoorIndoorCalculator in Tables and names one property, the print-preview hint. That
// calculator's list is CalculatorCommandsFromTable followed by its own rows. Its EachItem rows
// take the range 1 to 5 and a {1} in their text. Its Held rows give CalcTexts entries by index,
// with the bandwidth-change warning at index 9.
constexpr Kept OutdoorIndoorKeeps[] = {{"SBPrintPreview", Property::Hint}};

// Rows for the window named FmSettings, which is a separate window from the program's
// OrvelSettings dialog. The bandwidth items are octave at index 0 and third-octave at index 1. The
// standard group gives only its item 0, EN 12354-3.
constexpr Row CalculatorSettings[] = {
    Caption("RgBandwidth", "Bande de fréquences"),
    Item("RgBandwidth", 0, "Octave"),
    Item("RgBandwidth", 1, "1/3 d'octave"),
    Caption("RgStandard", "Norme"),
    Item("RgStandard", 0, "EN 12354-3 Isolement acoustique contre les bruits extérieurs"),
    Caption("RgCriteria", "Critère"),
};

// Binds each window name to its row list, with 25 entries and no name repeated. An entry with {}
// has no French rows of its own, and the comments beside those entries say where their texts come
// from. A third and fourth field appear only on some entries. The keep lists go with the joist,
// material and outdoor-indoor windows, and each names controls whose listed property keeps its
// English text.
constexpr WindowTable Tables[] = {
    {"Form1", MainWindow},
    {"OrvelSettings", SettingsDialog},
    {"AboutBox", AboutBox},
    {"Form4", PrintPreview},
    {"PDFDialog", PdfDialog},
    {"CtlPDFDialog", PdfDialog},
    {"CompositeTLForm", CompositeCalculator},
    {"Apertureform", ApertureDialog},
    {"Slitform", SlitDialog},
    {"FmJoistDialog", JoistDialog, true, JoistKeeps},
    {"FmAbsorberProperties", AbsorberDialog},
    {"FmPanelDimensions", PanelDimensionsDialog, false},
    {"FmLeakPicture", LeakPicture, false},
    {"FmChangeRainType", RainTypeQuestion, false},
    {"FmMaterial", MaterialDialog, true, MaterialKeeps},
    {"FmSearchString", SearchPrompt},
    // The property grid and the texture chooser keep their English texts.
    {"FmProperties", {}, false},
    {"FmTextureProperty", {}, false},
    // Every text of the source and receiver dialogs is a table entry.
    {"FormAudioSource", {}},
    {"FmreceiverProperties", {}},
    {"FmIndoorOutDoorCalc", OutdoorIndoorCalculator, true, OutdoorIndoorKeeps},
    {"FmSettings", CalculatorSettings},
    // The calculator's other dialogs are English but for the table's entries.
    {"FmFacadeFactors", {}},
    {"FmSourceSpectrumcalculator", {}},
    {"FmRT", {}},
};

} // namespace

// Returns a span over the namespace-scope constexpr array. The array has static storage, so the
// span stays valid for the whole run, and callers see the entries in the order they are listed.
std::span<const WindowTable> FrenchWindowTables()
{
    return Tables;
}

} // namespace window_texts
