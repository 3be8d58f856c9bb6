#pragma once

// What the program sets up once its application object is made, before its main window:
// the C library's numbers, the names the settings and titles go by, and the hooks through
// which the engine shows its notices and a save waits for another program's. The program's
// main and the tests make it alike.

#include "app/message_box_notifier.h"
#include "app/save_wait_form.h"

class ProgramStartup {
  public:
    // Needs the application object.
    ProgramStartup();
    // Takes the hooks out again, putting back those in place before.
    ~ProgramStartup();
    ProgramStartup(const ProgramStartup&) = delete;
    ProgramStartup& operator=(const ProgramStartup&) = delete;

  private:
    MessageBoxNotifier notifier_;
    SaveWaitFormWaiter saveWaiter_;
    Notifier* previousNotifier_ = nullptr;
    SaveWaiter* previousSaveWaiter_ = nullptr;
};
