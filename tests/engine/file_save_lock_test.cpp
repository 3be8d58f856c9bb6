#include "engine/engine_error.h"
#include "engine/file_replace.h"
#include "engine/save_waiter.h"

#include "tests/fixtures/child_processes.h"
#include "tests/fixtures/engine_errors.h"
#include "tests/fixtures/save_folder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class FileSaveLockTest : public SaveFolderTest {
  protected:
    FileSaveLockTest() : SaveFolderTest("orvel-lock-") {}

    const fs::path file = folder / "project.oxl";
    const fs::path lock = folder / "project.oxl.saving-lock";
};

// The superuser opens any file; an ordinary user is what meets a file it may not open.
bool BecomeAnOrdinaryUser()
{
    constexpr uid_t Nobody = 65534;
    return ::geteuid() != 0 || (::setgid(Nobody) == 0 && ::setuid(Nobody) == 0);
}

void MakeSocket(const fs::path& path)
{
    const int server = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(server, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(path.string().size(), sizeof address.sun_path);
    std::strcpy(address.sun_path, path.c_str());
    ASSERT_EQ(::bind(server, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(server);
}

// Anything at the lock's name that is not a lock file this program can take refuses the
// save, naming it: another program's save could not be held off. Nothing is written, what
// is there stays, a link is not followed, and a named pipe does not stop the save for good.
// Each save runs in a child process of an ordinary user, given a few seconds to end.
TEST_F(FileSaveLockTest, AnythingButALockFileAtTheLocksNameRefusesTheSave)
{
    const struct {
        const char* What;
        std::function<void()> Put;
    } cases[] = {
        {"a folder", [&] { fs::create_directory(lock); }},
        {"a named pipe", [&] { ASSERT_EQ(::mkfifo(lock.c_str(), 0666), 0); }},
        {"a symbolic link", [&] { fs::create_symlink(folder / "elsewhere", lock); }},
        {"a symbolic link",
         [&] {
             Write(folder / "elsewhere", "");
             fs::create_symlink(folder / "elsewhere", lock);
         }},
        {"a socket", [&] { MakeSocket(lock); }},
        {"unreadable",
         [&] {
             Write(lock, "");
             ::chmod(lock.c_str(), 0);
         }},
    };
    ::chmod(folder.c_str(), 0777);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        Write(file, "old");
        ::chmod(file.c_str(), 0666);
        c.Put();
        const std::set<std::string> before = Names();

        const std::string error = OutcomeInChildProcess([&] {
            if (!BecomeAnOrdinaryUser())
                return std::string("could not become an ordinary user");
            return ErrorOf([&] { ReplaceFileContents(file, "new"); });
        });
        const std::string expected =
            std::string(c.What) == "unreadable"
                ? lock.string() +
                      " cannot be opened as a lock file (Permission denied); remove it and save again"
                : lock.string() + " is " + c.What + ", not a lock file; remove it and save again";
        EXPECT_EQ(error, "Cannot write " + file.string() + ": " + expected);
        EXPECT_EQ(Contents(file), "old");
        EXPECT_EQ(Names(), before);

        fs::remove_all(lock);
        fs::remove(folder / "elsewhere");
    }
}

// A waiter that answers as a test tells it.
class ScriptedWaiter : public SaveWaiter {
  public:
    explicit ScriptedWaiter(std::function<bool(const std::function<bool()>&)> answer)
        : answer_(std::move(answer))
    {
        previous_ = SetSaveWaiter(this);
    }
    ~ScriptedWaiter() override { SetSaveWaiter(previous_); }
    bool WaitForLock(const fs::path& file, const std::function<bool()>& takeLock) override
    {
        Files.push_back(file);
        return answer_(takeLock);
    }
    std::vector<fs::path> Files;

  private:
    std::function<bool(const std::function<bool()>&)> answer_;
    SaveWaiter* previous_;
};

// Another save holds the lock: the waiter is asked at once, naming the file. Given up, the
// save writes nothing and holds nothing, even when the lock came free just then; once the
// other save ends, it goes on.
TEST_F(FileSaveLockTest, AWaitingSaveGoesThroughTheWaiter)
{
    const std::string cancelled = "Cannot write " + file.string() +
                                  ": the save was cancelled while another program was saving the file";
    Write(file, "old");
    int other = HoldSaveLock(lock);
    {
        ScriptedWaiter givesUp([](const std::function<bool()>& takeLock) {
            EXPECT_FALSE(takeLock());
            return false;
        });
        EXPECT_EQ(ErrorOf([&] { ReplaceFileContents(file, "new"); }), cancelled);
        EXPECT_EQ(givesUp.Files, std::vector<fs::path>{file});
        EXPECT_EQ(Contents(file), "old");
        EXPECT_EQ(Names(), (std::set<std::string>{"project.oxl", "project.oxl.saving-lock"}));

        ScriptedWaiter givesUpLate([&](const std::function<bool()>& takeLock) {
            ::close(other);
            EXPECT_TRUE(takeLock());
            return false;
        });
        EXPECT_EQ(ErrorOf([&] { ReplaceFileContents(file, "new"); }), cancelled);
        EXPECT_EQ(Contents(file), "old");
        EXPECT_EQ(Names(), std::set<std::string>{"project.oxl"}) << "the lock is let go";
    }

    other = HoldSaveLock(lock);
    ScriptedWaiter waits([&](const std::function<bool()>& takeLock) {
        EXPECT_FALSE(takeLock());
        ::close(other);
        return takeLock();
    });
    ReplaceFileContents(file, "new");
    EXPECT_EQ(waits.Files.size(), 1u);
    EXPECT_EQ(Contents(file), "new");
    EXPECT_EQ(Names(), std::set<std::string>{"project.oxl"});

    // A free lock asks no waiter.
    ReplaceFileContents(file, "newer");
    EXPECT_EQ(waits.Files.size(), 1u);
}

} // namespace
