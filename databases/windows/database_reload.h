#pragma once

// Reloading the databases after a dialog that changes them closed with OK: the lists
// load on a worker while the progress window counts; then the main window refills its
// material lists and shows its construction again.

#include "engine/interface_texts.h"

#include <functional>

class QDialog;
class QWidget;
class TProgressBarForm;
struct TLoadedLists;

struct TReloadSteps {
    TLoadedLists* Lists = nullptr;                  // the lists `Load` fills, kept aside until it succeeds
    std::function<void()> Load;                     // on the worker; nothing is loaded when empty
    std::function<void()> UpdateComboBoxes;         // the main window's material lists
    std::function<void()> ResetToInitialConditions; // the main window's construction after the refill
    TProgressBarForm* Progress = nullptr;           // the window the reload reports in, when there is one
};

// Runs the reload; `progressAfterWait` is where the bar stands once the lists are in
// (0.5, or 0.6 after the editor opened from the settings dialog). The load's notices
// reach the installed notifier on this thread once it has ended. When the load fails
// the lists in use are kept as they were, the failure is shown, nothing is refilled
// and false is returned.
bool ReloadDatabases(const TReloadSteps& steps, const TInterfaceTexts& texts, double progressAfterWait = 0.5,
                     QWidget* parent = nullptr);

// What the openers of the editor and the region settings do: show `dialog` modally;
// after OK reload the databases behind the progress window, after Cancel only set the
// bar to 0.8 and close the progress window. Returns whether the lists were reloaded.
bool ShowThenReload(QDialog& dialog, const TReloadSteps& steps, const TInterfaceTexts& texts,
                    double progressAfterWait = 0.5);

// What the opener does after a cancelled dialog: the bar to 0.8, the progress window (when
// there is one) closed.
void CloseProgressAfterCancel(TProgressBarForm* progress);
