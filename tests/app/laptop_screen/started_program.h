#pragma once

// The program as a user starts it on the laptop screen these tests are given: its settings
// in memory, the small database, message boxes recorded, and the main window shown as it
// opens, never resized.

#include "tests/app/window_test_support.h"

#include <QApplication>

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
