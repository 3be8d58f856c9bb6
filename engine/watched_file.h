#pragma once

// Saving a file that another program (or a second copy of this one) may have changed
// since a window opened or saved it: such a file is not replaced without asking.

#include "engine/file_stamp.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

// The file a window last opened or saved, and what it held then. Only that file is
// watched: replacing any other file was agreed in the save dialog.
struct TWatchedFile {
    std::filesystem::path Path; // empty: none yet
    TFileStamp Stamp;
    // What `path` must still hold to be replaced unasked: the stamp when it is the watched
    // file, nothing when it is another.
    std::optional<TFileStamp> ExpectedOf(const std::filesystem::path& path) const;
};

// Writes `bytes` over `path` as ReplaceFileContents does. When `path` is the watched file
// and no longer holds what it held, it is replaced only when `askToReplace` agrees; the
// question is asked with no lock held, and a file changed again while it was asked asks
// again. The look at the file and the rename are under one lock, so no other save comes
// between them. A file larger than `limit` counts as changed. Returns whether it wrote;
// then `watched` becomes this file with what was written. Raises EngineError.
bool SaveWatchedFile(TWatchedFile& watched, const std::filesystem::path& path, std::string_view bytes,
                     std::uintmax_t limit, const std::function<bool()>& askToReplace);
