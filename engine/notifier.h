#pragma once

// Notices that the engine raises for the user while it goes on (a value a
// calculation had to limit, an input it replaced, a folder where saves cannot
// take turns). The engine shows no windows: the
// program installs a notifier that puts the text in a message box, tests
// install one that records it. With none installed, notices are dropped.

#include <string>

class Notifier {
  public:
    virtual ~Notifier() = default;
    virtual void Notify(const std::string& message) = 0;
};

// Installs the notifier the models report through (nullptr: none); returns the previous one.
Notifier* SetNotifier(Notifier* notifier);
// Passes a notice to the installed notifier, if any.
void Notify(const std::string& message);
