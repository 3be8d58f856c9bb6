#include "language_window_fixture.h"

#include "engine/display_units.h"
#include "engine/interface_texts.h"
#include "tools/auralisation_windows/audio_source_form.h"
#include "tools/auralisation_windows/receiver_properties_form.h"
#include "tools/outdoor_indoor_windows/choice_group.h"
#include "tools/windows/composite_tl_form.h"

#include "app/panel_page.h"
#include "app/results_chart.h"

#include <QCheckBox>

#include <gtest/gtest.h>

using SpanishWindowTest = LanguageWindowTest;

TEST_F(SpanishWindowTest, MainWindowShowsTheQuotedTexts)
{
    const KeyedText cases[] = {
        {"exit1.caption", "Salir"},
        {"helpaboutorvel1.caption", "Ayuda acerca de ORVEL"},
        {"saveandpdf1.caption", "Guardar y PDF"},
        {"rgframetype1.items3", "Montante de acero (0,55mm)"},
        {"rgframetype2.items4", "Montante de acero (1,0-1,66mm)"},
        {"cbcategory11.items0", "Lista completa"},
        {"cbcategory23.items6", "Panel Estructural Aislante"},
        {"cbcategory46.items8", "Otros"},
        {"bbsearch1.caption", "Buscar"},
        {"sbsetleakage1.hint", "Fijar propiedades de pérdidas"},
        {"sbsetref1table.hint", "Visualizar espectro ref 1"},
        {"sbsetref2table.hint", "Visualizar espectro ref 2"},
        {"sbsetcomparison2.hint", "Comparación 2"},
        {"sbsetcomp1table.hint", "Comparación"},
        {"sbxmlopen.hint", "Abrir..."},
        {"cbplotleaktl.caption", "Plot"},
        {"cbplotleaktl2.caption", "Dibujar R del agujero"},
        {"jobno.caption", "Informe Nº"},
        {"lbmaterial11.caption", "Material"},
        {"lbstc.caption", "STC"},
    };
    ExpectMainWindowTexts(3, cases);
    ExpectPartitionTypeTabs(*window, {"\tPARED\t ", "\tTECHO\t  ", "\tSUELO\t", "\tCUBIERTA", "VIDRIO\t "});
    EXPECT_EQ(window->PanelPages[0]->PcPanelLayer->tabText(1), "Capa 2");
    // The job header's labels copy the report's; the calculator the window owns has
    // labels of the same names, so these are found the way the switch finds them.
    const ControlTexts own(window.get());
    const std::pair<const char*, QString> header[] = {{"Label2", "Nombre del informe"},
                                                      {"Label3", "Iniciales"}};
    for (const auto& [name, expected] : header) {
        auto* label = qobject_cast<QLabel*>(own.Find(name));
        ASSERT_NE(label, nullptr) << name;
        EXPECT_EQ(label->text(), expected) << name;
    }
}

TEST_F(SpanishWindowTest, WhatSpanishLeavesStaysEnglish)
{
    const char* untouched[] = {
        "rgframetype3.caption",       "rgframetype3.items0",  "rgframetype3.items5",
        "gbaccuracy.caption",         "bbsearchabs0.caption", "aperturepropertiesbutton.caption",
        "cbapertureleakonly.caption", "misolid.caption",      "changeraintypebutton.caption"};
    ExpectEnglishWhereLeft(3, untouched);
    // The table sets these words back to English after the menus copied the Spanish ones.
    EXPECT_EQ(state.Texts.txtExit, "Exit");
}

TEST_F(SpanishWindowTest, FrenchThenEnglishThenSpanishLeavesOnlySpanish)
{
    ExpectNoTraceOf({1, 0}, 3);
    EXPECT_TRUE(LanguageAvailable(3));
}

// The listening dialogs show table entries: Spanish where Spanish has them, English for
// the speech source, which Spanish leaves.
TEST_F(SpanishWindowTest, ListeningDialogsTakeTheSpanishTable)
{
    SwitchLanguage(state, 3);
    const TFormAudioSource& source = *window->FormAudioSource;
    EXPECT_EQ(source.windowTitle(), "Propiedades de la fuente");
    EXPECT_EQ(source.RGAudioSource->ItemText(0), "Ruido blanco");
    EXPECT_EQ(source.RGAudioSource->ItemText(2), "Speech");
    EXPECT_EQ(source.RGImpactSource->ItemText(0), "Máquina de impactos");
    EXPECT_EQ(window->FmreceiverProperties->windowTitle(), "Propiedades del receptor");
}

// The check boxes over the results chart grow with their texts: the Spanish flanking-limit
// box is not cut to the width of its English text.
TEST_F(SpanishWindowTest, ChartCheckBoxesShowTheirWholeText)
{
    window->resize(1366, 768);
    SwitchLanguage(state, 3);
    QApplication::processEvents();
    for (QCheckBox* box : {window->CBAutoscale, window->CbFlankingLimit}) {
        SCOPED_TRACE(box->objectName().toStdString());
        EXPECT_GE(box->width(), box->sizeHint().width());
        EXPECT_GE(box->mapTo(window->Chart1, QPoint(0, 0)).x(), 0);
    }
}

// The results chart's frequency title follows the language through a recalculation, and
// goes back to English with it.
TEST_F(SpanishWindowTest, ResultsChartFrequencyTitleFollowsTheLanguage)
{
    SwitchLanguage(state, 3);
    window->Calculate();
    EXPECT_EQ(window->Chart1->FrequencyAxisTitle(), "frecuencia (Hz)");
    SwitchLanguage(state, 0);
    window->Calculate();
    EXPECT_EQ(window->Chart1->FrequencyAxisTitle(), "frequency (Hz)");
}

// Spanish as the stored language at the first start: what Spanish leaves out reads English,
// never an empty text, in the table, the main window and the dialogs it owns.
TEST_F(SpanishWindowTest, FirstStartInSpanishFillsWhatSpanishLeavesOutWithEnglish)
{
    FirstStartIn(3);
    std::map<QString, QString> texts = WindowTexts(window.get());
    EXPECT_EQ(window->PanelPages[0]->PcPanelLayer->tabText(1), "Capa 2");
    EXPECT_EQ(texts["rgframetype3.items0"], "Timber stud");
    EXPECT_EQ(texts["changeraintypebutton.caption"], "Change rain type");
    EXPECT_EQ(window->FormAudioSource->RGAudioSource->ItemText(2), "Speech");
    EXPECT_FALSE(state.Texts.txtWouldLikeChangeNaturalRain.empty());
    EXPECT_EQ(state.Texts.txtRegionHungary, "Hungary");
    EXPECT_TRUE(state.Texts.PanelNames[4].empty());
}

// The composite calculator's paste menu item and button show the Spanish word, though the
// entry they copy ends the pass in English.
TEST_F(SpanishWindowTest, CompositeCalculatorPasteShowsTheSpanishWord)
{
    TCompositeTLForm& form = window->CompositeCalculator();
    SwitchLanguage(state, 3);
    std::map<QString, QString> texts = WindowTexts(&form);
    EXPECT_EQ(texts["pastez1.caption"], "Pegar");
    EXPECT_TRUE(texts["sbpastetogrid.hint"].startsWith("Pegar ("))
        << texts["sbpastetogrid.hint"].toStdString();
    EXPECT_EQ(texts["calculatespeedbutton.hint"], "Calcular (F9)");
    EXPECT_EQ(state.Texts.txtPaste2, "Paste");
}
