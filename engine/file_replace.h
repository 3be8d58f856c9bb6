#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

// Writes `bytes` to a temporary file beside the file `path` names, flushes it
// to the disk and renames it over that file, so a failure at any point leaves
// an existing file whole. A symbolic link is followed: its target receives the
// new contents and the link stays. An existing file keeps its permissions; one
// that may not be written, or that is not a regular file, is refused.
//
// Every save has a temporary file of its own ("<name>.<six characters>.saving",
// the name shortened where the system's limit for a name needs it), locked while it
// is written, so two programs saving the same file at once never touch each other's
// half-written file: the last rename wins and the file is always one of the two saves
// whole. The temporary file is removed on every failure; one left by a save that was
// killed (unlocked and a minute old) is removed by the next save of the same file.
// A save that meets another program's save of the file waits for it to end (SaveWaiter).
// Raises EngineError "Cannot write <path>: <reason>".
void ReplaceFileContents(const std::filesystem::path& path, std::string_view bytes);

// The same, but first asks `mayReplace`, with every other save of the file held off
// (TFileSaveLock) from that question until the new contents are in place; when it
// answers false nothing is written and false is returned. It must not wait on the user.
//
// `beforeWriting` runs under the same lock once nothing the save checks before it writes
// can refuse it any more (the lock is taken, the file may be replaced, its temporary file
// is made), just before the new contents are written. Whatever it leaves on disk stays
// when the write fails after it; when it raises, nothing is written.
bool ReplaceFileContentsIf(const std::filesystem::path& path, std::string_view bytes,
                           const std::function<bool()>& mayReplace,
                           const std::function<void()>& beforeWriting = {});
