/*
 * Fills the interface text table with its Spanish wording in a fixed order of steps. A table of
 * member-pointer and text pairs is written first, in one loop. Then come the entries chosen from
 * the settings, the copies of entries, and the messages composed from other entries. After those,
 * the English-worded group is handed to SetEnglishWording, and the report texts come last. Each
 * composed string reads entries as they stand at that moment, so moving a step above the entries
 * it reads changes what it shows. The settings arrive by const reference and are only read; every
 * write lands in the texts object.
 */
#include "languages/spanish_texts.h"

#include "languages/table_helpers.h"

#include <string>
#include <utility>

namespace {

using T = TInterfaceTexts;

// The entries Spanish sets to a fixed text, in declaration order.
// clang-format off
const std::pair<std::string T::*, const char*> Literals[] = {
    {&T::txtDensity, "Densidad"},
    {&T::txtFlowResistivity, "Resistividad al flujo  "},
    {&T::txtYoungsModulus, "Módulo de Young "},
    {&T::txtSurfaceMass, "Masa superficial "},
    {&T::txtCriticalFreq, "Frecuencia crítica "},
    {&T::txtMassAirMass, "Masa-aire-masa "},
    {&T::txtFloorCover, "Revestimiento de suelo"},
    {&T::txtDilitationalResonance, "resonancia de dilatación"},
    {&T::txtThickness, "Espesor "},
    {&T::txtDamping, "Amortiguamiento"},
    {&T::txtInfill, "Relleno"},
    {&T::txtNumberLinings, "Número de placas"},
    {&T::txtCeiling, "Techo"},
    {&T::txtLeakArea, "Área de la fuga  "},
    {&T::txtPanelArea, "Área del panel  "},
    {&T::txtSoundInsulationPrediction, "Predicción del aislamiento acústico"},
    {&T::txtImpactSoundPrediction, "Predicción de Impacto Sonoro "},
    {&T::txtPanelSize, "Dimensiones del panel "},
    {&T::txtCaptionConstruction, "Nombre de la construcción"},
    {&T::txtInputCaption, "Introducir nombre"},
    {&T::txtPleaseInputElementArea, "Introduzca el área del elemento"},
    {&T::txtCompositeTLCalculator, "Calculadora de TL Compuesto"},
    {&T::txtCompositeTL, "TL Compuesto"},
    {&T::txtCompositeTransmissionLossCalculation, "Cálculo del aislamiento de un elemento compuesto"},
    {&T::txtFrequencyHz, "frecuencia (Hz)"},
    {&T::txtNormalisedImpactSoundPressureLevelDB, "Nivel de presión de ruido de impactos normalizado (dB)"},
    {&T::txtRainfall, "Lluvia"},
    {&T::txtDropDiameter, "Diámetro de gota"},
    {&T::txtRainVelocity, "Velocidad de la lluvia"},
    {&T::txtSoundPowerLevelOutputDB, "Nivel de potencia sonora (salida dB)"},
    {&T::txtSoundPowerLevelInputDB, "Nivel de potencia sonora (entrada dB)"},
    {&T::txtSoundPowerLevelDB, "Nivel de potencia sonora (dB)"},
    {&T::txtSoundIntensityLevelDB, "Nivel de intensidad sonora (dB)"},
    {&T::txtSoundPressureLevelLprevDB, "Nivel de presión sonora (Lprev dB)"},
    {&T::txtWarningRandomSelectionFrameType, "Aviso: selección aleatoria del tipo de estructura"},
    {&T::txtFirstPane, "Primer vidrio"},
    {&T::txtSecondPane, "Segundo vidrio"},
    {&T::txtThirdPane, "Tercer vidrio"},
    {&T::txtLaboratoryRainfallISO14018, "Lluvia de laboratorio (ISO 140-18)"},
    {&T::txtNaturalRain, "Lluvia natural"},
    {&T::txtXANRain, "Lluvia XAN"},
    {&T::txtSystemDescription, "Descripción del sistema"},
    {&T::txtMassAirMassResonantFrequency, "Frecuencia de resonancia masa-aire-masa"},
    {&T::txtCavity, "Cámara"},
    {&T::txtStuds, "montantes"},
    {&T::txtLayer, "Capa "},
    {&T::txtConnTimberStud, "Montante de madera"},
    {&T::txtConnStaggeredStud, "Montantes alternados"},
    {&T::txtConnTimberStudResilRail, "Montante de madera + perfil elástico"},
    {&T::txtConnSteelStud, "Montante de acero"},
    {&T::txtConnStaggeredSteelStud, "Montantes de acero alternados"},
    {&T::txtConnSteelStudResilRail, "Montante de acero + perfil elástico"},
    {&T::txtConnPointConnections, "Conexiones puntuales"},
    {&T::txtConnDoubleTimberStud, "Doble montante de madera"},
    {&T::txtConnDoubleSteelStud, "Doble montante de acero"},
    {&T::txtConnRubberIsolationClipTimber, "Clip elástico, montante de madera"},
    {&T::txtConnRubberIsolationClipSteel, "Clip elástico, montante de acero"},
    {&T::txtConnAcousticStud, "Montante acústico"},
    {&T::txtConnSolidJoistTimberTwinaplate, "Vigueta maciza (madera o Twinaplate)"},
    {&T::txtConnSuspendedLightSteelGrid, "Entramado ligero de acero suspendido"},
    {&T::txtConnResilientClipChannel, "Clip o perfil elástico"},
    {&T::txtConnRubberIsolationClip, "Clip elástico"},
    {&T::txtConnZGirt, "Perfil Z"},
    {&T::txtConnNoCeiling, "Sin techo"},
    {&T::txtConnSeparateJoists, "Viguetas independientes"},
    {&T::txtOverallWidth, "Anchura total"},
    {&T::txtOverallDepth, "Profundidad total"},
    {&T::txtRoomVolume, "Volumen del recinto"},
    {&T::txtReveberationTime, "Tiempo de reverberación"},
    {&T::txtTransmissionLossDB, "Pérdidas de Transmisión (dB)"},
    {&T::txtSoundReductionIndexDB, "Indice de Reducción Sonora (dB)"},
    {&T::txtCorrugations, "Ondulaciones"},
    {&T::txtFlat, "Plano"},
    {&T::txtTrapezoidal, "Trapezoidal"},
    {&T::txtProfile, "Perfil"},
    {&T::txtEstimatedFacadeShapeLevelDifference, "Diferencia de nivel estimada por la forma de la fachada"},
    {&T::txtSaveAs, "Guardar como"},
    {&T::txtPDFSaveAs, "Guardar PDF como"},
    {&T::txtHelp, "Ayuda"},
    {&T::txtCancel, "Cancelar"},
    {&T::txtClose, "Cerrar"},
    {&T::txtCalculate, "Calcular"},
    {&T::txtSave, "Guardar"},
    {&T::txtInsert, "Insertar"},
    {&T::txtDelete, "Eliminar"},
    {&T::txtPaste, "Pegar"},
    {&T::txtEdit, "Editar"},
    {&T::txtCavityAbsorption, "Absorción en la cámara"},
    {&T::txtVersion, "Versión"},
    {&T::txtJoists, "Viguetas"},
    {&T::txtJoistLength, "Longitud de la vigueta"},
    {&T::txtJoistWidth, "Anchura de la vigueta"},
    {&T::txtJoistDepth, "Canto de la vigueta"},
    {&T::txtJoistProperties, "Propiedades de las viguetas"},
    {&T::txtLeakDepthMustGreaterThanZero, "La profundidad de la fuga debe ser mayor que cero"},
    {&T::txtLinkJoistDepthAirgap, "Vincular canto de vigueta a la cámara"},
    {&T::txtJoistDephLinkedAirGapDepth, "El canto de la vigueta está vinculado al espesor de la cámara.  No se actualizará."},
    {&T::txtTimberJoists, "Viguetas de madera"},
    {&T::txtZGirtJoists, "Viguetas ZGirt"},
    {&T::txtCustomJoists, "Viguetas personalizadas"},
    {&T::txtType, "Tipo"},
    {&T::txtAutomaticTimberJoistsZGirt, "Automático (viguetas de madera o ZGirt)"},
    {&T::txtDimensions, "Dimensiones"},
    {&T::txtAlwaysShowMessage, "Mostrar siempre este mensaje"},
    {&T::txtKeepData, "Mantener datos"},
    {&T::txtClearData, "Borrar datos"},
    {&T::txtUncheckHideMessageClearAllData, "(Desmarque para ocultar el mensaje y borrar todos los datos)"},
    {&T::txtCalculators, "Calculadoras"},
    {&T::txtJoistSpacing, "Separación entre viguetas"},
    {&T::txtAirgap, "Cámara de aire"},
    {&T::txtStudSpacing, "Distancia entre\rfijaciones"},
    {&T::txtAbsorptionThickness, "Espesor del absorbente"},
    {&T::txtMustGreaterThan, " debe ser mayor que"},
    {&T::txtMustGreaterThanZero, " debe ser mayor que cero"},
    {&T::txtMustNotNegative, " no debe ser negativo"},
    {&T::txtWith, "Con "},
    {&T::txtSorryCanNotElasticStiffCore, "Lo sentimos, esta capa no admite materiales de núcleo elástico o rígido"},
    {&T::txtImpactPredictionNotAccurateNonIsotropic, "La predicción de impacto no es precisa para suelos no isótropos"},
    {&T::txtAbsorptiveFacing, "Revestimiento absorbente "},
    {&T::txtProperties, "Propiedades"},
    {&T::txtFile, "Archivo"},
    {&T::txtTools, "Herramientas"},
    {&T::txtOpen, "Abrir"},
    {&T::txtSaveAs2, "Guardar como..."},
    {&T::txtPrint, "Imprimir"},
    {&T::txtPrintPreview, "Vista preliminar"},
    {&T::txtPrintPDF, "Imprimir a PDF"},
    {&T::txtCopy, "Copiar"},
    {&T::txtCopySelectedRow, "Copiar fila seleccionada"},
    {&T::txtCopyAll, "Copiar todo"},
    {&T::txtReset, "Reiniciar"},
    {&T::txtDeleteLine, "Eliminar una línea"},
    {&T::txtShowHideElementPlots, "Mostrar/ocultar curvas de elementos"},
    {&T::txtSettings, "Ajustes..."},
    {&T::txtReturnOrvelKeepData, "Volver a Orvel, mantener datos"},
    {&T::txtReturnOrvelClearAllData, "Volver a Orvel, borrar todos los datos"},
    {&T::txtFrequency, "Frecuencia"},
    {&T::txtSavePDF, "Guardar y PDF"},
    {&T::txtHelpAboutOrvel, "Ayuden sobre ORVEL"},
    {&T::txtUndo, "Deshacer"},
    {&T::txtRedo, "Rehacer"},
    {&T::txtOK, "Aceptar"},
    {&T::txtPrinterSetup, "Configurar impresora"},
    {&T::txtCustom, "Personalizado"},
    {&T::txtShow, "Mostrar"},
    {&T::txtRoof, "Cubierta"},
    {&T::txtFlexuralRigidity, "rigidez a flexión"},
    {&T::txtMaterials, "Materiales"},
    {&T::txtFiles, "archivos"},
    {&T::txtColour, "Color"},
    {&T::txtTexture, "Textura"},
    {&T::txtInsulationMaterials, "Materiales aislantes"},
    {&T::txtUserList, "Lista de usuario"},
    {&T::txtSide, "Cara A"},
    {&T::txtCore, "Núcleo"},
    {&T::txtSideB, "Cara B"},
    {&T::txtName, "Nombre"},
    {&T::txtType2, "Tipo"},
    {&T::txtDetails, "Detalles"},
    {&T::txtRegions, "Regiones"},
    {&T::txtLossFactor, "Factor de pérdidas"},
    {&T::txtModulus, "Módulo"},
    {&T::txtTable, "Tabla"},
    {&T::txtFloorCoverThickness, "Espesor del revestimiento de suelo"},
    {&T::txtUnderlayThickness, "Espesor de la capa intermedia"},
    {&T::txtBaseFloorType, "Tipo de forjado base"},
    {&T::txtHeavyWeight, "Pesado"},
    {&T::txtLightWeight, "Ligero"},
    {&T::txtAdvanced, "avanzado"},
    {&T::txtLocked, "Bloqueado "},
    {&T::txtSourceProperties, "Propiedades de la fuente"},
    {&T::txtReceiverProperties, "Propiedades del receptor"},
    {&T::txtSoundSource, "Fuente sonora"},
    {&T::txtWhiteNoise, "Ruido blanco"},
    {&T::txtPinkNoise, "Ruido rosa"},
    {&T::txtOtherWaveFile, "Otro archivo wav"},
    {&T::txtMicLine, "Entrada mic/línea"},
    {&T::txtTappingMachine, "Máquina de impactos"},
    {&T::txtRainNoise, "Ruido de lluvia"},
    {&T::txtOutputGainDB, "Ganancia de salida (dB)"},
    {&T::txtAdjustRegionSettings, "Ajustar la configuración regional"},
    {&T::txtMoveUp, "Subir"},
    {&T::txtMoveDown, "Bajar"},
    {&T::txtRestoreFromBackUpFile, "Restaurar: desde copia de seguridad"},
    {&T::txtRestoreOrvelFactoryFiles, "Restaurar: archivos de fábrica de Orvel"},
    {&T::txtOrvelMaterialsFile, "Archivo de materiales ORVEL"},
    {&T::txtOrvelProfilesFile, "Archivo de perfiles ORVEL"},
    {&T::txtOrvelGlazingFile, "Archivo de acristalamientos ORVEL"},
    {&T::txtOrvelFloorCoversFile, "Archivo de revestimientos de suelo ORVEL"},
    {&T::txtOrvelAbsorptionFile, "Archivo de absorbentes ORVEL"},
    {&T::txtRestoreAllOrvelFactoryFiles, "Restaurar todos los archivos de fábrica de ORVEL"},
    {&T::txtChooseTexture, "Elegir textura"},
    {&T::txtRegionSettings, "Configuración regional"},
    {&T::txtViewAll, "Ver todo"},
    {&T::txtViewRegion, "Ver por región"},
    {&T::txtMaterialRegionProperties, "Regiones del material"},
    {&T::txtAllRegions, "Todas las regiones"},
    {&T::txtSelectCountryList, "Seleccionar país de la lista"},
    {&T::txtSelectAll, "Seleccionar todo"},
    {&T::txtShowFlankingLimit, "Mostrar límite por flancos"},
    {&T::txtReductionImpactSound, "Reducción del ruido de impactos"},
    {&T::txtIncidentAngleDeg, "Ángulo de incidencia °"},
    {&T::txtMaterialProperties, "Propiedades del material"},
    {&T::txtExport, "Exportar"},
    {&T::txtImport, "Importar"},
    {&T::txtExportSelectedItem, "Exportar elemento seleccionado..."},
    {&T::txtImportItemS, "Importar elemento(s)..."},
    {&T::txtMaximumNumberItemsCanImported, "Número máximo de elementos que pueden importarse:"},
    {&T::txtWouldLikeAddFollowingItems, "¿Desea añadir los siguientes elementos?"},
    {&T::txtCopyPanel1ToPanel2, "Copiar parámetros del panel 1 al panel 2"},
    {&T::txtCopyPanel1ToPanel3, "Copiar parámetros del panel 1 al panel 3"},
    {&T::txtCopyPanel2ToPanel1, "Copiar parámetros del panel 2 al panel 1"},
    {&T::txtCopyPanel2ToPanel3, "Copiar parámetros del panel 2 al panel 3"},
    {&T::txtCopyPanel3ToPanel1, "Copiar parámetros del panel 3 al panel 1"},
    {&T::txtCopyPanel3ToPanel2, "Copiar parámetros del panel 3 al panel 2"},
    {&T::txtCopySideAToSideB, "Copiar parámetros de la cara A a la cara B"},
    {&T::txtCopySideBToSideA, "Copiar parámetros de la cara B a la cara A"},
    {&T::txtCoreType, "Tipo de núcleo"},
    {&T::txtPoissonsRatio, "Coeficiente de Poisson"},
    {&T::txtOrthotropicRatio, "Relación de ortotropía"},
    {&T::txtIsotropic, "Isótropo"},
    {&T::txtOrthotropic, "Ortótropo"},
    {&T::txtElasticCore, "Núcleo elástico"},
    {&T::txtInelasticCore, "Núcleo no elástico"},
    {&T::txtCorrugated, "Ondulado"},
    {&T::txtCompositeSteelFloor, "Forjado colaborante de acero"},
    {&T::txtMaterialType, "Tipo de material "},
    {&T::txtTripleGlazingNotValidatedGlazingThickness, "El triple acristalamiento no se ha validado con vidrios de espesor > 7,5 mm\rInterprete los resultados con precaución"},
    {&T::txtMinimumAirGap3mm, "La cámara de aire mínima es de 3mm"},
    {&T::txtPanelMode11, "Modo del panel (1,1) "},
    {&T::txtLatestRelease, "La última versión es "},
    {&T::txtMass, "Masa "},
    {&T::txtCategory, "Categoría"},
    {&T::txtImpactAnisotropicRatio, "Relación de anisotropía a impactos"},
};
// clang-format on

// The entries Spanish gives their English wording: names, brand names, the
// floor-covering group and the words the routine sets back to English.
const TextEntry EnglishWording[] = {
    &T::txtRainfallNoisePrediction,
    &T::txtArea,
    &T::txtArea2,
    &T::txtRegionAustralia,
    &T::txtRegionBelgium,
    &T::txtRegionCanada,
    &T::txtRegionChile,
    &T::txtRegionChina,
    &T::txtRegionFrance,
    &T::txtRegionGermany,
    &T::txtRegionHongKong,
    &T::txtRegionIndia,
    &T::txtRegionItaly,
    &T::txtRegionKorea,
    &T::txtRegionMiddleEast,
    &T::txtRegionNewZealand,
    &T::txtRegionPoland,
    &T::txtRegionSpain,
    &T::txtRegionSweden,
    &T::txtRegionTheNetherlands,
    &T::txtRegionUK,
    &T::txtRegionUS,
    &T::txtLaminate,
    &T::txtObsolete,
    &T::txtElement,
    &T::txtTotal,
    &T::txtSTCRwToggle,
    &T::txtCalculate2,
    &T::txtPaste2,
    &T::txtReturnOrvel,
    &T::txtExit,
    &T::txtExitClearData,
    &T::txtConnButterflyTie,
    &T::txtConnCHStud,
    &T::txtConnBondedInsulation,
    &T::txtConnNone,
    &T::txtConnDoubleMasonry,
    &T::txtConnKineticsRIMSystem,
    &T::txtConnSteelSpringHanger,
    &T::txtConnResilientBattenSteelRail,
    &T::txtConnMasonFSNFloatingFloor,
    &T::txtItemS,
    &T::txtInputCaption2,
    &T::txtCaptionConstruction2,
    &T::txtHide,
    &T::txtTrapezoidal2,
    &T::txtOf,
    &T::txtDisplay,
    &T::txtOrvel,
    &T::txtPlateauHeight,
    &T::txtChart,
    &T::txtUnderlay,
    &T::txtOrvelProtected,
    &T::txtToggleLock,
    &T::txtOrvelMaterialsEditor,
    &T::txtCount,
    &T::txtFlankingLimit,
    &T::txtTitle,
    &T::txtComments,
    &T::txtCompositeTLFrequencyHz,
    &T::txtThirdOctaveBandCentreFrequencyHz,
    &T::txtReduction,
    &T::txtCalculated,
    &T::txtMeasured,
    &T::txtLoading,
    &T::txtFormating,
    &T::txtProgressing,
    &T::txtPreparingOpen,
    &T::txtPreparingOrvel,
    &T::txtUpdatingRegions,
    &T::txtResonantFrequency,
    &T::txtGeneral,
    &T::txtSource,
    &T::txtAll,
    &T::txtAllFloors,
    &T::txtTile,
    &T::txtTileUnderlay,
    &T::txtScreed,
    &T::txtScreedUnderlay,
    &T::txtTimber,
    &T::txtTimberUnderlay,
    &T::txtVinyl,
    &T::txtVinylUnderlay,
    &T::txtCork,
    &T::txtCorkUnderlay,
    &T::txtRubber,
    &T::txtRubberUnderlay,
    &T::txtCarpet,
    &T::txtCarpetUnderlay,
    &T::txtFloatingFloor,
    &T::txtRaisedAccessFloor,
    &T::txtMiscellaneous,
    &T::txtFloorCoverProperties,
    &T::txtAdjustFloorCoverProperties,
    &T::txtTrue,
    &T::txtFalse,
    &T::txtNoSuchMaterial,
    &T::txtTripleImpactCalculationsMasonsFSNMounts,
    &T::txtNoteCalculationsNotActiveLightWeight,
    &T::txtNoteCalculationsNotActiveMeasuredSource,
    &T::txtNoteCalculationsNotActiveFloorType,
    &T::txtBaseFloorTypeChanging,
    &T::txtChangingBaseFloorBetweenHeavyWeight,
    &T::txtTheMaximumFloorCoverThicknessExceeded,
    &T::txtTheMaximumUnderlayThicknessExceededThickness,
    &T::txtChangeProfile,
};

} // namespace

