/*
 * Tests ReadRegularFile, which returns the whole contents only of a regular file within a size
 * limit and otherwise throws a message giving the reason. It also tests StampOfFile, whose stamp
 * changes whenever the file's contents, existence or kind change. Each test works in its own
 * temporary folder. OpenProjectFile is checked to report the same refusal, prefixed with "Cannot
 * open" and the path.
 */
#include "engine/file_read.h"

#include "engine/engine_error.h"
#include "engine/file_stamp.h"
#include "engine/project_file.h"

#include "tests/fixtures/error_within.h"

#include "tests/fixtures/temporary_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class FileReadTest : public ::testing::Test {
  protected:
    const TemporaryFolder folder{"orvel-read-"};
};

TEST_F(FileReadTest, ARegularFileIsReadWhole)
{
    const fs::path file = folder / "project.oxl";
    std::string contents(200000, 'x');
    contents[0] = '<';
    std::ofstream(file, std::ios::binary) << contents;
    // 200000 bytes is well under the limit of 1u << 20, which is 1048576 bytes.
    EXPECT_EQ(ReadRegularFile(file, 1u << 20, "project"), contents);
}

TEST_F(FileReadTest, WhatIsNotARegularFileIsRefusedAtOnce)
{
    struct Case {
        const char* what;
        fs::path path;
        const char* message;
    };
    const fs::path pipe = folder / "pipe.oxl";
    // A plain POSIX open for reading of a pipe with no writer blocks, so refusing it at once shows
    // the kind is checked without waiting on the pipe.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    fs::create_directories(folder / "folder.oxl");
    std::ofstream(folder / "large.oxl", std::ios::binary) << std::string(3000, 'x');
    // The limit figures use units of 1024 bytes with one decimal: 3000 / 1024 is about 2.93, shown
    // as 2.9 KB, and 2000 / 1024 is about 1.95, shown as 2.0 KB.
    const Case cases[] = {
        {"named pipe", pipe, "it is not a regular file"},
        {"folder", folder / "folder.oxl", "it is not a regular file"},
        {"device", "/dev/zero", "it is not a regular file"},
        {"missing file", folder / "nowhere.oxl", "the file cannot be read (No such file or directory)"},
        {"too large", folder / "large.oxl", "the file holds 2.9 KB, more than the 2.0 KB a project file may hold"},
    };
    for (const Case& c : cases) {
        // Only the large file is read against the 2000-byte limit, so every other case fails for
        // its kind or absence rather than its size.
        const std::uintmax_t limit = c.path.filename() == "large.oxl" ? 2000 : 1u << 20;
        EXPECT_EQ(ErrorWithin([&] { ReadRegularFile(c.path, limit, "project"); }, pipe), c.message) << c.what;
    }
    // The project reader goes through the same routine, as the command line, the recent
    // files and Open reach it.
    const std::string opened = ErrorWithin([&] { OpenProjectFile(pipe, TProject{}); }, pipe);
    EXPECT_EQ(opened, "Cannot open " + pipe.string() + ": it is not a regular file");
}

TEST_F(FileReadTest, AStampTellsWhetherAnotherProgramChangedTheFile)
{
    const fs::path file = folder / "project.oxl";
    // A missing file gives the default stamp, so a file appearing later is seen as a change.
    EXPECT_EQ(StampOfFile(file, 1u << 20), TFileStamp{}) << "still no file";
    std::ofstream(file, std::ios::binary) << "<a>1</a>";
    const TFileStamp read = StampOfFile(file, 1u << 20);
    // The stamp equals the stamp of the same bytes held in memory, so it is derived from the
    // contents.
    EXPECT_EQ(read, StampOfBytes("<a>1</a>"));
    EXPECT_EQ(StampOfFile(file, 1u << 20), read);
    EXPECT_NE(StampOfFile(file, 1u << 20), TFileStamp{}) << "a file where there was none";

    // The same size and the same second: only the contents tell.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "<a>2</a>";
    // Rewritten at once with the same length, the file may keep its size and modification second,
    // so only the contents can tell the two stamps apart.
    EXPECT_NE(StampOfFile(file, 1u << 20), read);
    fs::remove(file);
    EXPECT_NE(StampOfFile(file, 1u << 20), read) << "a file that went";
    ::mkfifo(file.c_str(), 0600);
    EXPECT_NE(StampOfFile(file, 1u << 20), read) << "a pipe in its place";
}

} // namespace
