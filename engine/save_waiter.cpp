#include "engine/save_waiter.h"

namespace {
SaveWaiter* Installed = nullptr;
}

SaveWaiter* SetSaveWaiter(SaveWaiter* waiter)
{
    SaveWaiter* previous = Installed;
    Installed = waiter;
    return previous;
}

SaveWaiter* InstalledSaveWaiter()
{
    return Installed;
}
