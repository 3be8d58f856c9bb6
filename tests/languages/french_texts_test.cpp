/*
 * Checks SetFrenchTableTexts against English: EnglishOnly names every entry English fills that
 * French leaves empty. Over English, those entries keep English's texts. The tests also cover
 * French's quoted wording, its titles for each setting, its joist messages, and that applying it
 * twice changes nothing. French is mostly applied alone to a metric start-up table, so every text
 * that is set comes from French itself or from the unit labels start-up wrote.
 */
#include "languages/french_texts.h"
#include "language_texts_fixture.h"

#include <set>

using namespace language_texts;

namespace {

// The entries English names and French has no wording for.
const std::set<std::string> EnglishOnly = {
    "txtAccording", "txtAll2", "txtConnPolystyreneCushion", "txtConstant", "txtCopyAll",
    "txtCopySelectedRow", "txtCopyUserList", "txtDeleteLine", "txtEquation", "txtExpertMode",
    "txtFibreglass", "txtFloorCoversNotYetValidatedLight", "txtMineralWool",
    "txtOctaveBandCentreFrequencyHz", "txtOther", "txtOutdoorIndoorSoundTransmissionCalculation",
    "txtPolyester", "txtReceiver", "txtRegionHungary", "txtRestoreFactoryQuestion1",
    "txtRestoreFactoryQuestion2", "txtReturnOrvelClearAllData", "txtReturnOrvelKeepData",
    "txtRibHeight", "txtRibPeriod", "txtRibValley", "txtRibWidth", "txtSearch",
    "txtShowHideElementPlots", "txtTheCompositeTLCalculatorFullAll",
    "txtTheElementNameMaximumNumberCharacters", "txtXANRain"};

} // namespace

// EntriesLeftToEnglish also fails if French changes any entry English leaves empty or any txtUnit
// label.
TEST(FrenchTexts, SetsEveryEntryEnglishSetsButItsEnglishOnlyList)
{
    EXPECT_EQ(EntriesLeftToEnglish(SetFrenchTableTexts), EnglishOnly);
    const TInterfaceTexts french = Applied(StartUp(0), {SetFrenchTableTexts});
    // French never fills the first four accuracy hints on its own.
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(french.AccuracyTexts[i].empty());
}

// Over English the accuracy hint is English's, panel 4 stays empty as English left it, and panel 2
// takes French's name.
TEST(FrenchTexts, EnglishOnlyEntriesKeepTheEnglishTextsWhenAppliedOverEnglish)
{
    const TInterfaceTexts t = ExpectEnglishOnlyEntriesKept(SetFrenchTableTexts, EnglishOnly);
    EXPECT_EQ(t.AccuracyTexts[0], "Estimated Accuracy high");
    EXPECT_TRUE(t.PanelNames[4].empty());
    EXPECT_EQ(t.PanelNames[2], "Paroi 2");
}

