#pragma once

// The window a save shows while another program is saving the same file: it says at once
// which file the save waits for, and Cancel gives the save up. The windows keep painting
// while it waits; only this window takes input.

#include "engine/save_waiter.h"

#include <QDialog>

#include <filesystem>
#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;

class TSaveWaitForm : public QDialog {
    Q_OBJECT
  public:
    explicit TSaveWaitForm(const std::filesystem::path& file, QWidget* parent = nullptr);

    QLabel* LBWaitingText;
    QProgressBar* WaitingBar;
    QPushButton* CancelButton;
};

// Waits in a TSaveWaitForm over the active window, looking for the lock every few
// milliseconds until it is taken or the user cancels. Saves run on the user-interface
// thread, and so does this wait.
class SaveWaitFormWaiter : public SaveWaiter {
  public:
    bool WaitForLock(const std::filesystem::path& file, const std::function<bool()>& takeLock) override;
};
