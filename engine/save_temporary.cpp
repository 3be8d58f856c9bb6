#include "engine/save_temporary.h"

#include "engine/engine_error.h"
#include "engine/sibling_names.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view TemporarySuffix = ".saving";
constexpr std::size_t RandomLength = 6; // the "XXXXXX" mkostemps replaces
// ".XXXXXX.saving"
constexpr std::size_t TemporaryTailLength = 1 + RandomLength + TemporarySuffix.size();

// A temporary file nobody holds is taken for a killed save's only after this
// time, so that one just created, not yet locked, is never taken.
constexpr std::time_t UnlockedStaleSeconds = 60;
// Where locks cannot be taken at all, only age tells.
constexpr std::time_t UnlockableStaleSeconds = 24 * 60 * 60;

[[noreturn]] void Refuse(int error)
{
    throw EngineError(std::strerror(error));
}

bool IsRandomPart(std::string_view text)
{
    if (text.size() != RandomLength)
        return false;
    for (const char c : text)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    return true;
}

// Whether `name` is a temporary file of a save whose names start with `stem`:
// "<stem>.XXXXXX.saving", or "<stem>.saving" as earlier releases named it.
bool IsTemporaryOf(std::string_view name, std::string_view stem)
{
    if (name.size() <= stem.size() || name.substr(0, stem.size()) != stem || !name.ends_with(TemporarySuffix))
        return false;
    std::string_view middle = name.substr(stem.size(), name.size() - stem.size() - TemporarySuffix.size());
    if (middle.empty())
        return true;
    return middle.front() == '.' && IsRandomPart(middle.substr(1));
}

// Removes the temporary file `path` when it is a killed save's: a regular file of this
// user that no save holds locked and that has not been written to for a while. A save
// still running holds its lock, so its file is left alone.
void RemoveIfStale(const fs::path& path)
{
    const int file = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (file < 0)
        return;
    struct stat status {};
    const bool ours = ::fstat(file, &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == ::geteuid();
    const std::time_t age = std::time(nullptr) - status.st_mtime;
    bool stale = false;
    if (ours) {
        if (::flock(file, LOCK_EX | LOCK_NB) == 0)
            stale = age >= UnlockedStaleSeconds;
        else if (errno != EWOULDBLOCK)
            stale = age >= UnlockableStaleSeconds;
    }
    // The name must still be the file examined before it goes.
    if (stale && StillNamed(file, path))
        ::unlink(path.c_str());
    ::close(file);
}

void RemoveStaleTemporaries(const fs::path& target)
{
    const std::string stem = SiblingStem(target, TemporaryTailLength);
    std::error_code error;
    fs::directory_iterator entries(FolderOf(target), error);
    if (error)
        return;
    std::vector<fs::path> candidates;
    for (const fs::directory_entry& entry : entries)
        if (IsTemporaryOf(entry.path().filename().string(), stem))
            candidates.push_back(entry.path());
    for (const fs::path& candidate : candidates)
        RemoveIfStale(candidate);
}

bool WriteAll(int file, std::string_view bytes)
{
    errno = 0;
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Makes sure a rename reaches the disk along with the file it put in place.
void SyncFolder(const fs::path& target)
{
    const int directory = ::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory < 0)
        return;
    ::fsync(directory);
    ::close(directory);
}

// Gives `from` the name `to` unless something has that name.
int RenameWithoutReplacing(const fs::path& from, const fs::path& to)
{
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // A file system without that rename: a second link is made only where no name is.
    if (::link(from.c_str(), to.c_str()) != 0)
        return errno;
    ::unlink(from.c_str());
    return 0;
}

} // namespace

mode_t NewFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

TSaveTemporary::TSaveTemporary(fs::path target) : target_(std::move(target))
{
    RemoveStaleTemporaries(target_);
    // A name of its own, created exclusively and locked at once.
    std::string name = SiblingPath(target_, std::string(".") + std::string(RandomLength, 'X') +
                                                std::string(TemporarySuffix))
                           .string();
    file_ = ::mkostemps(name.data(), static_cast<int>(TemporarySuffix.size()), O_CLOEXEC);
    if (file_ < 0)
        Refuse(errno);
    path_ = name;
    ::flock(file_, LOCK_EX | LOCK_NB);
}

TSaveTemporary::~TSaveTemporary()
{
    if (file_ < 0)
        return;
    ::unlink(path_.c_str());
    ::close(file_);
}

void TSaveTemporary::Fail(int error)
{
    ::unlink(path_.c_str());
    ::close(file_);
    file_ = -1;
    Refuse(error);
}

void TSaveTemporary::Write(std::string_view bytes)
{
    if (!WriteAll(file_, bytes))
        Fail(errno != 0 ? errno : EIO);
}

void TSaveTemporary::Flush(mode_t mode)
{
    if (::fchmod(file_, mode) != 0 || ::fsync(file_) != 0)
        Fail(errno);
}

void TSaveTemporary::Replace(mode_t mode)
{
    Flush(mode);
    // Renamed while still locked, so no other save takes it for a killed one.
    if (::rename(path_.c_str(), target_.c_str()) != 0)
        Fail(errno);
    ::close(file_);
    file_ = -1;
    SyncFolder(target_);
}

void TSaveTemporary::PlaceNew(mode_t mode)
{
    Flush(mode);
    if (const int error = RenameWithoutReplacing(path_, target_))
        Fail(error);
    ::close(file_);
    file_ = -1;
    SyncFolder(target_);
}
