#include "engine/file_save_lock.h"

#include "engine/engine_error.h"
#include "engine/sibling_names.h"

#include <cerrno>
#include <chrono>
#include <string_view>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

constexpr std::string_view LockSuffix = ".saving-lock";
// A save takes well under a second; one that holds the lock far longer has hung.
constexpr auto Patience = std::chrono::seconds(30);
constexpr auto Pause = std::chrono::milliseconds(5);

} // namespace

TFileSaveLock::TFileSaveLock(const std::filesystem::path& target) : lockFile_(SiblingPath(target, LockSuffix))
{
    const auto deadline = std::chrono::steady_clock::now() + Patience;
    for (;;) {
        // Read access is all a lock needs, so another user's lock file serves too.
        const int file = ::open(lockFile_.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (file < 0)
            return;
        if (::flock(file, LOCK_EX | LOCK_NB) == 0) {
            // A save that ended meanwhile removed the file this one locked: lock the new one.
            if (StillNamed(file, lockFile_)) {
                file_ = file;
                return;
            }
            ::close(file);
        } else {
            const int error = errno;
            ::close(file);
            if (error != EWOULDBLOCK && error != EINTR)
                return; // a file system without locks
        }
        if (std::chrono::steady_clock::now() >= deadline)
            throw EngineError("another save of the file has not ended within half a minute");
        std::this_thread::sleep_for(Pause);
    }
}

TFileSaveLock::~TFileSaveLock()
{
    if (file_ < 0)
        return;
    // Removed while still held: a save waiting on this file finds it gone and makes its own.
    if (StillNamed(file_, lockFile_))
        ::unlink(lockFile_.c_str());
    ::close(file_);
}
