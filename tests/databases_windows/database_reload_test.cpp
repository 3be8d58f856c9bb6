/*
 * Tests ReloadDatabases. It runs a load step on a worker thread while a progress window counts up.
 * On success it refills the combo boxes and then resets to initial conditions. When the load
 * throws, the lists keep their state from before the load, neither follow-up step runs, and one
 * message box shows the exception text. Notices raised during the load reach the installed
 * notifier on the test's own thread. Each test installs a recording notifier in SetUp and puts the
 * previous one back in TearDown, so notices never leak between tests.
 */
#include "databases/windows/database_reload.h"
#include "databases/windows/progress_bar_form.h"
#include "engine/loaded_lists.h"
#include "engine/notifier.h"
#include "tests/databases_windows/window_test_support.h"

#include <QTimer>
#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <thread>

namespace {

// Records each notice together with the id of the thread it arrived on, so a test can check which
// thread delivered it.
class RecordingNotifier : public Notifier {
  public:
    void Notify(const std::string& message) override
    {
        Messages.push_back(message);
        Threads.push_back(std::this_thread::get_id());
    }
    std::vector<std::string> Messages;
    std::vector<std::thread::id> Threads;
};

// As a base class it is constructed before any member of the fixture, so the test application
// exists before `progress` is built.
struct WithApplication {
    WithApplication() { TestApplication(); }
};

// WithApplication is listed after ::testing::Test but is still a base, so it is built before every
// member below.
struct ReloadTest : ::testing::Test, WithApplication {
    void SetUp() override
    {
        previous = SetNotifier(&notices);
        lists.Materials[0].Name = "Plasterboard 13";
        lists.MaterialsLast = 0;
    }
    void TearDown() override { SetNotifier(previous); }
    // A reload of the fixture's lists with `load`, reporting in the fixture's progress window.
    TReloadSteps Steps(std::function<void()> load)
    {
        TReloadSteps steps;
        steps.Progress = &progress;
        steps.Lists = &lists;
        steps.Load = std::move(load);
        return steps;
    }
    RecordingNotifier notices;
    Notifier* previous = nullptr;
    // Members are initialized in declaration order, so `owned` must come before `lists`, which
    // refers to the object it holds.
    const std::unique_ptr<TLoadedLists> owned = std::make_unique<TLoadedLists>();
    TLoadedLists& lists = *owned;
    RecordingMessages boxes;
    TInterfaceTexts texts = EnglishTexts();
    TProgressBarForm progress{texts};
    std::vector<std::string> calls;
};

TEST_F(ReloadTest, ALoadThatFailsKeepsTheListsInUseAndSaysSo)
{
    // The load writes into the lists and then throws. The checks below show that these writes do
    // not survive.
    TReloadSteps steps = Steps([this] {
        lists.Materials[0].Name = "half written";
        lists.MaterialsLast = 7;
        throw std::runtime_error("Orvel Materials.xml: record 8 unreadable");
    });
    steps.UpdateComboBoxes = [&] { calls.push_back("combos"); };
    steps.ResetToInitialConditions = [&] { calls.push_back("reset"); };
    // A failed load returns false and calls neither UpdateComboBoxes nor ResetToInitialConditions.
    EXPECT_FALSE(ReloadDatabases(steps, texts));
    EXPECT_EQ(lists.Materials[0].Name, "Plasterboard 13");
    EXPECT_EQ(lists.MaterialsLast, 0);
    EXPECT_TRUE(calls.empty());
    ASSERT_EQ(boxes.Shown.size(), 1);
    EXPECT_TRUE(boxes.Shown[0].contains("record 8 unreadable"));
    // The window is hidden after a failure, but the bar keeps the value it reached.
    EXPECT_FALSE(progress.isVisible());
    EXPECT_EQ(progress.ProgressBar1->value(), 8000);
}

TEST_F(ReloadTest, ALoadThatSucceedsRefillsThenResetsAndPassesItsNoticesOnHere)
{
    TReloadSteps steps = Steps([this] {
        lists.Materials[1].Name = "Brick 110";
        lists.MaterialsLast = 1;
        Notify("No absorbers were found");
    });
    steps.UpdateComboBoxes = [&] {
        calls.push_back("combos " + std::to_string(progress.ProgressBar1->value()));
    };
    steps.ResetToInitialConditions = [&] {
        calls.push_back("reset " + std::to_string(progress.ProgressBar1->value()));
    };
    // With 0.6 passed, the combo boxes are refilled with the bar at 6000, and the reset follows at
    // 7000.
    EXPECT_TRUE(ReloadDatabases(steps, texts, 0.6));
    EXPECT_EQ(lists.MaterialsLast, 1);
    EXPECT_EQ(lists.Materials[1].Name, "Brick 110");
    EXPECT_EQ(calls, (std::vector<std::string>{"combos 6000", "reset 7000"}));
    ASSERT_EQ(notices.Messages.size(), 1);
    EXPECT_EQ(notices.Messages[0], "No absorbers were found");
    // The notice raised inside the load is delivered on the test's thread, not on the worker.
    EXPECT_EQ(notices.Threads[0], std::this_thread::get_id());
    EXPECT_TRUE(boxes.Shown.isEmpty());
    EXPECT_FALSE(progress.isVisible());
}

TEST_F(ReloadTest, TheLoadRunsOnAWorkerWhileTheProgressWindowCounts)
{
    // No lists are set here, because this test only checks which thread runs the load and that the
    // window counts.
    TReloadSteps steps;
    steps.Progress = &progress;
    std::thread::id worker;
    std::atomic<bool> sawCount{false};
    // The worker ends once the window has counted, or after a generous time.
    steps.Load = [&] {
        worker = std::this_thread::get_id();
        // Polls every 10 ms, at most 500 times (about five seconds), so a window that never counts
        // fails the test instead of hanging it.
        for (int wait = 0; wait < 500 && !sawCount; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    };
    // The timer fires on the test's thread every 5 ms while ReloadDatabases waits. It can only see
    // the label change if events are processed during that wait.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (progress.LBProgressingText->text() == "Loading  1")
            sawCount = true;
    });
    watch.start(5);
    EXPECT_TRUE(ReloadDatabases(steps, texts));
    // The load ran on a thread other than the one that called ReloadDatabases.
    EXPECT_NE(worker, std::this_thread::get_id());
    EXPECT_TRUE(sawCount);
}

} // namespace
