// The Polish texts of the windows, as rows over the English rows: the English rows read the
// Polish table, so every entry they copy is Polish; these rows replace what English spells
// out. The third frame group and two items of the other two keep the texts they had
// before, since Polish has no wording for them.

#include "languages/polish_windows.h"
#include "languages/calculator_rows.h"
#include "languages/main_window_rows.h"

namespace window_texts {

namespace {

// Rows for the main window, listed under "Form1" in Tables below, each naming a component and the
// property it sets: caption, hint or numbered item. A name holding {1} or {2} is paired with
// numeric bounds in Each. For example, Each(1, 2, Caption("RgFrameType{1}", ...)) reaches
// RgFrameType1 and RgFrameType2 but not RgFrameType3, whose texts MainKeeps holds back. Braced
// names in the values, such as {txtCalculate}, point to other texts instead of spelling them out.
// The BBCompositeTLCalc and BbCompositeTLCalc rows differ only in letter case, so each names its
// own component string. The spaces around the partition-type items are part of their text.
constexpr Row MainWindowWords[] = {
    // Panels and layers.
    Each(1, 3, 1, 6, Caption("LbMaterial{1}{2}", "Materiał")),
    Each(1, 7, Hint("SbSetLeakage{1}", "Ustawianie właściwości nieszczelności")),
    Each(1, 7, Hint("BBCompositeTLCalc{1}", "Dodaj bieżącą tłumienność do obliczeń")),
    Each(1, 7, Hint("BbCompositeTLCalc{1}", "Dodaj bieżącą tłumienność do obliczeń")),
    Hint("BbCalculate", "{txtCalculate}"),
    Hint("SbHelp", "Pomoc"),
    Caption("BbMaterialsListEditor", "Edytor materiałów"),

    // Frames: literal items, the steel gauges always in millimetres.
    Each(1, 2, Caption("RgFrameType{1}", "Typ obramowania")),
    Each(1, 2, Caption("RgCeilingFrame{1}", "Typ obramowania")),
    Each(1, 2, Item("RgFrameType{1}", 0, "Kołek drewniany")),
    Each(1, 2, Item("RgFrameType{1}", 1, "Mocowania naprzemienne")),
    Each(1, 2, Item("RgFrameType{1}", 2, "Kołek drewniany + elastyczna szyna/pręt")),
    Each(1, 2, Item("RgFrameType{1}", 3, "Mocowanie stalowe (0,55mm)")),
    Each(1, 2, Item("RgFrameType{1}", 4, "Mocowanie stalowe (1,0-1,6 mm)")),
    Each(1, 2, Item("RgFrameType{1}", 5, "Mocowanie stalowe naprzemienne")),
    Each(1, 2, Item("RgFrameType{1}", 6, "Mocowanie stalowe + sprężysta szyna/pręt")),
    Each(1, 2, Item("RgFrameType{1}", 7, "Połączenia punktowe")),
    Each(1, 2, Item("RgFrameType{1}", 8, "Podwójny kołek dewniany")),
    Each(1, 2, Item("RgFrameType{1}", 9, "Podwójne mocowanie metalowe")),
    Each(1, 2, Item("RgFrameType{1}", 10, "Kołek drewniany z gumowym zatrzaskiem")),
    Each(1, 2, Item("RgFrameType{1}", 11, "Mocowanie stalowe z gumowym zatrzaskiem")),
    Each(1, 2, Item("RgFrameType{1}", 12, "Akustyczne mocowanie")),
    Each(1, 2, Item("RgFrameType{1}", 13, "Rygiel")),
    Each(1, 2, Item("RgFrameType{1}", 15, "Łączenie motylkowe")),
    Each(1, 2, Item("RgFrameType{1}", 17, "Żaden")),
    Each(1, 2, Item("RgFrameType{1}", 18, "Mocowanie CH")),
    Caption("FramePage", "Obramowanie 1"),
    Caption("TsFrame2", "Obramowanie 2"),

    // Glazing and porous material; the glazing page keeps its English caption.
    Item("TsGlazing", 0, "Pojedynczy"),
    Item("TsGlazing", 1, "Podwójne"),
    Item("TsGlazing", 2, "Potrójne"),
    Caption("LbPane51", "Szyba wewnętrzna"),
    Caption("LbPane61", "Szyba zewnętrzna"),
    Caption("LbPane71", "Trzecia szyba"),
    Caption("Label24", "Odstęp między szybami"),
    Caption("Label47", "Odstęp między szybami"),
    Caption("FacingPage", "Materiał porowaty"),
    Caption("LbFacingMaterial", "Materiał porowaty"),

    // Construction type.
    Item("TsPartitionType", 0, "     ŚCIANAa     "),
    Item("TsPartitionType", 1, "     SUFIT      "),
    Item("TsPartitionType", 2, "     PODŁOGA     "),
    Item("TsPartitionType", 3, "     DACH     "),
    Item("TsPartitionType", 4, "     OKNO     "),

    // Menus and hints.
    Caption("File2", "Plik"),
    Caption("New1", "Nowy"),
    Caption("Open1", "Otwórz"),
    Caption("Save2", "Zapisz"),
    Caption("SaveAs1", "Zapisz jako"),
    Caption("Print2", "Drukuj"),
    Caption("Exit1", "Zakończ"),
    Caption("Print1", "Narzędzia"),
    Caption("Reset1", "Resetuj"),
    Caption("Copysubmenu", "Kopiuj"),
    Caption("Settings1", "Ustawienia ..."),
    Hint("SbAbout", "Informacje"),
    Hint("SbSetComparison1", "Porównanie 1"),
    Hint("SbSetComparison2", "Porównanie 2"),
    Hint("SbSetComp1Table", "Porównanie 1"),
    Hint("SbSetComp2Table", "Porównanie 2"),

    // Results.
    Caption("TabSheet3", "Wykres"),
    Caption("TabSheet4", "Tabela"),
    Caption("TabSheet7", "Nagłówek"),
    Caption("TsDescription", "Opis"),

    // Panels, cavities and the porous material.
    Hint("SbMaterialsListEditor", "Edytor listy materiałów"),
    Hint("BbMaterialsListEditor", "Edytor listy materiałów"),
    Caption("BbProfile", "Profil przegrody"),
    Caption("BbProfile2", "Profil przegrody"),
    Caption("BbProfile3", "Profil przegrody"),
    Each(1, 2, Hint("RgCeilingFrame{1}", "Wybierz sposób podwieszenia sufitu")),
    Caption("GbCavityParameters1", "Parametry pustki powietrznej"),
    Caption("GbCavityParameters2", "Parametry pustki powietrznej"),
    Caption("GbPorousFacingMaterial", "Właściwości materiału porowatego"),
    Caption("CbFacingMaterial", "Dodaj do przegrody"),
    Caption("BbAbsorberProperties", "Edytuj właściwości"),

    // Leaks.
    Caption("Aperturegroupbox", "{txtDimensions}"),
    Caption("Slitgroupbox", "{txtDimensions}"),
    Caption("Aperturedepthbutton", "Głębokość"),
    Hint("Aperturedepthbutton", "Ustaw głębokość równą grubości bieżącej przegrody"),
    Caption("Slitdepthbutton", "Głębokość"),
    Hint("Slitdepthbutton", "Ustaw głębokość równą grubości bieżącej przegrody"),
    Caption("CbPlotLeakTL", "Wykres"),
    Caption("cbplotleakTL2", "Wykres"),
    Caption("CBApertureleakonly", "Tylko nieszczelność"),
    Caption("CBSlitleakonly", "Tylko nieszczelność"),
    Hint("Slithelpspeedbutton", "Pokaż położenie szczeliny w ścianie"),

    // Floor coverings, rain and the calculation settings.
    Hint("CbFlooringlist", "Wybierz wykładzinę podłogową z listy"),
    Caption("ISORainRateRadioGroup", "{txtRainfall}"),
    Item("ISORainRateRadioGroup", 0, "Umiarkowany"),
    Item("ISORainRateRadioGroup", 1, "Intensywny"),
    Item("ISORainRateRadioGroup", 2, "Ulewny"),
    Item("ISORainRateRadioGroup", 3, "Oberwanie chmury"),
    Caption("RainLabel", "Natężenie opadu"),
    Caption("RgEvaluationStandard", "Norma oceny"),
    Caption("GbCalcSettings", "Ustawienia obliczeń"),
    Caption("RgSoundField", "Pole akustyczne"),
    Item("RgSoundField", 0, "Rozproszone"),
    Item("RgSoundField", 1, "Swobodne"),

    // The rest of the main menu.
    Caption("Saveandpdf1", "{txtSavePDF}"),
    Caption("MiPreview", "{txtPrintPreview}"),
    Caption("MiPrinterSetup", "{txtPrinterSetup}"),
    Caption("MiEditor", "Edytor materiałów..."),
    Caption("SetComparison1", "Ustaw porównanie 1"),
    Caption("SetComparison21", "Ustaw porównanie 2"),
    Caption("Copy121", "Kopiuj 1-2"),
    Caption("CopytoClip", "Kopiuj widmo do schowka"),
    Caption("CopyOcttoClip", "Kopiuj widmo oktawowe do schowka"),
    Caption("CopytoBastian", "Kopiuj do schowka w formacie Bastian"),
    Caption("CopygraphtoClip", "Kopiuj wykres do schowka"),
    Caption("Copyconstructiondrawing", "Kopiuj rysunek przegrody"),
    Caption("AddtoCompositeTLCalculator1", "Dodaj do kalkulatora przegrody złożonej"),
    Caption("HelpAboutORVEL1", "{txtHelpAboutOrvel}"),

    // Tool buttons and other hints.
    Hint("SbXMLWrite", "Zapisz do pliku"),
    Hint("SbXMLOpen", "Otwórz z pliku"),
    Hint("SbPrint", "Drukuj tabelę"),
    Hint("SBPrintPreview", "Podgląd wydruku"),
    Hint("SBMakePDF", "Utwórz plik PDF"),
    Hint("CutButton", "kopiuj do schowka"),
    Hint("SBGraphToClipBoard", "kopiuj wykres do schowka"),
    Hint("SbCopyDrawing", "kopiuj rysunek przegrody"),
    Hint("SBBastianCopy", "Kopiuj widmo w formacie Bastian"),
    Hint("SbPasteToGrid", "Wklej do tabeli"),
    Hint("SbCopyFromGrid", "Kopiuj zaznaczony zakres tabeli"),
    Hint("SbEdit", "Edytuj komórkę"),
    Hint("ClearButton", "Resetuj"),
    Hint("SbSetPartition", "Ustaw właściwości przegrody i pomieszczeń"),
    Hint("compositespeedbutton", "Kalkulator izolacyjności przegrody złożonej"),
    Hint("BbIndoorOutdoorCalc", "Obliczenie przenikania dźwięku z zewnątrz do wnętrza"),
    Hint("BbListenToSource", "lewy przycisk: odsłuch źródła, prawy przycisk: właściwości"),
    Hint("BbListenToReceive", "lewy przycisk: odsłuch pomieszczenia odbiorczego, prawy przycisk: właściwości"),
    Hint("PictureWindow", "Kliknij dwukrotnie, aby zmienić kolor"),
    Hint("Chart1", "Kliknij na punkt, aby pokazać wartość"),
    Hint("SbSetRef1Table", "Pokaż widmo odniesienia 1"),
    Hint("SbSetRef2Table", "Pokaż widmo odniesienia 2"),
    Hint("STC_Rw_ToggleButton", "przełącz STC / Rw"),
    Hint("RgEvaluationStandard", "kliknij, aby przełączyć STC / Rw"),
    Hint("LbFreqRange", "zakres częstotliwości wyrazów przystosowania widmowego"),
    Hint("LbDntw", "Wskaźnik ważony znormalizowanej różnicy poziomów"),
    Hint("LbDnTAtr", "Wskaźnik ważony znormalizowanej różnicy poziomów"),
    Hint("LbCp", "Widmowe wskaźniki adaptacyjne C wg ISO 717"),
    Hint("LbCtr", "Widmowe wskaźniki adaptacyjne C wg ISO 717"),

    // Results; the accuracy group keeps its English caption.
    Caption("CBAutoscale", "autoskalowanie"),
    Hint("CBAutoscale", "automatyczne skalowanie osi izolacyjności"),
    Caption("LbFreqRange", "zakres częst."),
};
// The window's rows are the literal rows above followed by those of CopyPanelHintsFromTable.
// std::to_array turns the C array into a std::array, so Joined gets the row count as part of the
// type. The whole result is fixed at compile time.
constexpr auto MainWindow = Joined(std::to_array(MainWindowWords), CopyPanelHintsFromTable);
// Components of the main window whose named property stays as the earlier language left it. The
// third frame group keeps its caption and, through EveryItem, all of its items. Groups 1 and 2
// keep only items 14 and 16, which are exactly the indices MainWindowWords skips in its frame list
// (0 to 13, then 15, 17, 18). A frame item added to the list above should therefore be taken off
// this list as well, and the reverse.
constexpr Kept MainKeeps[] = {
    {"RgFrameType3", Property::Caption}, {"RgFrameType3", Property::Item, EveryItem},
    {"RgFrameType1", Property::Item, 14}, {"RgFrameType1", Property::Item, 16},
    {"RgFrameType2", Property::Item, 14}, {"RgFrameType2", Property::Item, 16},
    {"LbStudToStud3", Property::Caption},
};

// The custom flanking page, its check box, Unicode printing and the Lam and Windle model
// keep their English captions; the audio source's item 2 ("Speech") keeps the previous
// language's text.
constexpr Row SettingsDialog[] = {
    Title(" Właściwości ..."),
    Caption("Applybutton", "Zastosuj"),
    Caption("Calculationsheet", "Obliczenia"),
    Caption("Unitsheet", "Jednostki"),
    Caption("Generalsheet", "Ogólne"),
    Caption("AuralisationSheet", "Auralizacja"),
    Caption("FlankingSheet", "Przenoszenie boczne"),
    Caption("Leaksheet", "Nieszczelności"),
    Caption("Evaluationsheet", "Ocena"),
    Caption("Roofsheet", "Dach"),
    Caption("TsLightWeight", "Lekka"),
    Caption("TsHeavy", "Murowana"),
    Caption("RgFlankingLW", "Lekka"),
    Caption("RgFlankingMasonry", "Murowana"),
    Caption("GBMaterislUserLists", "Pliki użytkownika"),
    Label("RainCustomAreaLabelEdit", "Powierzchnia"),
    Item("ChooseUnitsRadioGroup", 0, "Metryczne (kg, mm)"),
    Item("ChooseUnitsRadioGroup", 1, "Angielskie (cale, funty)"),
    Item("Evaluationradiogroup", 0, " ISO717 (Rw, Ln, w)"),
    Item("Evaluationradiogroup", 1, " ASTM E492, E 413 (STC, IIC)"),
    Caption("RainOutputRadioGroup", " Wyjście"),
    Item("RainOutputRadioGroup", 0, " Moc akustyczna"),
    Item("RainOutputRadioGroup", 1, " Natężenie akustyczne"),
    Item("RainOutputRadioGroup", 2, " Ciśnienie akustyczne (Lprev)"),
    Caption("SewellsCheckbox", "Korekcja Sewell'a"),
    Caption("EdgedampingCheckBox", "Tłumienie na krawędzi"),
    Caption("AperturemodelRadioGroup", "Model obliczeń otworów"),
    Caption("SlitmodelRadioGroup", "Model obliczeń szczelin"),
    Caption("Evaluationradiogroup", "Wybierz metodę oceny"),
    Caption("CcorrectionRadioGroup", "Zakres częstotliwości wskaźników C"),
    Caption("LnwCorrectionRadioGroup", "Zakres częstotliwości wskaźnika CI"),
    Caption("ChooseUnitsRadioGroup", "Wybierz jednostki"),
    Hint("ChooseUnitsRadioGroup", "Po zmianie jednostek uruchom ponownie Orvel"),
    Caption("LbRestartmessage", "Po zmianie jednostek uruchom ponownie Orvel"),
    Caption("LanguageRadioGroup", "Wybierz język"),
    Caption("LbCompanyname", "Nazwa firmy"),
    Caption("ChangeBackgroundGroupBox", "Tło"),
    Caption("BackgroundButton", "Zmień kolor tła..."),
    Caption("RainEvaluationRadioGroup", "Wybierz kryterium"),
    Caption("CbUseCustomLogo", "Użyj własnego logo"),
    Caption("CbShowAuralisationButtons", "Pokaż przyciski auralizacji"),
    Caption("RestoreCheckWindowsGroupBox", " Komunikaty i podpowiedzi"),
    Caption("RestorePromptsButton", "Przywróć wszystkie komunikaty i podpowiedzi"),
    Hint("RestorePromptsButton", "Przywróć wszystkie komunikaty i ostrzeżenia."),
    Caption("GBMaterialsEditor", "Edytor"),
    Caption("LBOpenMaterialsEditor", "Otwórz edytor materiałów:"),
    Hint("SBOpenMaterialsEditor", "edytuj listę"),
    Caption("GBRegionSettings", "{txtRegionSettings}"),
    Caption("BbShow", "{txtShow}"),
    Item("RgFlankingLW", 0, "Ciągły lekki strop (np. sklejka 17 mm)"),
    Item("RgFlankingLW", 1, "Ciągły strop z wylewką (np. 38 mm wylewki gipsowej)"),
    Item("RgFlankingLW", 2, "Ciągły strop z podłogą pływającą (np. 2x20 mm płyty wiórowej na 25 mm wełny szklanej)"),
    Item("RgFlankingLW", 3, "Ciągłe lekkie ściany (poziomo, np. ściany boczne)"),
    Item("RgFlankingLW", 4, "Ciągłe lekkie ściany (pionowo)"),
    Item("RgFlankingMasonry", 0, "Sztywne złącze krzyżowe, elementy betonowe 100 mm"),
    Item("RgFlankingMasonry", 1, "Sztywne złącze krzyżowe, elementy betonowe 150 mm"),
    Item("RgFlankingMasonry", 2, "Sztywne złącze krzyżowe, elementy betonowe 200 mm"),
    Item("RgFlankingMasonry", 3, "Sztywne złącze typu T, elementy betonowe 150 mm"),
    Item("RgFlankingMasonry", 4, "Złącze ścian z przekładkami sprężystymi, elementy betonowe 150 mm"),
};

// The About box: its title, the help button, which takes its text from {txtHelp}, the contact
// button and the update controls.
constexpr Row AboutBox[] = {
    Title("O programie Orvel"),
    Caption("BitBtn2", "{txtHelp}"),
    Caption("BbContact", "Kontakt"),
    Caption("GbUpdates", "Aktualizacje"),
    Caption("BbCheckUpdates", "Sprawdź aktualizacje"),
    Caption("CbAutoCheckUpdates", "Automatycznie sprawdzaj aktualizacje"),
};

// A single title row for the print preview, used by "Form4" in Tables. It draws on the same
// {txtPrintPreview} entry as the MiPreview menu caption, so one change to that entry reaches both.
constexpr Row PrintPreview[] = {Title("{txtPrintPreview}")};

// Shared by the "PDFDialog" and "CtlPDFDialog" entries in Tables, so a change here alters both
// dialogs. Label1 takes a dotted name, {ReportTexts.FileName}, rather than a plain txt entry.
constexpr Row PdfDialog[] = {
    Title("{txtPrintPDF}"),
    Caption("Label1", "{ReportTexts.FileName}"),
    Caption("SaveandPDF2", "{txtSavePDF}"),
};

// Rows of the composite calculator. The two Heading pairs set columns 0 and 1 of both grids with
// the same texts. PageControl2 puts "1/3 oktawy" at index 0 and "Oktawy" at index 1, the opposite
// of RgBandwidth in CalculatorSettings, so the indices must not be copied between them. Only the
// last two rows pass Astm as a third argument, and their text is a single blank.
constexpr Row CompositeRows[] = {
    Caption("SaveandPDF1", "{txtSavePDF}"),
    Caption("SaveandPDFz1", "{txtSavePDF}"),
    Caption("CTLCBAutoscale", "autoskalowanie"),
    Item("PageControl2", 0, "1/3 oktawy"),
    Item("PageControl2", 1, "Oktawy"),
    Heading("CTLthirdOctaveSG", 0, "{txtElement}"),
    Heading("CTLthirdOctaveSG", 1, "{txtArea2}"),
    Heading("CTLoctaveSG", 0, "{txtElement}"),
    Heading("CTLoctaveSG", 1, "{txtArea2}"),
    Hint("CTLoctaveSG", "Dane mogą być wprowadzane ręcznie, z wyjątkiem 1/3 oktawy"),
    Hint("LbFreqRange", " ", Astm),
    Hint("LbCtr", " ", Astm),
};
// The composite calculator's rows are CompositeRows followed by the rows RatingTermHints builds
// from its four arguments. These are given in English apart from the Polish text after "OITC", and
// the last two are identical strings.
constexpr auto CompositeCalculator = Joined(std::to_array(CompositeRows),
                                            RatingTermHints("OITC zgodne z ASTM E413-10",
                                                            "Frequency range for adaption terms",
                                                            "C adaption terms from ISO 717-1",
                                                            "C adaption terms from ISO 717-1"));

// The element dialogs lie over the English texts read with the Polish table.

constexpr Row ApertureDialog[] = {
    Title("Właściwości otworu"),
    Caption("Apositionradiogroup", "Położenie otworu w ścianie"),
    Item("Apositionradiogroup", 0, "Środek"),
    Item("Apositionradiogroup", 1, "Krawędź"),
    Item("Apositionradiogroup", 2, "Narożnik"),
    Caption("Amechelbox", "Właściwości otworu wg Mechela"),
    Item("aperturesealedradiogroup", 0, "Uszczelniony"),
    Item("aperturesealedradiogroup", 1, "Nieuszczelniony"),
    Hint("ApertureSettingsSB", "Ustawienia"),
    Hint("Amechelbox", "Wybierz obliczenia wg Mechela w Narzędzia/Ustawienia..."),
    Caption("Massonelabel", "Masa po stronie 1"),
    Hint("Massonelabel", "Masa uszczelniacza po stronie 1 otworu"),
    Hint("massoneedit", "Masa uszczelniacza po stronie 1 otworu"),
    Caption("Masstwolabel", "Masa po stronie 2"),
    Hint("Masstwolabel", "Masa uszczelniacza po stronie 2 otworu"),
    Hint("masstwoedit", "Masa uszczelniacza po stronie 2 otworu"),
};

// Follows ApertureDialog row for row with the same side-1 and side-2 component names, changing
// "otworu" to "szczeliny". The position group here has only items 0 and 1 and no corner item. The
// sealed items take feminine endings to agree with "szczelina".
constexpr Row SlitDialog[] = {
    Title("Właściwości szczeliny"),
    Caption("Spositionradiogroup", "Położenie szczeliny w ścianie"),
    Item("Spositionradiogroup", 0, "Środek"),
    Item("Spositionradiogroup", 1, "Krawędź"),
    Caption("Smechelbox", "Właściwości szczeliny wg Mechela"),
    Item("Slitsealedradiogroup", 0, "Uszczelniona"),
    Item("Slitsealedradiogroup", 1, "Nieuszczelniona"),
    Hint("SlitSettingsSB", "Ustawienia"),
    Hint("Smechelbox", "Wybierz obliczenia wg Mechela w Narzędzia/Ustawienia..."),
    Caption("Massonelabel", "Masa po stronie 1"),
    Hint("Massonelabel", "Masa uszczelniacza po stronie 1 szczeliny"),
    Hint("massoneedit", "Masa uszczelniacza po stronie 1 szczeliny"),
    Caption("Masstwolabel", "Masa po stronie 2"),
    Hint("Masstwolabel", "Masa uszczelniacza po stronie 2 szczeliny"),
    Hint("masstwoedit", "Masa uszczelniacza po stronie 2 szczeliny"),
};

// The joist dialog sets its title, the colour group, the default button and its explanatory label.
// JoistLengthLabel gets only a hint, not a caption.
constexpr Row JoistDialog[] = {
    Title("Właściwości legarów"),
    Caption("JoistColourGroupBox", "Kolor legarów"),
    Caption("JoistDefaultButton", "Przywróć domyślne"),
    Caption("JoistDefaultLabel", "Domyślnie legary są drewniane."),
    Hint("JoistLengthLabel", "Długość legarów równa się długości dachu/stropu"),
    // Copied from the second help entry before its last assignment: a trailing blank.
    Caption("HelpBtn", "Pomoc "),
};

// The flow-resistivity estimator keeps its English texts; its label takes the Polish unit.
constexpr Row AbsorberDialog[] = {
    Title("Właściwości materiału pochłaniającego"),
    Label("LeName", "Nazwa"),
    Label("LeColour", "Kolor"),
    Label("LeFlowResistivityCalculator", "{txtFlowResistivity:trim}{txtUnitFlowResistivity}"),
};

// This dialog has no Title row. The form's own name, FmPanelDimensions, takes a hint instead.
// Label2 and Label9 both read "Długość". Label11 reads {txtReveberationTime}, which is the entry's
// name as it stands.
constexpr Row PanelDimensionsDialog[] = {
    Hint("FmPanelDimensions", "Podaj wysokość i długość badanej przegrody"),
    Caption("GroupBox1", "Właściwości przegrody"),
    Caption("GroupBox2", "Właściwości pomieszczenia"),
    Caption("GroupBox3", "Właściwości dachu/stropu"),
    Caption("Label1", "Wysokość"),
    Caption("Label2", "Długość"),
    Caption("Label8", "Szerokość"),
    Caption("Label9", "Długość"),
    Caption("Label11", "{txtReveberationTime}"),
};

// Only the title of the leak view is set here.
constexpr Row LeakPicture[] = {Title("Widok nieszczelności")};

// Only the two buttons get text. No title row is given for this question window.
constexpr Row RainTypeQuestion[] = {
    Caption("DontChangeRainButton", "Nie zmieniaj"),
    Caption("ChangeRainButton", "Zmień"),
};

// The layer material dialog: the English rows; the core's first three fields are labelled
// here, not in English. The algorithm label names the model the dialog chose, so only its
// hint is Polish.
constexpr Row MaterialDialog[] = {
    Caption("BbHelp", "&Pomoc"), // with its access key
    Caption("LeCoreThicknessPropsLabel", "{txtThickness}"),
    Caption("LeCoreDensityPropsLabel", "Gęstość rdzenia"),
    Caption("LeCoreModulusPropsLabel", "Moduł rdzenia (MPa)"),
    Hint("LbAlgorithm", "Model obliczeniowy "),
};
// The name, the profile page, the Poisson's ratio of side B and the anisotropic ratio keep
// the texts they had.
constexpr Kept MaterialKeeps[] = {{"LeMaterialNameLabel", Property::Caption},
                                  {"MaterialProfileTab", Property::Caption},
                                  {"LBMaterialProfileName", Property::Caption},
                                  {"LeLeaf2PoissonsRatioLabel", Property::Caption},
                                  {"LELeaf1AnisotropicRatioLabel", Property::Caption}};

// The search prompt keeps its English words, the stray letter of its caption included.
constexpr Row SearchPrompt[] = {Title("Search StringZ")};

// The source dialog's item 2 (speech) keeps the text it had.
constexpr Kept SourceKeeps[] = {{"RGAudioSource", Property::Item, 2}};

// The outdoor-to-indoor calculator. The print-preview hint keeps the text it had.
constexpr auto OutdoorIndoorCalculator = Joined(CalculatorCommandsFromTable, std::to_array<Row>({
    Title("Izolacyjność ściany zewnętrznej"),
    Caption("Label1", "Tytuł"),
    Caption("Label2", "Komentarz"),
    Caption("Label6", "Ścieżka"),
    Caption("Label3", "Pomieszczenie odbiorcze"),
    Caption("LbDescription", "Opis"),
    Caption("LbArea", "Powierzchnia"),
    Caption("LbVolume", "Kubatura"),
    Hint("LeDescription", "np. okno"),
    Placeholder("LeDescription", "np. okno"),
    Caption("BbSources", "Typowe źródła"),
    EachItem(1, 5, Item("TsElements", 0, "Element{1}")),
    Hint("SbNew", "Nowe obliczenie"),
    Hint("SbOpen", "Otwórz plik"),
    Hint("SbSave", "Zapisz plik"),
    Hint("SbCopy", "Kopiuj wiersz do schowka"),
    Hint("SbPaste", "{txtPaste}"),
    Hint("SbSettings", "Ustawienia"),
    Hint("SbPrint", "Drukuj obliczenie"),
    Hint("SbCopyGraph", "Kopiuj wykres do schowka"),
    Hint("SgLpinc", "poziom dźwięku bez fasady (pole swobodne)"),
    Hint("BbGetR", "Pobierz TL z Orvel"),
    Hint("BbFacade", "Oblicz poprawkę na kształt fasady"),
    Caption("MiNew", "Nowy"),
    Caption("MiSaveAs", "{txtSaveAs2}"),
    Caption("MiExit", "{txtExit}"),
    Caption("MiPaste", "{txtPaste}"),
    Caption("MiCopyGraph", "Kopiuj wykres do schowka"),
    Caption("MiSettings", "Ustawienia"),
    Series("ChartLp", 0, "Lp Jednostkowe"),
    Series("ChartLp", 1, "Lp. Razem"),
    LevelAxis("ChartLp", "Poziom dźwięku (dB)"),
    Held("CalcTexts", 0, "Poziom ciśnienia akustycznego na zewnątrz"),
    Held("CalcTexts", 1, "Poziom dźwięku padającego (pole swobodne)"),
    Held("CalcTexts", 2, "Razem dBA"),
    Held("CalcTexts", 3, "Izolacyjność akustyczna"),
    Held("CalcTexts", 4, "Poprawka na kształt fasady"),
    Held("CalcTexts", 5, "Czasy pogłosu (s)"),
    Held("CalcTexts", 6, "Udział elementu"),
    Held("CalcTexts", 7, "Poziom dźwięku w pomieszczeniu"),
    Held("CalcTexts", 9, "Wyniki zostaną usunięte jeżeli zostanie zmieniona szrokość pasma. Czy jesteś pewien"),
}));
// Keeps apply per window. The SBPrintPreview hint stays as it was in this calculator, while the
// main window's SBPrintPreview hint is set in MainWindowWords. Among the CalcTexts rows above,
// index 8 has no row, unlike 0 to 7 and 9.
constexpr Kept OutdoorIndoorKeeps[] = {{"SBPrintPreview", Property::Hint}};

// The calculator settings window. RgCriteria gets a caption but no items, and RgStandard gets text
// only for item 0. Here RgBandwidth puts octaves at index 0 and thirds at index 1.
constexpr Row CalculatorSettings[] = {
    Caption("RgBandwidth", "Pasmo częstotliwości"),
    Item("RgBandwidth", 0, "Oktawy"),
    Item("RgBandwidth", 1, "1/3 oktawy"),
    Caption("RgStandard", "Norma"),
    Item("RgStandard", 0, "EN 12354 / 3 Izolacyjność od dźwięków powietrznych przenikających z zewnątrz"),
    Caption("RgCriteria", "Kryterium"),
};

// Maps each window's name, spelled and cased as given, to its rows. Windows listed with {} take no
// Polish rows of their own. FormAudioSource still passes a keep list. The fourth field is true
// exactly where a keep list follows: Form1, FmMaterial, FormAudioSource and FmIndoorOutDoorCalc.
// The same rows may serve two names, as PdfDialog does.
constexpr WindowTable Tables[] = {
    {"Form1", MainWindow, true, MainKeeps},
    {"CompositeTLForm", CompositeCalculator},
    {"OrvelSettings", SettingsDialog},
    {"AboutBox", AboutBox},
    {"Form4", PrintPreview},
    {"PDFDialog", PdfDialog},
    {"CtlPDFDialog", PdfDialog},
    {"Apertureform", ApertureDialog},
    {"Slitform", SlitDialog},
    {"FmJoistDialog", JoistDialog},
    {"FmAbsorberProperties", AbsorberDialog},
    {"FmPanelDimensions", PanelDimensionsDialog},
    {"FmLeakPicture", LeakPicture},
    {"FmChangeRainType", RainTypeQuestion},
    {"FmMaterial", MaterialDialog, true, MaterialKeeps},
    {"FmSearchString", SearchPrompt},
    // Every text of the property grid, the texture chooser and the receiver dialog is a
    // table entry or reads as in English.
    {"FmProperties", {}},
    {"FmTextureProperty", {}},
    {"FormAudioSource", {}, true, SourceKeeps},
    {"FmreceiverProperties", {}},
    {"FmIndoorOutDoorCalc", OutdoorIndoorCalculator, true, OutdoorIndoorKeeps},
    {"FmSettings", CalculatorSettings},
    {"FmFacadeFactors", {}},
    {"FmSourceSpectrumcalculator", {}},
    {"FmRT", {}},
};

} // namespace

// Gives the Polish window tables to other code. Tables sits in an unnamed namespace, so this
// function is its only way out of this file. Tables has static storage, so the span returned stays
// valid for the whole run and refers to the array itself.
std::span<const WindowTable> PolishWindowTables()
{
    // The array converts to the span with its length taken from the array's declaration, so adding
    // or removing a window entry needs no change here.
    return Tables;
}

} // namespace window_texts
