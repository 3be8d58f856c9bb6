#include "widgets/local_file_path.h"

#include "engine/engine_error.h"

#include "tests/fixtures/temporary_folder.h"

#include <QByteArray>
#include <QFile>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A path as the windows read it, with U+FFFD where its bytes are not UTF-8.
QString Shown(const fs::path& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path.string()));
}

TEST(LocalFilePath, ANameThatIsNotUtf8IsFoundAgainByItsBytes)
{
    const TemporaryFolder folder{"orvel-names-"};
    const fs::path latin = folder / "caf\xE9.oxl";
    std::ofstream(latin) << "x";
    ASSERT_TRUE(Shown(latin).contains(QChar::ReplacementCharacter));
    EXPECT_EQ(LocalFilePath(Shown(latin)), latin);

    // In a folder whose name is not UTF-8 either; a new file there keeps its own name.
    const fs::path depot = folder / "d\xE9p\xF4t";
    fs::create_directories(depot);
    std::ofstream(depot / "caf\xE9.oxl") << "x";
    EXPECT_EQ(LocalFilePath(Shown(depot / "caf\xE9.oxl")), depot / "caf\xE9.oxl");
    EXPECT_EQ(LocalFilePath(Shown(depot / "new.oxl")), depot / "new.oxl");

    // UTF-8 names are their bytes, U+FFFD included when a file has it in its name.
    EXPECT_EQ(LocalFilePath(QString::fromUtf8("/tmp/\u58f0.oxl")), fs::path("/tmp/\u58f0.oxl"));
    const fs::path replacement = depot / "real\uFFFD.oxl";
    std::ofstream(replacement) << "x";
    EXPECT_EQ(LocalFilePath(Shown(replacement)), replacement);
}

// A name that several entries of a folder read as names none of them: it is refused, naming
// the folder and the name, whichever of them has the bytes the name would be written as.
TEST(LocalFilePath, ANameSeveralEntriesReadAsIsRefused)
{
    const TemporaryFolder folder{"orvel-names-"};
    const std::pair<fs::path, fs::path> twins[] = {
        {"x\xE9.oxl", "x\xE8.oxl"},         // two names that are not UTF-8
        {"y\xE9.oxl", "y\uFFFD.oxl"},       // one of them a real U+FFFD
        {"d\xE9/new.oxl", "d\xE8/new.oxl"}, // two folders
    };
    for (const auto& [first, second] : twins) {
        SCOPED_TRACE(first.string());
        for (const fs::path& name : {first, second}) {
            fs::create_directories((folder / name).parent_path());
            std::ofstream(folder / name) << "x";
        }
        const QString shown = Shown(folder / first);
        ASSERT_EQ(shown, Shown(folder / second));
        try {
            const fs::path taken = LocalFilePath(shown);
            ADD_FAILURE() << "taken as " << taken;
        } catch (const EngineError& error) {
            // The first part of the name is where it stops: in the test's folder.
            const std::string message = error.what();
            EXPECT_NE(message.find(Shown(folder).toStdString() + " holds 2 files"), std::string::npos)
                << message;
            EXPECT_NE(message.find('"' + Shown(*first.begin()).toStdString() + '"'), std::string::npos)
                << message;
        }
    }
}

// The file a window opened is written back by its own bytes, however its name is written.
TEST(LocalFilePath, TheFileAWindowOpenedKeepsItsBytes)
{
    const TemporaryFolder folder{"orvel-names-"};
    const fs::path opened = folder / "x\xE9.oxl";
    std::ofstream(opened) << "x";
    std::ofstream(folder / "x\xE8.oxl") << "x";
    EXPECT_EQ(LocalFilePath(Shown(opened), opened), opened);
    EXPECT_EQ(LocalFilePath(Shown(folder / "." / "x\xE9.oxl"), opened), opened);
    EXPECT_THROW(LocalFilePath(Shown(opened), folder / "other.oxl"), EngineError);
    EXPECT_EQ(LocalFilePath(Shown(folder / "new.oxl"), opened), folder / "new.oxl");
}

// A name chosen in a dialog may stand for any entry that reads as it: with the open file's
// namesake beside it, it is refused as at opening, never taken for the open file. The open
// file keeps its bytes where it is the one entry read so, or where none is any more.
TEST(LocalFilePath, AChosenNameIsTheFileChosenOrRefused)
{
    const TemporaryFolder folder{"orvel-names-"};
    const fs::path opened = folder / "x\xE9.oxl";
    const fs::path twin = folder / "x\xE8.oxl";
    const QString shown = Shown(opened);
    ASSERT_EQ(shown, Shown(twin));
    const struct {
        const char* What;
        std::vector<fs::path> Entries;
        fs::path Expected; // empty: refused
    } cases[] = {
        {"the open file and its namesake", {opened, twin}, {}},
        {"the open file and a real U+FFFD", {opened, folder / "x\uFFFD.oxl"}, {}},
        {"the open file alone", {opened}, opened},
        {"the open file removed", {}, opened},
        {"only its namesake left", {twin}, twin},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        for (const auto& entry : fs::directory_iterator(folder))
            fs::remove(entry.path());
        for (const fs::path& entry : c.Entries)
            std::ofstream(entry) << "x";
        if (c.Expected.empty()) {
            try {
                const fs::path taken = ChosenFilePath(shown, opened);
                ADD_FAILURE() << "taken as " << taken;
            } catch (const EngineError& error) {
                const std::string message = error.what();
                EXPECT_NE(message.find(Shown(folder).toStdString() + " holds 2 files shown as \"" +
                                       Shown(opened.filename()).toStdString() + '"'),
                          std::string::npos)
                    << message;
            }
        } else {
            EXPECT_EQ(ChosenFilePath(shown, opened), c.Expected);
        }
    }
    // Any other name is the file it names.
    EXPECT_EQ(ChosenFilePath(Shown(folder / "new.oxl"), opened), folder / "new.oxl");
    EXPECT_EQ(ChosenFilePath(shown, {}), twin);
}

} // namespace
