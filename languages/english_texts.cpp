/*
 * Fills a TInterfaceTexts table with its English wording in one pass that must run in a fixed
 * order. A table of pointers to members pairs each fixed entry with its literal, and a loop writes
 * them all. Then the code picks the texts that depend on LanguageSettings, copies entries into
 * their duplicates, and builds messages from entries the loop has just written, the settings'
 * numbers and the thickness unit label set beforehand. Last come the panel names, the accuracy
 * texts and the report headings. Every step writes into the same table, so any step that reads an
 * entry must stay below the step that writes it.
 */
#include "languages/english_texts.h"

#include "engine/number_format.h"

#include <string>
#include <utility>

namespace {

using T = TInterfaceTexts;

// The entries English sets to a fixed text, in declaration order.
// clang-format off
const std::pair<std::string T::*, const char*> Literals[] = {
    {&T::txtDensity, "Density"},
    {&T::txtFlowResistivity, "Flow Resistivity  "},
    {&T::txtYoungsModulus, "Youngs Modulus "},
    {&T::txtSurfaceMass, "Surface Mass "},
    {&T::txtCriticalFreq, "Critical Freq "},
    {&T::txtMassAirMass, "Mass-air-mass "},
    {&T::txtFloorCover, "Floor Cover"},
    {&T::txtDilitationalResonance, "dilitational resonance"},
    {&T::txtThickness, "Thickness "},
    {&T::txtDamping, "Damping"},
    {&T::txtInfill, "Infill"},
    {&T::txtNumberLinings, "Number of Linings"},
    {&T::txtCeiling, "Ceiling"},
    {&T::txtLeakArea, "Leak area  "},
    {&T::txtPanelArea, "Panel area  "},
    {&T::txtSoundInsulationPrediction, "Sound Insulation Prediction"},
    {&T::txtImpactSoundPrediction, "Impact Sound Prediction"},
    {&T::txtRainfallNoisePrediction, "Rainfall Noise Prediction"},
    {&T::txtOrvelMaterialsEditor, "ORVEL Materials Editor"},
    {&T::txtPanelSize, "Panel Size "},
    {&T::txtCaptionConstruction, "caption for construction"},
    {&T::txtInputCaption, "Input caption"},
    {&T::txtPleaseInputElementArea, "Please input element area"},
    {&T::txtArea, "Area"},
    {&T::txtCompositeTLCalculator, "Composite TL Calculator"},
    {&T::txtCompositeTL, "Composite TL"},
    {&T::txtCompositeTransmissionLossCalculation, "Composite Transmission Loss Calculation"},
    {&T::txtFrequencyHz, "frequency (Hz)"},
    {&T::txtNormalisedImpactSoundPressureLevelDB, "Normalised Impact Sound Pressure level (dB)"},
    {&T::txtRainfall, "Rainfall"},
    {&T::txtDropDiameter, "Drop diameter"},
    {&T::txtRainVelocity, "Rain Velocity"},
    {&T::txtSoundPowerLevelOutputDB, "Sound Power Level (Output dB)"},
    {&T::txtSoundPowerLevelInputDB, "Sound Power Level (Input dB)"},
    {&T::txtSoundPowerLevelDB, "Sound Power Level (dB)"},
    {&T::txtSoundIntensityLevelDB, "Sound Intensity Level (dB)"},
    {&T::txtSoundPressureLevelLprevDB, "Sound Pressure Level (Lprev dB)"},
    {&T::txtWarningRandomSelectionFrameType, "Warning random selection of Frame Type"},
    {&T::txtFirstPane, "First pane"},
    {&T::txtSecondPane, "Second pane"},
    {&T::txtThirdPane, "Third pane"},
    {&T::txtLaboratoryRainfallISO14018, "Laboratory rainfall (ISO 140-18)"},
    {&T::txtNaturalRain, "Natural Rain"},
    {&T::txtXANRain, "XAN Rain"},
    {&T::txtSystemDescription, "System description"},
    {&T::txtMassAirMassResonantFrequency, "Mass-air-mass resonant frequency"},
    {&T::txtCavity, "Cavity"},
    {&T::txtStuds, "studs"},
    {&T::txtLayer, "Layer "},
    {&T::txtConnTimberStud, "Timber stud"},
    {&T::txtConnStaggeredStud, "Staggered stud"},
    {&T::txtConnTimberStudResilRail, "Timber stud + resil. rail/bar"},
    {&T::txtConnSteelStud, "Steel stud"},
    {&T::txtConnStaggeredSteelStud, "Staggered Steel stud"},
    {&T::txtConnSteelStudResilRail, "Steel stud + resil. rail"},
    {&T::txtConnPointConnections, "Point connections"},
    {&T::txtConnDoubleTimberStud, "Double timber stud"},
    {&T::txtConnDoubleSteelStud, "Double steel stud"},
    {&T::txtConnRubberIsolationClipTimber, "Rubber Isolation Clip timber stud"},
    {&T::txtConnRubberIsolationClipSteel, "Rubber Isolation Clip Steel stud"},
    {&T::txtConnAcousticStud, "Acoustic stud"},
    {&T::txtConnSolidJoistTimberTwinaplate, "Solid joist(timber or Twinaplate)"},
    {&T::txtConnSuspendedLightSteelGrid, "Suspended light steel grid"},
    {&T::txtConnResilientClipChannel, "Resilient clip or channel"},
    {&T::txtConnRubberIsolationClip, "Rubber Isolation Clip"},
    {&T::txtConnZGirt, "Z Girt"},
    {&T::txtConnMasonFSNFloatingFloor, "Mason FSN floating floor mount"},
    {&T::txtConnButterflyTie, "Butterfly Tie"},
    {&T::txtConnCHStud, "CH Stud"},
    {&T::txtConnBondedInsulation, "Bonded Insulation"},
    {&T::txtConnDoubleMasonry, "Double Masonry"},
    {&T::txtConnKineticsRIMSystem, "Kinetics RIM System"},
    {&T::txtConnResilientBattenSteelRail, "Resilient batten and steel rail"},
    {&T::txtConnSteelSpringHanger, "Steel Spring Hanger"},
    {&T::txtConnNone, "None"},
    {&T::txtConnPolystyreneCushion, "Polystyrene cushion"},
    {&T::txtConnNoCeiling, "No Ceiling"},
    {&T::txtConnSeparateJoists, "Separate joists"},
    {&T::txtOverallWidth, "Overall width"},
    {&T::txtOverallDepth, "Overall depth"},
    {&T::txtRoomVolume, "Room volume"},
    {&T::txtReveberationTime, "Reveberation time"},
    {&T::txtTransmissionLossDB, "Transmission Loss (dB)"},
    {&T::txtSoundReductionIndexDB, "Sound Reduction Index(dB)"},
    {&T::txtCorrugations, "Corrugations"},
    {&T::txtFlat, "Flat"},
    {&T::txtTrapezoidal, "Trapezoidal"},
    {&T::txtProfile, "Profile"},
    {&T::txtEstimatedFacadeShapeLevelDifference, "Estimated Facade Shape Level Difference"},
    {&T::txtOverall, "Overall"},
    {&T::txtSaveAs, "Save As"},
    {&T::txtPDFSaveAs, "PDF Save As"},
    {&T::txtInputCaption2, "Comparison name"},
    {&T::txtCaptionConstruction2, "Name of the construction kept for comparison:"},
    {&T::txtHelp, "Help"},
    {&T::txtCancel, "Cancel"},
    {&T::txtClose, "Close"},
    {&T::txtCalculate, "Calculate"},
    {&T::txtSave, "Save"},
    {&T::txtInsert, "Insert"},
    {&T::txtDelete, "Delete"},
    {&T::txtPaste, "Paste"},
    {&T::txtEdit, "Edit"},
    {&T::txtCavityAbsorption, "Cavity Absorption"},
    {&T::txtVersion, "Version "},
    {&T::txtJoists, "Joists"},
    {&T::txtJoistLength, "Joist length"},
    {&T::txtJoistWidth, "Joist width"},
    {&T::txtJoistDepth, "Joist depth"},
    {&T::txtJoistProperties, "Joist properties"},
    {&T::txtLeakDepthMustGreaterThanZero, "Leak depth must be greater than zero"},
    {&T::txtLinkJoistDepthAirgap, "Link joist depth to airgap"},
    {&T::txtJoistDephLinkedAirGapDepth, "Joist deph is linked to air gap depth.  Joist depth will not be updated."},
    {&T::txtTimberJoists, "Timber Joists"},
    {&T::txtZGirtJoists, "ZGirt Joists"},
    {&T::txtCustomJoists, "Custom Joists"},
    {&T::txtType, "Type"},
    {&T::txtAutomaticTimberJoistsZGirt, "Automatic (Timber joists or ZGirt)"},
    {&T::txtDimensions, "Dimensions"},
    {&T::txtClearAllDataFromCompositeTL, "Clear all data from the Composite TL Calculator?"},
    {&T::txtNextTimeCompositeTLCalculatorOpened, "Next time the Composite TL Calculator is opened,\na new calculation will be started"},
    {&T::txtAlwaysShowMessage, "Always show this message"},
    {&T::txtKeepData, "Keep Data"},
    {&T::txtClearData, "Clear Data"},
    {&T::txtUncheckHideMessageClearAllData, "(Uncheck to hide message and clear all data)"},
    {&T::txtCalculators, "Calculators"},
    {&T::txtJoistSpacing, "Joist spacing"},
    {&T::txtAirgap, "Airgap"},
    {&T::txtStudSpacing, "Stud spacing"},
    {&T::txtAbsorptionThickness, "Absorption thickness"},
    {&T::txtMustGreaterThan, " must be greater than"},
    {&T::txtMustGreaterThanZero, " must be greater than zero"},
    {&T::txtMustNotNegative, " must not be negative"},
    {&T::txtWith, "With "},
    {&T::txtSorryCanNotElasticStiffCore, "Sorry, you can not have Elastic or Stiff core materials in this layer"},
    {&T::txtImpactPredictionNotAccurateNonIsotropic, "Impact prediction not accurate for non-isotropic floors"},
    {&T::txtAbsorptiveFacing, "Absorptive facing "},
    {&T::txtProperties, "Properties"},
    {&T::txtElement, "Element"},
    {&T::txtArea2, "Area"},
    {&T::txtTotal, "Total"},
    {&T::txtFile, "File"},
    {&T::txtTools, "Tools"},
    {&T::txtHelp2, "Help"},
    {&T::txtCalculate2, "Calculate"},
    {&T::txtOpen, "Open"},
    {&T::txtSaveAs2, "Save As..."},
    {&T::txtPrint, "Print"},
    {&T::txtPrintPreview, "Print preview"},
    {&T::txtPrintPDF, "Print to PDF"},
    {&T::txtCopy, "Copy"},
    {&T::txtCopySelectedRow, "Copy selected row"},
    {&T::txtCopyAll, "Copy all"},
    {&T::txtPaste2, "Paste"},
    {&T::txtReset, "Reset"},
    {&T::txtDeleteLine, "Delete a line"},
    {&T::txtShowHideElementPlots, "Show/hide element plots"},
    {&T::txtSettings, "Settings..."},
    {&T::txtTheCompositeTLCalculatorFullAll, "The Composite TL Calculator is full.\nAll 14 rows contain data."},
    {&T::txtReturnOrvel, "Return to ORVEL"},
    {&T::txtReturnOrvelKeepData, "Return to Orvel, keep data"},
    {&T::txtReturnOrvelClearAllData, "Return to Orvel, clear all data"},
    {&T::txtFrequency, "Frequency"},
    {&T::txtSTCRwToggle, "STC/Rw Toggle"},
    {&T::txtSavePDF, "Save and PDF"},
    {&T::txtExitClearData, "Exit and clear data"},
    {&T::txtHelpAboutOrvel, "Help about Orvel"},
    {&T::txtTheElementNameMaximumNumberCharacters, "The Element name maximum number of characters is 13"},
    {&T::txtUndo, "Undo"},
    {&T::txtRedo, "Redo"},
    {&T::txtChangeRainType, "Change rain type"},
    {&T::txtUncheckHideMessageChangeRainType, "(Uncheck to hide message and change rain type)"},
    {&T::txtNaturalRainComprisesRangeDifferentDrop, "Natural rain comprises a range of different drop sizes.\n\nThe area of Natural rainfall is equal to the area of the Roof."},
    {&T::txtOK, "OK"},
    {&T::txtPrinterSetup, "Printer setup"},
    {&T::txtExit, "Exit"},
    {&T::txtCustom, "Custom"},
    {&T::txtHide, "Hide"},
    {&T::txtShow, "Show"},
    {&T::txtTrapezoidal2, "Trapezoidal"},
    {&T::txtOf, "of"},
    {&T::txtRoof, "Roof"},
    {&T::txtFlexuralRigidity, "flexural rigidity"},
    {&T::txtMaterials, "Materials"},
    {&T::txtFiles, "files"},
    {&T::txtDisplay, "Display"},
    {&T::txtColour, "Colour"},
    {&T::txtTexture, "Texture"},
    {&T::txtInsulationMaterials, "Insulation materials"},
    {&T::txtOrvel, "Orvel"},
    {&T::txtUserList, "User list"},
    {&T::txtSide, "Side A"},
    {&T::txtCore, "Core"},
    {&T::txtSideB, "Side B"},
    {&T::txtName, "Name"},
    {&T::txtType2, "Type"},
    {&T::txtDetails, "Details"},
    {&T::txtRegions, "Regions"},
    {&T::txtLossFactor, "Loss Factor"},
    {&T::txtModulus, "Modulus"},
    {&T::txtPlateauHeight, "Plateau Height"},
    {&T::txtChart, "Chart"},
    {&T::txtTable, "Table"},
    {&T::txtFloorCoverThickness, "Floor Cover Thickness"},
    {&T::txtUnderlayThickness, "Underlay Thickness"},
    {&T::txtBaseFloorType, "Base Floor Type"},
    {&T::txtHeavyWeight, "Heavy Weight"},
    {&T::txtLightWeight, "Light Weight"},
    {&T::txtAdvanced, "advanced"},
    {&T::txtUnderlay, "Underlay"},
    {&T::txtLocked, "Locked "},
    {&T::txtOrvelProtected, "Orvel protected "},
    {&T::txtSourceProperties, "Source Properties"},
    {&T::txtReceiverProperties, "Receiver Properties"},
    {&T::txtSoundSource, "Sound source"},
    {&T::txtWhiteNoise, "White noise"},
    {&T::txtPinkNoise, "Pink noise"},
    {&T::txtSpeech, "Speech"},
    {&T::txtOtherWaveFile, "Other wave file"},
    {&T::txtMicLine, "Mic/Line in"},
    {&T::txtTappingMachine, "Tapping Machine"},
    {&T::txtRainNoise, "Rain Noise"},
    {&T::txtOutputGainDB, "Output Gain (dB)"},
    {&T::txtAdjustRegionSettings, "Adjust region settings"},
    {&T::txtMoveUp, "Move up"},
    {&T::txtMoveDown, "Move down"},
    {&T::txtToggleLock, "Toggle lock"},
    {&T::txtRestoreFromBackUpFile, "Restore: From back up file"},
    {&T::txtRestoreOrvelFactoryFiles, "Restore: Orvel factory files"},
    {&T::txtOrvelMaterialsFile, "ORVEL Materials file"},
    {&T::txtOrvelProfilesFile, "ORVEL Profiles file"},
    {&T::txtOrvelGlazingFile, "ORVEL Glazing file"},
    {&T::txtOrvelFloorCoversFile, "ORVEL Floor Covers file"},
    {&T::txtOrvelAbsorptionFile, "ORVEL Absorption file"},
    {&T::txtRestoreAllOrvelFactoryFiles, "Restore All ORVEL Factory files"},
    {&T::txtChooseTexture, "Choose texture"},
    {&T::txtRegionSettings, "Region settings"},
    {&T::txtViewAll, "View all"},
    {&T::txtViewRegion, "View by region"},
    {&T::txtMaterialRegionProperties, "Material region properties"},
    {&T::txtAllRegions, "All regions"},
    {&T::txtSelectCountryList, "Select country by list"},
    {&T::txtSelectAll, "Select all"},
    {&T::txtShowFlankingLimit, "Show flanking limit"},
    {&T::txtFlankingLimit, "Flanking limit"},
    {&T::txtReductionImpactSound, "Reduction of Impact Sound"},
    {&T::txtRibWidth, "Rib width"},
    {&T::txtRibValley, "Rib valley"},
    {&T::txtRibPeriod, "Rib period"},
    {&T::txtRibHeight, "Rib height"},
    {&T::txtOutdoorIndoorSoundTransmissionCalculation, "Outdoor To Indoor Sound Transmission Calculation"},
    {&T::txtAccording, "According to "},
    {&T::txtOctaveBandCentreFrequencyHz, "Octave Band Centre Frequency (Hz)"},
    {&T::txtEquation, "Equation"},
    {&T::txtConstant, "Constant"},
    {&T::txtReceiver, "Receiver"},
    {&T::txtShowUser, "Show User "},
    {&T::txtShowOrvel, "Show Orvel "},
    {&T::txtMaterialsList, "Materials List"},
    {&T::txtProfileList, "Profile List"},
    {&T::txtGlazingList, "Glazing List"},
    {&T::txtFloorCoverList, "Floor Cover List"},
    {&T::txtAbsorptionList, "Absorption List"},
    {&T::txtMoveSelectedItemUpList, "Move selected item up the list"},
    {&T::txtMoveSelectedItemDownList, "Move selected item down the list"},
    {&T::txtUnLockSelectedItem, "Un/Lock the selected item"},
    {&T::txtDuplicateSelectedItem, "Duplicate the selected item"},
    {&T::txtYouChosenUpdateMaterialsFilesWish, "You have chosen to update the Materials files, do you wish to proceed?"},
    {&T::txtReductionImpactSound2, "Reduction Of Impact Sound"},
    {&T::txtCannotDeleteLastItem, "Cannot Delete Last Item"},
    {&T::txtWarningNumberItemsCannotExceed, "Warning: Number of items cannot exceed "},
    {&T::txtThereNoTextClipboard, "There is no text on the Clipboard"},
    {&T::txtAreSureWantRestoreFactorySettings, "Are you sure you want to restore Factory settings for the list:"},
    {&T::txtWarning, "Warning"},
    {&T::txtAreSureWantRestoreFactorySettings2, "Are you sure you want to restore Factory settings on ALL files?"},
    {&T::txtDoWantReplace, "Do you want to replace the "},
    {&T::txtWithContentsFrom, "with the contents from:"},
    {&T::txtList, " list"},
    {&T::txtUser, "User"},
    {&T::txtCount, "Count"},
    {&T::txtAdjustUserListFileLocations, "Adjust User List file locations"},
    {&T::txtIncidentAngleDeg, "Incident Angle °"},
    {&T::txtFloorCoversNotYetValidatedLight, "Floor covers not yet validated \r for light weight floors"},
    {&T::txtExpertMode, "Expert Mode!"},
    {&T::txtMaterialProperties, "Material Properties"},
    {&T::txtExport, "Export"},
    {&T::txtImport, "Import"},
    {&T::txtExportSelectedItem, "Export selected item..."},
    {&T::txtImportItemS, "Import item(s)..."},
    {&T::txtMaximumNumberItemsCanImported, "Maximum number of items that can be imported:"},
    {&T::txtWouldLikeAddFollowingItems, "Would you like to add the following items?"},
    {&T::txtItemS, "item(s)"},
    {&T::txtCopyPanel1ToPanel2, "Copy Panel 1 parameters to Panel 2"},
    {&T::txtCopyPanel1ToPanel3, "Copy Panel 1 parameters to Panel 3"},
    {&T::txtCopyPanel2ToPanel1, "Copy Panel 2 parameters to Panel 1"},
    {&T::txtCopyPanel2ToPanel3, "Copy Panel 2 parameters to Panel 3"},
    {&T::txtCopyPanel3ToPanel1, "Copy Panel 3 parameters to Panel 1"},
    {&T::txtCopyPanel3ToPanel2, "Copy Panel 3 parameters to Panel 2"},
    {&T::txtCopySideAToSideB, "Copy Side A parameters to Side B"},
    {&T::txtCopySideBToSideA, "Copy Side B parameters to Side A"},
    {&T::txtCoreType, "Core type"},
    {&T::txtPoissonsRatio, "Poissons Ratio"},
    {&T::txtOrthotropicRatio, "Orthotropic Ratio"},
    {&T::txtRegionAustralia, "Australia"},
    {&T::txtRegionCanada, "Canada"},
    {&T::txtRegionChile, "Chile"},
    {&T::txtRegionChina, "China"},
    {&T::txtRegionFrance, "France"},
    {&T::txtRegionGermany, "Germany"},
    {&T::txtRegionHongKong, "Hong Kong"},
    {&T::txtRegionIndia, "India"},
    {&T::txtRegionItaly, "Italy"},
    {&T::txtRegionNewZealand, "New Zealand"},
    {&T::txtRegionPoland, "Poland"},
    {&T::txtRegionSpain, "Spain"},
    {&T::txtRegionSweden, "Sweden"},
    {&T::txtRegionUK, "U.K."},
    {&T::txtRegionUS, "U.S.A"},
    {&T::txtIsotropic, "Isotropic"},
    {&T::txtOrthotropic, "Orthotropic"},
    {&T::txtElasticCore, "Elastic core"},
    {&T::txtInelasticCore, "Inelastic core"},
    {&T::txtCorrugated, "Corrugated"},
    {&T::txtCompositeSteelFloor, "Composite Steel Floor"},
    {&T::txtLaminate, "Laminate"},
    {&T::txtMaterialType, "Materialtype "},
    {&T::txtTripleGlazingNotValidatedGlazingThickness, "Triple glazing has not been validated with glazing thickness > 7.5 mm\rTreat answers with caution"},
    {&T::txtMinimumAirGap3mm, "Minimum air gap is 3mm"},
    {&T::txtObsolete, "Obsolete"},
    {&T::txtRegionBelgium, "Belgium"},
    {&T::txtRegionTheNetherlands, "The Netherlands"},
    {&T::txtRegionKorea, "Korea"},
    {&T::txtRegionMiddleEast, "Middle East"},
    {&T::txtPanelMode11, "Panel Mode (1,1) "},
    {&T::txtLatestRelease, "Latest Release is "},
    {&T::txtMass, "Mass "},
    {&T::txtCategory, "Category"},
    {&T::txtCalculated, "Calculated"},
    {&T::txtReduction, "Reduction"},
    {&T::txtMeasured, "Measured"},
    {&T::txtLoading, "Loading"},
    {&T::txtFormating, "Formating"},
    {&T::txtProgressing, "Progressing"},
    {&T::txtPreparingOpen, "Preparing to open"},
    {&T::txtPreparingOrvel, "Preparing Orvel"},
    {&T::txtUpdatingRegions, "Updating Regions"},
    {&T::txtResonantFrequency, "Resonant frequency"},
    {&T::txtGeneral, "General"},
    {&T::txtSource, "Source"},
    {&T::txtAll, "All"},
    {&T::txtAllFloors, "All floors"},
    {&T::txtTileUnderlay, "Tile Underlay"},
    {&T::txtScreedUnderlay, "Screed Underlay"},
    {&T::txtTimberUnderlay, "Timber Underlay"},
    {&T::txtTimber, "Timber"},
    {&T::txtVinyl, "Vinyl"},
    {&T::txtVinylUnderlay, "Vinyl Underlay"},
    {&T::txtCork, "Cork"},
    {&T::txtRubber, "Rubber"},
    {&T::txtCarpet, "Carpet"},
    {&T::txtFloatingFloor, "Floating floor"},
    {&T::txtRaisedAccessFloor, "Raised access floor"},
    {&T::txtMiscellaneous, "Miscellaneous"},
    {&T::txtFloorCoverProperties, "Floor Cover properties"},
    {&T::txtAdjustFloorCoverProperties, "Adjust floor cover properties"},
    {&T::txtTile, "Tile"},
    {&T::txtScreed, "Screed"},
    {&T::txtCorkUnderlay, "Cork Underlay"},
    {&T::txtRubberUnderlay, "Rubber Underlay"},
    {&T::txtCarpetUnderlay, "Carpet Underlay"},
    {&T::txtTrue, "True"},
    {&T::txtFalse, "False"},
    {&T::txtNoSuchMaterial, "No such material"},
    {&T::txtTripleImpactCalculationsMasonsFSNMounts, "Triple impact calculations with Masons FSN mounts and Kinetics Pads are not currently available."},
    {&T::txtNoteCalculationsNotActiveLightWeight, "Note: Calculations are not active for Light Weight floors"},
    {&T::txtNoteCalculationsNotActiveMeasuredSource, "Note: Calculations are not active for Measured Source"},
    {&T::txtNoteCalculationsNotActiveFloorType, "Note: Calculations are not active for this floor type"},
    {&T::txtChangingBaseFloorBetweenHeavyWeight, "Changing the Base Floor (between Heavy Weight and Light Weight) updates the list of available floor covers.\n\nThe selected floor cover may change."},
    {&T::txtBaseFloorTypeChanging, "Base Floor type is changing:"},
    {&T::txtTheMaximumFloorCoverThicknessExceeded, "The maximum Floor Cover thickness has been exceeded.\n\nThe thickness will be reset to "},
    {&T::txtTheMaximumUnderlayThicknessExceededThickness, "The maximum Underlay thickness has been exceeded.\n\nThe thickness will be reset to "},
    {&T::txtChangeProfile, "Change profile"},
    {&T::txtTitle, "Title"},
    {&T::txtComments, "Comments"},
    {&T::txtCompositeTLFrequencyHz, "Composite TL per Frequency(Hz))"},
    {&T::txtThirdOctaveBandCentreFrequencyHz, "Third Octave Band Centre Frequency (Hz)"},
    {&T::txtImpactAnisotropicRatio, "Impact Anisotropic Ratio"},
    {&T::txtAll2, "All"},
    {&T::txtFibreglass, "Fibreglass"},
    {&T::txtMineralWool, "Mineral Wool"},
    {&T::txtPolyester, "Polyester"},
    {&T::txtSearch, "Search"},
    {&T::txtOther, "Other"},
    {&T::txtCopyUserList, "Copy to User List"},
    {&T::txtRegionHungary, "Hungary"},
};
// clang-format on

// A joist-width limit in the display unit, as a whole number.
std::string JoistLimit(double metres, double lengthFactor)
{
    // Scales the metre value by the setting's factor before formatting, so the limit follows the
    // display unit. A LengthFactor of zero formats both limits from 0.
    return FormatFixed(lengthFactor * metres, 6, 0);
}

} // namespace

