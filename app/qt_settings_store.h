#pragma once

#include "engine/settings_store.h"

#include <QString>

#include <memory>

class QSettings;

// The program's settings kept by QSettings under the organisation, application and
// group of the program. Value names are compared without regard to case: a value is
// read and rewritten under the spelling it was first stored with, whatever the case
// the caller uses.
class QtSettingsStore : public SettingsStore {
  public:
    // The user's settings of the program.
    QtSettingsStore();
    // Settings kept in an INI file of their own (tests, portable use).
    explicit QtSettingsStore(const QString& iniFile);
    ~QtSettingsStore() override;

    std::optional<std::string> Read(const std::string& name) const override;
    void Write(const std::string& name, const std::string& value) override;
    // Writes pending changes to their file.
    void Sync();

  private:
    QString StoredKey(const std::string& name) const;
    std::unique_ptr<QSettings> settings_;
};

// The data folders of this machine: the user's application-data folder, the machine
// folder (the setting MachineDataFolder, else "share" beside the program) and the
// program's own folder.
DataFolders QtDataFolders(const SettingsStore& settings);
