#include "engine/display_units.h"
#include "engine/interface_texts.h"
#include "languages/english_texts.h"
#include "languages/german_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using T = TInterfaceTexts;

LanguageSettings Settings(std::uint8_t evaluationStandard = 0, std::uint8_t rainLevelType = 3,
                          double lengthFactor = 1000)
{
    return {evaluationStandard, rainLevelType, "8.0", 12, lengthFactor};
}

// A table as at start-up: only the unit labels of metric units are set.
TInterfaceTexts MetricStartUp()
{
    TDisplayUnits metric;
    TInterfaceTexts table;
    SetUnitLabels(metric, table);
    return table;
}

TInterfaceTexts EnglishThenGerman(const LanguageSettings& settings = Settings())
{
    TInterfaceTexts t = MetricStartUp();
    SetEnglishTableTexts(t, settings);
    SetGermanTableTexts(t, settings);
    return t;
}

// The entries German leaves to the language applied before it.
const std::vector<std::pair<std::string T::*, const char*>> NotSetByGerman = {
    {&T::txtConnPolystyreneCushion, "Polystyrene cushion"},
    {&T::txtPaste2, "Paste"},
    {&T::txtAll2, "All"},
    {&T::txtFibreglass, "Fibreglass"},
    {&T::txtMineralWool, "Mineral Wool"},
    {&T::txtPolyester, "Polyester"},
    {&T::txtSearch, "Search"},
    {&T::txtOther, "Other"},
    {&T::txtCopyUserList, "Copy to User List"},
    {&T::txtRegionHungary, "Hungary"},
};

} // namespace

