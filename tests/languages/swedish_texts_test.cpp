#include "engine/display_units.h"
#include "engine/interface_texts.h"
#include "languages/english_texts.h"
#include "languages/german_texts.h"
#include "languages/swedish_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

using T = TInterfaceTexts;

LanguageSettings Swedish(std::uint8_t evaluationStandard = 0, std::uint8_t rainLevelType = 3,
                         double lengthFactor = 1000)
{
    return {evaluationStandard, rainLevelType, "8.0", 12, lengthFactor};
}

// Metric unit labels only, as at start-up.
TInterfaceTexts Fresh()
{
    TInterfaceTexts t;
    t.txtUnitThickness = " mm ";
    return t;
}

TInterfaceTexts EnglishThenSwedish(const LanguageSettings& settings = Swedish())
{
    TInterfaceTexts t = Fresh();
    SetEnglishTableTexts(t, settings);
    SetSwedishTableTexts(t, settings);
    return t;
}

} // namespace

TEST(SwedishTexts, QuotedTextsStandAsQuoted)
{
    const TInterfaceTexts t = EnglishThenSwedish();
    const std::pair<std::string, std::string> cases[] = {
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
        {t.ReportTexts.Title, "Ljudisoleringsberäkning"},
        {t.ReportTexts.AccuracyNote, "Felmarginalen är normalt inom "},
        {t.ReportTexts.ImpactAccuracyNote, "Felmarginalen för Stegljudsberäkning är oftast inom "},
        {t.ReportTexts.RainAccuracyNote, "Felmarginalen för for Regnljudsberäkning är oftast inom "},
        {t.ReportTexts.JobName, "Uppdragsnamn"},
        {t.ReportTexts.JobNo, "Uppdragsnr"},
        {t.ReportTexts.Date, "Datum"},
        {t.ReportTexts.FileName, "Filnamn"},
        {t.ReportTexts.PageNo, "Sidnr"},
        {t.ReportTexts.Initials, "Initialer"},
        {t.ReportTexts.Notes, "Notering"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST(SwedishTexts, EntriesSwedishDoesNotSetKeepThePreviousLanguage)
{
    // A sample of the entries Swedish leaves alone, with their English texts.
    const std::pair<std::string T::*, const char*> untouched[] = {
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
    const TInterfaceTexts afterEnglish = EnglishThenSwedish();
    TInterfaceTexts first = Fresh();
    SetSwedishTableTexts(first, Swedish());
    for (const auto& [entry, english] : untouched) {
        EXPECT_EQ(afterEnglish.*entry, english);
        EXPECT_EQ(first.*entry, "") << english;
    }
    TInterfaceTexts named = Fresh();
    named.PanelNames[6] = "kept";
    SetSwedishTableTexts(named, Swedish());
    EXPECT_EQ(named.PanelNames[6], "kept");
}

TEST(SwedishTexts, SettingsChooseTitlesAndJoistNumbers)
{
    TInterfaceTexts t = Fresh();
    t.txtReferenceCurve = "previous";
    SetSwedishTableTexts(t, Swedish(1));
    EXPECT_EQ(t.txtCurrentTLAxisTitle, "Ljudreduktion (dB)");
    EXPECT_EQ(t.txtReferenceCurve, "previous");
    SetSwedishTableTexts(t, Swedish(0));
    EXPECT_EQ(t.txtCurrentTLAxisTitle, "Reduktionstal (dB)");
    EXPECT_EQ(t.txtReferenceCurve, "Reference curve");
    SetSwedishTableTexts(t, Swedish(1));
    EXPECT_EQ(t.txtReferenceCurve, "Reference curve");

    const char* power[] = {"Ljudintensitetsnivå (dB)", "Ljudeffektnivå (Instrålande dB)",
                           "Ljudeffektnivå (Avstråland dB)", "Ljudtrycksnivå (Lp dB)"};
    for (std::uint8_t type = 0; type < 4; ++type)
        EXPECT_EQ(EnglishThenSwedish(Swedish(0, type)).txtCurrentPowerLevelTitle, power[type]);
    t.txtCurrentPowerLevelTitle = "previous";
    SetSwedishTableTexts(t, Swedish(0, 7));
    EXPECT_EQ(t.txtCurrentPowerLevelTitle, "previous");

    TInterfaceTexts imperial = Fresh();
    imperial.txtUnitThickness = " in ";
    SetSwedishTableTexts(imperial, Swedish(0, 3, 39.37));
    EXPECT_EQ(imperial.txtZGirtJoistSelectedJoistWidth,
              "Z-profil vald som regel. Regelbredd är nu satt till 1  in ");
    EXPECT_EQ(imperial.txtJoistWidthMustGreaterThan,
              "Joist width must be greater than 1  in and less than 12  in ");
}

TEST(SwedishTexts, GermanThenEnglishThenSwedishLeavesNoGerman)
{
    const TInterfaceTexts direct = EnglishThenSwedish();
    TInterfaceTexts t = Fresh();
    SetGermanTableTexts(t, Swedish());
    SetEnglishTableTexts(t, Swedish());
    SetSwedishTableTexts(t, Swedish());
    for (const auto& e : InterfaceTextEntries())
        EXPECT_EQ(t.*e.Text, direct.*e.Text) << e.Name;
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(t.AccuracyTexts[i], direct.AccuracyTexts[i]);
    EXPECT_EQ(t.ReportTexts.Notes, "Notering");
}
