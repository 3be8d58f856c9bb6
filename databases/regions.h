#pragma once

// The user's region filter: which regions' records the program shows. Kept in
// globals for the whole run and in the settings as "RegionCustom", "RegionAll"
// and "Region" + member name for each of the 20 regions (1 true, 0 false).

#include "engine/country_setting.h"
#include "engine/short_string.h"

#include <array>
#include <string>
#include <string_view>

class SettingsStore;
struct TInterfaceTexts;

using TCountryNames = std::array<ShortString<50>, CountryCount>;

extern bool RegionCustom;     // kept with the others; nothing acts on it
extern bool RegionAll;        // every region is viewed: nothing is filtered out
extern RegionSet RegionFlags; // the regions the user chose
extern bool RegionFirstRun;   // no region settings were stored when the program started

// Reads the three kinds of values into the globals; a missing region value is
// created with the flag's current value.
void ReadRegionSettings(SettingsStore& settings);
void WriteRegionSettings(SettingsStore& settings);

// Selects the region of the locale, given as a POSIX locale name such as
// "en_AU.UTF-8" (an empty, "C" or "POSIX" name counts as "en_US"). A locale
// outside the table selects nothing.
void RegionFromLocale(std::string_view locale);
// The locale name of the environment (LC_ALL, LC_CTYPE or LANG, the first set).
std::string SystemLocaleName();

// Start-up: clears the filter, then reads it from the settings when "RegionAll"
// is stored there, or derives it from the locale and marks the first run.
// Nothing is written on a first run.
void InitRegionFilter(SettingsStore& settings, std::string_view locale);

// The display names of the regions in the interface language of `t`.
void FillCountryNames(TCountryNames& names, const TInterfaceTexts& t);

// The region test of the views: all regions are viewed, or the record carries
// one of the chosen regions. The record's own AllRegions flag is not consulted.
bool PassesRegionFilter(const RegionSet& record);
