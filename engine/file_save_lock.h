#pragma once

// Saves of one file take turns. Each holds an advisory lock from the moment it looks at
// what the file holds until its new contents are in place, so that no other save, in this
// program or another, comes between the look and the rename.
//
// The lock is taken on a small file beside the target ("<name>.saving-lock"), which the
// save removes again while it still holds the lock. One left by a save that was killed
// holds no lock any more: the next save takes it and removes it. A folder where no lock
// file can be made (read-only, or another user's) leaves the save unlocked; the save
// itself then reports why it cannot write there.

#include <filesystem>

class TFileSaveLock {
  public:
    // Waits for any other save of `target` (the file itself, not a link to it) to end.
    // Raises EngineError when one holds the lock for more than half a minute.
    explicit TFileSaveLock(const std::filesystem::path& target);
    ~TFileSaveLock();
    TFileSaveLock(const TFileSaveLock&) = delete;
    TFileSaveLock& operator=(const TFileSaveLock&) = delete;

  private:
    std::filesystem::path lockFile_;
    int file_ = -1;
};
