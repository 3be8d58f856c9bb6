/*
 * Checks the Spanish interface table. The tests cover which entries it leaves in English, the
 * exact texts it sets, and where carriage returns may appear. They also cover how the evaluation
 * standard, rain level type and unit settings choose titles and joist-limit messages, and that
 * applying it twice changes nothing. The EnglishOnly set is the shared expectation: the first test
 * demands that it equal exactly what Spanish leaves to English, and the second checks that those
 * entries keep their English wording. Most tests start from StartUp(0) and apply the table once
 * through Applied.
 */
#include "languages/spanish_texts.h"
#include "language_texts_fixture.h"

#include <set>

using namespace language_texts;

namespace {

// The entries English names and Spanish has no wording for.
const std::set<std::string> EnglishOnly = {"txtAbsorptionList",
                                           "txtAccording",
                                           "txtAdjustUserListFileLocations",
                                           "txtAll2",
                                           "txtAreSureWantRestoreFactorySettings",
                                           "txtAreSureWantRestoreFactorySettings2",
                                           "txtCannotDeleteLastItem",
                                           "txtChangeRainType",
                                           "txtConnPolystyreneCushion",
                                           "txtConstant",
                                           "txtCopyUserList",
                                           "txtDoWantReplace",
                                           "txtDuplicateSelectedItem",
                                           "txtEquation",
                                           "txtExpertMode",
                                           "txtFibreglass",
                                           "txtFloorCoverList",
                                           "txtFloorCoversNotYetValidatedLight",
                                           "txtGlazingList",
                                           "txtList",
                                           "txtMaterialsList",
                                           "txtMineralWool",
                                           "txtMoveSelectedItemDownList",
                                           "txtMoveSelectedItemUpList",
                                           "txtNaturalRainComprisesRangeDifferentDrop",
                                           "txtNextTimeCompositeTLCalculatorOpened",
                                           "txtOctaveBandCentreFrequencyHz",
                                           "txtOther",
                                           "txtOutdoorIndoorSoundTransmissionCalculation",
                                           "txtOverall",
                                           "txtPolyester",
                                           "txtProfileList",
                                           "txtRainTypeNote",
                                           "txtReceiver",
                                           "txtReductionImpactSound2",
                                           "txtRegionHungary",
                                           "txtRestoreFactoryQuestion1",
                                           "txtRestoreFactoryQuestion2",
                                           "txtRibHeight",
                                           "txtRibPeriod",
                                           "txtRibValley",
                                           "txtRibWidth",
                                           "txtSearch",
                                           "txtShowOrvel",
                                           "txtShowUser",
                                           "txtSpeech",
                                           "txtTheCompositeTLCalculatorFullAll",
                                           "txtTheElementNameMaximumNumberCharacters",
                                           "txtThereNoTextClipboard",
                                           "txtUnLockSelectedItem",
                                           "txtUncheckHideMessageChangeRainType",
                                           "txtUser",
                                           "txtWarning",
                                           "txtWarningNumberItemsCannotExceed",
                                           "txtWithContentsFrom",
                                           "txtWouldLikeChangeLaboratoryRainfall",
                                           "txtWouldLikeChangeNaturalRain",
                                           "txtYouChosenUpdateMaterialsFilesWish"};

} // namespace

TEST(SpanishTexts, SetsEveryEntryEnglishSetsButItsEnglishOnlyList)
{
    // The sets are compared whole, so an entry Spanish newly translates, or stops translating,
    // fails here until it is moved out of or into EnglishOnly.
    EXPECT_EQ(EntriesLeftToEnglish(SetSpanishTableTexts), EnglishOnly);
}

TEST(SpanishTexts, EnglishOnlyEntriesKeepTheEnglishTextsWhenAppliedOverEnglish)
{
    // The helper returns the resulting table, which the checks below inspect further; Speech and
    // Hungary are two of the EnglishOnly names, so they read in English.
    const TInterfaceTexts t = ExpectEnglishOnlyEntriesKept(SetSpanishTableTexts, EnglishOnly);
    EXPECT_EQ(t.txtSpeech, "Speech");
    EXPECT_EQ(t.txtRegionHungary, "Hungary");
    // Panel slots 4 and 7 come out empty while slot 2 is filled, so Spanish gives wording to only
    // some panel slots.
    EXPECT_TRUE(t.PanelNames[4].empty());
    EXPECT_TRUE(t.PanelNames[7].empty());
    EXPECT_EQ(t.PanelNames[2], "Panel 2");
}