// Five settings steer the result: EvaluationStandard picks the axis title, RainLevelType the
// power-level title, LengthFactor the joist limits, and ProgramVersion with ProgramRelease the
// welcome text. Every other entry written here is the same for every user.
void SetSpanishTableTexts(TInterfaceTexts& t, const LanguageSettings& s)
{
    // Writes each pair through its pointer to member, in array order, so a member listed twice
    // would end with the later text. Texts are stored exactly as written, including trailing
    // spaces and the carriage return in txtStudSpacing. The absorber dialog's rows read
    // txtFlowResistivity through :trim for that reason.
    for (const auto& [entry, text] : Literals)
        t.*entry = text;
    // The same in every wording. The leading space lets it follow a label directly: the absorber
    // dialog's trimmed "Resistividad al flujo" followed by this reads "Resistividad al flujo
    // Pa.s/m2".
    t.txtUnitFlowResistivity = " Pa.s/m2";

    // Must come after the loop, since both branches copy entries the loop has just set. Only the
    // value 1 selects "Pérdidas de Transmisión (dB)"; 0 or any other value selects "Indice de
    // Reducción Sonora (dB)".
    if (s.EvaluationStandard == 1)
        t.txtCurrentTLAxisTitle = t.txtTransmissionLossDB;
    else
        t.txtCurrentTLAxisTitle = t.txtSoundReductionIndexDB;
    t.txtReferenceCurve = "Curva de referencia";
    // Runs after the loop, which has already filled the sound power, intensity and pressure level
    // titles with Spanish. The choice comes from the rain level type setting.
    ChooseCurrentPowerLevelTitle(t, s.RainLevelType);

    // Copies and compositions, each after its sources.
    t.txtCavityAbsorptionCopy = t.txtCavityAbsorption;
    // These are plain std::string assignments. Each copy holds the source's value at this moment,
    // so a later change to the source does not reach it. Every source used here is a Literals
    // entry that the loop above has set.
    t.txtSaveCopy = t.txtSave;
    // txtHelp2 receives "Ayuda", the same word the about box and slit dialog read through txtHelp.
    t.txtHelp2 = t.txtHelp;
    // The copy carries along the two trailing spaces of "Resistividad al flujo  ".
    t.txtFlowResistivityCopy = t.txtFlowResistivity;
    t.txtEditCopy = t.txtEdit;
    t.txtInsertCopy = t.txtInsert;
    t.txtDeleteCopy = t.txtDelete;

    // Both limits are formatted once with the user's length factor and shared by the two joist
    // messages below, so those messages name the same numbers.
    const std::string minimum = JoistWidthLimit(0.019, s.LengthFactor);
    // The upper limit appears only in the width message; the ZGirt message uses the lower one
    // alone.
    const std::string maximum = JoistWidthLimit(0.3, s.LengthFactor);
    // Needs txtUnitThickness to be set by the caller already. Each number is followed by a space
    // and then the unit.
    t.txtJoistWidthMustGreaterThan = "La anchura de la vigueta debe ser mayor que " + minimum + " " +
                                     t.txtUnitThickness + "y menor de " + maximum + " " + t.txtUnitThickness;
    // Reuses the lower limit: the message states the width a ZGirt joist is set to.
    t.txtZGirtJoistSelectedJoistWidth =
        "Vigueta seleccionada ZGirt.  La anchura de la vigueta es ajustada a " + minimum + " " +
        t.txtUnitThickness;
    // Embeds the Spanish impact prediction title that the loop set, so this line must stay after
    // the loop.
    t.txtPleaseNoteLessAccurateThick = "Advertencia: " + t.txtImpactSoundPrediction +
                                       " es menos preciso para suelos ligeros y escaso espesor.";
    // With a ProgramVersion of "4" and a ProgramRelease of 2, the first line reads "Bienvenido a
    // ORVEL Versión 4.2", and the region prompt follows after the newline. ProgramRelease goes
    // through std::to_string, while ProgramVersion is joined as text.
    t.txtWelcomeOrvelVersion = "Bienvenido a ORVEL Versión " + s.ProgramVersion + "." +
                               std::to_string(s.ProgramRelease) + "\nPor favor, elija su región o regiones:";
    // The adjacent literals join at compile time into one string, and the two \n breaks spread the
    // question over three lines.
    t.txtClearAllDataFromCompositeTL = "¿Borrar todos los datos de la calculadora de TL Compuesto?\n"
                                       "La proxima vez se abrirá la calculadora de TL Compuesto,\n"
                                       "comenzará un nuevo cálculo";

    // Fills indices 1 to 3 with "Panel 1" to "Panel 3" and leaves index 0 as it was, so PanelNames
    // needs at least four slots.
    for (int panel = 1; panel <= 3; ++panel)
        t.PanelNames[panel] = "Panel " + std::to_string(panel);
    // Indices 0 to 3 run from good to unknown accuracy. These four texts are English even in the
    // Spanish table.
    t.AccuracyTexts[0] = "Estimated Accuracy Good";
    t.AccuracyTexts[1] = "Estimated Accuracy Moderate";
    t.AccuracyTexts[2] = "Estimated Accuracy Poor";
    t.AccuracyTexts[3] = "Estimated Accuracy Unknown";

    // Words first given in Spanish for the menus that copy them, then set back.
    SetEnglishWording(t, s, EnglishWording);

    // A reference, so each assignment below writes straight into t.ReportTexts with no copy to
    // store back.
    TPrintOut& r = t.ReportTexts;
    // Copies the Spanish prediction title the loop set, "Predicción del aislamiento acústico".
    r.Title = t.txtSoundInsulationPrediction;
    // Ends with a trailing space after "entre", and the impact and rain notes below end the same
    // way.
    r.AccuracyNote = "El margen de error está generalmente entre ";
    // Built from the impact title the loop set to Spanish.
    r.ImpactAccuracyNote = "Margen de error de " + t.txtImpactSoundPrediction + " está generalmente entre ";
    // Placed after SetEnglishWording. txtRainfallNoisePrediction is in the English-worded list, so
    // the note quotes whatever that call left in the entry, while its own words stay Spanish.
    r.RainAccuracyNote = "Margen de error de " + t.txtRainfallNoisePrediction + " está generalmente entre ";
    // The report header labels from here on are fixed Spanish words that do not depend on any
    // setting.
    r.JobName = "Nombre del informe";
    r.JobNo = "Informe Nº";
    r.Date = "Fecha";
    r.FileName = "Nombre del fichero";
    r.PageNo = "Página Nº";
    r.Initials = "Iniciales";
    // Notes gets "Comentarios", the same word the outdoor calculator does not use for its own
    // comment label, which is "Comentario".
    r.Notes = "Comentarios";
}
