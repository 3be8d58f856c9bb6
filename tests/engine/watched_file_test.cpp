#include "engine/watched_file.h"

#include "engine/engine_error.h"
#include "engine/file_read.h"
#include "engine/file_replace.h"

#include "tests/fixtures/child_processes.h"
#include "tests/fixtures/save_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <string>


namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t Limit = 1u << 20;

class WatchedFileTest : public SaveFolderTest {
  protected:
    WatchedFileTest() : SaveFolderTest("orvel-watched-") {}
    const fs::path file = folder / "project.oxl";
};

TEST_F(WatchedFileTest, AFileChangedElsewhereIsReplacedOnlyWhenTheUserAgrees)
{
    TWatchedFile watched;
    int asked = 0;
    auto answer = [&](bool yes) {
        return [&asked, yes] {
            ++asked;
            return yes;
        };
    };
    // A new file, and the watched file unchanged since: no question.
    ASSERT_TRUE(SaveWatchedFile(watched, file, "mine", Limit, answer(false)));
    ASSERT_TRUE(SaveWatchedFile(watched, file, "mine 2", Limit, answer(false)));
    EXPECT_EQ(asked, 0);

    ReplaceFileContents(file, "theirs");
    EXPECT_FALSE(SaveWatchedFile(watched, file, "mine 3", Limit, answer(false)));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Contents(file), "theirs");
    EXPECT_EQ(watched.Stamp, StampOfBytes("mine 2")) << "declined: still watching what it wrote";

    // Another file was agreed to in the save dialog.
    const fs::path other = folder / "other.oxl";
    ReplaceFileContents(other, "someone's");
    EXPECT_TRUE(SaveWatchedFile(watched, other, "mine 4", Limit, answer(false)));
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Contents(other), "mine 4");
    EXPECT_EQ(watched.Path, other);
}

// The user agrees to replace the file as it was when asked: a save that came while the
// question was open is not replaced unasked.
TEST_F(WatchedFileTest, AFileChangedAgainWhileTheUserWasAskedAsksAgain)
{
    TWatchedFile watched;
    ASSERT_TRUE(SaveWatchedFile(watched, file, "mine", Limit, {}));
    ReplaceFileContents(file, "theirs");
    int asked = 0;
    EXPECT_TRUE(SaveWatchedFile(watched, file, "mine 2", Limit, [&] {
        if (++asked == 1)
            ReplaceFileContents(file, "theirs again");
        return true;
    }));
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(Contents(file), "mine 2");
    EXPECT_EQ(watched.Stamp, StampOfBytes("mine 2"));

    // A file removed, or one too large to compare, counts as changed.
    fs::remove(file);
    EXPECT_FALSE(SaveWatchedFile(watched, file, "mine 3", Limit, [] { return false; }));
    EXPECT_FALSE(fs::exists(file));
    ReplaceFileContents(file, "mine 2");
    EXPECT_FALSE(SaveWatchedFile(watched, file, "mine 3", 2, [] { return false; }));
    EXPECT_EQ(Contents(file), "mine 2");
}

// One program's work on the file: open it, add a line, save; a save refused because the
// other program saved first opens the file again and adds the line to that.
bool AddLines(const fs::path& file, char who, int count)
{
    TWatchedFile watched;
    std::string text;
    auto open = [&] {
        text = ReadRegularFile(file, Limit, "test");
        watched = {file, StampOfBytes(text)};
    };
    open();
    for (int n = 0, tries = 0; n < count; ++tries) {
        if (tries == 20 * count)
            return false;
        const std::string next = text + who + std::to_string(n) + "\n";
        if (SaveWatchedFile(watched, file, next, Limit, [] { return false; })) {
            text = next;
            ++n;
        } else {
            open();
        }
    }
    return true;
}

// Two programs saving one file in a loop, as fast as they can: no line either adds is lost,
// with a short name and with one too long for the lock's name to be the name and a suffix.
TEST_F(WatchedFileTest, TwoProgramsSavingOneFileLoseNothing)
{
    constexpr int Lines = 150;
    std::string chinese;
    for (int i = 0; i < 82; ++i)
        chinese += "\u58f0"; // three bytes each
    for (const fs::path& saved : {file, folder / (chinese + ".oxl")}) {
        SCOPED_TRACE(std::to_string(saved.filename().string().size()) + " bytes");
        ReplaceFileContents(saved, "");
        RunInChildProcesses(2, [&](int child) { return AddLines(saved, child == 0 ? 'a' : 'b', Lines); });

        std::set<std::string> lines;
        std::istringstream in(Contents(saved));
        for (std::string line; std::getline(in, line);)
            EXPECT_TRUE(lines.insert(line).second) << line << " twice";
        std::set<std::string> expected;
        for (const char who : {'a', 'b'})
            for (int n = 0; n < Lines; ++n)
                expected.insert(who + std::to_string(n));
        EXPECT_EQ(lines.size(), expected.size());
        EXPECT_EQ(lines, expected);
        EXPECT_EQ(Names(), std::set<std::string>{saved.filename().string()}) << "nothing left beside it";
        fs::remove(saved);
    }
}

// With a folder where the lock file goes, saves cannot take turns: every save of either
// program is refused, none is made unlocked, and the file keeps what it held.
TEST_F(WatchedFileTest, TwoProgramsWithAFolderAtTheLocksNameAreBothRefused)
{
    ReplaceFileContents(file, "kept\n");
    fs::create_directory(folder / "project.oxl.saving-lock");
    RunInChildProcesses(2, [&](int child) {
        TWatchedFile watched{file, StampOfBytes("kept\n")};
        for (int n = 0; n < 100; ++n) {
            try {
                SaveWatchedFile(watched, file, std::string(1, child == 0 ? 'a' : 'b') + std::to_string(n),
                                Limit, [] { return true; });
                return false;
            } catch (const EngineError&) {
            }
        }
        return true;
    });
    EXPECT_EQ(Contents(file), "kept\n");
}

} // namespace
