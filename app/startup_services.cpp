#include "app/startup_services.h"

#include "engine/settings_store.h"

#ifdef ORVEL_HAVE_DATABASES
#include "databases/load_databases.h"
#include "databases/regions.h"
#endif

StartupServices DefaultStartupServices()
{
    StartupServices services;
#ifdef ORVEL_HAVE_DATABASES
    services.InitRegionFilter = [](SettingsStore& settings, const std::string& locale) {
        InitRegionFilter(settings, locale);
        return RegionFirstRun;
    };
    services.UpgradeUserDatabaseFiles = [] { UpgradeUserDatabaseFiles(); };
    services.LoadDatabases = [] { LoadDatabases(); };
    // Until the region dialog exists the first run keeps the region of the locale.
    services.ShowRegionSettings = [](QWidget*, SettingsStore& settings) {
        WriteRegionSettings(settings);
        return false;
    };
#else
    services.InitRegionFilter = [](SettingsStore& settings, const std::string&) {
        return !settings.Read("RegionAll").has_value();
    };
    services.UpgradeUserDatabaseFiles = [] {};
    services.LoadDatabases = [] {};
    services.ShowRegionSettings = [](QWidget*, SettingsStore& settings) {
        settings.Write("RegionAll", "1");
        return false;
    };
#endif
    return services;
}
