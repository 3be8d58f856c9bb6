/*
 * Builds the Swedish interface texts in one pass over a TInterfaceTexts table. Two tables drive
 * it: Literals pairs entry member pointers with Swedish strings, and EnglishWording lists entries
 * that take their English wording together with the shared region names. SetSwedishTableTexts
 * applies the English wording first and the literals second. Only then does it compose texts that
 * read entries already set, such as the impact-sound prediction name and the thickness unit, so
 * the order of its steps decides what each composed text contains.
 */
#include "languages/swedish_texts.h"

#include "languages/entries_kept_in_english.h"
#include "languages/table_helpers.h"

#include <string>

namespace {

using T = TInterfaceTexts;

// The entries Swedish sets to a Swedish text, in declaration order.
// clang-format off
const TextLiteral Literals[] = {
    {&T::txtDensity, "Densitet"},
    {&T::txtFlowResistivity, "Strömningsmotstånd  "},
    {&T::txtYoungsModulus, "Elasticitetsmodul "},
    {&T::txtSurfaceMass, "Ytvikt "},
    {&T::txtCriticalFreq, "Koincidensfrekvens "},
    {&T::txtMassAirMass, "Resonansfrekvens "},
    {&T::txtFloorCover, "Golvytskikt"},
    {&T::txtThickness, "Tjocklek "},
    {&T::txtDamping, "Dämpning"},
    {&T::txtInfill, "Fyllning"},
    {&T::txtNumberLinings, "Antal skivor"},
    {&T::txtCeiling, "Undertak"},
    {&T::txtLeakArea, "Läckageyta  "},
    {&T::txtPanelArea, "Elementyta  "},
    {&T::txtSoundInsulationPrediction, "Ljudisoleringsberäkning"},
    {&T::txtImpactSoundPrediction, "Stegljudsberäkning"},
    {&T::txtRainfallNoisePrediction, "Regnljudsberäkning"},
    {&T::txtPanelSize, "Elementstorlek "},
    {&T::txtCaptionConstruction, "Konstruktionens namn"},
    {&T::txtInputCaption, "Ange namn"},
    {&T::txtPleaseInputElementArea, "Ange elementets area"},
    {&T::txtCompositeTLCalculator, "Sammansatt reduktionstal"},
    {&T::txtCompositeTL, "Sammansatt reduktionstal"},
    {&T::txtCompositeTransmissionLossCalculation, "Beräkning av sammansatt reduktionstal"},
    {&T::txtFrequencyHz, "frekvens (Hz)"},
    {&T::txtNormalisedImpactSoundPressureLevelDB, "Normaliserad stegljudsnivå (dB)"},
    {&T::txtRainfall, "Nederbörd"},
    {&T::txtDropDiameter, "Droppdiameter"},
    {&T::txtRainVelocity, "Fallhastighet"},
    {&T::txtSoundPowerLevelOutputDB, "Ljudeffektnivå (Avstråland dB)"},
    {&T::txtSoundPowerLevelInputDB, "Ljudeffektnivå (Instrålande dB)"},
    {&T::txtSoundPowerLevelDB, "Ljudeffektnivå (dB)"},
    {&T::txtSoundIntensityLevelDB, "Ljudintensitetsnivå (dB)"},
    {&T::txtSoundPressureLevelLprevDB, "Ljudtrycksnivå (Lp dB)"},
    {&T::txtWarningRandomSelectionFrameType, "Varning: slumpmässigt val av regeltyp"},
    {&T::txtFirstPane, "Första glaset"},
    {&T::txtSecondPane, "Andra glaset"},
    {&T::txtThirdPane, "Tredje glaset"},
    {&T::txtLaboratoryRainfallISO14018, "Laboratorieregn (ISO 140-18)"},
    {&T::txtNaturalRain, "Naturligt regn"},
    {&T::txtSystemDescription, "Systembeskrivning"},
    {&T::txtMassAirMassResonantFrequency, "Dubbelväggsfrekvens"},
    {&T::txtCavity, "Luftspalt"},
    {&T::txtStuds, "reglar"},
    {&T::txtLayer, "Lager "},
    {&T::txtConnTimberStud, "Träregelstomme"},
    {&T::txtConnStaggeredStud, "Förskjutna reglar"},
    {&T::txtConnTimberStudResilRail, "Träregel + akustikprofil"},
    {&T::txtConnSteelStud, "Plåtregelstomme"},
    {&T::txtConnStaggeredSteelStud, "Förskjutna plåtreglar"},
    {&T::txtConnSteelStudResilRail, "Plåtregel + akustikprofil"},
    {&T::txtConnPointConnections, "Punktinfästning"},
    {&T::txtConnDoubleTimberStud, "Dubbla träreglar"},
    {&T::txtConnDoubleSteelStud, "Dubbla plåtreglar"},
    {&T::txtConnRubberIsolationClipTimber, "Gummiisolator, träregel"},
    {&T::txtConnRubberIsolationClipSteel, "Gummiisolator, plåtregel"},
    {&T::txtConnAcousticStud, "Akustikregel"},
    {&T::txtConnSolidJoistTimberTwinaplate, "Massiva bjälkar (trä/Twinaplate)"},
    {&T::txtConnSuspendedLightSteelGrid, "Nedpendlat stålbärverk"},
    {&T::txtConnResilientClipChannel, "Vibrationsisolerande infästning"},
    {&T::txtConnRubberIsolationClip, "Gummiisolator"},
    {&T::txtConnZGirt, "Z-profil"},
    {&T::txtConnNoCeiling, "Inget undertak"},
    {&T::txtConnSeparateJoists, "Separata bjälkar"},
    {&T::txtOverallWidth, "Total bredd"},
    {&T::txtOverallDepth, "Totalt djup"},
    {&T::txtRoomVolume, "Rumsvolym"},
    {&T::txtReveberationTime, "Efterklangstid"},
    {&T::txtTransmissionLossDB, "Ljudreduktion (dB)"},
    {&T::txtSoundReductionIndexDB, "Reduktionstal (dB)"},
    {&T::txtCorrugations, "Korrugeringar"},
    {&T::txtFlat, "Plan"},
    {&T::txtTrapezoidal, "Trapets"},
    {&T::txtProfile, "Profil"},
    {&T::txtOverall, "Totalt"},
    {&T::txtSaveAs, "Spara som"},
    {&T::txtPDFSaveAs, "Spara PDF som"},
    {&T::txtInputCaption2, "Jämförelsens namn"},
    {&T::txtCaptionConstruction2, "Namn på konstruktionen som sparas för jämförelse:"},
    {&T::txtHelp, "Hjälp"},
    {&T::txtCancel, "Avbryt"},
    {&T::txtCalculate, "Beräkna"},
    {&T::txtSave, "Spara"},
    {&T::txtCavityAbsorption, "Absorbent i luftspalten"},
    {&T::txtJoists, "Bjälkar"},
    {&T::txtJoistLength, "Bjälklängd"},
    {&T::txtJoistWidth, "Bjälkbredd"},
    {&T::txtJoistDepth, "Bjälkhöjd"},
    {&T::txtJoistProperties, "Bjälkegenskaper"},
    {&T::txtLeakDepthMustGreaterThanZero, "Läckagedjupet måste vara större än noll"},
    {&T::txtLinkJoistDepthAirgap, "Koppla höjd till luftspalt"},
    {&T::txtJoistDephLinkedAirGapDepth, "Bjälkhöjden är kopplad till luftspaltens djup.  Bjälkhöjden uppdateras inte."},
    {&T::txtTimberJoists, "Träbjälkar"},
    {&T::txtZGirtJoists, "Z-profilbjälkar"},
    {&T::txtCustomJoists, "Egna bjälkar"},
    {&T::txtType, "Typ"},
    {&T::txtAutomaticTimberJoistsZGirt, "Automatisk (träbjälkar eller Z-profil)"},
    {&T::txtDimensions, "Mått"},
    {&T::txtClearAllDataFromCompositeTL, "Radera alla data i beräkningen av sammansatt reduktionstal?"},
    {&T::txtAlwaysShowMessage, "Visa alltid detta meddelande"},
    {&T::txtKeepData, "Behåll data"},
    {&T::txtClearData, "Radera data"},
    {&T::txtUncheckHideMessageClearAllData, "(Avmarkera för att dölja meddelandet och radera alla data)"},
    {&T::txtCalculators, "Beräkningsverktyg"},
    {&T::txtJoistSpacing, "Bjälkavstånd"},
    {&T::txtAirgap, "Luftspalt"},
    {&T::txtStudSpacing, "Regelavstånd"},
    {&T::txtAbsorptionThickness, "Absorbentens tjocklek"},
    {&T::txtMustGreaterThan, " Måste vara större än"},
    {&T::txtMustNotNegative, " Får inte vara negativ"},
    {&T::txtWith, "Med "},
    {&T::txtSorryCanNotElasticStiffCore, "Elastiska eller styva kärnmaterial kan tyvärr inte användas i detta lager"},
    {&T::txtImpactPredictionNotAccurateNonIsotropic, "Stegljudsberäkningen är inte noggrann för icke-isotropa bjälklag"},
    {&T::txtAbsorptiveFacing, "Absorberande beklädnad "},
    {&T::txtCustom, "Anpassad"},
    {&T::txtHide, "Dölj"},
    {&T::txtShow, "Visa"},
    {&T::txtTrapezoidal2, "Trapets"},
    {&T::txtOf, "av"},
    {&T::txtRoof, "Tak"},
    {&T::txtFlexuralRigidity, "böjstyvhet"},
    {&T::txtMaterials, "Material"},
    {&T::txtFiles, "filer"},
    {&T::txtDisplay, "Visning"},
    {&T::txtColour, "Färg"},
    {&T::txtTexture, "Textur"},
    {&T::txtInsulationMaterials, "Isoleringsmaterial"},
    {&T::txtUserList, "Användarlista"},
    {&T::txtSide, "Sida A"},
    {&T::txtCore, "Kärna"},
    {&T::txtSideB, "Sida B"},
    {&T::txtName, "Namn"},
    {&T::txtType2, "Typ"},
    {&T::txtDetails, "Detaljer"},
    {&T::txtRegions, "Regioner"},
    {&T::txtLossFactor, "Förlustfaktor"},
    {&T::txtModulus, "Modul"},
    {&T::txtPlateauHeight, "Platåhöjd"},
    {&T::txtChart, "Diagram"},
    {&T::txtTable, "Tabell"},
    {&T::txtFloorCoverThickness, "Golvbeläggningens tjocklek"},
    {&T::txtUnderlayThickness, "Underlagets tjocklek"},
    {&T::txtBaseFloorType, "Typ av bjälklag"},
    {&T::txtHeavyWeight, "Tungt"},
    {&T::txtLightWeight, "Lätt"},
    {&T::txtAdvanced, "avancerat"},
    {&T::txtUnderlay, "Underlag"},
    {&T::txtLocked, "Låst "},
    {&T::txtOrvelProtected, "Skyddad av Orvel "},
    {&T::txtSourceProperties, "Källans egenskaper"},
    {&T::txtReceiverProperties, "Mottagarens egenskaper"},
    {&T::txtSoundSource, "Ljudkälla"},
    {&T::txtWhiteNoise, "Vitt brus"},
    {&T::txtPinkNoise, "Rosa brus"},
    {&T::txtOtherWaveFile, "Annan wav-fil"},
    {&T::txtTappingMachine, "Stegljudsapparat"},
    {&T::txtRainNoise, "Regnljud"},
    {&T::txtOutputGainDB, "Utnivå (dB)"},
    {&T::txtAdjustRegionSettings, "Ändra regioninställningar"},
    {&T::txtMoveUp, "Flytta upp"},
    {&T::txtMoveDown, "Flytta ned"},
    {&T::txtToggleLock, "Lås/lås upp"},
    {&T::txtRestoreFromBackUpFile, "Återställ: från säkerhetskopia"},
    {&T::txtRestoreOrvelFactoryFiles, "Återställ: Orvels originalfiler"},
    {&T::txtOrvelMaterialsFile, "ORVEL materialfil"},
    {&T::txtOrvelProfilesFile, "ORVEL profilfil"},
    {&T::txtOrvelGlazingFile, "ORVEL fönsterfil"},
    {&T::txtOrvelFloorCoversFile, "ORVEL golvbeläggningsfil"},
    {&T::txtOrvelAbsorptionFile, "ORVEL absorbentfil"},
    {&T::txtRestoreAllOrvelFactoryFiles, "Återställ alla ORVEL originalfiler"},
    {&T::txtChooseTexture, "Välj textur"},
    {&T::txtRegionSettings, "Regioninställningar"},
    {&T::txtViewAll, "Visa alla"},
    {&T::txtViewRegion, "Visa per region"},
    {&T::txtMaterialRegionProperties, "Materialets regioner"},
    {&T::txtAllRegions, "Alla regioner"},
    {&T::txtSelectCountryList, "Välj land i listan"},
    {&T::txtSelectAll, "Välj alla"},
    {&T::txtShowFlankingLimit, "Visa gräns för flanktransmission"},
    {&T::txtReductionImpactSound, "Stegljudsreduktion"},
    {&T::txtIncidentAngleDeg, "Infallsvinkel °"},
    {&T::txtMaterialProperties, "Materialkonstanter"},
    {&T::txtRegionAustralia, "Australien"},
    {&T::txtRegionCanada, "Kanada"},
    {&T::txtRegionChina, "Kina"},
    {&T::txtRegionFrance, "Frankrike"},
    {&T::txtRegionGermany, "Tyskland"},
    {&T::txtRegionIndia, "Indien"},
    {&T::txtRegionItaly, "Italien"},
    {&T::txtRegionNewZealand, "Nya Zeeland"},
    {&T::txtRegionPoland, "Polen"},
    {&T::txtRegionSpain, "Spanien"},
    {&T::txtRegionSweden, "Sverige"},
    {&T::txtRegionUK, "STORBRITANNIEN."},
    {&T::txtRegionUS, "USA"},
    {&T::txtMaterialType, "Materialtyp "},
};
// clang-format on

// The entries Swedish gives their English wording besides the place names it shares.
const TextEntry EnglishWording[] = {
    &T::txtArea,
    &T::txtXANRain,
    &T::txtClose,
    &T::txtInsert,
    &T::txtDelete,
    &T::txtPaste,
    &T::txtEdit,
    &T::txtVersion,
    &T::txtMustGreaterThanZero,
    &T::txtOrvel,
    &T::txtMicLine,
    &T::txtIsotropic,
    &T::txtOrthotropic,
    &T::txtElasticCore,
    &T::txtInelasticCore,
    &T::txtCorrugated,
    &T::txtLaminate,
    &T::txtTripleGlazingNotValidatedGlazingThickness,
    &T::txtMinimumAirGap3mm,
    &T::txtObsolete,
    // The joist-width message keeps the English wording and composition.
    &T::txtJoistWidthMustGreaterThan,
};

} // namespace

