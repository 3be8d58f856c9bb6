#include "engine/engine_error.h"
#include "engine/file_replace.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class FileReplaceTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        folder = fs::temp_directory_path() / ("orvel-replace-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }

    static std::string Contents(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void Write(const fs::path& path, const std::string& text)
    {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    }
    static mode_t Mode(const fs::path& path)
    {
        struct stat status {};
        ::stat(path.c_str(), &status);
        return status.st_mode & 07777;
    }
    // Every name in the folder: no temporary file may stay behind.
    std::set<std::string> Names() const
    {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder))
            names.insert(entry.path().filename().string());
        return names;
    }

    fs::path folder;
};

TEST_F(FileReplaceTest, AnExistingFileKeepsItsPermissions)
{
    for (const mode_t mode : {0600, 0640, 0644, 0664}) {
        const fs::path file = folder / "project.oxl";
        Write(file, "old");
        ::chmod(file.c_str(), mode);
        ReplaceFileContents(file, "new");
        EXPECT_EQ(Contents(file), "new");
        EXPECT_EQ(Mode(file), mode) << std::oct << mode;
        EXPECT_EQ(Names(), std::set<std::string>{"project.oxl"});
    }
}

TEST_F(FileReplaceTest, AReadOnlyFileIsRefusedAndStaysWhole)
{
    const fs::path file = folder / "project.oxl";
    Write(file, "old");
    ::chmod(file.c_str(), 0444);
    try {
        ReplaceFileContents(file, "new");
        FAIL() << "a read-only file was replaced";
    } catch (const EngineError& error) {
        EXPECT_NE(std::string(error.what()).find("read-only"), std::string::npos) << error.what();
    }
    EXPECT_EQ(Contents(file), "old");
    EXPECT_EQ(Mode(file), 0444u);
    EXPECT_EQ(Names(), std::set<std::string>{"project.oxl"});
}

TEST_F(FileReplaceTest, ASymbolicLinkIsWrittenThroughAndStaysALink)
{
    fs::create_directories(folder / "real");
    const fs::path target = folder / "real" / "project.oxl";
    Write(target, "old");
    ::chmod(target.c_str(), 0600);
    const fs::path link = folder / "link.oxl";
    fs::create_symlink(fs::path("real") / "project.oxl", link);

    ReplaceFileContents(link, "new");
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
    EXPECT_EQ(fs::read_symlink(link), fs::path("real") / "project.oxl");
    EXPECT_EQ(Contents(target), "new");
    EXPECT_EQ(Mode(target), 0600u);
    EXPECT_EQ(Names(), (std::set<std::string>{"link.oxl", "real"}));
}

TEST_F(FileReplaceTest, ATemporaryFileIsNeverLeftBehind)
{
    const fs::path file = folder / "project.oxl";
    // A save killed before its rename left its temporary file; the next save clears it.
    Write(file, "old");
    Write(folder / "project.oxl.saving", "half a proj");
    ReplaceFileContents(file, "new");
    EXPECT_EQ(Contents(file), "new");
    EXPECT_EQ(Names(), std::set<std::string>{"project.oxl"});

    // A save that fails removes what it wrote: here the target is a folder.
    fs::create_directories(folder / "folder.oxl");
    EXPECT_THROW(ReplaceFileContents(folder / "folder.oxl", "new"), EngineError);
    EXPECT_EQ(Names(), (std::set<std::string>{"folder.oxl", "project.oxl"}));

    // A new file takes the usual permissions of a new file.
    const mode_t mask = ::umask(022);
    ReplaceFileContents(folder / "fresh.oxl", "new");
    ::umask(mask);
    EXPECT_EQ(Mode(folder / "fresh.oxl"), 0644u);
}

} // namespace
