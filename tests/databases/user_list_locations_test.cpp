/*
 * Tests applying a chosen set of user list paths. On success the file locations and the settings
 * store both take the new paths, so a fresh InitFileLocations on the same settings and folders
 * gives back the same choice. When any chosen path cannot hold a list, the call returns a problem
 * and changes neither the locations nor the settings.
 */
#include "database_test_support.h"

#include "databases/user_list_locations.h"

#include <gtest/gtest.h>

TEST(UserListLocations, OkStoresThePathsWhereTheNextStartFindsThem)
{
    ScratchFolder folder;
    MemorySettingsStore settings;
    const DataFolders folders{folder / "user", folder / "machine", folder / "program"};
    TFileLocations files;
    InitFileLocations(files, settings, folders);

    // Index 0 is the user materials file, index 1 is stored under the profile key, and index 3 is
    // the flooring file.
    TUserListLocations chosen = CurrentUserListLocations(files);
    EXPECT_EQ(chosen[0], files.FileLocationUserMaterials);
    chosen[0] = folder / "shared" / "Our Materials.xml"; // need not exist yet
    chosen[3] = folder / "Floors.xml";
    std::vector<double> progress;
    // An empty optional means the paths were applied; the callback was called five times here, and
    // the last value was 0.6.
    EXPECT_FALSE(ApplyUserListLocations(chosen, settings, files, [&](double at) { progress.push_back(at); }));
    EXPECT_EQ(files.FileLocationUserMaterials, chosen[0]);
    EXPECT_EQ(files.FileLocationUserFlooring, chosen[3]);
    EXPECT_EQ(progress.size(), 5u);
    EXPECT_DOUBLE_EQ(progress.back(), 0.6);
    EXPECT_EQ(settings.Read("FileLocationUsermaterials"), chosen[0].string());

    TFileLocations restarted;
    InitFileLocations(restarted, settings, folders);
    EXPECT_EQ(CurrentUserListLocations(restarted), chosen);
}

TEST(UserListLocations, APathThatCannotHoldAListChangesNothing)
{
    ScratchFolder folder;
    MemorySettingsStore settings;
    TFileLocations files;
    InitFileLocations(files, settings, DataFolders{folder / "user", folder / "machine", folder / "program"});
    const TUserListLocations before = CurrentUserListLocations(files);

    // Both an empty path and an existing folder are refused. The valid change to chosen[1] in the
    // same call is not stored either, so nothing is applied unless every path passes.
    for (const std::filesystem::path& bad : {std::filesystem::path(), folder.Path()}) {
        TUserListLocations chosen = before;
        chosen[1] = folder / "Profiles.xml";
        chosen[2] = bad;
        const auto problem = ApplyUserListLocations(chosen, settings, files);
        ASSERT_TRUE(problem.has_value()) << bad;
        EXPECT_EQ(CurrentUserListLocations(files), before);
        EXPECT_FALSE(settings.Read("FileLocationUserProfile").has_value());
    }
    // A file that does not exist yet, in an existing folder, raises no problem.
    EXPECT_FALSE(UserListLocationProblem(folder / "not yet there.xml").has_value());
}
