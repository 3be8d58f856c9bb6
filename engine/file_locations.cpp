/*
 * Works out every database file path from the application-data folders and the stored settings.
 * The Lists table pairs each of the five list kinds with member pointers into TFileLocations, so
 * one loop fills every kind's paths and sizes. InitFileLocations builds the folders first and then
 * calls PointListFiles. After that it lets stored settings override the user, factory and backup
 * paths, and finally measures the files.
 */
#include "engine/file_locations.h"

#include <iterator>
#include <string>
#include <system_error>

namespace {

using Path = std::filesystem::path;
using L = TFileLocations;

// The five lists the materials editor keeps, in the order of the size arrays, with the
// fields that hold each one's files.
struct TListFields {
    const char* Kind; // names the files and the settings: "User <Kind>.xml", "FileLocationUser<Kind>"
    // Member pointers applied as l.*list.User, so the loop needs no code for each kind.
    Path L::*Program;
    Path L::*User;
    Path L::*Factory;
    Path L::*UserBackUp;
    Path L::*OrvelBackUp;
};

// This order is the index into ProgramFileSizes and UserFileSizes.
constexpr TListFields Lists[] = {
    {"Materials", &L::OrvelMaterialsFile, &L::FileLocationUserMaterials, &L::FileLocationFactoryMaterials,
     &L::FileLocationBackUpUserMaterials, &L::FileLocationBackUpOrvelMaterials},
    {"Profile", &L::OrvelProfileFile, &L::FileLocationUserProfile, &L::FileLocationFactoryProfile,
     &L::FileLocationBackUpUserProfile, &L::FileLocationBackUpOrvelProfile},
    {"Glazing", &L::OrvelGlazingFile, &L::FileLocationUserGlazing, &L::FileLocationFactoryGlazing,
     &L::FileLocationBackUpUserGlazing, &L::FileLocationBackUpOrvelGlazing},
    {"Flooring", &L::OrvelFlooringFile, &L::FileLocationUserFlooring, &L::FileLocationFactoryFlooring,
     &L::FileLocationBackUpUserFlooring, &L::FileLocationBackUpOrvelFlooring},
    {"Absorption", &L::OrvelAbsorptionFile, &L::FileLocationUserAbsorption, &L::FileLocationFactoryAbsorption,
     &L::FileLocationBackUpUserAbsorption, &L::FileLocationBackUpOrvelAbsorption},
};

// Gives 0 for a missing path, a non-regular file or any error. The size keeps its low 32 bits
// only, so a file 10 bytes over 4 GiB reports 10.
std::uint32_t FileSize(const Path& file)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        return 0;
    const auto size = std::filesystem::file_size(file, error);
    return error ? 0 : static_cast<std::uint32_t>(size & 0xFFFFFFFFu);
}

// The stored setting `name` when there is one, used unchanged, else `fallback`.
Path StoredOr(const SettingsStore& settings, const std::string& name, const Path& fallback)
{
    const auto stored = settings.Read(name);
    return stored ? Path(*stored) : fallback;
}

} // namespace

void InitFileLocations(TFileLocations& l, const SettingsStore& settings, const DataFolders& folders)
{
    // DataFolder is always reset; the two base folders change only when given.
    l.DataFolder = OrvelDataFolder;
    if (!folders.UserData.empty())
        l.UserAppData = folders.UserData;
    if (!folders.MachineData.empty())
        l.CommonAppData = folders.MachineData;

    l.UserMaterialsFolder = l.UserAppData / l.DataFolder / "Materials";
    l.MaterialsFolder = l.CommonAppData / l.DataFolder / "Materials";
    l.BackupFolder = l.MaterialsFolder / "Back up";

    // Must run before the loop, whose default for each user path is the one set here.
    PointListFiles(l, l.MaterialsFolder, l.UserMaterialsFolder);
    l.OrvelConnectionsFile = l.MaterialsFolder / "Orvel Connections.xml";
    l.OrvelStudsFile = l.MaterialsFolder / "Orvel Studs.xml";

    const Path factory = l.MaterialsFolder / "Program files";
    // The totals are reset because the loop adds to them; a second call would otherwise double
    // them.
    l.ProgramFilesTotal = 0;
    l.UserFilesTotal = 0;
    for (std::size_t i = 0; i < std::size(Lists); ++i) {
        const TListFields& list = Lists[i];
        const std::string kind = list.Kind;
        // The field is its own fallback, so a stored setting replaces the path from PointListFiles
        // and no setting keeps it.
        l.*list.User = StoredOr(settings, "FileLocationUser" + kind, l.*list.User);
        l.*list.Factory =
            StoredOr(settings, "FileLocationFactory" + kind, factory / ("Factory " + kind + ".xml"));
        l.*list.UserBackUp = StoredOr(settings, "FileLocationBackUpUser" + kind,
                                      l.BackupFolder / ("User " + kind + " Backup.xml"));
        l.*list.OrvelBackUp = StoredOr(settings, "FileLocationBackUpOrvel" + kind,
                                       l.BackupFolder / ("ORVEL " + kind + " Backup.xml"));
        // Sizes are taken after the overrides, so they belong to the paths in use; program paths
        // have no setting of their own.
        l.ProgramFileSizes[i] = FileSize(l.*list.Program);
        l.UserFileSizes[i] = FileSize(l.*list.User);
        l.ProgramFilesTotal += l.ProgramFileSizes[i];
        l.UserFilesTotal += l.UserFileSizes[i];
    }
}

// Sets the program and user paths of the five kinds and the cores file; the connections and studs
// files are left as they are.
void PointListFiles(TFileLocations& l, const Path& program, const Path& user)
{
    for (const TListFields& list : Lists) {
        const std::string kind = list.Kind;
        l.*list.Program = program / ("Orvel " + kind + ".xml");
        l.*list.User = user / ("User " + kind + ".xml");
    }
    l.OrvelCoresFile = program / "Orvel Cores.xml";
}
