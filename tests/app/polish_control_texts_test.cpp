/*
 * Checks the main window and its tool windows after a switch to language 5, the fixture's Polish.
 * Each check reads a caption, tooltip, tab text, font size or text-table entry and compares it
 * with the exact wording expected. The window and the program state come from the language
 * fixture. Either SwitchLanguage or a helper given language 5 runs before anything is read. Some
 * expected strings are deliberately English, where language 5 leaves an entry as it was.
 */
#include "language_window_fixture.h"

#include "app/element_dialog_texts.h"
#include "app/glazing_page.h"
#include "app/panel_page.h"
#include "engine/interface_texts.h"
#include "engine/program_state.h"
#include "tools/outdoor_indoor_windows/calculator_settings_form.h"
#include "tools/outdoor_indoor_windows/choice_group.h"
#include "tools/outdoor_indoor_windows/indoor_outdoor_calc_form.h"
#include "tools/outdoor_indoor_windows/outdoor_indoor_chart.h"
#include "tools/windows/composite_tl_form.h"

#include <QAction>
#include <QKeySequence>
#include <QPushButton>
#include <QTabBar>
#include <QToolButton>

#include <gtest/gtest.h>

using PolishWindowTest = LanguageWindowTest;

TEST_F(PolishWindowTest, MainWindowShowsTheQuotedTexts)
{
    // Each key joins a lowercased control name to a property (caption, hint or itemsN for a list
    // entry). Entries such as "Glass", "Interlayer", "Gypsum" and "Search" are expected to stay
    // English.
    const KeyedText cases[] = {
        {"settings1.caption", "Ustawienia ..."},
        {"sbabout.hint", "Informacje"},
        {"sbhelp.hint", "Pomoc"},
        {"rgframetype1.caption", "Typ obramowania"},
        {"rgframetype1.items0", "Kołek drewniany"},
        {"rgframetype1.items3", "Mocowanie stalowe (0,55mm)"},
        {"rgframetype2.items4", "Mocowanie stalowe (1,0-1,6 mm)"},
        {"rgframetype2.items8", "Podwójny kołek dewniany"},
        {"rgframetype1.items13", "Rygiel"},
        {"rgframetype2.items15", "Łączenie motylkowe"},
        {"rgframetype1.items17", "Żaden"},
        {"rgframetype2.items18", "Mocowanie CH"},
        {"rgceilingframe1.caption", "Typ obramowania"},
        {"rgceilingframe2.items7", "Kinetics RIM System"},
        {"rgceilingframe1.items2", "Sprężysty zatrzask lub kanał"},
        {"lbmaterial11.caption", "Materiał"},
        {"lbthickness11.caption", "Grubość"},
        {"lbnumlinings24.caption", "Liczba warstw"},
        {"bbmaterialprops11.caption", "Właściwości materiału"},
        {"bbmaterialslisteditor.caption", "Edytor materiałów"},
        {"sbsetleakage3.hint", "Ustawianie właściwości nieszczelności"},
        {"sbsetcomp2table.hint", "Porównanie 2"},
        {"lbglass.caption", "Glass"},
        {"lbinterlayer.caption", "Interlayer"},
        {"changeraintypebutton.caption", "Zmień typ deszczu"},
        {"jobno.caption", "Numer projektu"},
        {"cbcategory11.items1", "Gypsum"},
        {"bbsearch1.caption", "Search"},
    };
    ExpectMainWindowTexts(5, cases);
    // The padding spaces are part of each expected tab text and are compared exactly.
    ExpectPartitionTypeTabs(*window, {"     ŚCIANAa     ", "     SUFIT      ", "     PODŁOGA     ",
                                      "     DACH     ", "     OKNO     "});
    // The glazing tabs are checked by position, 0 to 2.
    const QString glazing[] = {"Pojedynczy", "Podwójne", "Potrójne"};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(window->GlazingPage->TsGlazing->tabText(i), glazing[i]);
    EXPECT_EQ(window->PcConstruction->tabText(ConstructionPage::Panel1), "Panel 1");
    // Only the glazing page tab is expected in English among these construction pages.
    EXPECT_EQ(window->PcConstruction->tabText(ConstructionPage::Glazing), "Glazing");
    EXPECT_EQ(window->PcConstruction->tabText(ConstructionPage::Facing), "Materiał porowaty");
    // The leading space in the layer tab text is part of what is expected.
    EXPECT_EQ(window->PanelPages[0]->PcPanelLayer->tabText(1), " Warstwa 2");
    EXPECT_EQ(OwnCaption(window.get(), "Label2"), "Nazwa projektu");
    EXPECT_EQ(OwnCaption(window.get(), "Label3"), "Inicjały");
}

