#include "engine/engine_error.h"
#include "engine/file_replace.h"
#include "engine/file_save_lock.h"
#include "engine/file_stamp.h"
#include "engine/notifier.h"
#include "engine/save_waiter.h"
#include "engine/watched_file.h"

#include "tests/fixtures/child_processes.h"
#include "tests/fixtures/engine_errors.h"
#include "tests/fixtures/save_folder.h"

#include <gtest/gtest.h>

#include <cerrno>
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

// A file system that cannot lock, as some network shares: every lock call fails so.
template <int Error> int CannotLock(int, int)
{
    errno = Error;
    return -1;
}

// Saves lock through `call` while it lives.
class ScopedLockCall {
  public:
    explicit ScopedLockCall(FileLockCall call) : previous_(SetFileLockCall(call)) {}
    ~ScopedLockCall() { SetFileLockCall(previous_); }
    ScopedLockCall(const ScopedLockCall&) = delete;
    ScopedLockCall& operator=(const ScopedLockCall&) = delete;

  private:
    FileLockCall previous_;
};

class NoticeRecorder : public Notifier {
  public:
    NoticeRecorder() : previous_(SetNotifier(this)) {}
    ~NoticeRecorder() override { SetNotifier(previous_); }
    void Notify(const std::string& message) override { Notices.push_back(message); }
    std::vector<std::string> Notices;

  private:
    Notifier* previous_;
};

// Where the file system cannot lock, a save goes on unlocked as before saves took turns:
// it still does not replace unasked a file another program changed, leaves no lock file,
// and says once per folder that saves of two programs there cannot take turns. Anything
// but a lock file at the lock's name is still refused.
TEST_F(FileSaveLockTest, WhereNoFileCanBeLockedSavesGoOnGuardedByTheChangeCheck)
{
    const struct {
        const char* What;
        int Error;
        FileLockCall Call;
    } cases[] = {
        {"ENOLCK", ENOLCK, CannotLock<ENOLCK>},
        {"EOPNOTSUPP", EOPNOTSUPP, CannotLock<EOPNOTSUPP>},
        {"ENOSYS", ENOSYS, CannotLock<ENOSYS>},
    };
    // A folder is told of once in a run: a repeated test takes new ones.
    static int run = 0;
    ++run;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        const fs::path share = folder / (c.What + std::to_string(run));
        fs::create_directory(share);
        const fs::path project = share / "project.oxl";
        Write(project, "old");
        NoticeRecorder notices;
        const ScopedLockCall lockCall(c.Call);

        TWatchedFile watched{project, StampOfFile(project, 100)};
        int asked = 0;
        const auto declines = [&] {
            ++asked;
            return false;
        };
        EXPECT_TRUE(SaveWatchedFile(watched, project, "mine", 100, declines));
        EXPECT_EQ(Contents(project), "mine");
        Write(project, "another program's");
        EXPECT_FALSE(SaveWatchedFile(watched, project, "mine again", 100, declines));
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(Contents(project), "another program's");
        ReplaceFileContents(share / "other.oxl", "new");
        EXPECT_EQ(Contents(share / "other.oxl"), "new");
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(share))
            names.insert(entry.path().filename().string());
        EXPECT_EQ(names, (std::set<std::string>{"other.oxl", "project.oxl"})) << "no lock file stays";

        ASSERT_EQ(notices.Notices.size(), 1u) << "once for the folder";
        EXPECT_NE(notices.Notices[0].find("Files in the folder " + share.string() + " cannot be locked (" +
                                          std::strerror(c.Error) +
                                          "), so saves of two programs there cannot take turns"),
                  std::string::npos)
            << notices.Notices[0];

        fs::create_directory(share / "project.oxl.saving-lock");
        EXPECT_EQ(ErrorOf([&] { ReplaceFileContents(project, "new"); }),
                  "Cannot write " + project.string() + ": " + project.string() +
                      ".saving-lock is a folder, not a lock file; remove it and save again");
        EXPECT_EQ(Contents(project), "another program's");
    }
}

} // namespace
