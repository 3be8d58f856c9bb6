/*
 * Checks the Polish interface table against quoted texts. The tests cover the exact strings it
 * sets, a sample of the entries it leaves as the previous language had them, and that it fills no
 * entry the English table leaves unset. They also cover how the settings pick axis titles and
 * joist-limit numbers, and that applying it after French and English leaves no French behind. Each
 * test builds a TInterfaceTexts through the shared fixture helpers and compares it with written
 * expectations. The quoted strings, including their leading, trailing and doubled spaces, are
 * therefore the contract for the Polish table.
 */
#include "languages/french_texts.h"
#include "languages/polish_texts.h"
#include "language_texts_fixture.h"

using namespace language_texts;

TEST(PolishTexts, QuotedTextsStandAsQuoted)
{
    // This is the same table that the last test compares the French, English, Polish chain
    // against, so both tests rest on one base.
    const TInterfaceTexts t = OverEnglish(SetPolishTableTexts);
    // The error-range lines end in a space, and the impact line has two spaces before "jest";
    // those spaces are part of the expected text, so trimming any of them in the table fails here.
    ExpectReport(
        t.ReportTexts,
        {"Izolacyjność akustyczna od dźwięków powietrznych", "Zakres bledu jest na ogól w zakresie ",
         "Zakres błędu dla Izolacyjność akustyczna od dźwięków uderzeniowych  jest na ogół w zakresie ",
         "Zakres błędu dla Poziom hałasu deszczu jest na ogół w zakresie ", "Nazwa projektu",
         "Numer projektu", "Data", "Nazwa pliku", "Nr strony", "Inicjały", "Notatki"});
    // Each pair holds an entry and the text it must have. The joist messages carry the metric
    // limits 19 and 300 mm; the imperial 1 and 12 in are checked in
    // SettingsChooseTitlesAndJoistNumbers. Panel slots 1 and 3 are set, while slot 4 is checked as
    // kept in the next test.
    const QuotedText cases[] = {
        {t.txtRainfallNoisePrediction, "Poziom hałasu deszczu"},
        {t.PanelNames[1], "Panel 1"},
        {t.PanelNames[3], "Panel 3"},
        {t.txtLayer, " Warstwa "},
        {t.txtMaterialProperties, "Właściwości materiału"},
        {t.txtThickness, "Grubość"},
        {t.txtNumberLinings, "Liczba warstw"},
        {t.txtFrequencyHz, "częstotliwość (Hz)"},
        {t.txtNormalisedImpactSoundPressureLevelDB, "Znormalizowany poziom dźwięków uderzeniowych (dB)"},
        {t.txtZGirtJoistSelectedJoistWidth, "Legary Z zaznaczone. Szerokość legarów wynosi teraz 19  mm "},
        {t.txtJoistWidthMustGreaterThan,
         "Szerokość legarów musi być większa od 19  mm i mniejsza niż 300  mm "},
        {t.txtPleaseNoteLessAccurateThick,
         "Uwaga: Izolacyjność akustyczna od dźwięków uderzeniowych jest mniej dokładna dla grubych i "
         "lekkich podłóg."},
        {t.txtTripleGlazingNotValidatedGlazingThickness,
         "Potrójne szklenia nie zostały dopuszczone przy całkowitej szerokości > 150mm.\r Traktuj wyniki "
         "ostrożnie"},
        {t.txtMinimumAirGap3mm, "Minimalna przerwa powietrzna to 3mm"},
        {t.txtTheCompositeTLCalculatorFullAll,
         "Kalkulator TL jest pełen.\nWszystkie 14 rzędów zawierają dane."},
        {t.txtTheElementNameMaximumNumberCharacters, "Nazwa elementu nie może przekroczyć 13 znaków"},
        {t.txtWarningNumberItemsCannotExceed, "Uwaga: ilość elementów nie może przekroczyć "},
        {t.txtMustGreaterThan, " musi być większe od"},
        {t.txtMustGreaterThanZero, " musi być większe od zera"},
        {t.txtMustNotNegative, " nie może być ujemne"},
        {t.txtWith, "z "},
        {t.txtOf, ""},
        {t.txtFloorCoversNotYetValidatedLight, "Wykładziny nie bierze się pod uwagę"},
        {t.txtLaboratoryRainfallISO14018, " Opad deszczu, wg (ISO 140-18)"},
        {t.txtNaturalRain, " Zwykły opad deszczu"},
        {t.txtXANRain, " Deszcz XAN"},
        {t.txtWouldLikeChangeLaboratoryRainfall, "Czy chcesz zmienić na  Opad deszczu, wg (ISO 140-18)?"},
        {t.txtWouldLikeChangeNaturalRain, "Czy chcesz zmienić na  Zwykły opad deszczu?"},
        {t.txtRainTypeNote,
         " Opad deszczu, wg (ISO 140-18) obejmuje krople takiego samego rozmiaru.\n\nPowierzchnia  Opad "
         "deszczu, wg (ISO 140-18) jest znormalizowana do "},
        {t.txtChangeRainType, "Zmień typ deszczu"},
        {t.txtSavePDF, "Zapisz jako PDF"},
        {t.txtSaveCopy, "Zapisz"},
        {t.txtHelp2, "Pomoc"},
        {t.txtUnitFlowResistivity, " Pa.s/m2"},
        {t.txtConnResilientClipChannel, "Sprężysty zatrzask lub kanał"},
        {t.txtLaminate, "Laminat"},
        {t.txtOtherWaveFile, "Inny plik dźwiękowy"},
        {t.txtMicLine, "Wejście mikrofonu/linia"},
        // Terms Polish keeps in English.
        {t.AccuracyTexts[0], "Estimated Accuracy Good"},
        {t.AccuracyTexts[1], "Estimated Accuracy Moderate"},
        {t.AccuracyTexts[2], "Estimated Accuracy Poor"},
        {t.AccuracyTexts[3], "Estimated Accuracy Unknown"},
        {t.txtRibPeriod, "Rib period"},
        {t.txtRibHeight, "Rib height"},
        {t.txtDilitationalResonance, "dilitational resonance"},
        {t.txtCompositeSteelFloor, "Composite Steel Floor"},
        {t.txtPanelMode11, "Panel Mode (1,1) "},
        {t.txtOrthotropicRatio, "Orthotropic Ratio"},
        {t.txtIsotropic, "Isotropic"},
        {t.txtCorrugated, "Corrugated"},
        {t.txtInelasticCore, "Inelastic core"},
        {t.txtConnKineticsRIMSystem, "Kinetics RIM System"},
        {t.txtConnSteelSpringHanger, "Steel Spring Hanger"},
        {t.txtConnResilientBattenSteelRail, "Resilient batten and steel rail"},
        // Region names: some Polish, the rest English.
        {t.txtRegionPoland, "Polska"},
        {t.txtRegionNewZealand, "Nowa Zelandia"},
        {t.txtRegionSweden, "Szwecja"},
        {t.txtRegionKorea, "Korea"},
        {t.txtRegionTheNetherlands, "The Netherlands"},
    };
    ExpectQuotedTexts(cases);
}