// Every entry below is assigned with = rather than appended to, so calling this again with other
// settings rewrites each one from scratch. Between such calls only the setting-dependent texts and
// the composed messages change.
void SetEnglishTableTexts(TInterfaceTexts& t, const LanguageSettings& s)
{
    // Each pair holds a pointer to a member of TInterfaceTexts and a C string. t.*entry selects
    // that member of this table, and the assignment builds a std::string from the literal with its
    // trailing spaces, as in "Layer ". The loop must come first, because the branches, copies and
    // messages below read entries it writes, such as txtTransmissionLossDB and txtNaturalRain.
    for (const auto& [entry, text] : Literals)
        t.*entry = text;

    // The last unit label a language sets; SetUnitLabels' own label gives way to it.
    t.txtUnitFlowResistivity = " Pa.s/m2";

    // Texts that depend on a setting.
    if (s.EvaluationStandard == 1) {
        // Only EvaluationStandard 1 (ASTM in LanguageSettings) labels the TL axis with the
        // Transmission Loss text. The else branch takes 0 and every other value, so an
        // out-of-range 7 behaves like ISO 717.
        t.txtCurrentTLAxisTitle = t.txtTransmissionLossDB;
        // These are plain literals, not entries. Both branches set both texts, so neither keeps
        // its earlier value, and the two reference-curve wordings differ only in the capital C.
        t.txtReferenceCurve = "Reference Curve";
    } else {
        t.txtCurrentTLAxisTitle = t.txtSoundReductionIndexDB;
        t.txtReferenceCurve = "Reference curve";
    }
    // A default LanguageSettings has RainLevelType 3, so without a caller's value the title
    // becomes the sound pressure level text. Each case copies an entry the loop wrote, so the
    // title always reads the same as that label.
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
    t.txtCavityAbsorptionCopy = t.txtCavityAbsorption;
    // Each duplicate takes its source's value after the loop. If these copies were moved above the
    // loop, they would copy whatever the table held before this call.
    t.txtSaveCopy = t.txtSave;
    // The loop already gave txtHelp2 "Help". This line makes it follow txtHelp even if the
    // Literals wording for txtHelp changes.
    t.txtHelp2 = t.txtHelp;
    // This is a plain copy, so it keeps the literal's two trailing spaces, "Flow Resistivity  ".
    t.txtFlowResistivityCopy = t.txtFlowResistivity;
    t.txtEditCopy = t.txtEdit;
    t.txtInsertCopy = t.txtInsert;
    t.txtDeleteCopy = t.txtDelete;
    // The names of the main window's glazing and porous-material pages.
    t.txtRestoreFactoryQuestion1 = "Glazing";
    t.txtRestoreFactoryQuestion2 = "Porous Material";

    // Both limits are formatted once and reused by the two joist messages, so the numbers in them
    // cannot disagree. With the default LengthFactor of 1000, the minimum is built from 0.019 ×
    // 1000 = 19 and the maximum from 0.3 × 1000 = 300.
    const std::string minimum = JoistLimit(0.019, s.LengthFactor);
    const std::string maximum = JoistLimit(0.3, s.LengthFactor);
    // Reads txtUnitThickness, which this function never sets. If SetUnitLabels has not run, the
    // message carries whatever unit text the table held. With 19, 300 and a unit label U, the text
    // starts "Joist width must be greater than 19 U" and then gives the upper limit with 300 and U
    // again.
    t.txtJoistWidthMustGreaterThan = "Joist width must be greater than " + minimum + " " +
                                     t.txtUnitThickness + "and less than " + maximum + " " +
                                     t.txtUnitThickness;
    // Only the lower limit appears here. It is built from the same minimum string as the range
    // message above, so the two always quote the same width.
    t.txtZGirtJoistSelectedJoistWidth =
        "ZGirt Joist selected.  Joist width is now set to " + minimum + " " + t.txtUnitThickness;
    // Embeds the Impact Sound Prediction name from the loop, so rewording that entry also rewords
    // this note.
    t.txtPleaseNoteLessAccurateThick =
        "Please note: " + t.txtImpactSoundPrediction + " is less accurate for thick light weight floors.";
    // Both rain-type questions quote the rain-type names from the loop, e.g. "Would you like to
    // change to Natural Rain?".
    t.txtWouldLikeChangeLaboratoryRainfall =
        "Would you like to change to " + t.txtLaboratoryRainfallISO14018 + "?";
    t.txtWouldLikeChangeNaturalRain = "Would you like to change to " + t.txtNaturalRain + "?";
    // Names the laboratory rain type twice and ends with "standardised to " and no figure, so the
    // text itself carries no area value.
    t.txtRainTypeNote = t.txtLaboratoryRainfallISO14018 +
                        " comprises drops which are the same size.\n\nThe area of " +
                        t.txtLaboratoryRainfallISO14018 + " is standardised to ";
    // ProgramVersion is used as it stands, and ProgramRelease is converted with std::to_string.
    // Version "8.0" and release 3 give "Welcome to ORVEL Version 8.0.3", then the region prompt on
    // a new line. An empty version gives "Version .3".
    t.txtWelcomeOrvelVersion = "Welcome to ORVEL Version " + s.ProgramVersion + "." +
                               std::to_string(s.ProgramRelease) + "\nPlease select your region(s):";

    // Slots 1 to 3 become "Panel 1", "Panel 2" and "Panel 3". Slot 0 is never written here and
    // keeps its earlier content.
    for (int panel = 1; panel <= 3; ++panel)
        t.PanelNames[panel] = "Panel " + std::to_string(panel);
    // Slots 4 to 7 are emptied rather than left alone, so names written there by an earlier call
    // do not remain.
    for (int panel = 4; panel <= 7; ++panel)
        t.PanelNames[panel].clear();

    // Each index holds one grade: 0 high, 1 good, 2 moderate, 3 unknown. Only these four slots are
    // written.
    t.AccuracyTexts[0] = "Estimated Accuracy high";
    t.AccuracyTexts[1] = "Estimated Accuracy good";
    t.AccuracyTexts[2] = "Estimated Accuracy moderate";
    t.AccuracyTexts[3] = "Estimated Accuracy Unknown";

    // r refers to the table's own ReportTexts, so each assignment below writes straight into t.
    TPrintOut& r = t.ReportTexts;
    // The report title copies the Sound Insulation Prediction text written by the loop.
    r.Title = t.txtSoundInsulationPrediction;
    // All three margin-of-error notes end in "within " with a trailing space and no figure. The
    // impact and rain notes name their prediction through the loop's entries.
    r.AccuracyNote = "Margin of error is generally within ";
    r.ImpactAccuracyNote = "Margin of error for " + t.txtImpactSoundPrediction + " is generally within ";
    r.RainAccuracyNote = "Margin of error for " + t.txtRainfallNoisePrediction + " is generally within ";
    // The remaining report headings are fixed English labels with no setting behind them.
    r.JobName = "Job Name";
    r.JobNo = "Job No.";
    r.Date = "Date";
    r.FileName = "File Name";
    r.PageNo = "Page No.";
    r.Initials = "Initials";
    r.Notes = "Notes";
}
