// One recalculation driven from the main window, offscreen: the fields gathered, the
// construction predicted and the results tables filled, for each example project.

#include "window_test_support.h"

#include "engine/calculation_core.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// Members are destroyed in reverse order, so the window, declared last, goes before the settings,
// services and state it was built with.
struct WindowUnderTest {
    RecordingMessages messages; // no box may wait for a click
    MemorySettingsStore settings;
    CountingServices services;
    TOrvelState state;
    std::unique_ptr<TForm1> window;

    WindowUnderTest()
    {
        // Written before the window is built, so they are already in the store when the window is
        // constructed.
        settings.Write("RegionAll", "1");
        settings.Write("ShowMessageChangeBaseFloorWarning", "0");
        services.Load = FillSmallDatabase;
        window = std::make_unique<TForm1>(state, settings, services.Services(), "en_AU.UTF-8");
        window->show();
        // Lets the show and any queued start-up events finish before the benchmarks time anything.
        QApplication::processEvents();
    }
};

// Set by main for the whole run; the registered benchmark functions reach the one shared window
// only through this pointer.
WindowUnderTest* Window = nullptr;

void BM_WindowRecalculation(benchmark::State& state, const std::string& project)
{
    // Every example opens into the same window, so each benchmark works on whatever its own open
    // leaves in the window.
    if (!Window->window->OpenXMLRoutine(QString::fromStdString(project))) {
        state.SkipWithError("the example does not open");
        return;
    }
    for (auto _ : state)
        Window->window->Calculate();
    // Only the result of the last pass is checked and reported.
    const TCalculationResult& result = Window->window->CurrentResult;
    if (result.State != CalculationState::Calculated) {
        state.SkipWithError("the example has no prediction");
        return;
    }
    state.SetLabel(std::string(result.RatingPrefix) + std::string(result.RatingName) + " " +
                   std::to_string(result.RatingValue));
    // The count covers the messages shown since the last clear. It is then emptied, so the next
    // example starts from zero.
    state.counters["messages"] = static_cast<double>(Window->messages.Shown.size());
    Window->messages.Shown.clear();
}

} // namespace

int main(int argc, char** argv)
{
    // Chooses the offscreen platform only when none is set, so the bench runs without a display
    // but a caller's choice still wins.
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication application(argc, argv);
    WindowUnderTest window;
    Window = &window;

    std::vector<std::filesystem::path> examples;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(ORVEL_SOURCE_DIR) / "data/examples"))
        if (entry.path().extension() == ".oxl")
            examples.push_back(entry.path());
    // The directory order is unspecified, so the paths are sorted to give the benchmarks a fixed
    // order.
    std::sort(examples.begin(), examples.end());
    for (const auto& example : examples)
        benchmark::RegisterBenchmark(("BM_WindowRecalculation/" + example.stem().string()).c_str(),
                                     BM_WindowRecalculation, example.string())
            ->Unit(benchmark::kMillisecond);

    ::benchmark::Initialize(&argc, argv);
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    // Cleared before `window` goes out of scope at the end of main.
    Window = nullptr;
    return 0;
}
