/*
 * Checks the German interface (language 2) on the fixture's window: quoted captions, list items
 * and tab texts, steel-stud items in millimetres under a Canadian locale, no text emptied by the
 * switch, an exact return to English, and the same texts when German is applied twice. WindowTexts
 * gives a map keyed by lower-case control name plus ".caption" or ".itemsN", which
 * ExpectKeyedTexts and Text read.
 */
#include "app/frame_page.h"
#include "app/panel_page.h"
#include "language_window_fixture.h"

#include "engine/interface_texts.h"

#include <gtest/gtest.h>

using GermanWindowTest = LanguageWindowTest;

TEST_F(GermanWindowTest, MainWindowShowsTheQuotedTexts)
{
    SwitchLanguage(state, 2);
    // Some German entries keep English wording, such as "Insulated Panel" and "Materials
    // Editor...", and the cases quote them as they are.
    std::map<QString, QString> texts = WindowTexts(window.get());
    // The stud name is read from the table after the switch, so only the millimetre suffix of the
    // expected items is fixed here.
    const QString steel = QString::fromStdString(state.Texts.txtConnSteelStud);
    const KeyedText cases[] = {
        {"settings1.caption", "Einstellungen..."},
        {"lbpane71.caption", "Dritte Scheibe"},
        {"lbmaterial11.caption", "Material"},
        {"lbcategory23.caption", "Kategorie"},
        {"bbsearch1.caption", "Suchen"},
        {"cbcategory11.items0", "Alle"},
        {"cbcategory11.items6", "Insulated Panel"},
        {"cbcategory46.items7", "Profilblech"},
        {"cbcategory46.items8", "Weitere"},
        {"rgframetype1.items3", steel + " (0,55mm)"},
        {"rgframetype2.items4", steel + " (1,0-1,6 mm)"},
        {"rgframetype3.items6", "Metallständer + Federschiene"},
        {"mieditor.caption", "Materials Editor..."},
        {"gbaccuracy.caption", "Accuracy"},
        {"gbpanelproperties1.caption", "Panel Properties"},
        {"jobno.caption", "Projekt-Nr."},
    };
    ExpectKeyedTexts(texts, cases);
    EXPECT_EQ(window->PcConstruction->tabText(ConstructionPage::Panel1), "Schale 1");
    EXPECT_EQ(window->PanelPages[1]->PcPanelLayer->tabText(2), "Beplankung 3");
    for (const auto& [page, caption] :
         {std::pair{"DoubleGlazingPage", "Isolierverglasung"}, std::pair{"FacingPage", "Poröses Material"}}) {
        auto* widget = window->findChild<QWidget*>(page);
        ASSERT_NE(widget, nullptr) << page;
        // These pages are found by object name and their tab position is looked up with indexOf
        // rather than taken as a fixed index.
        EXPECT_EQ(window->PcConstruction->tabText(window->PcConstruction->indexOf(widget)), caption);
    }
}

TEST_F(GermanWindowTest, SteelStudsKeepMillimetresInNorthAmerica)
{
    OpenWindow("en_CA.UTF-8");
    SwitchLanguage(state, 2);
    const QString steel = QString::fromStdString(state.Texts.txtConnSteelStud);
    EXPECT_EQ(window->FramePages[0]->RgFrameType->ItemText(4), steel + " (1,0-1,6 mm)");
    EXPECT_EQ(window->FramePages[1]->RgFrameType->ItemText(3), steel + " (0,55mm)");
}

TEST_F(GermanWindowTest, NoCaptionEmptiedAndEnglishComesBack)
{
    // The texts the switch gives, before a calculation writes its values into labels.
    SwitchLanguage(state, 0);
    // Taken right after the switch, before any calculation writes values into labels, so the map
    // holds only texts the switch itself set.
    const std::map<QString, QString> english = WindowTexts(window.get());
    SwitchLanguage(state, 2);
    const std::map<QString, QString> german = WindowTexts(window.get());
    for (const auto& [key, text] : english) {
        if (!text.isEmpty()) {
            // Trimmed first, so a caption left as only spaces counts as emptied.
            EXPECT_FALSE(Text(german, key).trimmed().isEmpty()) << key.toStdString();
        }
    }
    // Guards against a switch that changes nothing passing the check above.
    EXPECT_NE(Text(german, "settings1.caption"), Text(english, "settings1.caption"));

    // Back to English: every text is English again.
    SwitchLanguage(state, 0);
    const std::map<QString, QString> back = WindowTexts(window.get());
    for (const auto& [key, text] : english)
        EXPECT_EQ(Text(back, key), text) << key.toStdString();
}

TEST_F(GermanWindowTest, ApplyingTwiceGivesTheSameTexts)
{
    SwitchLanguage(state, 2);
    const std::map<QString, QString> once = WindowTexts(window.get());
    SwitchLanguage(state, 2);
    EXPECT_EQ(WindowTexts(window.get()), once);
    EXPECT_TRUE(LanguageAvailable(2));
    EXPECT_TRUE(LanguageAvailable(130));
}
