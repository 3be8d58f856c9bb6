/*
 * Replaces a file only when it still holds what the window last opened or saved, or when the user
 * agrees. ExpectedOf matches paths after making both absolute and normalized, and SaveWatchedFile
 * loops over a conditional replace, each refusal asking once and then expecting the stamp it
 * found.
 */
#include "engine/watched_file.h"

#include "engine/file_replace.h"

namespace fs = std::filesystem;

namespace {

fs::path Absolute(const fs::path& path)
{
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    // When the absolute form cannot be made, the path as given is normalized instead; "a/./b" and
    // "a/b" still match.
    return (error ? path : absolute).lexically_normal();
}

} // namespace

std::optional<TFileStamp> TWatchedFile::ExpectedOf(const fs::path& path) const
{
    if (Path.empty() || Absolute(Path) != Absolute(path))
        return std::nullopt;
    return Stamp;
}

bool SaveWatchedFile(TWatchedFile& watched, const fs::path& path, std::string_view bytes, std::uintmax_t limit,
                     const std::function<bool()>& askToReplace)
{
    std::optional<TFileStamp> expected = watched.ExpectedOf(path);
    for (;;) {
        TFileStamp found;
        const bool written = ReplaceFileContentsIf(path, bytes, [&] {
            if (!expected)
                return true;
            found = StampOfFile(path, limit);
            return found == *expected;
        });
        if (written)
            break;
        if (!askToReplace || !askToReplace())
            return false;
        // Agreed over the file as it was when asked.
        expected = found;
    }
    // The stamp recorded is that of the bytes written, with no reread of the file.
    watched = {path, StampOfBytes(bytes)};
    return true;
}
