/*
 * Copies the shipped template lists into those of the five user-list locations that are set but
 * hold no file yet. Each target is paired with its template's file name. A target is skipped when
 * it is empty, when it already exists, or when its template is not a regular file. Errors only
 * land in a std::error_code and are not reported, so a failed copy leaves that location without a
 * file.
 */
#include "databases/user_list_setup.h"

#include <system_error>
#include <utility>

void CopyMissingUserLists(const TFileLocations& files, const std::filesystem::path& templates)
{
    const std::pair<const std::filesystem::path*, const char*> lists[] = {
        {&files.FileLocationUserMaterials, "User Materials.xml"},
        {&files.FileLocationUserProfile, "User Profile.xml"},
        {&files.FileLocationUserGlazing, "User Glazing.xml"},
        {&files.FileLocationUserFlooring, "User Flooring.xml"},
        {&files.FileLocationUserAbsorption, "User Absorption.xml"}};
    for (const auto& [target, name] : lists) {
        std::error_code error;
        // The error_code overload of exists returns false when the check fails, so a location that
        // cannot be examined is treated as missing and a copy is tried.
        if (target->empty() || std::filesystem::exists(*target, error))
            continue;
        const std::filesystem::path source = templates / name;
        if (!std::filesystem::is_regular_file(source, error))
            continue;
        // copy_file fails when the target's folder is missing; create_directories does nothing
        // when it already exists.
        std::filesystem::create_directories(target->parent_path(), error);
        // skip_existing keeps a file that appeared between the exists check and the copy.
        std::filesystem::copy_file(source, *target, std::filesystem::copy_options::skip_existing, error);
    }
}
