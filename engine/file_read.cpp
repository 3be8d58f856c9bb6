#include "engine/file_read.h"

#include "engine/engine_error.h"
#include "engine/file_size_limit.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Closes the file however the read ends.
class OpenFile {
  public:
    explicit OpenFile(int file) : file_(file) {}
    ~OpenFile() { ::close(file_); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    int get() const { return file_; }

  private:
    int file_;
};

[[noreturn]] void Unreadable(int error)
{
    throw EngineError(std::string("the file cannot be read (") + std::strerror(error) + ")");
}

} // namespace

std::string ReadRegularFile(const std::filesystem::path& path, std::uintmax_t limit, const std::string& kind)
{
    // Opened without waiting: opening a named pipe for reading would otherwise wait for
    // a writer for ever. What it is shows only once it is open.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        Unreadable(errno);
    const OpenFile file(descriptor);
    struct stat status {};
    if (::fstat(file.get(), &status) != 0)
        Unreadable(errno);
    if (!S_ISREG(status.st_mode))
        throw EngineError("it is not a regular file");
    if (const auto excess = SizeExcess(static_cast<std::uintmax_t>(status.st_size), limit, kind))
        throw EngineError(*excess);

    std::string contents;
    contents.reserve(static_cast<std::size_t>(status.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t count = ::read(file.get(), buffer, sizeof buffer);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            Unreadable(errno);
        if (count == 0)
            break;
        contents.append(buffer, static_cast<std::size_t>(count));
        // A file that grows while it is read is held to the limit all the same.
        if (const auto excess = SizeExcess(contents.size(), limit, kind))
            throw EngineError(*excess);
    }
    return contents;
}
