#pragma once

// The settings the program keeps between runs, read at start-up and partly written back
// when the main window closes, with the globals they fill.

#include "engine/construction.h"
#include "engine/country_setting.h"
#include "engine/display_units.h"
#include "engine/flanking_limits.h"
#include "engine/frequency_bands.h"
#include "engine/settings_store.h"
#include "engine/short_string.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

extern std::string ProgramFolder;   // folder of the program file, with a trailing separator
extern CountrySetting LocaleRegion; // the region of the user's locale
extern char LocaleDecimalSeparator; // decimal separator of the user's number format
extern bool FirstRun;               // no region settings were stored before this start
extern ShortString<80> Company;
extern std::uint8_t RatingMode; // 0 STC, 1 Rw, further kinds with the results
extern std::string RatingName;
extern std::uint8_t NoiseCriteria; // 4 A-weighted, 5 NC, 6 PNC, 7 NR; 0 when the stored value is unknown
extern std::uint8_t
    RainLevelType; // rain-noise output: 0 intensity, 1 input power, 2 output power, 3 pressure
extern bool DoubleGlazing;
extern std::int32_t BackgroundColour; // colour number, red in the lowest byte
extern std::string OrvelUser;         // customer edition; empty for the standard edition
extern bool ShowAuralisationButtons;
extern int CCorrectionRange; // range of C and Ctr: 0 100-3150, 1 50-5000, 2 50-3150, 3 100-5000, 4 50-2500 Hz
extern int CiCorrectionRange;                  // range of CI: 0 from 100 Hz, 1 from 50 Hz
extern std::array<std::string, 5> RecentFiles; // most recent first

inline constexpr std::int32_t DefaultBackgroundColour = 16250871; // F7F7F7, light grey

// The region of a POSIX locale name ("en_US.UTF-8"); an empty, "C" or "POSIX" name counts
// as "en_US", any locale outside the table gives Australia.
CountrySetting LocaleRegionFromName(std::string_view locale);

// Reads the values in their fixed order, creating each missing one with its default, and
// sets the globals and the settings `construction` holds (its rain-noise output and the
// Sewell correction of its partition); the region filter is read separately. Values of
// the right kind but out of range leave the global at its fallback; a value that does not
// read as its kind counts as missing but is not overwritten.
// The user's own flanking limit (bands 50 Hz to 5 kHz, -50 where it has no value) goes to
// the custom entry of `flanking`.
void ReadProgramSettings(SettingsStore& settings, TConstruction& construction, TDisplayUnits& units,
                         TFlankingLimits& flanking);

// The recent files, company and flags written when the main window closes, the Sewell
// correction as `construction` has it.
void WriteClosingSettings(SettingsStore& settings, const TConstruction& construction);

// The flanking limit text: comma-separated values for the bands 50 Hz to 4 kHz, the rest
// of the text for 5 kHz; a piece that is not a number gives -50. The stored setting
// writes its values with the point (FlankingLimitText).
void ParseFlankingLimit(std::string_view text, char decimalSeparator, spectrum& limit);
