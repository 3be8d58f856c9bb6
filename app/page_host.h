#pragma once

#include <functional>

class QLineEdit;

// What ends an entry in a numeric field of the main window's pages.
enum FieldGroup : int {
    LeaveClickEnter = 1, // leaving, clicking or Enter recalculates
    ClickEnter = 2,      // clicking or Enter
    EnterOnly = 3,       // Enter only
};

// What a page of the main window asks of the window it sits in: the page builds and
// handles its own controls, the window recalculates, shows errors and watches the entries.
class TPageHost {
  public:
    // Gathers the inputs, recalculates and shows the result.
    virtual void RunCalculation() = 0;
    // Runs a handler; an error it raises is shown, never left to end the program.
    virtual void RunGuarded(const std::function<void()>& handler) = 0;
    // Typing in the field clears the results; `group` says what ends the entry.
    virtual void WatchNumericField(QLineEdit* field, FieldGroup group) = 0;

  protected:
    ~TPageHost() = default;
};