// The mass-air-mass labels take a 9-point font, whatever they had before.
TEST_F(PolishWindowTest, MassAirMassLabelsInNinePoints)
{
    // The labels are looked up by object name on each pass rather than kept as pointers.
    const char* names[] = {"Lbfo", "LbfoA", "LbfoB", "LbfoGA", "LbfoGB"};
    for (const char* name : names) {
        auto* label = qobject_cast<QWidget*>(ControlTexts(window.get()).Find(name));
        // This guarantees each name exists, because the loop after the switch dereferences the
        // lookup without checking it.
        ASSERT_NE(label, nullptr) << name;
        QFont larger = label->font();
        // The size is set to 12 first, so a 9 afterwards can only come from the switch.
        larger.setPointSize(12);
        label->setFont(larger);
    }
    SwitchLanguage(state, 5);
    for (const char* name : names)
        EXPECT_EQ(qobject_cast<QWidget*>(ControlTexts(window.get()).Find(name))->font().pointSize(), 9)
            << name;
}

TEST_F(PolishWindowTest, WhatPolishLeavesStaysEnglish)
{
    // These keys must keep their English text after the switch to 5.
    const char* untouched[] = {"rgframetype3.caption", "rgframetype3.items0",
                               "rgframetype3.items7",  "rgframetype1.items14",
                               "rgframetype2.items16", "rgceilingframe1.items6",
                               "gbaccuracy.caption",   "lbfloorcategory.caption",
                               "misolid.caption",      "bbfloatingfloorproperties.hint",
                               "lbstudtostud3.caption"};
    ExpectEnglishWhereLeft(5, untouched);
}

TEST_F(PolishWindowTest, FrenchThenPolishLeavesOnlyPolish)
{
    // Language 1 comes before 5, and none of language 1's wording may remain once 5 is applied.
    ExpectNoTraceOf({1}, 5);
    // Language 133 must be available as well as 5.
    EXPECT_TRUE(LanguageAvailable(5));
    EXPECT_TRUE(LanguageAvailable(133));
}

TEST_F(PolishWindowTest, PartitionDialogNotesFollowThePolishLanguage)
{
    // Only the option is set, with no SwitchLanguage; PanelDimensionsTexts is given the window's
    // texts and the options directly.
    state.Options.Language = 5;
    const TPanelDimensionsTexts polish = PanelDimensionsTexts(window->Texts(), state.Options);
    EXPECT_EQ(polish.SewellEnabledText, "Korekcja Sewell'a włączona");
    // The disabled wordings keep their leading space; the enabled ones have none.
    EXPECT_EQ(polish.SewellDisabledText, " Korekcja Sewell'a wyłączona");
    EXPECT_EQ(polish.EdgeDampingEnabledText, "Aktywne tłumienie na krawędzi");
    EXPECT_EQ(polish.EdgeDampingDisabledText, " Wyłączone tłumienie na krawędzi");
}

