/*
 * Checks the main window in language 4 through the shared language-window fixture. Listed controls
 * must show the quoted Swedish texts, and the partition tabs and page tabs their Swedish captions.
 * Keys that Swedish leaves untranslated must keep their English texts. Switching through German
 * and English before Swedish must leave no text from either.
 */
#include "app/panel_page.h"
#include "language_window_fixture.h"

#include "engine/interface_texts.h"

#include <gtest/gtest.h>

using SwedishWindowTest = LanguageWindowTest;

TEST_F(SwedishWindowTest, MainWindowShowsTheQuotedTexts)
{
    // Each key pairs a lower-case control name with a property: caption, hint, or itemsN for the
    // Nth list entry.
    const KeyedText cases[] = {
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
    ExpectMainWindowTexts(4, cases);
    // The partition type captions are padded with spaces and compared whole, padding included.
    ExpectPartitionTypeTabs(*window, {"     VÄGG     ", "     BJÄLKLAG     ", "     GOLV     ",
                                      "     TAK     ", "     FÖNSTER     "});
    EXPECT_EQ(window->PcConstruction->tabText(ConstructionPage::Panel1), "Platta 1");
    EXPECT_EQ(window->PanelPages[0]->PcPanelLayer->tabText(1), "Lager 2");
}

TEST_F(SwedishWindowTest, WhatSwedishLeavesStaysEnglish)
{
    const char* untouched[] = {"cbcategory11.items7", "cbcategory21.items0", "cbcategory46.items8",
                               "bbsearch1.caption",   "gbaccuracy.caption",  "mipreview.caption",
                               "lbcategory11.caption"};
    ExpectEnglishWhereLeft(4, untouched);
}

TEST_F(SwedishWindowTest, GermanThenEnglishThenSwedishLeavesOnlySwedish)
{
    ExpectNoTraceOf({2, 0}, 4);
    EXPECT_TRUE(LanguageAvailable(4));
}
