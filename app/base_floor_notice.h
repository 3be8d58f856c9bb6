#pragma once

// The notice that the base floor changed between heavy and light weight, and the floor
// covering list with it; its box decides whether it is shown again.

#include "engine/interface_texts.h"

#include <QDialog>

#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class SettingsStore;

// The stored setting: whether the notice is shown when the base floor changes class.
inline constexpr const char* ShowMessageChangeBaseFloorWarningSetting = "ShowMessageChangeBaseFloorWarning";

class TFMChangeBaseFloorType : public QDialog {
    Q_OBJECT
  public:
    TFMChangeBaseFloorType(SettingsStore& settings, const TInterfaceTexts& texts, QWidget* parent = nullptr);
    // Stores the box's state at once.
    void CBAlwaysShowClick();

    QLabel* LBChangeBaseFloorHeading = nullptr;
    QLabel* LBChangeBaseFloorMessage = nullptr;
    QCheckBox* CBAlwaysShow = nullptr;
    QPushButton* BTOk = nullptr;

  private:
    SettingsStore& settings_;
};

// Shows the notice through `run` (modally when none is given).
void RunBaseFloorNotice(QWidget* parent, SettingsStore& settings, const TInterfaceTexts& texts,
                        const std::function<int(QDialog&)>& run = {});
