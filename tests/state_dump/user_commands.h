#pragma once

// What a user does beside pressing a control: opening a project through the Open command
// and its file dialog, and changing program-wide choices in the settings dialog.

#include <QString>

#include <optional>

class TForm1;

// Opens `file` with the Open command, choosing it in the file dialog; true when the
// window took it.
bool OpenProject(TForm1& window, const QString& file);

struct SettingsClicks {
    std::optional<int> Language;      // item of the language group: 0 English .. 7 Hungarian
    std::optional<int> Standard;      // 0 ISO, 1 ASTM
    std::optional<int> Units;         // 0 metric, 1 imperial
    std::optional<int> RainOutput;    // item of the rain output group: 0 power, 1 intensity, 2 pressure
    std::optional<int> RainCriterion; // item of the rain rating group: 0 A-weighted, 1 NC, 2 PNC, 3 NR
};

// Opens the settings dialog from the Tools menu, clicks the items and presses OK.
void ChangeSettings(TForm1& window, const SettingsClicks& clicks);
