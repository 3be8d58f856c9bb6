#include "engine/file_save_lock.h"

#include "engine/engine_error.h"
#include "engine/notifier.h"
#include "engine/save_waiter.h"
#include "engine/sibling_names.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view LockSuffix = ".saving-lock";
// A save takes well under a second; one that holds the lock far longer has hung.
constexpr auto Patience = std::chrono::seconds(30);
constexpr auto Pause = std::chrono::milliseconds(5);

// What stands at a name, in the user's words.
const char* KindOfFile(mode_t mode)
{
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISLNK(mode))
        return "a symbolic link";
    if (S_ISFIFO(mode))
        return "a named pipe";
    if (S_ISSOCK(mode))
        return "a socket";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    return "not a regular file";
}

[[noreturn]] void RefuseKind(const fs::path& lockFile, mode_t mode)
{
    throw EngineError(lockFile.string() + " is " + KindOfFile(mode) +
                      ", not a lock file; remove it and save again");
}

FileLockCall InstalledLockCall = nullptr;

int Lock(int file, int operation)
{
    return InstalledLockCall != nullptr ? InstalledLockCall(file, operation) : ::flock(file, operation);
}

// Says, the first time in a run that a folder's file system refuses a lock, that saves
// there cannot take turns; once is enough for the user to know it of the folder.
void TellCannotLock(const fs::path& lockFile, int error)
{
    static std::mutex guard;
    static std::set<fs::path> told;
    std::error_code failed;
    fs::path folder = fs::absolute(FolderOf(lockFile), failed).lexically_normal();
    if (failed)
        folder = FolderOf(lockFile);
    {
        const std::lock_guard<std::mutex> hold(guard);
        if (!told.insert(folder).second)
            return;
    }
    Notify("Files in the folder " + folder.string() + " cannot be locked (" + std::strerror(error) +
           "), so saves of two programs there cannot take turns: save a file there from one program "
           "at a time.");
}

// With no SaveWaiter installed: takes the lock as soon as it is free, for up to half a minute.
void WaitUnseen(const std::function<bool()>& takeLock)
{
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    while (!takeLock()) {
        if (std::chrono::steady_clock::now() >= deadline)
            throw EngineError("another save of the file has not ended within half a minute");
        std::this_thread::sleep_for(Pause);
    }
}

} // namespace

FileLockCall SetFileLockCall(FileLockCall call)
{
    return std::exchange(InstalledLockCall, call);
}

TFileSaveLock::TFileSaveLock(const fs::path& target) : lockFile_(SiblingPath(target, LockSuffix))
{
    if (TakeIfFree())
        return;
    const auto takeLock = [this] { return TakeIfFree(); };
    SaveWaiter* waiter = InstalledSaveWaiter();
    try {
        if (waiter == nullptr)
            WaitUnseen(takeLock);
        else if (!waiter->WaitForLock(target, takeLock))
            throw EngineError("the save was cancelled while another program was saving the file");
    } catch (...) {
        Release(); // a waiter may give up after the lock came free
        throw;
    }
}

bool TFileSaveLock::TakeIfFree()
{
    for (;;) {
        // Read access is all a lock needs, so another user's lock file serves too. O_NONBLOCK
        // opens a named pipe at once instead of waiting for a writer; the lock file is never
        // read, and flock does not heed the flag.
        const int file =
            ::open(lockFile_.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
        if (file < 0) {
            const int error = errno;
            struct stat found {};
            if (::lstat(lockFile_.c_str(), &found) == 0) {
                if (!S_ISREG(found.st_mode))
                    RefuseKind(lockFile_, found.st_mode);
                throw EngineError(lockFile_.string() + " cannot be opened as a lock file (" +
                                  std::strerror(error) + "); remove it and save again");
            }
            // A folder this program may not write to: its save fails there on its own and says
            // why, so nothing is written unlocked.
            if (error == EACCES || error == EROFS)
                return true;
            throw EngineError(std::strerror(error));
        }
        struct stat held {};
        if (::fstat(file, &held) != 0 || !S_ISREG(held.st_mode)) {
            ::close(file);
            RefuseKind(lockFile_, held.st_mode);
        }
        if (Lock(file, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            if (error == EINTR || error == EWOULDBLOCK) {
                ::close(file);
                if (error == EINTR)
                    continue;
                return false;
            }
            // A file system that cannot lock (ENOLCK, EOPNOTSUPP, ENOSYS): the save goes on
            // unlocked, as saves did before they took turns. A lock file there holds nothing,
            // so none is left behind.
            if (StillNamed(file, lockFile_))
                ::unlink(lockFile_.c_str());
            ::close(file);
            TellCannotLock(lockFile_, error);
            return true;
        }
        // A save that ended meanwhile removed the file this one locked: lock the new one.
        if (StillNamed(file, lockFile_)) {
            file_ = file;
            return true;
        }
        ::close(file);
    }
}

TFileSaveLock::~TFileSaveLock()
{
    Release();
}

void TFileSaveLock::Release()
{
    if (file_ < 0)
        return;
    // Removed while still held: a save waiting on this file finds it gone and makes its own.
    if (StillNamed(file_, lockFile_))
        ::unlink(lockFile_.c_str());
    ::close(file_);
    file_ = -1;
}
