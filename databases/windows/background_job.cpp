/*
 * Runs a job on a QtConcurrent worker while a local event loop on the calling thread keeps windows
 * painting and blocks user input. Two timers drive that loop: the ticker raises the count and
 * writes it to the progress window, and the poll quits the loop once the future is finished. An
 * exception thrown on the worker is stored in an exception_ptr and raised again here after the
 * worker has ended. All lambdas capture locals by reference, which holds only because the function
 * does not return before waitForFinished.
 */
#include "databases/windows/background_job.h"

#include "databases/windows/progress_bar_form.h"

#include <QEventLoop>
#include <QFutureWatcher>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <exception>

void RunBehindProgress(const std::function<void()>& job, const QString& displayText, int intervalMs,
                       ProgressCount counting, TProgressBarForm* progress)
{
    // Shared with the worker: written only there, before it finishes, and read here only after
    // waitForFinished.
    std::exception_ptr failure;
    int counter = 0;
    auto showCount = [&] {
        if (progress) {
            progress->UpdateProgressText(displayText + " " + QString::number(counter));
            progress->repaint();
        }
    };

    QEventLoop loop;
    QFutureWatcher<void> watcher;
    QObject::connect(&watcher, &QFutureWatcher<void>::finished, &loop, &QEventLoop::quit);
    QTimer ticker;
    ticker.setInterval(intervalMs);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        ++counter;
        showCount();
    });
    // A second, quick check, so that the wait ends even when the worker finishes
    // before its watcher has been told of it.
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (watcher.future().isFinished())
            loop.quit();
    });
    // With FromOneAfterTick nothing is shown now, so the first text is the count 1 after the first
    // tick.
    if (counting == ProgressCount::FromZeroAtStart)
        showCount();

    watcher.setFuture(QtConcurrent::run([&job, &failure] {
        try {
            job();
        } catch (...) {
            failure = std::current_exception();
        }
    }));
    ticker.start();
    poll.start();
    // When the worker has already ended, exec is skipped rather than waiting for a quit that may
    // already have been missed.
    if (!watcher.future().isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    // The loop may have quit through the poll; this wait makes sure the worker's lambda has
    // returned before the captured locals go out of scope.
    watcher.waitForFinished();
    poll.stop();
    ticker.stop();
    if (failure)
        std::rethrow_exception(failure);
}
