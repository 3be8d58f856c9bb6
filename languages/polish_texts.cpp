/*
 * Fills the interface text table for Polish, which is applied as a complete language and so writes
 * its own texts rather than leaning on a language beneath. SetPolishTableTexts first gives nine
 * region names their English wording. It then copies a long member-pointer table of fixed Polish
 * texts. Only after that does it derive the remaining entries by concatenating ones already
 * written with values from LanguageSettings: evaluation standard, rain level type, program version
 * and release, and length factor. The derived texts read the table's Polish words, so this order
 * of steps must be kept.
 */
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
    {&T::txtAbsorptionList, "Lista materiałów pochłaniających"},
    {&T::txtAbsorptionThickness, "Grubość warstwy pochłaniającej"},
    {&T::txtAbsorptiveFacing, "Okładzina pochłaniająca "},
    {&T::txtAccording, "Według "},
    {&T::txtAdjustRegionSettings, "Dostosuj ustawienia regionu"},
    {&T::txtAdjustUserListFileLocations, "Dostosuj położenie plików list użytkownika"},
    {&T::txtAdvanced, "zaawansowane"},
    {&T::txtAllRegions, "Wszystkie regiony"},
    {&T::txtAlwaysShowMessage, "Zawsze pokazuj ten komunikat"},
    {&T::txtAreSureWantRestoreFactorySettings, "Czy na pewno przywrócić ustawienia fabryczne listy:"},
    {&T::txtAreSureWantRestoreFactorySettings2, "Czy na pewno przywrócić ustawienia fabryczne WSZYSTKICH plików?"},
    {&T::txtArea2, "Pole"},
    {&T::txtAutomaticTimberJoistsZGirt, "Automatycznie (legary drewniane lub rygle Z)"},
    {&T::txtBaseFloorType, "Typ stropu nośnego"},
    {&T::txtCalculate2, "Oblicz"},
    {&T::txtCalculators, "Kalkulatory"},
    {&T::txtCannotDeleteLastItem, "Nie można usunąć ostatniej pozycji"},
    {&T::txtCaptionConstruction2, "Nazwa przegrody zachowanej do porównania:"},
    {&T::txtCavityAbsorption, "Pochłanianie komory"},
    {&T::txtChart, "Wykres"},
    {&T::txtChooseTexture, "Wybierz fakturę"},
    {&T::txtClearAllDataFromCompositeTL, "Usunąć wszystkie dane z kalkulatora izolacyjności przegrody złożonej?"},
    {&T::txtClearData, "Usuń dane"},
    {&T::txtClose, "Zamknij"},
    {&T::txtColour, "Kolor"},
    {&T::txtConstant, "Stała"},
    {&T::txtCopy, "Kopiuj"},
    {&T::txtCopyAll, "Kopiuj wszystko"},
    {&T::txtCopyPanel1ToPanel2, "Kopiuj parametry panelu 1 do panelu 2"},
    {&T::txtCopyPanel1ToPanel3, "Kopiuj parametry panelu 1 do panelu 3"},
    {&T::txtCopyPanel2ToPanel1, "Kopiuj parametry panelu 2 do panelu 1"},
    {&T::txtCopyPanel2ToPanel3, "Kopiuj parametry panelu 2 do panelu 3"},
    {&T::txtCopyPanel3ToPanel1, "Kopiuj parametry panelu 3 do panelu 1"},
    {&T::txtCopyPanel3ToPanel2, "Kopiuj parametry panelu 3 do panelu 2"},
    {&T::txtCopySelectedRow, "Kopiuj zaznaczony wiersz"},
    {&T::txtCopySideAToSideB, "Kopiuj parametry strony A do strony B"},
    {&T::txtCopySideBToSideA, "Kopiuj parametry strony B do strony A"},
    {&T::txtCore, "Rdzeń"},
    {&T::txtCoreType, "Typ rdzenia"},
    {&T::txtCorrugations, "Fałdy"},
    {&T::txtCount, "Liczba"},
    {&T::txtCustom, "Własne"},
    {&T::txtCustomJoists, "Legary użytkownika"},
    {&T::txtDelete, "Usuń"},
    {&T::txtDeleteLine, "Usuń wiersz"},
    {&T::txtDetails, "Szczegóły"},
    {&T::txtDimensions, "Wymiary"},
    {&T::txtDisplay, "Wyświetl"},
    {&T::txtDoWantReplace, "Czy chcesz zastąpić "},
    {&T::txtDuplicateSelectedItem, "Powiel zaznaczoną pozycję"},
    {&T::txtEdit, "Edycja"},
    {&T::txtElement, "Element"},
    {&T::txtEquation, "Równanie"},
    {&T::txtEstimatedFacadeShapeLevelDifference, "Szacowana poprawka na kształt fasady"},
    {&T::txtExit, "Zakończ"},
    {&T::txtExitClearData, "Zakończ i usuń dane"},
    {&T::txtExpertMode, "Tryb eksperta!"},
    {&T::txtExport, "Eksportuj"},
    {&T::txtExportSelectedItem, "Eksportuj zaznaczoną pozycję..."},
    {&T::txtFile, "Plik"},
    {&T::txtFiles, "pliki"},
    {&T::txtFlat, "Płaska"},
    {&T::txtFlexuralRigidity, "sztywność zginania"},
    {&T::txtFloorCoverList, "Lista wykładzin podłogowych"},
    {&T::txtFloorCoverThickness, "Grubość wykładziny"},
    {&T::txtFrequency, "Częstotliwość"},
    {&T::txtGlazingList, "Lista przeszkleń"},
    {&T::txtHeavyWeight, "Ciężka"},
    {&T::txtHelpAboutOrvel, "Informacje o programie Orvel"},
    {&T::txtHide, "Ukryj"},
    {&T::txtImpactPredictionNotAccurateNonIsotropic, "Obliczenia dźwięków uderzeniowych są niedokładne dla stropów nieizotropowych"},
    {&T::txtImport, "Importuj"},
    {&T::txtImportItemS, "Importuj pozycje..."},
    {&T::txtIncidentAngleDeg, "Kąt padania °"},
    {&T::txtInputCaption2, "Nazwa porównania"},
    {&T::txtInsert, "Wstaw"},
    {&T::txtInsulationMaterials, "Materiały izolacyjne"},
    {&T::txtItemS, "pozycji"},
    {&T::txtJoistDephLinkedAirGapDepth, "Wysokość legarów jest powiązana z grubością przerwy powietrznej.  Wysokość legarów nie zostanie zaktualizowana."},
    {&T::txtJoistLength, "Długość legarów"},
    {&T::txtKeepData, "Zachowaj dane"},
    {&T::txtLatestRelease, "Najnowsza wersja to "},
    {&T::txtLeakDepthMustGreaterThanZero, "Głębokość nieszczelności musi być większa od zera"},
    {&T::txtLightWeight, "Lekka"},
    {&T::txtLinkJoistDepthAirgap, "Powiąż wysokość z przerwą"},
    {&T::txtList, " lista"},
    {&T::txtLocked, "Zablokowane "},
    {&T::txtLossFactor, "Współczynnik strat"},
    {&T::txtMaterialRegionProperties, "Regiony materiału"},
    {&T::txtMaterialType, "Typ materiału "},
    {&T::txtMaterials, "Materiały"},
    {&T::txtMaterialsList, "Lista materiałów"},
    {&T::txtMaximumNumberItemsCanImported, "Maksymalna liczba pozycji do zaimportowania:"},
    {&T::txtModulus, "Moduł"},
    {&T::txtMoveDown, "Przesuń w dół"},
    {&T::txtMoveSelectedItemDownList, "Przesuń zaznaczoną pozycję w dół listy"},
    {&T::txtMoveSelectedItemUpList, "Przesuń zaznaczoną pozycję w górę listy"},
    {&T::txtMoveUp, "Przesuń w górę"},
    {&T::txtName, "Nazwa"},
    {&T::txtNaturalRainComprisesRangeDifferentDrop, "Zwykły opad deszczu obejmuje krople różnej wielkości.\n\nPowierzchnia zwykłego opadu deszczu jest równa powierzchni dachu."},
    {&T::txtNextTimeCompositeTLCalculatorOpened, "Przy następnym otwarciu kalkulatora izolacyjności przegrody złożonej\nrozpocznie się nowe obliczenie"},
    {&T::txtObsolete, "Wycofane"},
    {&T::txtOctaveBandCentreFrequencyHz, "Częstotliwość środkowa pasma oktawowego (Hz)"},
    {&T::txtOpen, "Otwórz"},
    {&T::txtOrvel, "Orvel"},
    {&T::txtOrvelAbsorptionFile, "Plik materiałów pochłaniających ORVEL"},
    {&T::txtOrvelFloorCoversFile, "Plik wykładzin podłogowych ORVEL"},
    {&T::txtOrvelGlazingFile, "Plik przeszkleń ORVEL"},
    {&T::txtOrvelMaterialsEditor, "Edytor materiałów ORVEL"},
    {&T::txtOrvelMaterialsFile, "Plik materiałów ORVEL"},
    {&T::txtOrvelProfilesFile, "Plik profili ORVEL"},
    {&T::txtOrvelProtected, "Chronione przez Orvel "},
    {&T::txtOutdoorIndoorSoundTransmissionCalculation, "Obliczenie przenikania dźwięku z zewnątrz do wnętrza"},
    {&T::txtOverall, "Łącznie"},
    {&T::txtOverallDepth, "Całkowita wysokość"},
    {&T::txtOverallWidth, "Całkowita szerokość"},
    {&T::txtPDFSaveAs, "Zapisz PDF jako"},
    {&T::txtPaste, "Wklej"},
    {&T::txtPlateauHeight, "Wysokość plateau"},
    {&T::txtPoissonsRatio, "Liczba Poissona"},
    {&T::txtPrint, "Drukuj"},
    {&T::txtPrintPDF, "Drukuj do pliku PDF"},
    {&T::txtPrintPreview, "Podgląd wydruku"},
    {&T::txtPrinterSetup, "Ustawienia drukarki"},
    {&T::txtProfile, "Profil"},
    {&T::txtProfileList, "Lista profili"},
    {&T::txtReceiver, "Odbiornik"},
    {&T::txtReceiverProperties, "Właściwości odbiornika"},
    {&T::txtRedo, "Przywróć"},
    {&T::txtReductionImpactSound, "Zmniejszenie poziomu uderzeniowego"},
    {&T::txtReductionImpactSound2, "Zmniejszenie poziomu uderzeniowego"},
    {&T::txtRegionSettings, "Ustawienia regionu"},
    {&T::txtRegions, "Regiony"},
    {&T::txtRestoreAllOrvelFactoryFiles, "Przywróć wszystkie pliki fabryczne ORVEL"},
    {&T::txtRestoreFromBackUpFile, "Przywróć: z kopii zapasowej"},
    {&T::txtRestoreOrvelFactoryFiles, "Przywróć: pliki fabryczne Orvel"},
    {&T::txtReturnOrvel, "Powrót do ORVEL"},
    {&T::txtReturnOrvelClearAllData, "Wróć do strony Orvel i usuń wszystkie dane"},
    {&T::txtReturnOrvelKeepData, "Wróć do strony Orvel bez usuwania danych"},
    {&T::txtRibValley, "Szerokość doliny"},
    {&T::txtRibWidth, "Szerokość żebra"},
    {&T::txtRoof, "Dach"},
    {&T::txtSTCRwToggle, "przełącz STC / Rw"},
    {&T::txtSaveAs2, "Zapisz jako..."},
    {&T::txtSelectAll, "Zaznacz wszystko"},
    {&T::txtSelectCountryList, "Wybierz kraj z listy"},
    {&T::txtSettings, "Ustawienia..."},
    {&T::txtShow, "Pokaż"},
    {&T::txtShowFlankingLimit, "Przen. boczne"},
    {&T::txtShowHideElementPlots, "Pokaż/ukryj wykresy elementów"},
    {&T::txtShowOrvel, "Pokaż Orvel "},
    {&T::txtShowUser, "Pokaż użytkownika "},
    {&T::txtSide, "Strona A"},
    {&T::txtSideB, "Strona B"},
    {&T::txtSorryCanNotElasticStiffCore, "Niestety, w tej warstwie nie może być rdzenia sprężystego ani sztywnego"},
    {&T::txtSourceProperties, "Właściwości źródła"},
    {&T::txtTable, "Tabela"},
    {&T::txtTexture, "Faktura"},
    {&T::txtThereNoTextClipboard, "Schowek nie zawiera tekstu"},
    {&T::txtTimberJoists, "Legary drewniane"},
    {&T::txtToggleLock, "Przełącz blokadę"},
    {&T::txtTools, "Narzędzia"},
    {&T::txtTotal, "Razem"},
    {&T::txtTrapezoidal, "Trapezowa"},
    {&T::txtTrapezoidal2, "Trapezowa"},
    {&T::txtType, "Typ"},
    {&T::txtType2, "Typ"},
    {&T::txtUnLockSelectedItem, "Zablokuj/odblokuj zaznaczoną pozycję"},
    {&T::txtUncheckHideMessageChangeRainType, "(Odznacz, aby ukryć komunikat i zmienić typ deszczu)"},
    {&T::txtUncheckHideMessageClearAllData, "(Odznacz, aby ukryć komunikat i usunąć wszystkie dane)"},
    {&T::txtUnderlay, "Podkład"},
    {&T::txtUnderlayThickness, "Grubość podkładu"},
    {&T::txtUndo, "Cofnij"},
    {&T::txtUser, "Użytkownik"},
    {&T::txtUserList, "Lista użytkownika"},
    {&T::txtVersion, "Wersja "},
    {&T::txtViewAll, "Pokaż wszystko"},
    {&T::txtViewRegion, "Pokaż wg regionu"},
    {&T::txtWarning, "Uwaga"},
    {&T::txtWithContentsFrom, "zawartością z:"},
    {&T::txtWouldLikeAddFollowingItems, "Czy chcesz dodać następujące pozycje?"},
    {&T::txtYouChosenUpdateMaterialsFilesWish, "Wybrano aktualizację plików materiałów, czy kontynuować?"},
    {&T::txtZGirtJoists, "Rygle Z"},
};
// clang-format on

