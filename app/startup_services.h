#pragma once

// What start-up asks of the materials databases: the region filter, the upgrade of old
// user lists, loading every list and the first run's region dialog. The program uses the
// databases library; tests replace single services to watch or stub them.

#include <functional>
#include <string>

class QWidget;
class SettingsStore;
struct TEditorState;
struct TFileLocations;
struct TInterfaceTexts;
struct TLoadedLists;
struct TProgramOptions;

struct StartupServices {
    // Reads the region filter of the editor state, or derives it from the locale; true on
    // the first run (no region settings stored yet).
    std::function<bool(TEditorState&, SettingsStore&, const std::string& locale)> InitRegionFilter;
    // Adds the viewed regions of the editor state to the records of the old user lists the
    // locations name.
    std::function<void(const TFileLocations&, const TEditorState&)> UpgradeUserDatabaseFiles;
    // Fills the lists from the list files the locations name (the editor state gives the
    // default records).
    std::function<void(TLoadedLists&, const TFileLocations&, TEditorState&)> LoadDatabases;
    // The same for the loads of the start: when the window is made and, at a first start,
    // again after the region choice. The user is told of a list file that cannot be read
    // once per start.
    std::function<void(TLoadedLists&, const TFileLocations&, TEditorState&)> LoadDatabasesAtStart;
    // Shows the region settings dialog modally in the words of the texts given, in the
    // language of the options; true when the databases must be reloaded.
    std::function<bool(QWidget* parent, TEditorState&, SettingsStore&, const TInterfaceTexts&, const TProgramOptions&)>
        ShowRegionSettings;
};

// The services of the databases library as far as it provides them.
StartupServices DefaultStartupServices();
