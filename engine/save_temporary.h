#pragma once

// A save's temporary file beside the file it saves, "<name>.XXXXXX.saving": made
// exclusively under a name of its own and locked at once, so that two saves never touch
// each other's half-written file. It is removed again unless it has taken the file's place.

#include "engine/engine_error.h"

#include <filesystem>
#include <string_view>

#include <sys/types.h>

class TSaveTemporary {
  public:
    // Clears what killed saves of `target` left behind, then makes the temporary file.
    // Raises EngineError with the system's reason.
    explicit TSaveTemporary(std::filesystem::path target);
    ~TSaveTemporary();
    TSaveTemporary(const TSaveTemporary&) = delete;
    TSaveTemporary& operator=(const TSaveTemporary&) = delete;

    // Raises EngineError with the system's reason.
    void Write(std::string_view bytes);
    // Gives the file `mode`, flushes it to the disk and renames it over the target.
    void Replace(mode_t mode);
    // The same, but the file takes the target's name only while nothing has that name,
    // not even a symbolic link; raises EngineError saying so when something has.
    void PlaceNew(mode_t mode);

  private:
    void Flush(mode_t mode);
    [[noreturn]] void Fail(int error);

    std::filesystem::path target_;
    std::filesystem::path path_;
    int file_ = -1;
};

// The permissions a new file gets from the process's file mode mask.
mode_t NewFileMode();

// Runs `step` of a save of `path`; an EngineError it raises is raised again naming the
// file: "Cannot write <path>: <reason>".
template <typename Step> auto NamingTheFile(const std::filesystem::path& path, Step step) -> decltype(step())
{
    try {
        return step();
    } catch (const EngineError& error) {
        throw EngineError("Cannot write " + path.string() + ": " + error.what());
    }
}