TEST(SpanishTexts, QuotedTextsStandAsQuoted)
{
    // StartUp(0) is the start used by all these quoted cases; the imperial joist check further
    // down uses StartUp(1) with Settings instead.
    const TInterfaceTexts t = Applied(StartUp(0), {SetSpanishTableTexts});
    // The third error line keeps "Rainfall Noise Prediction" in English because
    // txtRainfallNoisePrediction itself stays English, as a case below shows. The doubled space in
    // the second line comes from the impact title, which ends in a space.
    ExpectReport(t.ReportTexts,
                 {"Predicción del aislamiento acústico", "El margen de error está generalmente entre ",
                  "Margen de error de Predicción de Impacto Sonoro  está generalmente entre ",
                  "Margen de error de Rainfall Noise Prediction está generalmente entre ",
                  "Nombre del informe", "Informe Nº", "Fecha", "Nombre del fichero", "Página Nº", "Iniciales",
                  "Comentarios"});
    // Each pair holds an entry and the exact text it must have. txtStudSpacing and
    // txtPleaseNoteLessAccurateThick show that a carriage return and the impact title's trailing
    // space are carried into the text as written.
    const QuotedText cases[] = {
        {t.txtSoundInsulationPrediction, "Predicción del aislamiento acústico"},
        {t.txtImpactSoundPrediction, "Predicción de Impacto Sonoro "},
        {t.AccuracyTexts[0], "Estimated Accuracy Good"},
        {t.AccuracyTexts[1], "Estimated Accuracy Moderate"},
        {t.AccuracyTexts[2], "Estimated Accuracy Poor"},
        {t.AccuracyTexts[3], "Estimated Accuracy Unknown"},
        {t.txtLayer, "Capa "},
        {t.txtStudSpacing, "Distancia entre\rfijaciones"},
        {t.txtPleaseNoteLessAccurateThick,
         "Advertencia: Predicción de Impacto Sonoro  es menos preciso para suelos ligeros y escaso "
         "espesor."},
        {t.txtWelcomeOrvelVersion,
         "Bienvenido a ORVEL Versión 8.0.12\nPor favor, elija su región o regiones:"},
        {t.txtClearAllDataFromCompositeTL,
         "¿Borrar todos los datos de la calculadora de TL Compuesto?\nLa proxima vez se abrirá la "
         "calculadora de TL Compuesto,\ncomenzará un nuevo cálculo"},
        {t.txtXANRain, "Lluvia XAN"},
        {t.txtHelpAboutOrvel, "Ayuden sobre ORVEL"},
        {t.txtSavePDF, "Guardar y PDF"},
        {t.txtTransmissionLossDB, "Pérdidas de Transmisión (dB)"},
        {t.txtSoundReductionIndexDB, "Indice de Reducción Sonora (dB)"},
        {t.txtNormalisedImpactSoundPressureLevelDB, "Nivel de presión de ruido de impactos normalizado (dB)"},
        {t.txtReferenceCurve, "Curva de referencia"},
        {t.txtName, "Nombre"},
        {t.txtCategory, "Categoría"},
        {t.txtRoomVolume, "Volumen del recinto"},
        {t.txtMaterialProperties, "Propiedades del material"},
        {t.txtPaste, "Pegar"},
        {t.txtVersion, "Versión"},
        {t.txtUnitFlowResistivity, " Pa.s/m2"},
        {t.PanelNames[1], "Panel 1"},
        {t.PanelNames[3], "Panel 3"},
        // Given Spanish wording for the menus, then set back to English.
        {t.txtCalculate2, "Calculate"},
        {t.txtPaste2, "Paste"},
        {t.txtReturnOrvel, "Return to ORVEL"},
        {t.txtExit, "Exit"},
        {t.txtExitClearData, "Exit and clear data"},
        // Kept in the English wording.
        {t.txtRainfallNoisePrediction, "Rainfall Noise Prediction"},
        {t.txtRegionSpain, "Spain"},
        {t.txtArea, "Area"},
        {t.txtTotal, "Total"},
        {t.txtElement, "Element"},
        {t.txtTile, "Tile"},
    };
    ExpectQuotedTexts(cases);
}

