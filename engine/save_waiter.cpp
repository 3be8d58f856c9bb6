/*
 * Holds the installed waiter in one file-local pointer, which is nullptr until something is set.
 */
#include "engine/save_waiter.h"

#include <utility>

namespace {
SaveWaiter* Installed = nullptr;
}

SaveWaiter* SetSaveWaiter(SaveWaiter* waiter)
{
    return std::exchange(Installed, waiter);
}

SaveWaiter* InstalledSaveWaiter()
{
    return Installed;
}
