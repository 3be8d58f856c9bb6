/*
 * Keeps settings in memory under names compared without regard to case, and finds the machine data
 * folder, either from a stored setting or from the program's folder.
 */
#include "engine/settings_store.h"

#include <algorithm>
#include <cctype>

// Orders names by their lowercased bytes, so "Volume" and "VOLUME" are the same key; each byte is
// passed to tolower as unsigned char.
bool MemorySettingsStore::NoCase::operator()(const std::string& a, const std::string& b) const
{
    return std::lexicographical_compare(
        a.begin(), a.end(), b.begin(), b.end(),
        [](unsigned char x, unsigned char y) { return std::tolower(x) < std::tolower(y); });
}

std::optional<std::string> MemorySettingsStore::Read(const std::string& name) const
{
    if (const auto it = values_.find(name); it != values_.end())
        return it->second;
    return std::nullopt;
}

void MemorySettingsStore::Write(const std::string& name, const std::string& value)
{
    // Writing a name that matches a stored one apart from case replaces its value but keeps the
    // spelling stored first.
    values_[name] = value;
}

std::filesystem::path MachineDataFolder(const SettingsStore& settings,
                                        const std::filesystem::path& programFolder)
{
    // A stored value that is empty counts as not set.
    if (const auto stored = settings.Read(MachineDataFolderSetting); stored && !stored->empty())
        return *stored;
    if (programFolder.empty())
        return {};
    std::filesystem::path folder = programFolder;
    // Example: "/usr/bin/" has no filename, so it becomes "/usr/bin", and its parent gives
    // "/usr/share"; "/opt/x/bin" gives "/opt/x/share" directly.
    if (!folder.has_filename()) // "/usr/bin/"
        folder = folder.parent_path();
    return folder.parent_path() / "share";
}