TEST(SpanishTexts, LineBreaksAreCarriageReturnsOnlyWhereQuoted)
{
    // Named lists every text entry with its name, so a stray carriage return in any entry fails,
    // not only in the two quoted ones.
    for (const auto& [name, text] : Named(Applied(StartUp(0), {SetSpanishTableTexts}))) {
        const bool carriageReturn = text.find('\r') != std::string::npos;
        // Exactly these two entries must contain a carriage return; an entry that gains one, or
        // either of these losing it, fails the comparison.
        const bool expected =
            name == "txtStudSpacing" || name == "txtTripleGlazingNotValidatedGlazingThickness";
        EXPECT_EQ(carriageReturn, expected) << name;
    }
}

TEST(SpanishTexts, EvaluationStandardChoosesTheAxisTitle)
{
    // The impact title is the same under every standard.
    const char* const impact = "Nivel de presión de ruido de impactos normalizado (dB)";
    // Standards 0 and 2 both give the sound reduction index title, and standard 1 gives the
    // transmission loss title.
    const StandardTitles cases[] = {
        {0, "Indice de Reducción Sonora (dB)", impact},
        {1, "Pérdidas de Transmisión (dB)", impact},
        {2, "Indice de Reducción Sonora (dB)", impact},
    };
    // One reference curve title is passed for all three standards.
    ExpectStandardTitles(SetSpanishTableTexts, cases, "Curva de referencia");
}

TEST(SpanishTexts, RainLevelTypeChoosesThePowerLevelTitle)
{
    // The four titles follow the helper's order of rain level types. Unlike the Polish and Swedish
    // checks, no base table is passed here.
    ExpectPowerLevelTitles(SetSpanishTableTexts,
                           {"Nivel de intensidad sonora (dB)", "Nivel de potencia sonora (entrada dB)",
                            "Nivel de potencia sonora (salida dB)", "Nivel de presión sonora (Lprev dB)"});
}

TEST(SpanishTexts, JoistMessagesCarryLimitsInTheDisplayUnit)
{
    const TInterfaceTexts t = Applied(StartUp(0), {SetSpanishTableTexts});
    // The expected text is built from the table's own txtUnitThickness, so it holds for whatever
    // unit label the start supplies. No space is written before "y", so the words only part if the
    // unit label ends in one.
    EXPECT_EQ(t.txtJoistWidthMustGreaterThan, "La anchura de la vigueta debe ser mayor que 19 " +
                                                  t.txtUnitThickness + "y menor de 300 " +
                                                  t.txtUnitThickness);
    EXPECT_EQ(t.txtZGirtJoistSelectedJoistWidth,
              "Vigueta seleccionada ZGirt.  La anchura de la vigueta es ajustada a 19 " + t.txtUnitThickness);

    // StartUp(1) with these settings turns the limits 19 and 300 into 1 and 12, while the wording
    // stays the same.
    const TInterfaceTexts imperial = Applied(StartUp(1), {SetSpanishTableTexts}, Settings(0, 3, 39.37));
    EXPECT_EQ(imperial.txtJoistWidthMustGreaterThan, "La anchura de la vigueta debe ser mayor que 1 " +
                                                         imperial.txtUnitThickness + "y menor de 12 " +
                                                         imperial.txtUnitThickness);
}

TEST(SpanishTexts, ApplyingTwiceGivesTheSameTable)
{
    // The table is applied again to a copy that already holds Spanish, so any entry the table
    // builds from the value it finds would show up as a change.
    ExpectApplyingTwiceChangesNothing(SetSpanishTableTexts, Applied(StartUp(0), {SetSpanishTableTexts}));
}
