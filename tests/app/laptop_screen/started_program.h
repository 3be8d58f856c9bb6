#pragma once

// The program as a user starts it on the laptop screen these tests are given: its settings
// in memory, the small database, message boxes recorded, and the main window shown as it
// opens, never resized.

#include "tests/app/window_test_support.h"

#include "app/language_switch.h"

#include <QApplication>

#include <cstdint>
#include <vector>

// The interface languages this release carries, by index.
inline std::vector<std::uint8_t> AvailableLanguages()
{
    std::vector<std::uint8_t> languages;
    for (std::uint8_t language = 0; language < 0x80; ++language)
        if (LanguageAvailable(language))
            languages.push_back(language);
    return languages;
}

struct StartedProgram {
    explicit StartedProgram(SettingsStore& settings)
        : window(state, settings, WithSmallDatabase(services), "en_AU.UTF-8")
    {
        window.show();
        QApplication::processEvents();
    }

    RecordingMessages messages;
    CountingServices services;
    TOrvelState state;
    TForm1 window;

  private:
    static StartupServices WithSmallDatabase(CountingServices& services)
    {
        services.Load = FillSmallDatabase;
        return services.Services();
    }
};
