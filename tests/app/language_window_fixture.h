#pragma once

#include "window_test_support.h"

#include "app/controls.h"
#include "app/language_switch.h"

#include "engine/program_state.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <map>
#include <memory>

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

// A main window started in English, for the language tests.
class LanguageWindowTest : public ::testing::Test {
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
        SwitchLanguage(state, 0); // the text table is still the process's
    }
    // Switches the way the settings dialog does: the language first, then the texts.
    void Switch(std::uint8_t language)
    {
        SwitchLanguage(state, language);
    }
    void Start(const std::string& locale)
    {
        window.reset();
        window = std::make_unique<TForm1>(state, settings, services.Services(), locale);
        window->show();
        QApplication::processEvents();
    }

    RecordingMessages messages;
    MemorySettingsStore settings;
    CountingServices services;
    TOrvelState state;
    std::unique_ptr<TForm1> window;
};
