// The Swedish texts of the windows, as rows over the English rows: the English rows read the
// Swedish table, so every entry they copy is Swedish; these rows replace what English spells
// out. What Swedish leaves alone (the composite calculator's menus, the search buttons,
// panels 2 to 4's category lists) keeps the English text.

#include "languages/swedish_windows.h"

namespace window_texts {

namespace {

constexpr Row MainWindow[] = {
    // The covering chart names its value alone, without a unit.
    LevelAxis("ChartDeltaLn", "{txtReductionImpactSound}"),

    // Panels and layers: only panel 1's category lists, with their trailing Z, and not item 7.
    Each(1, 6, Item("CbCategory1{1}", 0, "AllZ")),
    Each(1, 6, Item("CbCategory1{1}", 1, "GypsumZ")),
    Each(1, 6, Item("CbCategory1{1}", 2, "MasonryZ")),
    Each(1, 6, Item("CbCategory1{1}", 3, "WoodZ")),
    Each(1, 6, Item("CbCategory1{1}", 4, "Fibre cementZ")),
    Each(1, 6, Item("CbCategory1{1}", 5, "GlazingZ")),
    Each(1, 6, Item("CbCategory1{1}", 6, "Insulated PanelZ")),
    Each(1, 6, Item("CbCategory1{1}", 8, "OtherZ")),
    Each(1, 7, Hint("SbSetLeakage{1}", "Ange läckageinställningar")),
    Each(1, 7, Hint("BBCompositeTLCalc{1}", "Addera till sammansatt reduktionstal")),
    Each(1, 7, Hint("BbCompositeTLCalc{1}", "Addera till sammansatt reduktionstal")),
    Hint("BbCalculate", "{txtCalculate}"),
    Hint("SbMaterialsListEditor", "ändra materialegenskaper"),
    Caption("BbMaterialsListEditor", "ändra materialegenskaper"),
    Hint("BbMaterialsListEditor", "ändra materialegenskaper"),

    // Frames: literal items, the gauges always in millimetres; the third panel's frame list
    // keeps its texts (see MainKeeps).
    Each(1, 2, Caption("RgFrameType{1}", "Regeltyp")),
    Each(1, 2, Item("RgFrameType{1}", 0, "Träregelstomme")),
    Each(1, 2, Item("RgFrameType{1}", 3, "Plåtregelstomme (0,55mm)")),
    Each(1, 2, Item("RgFrameType{1}", 4, "Plåtregelstomme (1,0-1,6mm)")),
    Each(1, 2, Item("RgFrameType{1}", 7, "Punktinfästningar")),
    Caption("FramePage", "Stomme 1"),
    Caption("TsFrame2", "Stomme 2"),
    Each(1, 3, Caption("LbAbsorberThickness{1}", "{txtThickness}{txtUnitThickness}")),

    // Glazing and porous material.
    Caption("DoubleGlazingPage", "Fönster"),
    Item("TsGlazing", 0, "Enkel"),
    Item("TsGlazing", 1, "tvåglas"),
    Item("TsGlazing", 2, "treglas"),
    Caption("LbPane51", "Inre glas"),
    Caption("LbPane61", "Yttre glas"),
    Caption("LbPane71", "Tredje glas"),
    Caption("Label24", "Avstånd mellan glasen"),
    Caption("Label47", "Avstånd mellan glasen"),
    Caption("FacingPage", "Poröst material"),
    Caption("LbFacingMaterial", "Poröst material"),

    // Construction type.
    Item("TsPartitionType", 0, "     VÄGG     "),
    Item("TsPartitionType", 1, "     BJÄLKLAG     "),
    Item("TsPartitionType", 2, "     GOLV     "),
    Item("TsPartitionType", 3, "     TAK     "),
    Item("TsPartitionType", 4, "     FÖNSTER     "),

    // Menus and hints.
    Caption("Settings1", "Inställningar..."),
    Caption("Help1", "Hjälp"),
    Caption("Help2", "Hjälp"),
    Caption("File2", "Arkiv"),
    Caption("New1", "Ny"),
    Caption("Open1", "Öppna"),
    Caption("Save2", "Spara"),
    Caption("SaveAs1", "Spara som"),
    Caption("Print2", "Skriv ut"),
    Caption("Exit1", "Avsluta"),
    Caption("Print1", "Verktyg"),
    Caption("Reset1", "Återställ"),
    Caption("Copysubmenu", "Kopiera"),
    Hint("SbAbout", "Om"),
    Hint("SbSetComparison1", "Ange jämförelse 1"),
    Hint("SbSetComparison2", "Ange jämförelse 2"),
    Hint("SbSetComp1Table", "Ange jämförelse 1"),
    Hint("SbSetComp2Table", "Ange jämförelse 2"),

    // Results and the job header, whose labels differ from the report's.
    Caption("TabSheet3", "{txtChart}"),
    Caption("TabSheet4", "{txtTable}"),
    Caption("CBAutoscale", "autoskala"),
    Caption("JobNo", "Projekt nr"),
    Caption("Label2", "Projektnamn"),
    Caption("Label3", "Initialer"),
    Caption("Label1", "Anteckningar"),
};
// Swedish has no wording for the third panel's frame list, nor for the covering chart's
// frequency title: they keep the texts they had.
constexpr Kept MainKeeps[] = {{"RgFrameType3", Property::Caption},
                              {"RgFrameType3", Property::Item, EveryItem},
                              {"ChartDeltaLn", Property::FrequencyAxis}};

constexpr Row SettingsDialog[] = {
    Title("Inställningar..."),
    Caption("Applybutton", "tillämpa"),
    Caption("Calculationsheet", "Beräkning"),
    Caption("Unitsheet", "Enheter"),
    Caption("Generalsheet", "Allmänt"),
    Caption("Leaksheet", "Läckage"),
    Caption("Evaluationsheet", "Utvärdering"),
    Caption("Roofsheet", "Tak"),
    Caption("TsLightWeight", "Lättvägg"),
    Caption("TsHeavy", "Tung vägg"),
    Caption("RgFlankingLW", "Lättvägg"),
    Caption("RgFlankingMasonry", "Tung vägg"),
    Item("ChooseUnitsRadioGroup", 0, "Metriska (mm kg)"),
    Item("ChooseUnitsRadioGroup", 1, "Engelska (tum pund)"),
    Caption("RainOutputRadioGroup", "Beräknad nivå"),
};

constexpr Row AboutBox[] = {
    Title("Om Orvel"),
    Caption("BitBtn2", "{txtHelp}"),
    Caption("BbContact", "Kontakt"),
    Caption("GbUpdates", "Uppdateringar"),
};

constexpr Row PdfDialog[] = {Caption("Label1", "Filnamn")};

constexpr Row CompositeCalculator[] = {
    Hint("calculatespeedbutton", "Beräkna (F9)"),
    Hint("ReturnToOrvelSB", "Gå tillbaka till Orvel utan att radera data"),
    Hint("STC_Rw_ToggleButton", "Välj STC/Rw"),
    Hint("SBPrintPreview", "Förhandsgranska utskrift"),
    Hint("SBMakePDF", "Skapa PDF-fil"),
    Hint("CompositeChart", "Klicka på punkten för att visa värde"),
    Hint("CTLoctaveSG", "Data kan skrivas in manuellt men då avaktiveras tersband"),
    Caption("CTLCBAutoscale", "autoskala"),
};

// The element dialogs: the English rows read the Swedish table; these rows replace what English
// spells out.

constexpr Row ApertureDialog[] = {
    Title("Egenskaper för öppning"),
    Caption("Apositionradiogroup", "Öppningens läge i väggen"),
    Item("Apositionradiogroup", 0, "Mitten"),
    Item("Apositionradiogroup", 1, "Kant"),
    Item("Apositionradiogroup", 2, "Hörn"),
    Caption("Amechelbox", "Öppningens egenskaper enligt Mechel"),
    Hint("Amechelbox", "Välj Mechels beräkning under Verktyg/Inställningar..."),
    Item("aperturesealedradiogroup", 0, "Tätad"),
    Item("aperturesealedradiogroup", 1, "Otätad"),
    Caption("apertureabsorptiondescription", "Absorbent i luftspalten"),
    Hint("ApertureSettingsSB", "Inställningar"),
    Caption("Massonelabel", "Massa sida 1"),
    Hint("Massonelabel", "Tätningens massa på sida 1 av öppningen"),
    Hint("massoneedit", "Tätningens massa på sida 1 av öppningen"),
    Caption("Masstwolabel", "Massa sida 2"),
    Hint("Masstwolabel", "Tätningens massa på sida 2 av öppningen"),
    Hint("masstwoedit", "Tätningens massa på sida 2 av öppningen"),
};

constexpr Row SlitDialog[] = {
    Title("Egenskaper för spalt"),
    Caption("Spositionradiogroup", "Spaltens läge i väggen"),
    Item("Spositionradiogroup", 0, "Mitten"),
    Item("Spositionradiogroup", 1, "Kant"),
    Caption("Smechelbox", "Spaltens egenskaper enligt Mechel"),
    Hint("Smechelbox", "Välj Mechels beräkning under Verktyg/Inställningar..."),
    Item("Slitsealedradiogroup", 0, "Tätad"),
    Item("Slitsealedradiogroup", 1, "Otätad"),
    Caption("Slitabsorptiondescription", "Absorbent i luftspalten"),
    Caption("BbHelp", "{txtHelp}"),
    Hint("SlitSettingsSB", "Inställningar"),
    Caption("Massonelabel", "Massa sida 1"),
    Hint("Massonelabel", "Tätningens massa på sida 1 av spalten"),
    Hint("massoneedit", "Tätningens massa på sida 1 av spalten"),
    Caption("Masstwolabel", "Massa sida 2"),
    Hint("Masstwolabel", "Tätningens massa på sida 2 av spalten"),
    Hint("masstwoedit", "Tätningens massa på sida 2 av spalten"),
};

constexpr Row JoistDialog[] = {
    Title("Bjälkegenskaper"),
    Caption("JoistColourGroupBox", "Bjälkfärg"),
    Caption("JoistDefaultButton", "Återställ standard"),
    Caption("JoistDefaultLabel", "Standardbjälken är av trä."),
    Hint("JoistLengthLabel", "Bjälklängden är lika med tak-/bjälklagslängden"),
};
// The OK, help and cancel buttons keep their English texts.
constexpr Kept JoistKeeps[] = {{"OKBtn", Property::Caption}, {"HelpBtn", Property::Caption},
                               {"CancelBtn", Property::Caption}};

// The window's caption and the flow-resistivity estimator keep their English wording.
constexpr Row AbsorberDialog[] = {
    Label("LeName", "Namn"),
    Label("LeColour", "Färg"),
    Label("LeFlowResistivityCalculator", "{txtFlowResistivity:trim}{txtUnitFlowResistivity}"),
};

constexpr Row PanelDimensionsDialog[] = {
    Hint("FmPanelDimensions", "Ange provobjektets höjd och längd"),
    Caption("GroupBox1", "Väggens egenskaper"),
    Caption("GroupBox2", "Rumsegenskaper"),
    Caption("GroupBox3", "Tak-/bjälklagsegenskaper"),
    Caption("Label1", "Höjd"),
    Caption("Label2", "Längd"),
    Caption("Label5", "Rumsvolym"),
    Caption("Label8", "Bredd"),
    Caption("Label9", "Längd"),
    Caption("Label11", "Efterklangstid"),
};
// The OK button keeps its English text.
constexpr Kept PanelDimensionsKeeps[] = {{"OKBtn", Property::Caption}};

constexpr Row LeakPicture[] = {Title("Bild av läckage")};

// The layer material dialog, over its English texts as they stand: the tabs, the name, the
// core's and side B's other fields, the core's and side B's colour labels, the core's
// texture button and the profile name keep their English texts.
constexpr Row MaterialDialog[] = {
    Title("Materialegenskaper"),
    Caption("LeLeaf1DensityLabel", "{txtDensity}"),
    Caption("LeLeaf1YoungsLabel", "{txtYoungsModulus}"),
    Caption("LeLeaf1DampingLabel", "{txtDamping} (\u03B7)"),
    Caption("LeLeaf1ThicknessLabel", "{txtThickness}"),
    Caption("LeLeaf2ThicknessLabel", "{txtThickness}"),
    Caption("LeLeaf1PoissonsRatioLabel", "{txtPoissonsRatio}"),
    Caption("LeLeaf1OrthotropicRatioLabel", "{txtOrthotropicRatio}"),
    Caption("LbSideAColour", "{txtColour}"),
    Caption("BtLeaf1Texture", "{txtTexture}..."),
    Caption("BtLeaf2Texture", "{txtTexture}..."),
    Caption("BbOk", "{txtOK}"),
    Caption("BbHelp", "&Hjälp"), // with its access key
    Caption("BbCancel", "{txtCancel}"),
    Caption("LeCoreThicknessPropsLabel", "{txtThickness}"),
};

// The outdoor-to-indoor calculator: English but for these texts.
constexpr Row OutdoorIndoorCalculator[] = {
    Title("Fasadisoleringsberäkning"),
    Series("ChartLp", 0, "Lp infallande"),
    EachItem(1, 5, Series("ChartLp", 2, "Lp delyta{1}")),
    LevelAxis("ChartLp", "Ljudnivå (dB)"),
    Hint("BbGetR", "Hämta ljudreduktion från Orvel"),
    Held("CalcTexts", 0, "Ljudnivå utomhus"),
    Held("CalcTexts", 9, "Beräkningen raderas om du ändrar frekvensområde. Är du säker"),
};

constexpr Row SourceSpectrum[] = {Caption("BbClose", "Stäng")};

constexpr Row FacadeFactors[] = {Caption("LbFacadeShapeLevelDiff", "Korrektion för fasadform (dB)")};

constexpr Row CalculatorSettings[] = {Item("RgStandard", 0, "EN 12354/3 Luftljudsisolering mot utomhusbuller")};

constexpr WindowTable Tables[] = {
    {"Form1", MainWindow, true, MainKeeps},
    {"CompositeTLForm", CompositeCalculator},
    {"OrvelSettings", SettingsDialog},
    {"AboutBox", AboutBox},
    {"PDFDialog", PdfDialog},
    {"CtlPDFDialog", PdfDialog},
    {"Apertureform", ApertureDialog},
    {"Slitform", SlitDialog},
    {"FmJoistDialog", JoistDialog, true, JoistKeeps},
    {"FmAbsorberProperties", AbsorberDialog},
    {"FmPanelDimensions", PanelDimensionsDialog, true, PanelDimensionsKeeps},
    {"FmLeakPicture", LeakPicture, false},
    {"FmMaterial", MaterialDialog, false},
    // The property grid, the texture chooser and the search prompt keep their English texts.
    {"FmProperties", {}, false},
    {"FmTextureProperty", {}, false},
    {"FmSearchString", {}, false},
    // Every text of the source and receiver dialogs is a table entry.
    {"FormAudioSource", {}},
    {"FmreceiverProperties", {}},
    {"FmIndoorOutDoorCalc", OutdoorIndoorCalculator},
    {"FmSourceSpectrumcalculator", SourceSpectrum},
    {"FmFacadeFactors", FacadeFactors},
    {"FmSettings", CalculatorSettings},
    {"FmRT", {}},
};

} // namespace

std::span<const WindowTable> SwedishWindowTables()
{
    return Tables;
}

} // namespace window_texts
