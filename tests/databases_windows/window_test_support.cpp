#include "tests/databases_windows/window_test_support.h"

#include "engine/display_units.h"
#include "engine/interface_texts.h"
#include "languages/english_texts.h"

#include <cstdlib>

QApplication& TestApplication()
{
    static int argc = 1;
    static char name[] = "database_windows_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* application = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        auto* app = new QApplication(argc, argv);
        TDisplayUnits metric;
        SetUnitLabels(metric, InterfaceTexts);
        LanguageSettings settings;
        settings.ProgramVersion = "8.0";
        settings.ProgramRelease = 12;
        SetEnglishTableTexts(InterfaceTexts, settings);
        return app;
    }();
    return *application;
}

TInterfaceTexts EnglishTexts(const TDisplayUnits& units)
{
    TInterfaceTexts texts;
    TDisplayUnits labelled = units;
    SetUnitLabels(labelled, texts);
    LanguageSettings settings;
    settings.ProgramVersion = "8.0";
    settings.ProgramRelease = 12;
    settings.LengthFactor = labelled.LengthFactor;
    SetEnglishTableTexts(texts, settings);
    return texts;
}
