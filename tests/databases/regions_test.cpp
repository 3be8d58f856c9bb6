/*
 * Checks how a region filter is chosen from a locale, read from and written to the settings store,
 * named from the interface texts and applied to a record's regions. Each test runs one region
 * function on a TRegionFilter and compares the set flags, gathered by Selected, with country
 * indices made by Of.
 */
#include "databases/regions.h"

#include "engine/interface_texts.h"
#include "engine/settings_store.h"

#include <gtest/gtest.h>

namespace {

// Gathers the indices of the set flags in ascending order, so a filter compares directly with a
// vector of expected countries; a filter with nothing set gives an empty vector.
std::vector<int> Selected(const TRegionFilter& filter)
{
    std::vector<int> regions;
    for (int i = 0; i < CountryCount; ++i)
        if (filter.Flags[static_cast<std::size_t>(i)])
            regions.push_back(i);
    return regions;
}

int Of(CountrySetting region)
{
    return static_cast<int>(region);
}

} // namespace

TEST(Regions, TheLocaleSelectsItsRegion)
{
    // The country after the underscore decides: fr_BE and nl_BE both give Belgium, and encoding or
    // modifier suffixes do not change the result. An empty, C or POSIX locale falls back to USA,
    // while a locale with no country part or an unlisted country selects nothing.
    const std::pair<const char*, std::vector<int>> cases[] = {
        {"en_AU.UTF-8", {Of(CountrySetting::Australia)}},
        {"nl_BE.UTF-8", {Of(CountrySetting::Belgium)}},
        {"fr_BE", {Of(CountrySetting::Belgium)}},
        {"nl_NL.UTF-8@euro", {Of(CountrySetting::TheNetherlands)}},
        {"es_CL.UTF-8", {Of(CountrySetting::Chile)}},
        {"en_HK.UTF-8", {Of(CountrySetting::HongKong)}},
        {"ar_AE.UTF-8", {Of(CountrySetting::MiddleEast)}},
        {"en_GB.UTF-8", {Of(CountrySetting::UK)}},
        {"", {Of(CountrySetting::USA)}},
        {"C", {Of(CountrySetting::USA)}},
        {"POSIX", {Of(CountrySetting::USA)}},
        {"zh_CN.UTF-8", {}},
        {"ar_SA.UTF-8", {}},
        {"en", {}},
    };
    for (const auto& [locale, expected] : cases) {
        TRegionFilter filter;
        RegionFromLocale(filter, locale);
        EXPECT_EQ(Selected(filter), expected) << locale;
    }
}

TEST(Regions, FirstRunTakesTheLocaleAndWritesNothing)
{
    MemorySettingsStore settings;
    TRegionFilter filter;
    // Setting every flag and All first shows that a first run replaces earlier state with the
    // locale's single region; the two reads show nothing is stored until it is written.
    filter.Flags.fill(true);
    filter.All = true;
    InitRegionFilter(filter, settings, "en_AU.UTF-8");
    EXPECT_TRUE(filter.FirstRun);
    EXPECT_FALSE(filter.All);
    EXPECT_EQ(Selected(filter), std::vector<int>{Of(CountrySetting::Australia)});
    EXPECT_FALSE(settings.Read("RegionAll"));
    EXPECT_FALSE(settings.Read("RegionAustralia"));
}

TEST(Regions, StoredSettingsAreReadAndMissingRegionsCreated)
{
    MemorySettingsStore settings;
    settings.Write("RegionAll", "0");
    settings.Write("RegionCustom", "1");
    settings.Write("RegionUK", "1");
    settings.Write("RegionUSA", "0");
    TRegionFilter filter;
    filter.FirstRun = true;
    // Stored settings win over the locale, so the German locale is not taken, and regions with no
    // stored key are written back as 0.
    InitRegionFilter(filter, settings, "de_DE.UTF-8");
    EXPECT_FALSE(filter.FirstRun);
    EXPECT_TRUE(filter.Custom);
    EXPECT_EQ(Selected(filter), std::vector<int>{Of(CountrySetting::UK)});
    EXPECT_EQ(settings.Read("RegionSpain"), "0");
    EXPECT_EQ(settings.Read("RegionGermany"), "0");
}

TEST(Regions, WrittenSettingsReadBack)
{
    MemorySettingsStore settings;
    TRegionFilter written;
    written.All = true;
    written.Flags[Of(CountrySetting::Korea)] = true;
    written.Flags[Of(CountrySetting::Sweden)] = true;
    WriteRegionSettings(written, settings);
    EXPECT_EQ(settings.Read("RegionAll"), "1");
    EXPECT_EQ(settings.Read("RegionKorea"), "1");
    TRegionFilter read;
    InitRegionFilter(read, settings, "");
    EXPECT_TRUE(read.All);
    EXPECT_EQ(Selected(read), (std::vector<int>{Of(CountrySetting::Korea), Of(CountrySetting::Sweden)}));
}

TEST(Regions, CountryNamesFollowTheInterfaceTexts)
{
    TInterfaceTexts t;
    t.txtRegionHongKong = "Hong Kong";
    t.txtRegionUS = std::string(60, 'u');
    TCountryNames names;
    FillCountryNames(names, t);
    EXPECT_EQ(names[Of(CountrySetting::HongKong)], "Hong Kong");
    // The 60-character US text comes back as a 50-character name, so country names are cut to that
    // length.
    EXPECT_EQ(names[Of(CountrySetting::USA)].str().size(), 50u);
}

TEST(Regions, TheViewFilterIgnoresTheRecordsAllRegionsFlag)
{
    RegionSet record{};
    record[Of(CountrySetting::France)] = true;
    TRegionFilter filter;
    // With All unset, a record passes only when one of its regions is also set in the filter; with
    // All set, even a record with no region passes.
    EXPECT_FALSE(PassesRegionFilter(filter, record));
    filter.Flags[Of(CountrySetting::Germany)] = true;
    EXPECT_FALSE(PassesRegionFilter(filter, record));
    filter.Flags[Of(CountrySetting::France)] = true;
    EXPECT_TRUE(PassesRegionFilter(filter, record));
    filter.Flags.fill(false);
    filter.All = true;
    EXPECT_TRUE(PassesRegionFilter(filter, RegionSet{}));
}
