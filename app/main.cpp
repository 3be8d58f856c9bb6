// The desktop program: reads its settings, loads the databases and opens the main window.

#include "app/locale_number_format.h"
#include "app/main_window.h"
#include "app/program_startup.h"
#include "app/program_windows.h"
#include "app/qt_settings_store.h"
#include "app/startup_services.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

int main(int argc, char* argv[])
{
    // Without a display the window system cannot start: say what to do instead.
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && (!platform || !*platform)) {
        std::fprintf(stderr,
                     "orvel: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
                     "Run it inside a virtual display:   xvfb-run -a %s [project.oxl]\n"
                     "or without any window system:     QT_QPA_PLATFORM=offscreen %s\n",
                     argv[0], argv[0]);
        return 2;
    }

    QApplication application(argc, argv);
    const ProgramStartup startup;
    QtSettingsStore settings;
    // The names after the program's, as the bytes they came as (the platform has taken out
    // its own options): a name that is not UTF-8 opens the file it names.
    const std::vector<std::filesystem::path> arguments(argv + 1, argv + argc);
    // The program state of the whole run, which the main window and the windows it opens share.
    TOrvelState state;
    TForm1 window(state, settings, DefaultStartupServices(), UserLocaleOfEnvironment(), arguments);
    const auto programWindows = CreateProgramWindows(window);
    window.show();
    const int result = QApplication::exec();
    settings.Sync();
    return result;
}
