/*
 * Keeps one installed notifier in a file-local pointer; Notify forwards each notice to it, or
 * drops it when none is installed.
 */
#include "engine/notifier.h"

namespace {
Notifier* Installed = nullptr;
}

Notifier* SetNotifier(Notifier* notifier)
{
    Notifier* previous = Installed;
    Installed = notifier;
    return previous;
}

void Notify(const std::string& message)
{
    if (Installed != nullptr)
        Installed->Notify(message);
}
