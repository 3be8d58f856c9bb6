/*
 * Names files beside a target and checks that a name still leads to an open file. SiblingStem
 * shortens the target's name so that the name plus a suffix fits the folder's byte limit for one
 * name, and SiblingPath joins the folder, that stem and the suffix.
 */
#include "engine/sibling_names.h"

#include <climits>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The most bytes one name may hold in `folder`.
std::size_t NameLimit(const fs::path& folder)
{
    const long limit = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    // When pathconf gives no positive limit, the compile-time NAME_MAX is used.
    return limit > 0 ? static_cast<std::size_t>(limit) : NAME_MAX;
}

bool IsContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

} // namespace

fs::path FolderOf(const fs::path& target)
{
    return target.has_parent_path() ? target.parent_path() : fs::path(".");
}

std::string SiblingStem(const fs::path& target, std::size_t suffixLength)
{
    std::string name = target.filename().string();
    const std::size_t limit = NameLimit(FolderOf(target));
    if (name.size() + suffixLength <= limit)
        return name;
    // Example: a limit of 255 and a 14-byte suffix leave 241 bytes; if byte 241 continues a
    // character, the cut steps back until that byte starts one. A suffix as long as the limit
    // leaves 1 byte.
    std::size_t length = limit > suffixLength ? limit - suffixLength : 1;
    // Never half a UTF-8 character.
    while (length > 1 && IsContinuationByte(name[length]))
        --length;
    name.resize(length);
    return name;
}

fs::path SiblingPath(const fs::path& target, std::string_view suffix)
{
    return FolderOf(target) / (SiblingStem(target, suffix.size()) + std::string(suffix));
}

bool StillNamed(int file, const fs::path& path)
{
    struct stat held {};
    struct stat named {};
    // Equal device and inode mean the name itself leads to the open file, because lstat does not
    // follow a link.
    return ::fstat(file, &held) == 0 && ::lstat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
           held.st_ino == named.st_ino;
}
