/*
 * Shared set-up of the window tests: one offscreen application under a fixed name, and English
 * texts for fixed program settings.
 */
#include "tests/databases_windows/window_test_support.h"

#include "tests/fixtures/offscreen_application.h"

QApplication& TestApplication()
{
    return OffscreenApplication("database_windows_tests");
}

TInterfaceTexts EnglishTexts(const TDisplayUnits& units)
{
    LanguageSettings settings;
    settings.ProgramVersion = "8.0";
    settings.ProgramRelease = 12;
    return EnglishInterfaceTexts(settings, units);
}
