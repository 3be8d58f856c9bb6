#include "languages/german_texts.h"
#include "language_texts_fixture.h"

#include <vector>

using namespace language_texts;

namespace {

// A table as at start-up: only the unit labels of metric units are set.
TInterfaceTexts MetricStartUp()
{
    // The unit setting of a default TDisplayUnits, which the fixture and these tests treat as
    // metric.
    return StartUp(TDisplayUnits{}.UnitsOfMeasurement);
}

// English must come first so that entries German does not set show English's texts.
TInterfaceTexts EnglishThenGerman(const LanguageSettings& settings = Settings())
{
    return Applied(MetricStartUp(), {SetEnglishTableTexts, SetGermanTableTexts}, settings);
}

// The entries German leaves to the language applied before it.
const std::vector<UntouchedEntry> NotSetByGerman = {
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

// Some German texts are built from other entries without a space, such as "für" followed by the
// impact title. The rain accuracy note takes German's English-worded rain title, "Rainfall Noise
// Prediction".
TEST(GermanTexts, QuotedTextsStandAsQuoted)
{
    const TInterfaceTexts t = EnglishThenGerman();
    ExpectReport(t.ReportTexts,
                 {"Berechnung der Luftschalldämmung", "Fehlerspanne ist generell innerhalb ",
                  "Fehlerspanne fürTrittschallberechnung ist generell innerhalb ",
                  "Fehlerspanne fürRainfall Noise Prediction ist generell innerhalb ", "Projektname",
                  "Projekt-Nr.", "Datum", "Dateiname", "Seiten-Nr.", "Initialen", "Bemerkungen"});
    const QuotedText cases[] = {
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
    };
    ExpectQuotedTexts(cases);
}

// With no English applied first, these English words must come from German itself or, for unit
// labels, from start-up.
TEST(GermanTexts, KeepsTheEnglishWordingWhereItHasNoGermanText)
{
    const TInterfaceTexts fresh = Applied(MetricStartUp(), {SetGermanTableTexts});
    const QuotedText cases[] = {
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
    ExpectQuotedTexts(cases);
}

TEST(GermanTexts, EntriesGermanDoesNotSetKeepThePreviousLanguage)
{
    // Over English these entries read as English; with German applied first they stay empty.
    ExpectUntouchedEntriesKeepThePreviousLanguage(SetGermanTableTexts, NotSetByGerman, MetricStartUp());
    const TInterfaceTexts afterEnglish = EnglishThenGerman();
    const TInterfaceTexts first = Applied(MetricStartUp(), {SetGermanTableTexts});
    for (int i = 0; i < 4; ++i) {
        // The accuracy hints come only from English: filled over English, empty when German is
        // applied first.
        EXPECT_FALSE(afterEnglish.AccuracyTexts[i].empty());
        EXPECT_TRUE(first.AccuracyTexts[i].empty());
    }
    // German must not rename panel 5.
    ExpectPanelNameKept(SetGermanTableTexts, 5, MetricStartUp());
}

TEST(GermanTexts, SettingsChooseAxisTitlesAndJoistNumbers)
{
    EXPECT_EQ(EnglishThenGerman(Settings(0)).txtCurrentTLAxisTitle, "Schalldämm-Maß (dB)");
    // Under standard 1 the axis title stays English while the reference curve keeps German's name.
    EXPECT_EQ(EnglishThenGerman(Settings(1)).txtCurrentTLAxisTitle, "Transmission Loss (dB)");
    EXPECT_EQ(EnglishThenGerman(Settings(1)).txtReferenceCurve, "Referenzkurve");

    // This run continues on an English-then-German table, where each rain level type replaces the
    // title the previous call left.
    ExpectPowerLevelTitles(SetGermanTableTexts,
                           {"Schallintensitätspegel (dB)", "Schallleistungspegel (Input dB)",
                            "Schallleistungspegel (Output dB)", "Schalldruckpegel (Lprev dB)"},
                           EnglishThenGerman());

    EXPECT_EQ(EnglishThenGerman().txtJoistWidthMustGreaterThan,
              "Balkenbreite muss größer sein als 19  mm und kleiner sein als 300  mm ");
    // The imperial table is built by hand: a metric start-up table with only the thickness label
    // changed, since the joist messages read just that label and the factor.
    TInterfaceTexts imperial = MetricStartUp();
    imperial.txtUnitThickness = " in ";
    SetGermanTableTexts(imperial, Settings(0, 3, 39.37));
    EXPECT_EQ(imperial.txtJoistWidthMustGreaterThan,
              "Balkenbreite muss größer sein als 1  in und kleiner sein als 12  in ");
}

TEST(GermanTexts, ApplyingTwiceGivesTheSameTable)
{
    ExpectApplyingTwiceChangesNothing(SetGermanTableTexts, EnglishThenGerman());
}
