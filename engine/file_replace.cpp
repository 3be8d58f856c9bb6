#include "engine/file_replace.h"

#include "engine/engine_error.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <system_error>
#include <unistd.h>

void ReplaceFileContents(const std::filesystem::path& path, std::string_view bytes)
{
    std::random_device seed;
    std::filesystem::path temporary = path;
    temporary += ".tmp" + std::to_string(seed() % 1000000u);
    auto fail = [&](const std::string& what) {
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        throw EngineError("Cannot write " + path.string() + ": " + what);
    };

    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr)
        fail(std::strerror(errno));
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() &&
                         std::fflush(file) == 0 && ::fsync(fileno(file)) == 0;
    const int error = errno;
    if (std::fclose(file) != 0 || !written)
        fail(std::strerror(written ? errno : error));
    std::error_code renamed;
    std::filesystem::rename(temporary, path, renamed);
    if (renamed)
        fail(renamed.message());
}
