#include "engine/file_replace.h"

#include "engine/engine_error.h"

#include <cerrno>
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

// A temporary file nobody holds is taken for a killed save's only after this
// time, so that one just created, not yet locked, is never taken.
constexpr std::time_t UnlockedStaleSeconds = 60;
// Where locks cannot be taken at all, only age tells.
constexpr std::time_t UnlockableStaleSeconds = 24 * 60 * 60;

// The file a path finally names, with every symbolic link on the way followed; a
// link to a file that does not exist yet names that file.
fs::path FollowLinks(fs::path path)
{
    for (int hops = 0; hops < 40; ++hops) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(path, error)))
            return path;
        const fs::path target = fs::read_symlink(path, error);
        if (error)
            return path;
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return path; // a loop of links: the rename below reports it
}

// Whether this process may write the existing file: its owner by the owner's
// write permission (which the superuser ignores too), anyone else as the system says.
bool Writable(const fs::path& path, const struct stat& status)
{
    if (status.st_uid == ::geteuid())
        return (status.st_mode & S_IWUSR) != 0;
    return ::access(path.c_str(), W_OK) == 0;
}

bool WriteAll(int file, std::string_view bytes)
{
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

bool IsRandomPart(std::string_view text)
{
    if (text.size() != RandomLength)
        return false;
    for (const char c : text)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    return true;
}

// Whether `name` is a temporary file of a save of `target`: "<target>.XXXXXX.saving",
// or "<target>.saving" as earlier releases named it.
bool IsTemporaryOf(std::string_view name, std::string_view target)
{
    if (name.size() <= target.size() || name.substr(0, target.size()) != target ||
        !name.ends_with(TemporarySuffix))
        return false;
    std::string_view middle = name.substr(target.size(), name.size() - target.size() - TemporarySuffix.size());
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
    struct stat named {};
    if (stale && ::lstat(path.c_str(), &named) == 0 && named.st_dev == status.st_dev &&
        named.st_ino == status.st_ino)
        ::unlink(path.c_str());
    ::close(file);
}

void RemoveStaleTemporaries(const fs::path& target)
{
    const std::string name = target.filename().string();
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::error_code error;
    fs::directory_iterator entries(folder, error);
    if (error)
        return;
    std::vector<fs::path> candidates;
    for (const fs::directory_entry& entry : entries)
        if (IsTemporaryOf(entry.path().filename().string(), name))
            candidates.push_back(entry.path());
    for (const fs::path& candidate : candidates)
        RemoveIfStale(candidate);
}

// Makes sure a rename reaches the disk along with the file it put in place.
void SyncFolder(const fs::path& target)
{
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const int directory = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (directory < 0)
        return;
    ::fsync(directory);
    ::close(directory);
}

mode_t NewFileMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

void ReplaceFileContents(const fs::path& path, std::string_view bytes)
{
    const fs::path target = FollowLinks(path);
    auto refuse = [&](const std::string& what) { throw EngineError("Cannot write " + path.string() + ": " + what); };

    mode_t mode = NewFileMode();
    struct stat status {};
    if (::stat(target.c_str(), &status) == 0) {
        if (!S_ISREG(status.st_mode))
            refuse("it is not a regular file");
        if (!Writable(target, status))
            refuse("the file is read-only (save it under another name)");
        mode = status.st_mode & 07777;
    }

    RemoveStaleTemporaries(target);

    // A name of its own, created exclusively and locked at once.
    std::string name = target.string() + "." + std::string(RandomLength, 'X') + std::string(TemporarySuffix);
    const int file = ::mkostemps(name.data(), static_cast<int>(TemporarySuffix.size()), O_CLOEXEC);
    if (file < 0)
        refuse(std::strerror(errno));
    const fs::path temporary = name;
    ::flock(file, LOCK_EX | LOCK_NB);
    auto fail = [&](int error) {
        ::unlink(temporary.c_str());
        ::close(file);
        refuse(std::strerror(error));
    };

    if (!WriteAll(file, bytes) || ::fchmod(file, mode) != 0 || ::fsync(file) != 0)
        fail(errno);
    // Renamed while still locked, so no other save takes it for a killed one.
    if (::rename(temporary.c_str(), target.c_str()) != 0)
        fail(errno);
    ::close(file);
    SyncFolder(target);
}
