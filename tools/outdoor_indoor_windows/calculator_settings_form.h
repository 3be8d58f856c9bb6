#pragma once

// The calculator's settings: bandwidth, standard and single-number criterion. The window
// applies them after the dialog closes with OK.

#include <QDialog>

#include <cstdint>

class QPushButton;
class TChoiceGroup;

class TFmSettings : public QDialog {
    Q_OBJECT
  public:
    explicit TFmSettings(QWidget* parent = nullptr);

    // Shows the calculation's bandwidth and standard and the criterion (4 dBA to 7 NR).
    void ShowFor(std::int32_t bandwidth, std::int32_t standard, std::uint8_t criterion);

    TChoiceGroup* RgBandwidth = nullptr;
    TChoiceGroup* RgStandard = nullptr;
    TChoiceGroup* RgCriteria = nullptr;
    QPushButton* BbOk = nullptr;
    QPushButton* BbCancel = nullptr;
};