// The entries Polish gives their English wording (place names it keeps in English).
const TextEntry EnglishWording[] = {
    &T::txtRegionAustralia, &T::txtRegionCanada, &T::txtRegionChile,   &T::txtRegionHongKong,
    &T::txtRegionUK,        &T::txtRegionUS,     &T::txtRegionBelgium, &T::txtRegionTheNetherlands,
    &T::txtRegionKorea,
};

} // namespace

// Every text assigned here is copied into the table's std::string entries, so nothing keeps
// pointing into the Literals array or the settings after the call returns.
void SetPolishTableTexts(TInterfaceTexts& t, const LanguageSettings& s)
{
    // This runs before the literals. The nine place names it covers appear nowhere in Literals, so
    // neither step overwrites the other. Polish's own region names, China, France and the rest,
    // come from the Literals table instead.
    SetEnglishWording(t, s, EnglishWording);
    // Writes each text through its pointer to member. The pairs hold const char* and the entries
    // are std::string, so each assignment copies the characters. If a member were listed twice,
    // the later text would win, since the assignments run in array order.
    for (const auto& [entry, text] : Literals)
        t.*entry = text;

    // The reference curve has a text only under ISO 717.
    if (s.EvaluationStandard == 1) {
        // Both candidate titles were written by the loop above, so the axis title is already
        // Polish. With EvaluationStandard 1 it becomes "Tłumienność skrośna TL (dB)"; with 0 or 2
        // it becomes "Wskaźnik izolacyjności akustycznej (dB)". Moving this branch before the loop
        // would copy the earlier wording.
        t.txtCurrentTLAxisTitle = t.txtTransmissionLossDB;
    } else {
        // Every other value of EvaluationStandard, including 0 and out-of-range ones, takes the
        // sound reduction index title.
        t.txtCurrentTLAxisTitle = t.txtSoundReductionIndexDB;
        // When the standard is 1 this entry is never written, so it keeps whatever the table held
        // before this function ran.
        t.txtReferenceCurve = "Krzywa odniesienia";
    }
    // This is given the rain level type. It runs after the literals, which have already written
    // the three sound power level titles in Polish.
    ChooseCurrentPowerLevelTitle(t, s.RainLevelType);

    // Called after the literals, so whatever it copies from one entry to another carries the
    // Polish text rather than the previous language's.
    CopyRepeatedEntries(t);
    // The cavity absorption copy is set explicitly to the Polish cavity absorption text the
    // literals wrote just above.
    t.txtCavityAbsorptionCopy = t.txtCavityAbsorption;
    // Built from the program's version string, a dot, and the release number as decimal digits
    // with no padding, followed by a newline and the country prompt. For example, ProgramRelease
    // 12 contributes ".12".
    t.txtWelcomeOrvelVersion = " Witaj w programie ORVELVersion " + s.ProgramVersion + "." +
                               std::to_string(s.ProgramRelease) + "\n Wybierz kraj";
    // This copies the Polish help word only because the literals have already written txtHelp.
    // Placed earlier, it would copy the previous language's word.
    t.txtHelp2 = t.txtHelp;

    // Both limits are formatted once, from the fixed widths 0.019 and 0.3 and the user's length
    // factor. They are reused so that the two joist messages below state the same minimum.
    const std::string minimum = JoistWidthLimit(0.019, s.LengthFactor);
    const std::string maximum = JoistWidthLimit(0.3, s.LengthFactor);
    // Composed as the minimum, the thickness unit, the connecting words, the maximum and the unit
    // again. The unit comes from the table as it stood before this function, because the Polish
    // literals do not set txtUnitThickness.
    t.txtJoistWidthMustGreaterThan = "Szerokość legarów musi być większa od " + minimum + " " +
                                     t.txtUnitThickness + "i mniejsza niż " + maximum + " " +
                                     t.txtUnitThickness;
    // States the minimum formatted above as the current joist width, so it always matches the
    // lower bound in the previous message.
    t.txtZGirtJoistSelectedJoistWidth =
        "Legary Z zaznaczone. Szerokość legarów wynosi teraz " + minimum + " " + t.txtUnitThickness;
    // Embeds the Polish impact prediction title the literals wrote.
    t.txtPleaseNoteLessAccurateThick =
        "Uwaga: " + t.txtImpactSoundPrediction + " jest mniej dokładna dla grubych i lekkich podłóg.";
    // A fixed text whose two sentences are split by a carriage return rather than the newline used
    // in the other messages of this function.
    t.txtTripleGlazingNotValidatedGlazingThickness =
        "Potrójne szklenia nie zostały dopuszczone przy całkowitej szerokości > 150mm.\r"
        " Traktuj wyniki ostrożnie";

    // A reference, not a copy. It reads the entry's current Polish text each time it is used on
    // the next three lines, and it stays valid because none of them assigns to that entry.
    const std::string& laboratory = t.txtLaboratoryRainfallISO14018;
    // Each question places the rain type's name from the literals between the fixed question words
    // and a question mark.
    t.txtWouldLikeChangeLaboratoryRainfall = "Czy chcesz zmienić na " + laboratory + "?";
    // Reads txtNaturalRain directly rather than through a local, so both rain names must already
    // hold their Polish literals.
    t.txtWouldLikeChangeNaturalRain = "Czy chcesz zmienić na " + t.txtNaturalRain + "?";
    // Names the laboratory rain twice. Unlike the other messages, it ends after a preposition and
    // a trailing space.
    t.txtRainTypeNote = laboratory + " obejmuje krople takiego samego rozmiaru.\n\nPowierzchnia " +
                        laboratory + " jest znormalizowana do ";

    // Writes indices 1 to 3 as "Panel 1" to "Panel 3". Index 0 of PanelNames is not touched, so
    // the array needs at least four slots.
    for (int panel = 1; panel <= 3; ++panel)
        t.PanelNames[panel] = "Panel " + std::to_string(panel);
    // The four accuracy texts stay in English, indexed from good (0) through moderate and poor to
    // unknown (3).
    t.AccuracyTexts[0] = "Estimated Accuracy Good";
    t.AccuracyTexts[1] = "Estimated Accuracy Moderate";
    t.AccuracyTexts[2] = "Estimated Accuracy Poor";
    t.AccuracyTexts[3] = "Estimated Accuracy Unknown";

    // An alias, so the assignments below write straight into t.ReportTexts.
    TPrintOut& r = t.ReportTexts;
    // Copies the Polish sound insulation title as it stands now, so a later change to that entry
    // would not reach the report title.
    r.Title = t.txtSoundInsulationPrediction;
    // The general accuracy note is fixed, while the impact and rainfall notes that follow embed
    // the Polish prediction titles from the literals.
    r.AccuracyNote = "Zakres bledu jest na ogól w zakresie ";
    r.ImpactAccuracyNote = "Zakres błędu dla " + t.txtImpactSoundPrediction + "  jest na ogół w zakresie ";
    r.RainAccuracyNote = "Zakres błędu dla " + t.txtRainfallNoisePrediction + " jest na ogół w zakresie ";
    // The main window's job header reads JobNo, JobName, Initials and Notes from these report
    // fields, so these labels also caption that header in Polish.
    r.JobName = "Nazwa projektu";
    r.JobNo = "Numer projektu";
    r.Date = "Data";
    r.FileName = "Nazwa pliku";
    r.PageNo = "Nr strony";
    r.Initials = "Inicjały";
    r.Notes = "Notatki";
}
