/*
 * Fills the French interface text table in one pass. A constant table of member pointers and fixed
 * texts is written into the TInterfaceTexts object first. Entries that depend on the settings or
 * on other entries are then derived from it. The settings choose the axis and level titles by
 * evaluation standard and rain level type, scale the joist width limits by the length factor, and
 * supply the program version for the welcome text. The derived entries read members the loop has
 * just set, and the joist messages read txtUnitThickness, which this code never writes, so the
 * loop must run before every copy and the unit label must already hold its value.
 */
#include "languages/french_texts.h"

#include "engine/number_format.h"

#include <string>
#include <utility>

namespace {

using T = TInterfaceTexts;

// The entries French sets to a fixed text, in declaration order.
// clang-format off
const std::pair<std::string T::*, const char*> Literals[] = {
    {&T::txtDensity, "Masse volumique"},
    {&T::txtFlowResistivity, "Résistivité au passage de l'air  "},
    {&T::txtYoungsModulus, "Module d'Young "},
    {&T::txtSurfaceMass, "Masse surfacique "},
    {&T::txtCriticalFreq, "Fréquence critique "},
    {&T::txtMassAirMass, "Fréquence de résonance : "},
    {&T::txtFloorCover, "Revêtement de sol"},
    {&T::txtDilitationalResonance, "dilitational resonance"},
    {&T::txtThickness, "Épaisseur "},
    {&T::txtDamping, "Amortissement"},
    {&T::txtInfill, "Remplissage"},
    {&T::txtNumberLinings, "Nombre de parements"},
    {&T::txtCeiling, "Plafond"},
    {&T::txtLeakArea, "Surface de fuite  "},
    {&T::txtPanelArea, "Surface de la paroi  "},
    {&T::txtSoundInsulationPrediction, "Calcul de l'indice d'affaiblissement acoustique"},
    {&T::txtImpactSoundPrediction, "Calcul du niveau de bruit d'impact"},
    {&T::txtRainfallNoisePrediction, "Calcul du niveau de bruit de pluie"},
    {&T::txtOrvelMaterialsEditor, "ORVEL Éditeur de matériaux"},
    {&T::txtPanelSize, "Dimensions de la paroi "},
    {&T::txtCaptionConstruction, "Nom de la paroi"},
    {&T::txtInputCaption, "Saisie du nom"},
    {&T::txtPleaseInputElementArea, "Saisir la surface de l'élément"},
    {&T::txtArea, "Surface"},
    {&T::txtCompositeTLCalculator, "Calcul de paroi hétérogène"},
    {&T::txtCompositeTL, "Paroi hétérogène"},
    {&T::txtCompositeTransmissionLossCalculation, "Calcul de l'isolement d'une paroi hétérogène"},
    {&T::txtFrequencyHz, "fréquence (Hz)"},
    {&T::txtRainfall, "Précipitations"},
    {&T::txtDropDiameter, "Diamètre des gouttes"},
    {&T::txtRainVelocity, "Vitesse de la pluie"},
    {&T::txtSoundPowerLevelOutputDB, "Niveau de puissance acoustique en sortie (dB)"},
    {&T::txtSoundPowerLevelInputDB, "Niveau de puissance acoustique en entrée (dB)"},
    {&T::txtSoundPowerLevelDB, "Niveau de puissance acoustique (dB)"},
    {&T::txtSoundIntensityLevelDB, "Niveau d'intensité acoustique (dB)"},
    {&T::txtSoundPressureLevelLprevDB, "Niveau de pression acoustique (dB)"},
    {&T::txtWarningRandomSelectionFrameType, "Attention : type d'ossature choisi au hasard"},
    {&T::txtFirstPane, "Premier vitrage"},
    {&T::txtSecondPane, "Deuxième vitrage"},
    {&T::txtThirdPane, "Troisième vitrage"},
    {&T::txtLaboratoryRainfallISO14018, "Pluie artificielle (ISO 140-18)"},
    {&T::txtNaturalRain, "Pluie naturelle"},
    {&T::txtSystemDescription, "Description de la paroi"},
    {&T::txtMassAirMassResonantFrequency, "Fréquence de résonance masse-air-masse"},
    {&T::txtCavity, "Lame d'air"},
    {&T::txtStuds, "montants"},
    {&T::txtLayer, "Couche "},
    {&T::txtConnTimberStud, "Ossature bois"},
    {&T::txtConnStaggeredStud, "Ossature bois en quinconce"},
    {&T::txtConnTimberStudResilRail, "Ossature bois + rail résilient"},
    {&T::txtConnSteelStud, "Ossature métallique simple"},
    {&T::txtConnStaggeredSteelStud, "Ossature métal en quinconce"},
    {&T::txtConnSteelStudResilRail, "Ossature métal + rail résilient"},
    {&T::txtConnPointConnections, "Liaisons ponctuelles"},
    {&T::txtConnDoubleTimberStud, "Double ossature bois"},
    {&T::txtConnDoubleSteelStud, "Double ossature métallique"},
    {&T::txtConnRubberIsolationClipTimber, "Clip antivibratile, ossature bois"},
    {&T::txtConnRubberIsolationClipSteel, "Clip antivibratile, ossature métal"},
    {&T::txtConnAcousticStud, "Montant acoustique"},
    {&T::txtConnSolidJoistTimberTwinaplate, "Solive pleine (bois ou Twinaplate)"},
    {&T::txtConnSuspendedLightSteelGrid, "Ossature métallique suspendue"},
    {&T::txtConnResilientClipChannel, "Suspente ou rail résilient"},
    {&T::txtConnRubberIsolationClip, "Clip antivibratile"},
    {&T::txtConnZGirt, "Z Girt"},
    {&T::txtConnMasonFSNFloatingFloor, "Plots Mason FSN"},
    {&T::txtConnButterflyTie, "Attache papillon"},
    {&T::txtConnCHStud, "Montant CH"},
    {&T::txtConnBondedInsulation, "Isolant collé"},
    {&T::txtConnDoubleMasonry, "Double maçonnerie"},
    {&T::txtConnKineticsRIMSystem, "Système Kinetics RIM"},
    {&T::txtConnResilientBattenSteelRail, "Tasseau résilient + rail métal"},
    {&T::txtConnSteelSpringHanger, "Suspente à ressort"},
    {&T::txtConnNone, "Aucune"},
    {&T::txtConnNoCeiling, "Sans plafond"},
    {&T::txtConnSeparateJoists, "Solives indépendantes"},
    {&T::txtOverallWidth, "largeur hors-tout"},
    {&T::txtOverallDepth, "profondeur hors-tout"},
    {&T::txtRoomVolume, "Volume du local"},
    {&T::txtReveberationTime, "Durée de réverbération"},
    {&T::txtTransmissionLossDB, "Perte par transmission, TL (dB)"},
    {&T::txtSoundReductionIndexDB, "Indice d'affaiblissement acoustique, R (dB)"},
    {&T::txtCorrugations, "Ondulations"},
    {&T::txtFlat, "Plan"},
    {&T::txtTrapezoidal, "Trapézoïdal"},
    {&T::txtProfile, "Profil"},
    {&T::txtEstimatedFacadeShapeLevelDifference, "Terme de forme de façade estimé"},
    {&T::txtOverall, "Global"},
    {&T::txtSaveAs, "Enregistrer sous"},
    {&T::txtPDFSaveAs, "Enregistrer en PDF sous"},
    {&T::txtInputCaption2, "Nom de la comparaison"},
    {&T::txtCaptionConstruction2, "Nom de la paroi conservée pour comparaison :"},
    {&T::txtHelp, "Aide"},
    {&T::txtCancel, "Annuler"},
    {&T::txtClose, "Fermer"},
    {&T::txtCalculate, "Calculer"},
    {&T::txtSave, "Enregistrer"},
    {&T::txtInsert, "Insérer"},
    {&T::txtDelete, "Supprimer"},
    {&T::txtPaste, "Coller"},
    {&T::txtEdit, "Édition"},
    {&T::txtCavityAbsorption, "Absorption dans la cavité"},
    {&T::txtVersion, "Version "},
    {&T::txtJoists, "Solives"},
    {&T::txtJoistLength, "Longueur de solive"},
    {&T::txtJoistWidth, "Largeur de solive"},
    {&T::txtJoistDepth, "Hauteur de solive"},
    {&T::txtJoistProperties, "Propriétés des solives"},
    {&T::txtLeakDepthMustGreaterThanZero, "La profondeur de la fuite doit être supérieure à zéro"},
    {&T::txtLinkJoistDepthAirgap, "Solives liées à la lame d'air"},
    {&T::txtJoistDephLinkedAirGapDepth, "La hauteur des solives est liée à l'épaisseur de la lame d'air. Elle ne sera pas modifiée."},
    {&T::txtTimberJoists, "Solives bois"},
    {&T::txtZGirtJoists, "Solives ZGirt"},
    {&T::txtCustomJoists, "Solives personnalisées"},
    {&T::txtType, "Type"},
    {&T::txtAutomaticTimberJoistsZGirt, "Automatique (solives bois ou ZGirt)"},
    {&T::txtDimensions, "Dimensions"},
    {&T::txtClearAllDataFromCompositeTL, "Effacer toutes les données du calcul de paroi hétérogène ?"},
    {&T::txtNextTimeCompositeTLCalculatorOpened, "À la prochaine ouverture du calcul de paroi hétérogène,\nun nouveau calcul sera commencé"},
    {&T::txtAlwaysShowMessage, "Toujours afficher ce message"},
    {&T::txtKeepData, "Conserver les données"},
    {&T::txtClearData, "Effacer les données"},
    {&T::txtUncheckHideMessageClearAllData, "(Décocher pour masquer ce message et effacer toutes les données)"},
    {&T::txtCalculators, "Outils de calcul"},
    {&T::txtJoistSpacing, "Entraxe des solives"},
    {&T::txtAirgap, "Lame d'air"},
    {&T::txtStudSpacing, "Entraxe des montants"},
    {&T::txtAbsorptionThickness, "Épaisseur de l'absorbant"},
    {&T::txtMustGreaterThan, " doit être supérieur à"},
    {&T::txtMustGreaterThanZero, " doit être supérieur à zéro"},
    {&T::txtMustNotNegative, " ne doit pas être négatif"},
    {&T::txtWith, "Avec "},
    {&T::txtSorryCanNotElasticStiffCore, "Désolé, cette couche ne peut pas avoir d'âme élastique ou rigide"},
    {&T::txtImpactPredictionNotAccurateNonIsotropic, "Le calcul du bruit d'impact n'est pas précis pour les planchers non isotropes"},
    {&T::txtAbsorptiveFacing, "Parement absorbant "},
    {&T::txtProperties, "Propriétés"},
    {&T::txtElement, "Élément"},
    {&T::txtArea2, "Surface"},
    {&T::txtTotal, "Total"},
    {&T::txtFile, "Fichier"},
    {&T::txtTools, "Outils"},
    {&T::txtHelp2, "Aide"},
    {&T::txtCalculate2, "Calculer"},
    {&T::txtOpen, "Ouvrir"},
    {&T::txtSaveAs2, "Enregistrer sous..."},
    {&T::txtPrint, "Imprimer"},
    {&T::txtPrintPreview, "Aperçu avant impression"},
    {&T::txtPrintPDF, "Imprimer en PDF"},
    {&T::txtCopy, "Copier"},
    {&T::txtPaste2, "Coller"},
    {&T::txtReset, "Réinitialiser"},
    {&T::txtSettings, "Paramètres..."},
    {&T::txtReturnOrvel, "Retour à ORVEL"},
    {&T::txtFrequency, "Fréquence"},
    {&T::txtSTCRwToggle, "Basculer STC/Rw"},
    {&T::txtSavePDF, "Enregistrer et exporter en pdf"},
    {&T::txtExitClearData, "Quitter et effacer les données"},
    {&T::txtHelpAboutOrvel, "À propos d'ORVEL"},
    {&T::txtUndo, "Annuler la modification"},
    {&T::txtRedo, "Rétablir"},
    {&T::txtChangeRainType, "Changer de type de pluie"},
    {&T::txtUncheckHideMessageChangeRainType, "(Décocher pour masquer ce message et changer de type de pluie)"},
    {&T::txtNaturalRainComprisesRangeDifferentDrop, "La pluie naturelle est composée de gouttes de dimensions variées.\n\nLa surface exposée à la pluie naturelle est celle de la toiture."},
    {&T::txtOK, "OK"},
    {&T::txtPrinterSetup, "Configuration de l'impression"},
    {&T::txtExit, "Quitter"},
    {&T::txtCustom, "Personnalisé"},
    {&T::txtHide, "Masquer"},
    {&T::txtShow, "Afficher"},
    {&T::txtTrapezoidal2, "Trapézoïdal"},
    {&T::txtOf, "de"},
    {&T::txtRoof, "Toiture"},
    {&T::txtFlexuralRigidity, "rigidité en flexion"},
    {&T::txtMaterials, "Matériaux"},
    {&T::txtFiles, "fichiers"},
    {&T::txtDisplay, "Affichage"},
    {&T::txtColour, "Couleur"},
    {&T::txtTexture, "Texture"},
    {&T::txtInsulationMaterials, "Matériaux isolants"},
    {&T::txtOrvel, "Orvel"},
    {&T::txtUserList, "Liste utilisateur"},
    {&T::txtSide, "Face A"},
    {&T::txtCore, "Âme"},
    {&T::txtSideB, "Face B"},
    {&T::txtName, "Nom"},
    {&T::txtType2, "Type"},
    {&T::txtDetails, "Détails"},
    {&T::txtRegions, "Pays"},
    {&T::txtLossFactor, "Facteur de pertes"},
    {&T::txtModulus, "Module"},
    {&T::txtPlateauHeight, "Hauteur du plateau"},
    {&T::txtChart, "Graphique"},
    {&T::txtTable, "Tableau"},
    {&T::txtFloorCoverThickness, "Épaisseur du revêtement de sol"},
    {&T::txtUnderlayThickness, "Épaisseur de la sous-couche"},
    {&T::txtBaseFloorType, "Type de plancher support"},
    {&T::txtHeavyWeight, "Lourd"},
    {&T::txtLightWeight, "Léger"},
    {&T::txtAdvanced, "avancé"},
    {&T::txtUnderlay, "Sous-couche"},
    {&T::txtLocked, "Verrouillé "},
    {&T::txtOrvelProtected, "Protégé par Orvel "},
    {&T::txtSourceProperties, "Propriétés de la source"},
    {&T::txtReceiverProperties, "Propriétés du local de réception"},
    {&T::txtSoundSource, "Type de Source"},
    {&T::txtWhiteNoise, "Bruit blanc"},
    {&T::txtPinkNoise, "Bruit rose"},
    {&T::txtSpeech, "Parole"},
    {&T::txtOtherWaveFile, "Autre fichier wav"},
    {&T::txtMicLine, "Entrée micro/ligne"},
    {&T::txtTappingMachine, "Machine à chocs"},
    {&T::txtRainNoise, "Bruit de pluie"},
    {&T::txtOutputGainDB, "Gain de sortie (dB)"},
    {&T::txtAdjustRegionSettings, "Modifier les paramètres régionaux"},
    {&T::txtMoveUp, "Monter"},
    {&T::txtMoveDown, "Descendre"},
    {&T::txtToggleLock, "Verrouiller/déverrouiller"},
    {&T::txtRestoreFromBackUpFile, "Restaurer : depuis une sauvegarde"},
    {&T::txtRestoreOrvelFactoryFiles, "Restaurer : fichiers d'origine Orvel"},
    {&T::txtOrvelMaterialsFile, "Fichier des matériaux ORVEL"},
    {&T::txtOrvelProfilesFile, "Fichier des profils ORVEL"},
    {&T::txtOrvelGlazingFile, "Fichier des vitrages ORVEL"},
    {&T::txtOrvelFloorCoversFile, "Fichier des revêtements de sol ORVEL"},
    {&T::txtOrvelAbsorptionFile, "Fichier des absorbants ORVEL"},
    {&T::txtRestoreAllOrvelFactoryFiles, "Restaurer tous les fichiers d'origine ORVEL"},
    {&T::txtChooseTexture, "Choisir la texture"},
    {&T::txtRegionSettings, "Paramètres régionaux"},
    {&T::txtViewAll, "Tout afficher"},
    {&T::txtViewRegion, "Afficher par pays"},
    {&T::txtMaterialRegionProperties, "Pays du matériau"},
    {&T::txtAllRegions, "Tous les pays"},
    {&T::txtSelectCountryList, "Choisir les pays dans la liste"},
    {&T::txtSelectAll, "Tout sélectionner"},
    {&T::txtShowFlankingLimit, "Limite latérale"},
    {&T::txtFlankingLimit, "Limite due aux transmissions latérales"},
    {&T::txtReductionImpactSound, "Réduction du niveau de bruit de choc"},
    {&T::txtShowUser, "Afficher base de données Utilisateur"},
    {&T::txtShowOrvel, "Afficher base de données Orvel"},
    {&T::txtMaterialsList, " : matériaux"},
    {&T::txtProfileList, " : profils"},
    {&T::txtGlazingList, " : vitrages"},
    {&T::txtFloorCoverList, " : revêtements de sol"},
    {&T::txtAbsorptionList, " : absorbants"},
    {&T::txtMoveSelectedItemUpList, "Monter l'élément sélectionné dans la liste"},
    {&T::txtMoveSelectedItemDownList, "Descendre l'élément sélectionné dans la liste"},
    {&T::txtUnLockSelectedItem, "Verrouiller/déverrouiller l'élément sélectionné"},
    {&T::txtDuplicateSelectedItem, "Dupliquer l'élément sélectionné"},
    {&T::txtYouChosenUpdateMaterialsFilesWish, "Vous avez choisi de mettre à jour les fichiers de matériaux. Voulez-vous continuer ?"},
    {&T::txtReductionImpactSound2, "Réduction du niveau de bruit de choc"},
    {&T::txtCannotDeleteLastItem, "Impossible de supprimer le dernier élément"},
    {&T::txtWarningNumberItemsCannotExceed, "Attention : le nombre d'éléments ne peut pas dépasser "},
    {&T::txtThereNoTextClipboard, "Le presse-papiers ne contient pas de texte"},
    {&T::txtAreSureWantRestoreFactorySettings, "Voulez-vous vraiment restaurer les valeurs d'origine de la liste :"},
    {&T::txtWarning, "Attention"},
    {&T::txtAreSureWantRestoreFactorySettings2, "Voulez-vous vraiment restaurer les valeurs d'origine de TOUS les fichiers ?"},
    {&T::txtDoWantReplace, "Voulez-vous remplacer la liste "},
    {&T::txtWithContentsFrom, "par le contenu de :"},
    {&T::txtList, " liste"},
    {&T::txtUser, "Utilisateur"},
    {&T::txtCount, "Nombre"},
    {&T::txtAdjustUserListFileLocations, "Modifier l'emplacement des fichiers utilisateur"},
    {&T::txtIncidentAngleDeg, "Angle d'incidence °"},
    {&T::txtMaterialProperties, "Propriétés du matériau"},
    {&T::txtExport, "Exporter"},
    {&T::txtImport, "Importer"},
    {&T::txtExportSelectedItem, "Exporter l'élément sélectionné..."},
    {&T::txtImportItemS, "Importer des éléments..."},
    {&T::txtMaximumNumberItemsCanImported, "Nombre maximal d'éléments importables :"},
    {&T::txtWouldLikeAddFollowingItems, "Voulez-vous ajouter les éléments suivants ?"},
    {&T::txtItemS, "élément(s)"},
    {&T::txtCopyPanel1ToPanel2, "Copier les paramètres de la paroi 1 vers la paroi 2"},
    {&T::txtCopyPanel1ToPanel3, "Copier les paramètres de la paroi 1 vers la paroi 3"},
    {&T::txtCopyPanel2ToPanel1, "Copier les paramètres de la paroi 2 vers la paroi 1"},
    {&T::txtCopyPanel2ToPanel3, "Copier les paramètres de la paroi 2 vers la paroi 3"},
    {&T::txtCopyPanel3ToPanel1, "Copier les paramètres de la paroi 3 vers la paroi 1"},
    {&T::txtCopyPanel3ToPanel2, "Copier les paramètres de la paroi 3 vers la paroi 2"},
    {&T::txtCopySideAToSideB, "Copier les paramètres de la face A vers la face B"},
    {&T::txtCopySideBToSideA, "Copier les paramètres de la face B vers la face A"},
    {&T::txtCoreType, "Type d'âme"},
    {&T::txtPoissonsRatio, "Coefficient de Poisson"},
    {&T::txtOrthotropicRatio, "Rapport d'orthotropie"},
    {&T::txtRegionAustralia, "Australie"},
    {&T::txtRegionCanada, "Canada"},
    {&T::txtRegionChile, "Chili"},
    {&T::txtRegionChina, "Chine"},
    {&T::txtRegionFrance, "France"},
    {&T::txtRegionGermany, "Allemagne"},
    {&T::txtRegionHongKong, "Hong Kong"},
    {&T::txtRegionIndia, "Inde"},
    {&T::txtRegionItaly, "Italie"},
    {&T::txtRegionNewZealand, "Nouvelle-Zélande"},
    {&T::txtRegionPoland, "Pologne"},
    {&T::txtRegionSpain, "Espagne"},
    {&T::txtRegionSweden, "Suède"},
    {&T::txtRegionUK, "U.K."},
    {&T::txtRegionUS, "États-Unis"},
    {&T::txtIsotropic, "Isotrope"},
    {&T::txtOrthotropic, "Orthotrope"},
    {&T::txtElasticCore, "Âme élastique"},
    {&T::txtInelasticCore, "Âme non élastique"},
    {&T::txtCorrugated, "Ondulé"},
    {&T::txtCompositeSteelFloor, "Plancher collaborant"},
    {&T::txtLaminate, "Stratifié"},
    {&T::txtMaterialType, "Type de matériau "},
    {&T::txtTripleGlazingNotValidatedGlazingThickness, "Le triple vitrage n'a pas été validé pour des épaisseurs de verre > 7,5 mm\rInterpréter les résultats avec prudence"},
    {&T::txtMinimumAirGap3mm, "La lame d'air minimale est de 3 mm"},
    {&T::txtObsolete, "Obsolète"},
    {&T::txtRegionBelgium, "Belgique"},
    {&T::txtRegionTheNetherlands, "Pays-Bas"},
    {&T::txtRegionKorea, "Corée"},
    {&T::txtRegionMiddleEast, "Moyen-Orient"},
    {&T::txtPanelMode11, "Mode propre de la paroi (1,1) "},
    {&T::txtLatestRelease, "Dernière version : "},
    {&T::txtMass, "Masse "},
    {&T::txtCategory, "Catégorie"},
    {&T::txtCalculated, "Calculé"},
    {&T::txtReduction, "Réduction"},
    {&T::txtMeasured, "Mesuré"},
    {&T::txtLoading, "Chargement"},
    {&T::txtFormating, "Mise en forme"},
    {&T::txtProgressing, "Traitement en cours"},
    {&T::txtPreparingOpen, "Préparation de l'ouverture"},
    {&T::txtPreparingOrvel, "Préparation d'Orvel"},
    {&T::txtUpdatingRegions, "Mise à jour des pays"},
    {&T::txtResonantFrequency, "Fréquence de résonance"},
    {&T::txtGeneral, "Général"},
    {&T::txtSource, "Source"},
    {&T::txtAll, "Tous"},
    {&T::txtAllFloors, "Tous les planchers"},
    {&T::txtTileUnderlay, "Sous-couche carrelage"},
    {&T::txtScreedUnderlay, "Sous-couche chape"},
    {&T::txtTimberUnderlay, "Sous-couche parquet"},
    {&T::txtTimber, "Parquet"},
    {&T::txtVinyl, "Vinyle"},
    {&T::txtVinylUnderlay, "Sous-couche vinyle"},
    {&T::txtCork, "Liège"},
    {&T::txtRubber, "Caoutchouc"},
    {&T::txtCarpet, "Moquette"},
    {&T::txtFloatingFloor, "Plancher flottant"},
    {&T::txtRaisedAccessFloor, "Plancher technique"},
    {&T::txtMiscellaneous, "Divers"},
    {&T::txtFloorCoverProperties, "Propriétés du revêtement de sol"},
    {&T::txtAdjustFloorCoverProperties, "Modifier les propriétés du revêtement de sol"},
    {&T::txtTile, "Carrelage"},
    {&T::txtScreed, "Chape"},
    {&T::txtCorkUnderlay, "Sous-couche liège"},
    {&T::txtRubberUnderlay, "Sous-couche caoutchouc"},
    {&T::txtCarpetUnderlay, "Sous-couche moquette"},
    {&T::txtTrue, "Vrai"},
    {&T::txtFalse, "Faux"},
    {&T::txtNoSuchMaterial, "Matériau introuvable"},
    {&T::txtTripleImpactCalculationsMasonsFSNMounts, "Le calcul du bruit d'impact des parois triples avec plots Mason FSN et Kinetics n'est pas disponible."},
    {&T::txtNoteCalculationsNotActiveLightWeight, "Nota : calcul non disponible pour les planchers légers"},
    {&T::txtNoteCalculationsNotActiveMeasuredSource, "Nota : calcul non disponible pour une source mesurée"},
    {&T::txtNoteCalculationsNotActiveFloorType, "Nota : calcul non disponible pour ce type de plancher"},
    {&T::txtChangingBaseFloorBetweenHeavyWeight, "Changer de plancher support (lourd ou léger) met à jour la liste des revêtements de sol disponibles.\n\nLe revêtement sélectionné peut changer."},
    {&T::txtBaseFloorTypeChanging, "Changement du type de plancher support :"},
    {&T::txtTheMaximumFloorCoverThicknessExceeded, "L'épaisseur maximale du revêtement de sol est dépassée.\n\nL'épaisseur sera ramenée à "},
    {&T::txtTheMaximumUnderlayThicknessExceededThickness, "L'épaisseur maximale de la sous-couche est dépassée.\n\nL'épaisseur sera ramenée à "},
    {&T::txtChangeProfile, "Changer de profil"},
    {&T::txtTitle, "Titre"},
    {&T::txtComments, "Commentaires"},
    {&T::txtCompositeTLFrequencyHz, "Paroi hétérogène par fréquence (Hz)"},
    {&T::txtThirdOctaveBandCentreFrequencyHz, "Fréquence centrale de tiers d'octave (Hz)"},
    {&T::txtImpactAnisotropicRatio, "Rapport d'anisotropie au bruit d'impact"},
};
// clang-format on

std::string JoistLimit(double metres, double lengthFactor)
{
    // Scales a length given in metres by the settings' length factor and formats the product with
    // FormatFixed using the fixed arguments 6 and 0. Both ends of the joist-width range go through
    // this one function, so both are written in the same format.
    return FormatFixed(lengthFactor * metres, 6, 0);
}

} // namespace

