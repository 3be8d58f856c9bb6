// The German texts of the windows, as rows over the English rows: the English rows read the
// German table, so every entry they copy is German; these rows replace what English spells out.

#include "languages/german_windows.h"
#include "languages/calculator_rows.h"
#include "languages/main_window_rows.h"

namespace window_texts {

namespace {

// Rows for the main window, registered below as Form1. A name holding {1} or {2} is written once
// and, judging by the names, expanded by Each over the given index ranges: Each(1, 4, 1, 6, ...)
// spans two ranges, one for each placeholder, and Each(0, 2, ...) starts at zero. A text in braces
// such as {txtCalculate} names an entry of the interface text table instead of spelling out
// German. BBCompositeTLCalc and BbCompositeTLCalc differ only in case and are kept as separate
// rows. A control may carry both a Caption and a Hint, as LbFreqRange and RgEvaluationStandard do.
// The spaces around the partition-type tab words are part of those texts.
constexpr Row MainWindowWords[] = {
    // Panels and layers.
    Each(1, 4, 1, 6, Caption("LbCategory{1}{2}", "Kategorie")),
    Each(1, 4, Caption("BbSearch{1}", "Suchen")),
    Caption("LbMaterial11", "Material"),
    Each(0, 2, Caption("BbSearchAbs{1}", "Suchen")),
    Each(1, 7, Hint("SbSetLeakage{1}", "Leckage-Eigenschaften einstellen")),
    Each(1, 7, Hint("BBCompositeTLCalc{1}", "Aktuelle Werte zum Schalldämm-Rechner hinzufügen")),
    Each(1, 7, Hint("BbCompositeTLCalc{1}", "Aktuelle Werte zum Schalldämm-Rechner hinzufügen")),
    Hint("BbCalculate", "{txtCalculate}"),
    Hint("SbMaterialsListEditor", "Materiallisten-Editor"),
    Caption("BbMaterialsListEditor", "Materiallisten-Editor"),
    Hint("BbMaterialsListEditor", "Materiallisten-Editor"),
    Caption("BbProfile", "Plattenprofil"),
    Caption("BbProfile2", "Plattenprofil"),
    Caption("BbProfile3", "Plattenprofil"),
    Hint("SbCopy1to2", "Parameter von Schale 1 auf Schale 2 kopieren"),
    Hint("SbCopy1to3", "Parameter von Schale 1 auf Schale 3 kopieren"),
    Hint("SbCopy2to3", "Parameter von Schale 2 auf Schale 3 kopieren"),
    Hint("SbCopy2to1", "Parameter von Schale 2 auf Schale 1 kopieren"),
    Hint("SbCopy3to1", "Parameter von Schale 3 auf Schale 1 kopieren"),
    Hint("SbCopy3to2", "Parameter von Schale 3 auf Schale 2 kopieren"),

    // Frames, cavities and joists: the steel-stud gauges are always given in millimetres.
    Caption("FramePage", "Rahmen 1"),
    Caption("TsFrame2", "Rahmen 2"),
    Each(1, 3, Caption("RgFrameType{1}", "Art der Unterkonstruktion")),
    Each(1, 3, Item("RgFrameType{1}", 3, "{txtConnSteelStud} (0,55mm)")),
    Each(1, 3, Item("RgFrameType{1}", 4, "{txtConnSteelStud} (1,0-1,6 mm)")),
    Each(1, 3, Item("RgFrameType{1}", 6, "{txtConnSteelStudResilRail}")),
    Each(1, 2, Caption("RgCeilingFrame{1}", "Art der Unterkonstruktion")),
    Each(1, 2, Hint("RgCeilingFrame{1}", "Art der Deckenabhängung wählen")),
    // The joist group's title names the joists; its button need not repeat it to fit.
    Caption("FloorJoistButton", "{txtProperties}"),
    Caption("GbCavityParameters1", "Hohlraumparameter"),
    Caption("GbCavityParameters2", "Hohlraumparameter"),
    Caption("MiSolid", "Solid"),

    // Glazing and porous material.
    Caption("DoubleGlazingPage", "{txtRestoreFactoryQuestion1}"),
    Item("TsGlazing", 0, "Einfach"),
    Item("TsGlazing", 1, "Zweifach"),
    Item("TsGlazing", 2, "Dreifach"),
    Caption("LbPane51", "Innere Scheibe"),
    Caption("LbPane61", "Äußere Scheibe"),
    Caption("LbPane71", "Dritte Scheibe"),
    Caption("Label24", "Scheibenzwischenraum"),
    Caption("Label47", "Scheibenzwischenraum"),
    Caption("FacingPage", "{txtRestoreFactoryQuestion2}"),
    Caption("GbPorousFacingMaterial", "Eigenschaften des porösen Materials"),
    Caption("LbFacingMaterial", "Poröses Material"),
    Caption("CbFacingMaterial", "Zur Gesamtkonstruktion hinzufügen"),
    Caption("BbAbsorberProperties", "Eigenschaften bearbeiten"),

    // Leaks.
    Caption("LeLeakDepth", "Tiefe"),
    Caption("Aperturegroupbox", "{txtDimensions}"),
    Caption("Slitgroupbox", "{txtDimensions}"),
    Caption("Aperturedepthbutton", "Tiefe"),
    Hint("Aperturedepthbutton", "Tiefe auf die aktuelle Konstruktionstiefe setzen"),
    Caption("Slitdepthbutton", "Tiefe"),
    Hint("Slitdepthbutton", "Tiefe auf die aktuelle Konstruktionstiefe setzen"),
    Caption("CbPlotLeakTL", "Anzeigen"),
    Caption("cbplotleakTL2", "Anzeigen"),
    Caption("CBApertureleakonly", "Nur Leck"),
    Caption("CBSlitleakonly", "Nur Leck"),
    Hint("Slithelpspeedbutton", "Lage des Schlitzes in der Wand zeigen"),

    // Floor coverings and rain.
    Hint("CbFlooringlist", "Bodenbelag aus der Liste wählen"),
    Caption("ISORainRateRadioGroup", "{txtRainfall}"),
    Item("ISORainRateRadioGroup", 0, "Mäßig"),
    Item("ISORainRateRadioGroup", 1, "Stark"),
    Item("ISORainRateRadioGroup", 2, "Heftig"),
    Item("ISORainRateRadioGroup", 3, "Wolkenbruch"),
    Caption("RainLabel", "Regenintensität"),

    // Construction type and calculation settings.
    Item("TsPartitionType", 0, "     WAND     "),
    Item("TsPartitionType", 1, "     DECKE     "),
    Item("TsPartitionType", 2, "     BODEN     "),
    Item("TsPartitionType", 3, "     DACH     "),
    Item("TsPartitionType", 4, "     FENSTER     "),
    Caption("RgEvaluationStandard", "Bewertungsnorm"),
    Caption("GbCalcSettings", "Berechnungseinstellungen"),
    Caption("RgSoundField", "Schallfeld"),
    Item("RgSoundField", 0, "Diffus"),
    Item("RgSoundField", 1, "Frei"),

    // Main menu.
    Caption("File2", "{txtFile}"),
    Caption("New1", "Neu"),
    Caption("Open1", "{txtOpen}"),
    Caption("Save2", "{txtSave}"),
    Caption("SaveAs1", "{txtSaveAs}"),
    Caption("Saveandpdf1", "{txtSavePDF}"),
    Caption("Print2", "{txtPrint}"),
    Caption("MiPreview", "Vorschau"),
    Caption("MiPrinterSetup", "{txtPrinterSetup}"),
    Caption("Exit1", "{txtExit}"),
    Caption("Print1", "{txtTools}"),
    Caption("SetComparison1", "Vergleich festlegen"),
    Caption("SetComparison21", "Vergleich 2 festlegen"),
    Caption("Reset1", "{txtReset}"),
    Caption("Copy121", "Kopieren 1-2"),
    Caption("CopytoClip", "Spektrum in die Zwischenablage kopieren"),
    Caption("CopyOcttoClip", "Oktavspektrum in die Zwischenablage kopieren"),
    Caption("Copysubmenu", "{txtCopy}"),
    Caption("CopytoBastian", "Im Bastian-Format in die Zwischenablage kopieren"),
    Caption("CopygraphtoClip", "Diagramm in die Zwischenablage kopieren"),
    Caption("Copyconstructiondrawing", "Konstruktionszeichnung kopieren"),
    Caption("Settings1", "Einstellungen..."),
    Caption("AddtoCompositeTLCalculator1", "Zum Schalldämm-Rechner hinzufügen"),
    Caption("HelpAboutORVEL1", "Hilfe zu ORVEL"),

    // Tool buttons and other hints.
    Hint("SbXMLWrite", "In Datei speichern"),
    Hint("SbXMLOpen", "Aus Datei laden"),
    Hint("SbPrint", "Tabelle drucken"),
    Hint("SBPrintPreview", "Druckvorschau"),
    Hint("SBMakePDF", "PDF-Datei erstellen"),
    Hint("CutButton", "In die Zwischenablage kopieren"),
    Hint("SBGraphToClipBoard", "Diagramm in die Zwischenablage kopieren"),
    Hint("SbCopyDrawing", "Konstruktionszeichnung kopieren"),
    Hint("SBBastianCopy", "Spektrum im Bastian-Format kopieren"),
    Hint("SbPasteToGrid", "In die Tabelle einfügen"),
    Hint("SbCopyFromGrid", "Gewählten Bereich der Tabelle kopieren"),
    Hint("SbEdit", "Zelle bearbeiten"),
    Hint("ClearButton", "Zurücksetzen"),
    Hint("SbAbout", "Über"),
    Hint("SbSetPartition", "Eigenschaften von Trennbauteil und Räumen einstellen"),
    Hint("compositespeedbutton", "Schalldämm-Rechner"),
    Hint("BbIndoorOutdoorCalc", "Berechnung der Schallübertragung von außen nach innen"),
    Hint("BbListenToSource", "Linksklick: Quelle anhören, Rechtsklick: Eigenschaften"),
    Hint("BbListenToReceive", "Linksklick: Empfangsraum anhören, Rechtsklick: Eigenschaften"),
    Hint("PictureWindow", "Doppelklick ändert die Farbe"),
    Hint("Chart1", "Auf einen Punkt klicken, um den Wert zu zeigen"),
    Hint("SbSetRef1Table", "Bezugsspektrum 1 anzeigen"),
    Hint("SbSetRef2Table", "Bezugsspektrum 2 anzeigen"),
    Hint("SbSetComparison1", "Vergleich festlegen"),
    Hint("SbSetComparison2", "Vergleich 2 festlegen"),
    Hint("SbSetComp1Table", "Vergleich festlegen"),
    Hint("SbSetComp2Table", "Vergleich 2 festlegen"),
    Hint("STC_Rw_ToggleButton", "STC/Rw umschalten"),
    Hint("RgEvaluationStandard", "Klicken schaltet STC/Rw um"),
    Hint("LbFreqRange", "Frequenzbereich der Spektrum-Anpassungswerte"),
    Hint("LbDntw", "Bewertete Standard-Schallpegeldifferenz"),
    Hint("LbDnTAtr", "Bewertete Standard-Schallpegeldifferenz"),
    Hint("LbCp", "Spektrum-Anpassungswerte C nach ISO 717"),
    Hint("LbCtr", "Spektrum-Anpassungswerte C nach ISO 717"),

    // Results pages.
    Caption("TabSheet3", "Grafik"),
    Caption("TabSheet4", "{txtTable}"),
    Caption("TabSheet7", "Projekt"),
    Caption("TsDescription", "Beschreibung"),
    Caption("CBAutoscale", "autoskalieren"),
    Hint("CBAutoscale", "Achse automatisch skalieren"),
    Caption("LbFreqRange", "Freq.-bereich"),
};
// Joins the category rows built from GermanCategories with the word rows, category rows first.
// std::to_array turns the plain array into a std::array of the same length so Joined can take it
// like the CategoryItems result. Both are constexpr, so the whole main-window list is fixed at
// compile time.
constexpr auto MainWindow = Joined(CategoryItems(GermanCategories), std::to_array(MainWindowWords));

// Rows of the composite sound-insulation calculator. Heading gives column 1 of both the
// third-octave and the octave grid the same title. Items 0 and 1 of PageControl2 name its two
// tabs, matching the two grids. The chart hint embeds a table entry inside a German sentence, so
// the two must read together.
constexpr Row CompositeRows[] = {
    Heading("CTLthirdOctaveSG", 1, "Fläche"),
    Heading("CTLoctaveSG", 1, "Fläche"),
    Item("PageControl2", 0, "Terzen"),
    Item("PageControl2", 1, "Oktaven"),
    Hint("CTLoctaveSG", "Oktavwerte können von Hand eingegeben werden, die Terztabelle wird dann deaktiviert"),
    Hint("CompositeChart", "Klicken von {txtShowHideElementPlots}"),
    Caption("CTLCBAutoscale", "autoskalieren"),
    Caption("ReturnToOrvelz1", "Zurück zu Orvel"),
};
// The calculator's own rows are followed by the rows RatingTermHints builds from four hint texts,
// passed in this order. The third and fourth texts are identical, so the two controls they go to
// show the same hint.
constexpr auto CompositeCalculator = Joined(std::to_array(CompositeRows),
                                            RatingTermHints("OITC-Wert gemäß ASTM E413-10",
                                                            "Frequenzbereich für Anpassungsterme",
                                                            "C-Anpassungsterm gemäß ISO 717-1",
                                                            "C-Anpassungsterm gemäß ISO 717-1"));

// Settings dialog: the window title, the Apply button and one caption per settings sheet, eight
// sheets in all. The user-list group box keeps its English caption, as that row shows.
constexpr Row SettingsDialog[] = {
    Title("Einstellungen..."),
    Caption("Applybutton", "Übernehmen"),
    Caption("Calculationsheet", "Berechnung"),
    Caption("Unitsheet", "Einheiten"),
    Caption("Generalsheet", "Allgemein"),
    Caption("AuralisationSheet", "Auralisation"),
    Caption("FlankingSheet", "Flanken"),
    Caption("Leaksheet", "Undichtheiten"),
    Caption("Evaluationsheet", "Bewertung"),
    Caption("Roofsheet", "Dach"),
    Caption("GBMaterislUserLists", "Materials User List locations"),
};

// About box: the title, the two update controls and their group, and the contact button. The help
// button's caption comes from the table entry txtHelp, so it follows whatever that entry holds.
constexpr Row AboutBox[] = {
    Title("Über Orvel"),
    Caption("BbCheckUpdates", "Nach Aktualisierungen suchen"),
    Caption("CbAutoCheckUpdates", "Automatisch nach Aktualisierungen suchen"),
    Caption("BitBtn2", "{txtHelp}"),
    Caption("BbContact", "Kontakt"),
    Caption("GbUpdates", "Aktualisierungen"),
};

// The print preview window has only its title; it is registered under the name Form4.
constexpr Row PrintPreview[] = {Title("Druckvorschau")};

// One row list serves two windows: Tables registers it under both PDFDialog and CtlPDFDialog, so a
// change here reaches both. The trailing space in the Label1 caption is part of the text. The save
// button reads txtSavePDF, the same entry as the main menu's Saveandpdf1.
constexpr Row PdfDialog[] = {
    Title("PDF-Datei"),
    Caption("Label1", "Dateiname "),
    Caption("SaveandPDF2", "{txtSavePDF}"),
};

// The element dialogs: the English rows read the German table; the hints on the sealant
// masses and on Mechel's calculation keep their English wording.

constexpr Row ApertureDialog[] = {
    Title("Eigenschaften der Öffnung"),
    Caption("Apositionradiogroup", "Lage der Öffnung in der Wand"),
    Item("Apositionradiogroup", 0, "Mitte"),
    Item("Apositionradiogroup", 1, "Rand"),
    Item("Apositionradiogroup", 2, "Ecke"),
    Caption("Amechelbox", "Öffnungseigenschaften nach Mechel"),
    Item("aperturesealedradiogroup", 0, "Abgedichtet"),
    Item("aperturesealedradiogroup", 1, "Nicht abgedichtet"),
    Caption("apertureabsorptiondescription", "Hohlraumdämpfung"),
    Hint("ApertureSettingsSB", "Einstellungen"),
    Caption("Massonelabel", "Masse Seite 1"),
    Caption("Masstwolabel", "Masse Seite 2"),
};

// Slit dialog, laid out like the aperture dialog above it. The position group has only items 0 and
// 1, so the aperture's third item (Ecke) has no counterpart here. Massonelabel and Masstwolabel
// repeat the aperture dialog's names without clashing, since each list is tied to its own window
// in Tables.
constexpr Row SlitDialog[] = {
    Title("Eigenschaften des Schlitzes"),
    Caption("Spositionradiogroup", "Lage des Schlitzes in der Wand"),
    Item("Spositionradiogroup", 0, "Mitte"),
    Item("Spositionradiogroup", 1, "Rand"),
    Caption("Smechelbox", "Schlitzeigenschaften nach Mechel"),
    Item("Slitsealedradiogroup", 0, "Abgedichtet"),
    Item("Slitsealedradiogroup", 1, "Nicht abgedichtet"),
    Caption("Slitabsorptiondescription", "Hohlraumdämpfung"),
    Caption("BbHelp", "{txtHelp}"),
    Hint("SlitSettingsSB", "Einstellungen"),
    Caption("Massonelabel", "Masse Seite 1"),
    Caption("Masstwolabel", "Masse Seite 2"),
};

// Joist dialog: title, colour group, the reset button with its label naming wood as the default
// joist type, and a hint tying joist length to the roof or ceiling length.
constexpr Row JoistDialog[] = {
    Title("Balkeneigenschaften"),
    Caption("JoistColourGroupBox", "Balkenfarbe"),
    Caption("JoistDefaultButton", "Auf Standard zurücksetzen"),
    Caption("JoistDefaultLabel", "Der Standard-Balkentyp ist Holz."),
    Hint("JoistLengthLabel", "Balkenlänge entspricht der Dach-/Deckenlänge"),
};

// The flow-resistivity estimator keeps its English texts.
constexpr Row AbsorberDialog[] = {
    Title("Absorbereigenschaften"),
    Label("LeName", "Name"),
    Label("LeColour", "Farbe"),
    Label("LeFlowResistivityCalculator", "{txtFlowResistivity:trim}{txtUnitFlowResistivity}"),
};

// Panel and room dimensions dialog. The first row is a hint on FmPanelDimensions, the name under
// which this list is itself registered in Tables. Label1 also appears in the PDF dialog's rows;
// names only need to be unique within one window's list. Label2 and Label9 both read Länge, one in
// the partition group and one in the room group.
constexpr Row PanelDimensionsDialog[] = {
    Hint("FmPanelDimensions", "Höhe und Länge des Prüfobjekts eingeben"),
    Caption("GroupBox1", "Eigenschaften der Trennwand"),
    Caption("GroupBox2", "Raumeigenschaften"),
    Caption("GroupBox3", "Eigenschaften Dach/Decke"),
    Caption("Label1", "Höhe"),
    Caption("Label2", "Länge"),
    Caption("Label5", "Raumvolumen"),
    Caption("Label8", "Breite"),
    Caption("Label9", "Länge"),
    Caption("Label11", "Nachhallzeit"),
};

// The leak picture window gets only a title. Like the rain-type question below, it is registered
// with a third field of false, where the other entries leave that field at its default.
constexpr Row LeakPicture[] = {Title("Bild der Undichtheit")};

// The rain-type question changes only its two buttons, Nicht ändern and Ändern; the window is
// registered with false as its third field.
constexpr Row RainTypeQuestion[] = {
    Caption("DontChangeRainButton", "Nicht ändern"),
    Caption("ChangeRainButton", "Ändern"),
};

// The layer material dialog: the English rows, and the core's type and first three fields
// labelled from the table as well.
constexpr Row MaterialDialog[] = {
    Title("Materialeigenschaften"),
    Caption("LeCoreThicknessPropsLabel", "{txtThickness}"),
    Caption("LBCoreType", "{txtCore}"),
    Caption("LeCoreDensityPropsLabel", "{txtDensity}"),
    Caption("LeCoreModulusPropsLabel", "{txtYoungsModulus}"),
};

// Search prompt: the window title and the label above the text field.
constexpr Row SearchPrompt[] = {
    Title("Suchbegriff"),
    Caption("LbSearchString", "Text eingeben"),
};

// The outdoor-to-indoor calculator: English but for its chart and menus.
constexpr auto OutdoorIndoorCalculator = Joined(CalculatorMenusFromTable, std::to_array<Row>({
    Series("ChartLp", 0, "Lp einfallend"),
    Series("ChartLp", 1, "Lp gesamt"),
    EachItem(1, 5, Series("ChartLp", 2, "Lp Bauteil{1}")),
    LevelAxis("ChartLp", "Schallpegel (dB)"),
}));

// Only the calculate button of the source-spectrum calculator is listed, and its caption is the
// table entry txtCalculate, the same entry the main window's calculate hint uses.
constexpr Row SourceSpectrum[] = {Caption("BBcalc", "{txtCalculate}")};

// Pairs each window name with its German rows: 25 windows in all, 16 with their own lists first,
// then the rest. An entry with {} adds no rows of its own. PdfDialog appears twice, under two
// window names. The names must match the windows' names exactly, and their spelling is uneven, for
// example FmreceiverProperties and FmSourceSpectrumcalculator.
constexpr WindowTable Tables[] = {
    {"Form1", MainWindow},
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
    {"FmLeakPicture", LeakPicture, false},
    {"FmChangeRainType", RainTypeQuestion, false},
    {"FmMaterial", MaterialDialog},
    {"FmSearchString", SearchPrompt},
    // Every text of these windows is a table entry, here German.
    {"FmProperties", {}},
    {"FmTextureProperty", {}},
    {"FormAudioSource", {}},
    {"FmreceiverProperties", {}},
    {"FmIndoorOutDoorCalc", OutdoorIndoorCalculator},
    {"FmSourceSpectrumcalculator", SourceSpectrum},
    {"FmFacadeFactors", {}},
    {"FmSettings", {}},
    {"FmRT", {}},
};

} // namespace

// Returns the German window rows. It matches FrenchWindowTables, declared in the French header, in
// name pattern and return type.
std::span<const WindowTable> GermanWindowTables()
{
    // The array converts implicitly to a span covering all 25 entries. The array is a constexpr
    // object at namespace scope and lives for the whole run, so callers may keep the span.
    return Tables;
}

} // namespace window_texts
