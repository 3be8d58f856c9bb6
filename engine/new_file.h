#pragma once

// A file made new, its bytes written as they arrive (a download): into a temporary file
// beside it, which takes the file's name only when complete and only while nothing has
// that name, not even a symbolic link. Nothing is ever written through a link or over
// another file; a file given up, or not committed, leaves nothing behind.

#include "engine/save_temporary.h"

#include <filesystem>
#include <string_view>

class TNewFile {
  public:
    // Raises EngineError "Cannot write <path>: <reason>", as do the others.
    explicit TNewFile(std::filesystem::path path);
    void Write(std::string_view bytes);
    // Flushes the file to the disk and gives it its name.
    void Commit();

  private:
    std::filesystem::path path_;
    TSaveTemporary temporary_;
};
