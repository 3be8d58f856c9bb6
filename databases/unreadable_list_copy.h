#pragma once

// Before the editor replaces a list file it could not read, the file is kept beside itself
// under a name that says so, since what it holds may be a user's records that only an
// earlier release could read.

#include <chrono>
#include <filesystem>
#include <optional>

// The name the copy of `file` made at `now` (local time) takes before a number is added:
// "User Flooring.xml" becomes "User Flooring.unreadable-20240521-143005.xml".
std::filesystem::path UnreadableCopyName(const std::filesystem::path& file,
                                         std::chrono::system_clock::time_point now);

// Copies `file` beside itself under UnreadableCopyName, with "-2", "-3", … before the
// extension where that name is taken: an earlier copy is never overwritten. Returns the
// copy; nothing when there is no file. Raises EngineError, leaving no part of a copy,
// when the copy cannot be made.
std::optional<std::filesystem::path> KeepUnreadableCopy(const std::filesystem::path& file,
                                                        std::chrono::system_clock::time_point now);