// The calculator's rating hints and the level title follow the evaluation standard.
TEST_F(PolishWindowTest, CompositeHintsFollowTheEvaluationStandard)
{
    // The same form is reused for every case, so each switch must overwrite what the case before
    // it left.
    QWidget& form = window->CompositeCalculator();
    struct Case {
        int standard;
        const char* freqRange;
        const char* cp;
        const char* ctr;
        const char* levelTitle;
        const char* referenceCurve; // Polish names it under ISO only; English shows through
    };
    // The ASTM case is repeated after the ISO one, so going back from 0 to 1 must restore the ASTM
    // hints and titles, not keep the ISO ones.
    const Case cases[] = {
        {1, " ", "OITC zgodne z ASTM E413-10", " ", "Tłumienność skrośna TL (dB)", "Reference Curve"},
        {0, "Frequency range for adaption terms", "C adaption terms from ISO 717-1",
         "C adaption terms from ISO 717-1", "Wskaźnik izolacyjności akustycznej (dB)", "Krzywa odniesienia"},
        {1, " ", "OITC zgodne z ASTM E413-10", " ", "Tłumienność skrośna TL (dB)", "Reference Curve"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.standard);
        // The standard is set before the switch because the expected texts differ by standard.
        state.Options.EvaluationStandard = static_cast<std::uint8_t>(c.standard);
        SwitchLanguage(state, 5);
        const ControlTexts controls(&form);
        // Under ASTM the frequency-range and Ctr hints are a single space.
        EXPECT_EQ(qobject_cast<QWidget*>(controls.Find("LbFreqRange"))->toolTip(),
                  QString::fromUtf8(c.freqRange));
        EXPECT_EQ(qobject_cast<QWidget*>(controls.Find("LbCp"))->toolTip(), QString::fromUtf8(c.cp));
        EXPECT_EQ(qobject_cast<QWidget*>(controls.Find("LbCtr"))->toolTip(), QString::fromUtf8(c.ctr));
        // These compare entries of the state's text table, not control properties.
        EXPECT_EQ(state.Texts.txtCurrentTLAxisTitle, c.levelTitle);
        EXPECT_EQ(state.Texts.txtReferenceCurve, c.referenceCurve);
        // The octave grid's hint is Polish; the save button's names its shortcut.
        EXPECT_EQ(qobject_cast<QWidget*>(controls.Find("CTLoctaveSG"))->toolTip(),
                  QString::fromUtf8("Dane mogą być wprowadzane ręcznie, z wyjątkiem 1/3 oktawy"));
        // The shortcut is written in the platform's native form, so the expected tooltip follows
        // the platform the test runs on.
        const QString shortcut = QKeySequence(Qt::CTRL | Qt::Key_S).toString(QKeySequence::NativeText);
        EXPECT_EQ(qobject_cast<QWidget*>(controls.Find("savespeedbutton"))->toolTip(),
                  "Zapisz (" + shortcut + ")");
    }
}

// The outdoor-to-indoor calculator in Polish: the texts its window, chart and settings
// take, and the main window's menu item named after it.
TEST_F(PolishWindowTest, OutdoorToIndoorCalculator)
{
    // The switch comes first; every value in the table below is read after it.
    SwitchLanguage(state, 5);
    TFmIndoorOutDoorCalc& w = *window->FmIndoorOutDoorCalc;
    // Each pair holds the text as shown now and the text expected; literals with non-ASCII letters
    // go through QString::fromUtf8.
    const std::pair<QString, QString> cases[] = {
        {w.windowTitle(), QString::fromUtf8("Izolacyjność ściany zewnętrznej")},
        {window->OutdoorToIndoorCalculator1->text(), QString::fromUtf8("Izolacyjność ściany zewnętrznej")},
        {w.TsElements->tabText(0), "Element1"},
        {w.TsElements->tabText(4), "Element5"},
        {w.ChartLp->SeriesTitle(LevelSeries::Incident), "Lp Jednostkowe"},
        {w.ChartLp->SeriesTitle(LevelSeries::Total), "Lp. Razem"},
        {w.ChartLp->SeriesTitle(LevelSeries::FirstElement + 2), "Lp Element3"},
        {w.ChartLp->LevelAxisTitle(), QString::fromUtf8("Poziom dźwięku (dB)")},
        {w.BbGetR->toolTip(), "Pobierz TL z Orvel"},
        {w.SBPrintPreview->toolTip(), "Print Preview"}, // Polish has no wording for it
        {w.FmSettings->RgStandard->ItemText(0),
         QString::fromUtf8("EN 12354 / 3 Izolacyjność od dźwięków powietrznych przenikających z zewnątrz")},
        {QString::fromStdString(w.CalcTexts[8]), "Nazwa pliku"},
        {QString::fromStdString(w.CalcTexts[9]),
         QString::fromUtf8(
             "Wyniki zostaną usunięte jeżeli zostanie zmieniona szrokość pasma. Czy jesteś pewien")},
    };
    // Every pair is compared, so a failure reports both strings.
    for (const auto& [shown, expected] : cases)
        EXPECT_EQ(shown, expected);
}
