#include "language_window_fixture.h"

#include "app/element_dialog_texts.h"
#include "engine/interface_texts.h"
#include "engine/program_state.h"

#include <gtest/gtest.h>

using PolishWindowTest = LanguageWindowTest;

TEST_F(PolishWindowTest, MainWindowShowsTheQuotedTexts)
{
    ChangeLanguage(5);
    std::map<QString, QString> texts = WindowTexts(window.get());
    const std::pair<const char*, QString> cases[] = {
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
    for (const auto& [key, expected] : cases) {
        ASSERT_TRUE(texts.count(key)) << key;
        EXPECT_EQ(texts[key], expected) << key;
    }
    const QString types[] = {"     ŚCIANAa     ", "     SUFIT      ", "     PODŁOGA     ", "     DACH     ",
                             "     OKNO     "};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(window->TsPartitionType->tabText(i), types[i]);
    const QString glazing[] = {"Pojedynczy", "Podwójne", "Potrójne"};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(window->TsGlazing->tabText(i), glazing[i]);
    EXPECT_EQ(window->PcConstruction->tabText(ConstructionPage::Panel1), "Panel 1");
    EXPECT_EQ(window->PcConstruction->tabText(ConstructionPage::Glazing), "Glazing");
    EXPECT_EQ(window->PcConstruction->tabText(ConstructionPage::Facing), "Materiał porowaty");
    EXPECT_EQ(window->PcPanelLayer[0]->tabText(1), " Warstwa 2");
    EXPECT_EQ(OwnCaption(window.get(), "Label2"), "Nazwa projektu");
    EXPECT_EQ(OwnCaption(window.get(), "Label3"), "Inicjały");
}

TEST_F(PolishWindowTest, WhatPolishLeavesStaysEnglish)
{
    ChangeLanguage(0);
    const std::map<QString, QString> english = WindowTexts(window.get());
    ChangeLanguage(5);
    std::map<QString, QString> polish = WindowTexts(window.get());
    const char* untouched[] = {"rgframetype3.caption", "rgframetype3.items0",
                               "rgframetype3.items7",  "rgframetype1.items14",
                               "rgframetype2.items16", "rgceilingframe1.items6",
                               "gbaccuracy.caption",   "lbfloorcategory.caption",
                               "misolid.caption",      "bbfloatingfloorproperties.hint"};
    for (const char* key : untouched)
        EXPECT_EQ(polish[key], Text(english, key)) << key;
    for (const auto& [key, text] : english) {
        if (!text.isEmpty()) {
            EXPECT_FALSE(Text(polish, key).trimmed().isEmpty()) << key.toStdString();
        }
    }
}

TEST_F(PolishWindowTest, FrenchThenPolishLeavesOnlyPolish)
{
    ChangeLanguage(0);
    ChangeLanguage(5);
    const std::map<QString, QString> polish = WindowTexts(window.get());
    ChangeLanguage(1);
    ChangeLanguage(5);
    EXPECT_EQ(WindowTexts(window.get()), polish);
    EXPECT_TRUE(LanguageAvailable(5));
    EXPECT_TRUE(LanguageAvailable(133));
}

TEST_F(PolishWindowTest, PartitionDialogNotesFollowThePolishLanguage)
{
    const std::uint8_t previous = Language;
    Language = 5;
    const TPanelDimensionsTexts polish = PanelDimensionsTexts();
    Language = previous;
    EXPECT_EQ(polish.SewellEnabledText, "Korekcja Sewell'a włączona");
    EXPECT_EQ(polish.SewellDisabledText, " Korekcja Sewell'a wyłączona");
    EXPECT_EQ(polish.EdgeDampingEnabledText, "Aktywne tłumienie na krawędzi");
    EXPECT_EQ(polish.EdgeDampingDisabledText, " Wyłączone tłumienie na krawędzi");
}
