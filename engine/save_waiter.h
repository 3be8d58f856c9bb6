#pragma once

// What a save does while another program is saving the same file. The engine shows no
// windows: the program installs a waiter that says at once which file the save waits for,
// keeps the windows painted and lets the user give the save up. With none installed a save
// waits unseen for up to half a minute, as tools and tests need.

#include <filesystem>
#include <functional>

class SaveWaiter {
  public:
    virtual ~SaveWaiter() = default;
    // Called when a save of `file` finds another save under way. Calls `takeLock` every few
    // milliseconds until it returns true (the lock is held) and returns true then; returns
    // false when the user gives the save up. What `takeLock` raises is raised again.
    virtual bool WaitForLock(const std::filesystem::path& file, const std::function<bool()>& takeLock) = 0;
};

// Installs the waiter saves wait through (nullptr: none); returns the previous one.
SaveWaiter* SetSaveWaiter(SaveWaiter* waiter);
// The waiter installed, or nullptr.
SaveWaiter* InstalledSaveWaiter();
