#pragma once

// The region filter in the settings: "RegionCustom", "RegionAll" and "Region" +
// member name for each of the 20 regions (1 true, 0 false).

#include "databases/region_filter.h"
#include "engine/country_setting.h"
#include "engine/short_string.h"

#include <array>
#include <string_view>

class SettingsStore;
struct TInterfaceTexts;

using TCountryNames = std::array<ShortString<50>, CountryCount>;

// Reads the three kinds of values into `filter`; a missing region value is
// created with the flag's current value.
void ReadRegionSettings(TRegionFilter& filter, SettingsStore& settings);
void WriteRegionSettings(const TRegionFilter& filter, SettingsStore& settings);

// Selects the region of the locale, given as a POSIX locale name such as
// "en_AU.UTF-8" (an empty, "C" or "POSIX" name counts as "en_US"). A locale
// outside the table selects nothing.
void RegionFromLocale(TRegionFilter& filter, std::string_view locale);

// Start-up: clears the filter, then reads it from the settings when "RegionAll"
// is stored there, or derives it from the locale and marks the first run.
// Nothing is written on a first run.
void InitRegionFilter(TRegionFilter& filter, SettingsStore& settings, std::string_view locale);

// The display names of the regions in the interface language of `t`.
void FillCountryNames(TCountryNames& names, const TInterfaceTexts& t);

