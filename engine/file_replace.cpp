#include "engine/file_replace.h"

#include "engine/engine_error.h"
#include "engine/file_save_lock.h"
#include "engine/save_temporary.h"

#include <string>
#include <system_error>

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

bool ReplaceTarget(const fs::path& target, std::string_view bytes, const std::function<bool()>& mayReplace,
                   const std::function<void()>& beforeWriting)
{
    const TFileSaveLock lock(target);
    if (mayReplace && !mayReplace())
        return false;

    mode_t mode = NewFileMode();
    struct stat status {};
    if (::stat(target.c_str(), &status) == 0) {
        if (!S_ISREG(status.st_mode))
            throw EngineError("it is not a regular file");
        if (!Writable(target, status))
            throw EngineError("the file is read-only (save it under another name)");
        mode = status.st_mode & 07777;
    }
    TSaveTemporary temporary(target);
    if (beforeWriting)
        beforeWriting();
    temporary.Write(bytes);
    temporary.Replace(mode);
    return true;
}

} // namespace

bool ReplaceFileContentsIf(const fs::path& path, std::string_view bytes, const std::function<bool()>& mayReplace,
                           const std::function<void()>& beforeWriting)
{
    return NamingTheFile(path, [&] { return ReplaceTarget(FollowLinks(path), bytes, mayReplace, beforeWriting); });
}

void ReplaceFileContents(const fs::path& path, std::string_view bytes)
{
    ReplaceFileContentsIf(path, bytes, {}, {});
}
