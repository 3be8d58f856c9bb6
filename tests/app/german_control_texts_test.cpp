#include "window_test_support.h"

#include "app/controls.h"
#include "app/german_control_texts.h"
#include "app/language_switch.h"

#include "engine/display_units.h"
#include "engine/interface_texts.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

// Every named caption, hint and item text of a window, keyed by control and property.
// Keys are lower case: the language routines find controls without regard to case.
std::map<QString, QString> WindowTexts(QWidget* window)
{
    std::map<QString, QString> texts;
    for (QObject* o : window->findChildren<QObject*>()) {
        const QString name = o->objectName().toLower();
        if (name.isEmpty() || name.startsWith("qt_"))
            continue;
        if (auto* label = qobject_cast<QLabel*>(o))
            texts[name + ".caption"] = label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(o))
            texts[name + ".caption"] = button->text();
        else if (auto* group = qobject_cast<TRadioGroup*>(o)) {
            texts[name + ".caption"] = group->title();
            for (int i = 0; i < group->Count(); ++i)
                texts[name + ".items" + QString::number(i)] = group->ItemText(i);
        } else if (auto* box = qobject_cast<QGroupBox*>(o))
            texts[name + ".caption"] = box->title();
        else if (auto* action = qobject_cast<QAction*>(o))
            texts[name + ".caption"] = action->text();
        else if (auto* list = qobject_cast<QComboBox*>(o); list && !list->isEditable())
            for (int i = 0; i < list->count(); ++i)
                texts[name + ".items" + QString::number(i)] = list->itemText(i);
        else if (auto* tabs = qobject_cast<QTabWidget*>(o))
            for (int i = 0; i < tabs->count(); ++i)
                texts[name + ".tabs" + QString::number(i)] = tabs->tabText(i);
        if (auto* widget = qobject_cast<QWidget*>(o); widget && !widget->toolTip().isEmpty())
            texts[name + ".hint"] = widget->toolTip();
    }
    return texts;
}

QString Text(const std::map<QString, QString>& texts, const QString& key)
{
    const auto found = texts.find(key);
    return found == texts.end() ? QString() : found->second;
}

class GermanWindowTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        settings.Write("RegionAll", "1");
        settings.Write("ShowMessageChangeBaseFloorWarning", "0");
        services.Load = FillSmallDatabase;
        Start("en_AU.UTF-8");
    }
    void TearDown() override
    {
        window.reset();
        ChangeLanguage(0);
    }
    void Start(const std::string& locale)
    {
        window.reset();
        window = std::make_unique<TForm1>(settings, services.Services(), locale);
        window->show();
        QApplication::processEvents();
    }

    RecordingMessages messages;
    MemorySettingsStore settings;
    CountingServices services;
    std::unique_ptr<TForm1> window;
};

} // namespace

TEST_F(GermanWindowTest, MainWindowShowsTheQuotedTexts)
{
    ChangeLanguage(2);
    std::map<QString, QString> texts = WindowTexts(window.get());
    const QString steel = QString::fromStdString(InterfaceTexts.txtConnSteelStud);
    const std::pair<const char*, QString> cases[] = {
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
    for (const auto& [key, expected] : cases) {
        ASSERT_TRUE(texts.count(key)) << key;
        EXPECT_EQ(texts[key], expected) << key;
    }
    EXPECT_EQ(window->PcConstruction->tabText(ConstructionPage::Panel1), "Schale 1");
    EXPECT_EQ(window->PcPanelLayer[1]->tabText(2), "Beplankung 3");
    for (const auto& [page, caption] :
         {std::pair{"DoubleGlazingPage", "Isolierverglasung"}, std::pair{"FacingPage", "Poröses Material"}}) {
        auto* widget = window->findChild<QWidget*>(page);
        ASSERT_NE(widget, nullptr) << page;
        EXPECT_EQ(window->PcConstruction->tabText(window->PcConstruction->indexOf(widget)), caption);
    }
}

TEST_F(GermanWindowTest, SteelStudsKeepMillimetresInNorthAmerica)
{
    Start("en_CA.UTF-8");
    ChangeLanguage(2);
    const QString steel = QString::fromStdString(InterfaceTexts.txtConnSteelStud);
    EXPECT_EQ(window->Frames[0].RgFrameType->ItemText(4), steel + " (1,0-1,6 mm)");
    EXPECT_EQ(window->Frames[1].RgFrameType->ItemText(3), steel + " (0,55mm)");
}

TEST_F(GermanWindowTest, NoCaptionEmptiedAndEnglishComesBack)
{
    // The texts the switch gives, before a calculation writes its values into labels.
    ChangeLanguage(0);
    const std::map<QString, QString> english = WindowTexts(window.get());
    ChangeLanguage(2);
    const std::map<QString, QString> german = WindowTexts(window.get());
    for (const auto& [key, text] : english) {
        if (!text.isEmpty()) {
            EXPECT_FALSE(Text(german, key).trimmed().isEmpty()) << key.toStdString();
        }
    }
    EXPECT_NE(Text(german, "settings1.caption"), Text(english, "settings1.caption"));

    // Back to English: every text is English again.
    ChangeLanguage(0);
    const std::map<QString, QString> back = WindowTexts(window.get());
    for (const auto& [key, text] : english)
        EXPECT_EQ(Text(back, key), text) << key.toStdString();
}

TEST_F(GermanWindowTest, ApplyingGermanTwiceGivesTheSameTexts)
{
    ChangeLanguage(2);
    const std::map<QString, QString> once = WindowTexts(window.get());
    ChangeLanguage(2);
    EXPECT_EQ(WindowTexts(window.get()), once);
    EXPECT_TRUE(LanguageAvailable(2));
    EXPECT_TRUE(LanguageAvailable(130));
}
