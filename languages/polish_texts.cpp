#include "languages/polish_texts.h"

#include "languages/table_helpers.h"

#include <string>
#include <utility>

namespace {

using T = TInterfaceTexts;

// The entries Polish sets to a fixed text.
// clang-format off
const std::pair<std::string T::*, const char*> Literals[] = {
    {&T::txtDensity, "Gęstość"},
    {&T::txtFlowResistivity, "Opór przepływu  "},
    {&T::txtYoungsModulus, "Moduł Younga "},
    {&T::txtSurfaceMass, "Masa powierzchniowa "},
    {&T::txtCriticalFreq, "Częstotliwość koincydencji "},
    {&T::txtMassAirMass, "Częstotliwość rezonansowa "},
    {&T::txtFloorCover, "Wykładzina podłogowa"},
    {&T::txtDilitationalResonance, "dilitational resonance"},
    {&T::txtThickness, "Grubość"},
    {&T::txtDamping, "Tłumienie"},
    {&T::txtInfill, "Wypełnienie"},
    {&T::txtNumberLinings, "Liczba warstw"},
    {&T::txtCeiling, "Sufit"},
    {&T::txtLeakArea, "Powierzchnia nieszczelności  "},
    {&T::txtPanelArea, "Powierzchnia przegrody  "},
    {&T::txtSoundInsulationPrediction, "Izolacyjność akustyczna od dźwięków powietrznych"},
    {&T::txtImpactSoundPrediction, "Izolacyjność akustyczna od dźwięków uderzeniowych"},
    {&T::txtRainfallNoisePrediction, "Poziom hałasu deszczu"},
    {&T::txtPanelSize, "Wymiary przegrody "},
    {&T::txtCaptionConstruction, "Nazwa przegrody"},
    {&T::txtInputCaption, "Wprowadź nazwę"},
    {&T::txtPleaseInputElementArea, "Podaj powierzchnię elementu"},
    {&T::txtArea, "Powierzchnia"},
    {&T::txtCompositeTLCalculator, "Kalkulator izolacyjności przegrody złożonej"},
    {&T::txtCompositeTL, "Izolacyjność przegrody złożonej"},
    {&T::txtCompositeTransmissionLossCalculation, "Obliczenie izolacyjności przegrody złożonej"},
    {&T::txtFrequencyHz, "częstotliwość (Hz)"},
    {&T::txtNormalisedImpactSoundPressureLevelDB, "Znormalizowany poziom dźwięków uderzeniowych (dB)"},
    {&T::txtRainfall, "Opad deszczu"},
    {&T::txtDropDiameter, "Średnica kropli"},
    {&T::txtRainVelocity, "Prędkość kropli"},
    {&T::txtSoundPowerLevelOutputDB, " Poziom mocy akustycznej (wyjście dB)"},
    {&T::txtSoundPowerLevelInputDB, " Poziom mocy akustycznej (wejście dB)"},
    {&T::txtSoundPowerLevelDB, "Poziom mocy akustycznej (dB)"},
    {&T::txtSoundIntensityLevelDB, " Poziom natężenia akustycznego (dB)"},
    {&T::txtSoundPressureLevelLprevDB, " Poziom ciśnienia akustycznego (Lprev dB)"},
    {&T::txtWarningRandomSelectionFrameType, "Uwaga: losowy wybór typu obramowania"},
    {&T::txtFirstPane, "Pierwsza szyba"},
    {&T::txtSecondPane, "Druga szyba"},
    {&T::txtThirdPane, "Trzecia szyba"},
    {&T::txtLaboratoryRainfallISO14018, " Opad deszczu, wg (ISO 140-18)"},
    {&T::txtNaturalRain, " Zwykły opad deszczu"},
    {&T::txtXANRain, " Deszcz XAN"},
    {&T::txtSystemDescription, "Opis przegrody"},
    {&T::txtMassAirMassResonantFrequency, "Częstotliwość rezonansowa masa-powietrze-masa"},
    {&T::txtCavity, "Pustka powietrzna"},
    {&T::txtStuds, "słupki"},
    {&T::txtLayer, " Warstwa "},
    {&T::txtConnTimberStud, "Kołek drewniany"},
    {&T::txtConnStaggeredStud, "Mocowania naprzemienne"},
    {&T::txtConnTimberStudResilRail, "Kołek drewniany + elastyczna szyna/pręt"},
    {&T::txtConnSteelStud, "Mocowanie stalowe"},
    {&T::txtConnStaggeredSteelStud, "Mocowanie stalowe naprzemienne"},
    {&T::txtConnSteelStudResilRail, "Mocowanie stalowe + sprężysta szyna/pręt"},
    {&T::txtConnPointConnections, "Połączenia punktowe"},
    {&T::txtConnDoubleTimberStud, "Podwójny kołek dewniany"},
    {&T::txtConnDoubleSteelStud, "Podwójne mocowanie metalowe"},
    {&T::txtConnRubberIsolationClipTimber, "Kołek drewniany z gumowym zatrzaskiem"},
    {&T::txtConnRubberIsolationClipSteel, "Mocowanie stalowe z gumowym zatrzaskiem"},
    {&T::txtConnAcousticStud, "Akustyczne mocowanie"},
    {&T::txtConnSolidJoistTimberTwinaplate, "Legary pełne (drewno/Twinaplate)"},
    {&T::txtConnSuspendedLightSteelGrid, "Podwieszany ruszt stalowy"},
    {&T::txtConnRubberIsolationClip, "Gumowy zatrzask izolacyjny"},
    {&T::txtConnZGirt, "Rygiel Z"},
    {&T::txtConnNoCeiling, "Brak sufitu"},
    {&T::txtConnSeparateJoists, "Oddzielne legary"},
    {&T::txtConnKineticsRIMSystem, "Kinetics RIM System"},
    {&T::txtConnSteelSpringHanger, "Steel Spring Hanger"},
    {&T::txtConnResilientBattenSteelRail, "Resilient batten and steel rail"},
    {&T::txtRoomVolume, "Kubatura pomieszczenia"},
    {&T::txtReveberationTime, "Czas pogłosu"},
    {&T::txtTransmissionLossDB, "Tłumienność skrośna TL (dB)"},
    {&T::txtSoundReductionIndexDB, "Wskaźnik izolacyjności akustycznej (dB)"},
    {&T::txtSaveAs, "Zapisz jako"},
    {&T::txtSavePDF, "Zapisz jako PDF"},
    {&T::txtChangeRainType, "Zmień typ deszczu"},
    {&T::txtHelp, "Pomoc"},
    {&T::txtCancel, "Anuluj"},
    {&T::txtCalculate, "Oblicz"},
    {&T::txtSave, "Zapisz"},
    {&T::txtJoists, "Legary"},
    {&T::txtJoistWidth, "Szerokość legarów"},
    {&T::txtJoistDepth, "Wysokość legarów"},
    {&T::txtJoistSpacing, "Rozstaw legarów"},
    {&T::txtJoistProperties, "Właściwości legarów"},
    {&T::txtAirgap, "Przerwa powietrzna"},
    {&T::txtStudSpacing, "Rozstaw słupków"},
    {&T::txtMinimumAirGap3mm, "Minimalna przerwa powietrzna to 3mm"},
    {&T::txtTheCompositeTLCalculatorFullAll, "Kalkulator TL jest pełen.\nWszystkie 14 rzędów zawierają dane."},
    {&T::txtTheElementNameMaximumNumberCharacters, "Nazwa elementu nie może przekroczyć 13 znaków"},
    {&T::txtWarningNumberItemsCannotExceed, "Uwaga: ilość elementów nie może przekroczyć "},
    {&T::txtMustGreaterThan, " musi być większe od"},
    {&T::txtMustGreaterThanZero, " musi być większe od zera"},
    {&T::txtMustNotNegative, " nie może być ujemne"},
    {&T::txtWith, "z "},
    {&T::txtOf, ""},
    {&T::txtFloorCoversNotYetValidatedLight, "Wykładziny nie bierze się pod uwagę"},
    {&T::txtRibPeriod, "Rib period"},
    {&T::txtRibHeight, "Rib height"},
    {&T::txtCompositeSteelFloor, "Composite Steel Floor"},
    {&T::txtPanelMode11, "Panel Mode (1,1) "},
    {&T::txtMaterialProperties, "Właściwości materiału"},
    {&T::txtSoundSource, "Źródło dźwięku"},
    {&T::txtWhiteNoise, "Szum biały"},
    {&T::txtPinkNoise, "Szum różowy"},
    {&T::txtOtherWaveFile, "Inny plik dźwiękowy"},
    {&T::txtMicLine, "Wejście mikrofonu/linia"},
    {&T::txtTappingMachine, "Stukacz normowy"},
    {&T::txtRainNoise, "Hałas deszczu"},
    {&T::txtOutputGainDB, "Wzmocnienie wyjścia (dB)"},
    {&T::txtOK, "OK"},
    {&T::txtProperties, "Właściwości"},
    {&T::txtReset, "Resetuj"},
    {&T::txtUnitFlowResistivity, " Pa.s/m2"},
    {&T::txtConnResilientClipChannel, "Sprężysty zatrzask lub kanał"},
    {&T::txtLaminate, "Laminat"},
    {&T::txtOrthotropicRatio, "Orthotropic Ratio"},
    {&T::txtIsotropic, "Isotropic"},
    {&T::txtOrthotropic, "Orthotropic"},
    {&T::txtElasticCore, "Elastic core"},
    {&T::txtInelasticCore, "Inelastic core"},
    {&T::txtCorrugated, "Corrugated"},
    {&T::txtRegionChina, "Chiny"},
    {&T::txtRegionFrance, "Francja"},
    {&T::txtRegionGermany, "Niemcy"},
    {&T::txtRegionIndia, "Indie"},
    {&T::txtRegionItaly, "Włochy"},
    {&T::txtRegionNewZealand, "Nowa Zelandia"},
    {&T::txtRegionPoland, "Polska"},
    {&T::txtRegionSpain, "Hiszpania"},
    {&T::txtRegionSweden, "Szwecja"},
};
// clang-format on

// The entries Polish gives their English wording (place names it keeps in English).
const TextEntry EnglishWording[] = {
    &T::txtRegionAustralia, &T::txtRegionCanada,  &T::txtRegionChile,
    &T::txtRegionHongKong,  &T::txtRegionUK,      &T::txtRegionUS,
    &T::txtRegionBelgium,   &T::txtRegionTheNetherlands, &T::txtRegionKorea,
};

} // namespace

