#pragma once

#include "app/page_host.h"
#include "app/page_widgets.h"

#include <QGroupBox>

#include <functional>

class SettingsStore;
struct TConstruction;
struct TDisplayUnits;
struct TInterfaceTexts;
struct TProgramOptions;

// The rain panel of roofs ("PnRain"): natural rain at a rainfall rate, or laboratory
// rainfall at one of four intensities, and the change between the two. It edits the rain
// records of the construction.
class TRainPage : public QGroupBox {
  public:
    // `texts` is the window's text table: the rain output names the level the results show.
    // The rain-type question speaks the language of `options`.
    TRainPage(TConstruction& construction, const TDisplayUnits& units, TInterfaceTexts& texts,
              const TProgramOptions& options, SettingsStore& settings, TPageHost& host, QWidget* parent = nullptr);

    void ConnectHandlers();
    void ChangeRainTypeButtonClick();
    // The rain records in the panel, and the title of the level the results show.
    void SetRainFallParameters();
    void SetRainArrangement();
    // A roof chosen with a rain that gives no result (the natural rain of a project of
    // another construction type has no rate) starts with the rain page's own defaults.
    void StartRoofRain();
    void ISORainRateRadioGroupClick(int item);
    // The rainfall rate (limited to 120 mm/h, with a message) and the laboratory intensity.
    void GatherRainInputs();
    // The unit label of the rate field.
    void ShowUnits();

    // The rain-type prompt; true to change the rain type. Replaced by tests.
    std::function<bool(QWidget* parent, SettingsStore& settings)> AskChangeRainType;

    QLabel* RainLabel = nullptr;
    QLineEdit* RainRateEdit = nullptr;
    QLabel* Rainratelabel = nullptr;
    QLabel* ISORainLabel = nullptr;
    QLabel* LBISORainArea = nullptr;
    TRadioGroup* ISORainRateRadioGroup = nullptr;
    QPushButton* ChangeRainTypeButton = nullptr;
    QGroupBox* GbRain = nullptr;
    QLabel* RainTypeLabel = nullptr;

  private:
    TConstruction& construction_;
    const TDisplayUnits& units_;
    TInterfaceTexts& texts_;
    const TProgramOptions& options_;
    SettingsStore& settings_;
    TPageHost& host_;
};
