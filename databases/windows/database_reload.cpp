/*
 * Reloads the databases in a fixed sequence. The progress window is primed and the lists in use
 * are copied aside. Load then runs behind RunBehindProgress while HeldNotices buffers the worker's
 * notices. Afterwards the previous notifier is reinstalled and the buffered notices are replayed
 * on this thread. On success the bar moves to progressAfterWait and the main window refills its
 * lists and resets its construction under a wait cursor; on failure the lists are restored from
 * the copy and an error box is shown. ShowThenReload runs a dialog first and reloads only after
 * OK.
 */
#include "databases/windows/database_reload.h"

#include "databases/load_databases.h"
#include "databases/windows/background_job.h"
#include "databases/windows/progress_bar_form.h"
#include "engine/interface_texts.h"
#include "engine/loaded_lists.h"
#include "engine/notifier.h"
#include "widgets/message_box.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

// Keeps the notices of the worker for the user-interface thread.
class HeldNotices : public Notifier {
  public:
    // Called on the worker thread; the mutex serialises it with Take on the user-interface thread.
    void Notify(const std::string& message) override
    {
        std::lock_guard lock(mutex_);
        messages_.push_back(message);
    }
    std::vector<std::string> Take()
    {
        std::lock_guard lock(mutex_);
        // The messages are moved out while the lock is still held.
        return std::move(messages_);
    }

  private:
    std::mutex mutex_;
    std::vector<std::string> messages_;
};

void Progress(TProgressBarForm* progress, double fraction)
{
    if (progress)
        progress->UpdateProgress(fraction);
}

} // namespace

bool ReloadDatabases(const TReloadSteps& steps, const TInterfaceTexts& t, double progressAfterWait, QWidget* parent)
{
    // May be null; every use below checks it or goes through Progress or CloseProgressAfterCancel.
    TProgressBarForm* const progress = steps.Progress;
    if (progress) {
        progress->ProgressBar1->setValue(0);
        progress->show();
        progress->UpdateProgress(0.1);
        progress->UpdateProgressText(QString::fromStdString(t.txtUpdatingRegions));
        progress->UpdateProgress(0.2);
        progress->UpdateProgress(0.3);
        progress->repaint();
    }

    // The lists in use stay aside until the new ones have loaded whole.
    const auto inUse = steps.Lists ? std::make_unique<TLoadedLists>(*steps.Lists) : nullptr;
    HeldNotices notices;
    // While the load runs, notices go to `notices`. SetNotifier returns the notifier in place,
    // which is put back below whether or not the load failed.
    Notifier* previous = SetNotifier(&notices);
    bool loaded = true;
    std::string failure;
    try {
        // An empty Load is replaced by a job that does nothing, so the reload still passes through
        // the wait and the refill.
        RunBehindProgress(steps.Load ? steps.Load : std::function<void()>([] {}),
                          QString::fromStdString(t.txtLoading + " "), 200, ProgressCount::FromZeroAtStart,
                          progress);
    } catch (const std::exception& error) {
        loaded = false;
        failure = error.what();
    } catch (...) {
        loaded = false;
        failure = "unknown error";
    }
    SetNotifier(previous);
    // Restored only on failure, because Load may have partly filled the lists before it threw.
    if (!loaded && inUse)
        *steps.Lists = *inUse;
    // Replayed after the old notifier is back, so they reach it on this thread in the order the
    // worker sent them.
    for (const std::string& message : notices.Take())
        Notify(message);

    if (progress)
        progress->repaint();
    if (loaded) {
        Progress(progress, progressAfterWait);
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        if (steps.UpdateComboBoxes)
            steps.UpdateComboBoxes();
        Progress(progress, 0.7);
        if (steps.ResetToInitialConditions)
            steps.ResetToInitialConditions();
        QGuiApplication::restoreOverrideCursor();
    }
    // Runs on success and on failure: the bar goes to 0.8 and the window closes before any error
    // box appears.
    CloseProgressAfterCancel(progress);
    if (!loaded)
        Messages().Error(parent, QString::fromStdString(t.txtOrvelMaterialsEditor),
                         QString::fromStdString("The databases could not be loaded (" + failure +
                                                "). The lists in use are kept."));
    return loaded;
}

void CloseProgressAfterCancel(TProgressBarForm* progress)
{
    if (progress) {
        progress->UpdateProgress(0.8);
        progress->close();
    }
}

bool ShowThenReload(QDialog& dialog, const TReloadSteps& steps, const TInterfaceTexts& texts,
                    double progressAfterWait)
{
    // Cancel or closing the dialog only closes the progress window; nothing is reloaded.
    if (dialog.exec() != QDialog::Accepted) {
        CloseProgressAfterCancel(steps.Progress);
        return false;
    }
    // The opener is repainted so the area the dialog covered is drawn before the long load starts.
    if (QWidget* opener = dialog.parentWidget())
        opener->repaint();
    return ReloadDatabases(steps, texts, progressAfterWait, dialog.parentWidget());
}
