/*
 * Checks the Swedish interface table. The tests cover the exact texts it sets over English,
 * including several that stay English, a sample of the entries it leaves alone, and the titles and
 * imperial joist messages the settings choose. They also check that applying it after German and
 * English leaves no German. The German header is used only by that last test.
 */
#include "languages/german_texts.h"
#include "languages/swedish_texts.h"
#include "language_texts_fixture.h"

using namespace language_texts;

TEST(SwedishTexts, QuotedTextsStandAsQuoted)
{
    const TInterfaceTexts t = OverEnglish(SetSwedishTableTexts);
    // Several expected texts are English, such as txtMustGreaterThanZero, txtClose and the joist
    // limit message; they are checked as quoted like any Swedish one.
    const QuotedText cases[] = {
        {t.txtSoundInsulationPrediction, "Ljudisoleringsberäkning"},
        {t.txtImpactSoundPrediction, "Stegljudsberäkning"},
        {t.txtRainfallNoisePrediction, "Regnljudsberäkning"},
        {t.txtLayer, "Lager "},
        {t.txtMassAirMass, "Resonansfrekvens "},
        {t.txtMassAirMassResonantFrequency, "Dubbelväggsfrekvens"},
        {t.txtMaterialProperties, "Materialkonstanter"},
        {t.txtFrequencyHz, "frekvens (Hz)"},
        {t.txtConnPointConnections, "Punktinfästning"},
        {t.txtConnResilientClipChannel, "Vibrationsisolerande infästning"},
        {t.txtReductionImpactSound, "Stegljudsreduktion"},
        {t.txtMustGreaterThan, " Måste vara större än"},
        {t.txtMustGreaterThanZero, " must be greater than zero"},
        {t.txtMustNotNegative, " Får inte vara negativ"},
        {t.txtCavityAbsorptionCopy, "Absorbent i luftspalten"},
        {t.txtNormalisedImpactSoundPressureLevelDB, "Normaliserad stegljudsnivå (dB)"},
        {t.txtRegionUK, "STORBRITANNIEN."},
        {t.txtXANRain, "XAN Rain"},
        {t.txtClose, "Close"},
        {t.txtEdit, "Edit"},
        {t.txtEditCopy, "Edit"},
        {t.txtHelp2, "Hjälp"},
        {t.txtRegionKorea, "Korea"},
        {t.txtZGirtJoistSelectedJoistWidth, "Z-profil vald som regel. Regelbredd är nu satt till 19  mm "},
        {t.txtJoistWidthMustGreaterThan, "Joist width must be greater than 19  mm and less than 300  mm "},
        {t.txtPleaseNoteLessAccurateThick,
         "Notera: : Stegljudsberäkning är mindre noggrann för lätta bjälklag med stor tjocklek."},
        {t.txtWelcomeOrvelVersion, "Welcome to ORVEL Version 8.0.12\nPlease select your region(s):"},
        {t.PanelNames[1], "Platta 1"},
        {t.PanelNames[3], "Platta 3"},
        {t.AccuracyTexts[0], "Estimated Accuracy Good"},
        {t.AccuracyTexts[2], "Estimated Accuracy Poor"},
    };
    ExpectQuotedTexts(cases);
    // The report checks run after the cases above; the second and third error lines embed the
    // Swedish impact and rainfall titles quoted there.
    ExpectReport(t.ReportTexts, {"Ljudisoleringsberäkning", "Felmarginalen är normalt inom ",
                                 "Felmarginalen för Stegljudsberäkning är oftast inom ",
                                 "Felmarginalen för for Regnljudsberäkning är oftast inom ", "Uppdragsnamn",
                                 "Uppdragsnr", "Datum", "Filnamn", "Sidnr", "Initialer", "Notering"});
}

TEST(SwedishTexts, EntriesSwedishDoesNotSetKeepThePreviousLanguage)
{
    // A sample of the entries Swedish leaves alone, with their English texts.
    const UntouchedEntry untouched[] = {
        {&T::txtOK, "OK"},
        {&T::txtFile, "File"},
        {&T::txtProperties, "Properties"},
        {&T::txtUnitFlowResistivity, " Pa.s/m2"},
        {&T::txtRestoreFactoryQuestion1, "Glazing"},
        {&T::txtRestoreFactoryQuestion2, "Porous Material"},
        {&T::txtWouldLikeChangeNaturalRain, "Would you like to change to Natural Rain?"},
        {&T::txtCarpet, "Carpet"},
        {&T::txtRegionMiddleEast, "Middle East"},
        {&T::txtCalculate2, "Calculate"},
        {&T::txtPaste2, "Paste"},
    };
    ExpectUntouchedEntriesKeepThePreviousLanguage(SetSwedishTableTexts, untouched, ThicknessLabelOnly());
    // Panel slot 6 is the one checked as kept, while slots 1 and 3 are renamed "Platta".
    ExpectPanelNameKept(SetSwedishTableTexts, 6);
}

TEST(SwedishTexts, SettingsChooseTitlesAndJoistNumbers)
{
    // The axis titles are Swedish but the reference curve title stays English.
    ExpectAxisTitlesAndIsoReferenceCurve(SetSwedishTableTexts, "Reduktionstal (dB)", "Ljudreduktion (dB)",
                                         "Reference curve");

    ExpectPowerLevelTitles(SetSwedishTableTexts,
                           {"Ljudintensitetsnivå (dB)", "Ljudeffektnivå (Instrålande dB)",
                            "Ljudeffektnivå (Avstråland dB)", "Ljudtrycksnivå (Lp dB)"},
                           OverEnglish(SetSwedishTableTexts));

    // Only the Z-girt message is Swedish; the width limit message is expected in English, carrying
    // the imperial 1 and 12 in.
    ExpectImperialJoistMessages(SetSwedishTableTexts,
                                "Z-profil vald som regel. Regelbredd är nu satt till 1  in ",
                                "Joist width must be greater than 1  in and less than 12  in ");
}

TEST(SwedishTexts, GermanThenEnglishThenSwedishLeavesNoGerman)
{
    const TInterfaceTexts direct = OverEnglish(SetSwedishTableTexts);
    const TInterfaceTexts t =
        Applied(ThicknessLabelOnly(), {SetGermanTableTexts, SetEnglishTableTexts, SetSwedishTableTexts});
    ExpectSameTexts(t, direct);
    // All four accuracy slots must match the directly built table as well.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(t.AccuracyTexts[i], direct.AccuracyTexts[i]);
    // Notes must end up Swedish rather than the German value applied first.
    EXPECT_EQ(t.ReportTexts.Notes, "Notering");
}
