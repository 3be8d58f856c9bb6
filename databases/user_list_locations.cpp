/*
 * Maps the five user-list paths between the file locations, the settings store and the locations
 * dialog. CurrentUserListLocations reads the paths out of the file locations.
 * ApplyUserListLocations first checks every path with UserListLocationProblem. Only when all of
 * them pass does it write them into the file locations and then into the settings. Index i means
 * the same list in TUserListLocations, UserFiles and UserListLocationSettings, so the three orders
 * must stay aligned.
 */
#include "databases/user_list_locations.h"

#include <system_error>

const std::array<const char*, 5> UserListLocationSettings = {
    "FileLocationUsermaterials", "FileLocationUserProfile", "FileLocationUserGlazing",
    "FileLocationUserFlooring", "FileLocationUserAbsorption"};

namespace {

// Returns pointers into the caller's TFileLocations so the apply loop can assign by index; the
// order must match UserListLocationSettings and CurrentUserListLocations.
std::array<std::filesystem::path*, 5> UserFiles(TFileLocations& files)
{
    return {&files.FileLocationUserMaterials, &files.FileLocationUserProfile, &files.FileLocationUserGlazing,
            &files.FileLocationUserFlooring, &files.FileLocationUserAbsorption};
}

} // namespace

TUserListLocations CurrentUserListLocations(const TFileLocations& files)
{
    return {files.FileLocationUserMaterials, files.FileLocationUserProfile, files.FileLocationUserGlazing,
            files.FileLocationUserFlooring, files.FileLocationUserAbsorption};
}

std::optional<std::string> UserListLocationProblem(const std::filesystem::path& path)
{
    if (path.empty())
        return std::string("No file is given for a user list.");
    std::error_code error;
    // The error_code overload reports a failed check through `error` instead of throwing and
    // returns false, so a path that cannot be examined is not treated as a folder and passes.
    if (std::filesystem::is_directory(path, error))
        return path.string() + " is a folder, not a list file.";
    return std::nullopt;
}

std::optional<std::string> ApplyUserListLocations(const TUserListLocations& locations,
                                                  SettingsStore& settings, TFileLocations& files,
                                                  const std::function<void(double)>& written)
{
    // Every path is checked before anything is assigned, so a rejected set leaves both the file
    // locations and the settings untouched.
    for (const std::filesystem::path& path : locations)
        if (auto problem = UserListLocationProblem(path))
            return problem;
    const auto targets = UserFiles(files);
    for (std::size_t i = 0; i < targets.size(); ++i)
        *targets[i] = locations[i];
    // The callback hears 0.2 + 0.1·i: about 0.2 after the first setting is written and 0.6 after
    // the fifth.
    for (std::size_t i = 0; i < targets.size(); ++i) {
        settings.Write(UserListLocationSettings[i], locations[i].string());
        if (written)
            written(0.2 + 0.1 * static_cast<double>(i));
    }
    return std::nullopt;
}
