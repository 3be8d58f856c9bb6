#include "engine/file_replace.h"

#include "engine/engine_error.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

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

} // namespace

void ReplaceFileContents(const fs::path& path, std::string_view bytes)
{
    const fs::path target = FollowLinks(path);
    // One name per target: a save that was killed before its rename leaves this
    // file, and the next save of the same file removes it.
    fs::path temporary = target;
    temporary += ".saving";
    auto fail = [&](const std::string& what) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw EngineError("Cannot write " + path.string() + ": " + what);
    };

    mode_t mode = 0666 & ~[] {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        return mask;
    }();
    struct stat status {};
    if (::stat(target.c_str(), &status) == 0) {
        if (!S_ISREG(status.st_mode))
            throw EngineError("Cannot write " + path.string() + ": it is not a regular file");
        if (!Writable(target, status))
            throw EngineError("Cannot write " + path.string() +
                              ": the file is read-only (save it under another name)");
        mode = status.st_mode & 07777;
    }

    std::error_code ignored;
    fs::remove(temporary, ignored);
    const int file = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (file < 0)
        fail(std::strerror(errno));
    const bool written = WriteAll(file, bytes) && ::fchmod(file, mode) == 0 && ::fsync(file) == 0;
    const int error = errno;
    if (::close(file) != 0 || !written)
        fail(std::strerror(written ? errno : error));
    std::error_code renamed;
    fs::rename(temporary, target, renamed);
    if (renamed)
        fail(renamed.message());
}
