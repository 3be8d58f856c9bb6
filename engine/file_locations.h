#pragma once

#include "engine/settings_store.h"

#include <array>
#include <cstdint>
#include <filesystem>

// Where the database lists live: the program's own lists, their factory copies and
// backups in the machine data folder, the user lists in the user's data folder.
struct TFileLocations {
    std::filesystem::path DataFolder; // relative: "Quenby/Orvel80"
    std::filesystem::path UserAppData;
    std::filesystem::path CommonAppData;
    std::filesystem::path UserMaterialsFolder;
    std::filesystem::path MaterialsFolder;
    std::filesystem::path BackupFolder;

    std::filesystem::path OrvelMaterialsFile;
    std::filesystem::path OrvelProfileFile;
    std::filesystem::path OrvelGlazingFile;
    std::filesystem::path OrvelFlooringFile;
    std::filesystem::path OrvelAbsorptionFile;
    std::filesystem::path OrvelCoresFile;
    std::filesystem::path OrvelConnectionsFile;
    std::filesystem::path OrvelStudsFile;

    std::filesystem::path FileLocationUserMaterials;
    std::filesystem::path FileLocationUserProfile;
    std::filesystem::path FileLocationUserGlazing;
    std::filesystem::path FileLocationUserFlooring;
    std::filesystem::path FileLocationUserAbsorption;

    std::filesystem::path FileLocationFactoryMaterials;
    std::filesystem::path FileLocationFactoryProfile;
    std::filesystem::path FileLocationFactoryGlazing;
    std::filesystem::path FileLocationFactoryFlooring;
    std::filesystem::path FileLocationFactoryAbsorption;

    std::filesystem::path FileLocationBackUpUserMaterials;
    std::filesystem::path FileLocationBackUpOrvelMaterials;
    std::filesystem::path FileLocationBackUpUserProfile;
    std::filesystem::path FileLocationBackUpOrvelProfile;
    std::filesystem::path FileLocationBackUpUserGlazing;
    std::filesystem::path FileLocationBackUpOrvelGlazing;
    std::filesystem::path FileLocationBackUpUserFlooring;
    std::filesystem::path FileLocationBackUpOrvelFlooring;
    std::filesystem::path FileLocationBackUpUserAbsorption;
    std::filesystem::path FileLocationBackUpOrvelAbsorption;

    // Sizes in bytes (low 32 bits) of the five program and the five user lists, in the
    // order materials, profile, glazing, flooring, absorption; 0 for a missing file.
    // The materials editor weighs its progress by them.
    std::array<std::uint32_t, 5> ProgramFileSizes{};
    std::array<std::uint32_t, 5> UserFileSizes{};
    std::uint64_t ProgramFilesTotal = 0;
    std::uint64_t UserFilesTotal = 0;
};

// The data folder relative to the application-data folders.
inline constexpr const char* OrvelDataFolder = "Quenby/Orvel80";

// Fills every path and the list sizes. A folder of `folders` that is empty leaves the
// matching field as it was. Each user, factory and backup path is the stored setting of
// the field's name when there is one, used unchanged, else its default.
void InitFileLocations(TFileLocations& locations, const SettingsStore& settings, const DataFolders& folders);

// Points the list files at the program's lists in `program` and the user's lists in `user`,
// named as the program names them ("Orvel Glazing.xml", "User Glazing.xml"); the other
// paths stay as they are.
void PointListFiles(TFileLocations& locations, const std::filesystem::path& program,
                    const std::filesystem::path& user);
