#pragma once

// The user-list locations dialog: the five user list files, each with a "..." button
// that chooses another file. OK makes the paths current, keeps them in the settings
// for later starts and reloads the databases behind the progress window.

#include "databases/windows/database_reload.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <array>
#include <functional>
#include <optional>

class SettingsStore;
struct TFileLocations;

class TFMMaterialsUserLists : public QDialog {
    Q_OBJECT
  public:
    // OK makes the chosen paths the user files of `files`.
    TFMMaterialsUserLists(SettingsStore& settings, TFileLocations& files, const TInterfaceTexts& texts,
                          QWidget* parent = nullptr);

    void SetTexts();

    // The file chooser of the "..." buttons (the platform's unless replaced): the chosen
    // path, or nothing when the user cancelled. `start` is the file it opens on.
    std::function<std::optional<QString>(const QString& start)> ChooseFile;
    // What the reload after OK refreshes (the main window's lists and construction).
    TReloadSteps ReloadSteps;

    // In page order: materials, profiles, glazing, floor coverings, absorbers.
    std::array<QLabel*, 5> Labels{};       // LBUserInsulation, LBUserProfile, ...
    std::array<QLineEdit*, 5> Edits{};     // EDUserInsulation, EDUserProfile, ...
    std::array<QToolButton*, 5> Buttons{}; // SBUserInsulationDialog, ...
    QPushButton* BTOk;
    QPushButton* BTCancel;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void ChooseClick(std::size_t kind);
    void BTOkClick();

    SettingsStore& settings_;
    TFileLocations& files_;
    const TInterfaceTexts& texts_;
};
