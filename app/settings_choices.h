#pragma once

// The program-wide choices of the settings dialog as one value: taken from where each
// is kept (the program's settings, the window's construction and calculation settings),
// edited as a copy, checked, and put back only when the user confirms. Nothing here
// uses Qt.

#include "engine/calculation_settings.h"
#include "engine/construction.h"
#include "engine/display_units.h"
#include "engine/frequency_bands.h"
#include "engine/program_state.h"
#include "engine/settings_store.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct TProgramSettings;

struct TSettingsChoices {
    // Calculation: the partition's corrections and the rib model of trapezoidal sheets.
    bool SewellsCorrection = true;
    bool EdgeDamping = true;
    bool UseLamWindle = false;
    // Rain on roofs: the level computed (0 intensity, 2 output power, 3 pressure), its
    // criterion (4 A-weighted, 5 NC, 6 PNC, 7 NR; 0 when none is known yet) and the wetted
    // area (0 the laboratory's, 1 the roof's, 2 CustomRainArea in m²).
    std::uint8_t RainLevelType = 3;
    std::uint8_t NoiseCriteria = 4;
    std::uint8_t RainAreaChoice = 0;
    double CustomRainArea = 1.625;
    // Leak models: 0 Gomperts, 1 Mechel.
    std::uint8_t ApertureModel = 0;
    std::uint8_t SlitModel = 0;
    // Ratings: 0 ISO 717, 1 ASTM, and the ranges of the C and CI adaptation terms.
    std::uint8_t EvaluationStandard = 0;
    int CCorrectionRange = 0;
    int CiCorrectionRange = 0;
    // Display and reports.
    std::uint8_t Units = 0; // 0 metric, 1 imperial
    std::string Company;
    std::uint8_t Language = 0;
    std::int32_t BackgroundColour = 0; // colour number, red in the lowest byte
    bool UseCustomLogo = false;
    bool UseUnicode = true;
    // The prompts the user switched off are to be shown again.
    bool RestorePrompts = false;
    bool ShowAuralisationButtons = true;
    // The flanking limit drawn beside the result: shown or not, the junction (0..4
    // light-weight, 20..24 masonry, 30 the user's own curve) and the user's curve for the
    // bands 50 Hz to 5 kHz (-50 where it has no value).
    bool ShowFlanking = true;
    int FlankingPath = 0;
    spectrum CustomFlankingLimit{};

    friend bool operator==(const TSettingsChoices&, const TSettingsChoices&) = default;
};

// The wetted area of the laboratory rainfall method, m².
inline constexpr double LaboratoryRainArea = 1.625;
// The longest company name the reports print.
inline constexpr std::size_t CompanyNameLength = 80;
// Limits a custom flanking limit is checked against, dB; -50 marks a band without a value.
inline constexpr double LowestFlankingLimit = 0;
inline constexpr double HighestFlankingLimit = 150;
// Limits of a custom rain area, m².
inline constexpr double SmallestRainArea = 0.01;
inline constexpr double LargestRainArea = 10000;

// The stored settings of the prompts that a user may switch off.
inline constexpr const char* CompositeCloseQuestionSetting = "ShowMessageCompositeTLCloseForm";
inline constexpr const char* RainTypeQuestionSetting = "ShowMessageChangeRainType";

// The choices as they stand now.
TSettingsChoices CurrentSettingsChoices(const TConstruction& construction, const TCalculationSettings& calculation,
                                        const TDisplayUnits& units, const TProgramSettings& program,
                                        const TProgramOptions& options);

// Why `choices` cannot be taken, naming the refused value with the limits in the user's
// number format (decimal separator `separator`); nothing when they can.
std::optional<std::string> CheckSettingsChoices(const TSettingsChoices& choices, char separator);

// Puts `choices` where each is kept and writes the stored ones: Criteria,
// UnitsOfMeasurement, Language, RainLevelType, UseCustomLogo, BackgroundColour and
// FlankingLimit; the prompts are switched on again when asked. The company, the Sewell
// correction, ShowFlanking and UseUnicode are written when the main window closes.
void StoreSettingsChoices(const TSettingsChoices& choices, TConstruction& construction,
                          TCalculationSettings& calculation, TDisplayUnits& units, TProgramSettings& program,
                          TProgramOptions& options,
                          SettingsStore& settings);

// The area the rain model wets for a choice: the laboratory's, the roof's or the custom one.
double RainAreaInUse(const TSettingsChoices& choices, const TPartition& partition);

// The custom flanking limit as stored: the 21 values from 50 Hz to 5 kHz, each with the
// point as decimal mark, separated by commas.
std::string FlankingLimitText(const spectrum& limit);

// Whether one of the prompts a user may switch off has been switched off.
bool PromptsSwitchedOff(const SettingsStore& settings);

// The rain level type of an item of the dialog's output group (0 power, 1 intensity,
// 2 pressure) and back; an unknown value gives no item (-1).
std::uint8_t RainLevelTypeOfItem(int item);
int ItemOfRainLevelType(std::uint8_t rainLevelType);
