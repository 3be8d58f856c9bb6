#include "widgets/local_file_path.h"

#include "tests/fixtures/temporary_folder.h"

#include <QByteArray>
#include <QFile>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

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
    const fs::path replacement = folder / "caf\uFFFD.oxl";
    std::ofstream(replacement) << "x";
    EXPECT_EQ(LocalFilePath(Shown(latin)), replacement);
    fs::remove(replacement);

    // Two names that read alike: neither is taken for the other.
    std::ofstream(folder / "caf\xE8.oxl") << "x";
    EXPECT_EQ(LocalFilePath(Shown(latin)), replacement);
}

} // namespace
