// Two program states side by side: two main windows, each on a state of its own, give what
// each gives alone.

#include "app/editor_window_texts.h"
#include "app/leak_page.h"
#include "app/leak_picture_window.h"
#include "app/panel_page.h"
#include "app/qt_texts_language.h"
#include "language_window_fixture.h"
#include "window_test_support.h"

#include "databases/windows/materials_editor_form.h"
#include "engine/frequency_bands.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>

namespace {

// What a window shows and computes: the thickness field of the first layer as it opens, as it
// takes a typed "1", and the result of the construction that follows.
struct Seen {
    QString OpenedThickness;
    double TypedThickness = 0;
    QString ShownThickness;
    spectrum Result{};
    int Rating = 0;
};

class SideBySideStates : public ::testing::Test {
  protected:
    // A window started on `state` with the stored units, the small test database loaded.
    std::unique_ptr<TForm1> Start(TOrvelState& state, MemorySettingsStore& settings, int units)
    {
        settings.Write("RegionAll", "1");
        settings.Write("UnitsOfMeasurement", std::to_string(units));
        services.Load = FillSmallDatabase;
        auto window = std::make_unique<TForm1>(state, settings, services.Services(), "en_AU.UTF-8");
        window->show();
        QApplication::processEvents();
        return window;
    }
    static QString OpenedThickness(TForm1& window) { return window.PanelPages[0]->Layers[0].EdThickness->text(); }
    // Types "1" into the first layer's thickness and calculates.
    static Seen TypeAndCalculate(TForm1& window, const QString& opened)
    {
        QLineEdit* field = window.PanelPages[0]->Layers[0].EdThickness;
        field->selectAll();
        QTest::keyClicks(field, "1");
        QTest::keyClick(field, Qt::Key_Return);
        window.Calculate();
        return {opened, window.Construction.Panels[0].Layers[0].SideA.Thickness, field->text(),
                window.CurrentResult.ResultSpectrum, window.CurrentResult.RatingValue};
    }
    static void ExpectSame(const Seen& together, const Seen& alone, const char* which)
    {
        SCOPED_TRACE(which);
        EXPECT_EQ(together.OpenedThickness, alone.OpenedThickness);
        EXPECT_DOUBLE_EQ(together.TypedThickness, alone.TypedThickness);
        EXPECT_EQ(together.ShownThickness, alone.ShownThickness);
        EXPECT_EQ(together.Result, alone.Result);
        EXPECT_EQ(together.Rating, alone.Rating);
    }

    // What a window shows in its language: the named texts of the main window and the
    // windows it owns, its title and that of its leak picture, and the texts of a materials
    // editor opened on it.
    static std::map<QString, QString> Shown(TForm1& window, TOrvelState& state, MemorySettingsStore& settings)
    {
        std::map<QString, QString> shown = WindowTexts(&window);
        shown["form1.title"] = window.windowTitle();
        shown["fmleakpicture.title"] = window.LeakPage->FmLeakPicture->windowTitle();
        TMaterialsEditorForm editor(state.Editor, settings, state.Files, state.Units, state.Options,
                                    window.Texts(), &window);
        SetLanguageEditorWindows(&editor, window.Texts(), state.Options);
        for (const auto& [key, text] : WindowTexts(&editor))
            shown["editor." + key] = text;
        return shown;
    }

    RecordingMessages messages;
    CountingServices services;
};

} // namespace

TEST_F(SideBySideStates, MetricAndImperialWindowsEachGiveWhatTheyGiveAlone)
{
    // Each alone.
    Seen metricAlone;
    Seen imperialAlone;
    {
        TOrvelState state;
        MemorySettingsStore settings;
        const auto window = Start(state, settings, 0);
        metricAlone = TypeAndCalculate(*window, OpenedThickness(*window));
    }
    {
        TOrvelState state;
        MemorySettingsStore settings;
        const auto window = Start(state, settings, 1);
        imperialAlone = TypeAndCalculate(*window, OpenedThickness(*window));
    }
    ASSERT_NE(metricAlone.TypedThickness, imperialAlone.TypedThickness) << "1 mm is not 1 in";

    // Side by side: the imperial window opens after the metric one and is typed into first.
    TOrvelState metricState;
    TOrvelState imperialState;
    MemorySettingsStore metricSettings;
    MemorySettingsStore imperialSettings;
    const auto metric = Start(metricState, metricSettings, 0);
    const QString metricOpened = OpenedThickness(*metric);
    const auto imperial = Start(imperialState, imperialSettings, 1);
    const Seen imperialTogether = TypeAndCalculate(*imperial, OpenedThickness(*imperial));
    const Seen metricTogether = TypeAndCalculate(*metric, metricOpened);
    ExpectSame(metricTogether, metricAlone, "metric");
    ExpectSame(imperialTogether, imperialAlone, "imperial");
}

TEST_F(SideBySideStates, ALanguageSwitchInOneWindowLeavesTheOtherStatesWindowsInTheirLanguage)
{
    // Each alone, switched as the settings dialog switches. The words Qt writes itself (the
    // key names of the hints' shortcuts) belong to the whole application and follow the last
    // switch, which below is to English.
    const auto alone = [this](std::uint8_t language) {
        TOrvelState state;
        MemorySettingsStore settings;
        const auto window = Start(state, settings, 0);
        window->ChangeLanguage(language);
        SetQtTextsLanguage(0);
        return Shown(*window, state, settings);
    };
    const std::map<QString, QString> englishAlone = alone(0);
    const std::map<QString, QString> germanAlone = alone(2);
    ASSERT_NE(englishAlone, germanAlone);

    // Side by side: the window opened second switches to German, then the first to English.
    TOrvelState englishState;
    TOrvelState germanState;
    MemorySettingsStore englishSettings;
    MemorySettingsStore germanSettings;
    const auto english = Start(englishState, englishSettings, 0);
    const auto german = Start(germanState, germanSettings, 0);
    german->ChangeLanguage(2);
    english->ChangeLanguage(0);
    EXPECT_EQ(Shown(*english, englishState, englishSettings), englishAlone);
    EXPECT_EQ(Shown(*german, germanState, germanSettings), germanAlone);
}