// French is applied without English here, so the rows under "Kept in the English wording" are
// written by French itself. The exception is txtUnitFlowResistivity, a unit label French does not
// touch, which comes from StartUp(0). All three accuracy notes in the report share one wording,
// and txtFlowResistivityCopy must equal txtFlowResistivity.
TEST(FrenchTexts, QuotedTextsStandAsQuoted)
{
    const TInterfaceTexts t = Applied(StartUp(0), {SetFrenchTableTexts});
    ExpectReport(t.ReportTexts,
                 {"Calcul de l'indice d'affaiblissement acoustique",
                  "L'incertitude de calcul est généralement de l'ordre de :",
                  "L'incertitude de calcul est généralement de l'ordre de :",
                  "L'incertitude de calcul est généralement de l'ordre de :", "Nom du dossier ",
                  "N° de dossier ", "Date ", "Fichier ", "Page n° ", "Initiales ", "Commentaires "});
    const QuotedText cases[] = {
        {t.txtImpactSoundPrediction, "Calcul du niveau de bruit d'impact"},
        {t.txtRainfallNoisePrediction, "Calcul du niveau de bruit de pluie"},
        {t.txtPleaseNoteLessAccurateThick,
         "Nota : La Calcul du niveau de bruit d'impact est généralement d'autant moins précise que "
         "les planchers sont épais et légers."},
        {t.txtWouldLikeChangeLaboratoryRainfall,
         "Confirmer le changement vers la Pluie artificielle (ISO 140-18) ?"},
        {t.txtWouldLikeChangeNaturalRain, "Confirmer le changement vers la Pluie naturelle ?"},
        {t.txtRainTypeNote, "La pluie artificielle est composée de gouttes de mêmes dimensions.\n\n"
                            "La surface de l'échantillon est normalisée à "},
        {t.txtWelcomeOrvelVersion, "Bienvenue dans ORVEL Version 8.0.12\nSélectionnez votre pays :"},
        {t.txtSavePDF, "Enregistrer et exporter en pdf"},
        {t.txtOverallWidth, "largeur hors-tout"},
        {t.txtOverallDepth, "profondeur hors-tout"},
        {t.txtMassAirMass, "Fréquence de résonance : "},
        {t.txtConnSteelStud, "Ossature métallique simple"},
        {t.txtLayer, "Couche "},
        {t.txtCategory, "Catégorie"},
        {t.txtReductionImpactSound, "Réduction du niveau de bruit de choc"},
        {t.txtShowUser, "Afficher base de données Utilisateur"},
        {t.txtShowOrvel, "Afficher base de données Orvel"},
        {t.txtCavityAbsorptionCopy, "Absorption dans la cavité"},
        {t.txtFlowResistivityCopy, t.txtFlowResistivity.c_str()},
        {t.txtReferenceCurve, "Courbe de référence"},
        // Kept in the English wording.
        {t.txtVersion, "Version "},
        {t.txtTexture, "Texture"},
        {t.txtDilitationalResonance, "dilitational resonance"},
        {t.txtRegionUK, "U.K."},
        {t.txtUnitFlowResistivity, " Pa.s/m2"},
        {t.PanelNames[1], "Paroi 1"},
        {t.PanelNames[3], "Paroi 3"},
    };
    ExpectQuotedTexts(cases);
}

// ExpectStandardTitles applies standard 0 and then standard 1 to one table. The impact title
// changes with the standard along with the axis title, but the reference curve stays the same.
TEST(FrenchTexts, EvaluationStandardChoosesAxisAndImpactTitles)
{
    const StandardTitles cases[] = {
        {0, "Indice d'affaiblissement acoustique, R (dB)",
         "Niveau de pression pondéré du bruit de choc normalisé, Ln (dB)"},
        {1, "Perte par transmission, TL (dB)", "Isolement aux bruits d'impact, IIC (dB)"},
    };
    ExpectStandardTitles(SetFrenchTableTexts, cases, "Courbe de référence");
}

TEST(FrenchTexts, RainLevelTypeChoosesThePowerLevelTitle)
{
    ExpectPowerLevelTitles(SetFrenchTableTexts,
                           {"Niveau d'intensité acoustique (dB)", "Niveau de puissance acoustique en entrée (dB)",
                            "Niveau de puissance acoustique en sortie (dB)", "Niveau de pression acoustique (dB)"});
}

// The imperial table takes its " in " label from StartUp(1) and gets 1 and 12 from the factor
// 39.37. Its flow resistivity label is still the start-up one, because French leaves unit labels
// alone.
TEST(FrenchTexts, JoistMessagesCarryLimitsInTheDisplayUnit)
{
    const TInterfaceTexts t = Applied(StartUp(0), {SetFrenchTableTexts});
    EXPECT_EQ(t.txtJoistWidthMustGreaterThan,
              "La largeur des solives doit êtr supérieure à 19  mm et inférieure à 300  mm ");
    EXPECT_EQ(t.txtZGirtJoistSelectedJoistWidth,
              "vous avez sélctionné une solive de type ZGirt. Sa largeur est fixé à 19  mm ");

    const TInterfaceTexts imperial = Applied(StartUp(1), {SetFrenchTableTexts}, Settings(0, 3, 39.37));
    EXPECT_EQ(imperial.txtJoistWidthMustGreaterThan,
              "La largeur des solives doit êtr supérieure à 1  in et inférieure à 12  in ");
    EXPECT_EQ(imperial.txtUnitFlowResistivity, " Pa.s/m2");
}

// The table applied once is the baseline; a second application must leave every listed entry
// unchanged.
TEST(FrenchTexts, ApplyingTwiceGivesTheSameTable)
{
    ExpectApplyingTwiceChangesNothing(SetFrenchTableTexts, Applied(StartUp(0), {SetFrenchTableTexts}));
}
