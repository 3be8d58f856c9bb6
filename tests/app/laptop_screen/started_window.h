#pragma once

// The main window started as a user starts it on the laptop screen the tests are given:
// shown with no resize, on the settings of earlier runs, a project named on its command line
// as a double-click on the file names it; its message boxes recorded.

#include "tests/app/window_test_support.h"

#include "app/language_switch.h"
#include "engine/settings_store.h"

#include <QApplication>
#include <QString>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

// The example project `name` (no extension) of data/examples.
inline std::filesystem::path ExampleProject(const char* name)
{
    return std::filesystem::path(ORVEL_SOURCE_DIR) / "data/examples" / (std::string(name) + ".oxl");
}

// The interface languages this release carries, by index.
inline std::vector<std::uint8_t> AvailableLanguages()
{
    std::vector<std::uint8_t> languages;
    for (std::uint8_t language = 0; language < 0x80; ++language)
        if (LanguageAvailable(language))
            languages.push_back(language);
    return languages;
}

struct StartedWindow {
    StartedWindow(SettingsStore& settings, const std::vector<std::filesystem::path>& arguments = {})
    {
        Services.Load = FillSmallDatabase;
        Window = std::make_unique<TForm1>(State, settings, Services.Services(), "en_AU.UTF-8", arguments);
        Window->show();
        QApplication::processEvents();
    }

    RecordingMessages Messages;
    CountingServices Services;
    TOrvelState State;
    std::unique_ptr<TForm1> Window;
};

// Settings of a run that has shown its region dialog, in interface language `language`,
// rating by the ASTM standard or the ISO one.
inline MemorySettingsStore EarlierRunSettings(std::uint8_t language, bool astm = false)
{
    MemorySettingsStore settings;
    settings.Write("RegionAll", "1");
    settings.Write("Language", std::to_string(language));
    settings.Write("Criteria", astm ? "True" : "False");
    return settings;
}

// Sizes and places in failure messages as a user reads them.
inline void PrintTo(const QSize& size, std::ostream* out)
{
    *out << size.width() << " x " << size.height();
}
inline void PrintTo(const QPoint& point, std::ostream* out)
{
    *out << "(" << point.x() << ", " << point.y() << ")";
}
