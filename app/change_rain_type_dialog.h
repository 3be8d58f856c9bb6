#pragma once

// The question shown before the rain type of a roof changes between natural rain and
// laboratory rainfall, with the user's choice to stop being asked.

#include "engine/display_units.h"
#include "engine/interface_texts.h"
#include "engine/program_state.h"

#include <QDialog>

#include <cstdint>
#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;
class SettingsStore;

// The stored setting: whether the question is shown before a change.
inline constexpr const char* ShowMessageChangeRainTypeSetting = "ShowMessageChangeRainType";

class TFmChangeRainType : public QDialog {
    Q_OBJECT
  public:
    TFmChangeRainType(SettingsStore& settings, const TInterfaceTexts& texts, QWidget* parent = nullptr);

    // Texts for a change away from `typeOfRain` (0 natural rain, 1 laboratory rainfall);
    // the box "Always show this message" checked again.
    void FormActivate(std::uint8_t typeOfRain, const TDisplayUnits& units);
    void ChangeRainButtonClick();
    void DontChangeRainButtonClick();
    // Stores the box's state at once; unchecked, the change is confirmed and cannot be
    // declined any more.
    void AlwaysShowCheckBoxClick();
    // The user's answer so far: whether the rain type is to change.
    bool Confirmed() const { return confirmed_; }

    QLabel* ConfirmChangeRainTypeLabel = nullptr;
    QLabel* ConfirmChangeRainTypeLabel2 = nullptr;
    QCheckBox* AlwaysShowCheckBox = nullptr;
    QLabel* CheckBoxAdditionalNote = nullptr;
    QPushButton* ChangeRainButton = nullptr;
    QPushButton* DontChangeRainButton = nullptr;

  private:
    SettingsStore& settings_;
    const TInterfaceTexts& texts_;
    bool confirmed_ = true;
};

// Shows a prepared dialog; the default runs it modally.
using ShowRainTypeDialog = std::function<void(TFmChangeRainType& dialog)>;

// Asks with the dialog, in the language of `options`, whether the rain type is to change
// from `typeOfRain`. Returns true unless the user chose "Do not change".
bool ShowChangeRainTypeDialog(QWidget* parent, SettingsStore& settings, std::uint8_t typeOfRain,
                              const TDisplayUnits& units, const TInterfaceTexts& texts,
                              const TProgramOptions& options, const ShowRainTypeDialog& show = {});

// The rain page's step before the rain type changes from `typeOfRain`: reads
// ShowMessageChangeRainType (stored as true when missing) and, when it is true, asks with
// the dialog. Returns whether the rain type is to be toggled.
bool ConfirmRainTypeChange(QWidget* parent, SettingsStore& settings, std::uint8_t typeOfRain,
                           const TDisplayUnits& units, const TInterfaceTexts& texts,
                           const TProgramOptions& options, const ShowRainTypeDialog& show = {});
