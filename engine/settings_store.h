#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

// Where the desktop program keeps its settings: organisation, application and the group
// within them that holds every value.
inline constexpr const char* SettingsOrganisation = "Quenby";
inline constexpr const char* SettingsApplication = "Orvel80";
inline constexpr const char* SettingsGroup = "8.0.0.0";

// The program's stored settings: string values by name within the program's settings
// group, names compared without regard to case. The desktop program keeps them with the
// platform's settings service; tests and tools use MemorySettingsStore.
class SettingsStore {
  public:
    virtual ~SettingsStore() = default;
    virtual std::optional<std::string> Read(const std::string& name) const = 0;
    virtual void Write(const std::string& name, const std::string& value) = 0;
};

class MemorySettingsStore : public SettingsStore {
  public:
    std::optional<std::string> Read(const std::string& name) const override;
    void Write(const std::string& name, const std::string& value) override;

  private:
    struct NoCase {
        bool operator()(const std::string& a, const std::string& b) const;
    };
    std::map<std::string, std::string, NoCase> values_;
};

// The folders the program keeps its data in. The machine data folder holds the
// program's lists, their factory copies and backups; the per-user folder the user lists.
struct DataFolders {
    std::filesystem::path UserData;    // the user's application-data folder
    std::filesystem::path MachineData; // shared by every user of the machine
    std::filesystem::path Program;     // where the program itself is installed
};

// Name of the setting that moves the machine data folder away from its default.
inline constexpr const char* MachineDataFolderSetting = "MachineDataFolder";

// The machine data folder: the setting MachineDataFolder when it is stored, else the
// "share" folder beside the program's folder (<prefix>/share for <prefix>/bin).
std::filesystem::path MachineDataFolder(const SettingsStore& settings,
                                        const std::filesystem::path& programFolder);
