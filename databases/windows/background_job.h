#pragma once

// A job of the databases that runs on a worker thread while the user-interface thread
// keeps the windows painted and counts in the progress window.

#include <QString>
#include <functional>

class TProgressBarForm;

// When the first count is shown: loading shows 0 at once and counts on every tick;
// formatting shows 1 after the first tick.
enum class ProgressCount { FromZeroAtStart, FromOneAfterTick };

// Runs `job` on a worker thread and returns when it has ended. Meanwhile a timer on this
// thread puts `displayText`, a blank and the count into the progress window (when there
// is one) every `intervalMs`; windows repaint, but user input waits until the job has
// ended. An exception of the job is raised again here, on the calling thread.
void RunBehindProgress(const std::function<void()>& job, const QString& displayText, int intervalMs,
                       ProgressCount counting, TProgressBarForm* progress);
