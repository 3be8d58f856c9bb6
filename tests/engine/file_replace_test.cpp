#include "engine/engine_error.h"
#include "engine/file_replace.h"
#include "engine/new_file.h"

#include "tests/fixtures/child_processes.h"
#include "tests/fixtures/save_folder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class FileReplaceTest : public SaveFolderTest {
  protected:
    FileReplaceTest() : SaveFolderTest("orvel-replace-") {}

    static mode_t Mode(const fs::path& path)
    {
        struct stat status {};
        ::stat(path.c_str(), &status);
        return status.st_mode & 07777;
    }
    // Back-dates a file, as a save killed long ago left it.
    static void MakeOld(const fs::path& path)
    {
        fs::last_write_time(path, fs::last_write_time(path) - std::chrono::hours(2));
    }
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
    MakeOld(folder / "project.oxl.saving");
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

// Two programs saving the same file at once: every save succeeds, the file is always one
// save whole (never empty, never half), its permissions stay, and no temporary file stays.
TEST_F(FileReplaceTest, SavesAtTheSameTimeNeverTouchEachOther)
{
    const fs::path file = folder / "project.oxl";
    const std::string first(20000, 'a');
    const std::string second(30000, 'b');
    Write(file, first);
    ::chmod(file.c_str(), 0640);

    std::atomic<bool> done{false};
    std::atomic<int> failures{0};
    auto saver = [&](const std::string& contents) {
        for (int n = 0; n < 150; ++n) {
            try {
                ReplaceFileContents(file, contents);
            } catch (const EngineError&) {
                ++failures;
            }
        }
    };
    std::vector<std::string> seen;
    std::thread reader([&] {
        while (!done) {
            const std::string now = Contents(file);
            if (now != first && now != second)
                seen.push_back(now.substr(0, 20) + "... (" + std::to_string(now.size()) + " bytes)");
        }
    });
    std::thread a(saver, first);
    std::thread b(saver, second);
    a.join();
    b.join();
    done = true;
    reader.join();

    EXPECT_EQ(failures, 0);
    EXPECT_TRUE(seen.empty()) << seen.front();
    EXPECT_EQ(Mode(file), 0640u);
    EXPECT_EQ(Names(), std::set<std::string>{"project.oxl"});
}

// Only a killed save's temporary file of the file being saved goes: unlocked and old.
// Another save's (locked, or just made), other files' and other names stay.
TEST_F(FileReplaceTest, OnlyAKilledSavesTemporaryFileIsCleared)
{
    const fs::path file = folder / "project.oxl";
    Write(file, "old");
    const std::vector<std::string> killed = {"project.oxl.a1B2c3.saving", "project.oxl.saving"};
    const std::vector<std::string> kept = {"project.oxl.Fresh1.saving", "project.oxl.Locked.saving",
                                           "project.oxl.abc.saving",    "project.oxl.a1B2c3.saving.bak",
                                           "other.oxl.a1B2c3.saving",   "project.oxl.Piped1.saving",
                                           "project.oxl.a1B2c3.sav"};
    for (const std::string& name : killed) {
        Write(folder / name, "half");
        MakeOld(folder / name);
    }
    for (const std::string& name : kept) {
        if (name.find("Piped") != std::string::npos)
            ::mkfifo((folder / name).c_str(), 0600);
        else
            Write(folder / name, "half");
        if (name.find("Fresh") == std::string::npos)
            MakeOld(folder / name);
    }
    // A save in another program holds its file locked.
    const int held = ::open((folder / "project.oxl.Locked.saving").c_str(), O_RDONLY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    ReplaceFileContents(file, "new");
    ::close(held);

    std::set<std::string> expected(kept.begin(), kept.end());
    expected.insert("project.oxl");
    EXPECT_EQ(Names(), expected);
    EXPECT_EQ(Contents(file), "new");
}

// Names up to the system's limit of 255 bytes save: the temporary file and the lock beside
// them are shortened to fit, never cutting a character in two, and nothing stays behind.
TEST_F(FileReplaceTest, ANameNearTheSystemsLimitSaves)
{
    std::string chinese;
    for (int i = 0; i < 81; ++i)
        chinese += "\u58f0"; // three bytes each
    const std::string names[] = {
        std::string(237, 'p') + ".oxl", // just room for the temporary file's 14 bytes
        std::string(238, 'p') + ".oxl", std::string(251, 'p') + ".oxl", chinese + ".oxl", chinese + "ab.oxl",
    };
    for (const std::string& name : names) {
        SCOPED_TRACE(std::to_string(name.size()) + " bytes");
        const fs::path file = folder / name;
        ReplaceFileContents(file, "old");
        ReplaceFileContents(file, "new");
        EXPECT_EQ(Contents(file), "new");
        EXPECT_EQ(Names(), std::set<std::string>{name});
        fs::remove(file);
    }

    // A killed save's temporary file of such a name is found and cleared too: its name is cut
    // to 255 bytes, or to the last whole character before.
    struct {
        std::string Name;
        std::size_t Kept; // bytes of the name before the temporary file's tail
    } const killed[] = {
        {chinese + "ab.oxl", 240}, // 80 whole characters
        {std::string(238, 'p') + ".oxl", 241},
        {std::string(245, 'p') + ".oxl", 241},
        {std::string(251, 'p') + ".oxl", 241},
    };
    for (const auto& [name, kept] : killed) {
        const std::string stale = name.substr(0, kept) + ".a1B2c3.saving";
        SCOPED_TRACE(std::to_string(name.size()) + " bytes");
        Write(folder / name, "old");
        Write(folder / stale, "half");
        MakeOld(folder / stale);
        ReplaceFileContents(folder / name, "new");
        EXPECT_EQ(Names(), std::set<std::string>{name});
        fs::remove(folder / name);
    }
}

// A lock file left by a save that was killed holds no lock: the next save takes it and
// removes it.
TEST_F(FileReplaceTest, ALockFileLeftBehindIsTakenAndRemoved)
{
    const fs::path file = folder / "project.oxl";
    Write(file, "old");
    Write(folder / "project.oxl.saving-lock", "");
    ReplaceFileContents(file, "new");
    EXPECT_EQ(Contents(file), "new");
    EXPECT_EQ(Names(), std::set<std::string>{"project.oxl"});
}

// A new file has no name until it is committed, and takes one only that nothing has; every
// failure names the file and leaves nothing behind.
TEST_F(FileReplaceTest, ANewFileTakesItsNameOnlyWhenCommittedAndOnlyAFreeOne)
{
    const fs::path file = folder / "installer.exe";
    {
        TNewFile made(file);
        made.Write("in ");
        made.Write("pieces");
        EXPECT_FALSE(fs::exists(file)) << "named before it was complete";
        made.Commit();
    }
    EXPECT_EQ(Contents(file), "in pieces");

    const struct {
        const char* What;
        fs::path File;
        std::function<void(const fs::path&)> Steps;
    } failures[] = {
        {"a folder that is not there", folder / "missing" / "installer.exe",
         [](const fs::path& path) { TNewFile made(path); }},
        {"a name taken before the commit", folder / "taken.exe",
         [](const fs::path& path) {
             TNewFile made(path);
             made.Write("mine");
             Write(path, "theirs");
             made.Commit();
         }},
    };
    for (const auto& failure : failures) {
        try {
            failure.Steps(failure.File);
            ADD_FAILURE() << failure.What << ": no failure";
        } catch (const EngineError& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with("Cannot write " + failure.File.string() + ": "))
                << failure.What << ": " << error.what();
        }
    }
    EXPECT_EQ(Contents(folder / "taken.exe"), "theirs");
    {
        TNewFile dropped(folder / "dropped.exe");
        dropped.Write("never committed");
    }
    EXPECT_EQ(Names(), (std::set<std::string>{"installer.exe", "taken.exe"}));
}

