// Two program states side by side: two main windows, each on a state of its own, give what
// each gives alone.

#include "app/panel_page.h"
#include "window_test_support.h"

#include "engine/frequency_bands.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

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
