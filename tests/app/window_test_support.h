#pragma once

#include "app/main_window.h"
#include "app/orvel_state.h"
#include "widgets/message_box.h"
#include "app/message_box_notifier.h"
#include "app/startup_services.h"

#include "engine/settings_store.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <string>

// Records every message box instead of showing it.
class RecordingMessages : public MessageBoxes {
  public:
    RecordingMessages() { previous_ = SetMessages(this); }
    ~RecordingMessages() override { SetMessages(previous_); }
    void Information(QWidget*, const QString&, const QString& text) override { Shown << text; }
    void Error(QWidget*, const QString&, const QString& text) override { Shown << text; }
    bool Question(QWidget*, const QString&, const QString& text) override
    {
        Shown << text;
        return Answer;
    }
    // The question before unsaved changes are lost: counted apart from the other boxes.
    SaveChoice SaveChanges(QWidget*, const QString&, const QString& text) override
    {
        ++SaveQuestions;
        Asked << text;
        return SaveAnswer;
    }
    // A dialog no test plays: left at once, as by its Cancel button.
    int Run(QDialog& dialog) override
    {
        Dialogs << dialog.objectName();
        Asked << dialog.objectName();
        return QDialog::Rejected;
    }
    QStringList Shown;
    QStringList Dialogs;
    // The save questions and the dialogs, in the order they came.
    QStringList Asked;
    bool Answer = true;
    int SaveQuestions = 0;
    SaveChoice SaveAnswer = SaveChoice::Discard;

  private:
    MessageBoxes* previous_ = nullptr;
};

// Start-up services that count what start-up asks for; the lists are filled by `load`.
struct CountingServices {
    int RegionDialogs = 0;
    int Loads = 0;
    int Upgrades = 0;
    std::function<void(TLoadedLists&)> Load = [](TLoadedLists&) {};

    StartupServices Services()
    {
        StartupServices s;
        s.InitRegionFilter = [](TEditorState&, SettingsStore& settings, const std::string&) {
            return !settings.Read("RegionAll").has_value();
        };
        s.UpgradeUserDatabaseFiles = [this](const TFileLocations&, const TEditorState&) { ++Upgrades; };
        s.LoadDatabases = [this](TLoadedLists& lists, const TFileLocations&, TEditorState&) {
            ++Loads;
            Load(lists);
        };
        s.LoadDatabasesAtStart = s.LoadDatabases;
        s.ShowRegionSettings = [this](QWidget*, TEditorState&, SettingsStore& settings, const TInterfaceTexts&,
                                      const TProgramOptions&) {
            ++RegionDialogs;
            settings.Write("RegionAll", "1");
            return true;
        };
        return s;
    }
};

// The bytes of `file`, or none when it cannot be read.
QByteArray Contents(const QString& file);

// Fills `lists` with a few materials, glazings, cores and absorbers.
void FillSmallDatabase(TLoadedLists& lists);
// Empties `lists` (slot 0 keeps the default record).
void ClearDatabase(TLoadedLists& lists);

// Applies interface language `language` as the settings dialog does: the state's options
// take it first, then the texts, the main window open on `state` and the windows it owns
// follow.
void SwitchLanguage(TOrvelState& state, std::uint8_t language);