// The step a save takes just before it writes (where the materials editor copies aside a
// list it could not read) runs only once nothing the save checks first refuses it: a
// refused save leaves nothing beside the file. What the step left stays when the write
// fails after it; a step that fails stops the save with nothing written. Each save runs in
// a child process of an ordinary user, whom a folder's permissions hold.
TEST_F(FileReplaceTest, TheStepBeforeWritingRunsOnlyOnceTheSaveCanWrite)
{
    const fs::path file = folder / "list.xml";
    const fs::path lock = folder / "list.xml.saving-lock";
    const std::string refused = "Cannot write " + file.string() + ": ";
    const struct {
        const char* What;
        std::function<bool()> Prepare; // in the child, before it becomes an ordinary user
        bool MayReplace;
        bool StepFails;
        std::string Outcome;
    } cases[] = {
        {"a file it may write", [] { return true; }, true, false,
         "step found: old; written | file: new contents | left beside: step.txt"},
        {"a read-only file", [&] { return ::chmod(file.c_str(), 0444) == 0; }, true, false,
         refused + "the file is read-only (save it under another name) | file: old | left beside:"},
        {"a folder it may not write to", [&] { return ::chmod(folder.c_str(), 0555) == 0; }, true, false,
         refused + "Permission denied | file: old | left beside:"},
        {"a folder at the lock's name", [&] { return fs::create_directory(lock); }, true, false,
         refused + lock.string() +
             " is a folder, not a lock file; remove it and save again | file: old | left beside:"},
        {"a save the question stops", [] { return true; }, false, false, "not written | file: old | left beside:"},
        {"a step that fails", [] { return true; }, true, true,
         "step found: old; " + refused + "no room for the step | file: old | left beside:"},
        {"a write that fails after the step", [] { return LimitFileSizes(8); }, true, false,
         "step found: old; " + refused + "File too large | file: old | left beside: step.txt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        Write(file, "old");
        ::chmod(file.c_str(), 0666);
        ::chmod(folder.c_str(), 0777);
        const std::string outcome = OutcomeInChildProcess([&] {
            if (!c.Prepare() || !BecomeAnOrdinaryUser())
                return std::string("could not prepare the case");
            const std::set<std::string> before = Names();
            std::string told;
            try {
                const bool written = ReplaceFileContentsIf(
                    file, "new contents", [&] { return c.MayReplace; },
                    [&] {
                        told += "step found: " + Contents(file) + "; ";
                        if (c.StepFails)
                            throw EngineError("no room for the step");
                        Write(folder / "step.txt", "kept");
                    });
                told += written ? "written" : "not written";
            } catch (const EngineError& error) {
                told += error.what();
            }
            told += " | file: " + Contents(file) + " | left beside:";
            for (const std::string& name : Names())
                if (!before.contains(name))
                    told += " " + name;
            return told;
        });
        EXPECT_EQ(outcome, c.Outcome);
        ::chmod(folder.c_str(), 0777);
        fs::remove(folder / "step.txt");
        fs::remove_all(lock);
    }
}

} // namespace
