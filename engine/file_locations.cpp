#include "engine/file_locations.h"

#include <system_error>
#include <utility>

namespace {

using Path = std::filesystem::path;

std::uint32_t FileSize(const Path& file)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return 0;
    const auto size = std::filesystem::file_size(file, error);
    return error ? 0 : static_cast<std::uint32_t>(size & 0xFFFFFFFFu);
}

} // namespace

void InitFileLocations(TFileLocations& l, const SettingsStore& settings, const DataFolders& folders)
{
    l.DataFolder = OrvelDataFolder;
    if (!folders.UserData.empty())
        l.UserAppData = folders.UserData;
    if (!folders.MachineData.empty())
        l.CommonAppData = folders.MachineData;

    l.UserMaterialsFolder = l.UserAppData / l.DataFolder / "Materials";
    l.MaterialsFolder = l.CommonAppData / l.DataFolder / "Materials";
    l.BackupFolder = l.MaterialsFolder / "Back up";

    l.OrvelMaterialsFile = l.MaterialsFolder / "Orvel Materials.xml";
    l.OrvelProfileFile = l.MaterialsFolder / "Orvel Profile.xml";
    l.OrvelGlazingFile = l.MaterialsFolder / "Orvel Glazing.xml";
    l.OrvelFlooringFile = l.MaterialsFolder / "Orvel Flooring.xml";
    l.OrvelAbsorptionFile = l.MaterialsFolder / "Orvel Absorption.xml";
    l.OrvelCoresFile = l.MaterialsFolder / "Orvel Cores.xml";
    l.OrvelConnectionsFile = l.MaterialsFolder / "Orvel Connections.xml";
    l.OrvelStudsFile = l.MaterialsFolder / "Orvel Studs.xml";

    const Path factory = l.MaterialsFolder / "Program files";
    const std::pair<const char*, std::pair<Path*, Path>> settable[] = {
        {"FileLocationUserMaterials",
         {&l.FileLocationUserMaterials, l.UserMaterialsFolder / "User Materials.xml"}},
        {"FileLocationUserProfile", {&l.FileLocationUserProfile, l.UserMaterialsFolder / "User Profile.xml"}},
        {"FileLocationUserGlazing", {&l.FileLocationUserGlazing, l.UserMaterialsFolder / "User Glazing.xml"}},
        {"FileLocationUserFlooring",
         {&l.FileLocationUserFlooring, l.UserMaterialsFolder / "User Flooring.xml"}},
        {"FileLocationUserAbsorption",
         {&l.FileLocationUserAbsorption, l.UserMaterialsFolder / "User Absorption.xml"}},
        {"FileLocationFactoryMaterials",
         {&l.FileLocationFactoryMaterials, factory / "Factory Materials.xml"}},
        {"FileLocationFactoryProfile", {&l.FileLocationFactoryProfile, factory / "Factory Profile.xml"}},
        {"FileLocationFactoryGlazing", {&l.FileLocationFactoryGlazing, factory / "Factory Glazing.xml"}},
        {"FileLocationFactoryFlooring", {&l.FileLocationFactoryFlooring, factory / "Factory Flooring.xml"}},
        {"FileLocationFactoryAbsorption",
         {&l.FileLocationFactoryAbsorption, factory / "Factory Absorption.xml"}},
        {"FileLocationBackUpUserMaterials",
         {&l.FileLocationBackUpUserMaterials, l.BackupFolder / "User Materials Backup.xml"}},
        {"FileLocationBackUpOrvelMaterials",
         {&l.FileLocationBackUpOrvelMaterials, l.BackupFolder / "ORVEL Materials Backup.xml"}},
        {"FileLocationBackUpUserProfile",
         {&l.FileLocationBackUpUserProfile, l.BackupFolder / "User Profile Backup.xml"}},
        {"FileLocationBackUpOrvelProfile",
         {&l.FileLocationBackUpOrvelProfile, l.BackupFolder / "ORVEL Profile Backup.xml"}},
        {"FileLocationBackUpUserGlazing",
         {&l.FileLocationBackUpUserGlazing, l.BackupFolder / "User Glazing Backup.xml"}},
        {"FileLocationBackUpOrvelGlazing",
         {&l.FileLocationBackUpOrvelGlazing, l.BackupFolder / "ORVEL Glazing Backup.xml"}},
        {"FileLocationBackUpUserFlooring",
         {&l.FileLocationBackUpUserFlooring, l.BackupFolder / "User Flooring Backup.xml"}},
        {"FileLocationBackUpOrvelFlooring",
         {&l.FileLocationBackUpOrvelFlooring, l.BackupFolder / "ORVEL Flooring Backup.xml"}},
        {"FileLocationBackUpUserAbsorption",
         {&l.FileLocationBackUpUserAbsorption, l.BackupFolder / "User Absorption Backup.xml"}},
        {"FileLocationBackUpOrvelAbsorption",
         {&l.FileLocationBackUpOrvelAbsorption, l.BackupFolder / "ORVEL Absorption Backup.xml"}},
    };
    for (const auto& [name, target] : settable) {
        const auto stored = settings.Read(name);
        *target.first = stored ? Path(*stored) : target.second;
    }

    const Path* programLists[] = {&l.OrvelMaterialsFile, &l.OrvelProfileFile, &l.OrvelGlazingFile,
                                  &l.OrvelFlooringFile, &l.OrvelAbsorptionFile};
    const Path* userLists[] = {&l.FileLocationUserMaterials, &l.FileLocationUserProfile,
                               &l.FileLocationUserGlazing, &l.FileLocationUserFlooring,
                               &l.FileLocationUserAbsorption};
    l.ProgramFilesTotal = 0;
    l.UserFilesTotal = 0;
    for (std::size_t i = 0; i < 5; ++i) {
        l.ProgramFileSizes[i] = FileSize(*programLists[i]);
        l.UserFileSizes[i] = FileSize(*userLists[i]);
        l.ProgramFilesTotal += l.ProgramFileSizes[i];
        l.UserFilesTotal += l.UserFileSizes[i];
    }
}
