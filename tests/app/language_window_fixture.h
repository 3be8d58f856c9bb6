#pragma once

#include "main_window_fixture.h"

#include "app/controls.h"
#include "app/language_switch.h"

#include "engine/display_units.h"
#include "engine/program_state.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <map>
#include <memory>
#include <span>
#include <string>

// Every named caption, hint and item text of a window, keyed by control and property.
// Keys are lower case: the language routines find controls without regard to case.
inline std::map<QString, QString> WindowTexts(QWidget* window)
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

inline QString Text(const std::map<QString, QString>& texts, const QString& key)
{
    const auto found = texts.find(key);
    return found == texts.end() ? QString() : found->second;
}

// The caption of a window's own label: the switch's lookup, which passes over the labels
// of the calculators the window owns.
inline QString OwnCaption(QWidget* window, const QString& name)
{
    auto* label = qobject_cast<QLabel*>(ControlTexts(window).Find(name));
    return label ? label->text() : QString();
}

// A window text under its key ("control.property") and the wording it must have.
using KeyedText = std::pair<const char*, QString>;

inline void ExpectKeyedTexts(const std::map<QString, QString>& texts, std::span<const KeyedText> cases)
{
    for (const auto& [key, expected] : cases) {
        const auto shown = texts.find(key);
        if (shown == texts.end()) {
            ADD_FAILURE() << "no text " << key;
            continue;
        }
        EXPECT_EQ(shown->second, expected) << key;
    }
}

// The construction-type tabs, wall to glazing.
inline void ExpectPartitionTypeTabs(const TForm1& window, const std::array<QString, 5>& captions)
{
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(window.TsPartitionType->tabText(i), captions[static_cast<std::size_t>(i)]) << i;
}

// A text a window opened after the switch to `language` must show under `key` (UTF-8).
struct LaterText {
    std::uint8_t language;
    const char* key;
    const char* expected;
};

// A main window started in English, for the language tests.
class LanguageWindowTest : public MainWindowTest {
  protected:
    void SetUp() override
    {
        settings.Write("ShowMessageChangeBaseFloorWarning", "0");
        OpenWindow();
    }
    // Switches the way the settings dialog does: the language first, then the texts.
    void Switch(std::uint8_t language)
    {
        SwitchLanguage(state, language);
    }
    // Switched to `language`, the main window shows each case's text under its key.
    void ExpectMainWindowTexts(std::uint8_t language, std::span<const KeyedText> cases)
    {
        SwitchLanguage(state, language);
        ExpectKeyedTexts(WindowTexts(window.get()), cases);
    }
    // Over English, `language` leaves the keys of `untouched` in English and empties no text
    // English gives.
    void ExpectEnglishWhereLeft(std::uint8_t language, std::span<const char* const> untouched)
    {
        SwitchLanguage(state, 0);
        const std::map<QString, QString> english = WindowTexts(window.get());
        SwitchLanguage(state, language);
        const std::map<QString, QString> shown = WindowTexts(window.get());
        for (const char* key : untouched)
            EXPECT_EQ(Text(shown, key), Text(english, key)) << key;
        for (const auto& [key, text] : english) {
            if (!text.isEmpty()) {
                EXPECT_FALSE(Text(shown, key).trimmed().isEmpty()) << key.toStdString();
            }
        }
    }
    // For each case, switched to its language: the texts `read` takes from a window it opens
    // then hold the case's text under its key.
    template <typename Read> void ExpectTextsOfWindowsOpenedLater(std::span<const LaterText> cases, Read read)
    {
        for (const auto& [language, key, expected] : cases) {
            Switch(language);
            const std::map<QString, QString> texts = read();
            const auto shown = texts.find(key);
            ASSERT_NE(shown, texts.end()) << int(language) << " " << key;
            EXPECT_EQ(shown->second, QString::fromUtf8(expected)) << int(language) << " " << key;
        }
    }
    // `language` over English shows the same texts again after the languages of `between`.
    void ExpectNoTraceOf(std::initializer_list<std::uint8_t> between, std::uint8_t language)
    {
        SwitchLanguage(state, 0);
        SwitchLanguage(state, language);
        const std::map<QString, QString> texts = WindowTexts(window.get());
        for (std::uint8_t other : between)
            SwitchLanguage(state, other);
        SwitchLanguage(state, language);
        EXPECT_EQ(WindowTexts(window.get()), texts);
    }
};
