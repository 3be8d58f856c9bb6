/*
 * Builds the default StartupServices as lambdas. With ORVEL_HAVE_DATABASES they forward to the
 * databases library, and the region dialog is a real TFMRegionSettings only when the database
 * windows are built as well. Otherwise the region choice is just written out and reported as
 * needing no reload. Without the databases, only the "RegionAll" setting remains: its absence
 * marks the first run, the region service writes it, and the loads and the upgrade do nothing.
 */
#include "app/startup_services.h"

#include "app/language_switch.h"

#include "engine/file_locations.h"
#include "engine/settings_store.h"

#include <QDialog>

#ifdef ORVEL_HAVE_DATABASES
#include "databases/blank_lists.h"
#include "databases/editor_state.h"
#include "databases/load_databases.h"
#include "databases/regions.h"
#include "databases/user_list_setup.h"
#endif
#ifdef ORVEL_HAVE_DATABASE_WINDOWS
#include "databases/windows/region_settings_form.h"
#endif

StartupServices DefaultStartupServices()
{
    StartupServices services;
#ifdef ORVEL_HAVE_DATABASES
    services.InitRegionFilter = [](TEditorState& state, SettingsStore& settings, const std::string& locale) {
        InitRegionFilter(state.Regions, settings, locale);
        // The filter is set up first, and the result reports whether it was the first run.
        return state.Regions.FirstRun;
    };
    services.UpgradeUserDatabaseFiles = [](const TFileLocations& files, const TEditorState& state) {
        // A new user starts from the empty lists the program ships, so the first load finds every file.
        CopyMissingUserLists(files, files.MaterialsFolder / "user");
        UpgradeUserDatabaseFiles(files, state.Regions);
    };
    services.LoadDatabases = [](TLoadedLists& lists, const TFileLocations& files, TEditorState& state) {
        LoadDatabases(lists, files, state.Blank(), state.Regions);
    };
    services.LoadDatabasesAtStart = [](TLoadedLists& lists, const TFileLocations& files, TEditorState& state) {
        // Differs from the plain load only by the start-loads record passed as the last argument.
        LoadDatabases(lists, files, state.Blank(), state.Regions, &state.StartLoads());
    };
#ifdef ORVEL_HAVE_DATABASE_WINDOWS
    services.ShowRegionSettings = [](QWidget* parent, TEditorState& state, SettingsStore& settings,
                                     const TInterfaceTexts& texts, const TProgramOptions& options) {
        TFMRegionSettings dialog(state, settings, texts, parent);
        // The texts are set before exec, so the dialog opens in the chosen language.
        SetLanguageWindowTexts(&dialog, texts, options);
        // True, which asks for a reload, only when the user accepts the dialog.
        return dialog.exec() == QDialog::Accepted;
    };
#else
    services.ShowRegionSettings = [](QWidget*, TEditorState& state, SettingsStore& settings, const TInterfaceTexts&,
                                     const TProgramOptions&) {
        WriteRegionSettings(state.Regions, settings);
        // No dialog is available, so the current regions are stored and nothing needs reloading.
        return false;
    };
#endif
#else
    services.InitRegionFilter = [](TEditorState&, SettingsStore& settings, const std::string&) {
        // The first run is when "RegionAll" has never been stored; the region service below writes
        // it, so the next start is not a first run.
        return !settings.Read("RegionAll").has_value();
    };
    services.UpgradeUserDatabaseFiles = [](const TFileLocations&, const TEditorState&) {};
    services.LoadDatabases = [](TLoadedLists&, const TFileLocations&, TEditorState&) {};
    // The start-up load is the same no-op as the plain load.
    services.LoadDatabasesAtStart = services.LoadDatabases;
    services.ShowRegionSettings = [](QWidget*, TEditorState&, SettingsStore& settings, const TInterfaceTexts&,
                                     const TProgramOptions&) {
        settings.Write("RegionAll", "1");
        return false;
    };
#endif
    return services;
}
