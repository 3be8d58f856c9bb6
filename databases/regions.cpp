/*
 * Moves the region filter between the settings store and TRegionFilter, and seeds it from the
 * locale when nothing is stored. InitRegionFilter chooses between the two by whether "RegionAll"
 * is stored. Reading and writing share the keys RegionValueName builds, and every flag is indexed
 * by region number, 0 to CountryCount - 1.
 */
#include "databases/regions.h"

#include "databases/list_values.h"
#include "engine/interface_texts.h"
#include "engine/settings_store.h"

#include <optional>
#include <string>
#include <utility>

namespace {

std::string RegionValueName(int region)
{
    return "Region" + std::string(CountryMemberName(region));
}

// A missing value gives nothing, so callers can tell it apart from false. A stored value that does
// not parse as an integer reads as false, and any non-zero integer, such as 2, reads as true.
std::optional<bool> ReadFlag(const SettingsStore& settings, const std::string& name)
{
    const auto text = settings.Read(name);
    if (!text)
        return std::nullopt;
    const auto value = ParseListInteger(*text);
    return value && *value != 0;
}

void WriteFlag(SettingsStore& settings, const std::string& name, bool value)
{
    settings.Write(name, value ? "1" : "0");
}

struct LocaleRegion {
    std::string_view Locale; // language_TERRITORY
    CountrySetting Region;
};

// The locales that select a region; every other locale selects none.
constexpr LocaleRegion LocaleRegions[] = {
    {"de_DE", CountrySetting::Germany},        {"en_US", CountrySetting::USA},
    {"fr_FR", CountrySetting::France},         {"hu_HU", CountrySetting::Hungary},
    {"it_IT", CountrySetting::Italy},          {"ko_KR", CountrySetting::Korea},
    {"nl_NL", CountrySetting::TheNetherlands}, {"pl_PL", CountrySetting::Poland},
    {"sv_SE", CountrySetting::Sweden},         {"en_GB", CountrySetting::UK},
    {"fr_BE", CountrySetting::Belgium},        {"nl_BE", CountrySetting::Belgium},
    {"en_AU", CountrySetting::Australia},      {"es_ES", CountrySetting::Spain},
    {"en_CA", CountrySetting::Canada},         {"en_NZ", CountrySetting::NewZealand},
    {"es_CL", CountrySetting::Chile},          {"en_HK", CountrySetting::HongKong},
    {"en_IN", CountrySetting::India},          {"ar_IQ", CountrySetting::MiddleEast},
    {"ar_EG", CountrySetting::MiddleEast},     {"ar_OM", CountrySetting::MiddleEast},
    {"ar_YE", CountrySetting::MiddleEast},     {"ar_SY", CountrySetting::MiddleEast},
    {"ar_JO", CountrySetting::MiddleEast},     {"ar_LB", CountrySetting::MiddleEast},
    {"ar_KW", CountrySetting::MiddleEast},     {"ar_AE", CountrySetting::MiddleEast},
    {"ar_BH", CountrySetting::MiddleEast},     {"ar_QA", CountrySetting::MiddleEast},
};

} // namespace

void ReadRegionSettings(TRegionFilter& filter, SettingsStore& settings)
{
    filter.Custom = ReadFlag(settings, "RegionCustom").value_or(false);
    filter.All = ReadFlag(settings, "RegionAll").value_or(false);
    for (int i = 0; i < CountryCount; ++i) {
        const std::string name = RegionValueName(i);
        bool& flag = filter.Flags[static_cast<std::size_t>(i)];
        // A region value absent from the store is written back with the flag as it stands, which
        // after InitRegionFilter's clearing is false. Custom and All are only read, and default to
        // false.
        if (const auto value = ReadFlag(settings, name))
            flag = *value;
        else
            WriteFlag(settings, name, flag);
    }
}

void WriteRegionSettings(const TRegionFilter& filter, SettingsStore& settings)
{
    WriteFlag(settings, "RegionCustom", filter.Custom);
    WriteFlag(settings, "RegionAll", filter.All);
    for (int i = 0; i < CountryCount; ++i)
        WriteFlag(settings, RegionValueName(i), filter.Flags[static_cast<std::size_t>(i)]);
}

void RegionFromLocale(TRegionFilter& filter, std::string_view locale)
{
    // "en_AU.UTF-8@euro" -> "en_AU"
    locale = locale.substr(0, locale.find_first_of(".@"));
    // When neither '.' nor '@' is found, find_first_of yields npos and substr keeps the whole
    // name. "C" is recognized only after trimming, so "C.UTF-8" also counts as en_US.
    if (locale.empty() || locale == "C" || locale == "POSIX")
        locale = "en_US";
    // Flags are only set here, never cleared, so flags already set stay set. An unlisted locale
    // such as "en_ZA" leaves the filter unchanged.
    for (const LocaleRegion& entry : LocaleRegions)
        if (entry.Locale == locale)
            filter.Flags[static_cast<std::size_t>(entry.Region)] = true;
}

void InitRegionFilter(TRegionFilter& filter, SettingsStore& settings, std::string_view locale)
{
    filter.Custom = false;
    filter.All = false;
    filter.Flags.fill(false);
    // The presence of "RegionAll" marks the settings as stored, whatever its value.
    if (settings.Read("RegionAll")) {
        ReadRegionSettings(filter, settings);
        filter.FirstRun = false;
    } else {
        RegionFromLocale(filter, locale);
        filter.FirstRun = true;
    }
}

void FillCountryNames(TCountryNames& names, const TInterfaceTexts& t)
{
    // The i-th pointer fills names[i], so this order must follow the region numbers for each name
    // to land on its own region.
    const std::string* texts[CountryCount] = {
        &t.txtRegionAustralia,  &t.txtRegionBelgium,        &t.txtRegionCanada,     &t.txtRegionChile,
        &t.txtRegionChina,      &t.txtRegionFrance,         &t.txtRegionGermany,    &t.txtRegionHongKong,
        &t.txtRegionHungary,    &t.txtRegionIndia,          &t.txtRegionItaly,      &t.txtRegionKorea,
        &t.txtRegionMiddleEast, &t.txtRegionTheNetherlands, &t.txtRegionNewZealand, &t.txtRegionPoland,
        &t.txtRegionSpain,      &t.txtRegionSweden,         &t.txtRegionUK,         &t.txtRegionUS};
    for (int i = 0; i < CountryCount; ++i)
        names[static_cast<std::size_t>(i)] = *texts[i];
}

bool PassesRegionFilter(const TRegionFilter& filter, const RegionSet& record)
{
    if (filter.All)
        return true;
    // Example: with All false and only region 3 flagged, a record with region 3 true passes and a
    // record with only region 5 true fails. A filter with no flags passes nothing.
    for (int i = 0; i < CountryCount; ++i)
        if (filter.Flags[static_cast<std::size_t>(i)] && record[static_cast<std::size_t>(i)])
            return true;
    return false;
}