// Each statement overwrites one entry with =, so any entry this function never names keeps
// whatever an earlier pass left in it. Calling it again with the same settings and the same unit
// label gives the same result, because every derived entry is rebuilt from the literals and never
// appended to.
void SetFrenchTableTexts(TInterfaceTexts& t, const LanguageSettings& s)
{
    // Writes each literal through its pointer to member, converting the C string into the
    // std::string entry. This has to come before everything below. The axis titles, the power
    // level title, the copies, the impact-sound note, the rain questions and the report title all
    // read entries this loop sets. Run earlier, they would copy the text the entry held before,
    // such as the English wording.
    for (const auto& [entry, text] : Literals)
        t.*entry = text;
    // Set outside the literal table. Its leading space lets it follow a quantity name directly, as
    // the absorber dialog's flow-resistivity label row in french_windows.cpp places it right after
    // txtFlowResistivity.
    t.txtUnitFlowResistivity = " Pa.s/m2";

    // The impact level is named after the rating of the chosen standard.
    if (s.EvaluationStandard == 1) {
        // Only the value 1 takes this branch. 0 and every other value fall to the else branch, so
        // an out-of-range standard shows the R axis and the Ln wording. The axis title is a string
        // copy of the TL entry, so it keeps this text even if txtTransmissionLossDB is assigned
        // again later.
        t.txtCurrentTLAxisTitle = t.txtTransmissionLossDB;
        // IIC is the ASTM impact rating, which pairs with the TL axis chosen just above. The
        // settings dialog's evaluation item 1 names the same ASTM pair.
        t.txtNormalisedImpactSoundPressureLevelDB = "Isolement aux bruits d'impact, IIC (dB)";
    } else {
        t.txtCurrentTLAxisTitle = t.txtSoundReductionIndexDB;
        // With any standard other than 1, the impact level wording names the weighted normalised
        // Ln rating, which goes with the R axis.
        t.txtNormalisedImpactSoundPressureLevelDB =
            "Niveau de pression pondéré du bruit de choc normalisé, Ln (dB)";
    }
    t.txtReferenceCurve = "Courbe de référence";
    // Each case copies one of four level entries the literal table has just set: 0 the intensity
    // level, 1 the input power level, 2 the output power level, 3 the Lprev pressure level. For
    // example, a value of 2 gives "Niveau de puissance acoustique en sortie (dB)".
    switch (s.RainLevelType) {
    case 0:
        t.txtCurrentPowerLevelTitle = t.txtSoundIntensityLevelDB;
        break;
    case 1:
        t.txtCurrentPowerLevelTitle = t.txtSoundPowerLevelInputDB;
        break;
    case 2:
        t.txtCurrentPowerLevelTitle = t.txtSoundPowerLevelOutputDB;
        break;
    case 3:
        t.txtCurrentPowerLevelTitle = t.txtSoundPressureLevelLprevDB;
        break;
    default:
        break; // any other value keeps the title
    }

    // Copies and compositions, each after its sources.
    t.txtCavityAbsorptionCopy = "Absorption dans la cavité";
    // Holds the same text as the table's txtCavityAbsorption, but it is written as its own
    // literal, so editing that table row leaves this copy unchanged. The five copies after it read
    // table entries, so they hold French only because the loop ran first.
    t.txtSaveCopy = t.txtSave;
    t.txtFlowResistivityCopy = t.txtFlowResistivity;
    t.txtEditCopy = t.txtEdit;
    t.txtInsertCopy = t.txtInsert;
    t.txtDeleteCopy = t.txtDelete;

    // Both limits are formatted once and reused. The range message and the ZGirt message share
    // minimum, so the fixed ZGirt width always reads the same as the lower bound of the range.
    // With a length factor of 1000, the products passed to FormatFixed are 19 and 300.
    const std::string minimum = JoistLimit(0.019, s.LengthFactor);
    const std::string maximum = JoistLimit(0.3, s.LengthFactor);
    // Built from the two limits and txtUnitThickness, which this function reads but never writes,
    // so the unit label has to be set before the call. With a length factor of 1000 and a unit
    // text u, the range reads 19 u up to 300 u after formatting, with each number followed by a
    // space and the unit.
    t.txtJoistWidthMustGreaterThan = "La largeur des solives doit êtr supérieure à " + minimum + " " +
                                     t.txtUnitThickness + "et inférieure à " + maximum + " " +
                                     t.txtUnitThickness;
    // Uses the same minimum as the range message. Changing the lower bound in the JoistLimit call
    // above therefore also changes the width this message says a ZGirt joist is fixed at.
    t.txtZGirtJoistSelectedJoistWidth =
        "vous avez sélctionné une solive de type ZGirt. Sa largeur est fixé à " + minimum + " " +
        t.txtUnitThickness;
    // Embeds the table's impact-sound prediction title in mid-sentence, so that entry must already
    // hold its French text when this runs.
    t.txtPleaseNoteLessAccurateThick = "Nota : La " + t.txtImpactSoundPrediction +
                                       " est généralement d'autant moins précise que les planchers sont "
                                       "épais et légers.";
    // Each rain question wraps one table entry, here the ISO 140-18 artificial rain name, between
    // the same opening words and " ?". Both questions therefore change wording whenever those
    // entries do.
    t.txtWouldLikeChangeLaboratoryRainfall =
        "Confirmer le changement vers la " + t.txtLaboratoryRainfallISO14018 + " ?";
    // The natural-rain question uses the same frame as the one above, around the table's
    // txtNaturalRain.
    t.txtWouldLikeChangeNaturalRain = "Confirmer le changement vers la " + t.txtNaturalRain + " ?";
    // Two adjacent literals joined by the compiler into one string. It ends in an open phrase with
    // a trailing space, and no value is appended to it in this function.
    t.txtRainTypeNote = "La pluie artificielle est composée de gouttes de mêmes dimensions.\n\n"
                        "La surface de l'échantillon est normalisée à ";
    // Joins the version text, a dot and the release number converted by std::to_string. A version
    // text V with release 3 gives "Bienvenue dans ORVEL Version V.3", then a line break and the
    // country prompt.
    t.txtWelcomeOrvelVersion = "Bienvenue dans ORVEL Version " + s.ProgramVersion + "." +
                               std::to_string(s.ProgramRelease) + "\nSélectionnez votre pays :";

    // Writes indexes 1 to 3 only, giving "Paroi 1", "Paroi 2" and "Paroi 3". Index 0 is never
    // touched by this function.
    for (int panel = 1; panel <= 3; ++panel)
        t.PanelNames[panel] = "Paroi " + std::to_string(panel);

    // A reference, so the assignments below land in t's own report texts, not in a copy.
    TPrintOut& r = t.ReportTexts;
    // The report title copies the table's sound insulation prediction title, so it follows that
    // literal.
    r.Title = t.txtSoundInsulationPrediction;
    r.AccuracyNote = "L'incertitude de calcul est généralement de l'ordre de :";
    // Both copies read AccuracyNote, so they must follow the line that sets it. All three notes
    // then hold one identical sentence. Report fields this function does not name keep their
    // earlier values.
    r.ImpactAccuracyNote = r.AccuracyNote;
    r.RainAccuracyNote = r.AccuracyNote;
    r.JobName = "Nom du dossier ";
    r.JobNo = "N° de dossier ";
    r.Date = "Date ";
    r.FileName = "Fichier ";
    r.PageNo = "Page n° ";
    r.Initials = "Initiales ";
    r.Notes = "Commentaires ";
}
