#pragma once

// Saves of one file take turns. Each holds an advisory lock from the moment it looks at
// what the file holds until its new contents are in place, so that no other save, in this
// program or another, comes between the look and the rename.
//
// The lock is taken on a small file beside the target ("<name>.saving-lock"), which the
// save removes again while it still holds the lock. One left by a save that was killed
// holds no lock any more: the next save takes it and removes it. Anything else at that
// name (a folder, a link, a named pipe, a file that cannot be opened) refuses the save,
// since another program's save could not be held off. Only a folder where no lock file can
// be made (read-only, or another user's) leaves the save unlocked; the save itself then
// reports why it cannot write there.
//
// A file system that cannot lock at all (some network shares) leaves the save unlocked
// too, as saves were before they took turns: a save of a file a window opened still checks
// that no other program changed it (SaveWatchedFile). The user is told once per folder in
// a run, through the engine's notifier, that saves of two programs there cannot take turns.

#include <filesystem>

// How a lock is taken on an open file, as flock(2) takes it: 0, or -1 with errno set.
using FileLockCall = int (*)(int file, int operation);
// Installs the call that saves lock with (nullptr: flock); returns the previous one. Tests
// stand in with it for a file system that cannot lock.
FileLockCall SetFileLockCall(FileLockCall call);

class TFileSaveLock {
  public:
    // Waits for any other save of `target` (the file itself, not a link to it) to end,
    // through the installed SaveWaiter when there is one. Raises EngineError when the lock
    // cannot be taken, when the user gives the save up, or, with no waiter installed, when
    // another save holds the lock for more than half a minute.
    explicit TFileSaveLock(const std::filesystem::path& target);
    ~TFileSaveLock();
    TFileSaveLock(const TFileSaveLock&) = delete;
    TFileSaveLock& operator=(const TFileSaveLock&) = delete;

  private:
    // Takes the lock when no other save holds it: true when the save may go on, false
    // while another save is under way. Raises EngineError when the lock cannot be taken.
    bool TakeIfFree();
    void Release();

    std::filesystem::path lockFile_;
    int file_ = -1;
};