void SetPolishTableTexts(TInterfaceTexts& t, const LanguageSettings& s)
{
    SetEnglishWording(t, s, EnglishWording);
    for (const auto& [entry, text] : Literals)
        t.*entry = text;

    // The reference curve has a text only under ISO 717.
    if (s.EvaluationStandard == 1) {
        t.txtCurrentTLAxisTitle = t.txtTransmissionLossDB;
    } else {
        t.txtCurrentTLAxisTitle = t.txtSoundReductionIndexDB;
        t.txtReferenceCurve = "Krzywa odniesienia";
    }
    ChooseCurrentPowerLevelTitle(t, s.RainLevelType);

    t.txtSaveCopy = t.txtSave;
    t.txtHelp2 = t.txtHelp;
    t.txtFlowResistivityCopy = t.txtFlowResistivity;

    const std::string minimum = JoistWidthLimit(0.019, s.LengthFactor);
    const std::string maximum = JoistWidthLimit(0.3, s.LengthFactor);
    t.txtJoistWidthMustGreaterThan = "Szerokość legarów musi być większa od " + minimum + " " +
                                     t.txtUnitThickness + "i mniejsza niż " + maximum + " " +
                                     t.txtUnitThickness;
    t.txtZGirtJoistSelectedJoistWidth =
        "Legary Z zaznaczone. Szerokość legarów wynosi teraz " + minimum + " " + t.txtUnitThickness;
    t.txtPleaseNoteLessAccurateThick = "Uwaga: " + t.txtImpactSoundPrediction +
                                       " jest mniej dokładna dla grubych i lekkich podłóg.";
    t.txtTripleGlazingNotValidatedGlazingThickness =
        "Potrójne szklenia nie zostały dopuszczone przy całkowitej szerokości > 150mm.\r"
        " Traktuj wyniki ostrożnie";

    const std::string& laboratory = t.txtLaboratoryRainfallISO14018;
    t.txtWouldLikeChangeLaboratoryRainfall = "Czy chcesz zmienić na " + laboratory + "?";
    t.txtWouldLikeChangeNaturalRain = "Czy chcesz zmienić na " + t.txtNaturalRain + "?";
    t.txtRainTypeNote = laboratory + " obejmuje krople takiego samego rozmiaru.\n\nPowierzchnia " +
                        laboratory + " jest znormalizowana do ";

    for (int panel = 1; panel <= 3; ++panel)
        t.PanelNames[panel] = "Panel " + std::to_string(panel);
    t.AccuracyTexts[0] = "Estimated Accuracy Good";
    t.AccuracyTexts[1] = "Estimated Accuracy Moderate";
    t.AccuracyTexts[2] = "Estimated Accuracy Poor";
    t.AccuracyTexts[3] = "Estimated Accuracy Unknown";

    TPrintOut& r = t.ReportTexts;
    r.Title = t.txtSoundInsulationPrediction;
    r.AccuracyNote = "Zakres bledu jest na ogól w zakresie ";
    r.ImpactAccuracyNote = "Zakres błędu dla " + t.txtImpactSoundPrediction + "  jest na ogół w zakresie ";
    r.RainAccuracyNote = "Zakres błędu dla " + t.txtRainfallNoisePrediction + " jest na ogół w zakresie ";
    r.JobName = "Nazwa projektu";
    r.JobNo = "Numer projektu";
    r.Date = "Data";
    r.FileName = "Nazwa pliku";
    r.PageNo = "Nr strony";
    r.Initials = "Inicjały";
    r.Notes = "Notatki";
}
