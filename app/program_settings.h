#pragma once

// The settings the program keeps between runs, read at start-up and partly written back
// when the main window closes.

#include "engine/construction.h"
#include "engine/country_setting.h"
#include "engine/display_units.h"
#include "engine/frequency_bands.h"
#include "engine/program_state.h"
#include "engine/settings_store.h"
#include "engine/short_string.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

inline constexpr std::int32_t DefaultBackgroundColour = 16250871; // F7F7F7, light grey

// The user's own flanking limit is not held here: it is the custom entry of the flanking
// limits of the program's options (TProgramOptions), which the settings read and write.
struct TProgramSettings {
    std::string ProgramFolder;                               // of the program file, with a trailing separator
    CountrySetting LocaleRegion = CountrySetting::Australia; // the region of the user's locale
    bool FirstRun = false; // no region settings were stored before this start
    ShortString<80> Company;
    std::uint8_t RatingMode = 1; // 0 STC, 1 Rw, further kinds with the results
    std::string RatingName = "Rw";
    // 4 A-weighted, 5 NC, 6 PNC, 7 NR; 0 when the stored value is unknown.
    std::uint8_t NoiseCriteria = 4;
    // Rain-noise output: 0 intensity, 1 input power, 2 output power, 3 pressure.
    std::uint8_t RainLevelType = 3;
    bool DoubleGlazing = true;
    std::int32_t BackgroundColour = DefaultBackgroundColour; // colour number, red in the lowest byte
    std::string OrvelUser; // customer edition; empty for the standard edition
    bool ShowAuralisationButtons = true;
    // Range of C and Ctr: 0 100-3150, 1 50-5000, 2 50-3150, 3 100-5000, 4 50-2500 Hz.
    int CCorrectionRange = 0;
    int CiCorrectionRange = 0;              // range of CI: 0 from 100 Hz, 1 from 50 Hz
    std::array<std::string, 5> RecentFiles; // most recent first
};

// The region of a POSIX locale name ("en_US.UTF-8"); an empty, "C" or "POSIX" name counts
// as "en_US", any locale outside the table gives Australia.
CountrySetting LocaleRegionFromName(std::string_view locale);

// Reads the values in their fixed order, creating each missing one with its default, and
// sets `program`, the units, the program's options and the settings `construction` holds
// (its rain-noise output and the Sewell correction of its partition); the region filter is
// read separately. Values of the right kind but out of range leave the setting at its
// fallback; a value that does not read as its kind counts as missing but is not overwritten.
// The user's own flanking limit (bands 50 Hz to 5 kHz, -50 where it has no value) goes to
// the custom entry of the options' flanking limits.
void ReadProgramSettings(SettingsStore& settings, TConstruction& construction, TDisplayUnits& units,
                         TProgramSettings& program, TProgramOptions& options);

// The recent files, company and flags written when the main window closes, the Sewell
// correction as `construction` has it.
void WriteClosingSettings(SettingsStore& settings, const TProgramSettings& program, const TProgramOptions& options,
                          const TConstruction& construction);

// The flanking limit text: comma-separated values for the bands 50 Hz to 4 kHz, the rest
// of the text for 5 kHz; a piece that is not a number gives -50. The stored setting
// writes its values with the point (FlankingLimitText).
void ParseFlankingLimit(std::string_view text, char decimalSeparator, spectrum& limit);
