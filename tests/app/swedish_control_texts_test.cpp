#include "app/panel_page.h"
#include "language_window_fixture.h"

#include "engine/interface_texts.h"

#include <gtest/gtest.h>

using SwedishWindowTest = LanguageWindowTest;

TEST_F(SwedishWindowTest, MainWindowShowsTheQuotedTexts)
{
    SwitchLanguage(state, 4);
    std::map<QString, QString> texts = WindowTexts(window.get());
    const std::pair<const char*, QString> cases[] = {
        {"settings1.caption", "Inställningar..."},
        {"jobno.caption", "Projekt nr"},
        {"cbautoscale.caption", "autoskala"},
        {"rgframetype1.items0", "Träregelstomme"},
        {"rgframetype1.items3", "Plåtregelstomme (0,55mm)"},
        {"rgframetype2.items4", "Plåtregelstomme (1,0-1,6mm)"},
        {"rgframetype2.items7", "Punktinfästningar"},
        {"cbcategory11.items0", "AllZ"},
        {"cbcategory16.items6", "Insulated PanelZ"},
        {"cbcategory13.items8", "OtherZ"},
        {"sbsetcomparison1.hint", "Ange jämförelse 1"},
        {"sbabout.hint", "Om"},
        {"lbmaterial11.caption", "Material"},
        {"lbstc.caption", "STC"},
    };
    for (const auto& [key, expected] : cases) {
        ASSERT_TRUE(texts.count(key)) << key;
        EXPECT_EQ(texts[key], expected) << key;
    }
    const QString types[] = {"     VÄGG     ", "     BJÄLKLAG     ", "     GOLV     ", "     TAK     ",
                             "     FÖNSTER     "};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(window->TsPartitionType->tabText(i), types[i]);
    EXPECT_EQ(window->PcConstruction->tabText(ConstructionPage::Panel1), "Platta 1");
    EXPECT_EQ(window->PanelPages[0]->PcPanelLayer->tabText(1), "Lager 2");
}

TEST_F(SwedishWindowTest, WhatSwedishLeavesStaysEnglish)
{
    SwitchLanguage(state, 0);
    const std::map<QString, QString> english = WindowTexts(window.get());
    SwitchLanguage(state, 4);
    std::map<QString, QString> swedish = WindowTexts(window.get());
    const char* untouched[] = {"cbcategory11.items7", "cbcategory21.items0", "cbcategory46.items8",
                               "bbsearch1.caption",   "gbaccuracy.caption",  "mipreview.caption",
                               "lbcategory11.caption"};
    for (const char* key : untouched)
        EXPECT_EQ(swedish[key], Text(english, key)) << key;
    for (const auto& [key, text] : english) {
        if (!text.isEmpty()) {
            EXPECT_FALSE(Text(swedish, key).trimmed().isEmpty()) << key.toStdString();
        }
    }
}

TEST_F(SwedishWindowTest, GermanThenEnglishThenSwedishLeavesOnlySwedish)
{
    SwitchLanguage(state, 0);
    SwitchLanguage(state, 4);
    const std::map<QString, QString> swedish = WindowTexts(window.get());
    SwitchLanguage(state, 2);
    SwitchLanguage(state, 0);
    SwitchLanguage(state, 4);
    EXPECT_EQ(WindowTexts(window.get()), swedish);
    EXPECT_TRUE(LanguageAvailable(4));
}