// Works in a fixed order: English wording, Swedish literals, choices that depend on the settings,
// copies, then texts built by concatenation. Entries that no table or later step touches keep
// whatever the table held when this was called.
void SetSwedishTableTexts(TInterfaceTexts& t, const LanguageSettings& s)
{
    // Runs before SetLiterals, so the literal table is applied after the English wording. Both
    // lists go over as one group, the shared region names together with this file's
    // EnglishWording.
    SetEnglishWording(t, s, {RegionNamesKeptInEnglish, EnglishWording});
    // Writes each string of Literals into the member its pointer names. Several entries share one
    // text: txtCompositeTLCalculator and txtCompositeTL both get "Sammansatt reduktionstal".
    // Trailing spaces, as in "Tjocklek ", are kept exactly as written.
    SetLiterals(t, Literals);

    // The reference curve has a text only under ISO 717.
    ChooseCurrentTLAxisTitle(t, s.EvaluationStandard);
    // Only the value 1 leaves txtReferenceCurve as it was. Any other standard writes the English
    // text, so both the axis title chosen above and this entry follow the same setting.
    if (s.EvaluationStandard != 1)
        t.txtReferenceCurve = "Reference curve";
    // The power-level title depends on s.RainLevelType and is chosen by the shared helper rather
    // than taken from the literal table.
    ChooseCurrentPowerLevelTitle(t, s.RainLevelType);

    // Copies, each after its source.
    t.txtCavityAbsorptionCopy = "Absorbent i luftspalten";
    // Must follow SetLiterals, because the copies take the texts their sources hold at this point.
    // Moving it earlier would copy whatever the sources held before, such as their English
    // wording.
    CopyRepeatedEntries(t);
    // txtHelp was set to "Hjälp" by the literals, so txtHelp2 also reads "Hjälp".
    t.txtHelp2 = t.txtHelp;

    // JoistWidthLimit produces the limit text from the fixed width and s.LengthFactor, so the
    // message follows the length setting instead of carrying a number written into the literal.
    const std::string minimum = JoistWidthLimit(0.019, s.LengthFactor);
    // Reads txtUnitThickness, which neither table here sets, so the message shows whatever unit
    // text the table holds when this line runs.
    t.txtZGirtJoistSelectedJoistWidth =
        "Z-profil vald som regel. Regelbredd är nu satt till " + minimum + " " + t.txtUnitThickness;
    // Built from txtImpactSoundPrediction as set by the literals, giving "Notera: :
    // Stegljudsberäkning är mindre noggrann för lätta bjälklag med stor tjocklek." In the greeting
    // that follows, the fixed prefix has 25 characters. A version "5.2" gives 29 characters and is
    // kept whole, while "10.0.1" gives 32 and is cut to "Welcome to ORVEL Version 10.0." before
    // the release number is appended.
    t.txtPleaseNoteLessAccurateThick = "Notera: : " + t.txtImpactSoundPrediction +
                                       " är mindre noggrann för lätta bjälklag med stor tjocklek.";
    // The region window's greeting, its first part cut to 30 characters.
    t.txtWelcomeOrvelVersion = ("Welcome to ORVEL Version " + s.ProgramVersion + ".").substr(0, 30) +
                               std::to_string(s.ProgramRelease) + "\nPlease select your region(s):";

    NamePanels(t, "Platta ");
    SetUntranslatedAccuracyTexts(t);

    // The second and third openings embed the prediction names set by the literals, so the impact
    // one reads "Felmarginalen för Stegljudsberäkning är oftast inom ". The seven labels form the
    // report's own header, which differs from the job header labels the main window uses.
    SetReportTexts(t, "Felmarginalen är normalt inom ",
                   "Felmarginalen för " + t.txtImpactSoundPrediction + " är oftast inom ",
                   "Felmarginalen för for " + t.txtRainfallNoisePrediction + " är oftast inom ",
                   {"Uppdragsnamn", "Uppdragsnr", "Datum", "Filnamn", "Sidnr", "Initialer", "Notering"});
}
