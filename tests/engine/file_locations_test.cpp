/*
 * Checks how InitFileLocations derives data file paths from a user folder, a machine folder and
 * stored settings. It also checks how MachineDataFolder chooses the machine folder and how
 * PointListFiles names each list. The fixture gives each test its own temporary root with user,
 * machine and bin folders and an in-memory settings store, and it removes the root before and
 * after the test. The tests cover the default paths, stored overrides used verbatim under
 * case-insensitive names, the sizes summed over the lists, the fallback when no folders are given,
 * and per-list naming that leaves other fields alone.
 */
#include "engine/file_locations.h"
#include "engine/settings_store.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

class FileLocationsTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        // The root is named after the test so tests never share files. remove_all then clears
        // whatever an earlier run left there.
        root_ = fs::temp_directory_path() /
                ("orvel_locations_" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root_);
        // The braces follow DataFolders' member order; the defaults test shows the first entry
        // used as the user folder and the second as the machine folder.
        folders_ = {root_ / "user", root_ / "machine", root_ / "bin"};
    }
    void TearDown() override { fs::remove_all(root_); }

    static void WriteBytes(const fs::path& file, std::size_t count)
    {
        fs::create_directories(file.parent_path());
        // The temporary stream is closed at the end of the statement, so the bytes are on disk
        // before the next initialisation measures them.
        std::ofstream(file, std::ios::binary) << std::string(count, 'x');
    }

    fs::path root_;
    DataFolders folders_;
    MemorySettingsStore settings_;
};

} // namespace

TEST_F(FileLocationsTest, DefaultsFollowTheDataFolders)
{
    TFileLocations l;
    InitFileLocations(l, settings_, folders_);
    const fs::path machine = root_ / "machine" / "Quenby/Orvel80" / "Materials";
    const fs::path user = root_ / "user" / "Quenby/Orvel80" / "Materials";
    // Machine-wide lists and backups sit under the machine folder, while user lists sit under the
    // user folder, each below the same Quenby/Orvel80/Materials path.
    EXPECT_EQ(l.MaterialsFolder, machine);
    EXPECT_EQ(l.UserMaterialsFolder, user);
    EXPECT_EQ(l.BackupFolder, machine / "Back up");
    EXPECT_EQ(l.OrvelStudsFile, machine / "Orvel Studs.xml");
    EXPECT_EQ(l.FileLocationUserAbsorption, user / "User Absorption.xml");
    EXPECT_EQ(l.FileLocationFactoryGlazing, machine / "Program files" / "Factory Glazing.xml");
    EXPECT_EQ(l.FileLocationBackUpOrvelMaterials, machine / "Back up" / "ORVEL Materials Backup.xml");
    EXPECT_EQ(l.FileLocationBackUpUserFlooring, machine / "Back up" / "User Flooring Backup.xml");
    EXPECT_EQ(l.ProgramFilesTotal, 0u);
    EXPECT_EQ(l.UserFilesTotal, 0u);
}

TEST_F(FileLocationsTest, StoredPathsAreUsedExactly)
{
    settings_.Write("FileLocationUserMaterials", "any text at all");
    settings_.Write("fileLocationBackUpOrvelProfile", "/elsewhere/p.xml"); // names ignore case
    TFileLocations l;
    InitFileLocations(l, settings_, folders_);
    EXPECT_EQ(l.FileLocationUserMaterials.string(), "any text at all");
    EXPECT_EQ(l.FileLocationBackUpOrvelProfile.string(), "/elsewhere/p.xml");
    // A setting that was not stored keeps its default path even when other settings are stored.
    EXPECT_EQ(l.FileLocationUserProfile,
              root_ / "user" / "Quenby/Orvel80" / "Materials" / "User Profile.xml");
}

TEST_F(FileLocationsTest, SizesOfExistingListsAreSummed)
{
    TFileLocations probe;
    // This first initialisation only learns the default paths at which to create files. The second
    // one, after the files exist, is the one that measures them.
    InitFileLocations(probe, settings_, folders_);
    WriteBytes(probe.OrvelMaterialsFile, 100);
    WriteBytes(probe.OrvelAbsorptionFile, 23);
    WriteBytes(probe.OrvelCoresFile, 1000); // not one of the five weighed lists
    const fs::path userGlazing = root_ / "moved" / "glazing.xml";
    WriteBytes(userGlazing, 7);
    settings_.Write("FileLocationUserGlazing", userGlazing.string());

    TFileLocations l;
    InitFileLocations(l, settings_, folders_);
    EXPECT_EQ(l.ProgramFileSizes[0], 100u);
    EXPECT_EQ(l.ProgramFileSizes[4], 23u);
    // 100 + 23 = 123; the 1000-byte cores file is not counted.
    EXPECT_EQ(l.ProgramFilesTotal, 123u);
    // A stored path is weighed too: the 7-byte glazing list outside the default folder counts as
    // user list 2.
    EXPECT_EQ(l.UserFileSizes[2], 7u);
    EXPECT_EQ(l.UserFilesTotal, 7u);
}

TEST_F(FileLocationsTest, AMissingFolderKeepsTheFieldAsItWas)
{
    TFileLocations l;
    InitFileLocations(l, settings_, DataFolders{});
    // With no folders given, the machine root is whatever CommonAppData already holds: empty at
    // first, which gives this relative path.
    EXPECT_EQ(l.MaterialsFolder, fs::path("Quenby/Orvel80") / "Materials");
    l.CommonAppData = "/kept";
    InitFileLocations(l, settings_, DataFolders{});
    EXPECT_EQ(l.MaterialsFolder, fs::path("/kept/Quenby/Orvel80/Materials"));
}

TEST(MachineDataFolder, StoredSettingElseShareBesideTheProgram)
{
    MemorySettingsStore settings;
    // The default is the share folder beside the program's folder; a trailing slash on the program
    // folder gives the same result.
    EXPECT_EQ(MachineDataFolder(settings, "/opt/orvel/bin"), fs::path("/opt/orvel/share"));
    EXPECT_EQ(MachineDataFolder(settings, "/opt/orvel/bin/"), fs::path("/opt/orvel/share"));
    settings.Write(MachineDataFolderSetting, "/srv/orvel");
    // A stored setting overrides the folder derived from the program path.
    EXPECT_EQ(MachineDataFolder(settings, "/opt/orvel/bin"), fs::path("/srv/orvel"));
}

TEST(PointListFiles, NamesEachListInItsFolderAndLeavesTheOtherPaths)
{
    TFileLocations l;
    l.FileLocationFactoryGlazing = "/factory/glazing.xml";
    PointListFiles(l, "/program", "/user");
    EXPECT_EQ(l.OrvelMaterialsFile, fs::path("/program/Orvel Materials.xml"));
    EXPECT_EQ(l.OrvelFlooringFile, fs::path("/program/Orvel Flooring.xml"));
    EXPECT_EQ(l.OrvelCoresFile, fs::path("/program/Orvel Cores.xml"));
    EXPECT_EQ(l.FileLocationUserProfile, fs::path("/user/User Profile.xml"));
    EXPECT_EQ(l.FileLocationUserAbsorption, fs::path("/user/User Absorption.xml"));
    // Fields that PointListFiles does not name keep their values: the factory glazing path set
    // earlier survives, and unnamed paths stay empty.
    EXPECT_EQ(l.FileLocationFactoryGlazing, fs::path("/factory/glazing.xml"));
    EXPECT_TRUE(l.MaterialsFolder.empty());
    EXPECT_TRUE(l.OrvelConnectionsFile.empty());
}
