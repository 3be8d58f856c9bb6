#include "engine/display_units.h"
#include "engine/interface_texts.h"
#include "languages/english_texts.h"
#include "languages/spanish_texts.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

LanguageSettings Metric(std::uint8_t evaluationStandard = 0, std::uint8_t rainLevelType = 3)
{
    return {evaluationStandard, rainLevelType, "8.0", 12, 1000};
}

// A fresh table with the unit labels of `units`, as at start-up.
TInterfaceTexts StartUp(std::uint8_t units)
{
    TDisplayUnits display;
    display.UnitsOfMeasurement = units;
    TInterfaceTexts table;
    SetUnitLabels(display, table);
    return table;
}

std::map<std::string, std::string> Named(const TInterfaceTexts& t)
{
    std::map<std::string, std::string> texts;
    for (const auto& e : InterfaceTextEntries())
        texts[std::string(e.Name)] = t.*e.Text;
    return texts;
}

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
    TInterfaceTexts english = StartUp(0);
    SetEnglishTableTexts(english, Metric());
    TInterfaceTexts spanish = StartUp(0);
    SetSpanishTableTexts(spanish, Metric());
    const auto e = Named(english);
    const auto s = Named(spanish);
    std::set<std::string> unset;
    for (const auto& [name, text] : e)
        if (!text.empty() && s.at(name).empty())
            unset.insert(name);
    EXPECT_EQ(unset, EnglishOnly);
    for (const auto& [name, text] : e) {
        if (text.empty() || name.starts_with("txtUnit")) {
            EXPECT_EQ(s.at(name), text) << name;
        }
    }
}

TEST(SpanishTexts, EnglishOnlyEntriesKeepTheEnglishTextsWhenAppliedOverEnglish)
{
    TInterfaceTexts t = StartUp(0);
    SetEnglishTableTexts(t, Metric());
    const auto english = Named(t);
    SetSpanishTableTexts(t, Metric());
    const auto spanish = Named(t);
    for (const std::string& name : EnglishOnly)
        EXPECT_EQ(spanish.at(name), english.at(name)) << name;
    EXPECT_EQ(t.txtSpeech, "Speech");
    EXPECT_EQ(t.txtRegionHungary, "Hungary");
    EXPECT_TRUE(t.PanelNames[4].empty());
    EXPECT_TRUE(t.PanelNames[7].empty());
    EXPECT_EQ(t.PanelNames[2], "Panel 2");
}

TEST(SpanishTexts, QuotedTextsStandAsQuoted)
{
    TInterfaceTexts t = StartUp(0);
    SetSpanishTableTexts(t, Metric());
    const std::pair<const std::string&, const char*> cases[] = {
        {t.txtSoundInsulationPrediction, "Predicción del aislamiento acústico"},
        {t.ReportTexts.Title, "Predicción del aislamiento acústico"},
        {t.txtImpactSoundPrediction, "Predicción de Impacto Sonoro "},
        {t.ReportTexts.AccuracyNote, "El margen de error está generalmente entre "},
        {t.ReportTexts.ImpactAccuracyNote,
         "Margen de error de Predicción de Impacto Sonoro  está generalmente entre "},
        {t.ReportTexts.RainAccuracyNote,
         "Margen de error de Rainfall Noise Prediction está generalmente entre "},
        {t.ReportTexts.JobName, "Nombre del informe"},
        {t.ReportTexts.JobNo, "Informe Nº"},
        {t.ReportTexts.Date, "Fecha"},
        {t.ReportTexts.FileName, "Nombre del fichero"},
        {t.ReportTexts.PageNo, "Página Nº"},
        {t.ReportTexts.Initials, "Iniciales"},
        {t.ReportTexts.Notes, "Comentarios"},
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
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(text, expected);
}

TEST(SpanishTexts, LineBreaksAreCarriageReturnsOnlyWhereQuoted)
{
    TInterfaceTexts t = StartUp(0);
    SetSpanishTableTexts(t, Metric());
    for (const auto& [name, text] : Named(t)) {
        const bool carriageReturn = text.find('\r') != std::string::npos;
        const bool expected =
            name == "txtStudSpacing" || name == "txtTripleGlazingNotValidatedGlazingThickness";
        EXPECT_EQ(carriageReturn, expected) << name;
    }
}

TEST(SpanishTexts, EvaluationStandardChoosesTheAxisTitle)
{
    const std::pair<std::uint8_t, const char*> cases[] = {
        {0, "Indice de Reducción Sonora (dB)"},
        {1, "Pérdidas de Transmisión (dB)"},
        {2, "Indice de Reducción Sonora (dB)"},
    };
    TInterfaceTexts t;
    for (const auto& [standard, axis] : cases) {
        SetSpanishTableTexts(t, Metric(standard));
        EXPECT_EQ(t.txtCurrentTLAxisTitle, axis);
        EXPECT_EQ(t.txtNormalisedImpactSoundPressureLevelDB,
                  "Nivel de presión de ruido de impactos normalizado (dB)");
        EXPECT_EQ(t.txtReferenceCurve, "Curva de referencia");
    }
}

TEST(SpanishTexts, RainLevelTypeChoosesThePowerLevelTitle)
{
    const char* titles[] = {"Nivel de intensidad sonora (dB)", "Nivel de potencia sonora (entrada dB)",
                            "Nivel de potencia sonora (salida dB)", "Nivel de presión sonora (Lprev dB)"};
    TInterfaceTexts t;
    for (std::uint8_t type = 0; type < 4; ++type) {
        SetSpanishTableTexts(t, Metric(0, type));
        EXPECT_EQ(t.txtCurrentPowerLevelTitle, titles[type]);
    }
    t.txtCurrentPowerLevelTitle = "previous";
    SetSpanishTableTexts(t, Metric(0, 4));
    EXPECT_EQ(t.txtCurrentPowerLevelTitle, "previous");
}

TEST(SpanishTexts, JoistMessagesCarryLimitsInTheDisplayUnit)
{
    TInterfaceTexts t = StartUp(0);
    SetSpanishTableTexts(t, Metric());
    EXPECT_EQ(t.txtJoistWidthMustGreaterThan, "La anchura de la vigueta debe ser mayor que 19 " +
                                                  t.txtUnitThickness + "y menor de 300 " +
                                                  t.txtUnitThickness);
    EXPECT_EQ(t.txtZGirtJoistSelectedJoistWidth,
              "Vigueta seleccionada ZGirt.  La anchura de la vigueta es ajustada a 19 " + t.txtUnitThickness);

    TInterfaceTexts imperial = StartUp(1);
    LanguageSettings s = Metric();
    s.LengthFactor = 39.37;
    SetSpanishTableTexts(imperial, s);
    EXPECT_EQ(imperial.txtJoistWidthMustGreaterThan, "La anchura de la vigueta debe ser mayor que 1 " +
                                                         imperial.txtUnitThickness + "y menor de 12 " +
                                                         imperial.txtUnitThickness);
}

TEST(SpanishTexts, ApplyingTwiceGivesTheSameTable)
{
    TInterfaceTexts t = StartUp(0);
    SetSpanishTableTexts(t, Metric());
    const auto once = Named(t);
    SetSpanishTableTexts(t, Metric());
    EXPECT_EQ(Named(t), once);
}
