// The Spanish texts of the windows, as rows over the English rows: the English rows read the
// Spanish table, so every entry they copy is Spanish; these rows replace what English spells
// out. A few menus show the Spanish word of an entry the table later sets back to English
// ("Salir", "Calcular", "Pegar"): those are written here as literals.

#include "languages/spanish_windows.h"
#include "languages/calculator_rows.h"
#include "languages/main_window_rows.h"

namespace window_texts {

namespace {

// Rows for the main window. Each row names a control and the property it sets: Caption, Hint, or
// Item with the position of a list entry. A text in braces, such as {txtThirdPane}, reads that
// entry of the text table, while plain text is used as written; the English "Properties" and
// "Search" rows are plain text too. In the Each rows the control name carries {1}, and sometimes
// {2}, for the numbers in the ranges given. For example, LbMaterial{1}{2} pairs layers 1 to 4 with
// rows 1 to 6. Some controls get more than one row; LbFreqRange, for instance, has both a hint and
// a caption.
constexpr Row MainWindowWords[] = {
    // Panels.
    Hint("SbMaterialsListEditor", "Editor de la lista de materiales"),
    Caption("BbMaterialsListEditor", "Editor de materiales"),
    Hint("BbMaterialsListEditor", "Editor de la lista de materiales"),
    Caption("BbProfile", "Perfil del panel"),
    Caption("BbProfile2", "Perfil del panel"),
    Caption("BbProfile3", "Perfil del panel"),

    // Frames and cavities; the third panel's frame list keeps its texts (see MainKeeps).
    Caption("FramePage", "Estructura 1"),
    Caption("TsFrame2", "Estructura 2"),
    Each(1, 2, Caption("RgFrameType{1}", "Tipo de estructura")),
    Each(1, 2, Caption("RgCeilingFrame{1}", "Tipo de estructura")),
    Each(1, 2, Hint("RgCeilingFrame{1}", "Elija el tipo de sujeción del techo")),
    Caption("GbCavityParameters1", "Parámetros de la cámara"),
    Caption("GbCavityParameters2", "Parámetros de la cámara"),

    // Glazing and porous material.
    Caption("DoubleGlazingPage", "Acristalamiento"),
    Caption("LbPane51", "Vidrio interior"),
    Caption("LbPane61", "Vidrio exterior"),
    Caption("LbPane71", "{txtThirdPane}"),
    Caption("Label24", "Cámara entre vidrios"),
    Caption("Label47", "Cámara entre vidrios"),
    Caption("LbGlass", "Vidrio"),
    Caption("LbInterlayer", "Intercalario"),
    Caption("FacingPage", "Material poroso"),
    Caption("GbPorousFacingMaterial", "Propiedades del material poroso"),
    Caption("LbFacingMaterial", "Material poroso"),
    Caption("CbFacingMaterial", "Añadir a la construcción"),
    Caption("BbAbsorberProperties", "Editar propiedades"),
    // The leak pages keep their English words, the properties buttons too.
    Caption("Aperturepropertiesbutton", "Properties"),
    Caption("Slitpropertiesbutton", "Properties"),

    // Floor coverings and rain.
    Hint("CbFlooringlist", "Elija el revestimiento de suelo de la lista"),
    Caption("ISORainRateRadioGroup", "{txtRainfall}"),
    Item("ISORainRateRadioGroup", 0, "Moderada"),
    Item("ISORainRateRadioGroup", 1, "Intensa"),
    Item("ISORainRateRadioGroup", 2, "Fuerte"),
    Item("ISORainRateRadioGroup", 3, "Torrencial"),
    Caption("RainLabel", "Intensidad de lluvia"),

    // Calculation settings.
    Caption("RgEvaluationStandard", "Norma de evaluación"),
    Caption("GbCalcSettings", "Ajustes de cálculo"),
    Caption("RgSoundField", "Campo acústico"),
    Item("RgSoundField", 0, "Difuso"),
    Item("RgSoundField", 1, "Libre"),

    // Main menu.
    Caption("File2", "{txtFile}"),
    Caption("New1", "Nuevo"),
    Caption("Save2", "{txtSave}"),
    Caption("SaveAs1", "{txtSaveAs}"),
    Caption("Print2", "{txtPrint}"),
    Caption("Print1", "{txtTools}"),
    Caption("MiEditor", "Editor de materiales..."),
    Caption("SetComparison1", "Fijar comparación"),
    Caption("SetComparison21", "Fijar comparación 2"),
    Caption("Reset1", "{txtReset}"),
    Caption("Copy121", "Copiar 1-2"),
    Caption("CopytoClip", "Copiar espectro al portapapeles"),
    Caption("CopyOcttoClip", "Copiar espectro en octavas al portapapeles"),
    Caption("Copysubmenu", "{txtCopy}"),
    Caption("CopytoBastian", "Copiar al portapapeles en formato Bastian"),
    Caption("CopygraphtoClip", "Copiar gráfico al portapapeles"),
    Caption("Copyconstructiondrawing", "Copiar dibujo de la construcción"),
    Caption("AddtoCompositeTLCalculator1", "Añadir a calculadora de aislamiento combinado"),

    // Tool buttons and other hints.
    Hint("SbXMLWrite", "Guardar en archivo"),
    Hint("SbPrint", "Imprimir tabla"),
    Hint("SBPrintPreview", "{txtPrintPreview}"),
    Hint("SBMakePDF", "Crear fichero PDF"),
    Hint("CutButton", "copiar al portapapeles"),
    Hint("SBGraphToClipBoard", "copiar gráfico al portapapeles"),
    Hint("SbCopyDrawing", "copiar dibujo de la construcción"),
    Hint("SBBastianCopy", "Copiar espectro en formato Bastian"),
    Hint("SbPasteToGrid", "Pegar en la tabla"),
    Hint("SbCopyFromGrid", "Copiar el rango seleccionado de la tabla"),
    Hint("SbEdit", "Editar celda"),
    Hint("ClearButton", "{txtReset}"),
    Hint("SbAbout", "Acerca de"),
    Hint("SbSetPartition", "Fijar propiedades del elemento y de los recintos"),
    Hint("compositespeedbutton", "{txtCompositeTLCalculator}"),
    Hint("BbIndoorOutdoorCalc", "Cálculo de la transmisión de ruido exterior a interior"),
    Hint("BbListenToSource", "clic izquierdo para escuchar la fuente, clic derecho para sus propiedades"),
    Hint("BbListenToReceive", "clic izquierdo para escuchar el recinto receptor, clic derecho para sus propiedades"),
    Hint("PictureWindow", "Doble clic para cambiar el color"),
    Hint("Chart1", "Haga clic en un punto para ver su valor"),
    Hint("STC_Rw_ToggleButton", "cambiar STC/Rw"),
    Hint("RgEvaluationStandard", "clic para cambiar STC/Rw"),
    Hint("LbFreqRange", "rango de frecuencias para términos de adaptación"),
    Hint("LbDntw", "Diferencia de niveles estandarizada ponderada"),
    Hint("LbDnTAtr", "Diferencia de niveles estandarizada ponderada"),
    Hint("LbCp", "Términos de adaptación C de ISO 717"),
    Hint("LbCtr", "Términos de adaptación C de ISO 717"),

    // Results pages.
    Caption("TabSheet3", "Gráfico"),
    Caption("TabSheet4", "{txtTable}"),
    Caption("TabSheet7", "Cabecera"),
    Caption("TsDescription", "Descripción"),
    Caption("CBAutoscale", "autoescala"),
    Hint("CBAutoscale", "escala automática del eje de aislamiento"),
    Caption("LbFreqRange", "rango frec."),

    // Layers. The category list's position is the category value.
    Each(1, 4, 1, 6, Caption("LbMaterial{1}{2}", "Material")),
    Each(1, 4, 1, 6, Caption("LbCategory{1}{2}", "Categoría")),
    Each(1, 4, Caption("BbSearch{1}", "Buscar")),
    Each(1, 4, Caption("BbAbsorberProps{1}", "{txtProperties}")),
    Each(0, 2, Caption("BbSearchAbs{1}", "Search")),
    Each(1, 7, Hint("SbSetLeakage{1}", "Fijar propiedades de pérdidas")),
    Each(1, 7, Hint("BBCompositeTLCalc{1}", "Añadir a calculadora de aislamiento combinado")),
    Each(1, 7, Hint("BbCompositeTLCalc{1}", "Añadir a calculadora de aislamiento combinado")),
    Hint("BbCalculate", "{txtCalculate}"),

    // Frames: the gauges always in millimetres with decimal commas.
    Each(1, 2, Item("RgFrameType{1}", 3, "{txtConnSteelStud} (0,55mm)")),
    Each(1, 2, Item("RgFrameType{1}", 4, "{txtConnSteelStud} (1,0-1,66mm)")),
    Each(1, 2, Item("RgFrameType{1}", 6, "{txtConnSteelStudResilRail}")),
    Caption("cbplotleakTL2", "Dibujar R del agujero"),

    // Construction type and glazing: tab characters pad the partition types.
    Item("TsPartitionType", 0, "\tPARED\t "),
    Item("TsPartitionType", 1, "\tTECHO\t  "),
    Item("TsPartitionType", 2, "\tSUELO\t"),
    Item("TsPartitionType", 3, "\tCUBIERTA"),
    Item("TsPartitionType", 4, "VIDRIO\t "),
    Item("TsGlazing", 0, "Simple"),
    Item("TsGlazing", 1, "Doble"),
    Item("TsGlazing", 2, "Triple"),

    // Menus.
    Caption("Open1", "{txtOpen}"),
    Caption("Exit1", "Salir"),
    Caption("MiPreview", "{txtPrintPreview}"),
    Caption("MiPrinterSetup", "{txtPrinterSetup}"),
    Caption("Saveandpdf1", "{txtSavePDF}"),
    Caption("HelpAboutORVEL1", "Ayuda acerca de ORVEL"),

    // Hints.
    Hint("SbXMLOpen", "{txtOpen}..."),
    Hint("SbSetRef1Table", "Visualizar espectro ref 1"),
    Hint("SbSetRef2Table", "Visualizar espectro ref 2"),
    Hint("SbSetComparison1", "Comparación"),
    Hint("SbSetComparison2", "Comparación 2"),
    Hint("SbSetComp1Table", "Comparación"),
    Hint("SbSetComp2Table", "Comparación 2"),
};
// Built at compile time by joining three row sequences in order: the category list items made from
// SpanishCategories, the words above, then CopyPanelHintsFromTable. std::to_array turns the C
// array into a std::array so that Joined can take it. MainKeeps, just below, marks the third
// panel's frame list caption and every one of its items for keeping. The Tables entry for Form1
// passes both together.
constexpr auto MainWindow =
    Joined(Joined(CategoryItems(SpanishCategories), std::to_array(MainWindowWords)), CopyPanelHintsFromTable);
// Spanish has no wording for the third panel's frame list: it keeps the texts it had.
constexpr Kept MainKeeps[] = {{"RgFrameType3", Property::Caption}, {"RgFrameType3", Property::Item, EveryItem}};

// The general, auralisation and flanking pages, their check boxes, the prompts group and
// masonry junctions 3 and 4 keep their English texts.
constexpr Row SettingsDialog[] = {
    Title("Ajustes"),
    Caption("Applybutton", "Aplicar"),
    Caption("Unitsheet", "Unidades"),
    Caption("Leaksheet", "Fugas"),
    Caption("Evaluationsheet", "Evaluación"),
    Caption("Roofsheet", "{txtRoof}"),
    Caption("TsLightWeight", "construcción ligera"),
    Caption("TsHeavy", "construcción pesada "),
    Caption("RgFlankingLW", "construcción ligera"),
    Caption("RgFlankingMasonry", "construcción pesada "),
    Caption("ChooseUnitsRadioGroup", "Unidades"),
    Item("ChooseUnitsRadioGroup", 0, "Métricas (mm kg)"),
    Item("ChooseUnitsRadioGroup", 1, "Imperiales (pulgadas libras)"),
    Caption("LbRestartmessage", "Por favor, reinicie ORVEL si cambia las unidades"),
    Hint("ChooseUnitsRadioGroup", "Por favor, reinicie ORVEL si cambia las unidades"),
    Caption("LanguageRadioGroup", "Idioma"),
    Caption("GBRegionSettings", "{txtRegionSettings}"),
    Caption("SewellsCheckbox", "Usar la corrección de Sewell"),
    Caption("EdgedampingCheckBox", "Amortiguamiento en los bordes"),
    Caption("AperturemodelRadioGroup", "Modelo de cálculo de aberturas"),
    Caption("SlitmodelRadioGroup", "Modelo de cálculo de rendijas"),
    Caption("Evaluationradiogroup", "Tipo de evaluación"),
    Caption("CcorrectionRadioGroup", "Rango de frecuencias para los términos C"),
    Caption("LnwCorrectionRadioGroup", "Rango de frecuencias para los términos CI"),
    Caption("LbCompanyname", "Nombre de la empresa"),
    Caption("ChangeBackgroundGroupBox", "Fondo"),
    Caption("BackgroundButton", "Cambiar el color de fondo..."),
    Caption("RainOutputRadioGroup", "Salida"),
    Item("RainOutputRadioGroup", 0, "Potencia sonora"),
    Item("RainOutputRadioGroup", 1, "Intensidad sonora"),
    Item("RainOutputRadioGroup", 2, "Presión sonora (Lprev)"),
    Caption("RainEvaluationRadioGroup", "Elija el criterio"),
    Caption("CbUseCustomLogo", "Usar un logotipo propio"),
    Caption("LBOpenMaterialsEditor", "Abrir el editor de materiales:"),
    Hint("SBOpenMaterialsEditor", "editar la lista"),
    Caption("BbShow", "{txtShow}"),
    Item("RgFlankingLW", 0, "Forjado ligero continuo (p. ej. tablero contrachapado de 17mm)"),
    Item("RgFlankingLW", 1, "Forjado continuo con recrecido (p. ej. 38mm de mortero de yeso)"),
    Item("RgFlankingLW", 2,
         "Forjado continuo con suelo flotante (p. ej. 2x20mm de tablero de partículas sobre 25mm de lana de vidrio)"),
    Item("RgFlankingLW", 3, "Paredes ligeras continuas (horizontal, p. ej. paredes laterales)"),
    Item("RgFlankingLW", 4, "Paredes ligeras continuas (vertical)"),
    Item("RgFlankingMasonry", 0, "Unión rígida en cruz, elementos de hormigón de 100mm"),
    Item("RgFlankingMasonry", 1, "Unión rígida en cruz, elementos de hormigón de 150mm"),
    Item("RgFlankingMasonry", 2, "Unión rígida en cruz, elementos de hormigón de 200mm"),
    Hint("SbPasteToGrid", "Pegar en la tabla"),
};

// The about box. The help button reads txtHelp, which the Spanish table sets to "Ayuda". The title
// and the update and contact texts are literals.
constexpr Row AboutBox[] = {
    Title("Acerca de ORVEL"),
    Caption("BitBtn2", "{txtHelp}"),
    Caption("BbCheckUpdates", "Buscar actualizaciones"),
    Caption("CbAutoCheckUpdates", "Buscar actualizaciones automáticamente"),
    Caption("BbContact", "Contacto"),
    Caption("GbUpdates", "Actualizaciones"),
};

// Gives only the preview window's title, read from txtPrintPreview, which is "Vista preliminar" in
// the Spanish table. No other control of that window has a row here.
constexpr Row PrintPreview[] = {Title("{txtPrintPreview}")};

// The file-name label is the report's and the save button keeps "Save and PDF".
constexpr Row PdfDialog[] = {Title("Archivo PDF")};

// Several menu words here are plain literals rather than table entries, among them "Calcular",
// "Pegar" and "Salir y borrar datos". The table sets txtCalculate2, txtPaste2 and txtExitClearData
// to their English wording. The two Save and PDF menu items both read txtSavePDF, "Guardar y PDF".
// The Heading rows give columns 0 and 1 of both the third-octave and the octave grids the same two
// titles, "Elemento" and "Area".
constexpr Row CompositeRows[] = {
    Caption("CTLCBAutoscale", "autoescala"), // the main window's box says the same
    Caption("Calculatez1", "Calcular"),
    Caption("Pastez1", "Pegar"),
    Caption("ReturnToOrvelz1", "Regresar a Orvel"),
    Caption("Exitz1", "Salir y borrar datos"),
    Caption("SaveandPDFz1", "{txtSavePDF}"),
    Caption("SaveandPDF1", "{txtSavePDF}"),
    Hint("calculatespeedbutton", "Calcular (F9)"),
    Hint("ReturnToOrvelSB", "Volver a página de Orvel sin borrar datos "),
    Hint("clearallspeedbutton", "Reiniciar"),
    Hint("removelinespeedbutton", "Eliminar elemento seleccionado "),
    Hint("printspeedbutton", "Imprimir tabla"),
    Hint("SBMakePDF", "Crear fichero PDF"),
    Hint("SpeedButton2", "Copiar al portapapeles"),
    Hint("CTLoctaveSG", "Los datos puden introducirse manualmente, preferiblemente en 1/3 de octava"),
    Hint("CompositeChart", "Para mostrarle el valor haga click en este punto"),
    // The paste button names the Spanish word too, with the menu item's shortcut.
    Hint("SbPasteToGrid", "Pegar ({Shortcut:Pastez1})"),
    Heading("CTLthirdOctaveSG", 0, "Elemento"),
    Heading("CTLthirdOctaveSG", 1, "Area"),
    Heading("CTLoctaveSG", 0, "Elemento"),
    Heading("CTLoctaveSG", 1, "Area"),
};
// Appends the rows from RatingTermHints after CompositeRows. Its four texts come in this order:
// the OITC term text, which stays English, then the Spanish frequency range text, then the Spanish
// C term text twice.
constexpr auto CompositeCalculator = Joined(std::to_array(CompositeRows),
                                            RatingTermHints("OITC term according to  ASTM E413-10",
                                                            "Rango en frecuencia para términos de adaptación",
                                                            "Término de adaptación C de ISO 717",
                                                            "Término de adaptación C de ISO 717"));

// The element dialogs: the English rows read the Spanish table; these rows replace what English
// spells out.

constexpr Row ApertureDialog[] = {
    Title("Propiedades de la abertura"),
    Caption("Apositionradiogroup", "Posición de la abertura en la pared"),
    Item("Apositionradiogroup", 0, "Centro"),
    Item("Apositionradiogroup", 1, "Borde"),
    Item("Apositionradiogroup", 2, "Esquina"),
    Caption("Amechelbox", "Propiedades de la abertura (Mechel)"),
    Hint("Amechelbox", "Elija el cálculo de Mechel en Herramientas/Ajustes..."),
    Item("aperturesealedradiogroup", 0, "Sellada"),
    Item("aperturesealedradiogroup", 1, "Sin sellar"),
    Caption("ApertureOKbtn", "{txtOK}"),
    Hint("ApertureSettingsSB", "Ajustes"),
    Caption("Massonelabel", "Masa cara 1"),
    Hint("Massonelabel", "Masa del sellado en la cara 1 de la abertura"),
    Hint("massoneedit", "Masa del sellado en la cara 1 de la abertura"),
    Caption("Masstwolabel", "Masa cara 2"),
    Hint("Masstwolabel", "Masa del sellado en la cara 2 de la abertura"),
    Hint("masstwoedit", "Masa del sellado en la cara 2 de la abertura"),
};

// Mirrors the aperture dialog row for row, with three differences. The position list has only
// centre and edge, with no item 2. A help button caption reads txtHelp. The mass hints name the
// slit instead of the aperture.
constexpr Row SlitDialog[] = {
    Title("Propiedades de la rendija"),
    Caption("Spositionradiogroup", "Posición de la rendija en la pared"),
    Item("Spositionradiogroup", 0, "Centro"),
    Item("Spositionradiogroup", 1, "Borde"),
    Caption("Smechelbox", "Propiedades de la rendija (Mechel)"),
    Hint("Smechelbox", "Elija el cálculo de Mechel en Herramientas/Ajustes..."),
    Item("Slitsealedradiogroup", 0, "Sellada"),
    Item("Slitsealedradiogroup", 1, "Sin sellar"),
    Caption("SlitOKbtn", "{txtOK}"),
    Caption("BbHelp", "{txtHelp}"),
    Hint("SlitSettingsSB", "Ajustes"),
    Caption("Massonelabel", "Masa cara 1"),
    Hint("Massonelabel", "Masa del sellado en la cara 1 de la rendija"),
    Hint("massoneedit", "Masa del sellado en la cara 1 de la rendija"),
    Caption("Masstwolabel", "Masa cara 2"),
    Hint("Masstwolabel", "Masa del sellado en la cara 2 de la rendija"),
    Hint("masstwoedit", "Masa del sellado en la cara 2 de la rendija"),
};

// The title reads txtJoistProperties, which is "Propiedades de las viguetas" in the Spanish table.
// JoistKeeps, below, lists the three buttons whose captions stay as they were, and the
// FmJoistDialog entry in Tables passes the two together.
constexpr Row JoistDialog[] = {
    Title("{txtJoistProperties}"),
    Caption("JoistColourGroupBox", "Color de las viguetas"),
    Caption("JoistDefaultButton", "Volver al tipo por defecto"),
    Caption("JoistDefaultLabel", "El tipo de vigueta por defecto es de madera."),
    Hint("JoistLengthLabel", "La longitud de la vigueta es la longitud de la cubierta/del forjado"),
};
// The OK, help and cancel buttons keep their English texts.
constexpr Kept JoistKeeps[] = {{"OKBtn", Property::Caption}, {"HelpBtn", Property::Caption},
                               {"CancelBtn", Property::Caption}};

// The window's caption and the flow-resistivity estimator keep their English texts.
constexpr Row AbsorberDialog[] = {
    Label("LeName", "{txtName}"),
    Label("LeColour", "{txtColour}"),
    Label("LeFlowResistivity", "{txtFlowResistivity:trim}"),
    Label("LeFlowResistivityCalculator", "{txtFlowResistivity:trim}{txtUnitFlowResistivity}"),
    Caption("GbProperties", "{txtProperties}"),
    Caption("BbCalculate", "{txtCalculate}"),
    Caption("BbClose", "{txtClose}"),
    Caption("BbCancel", "{txtCancel}"),
};

// The OK button and the Sewell and edge-damping notes keep their English texts.
constexpr Row PanelDimensionsDialog[] = {
    Title("{txtProperties}"),
    Hint("FmPanelDimensions", "Introduzca la altura y la longitud del elemento de ensayo"),
    Caption("GroupBox1", "Propiedades del elemento separador"),
    Caption("GroupBox2", "Propiedades del recinto"),
    Caption("GroupBox3", "Propiedades de la cubierta/del forjado"),
    Caption("Label1", "Altura"),
    Caption("Label2", "Longitud"),
    Caption("Label5", "Volumen del recinto"),
    Caption("Label8", "Anchura"),
    Caption("Label9", "Longitud"),
    Caption("Label11", "Tiempo de reverberación"),
    Caption("Label12", "s"),
    Caption("BitBtn2", "{txtCancel}"),
};

// The layer material dialog: the English rows; the core's thickness, density and modulus
// are labelled here, not in English. "&Ayuda" with its access key.
constexpr Row MaterialDialog[] = {
    Title("Propiedades del material"),
    Caption("BbHelp", "&Ayuda"),
    Caption("LeCoreThicknessPropsLabel", "{txtThickness}"),
    Caption("LeCoreDensityPropsLabel", "Densidad del núcleo"),
    Caption("LeCoreModulusPropsLabel", "Módulo del núcleo"),
};
// Poisson's ratio of side B and of the core keeps its English label.
constexpr Kept MaterialKeeps[] = {{"LeLeaf2PoissonsRatioLabel", Property::Caption},
                                  {"LeCorePoissonsRatioLabel", Property::Caption}};

// The title stays English.
constexpr Row SearchPrompt[] = {Caption("LbSearchString", "Introduzca el texto")};

// The outdoor-to-indoor calculator and its dialogs; the typical reverberation times keep
// their English text.
constexpr auto OutdoorIndoorCalculator = Joined(CalculatorCommandsFromTable, std::to_array<Row>({
    Title("Cálculo del aislamiento acústico frente a ruido exterior"),
    Caption("Label1", "Título"),
    Caption("Label2", "Comentario"),
    Caption("Label6", "Trayecto"),
    Caption("Label3", "Recinto receptor"),
    Caption("LbDescription", "Descripción"),
    Caption("LbArea", "Área"),
    Caption("LbVolume", "Volumen"),
    Hint("LeDescription", "p. ej. Ventana"),
    Placeholder("LeDescription", "p. ej. Ventana"),
    Caption("BbSources", "Fuentes normalizadas"),
    EachItem(1, 5, Item("TsElements", 0, "Elemento {1}")),
    Hint("SbNew", "Nuevo cálculo"),
    Hint("SbOpen", "Abrir archivo"),
    Hint("SbSave", "Guardar archivo"),
    Hint("SbCopy", "Copiar la fila al portapapeles"),
    Hint("SbPaste", "Pegar"),
    Hint("SbSettings", "Ajustes"),
    Hint("SbPrint", "Imprimir el cálculo"),
    Hint("SBPrintPreview", "{txtPrintPreview}"),
    Hint("SbCopyGraph", "Copiar el gráfico al portapapeles"),
    Hint("SgLpinc", "nivel sonoro sin fachada (nivel en campo libre)"),
    Hint("BbGetR", "Tomar el aislamiento de Orvel"),
    Hint("BbFacade", "Calcular la diferencia de nivel por la forma de la fachada"),
    Caption("MiNew", "Nuevo"),
    Caption("MiSaveAs", "{txtSaveAs}"),
    Caption("MiExit", "Salir"),
    Caption("MiPaste", "Pegar"),
    Caption("MiCopyGraph", "Copiar el gráfico al portapapeles"),
    Caption("MiSettings", "Ajustes"),
    Series("ChartLp", 0, "Lp Incidente"),
    EachItem(1, 5, Series("ChartLp", 2, "Lp Elemento{1}")),
    LevelAxis("ChartLp", "Nivel sonoro (dB)"),
    Held("CalcTexts", 0, "Nivel de presión sonora exterior"),
    Held("CalcTexts", 1, "Nivel sonoro incidente (campo libre)"),
    Held("CalcTexts", 2, "Global dBA"),
    Held("CalcTexts", 3, "Aislamiento acústico"),
    Held("CalcTexts", 4, "Dif. nivel formas fachada"),
    Held("CalcTexts", 5, "Tiempo de Reverberación"),
    Held("CalcTexts", 6, "Contribución de nivel del Elemento"),
    Held("CalcTexts", 7, "Nivel sonoro en recinto"),
    Held("CalcTexts", 9, "Los calculos se perderán si se cambia el ancho de banda. ¿Está Vd seguro?"),
}));

// Rb1 to Rb9 are the facade cross-sections: Rb1 is flat, Rb2 to Rb5 are galleries, Rb6 to Rb8 are
// balconies and Rb9 is a terrace, so each button from 1 to 9 gets exactly one caption. The OK
// caption is the literal "Aceptar", the same word the table gives txtOK.
constexpr Row FacadeFactors[] = {
    Title("Diferencias de nivel por la forma de la fachada"),
    Caption("LbFacadeCrossSections", "Formas de fachada"),
    Caption("LbIllustration", "Parámetros"),
    Caption("RgLineOfSight", "Línea visual"),
    Caption("RgAbsorption", "Absorción bajo el techo"),
    Hint("RgLineOfSight", "elija la altura de la línea visual"),
    Hint("RgAbsorption", "elija la absorción bajo el techo"),
    Hint("ImFacade", "elija la sección de fachada más parecida"),
    Caption("Rb1", "Fachada plana"),
    Each(2, 5, Caption("Rb{1}", "Galería")),
    Each(6, 8, Caption("Rb{1}", "Balcón")),
    Caption("Rb9", "Terraza"),
    Caption("CbOpenFence", "Barandilla abierta"),
    Caption("LbRoofAbsorption", "Absorción bajo el techo"),
    // A line break where the text breaks.
    Caption("LbLineOfSight", "Altura de \nla línea visual"),
    Caption("BbOk", "Aceptar"),
};

// The Item rows cover positions 0 to 7 of the spectrum list with one name each. The placeholder is
// a row of its own, apart from the items. The close button's caption is the literal "Ok", not
// txtOK.
constexpr Row SourceSpectrum[] = {
    Title("Calculadora del espectro de la fuente"),
    Placeholder("CbSourceSpectrum", "Elija un espectro"),
    Item("CbSourceSpectrum", 0, "Tráfico (ISO 717)"),
    Item("CbSourceSpectrum", 1, "Aviones - reactores"),
    Item("CbSourceSpectrum", 2, "Aviones - turbohélice"),
    Item("CbSourceSpectrum", 3, "Voz masculina normal (ANSI S3.5)"),
    Item("CbSourceSpectrum", 4, "Puerto"),
    Item("CbSourceSpectrum", 5, "Ocio"),
    Item("CbSourceSpectrum", 6, "Ruido rosa"),
    Item("CbSourceSpectrum", 7, "Ruido rojo"),
    Caption("LbAWtdLevel", "Nivel ponderado A"),
    Caption("Panel1", "Calculadora de espectro"),
    Caption("BbClose", "Ok"),
};

// The standards list gets a name only for position 0. The criteria group gets only a caption, with
// no item rows.
constexpr Row CalculatorSettings[] = {
    Title("Ajustes"),
    Caption("RgBandwidth", "Ancho de banda"),
    Item("RgBandwidth", 0, "Octava"),
    Item("RgBandwidth", 1, "1/3 de octava"),
    Caption("RgStandard", "Norma"),
    Item("RgStandard", 0, "EN 12354/3 Aislamiento a ruido aéreo frente a ruido exterior"),
    Caption("RgCriteria", "Criterio"),
};

// Only the window title is given; the window has no other rows.
constexpr Row TypicalTimes[] = {Title("Tiempos de reverberación típicos")};

// Maps each window name to its rows. The optional third field is false for windows whose comments
// say their other texts stay English, and the fourth field lists controls that keep their texts.
// PDFDialog and CtlPDFDialog share the same PdfDialog rows. FormAudioSource and
// FmreceiverProperties pass an empty row list and leave the flag out. FmLeakPicture, FmProperties
// and FmTextureProperty pass an empty list with false. Each of the 24 window names appears once.
constexpr WindowTable Tables[] = {
    {"Form1", MainWindow, true, MainKeeps},
    {"OrvelSettings", SettingsDialog},
    {"AboutBox", AboutBox},
    {"Form4", PrintPreview},
    {"PDFDialog", PdfDialog},
    {"CtlPDFDialog", PdfDialog},
    {"CompositeTLForm", CompositeCalculator},
    {"Apertureform", ApertureDialog},
    {"Slitform", SlitDialog},
    {"FmJoistDialog", JoistDialog, true, JoistKeeps},
    {"FmAbsorberProperties", AbsorberDialog, false},
    {"FmPanelDimensions", PanelDimensionsDialog, false},
    {"FmMaterial", MaterialDialog, true, MaterialKeeps},
    {"FmSearchString", SearchPrompt},
    // The leak picture, the property grid and the texture chooser keep their English texts.
    {"FmLeakPicture", {}, false},
    {"FmProperties", {}, false},
    {"FmTextureProperty", {}, false},
    // Every text of the source and receiver dialogs is a table entry.
    {"FormAudioSource", {}},
    {"FmreceiverProperties", {}},
    {"FmIndoorOutDoorCalc", OutdoorIndoorCalculator},
    {"FmFacadeFactors", FacadeFactors},
    {"FmSourceSpectrumcalculator", SourceSpectrum},
    {"FmSettings", CalculatorSettings},
    {"FmRT", TypicalTimes},
};

} // namespace

// Returns a view over the 24 entries of Tables. The array has static storage duration, so the span
// stays valid for the whole run and the caller owns nothing.
std::span<const WindowTable> SpanishWindowTables()
{
    // The array converts to the span implicitly and the size comes from the array, so adding an
    // entry to Tables needs no change here.
    return Tables;
}

} // namespace window_texts