TEST(GermanTexts, QuotedTextsStandAsQuoted)
{
    const TInterfaceTexts t = EnglishThenGerman();
    const std::pair<std::string, std::string> cases[] = {
        {t.txtSoundInsulationPrediction, "Berechnung der Luftschalldämmung"},
        {t.txtImpactSoundPrediction, "Trittschallberechnung"},
        {t.txtRainfallNoisePrediction, "Rainfall Noise Prediction"},
        {t.txtLayer, "Beplankung "},
        {t.txtMassAirMass, "Hohlraumquerresonanz "},
        {t.txtMassAirMassResonantFrequency, "Masse-Feder-Masse Resonanzfrequenz"},
        {t.txtFlowResistivityCopy, "Strömungswiderstand  "},
        {t.txtRestoreFactoryQuestion1, "Isolierverglasung"},
        {t.txtRestoreFactoryQuestion2, "Poröses Material"},
        {t.txtCalculate2, "Calculate"},
        {t.txtCavityAbsorptionCopy, "Hohlraumabsorption"},
        {t.txtSavePDF, "Speichern und PDF"},
        {t.txtTheCompositeTLCalculatorFullAll, "Der Rechner ist voll.\nAlle 14 Zeilen beinhalten Daten."},
        {t.txtClearAllDataFromCompositeTL, "Alle Daten vom Rechner löschen?"},
        {t.txtNormalisedImpactSoundPressureLevelDB, "Norm-Trittschallpegel (dB)"},
        {t.txtReferenceCurve, "Referenzkurve"},
        {t.txtUnitFlowResistivity, " Pa.s/m2"},
        {t.txtPleaseNoteLessAccurateThick,
         "Bitte beachten: Trittschallberechnung ist weniger genau für dicke Leichtbau-Böden."},
        {t.txtWouldLikeChangeLaboratoryRainfall, "Ändern zu Laborregen (ISO 140-18)?"},
        {t.txtWouldLikeChangeNaturalRain, "Ändern zu Natürlicher Regen?"},
        {t.txtRainTypeNote, "Laborregen (ISO 140-18) beinhaltet Tropfen gleicher Größe.\n\n"
                            "Die Fläche des Laborregen (ISO 140-18) ist standardisiert zu "},
        {t.txtWelcomeOrvelVersion, "Welcome to ORVEL Version 8.0.12\nBitte Ihre Region(en) auswählen:"},
        {t.txtZGirtJoistSelectedJoistWidth,
         "Z-Profil gewählt. Profil-Breite wird auf folgenden Wert gesetzt: 19  mm "},
        {t.PanelNames[1], "Schale 1"},
        {t.PanelNames[3], "Schale 3"},
        {t.ReportTexts.Title, "Berechnung der Luftschalldämmung"},
        {t.ReportTexts.AccuracyNote, "Fehlerspanne ist generell innerhalb "},
        {t.ReportTexts.ImpactAccuracyNote, "Fehlerspanne fürTrittschallberechnung ist generell innerhalb "},
        {t.ReportTexts.RainAccuracyNote, "Fehlerspanne fürRainfall Noise Prediction ist generell innerhalb "},
        {t.ReportTexts.JobName, "Projektname"},
        {t.ReportTexts.JobNo, "Projekt-Nr."},
        {t.ReportTexts.Date, "Datum"},
        {t.ReportTexts.FileName, "Dateiname"},
        {t.ReportTexts.PageNo, "Seiten-Nr."},
        {t.ReportTexts.Initials, "Initialen"},
        {t.ReportTexts.Notes, "Bemerkungen"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST(GermanTexts, KeepsTheEnglishWordingWhereItHasNoGermanText)
{
    const TInterfaceTexts fresh = [] {
        TInterfaceTexts t = MetricStartUp();
        SetGermanTableTexts(t, Settings());
        return t;
    }();
    const std::pair<std::string, std::string> cases[] = {
        {fresh.txtIsotropic, "Isotropic"},
        {fresh.txtOrthotropic, "Orthotropic"},
        {fresh.txtElasticCore, "Elastic core"},
        {fresh.txtInelasticCore, "Inelastic core"},
        {fresh.txtCorrugated, "Corrugated"},
        {fresh.txtOK, "OK"},
        {fresh.txtVersion, "Version "},
        {fresh.txtXANRain, "XAN Rain"},
        {fresh.txtRegionGermany, "Germany"},
        {fresh.txtRegionUK, "U.K."},
        {fresh.txtCarpetUnderlay, "Carpet Underlay"},
        {fresh.txtMicLine, "Mic/Line in"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST(GermanTexts, EntriesGermanDoesNotSetKeepThePreviousLanguage)
{
    const TInterfaceTexts afterEnglish = EnglishThenGerman();
    TInterfaceTexts first = MetricStartUp();
    SetGermanTableTexts(first, Settings());
    for (const auto& [entry, english] : NotSetByGerman) {
        EXPECT_EQ(afterEnglish.*entry, english);
        EXPECT_EQ(first.*entry, "") << english;
    }
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(afterEnglish.AccuracyTexts[i].empty());
        EXPECT_TRUE(first.AccuracyTexts[i].empty());
    }
    TInterfaceTexts named = MetricStartUp();
    named.PanelNames[5] = "kept";
    SetGermanTableTexts(named, Settings());
    EXPECT_EQ(named.PanelNames[5], "kept");
}

TEST(GermanTexts, SettingsChooseAxisTitlesAndJoistNumbers)
{
    EXPECT_EQ(EnglishThenGerman(Settings(0)).txtCurrentTLAxisTitle, "Schalldämm-Maß (dB)");
    EXPECT_EQ(EnglishThenGerman(Settings(1)).txtCurrentTLAxisTitle, "Transmission Loss (dB)");
    EXPECT_EQ(EnglishThenGerman(Settings(1)).txtReferenceCurve, "Referenzkurve");

    const char* power[] = {"Schallintensitätspegel (dB)", "Schallleistungspegel (Input dB)",
                           "Schallleistungspegel (Output dB)", "Schalldruckpegel (Lprev dB)"};
    for (std::uint8_t type = 0; type < 4; ++type)
        EXPECT_EQ(EnglishThenGerman(Settings(0, type)).txtCurrentPowerLevelTitle, power[type]);
    TInterfaceTexts t = EnglishThenGerman();
    t.txtCurrentPowerLevelTitle = "previous";
    SetGermanTableTexts(t, Settings(0, 7));
    EXPECT_EQ(t.txtCurrentPowerLevelTitle, "previous");

    EXPECT_EQ(EnglishThenGerman().txtJoistWidthMustGreaterThan,
              "Balkenbreite muss größer sein als 19  mm und kleiner sein als 300  mm ");
    TInterfaceTexts imperial = MetricStartUp();
    imperial.txtUnitThickness = " in ";
    SetGermanTableTexts(imperial, Settings(0, 3, 39.37));
    EXPECT_EQ(imperial.txtJoistWidthMustGreaterThan,
              "Balkenbreite muss größer sein als 1  in und kleiner sein als 12  in ");
}

TEST(GermanTexts, ApplyingTwiceGivesTheSameTable)
{
    const TInterfaceTexts once = EnglishThenGerman();
    TInterfaceTexts twice = once;
    SetGermanTableTexts(twice, Settings());
    for (const auto& e : InterfaceTextEntries())
        EXPECT_EQ(twice.*e.Text, once.*e.Text) << e.Name;
}
