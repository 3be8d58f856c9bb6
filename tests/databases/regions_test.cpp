#include "databases/regions.h"

#include "engine/interface_texts.h"
#include "engine/settings_store.h"

#include <gtest/gtest.h>

namespace {

std::vector<int> Selected()
{
    std::vector<int> regions;
    for (int i = 0; i < CountryCount; ++i)
        if (RegionFlags[static_cast<std::size_t>(i)])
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
        RegionFlags.fill(false);
        RegionFromLocale(locale);
        EXPECT_EQ(Selected(), expected) << locale;
    }
}

TEST(Regions, FirstRunTakesTheLocaleAndWritesNothing)
{
    MemorySettingsStore settings;
    RegionFlags.fill(true);
    RegionAll = true;
    InitRegionFilter(settings, "en_AU.UTF-8");
    EXPECT_TRUE(RegionFirstRun);
    EXPECT_FALSE(RegionAll);
    EXPECT_EQ(Selected(), std::vector<int>{Of(CountrySetting::Australia)});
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
    InitRegionFilter(settings, "de_DE.UTF-8");
    EXPECT_FALSE(RegionFirstRun);
    EXPECT_TRUE(RegionCustom);
    EXPECT_EQ(Selected(), std::vector<int>{Of(CountrySetting::UK)});
    EXPECT_EQ(settings.Read("RegionSpain"), "0");
    EXPECT_EQ(settings.Read("RegionGermany"), "0");
}

TEST(Regions, WrittenSettingsReadBack)
{
    MemorySettingsStore settings;
    RegionCustom = false;
    RegionAll = true;
    RegionFlags.fill(false);
    RegionFlags[Of(CountrySetting::Korea)] = true;
    RegionFlags[Of(CountrySetting::Sweden)] = true;
    WriteRegionSettings(settings);
    EXPECT_EQ(settings.Read("RegionAll"), "1");
    EXPECT_EQ(settings.Read("RegionKorea"), "1");
    RegionAll = false;
    RegionFlags.fill(false);
    InitRegionFilter(settings, "");
    EXPECT_TRUE(RegionAll);
    EXPECT_EQ(Selected(), (std::vector<int>{Of(CountrySetting::Korea), Of(CountrySetting::Sweden)}));
}

TEST(Regions, CountryNamesFollowTheInterfaceTexts)
{
    TInterfaceTexts t;
    t.txtRegionHongKong = "Hong Kong";
    t.txtRegionUS = std::string(60, 'u');
    TCountryNames names;
    FillCountryNames(names, t);
    EXPECT_EQ(names[Of(CountrySetting::HongKong)], "Hong Kong");
    EXPECT_EQ(names[Of(CountrySetting::USA)].str().size(), 50u);
}

TEST(Regions, TheViewFilterIgnoresTheRecordsAllRegionsFlag)
{
    RegionSet record{};
    record[Of(CountrySetting::France)] = true;
    RegionAll = false;
    RegionFlags.fill(false);
    EXPECT_FALSE(PassesRegionFilter(record));
    RegionFlags[Of(CountrySetting::Germany)] = true;
    EXPECT_FALSE(PassesRegionFilter(record));
    RegionFlags[Of(CountrySetting::France)] = true;
    EXPECT_TRUE(PassesRegionFilter(record));
    RegionFlags.fill(false);
    RegionAll = true;
    EXPECT_TRUE(PassesRegionFilter(RegionSet{}));
}