// Each UntouchedEntry pairs a member pointer with the English text it should still hold after
// Polish runs; the helper is given ThicknessLabelOnly as its starting table.
TEST(PolishTexts, EntriesPolishDoesNotSetKeepThePreviousLanguage)
{
    // A sample of the entries Polish leaves alone, with their English texts.
    const UntouchedEntry untouched[] = {
        {&T::txtPaste2, "Paste"},
        {&T::txtConnMasonFSNFloatingFloor, "Mason FSN floating floor mount"},
        {&T::txtSource, "Source"},
        {&T::txtCategory, "Category"},
        {&T::txtRestoreFactoryQuestion1, "Glazing"},
        {&T::txtRestoreFactoryQuestion2, "Porous Material"},
        {&T::txtCarpet, "Carpet"},
        {&T::txtRegionMiddleEast, "Middle East"},
        {&T::txtTrue, "True"},
    };
    ExpectUntouchedEntriesKeepThePreviousLanguage(SetPolishTableTexts, untouched, ThicknessLabelOnly());
    // Panel slot 4 is the one checked as left alone by Polish, unlike slots 1 and 3, which the
    // quoted cases show renamed.
    ExpectPanelNameKept(SetPolishTableTexts, 4);
}

TEST(PolishTexts, SetsNoEntryEnglishLeavesUnset)
{
    // Both tables start from the same fresh table, so any entry English leaves equal to the fresh
    // value can be compared directly with what Polish does to it.
    const TInterfaceTexts fresh = ThicknessLabelOnly();
    const TInterfaceTexts english = Applied(fresh, {SetEnglishTableTexts});
    const TInterfaceTexts polish = Applied(fresh, {SetPolishTableTexts});
    for (const auto& e : InterfaceTextEntries()) {
        // Only entries English leaves untouched are checked: Polish must leave each of them
        // untouched as well, so it never fills a slot English has no wording for. e.Name labels a
        // failure.
        if (english.*e.Text == fresh.*e.Text) {
            EXPECT_EQ(polish.*e.Text, fresh.*e.Text) << e.Name;
        }
    }
}

TEST(PolishTexts, SettingsChooseTitlesAndJoistNumbers)
{
    // The first title is the sound reduction index axis and the second the transmission loss axis;
    // the reference curve title is also in Polish.
    ExpectAxisTitlesAndIsoReferenceCurve(SetPolishTableTexts, "Wskaźnik izolacyjności akustycznej (dB)", "Tłumienność skrośna TL (dB)",
                                         "Krzywa odniesienia");

    // Each Polish power-level title begins with a space. The table applied over English is passed
    // as the base the titles are read against.
    ExpectPowerLevelTitles(SetPolishTableTexts,
                           {" Poziom natężenia akustycznego (dB)", " Poziom mocy akustycznej (wejście dB)",
                            " Poziom mocy akustycznej (wyjście dB)",
                            " Poziom ciśnienia akustycznego (Lprev dB)"},
                           OverEnglish(SetPolishTableTexts));

    // With imperial settings the limits read 1 and 12 in, where the metric texts above read 19 and
    // 300 mm.
    ExpectImperialJoistMessages(SetPolishTableTexts,
                                "Legary Z zaznaczone. Szerokość legarów wynosi teraz 1  in ",
                                "Szerokość legarów musi być większa od 1  in i mniejsza niż 12  in ");
}

TEST(PolishTexts, FrenchThenEnglishThenPolishLeavesNoFrench)
{
    // French goes first, so an entry that both English and Polish left alone would still hold
    // French; matching the table applied over English alone shows that none does.
    const TInterfaceTexts t =
        Applied(ThicknessLabelOnly(), {SetFrenchTableTexts, SetEnglishTableTexts, SetPolishTableTexts});
    ExpectSameTexts(t, OverEnglish(SetPolishTableTexts));
    // The report's Notes entry must end up Polish rather than the French value applied at the
    // start of the chain.
    EXPECT_EQ(t.ReportTexts.Notes, "Notatki");
}
