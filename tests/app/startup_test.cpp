/*
 * Tests the main window's start-up and shut-down against an in-memory settings store. It checks
 * which defaults a first start writes and which dialogs and loads it triggers, and how
 * out-of-range or differently cased stored values are read. It also checks how the locale picks
 * the country and the decimal mark, how the flanking-limit text is parsed, and what closing writes
 * back. RunOnce drives a full show-and-close cycle, while Started builds a window from a fixed set
 * of stored values without showing it. Each check then reads the resulting state, window or
 * settings.
 */
#include "window_test_support.h"

#include "app/program_settings.h"

#include "engine/display_units.h"
#include "engine/interface_texts.h"
#include "engine/program_state.h"
#include "engine/rain_records.h"

#include <QApplication>
#include <QTabBar>

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <utility>

namespace {

// Starts the program on `settings`, shows the window and closes it again.
void RunOnce(SettingsStore& settings, CountingServices& services, const std::string& locale = "en_AU.UTF-8")
{
    // A fresh state on each call, so only the settings store and the services' counters carry over
    // between two runs on the same store.
    TOrvelState state;
    TForm1 window(state, settings, services.Services(), locale);
    window.show();
    // Lets queued events run before the window closes, so work the window posts while showing is
    // counted too.
    QApplication::processEvents();
    // Closing is what writes the settings back; the first test relies on this for the File1 to
    // File5 entries, which must exist as empty strings rather than be missing.
    window.close();
}

// One start of the program on settings that hold only `stored`; the window is not shown.
struct Started {
    // Settings are written before the window is built, so its constructor reads them. The members
    // below are declared before window, so they are constructed first, and the window, declared
    // last, is destroyed first.
    explicit Started(std::initializer_list<std::pair<const char*, const char*>> stored,
                     const TUserLocale& locale = "en_AU")
    {
        for (const auto& [name, value] : stored)
            settings.Write(name, value);
        window = std::make_unique<TForm1>(state, settings, services.Services(), locale);
    }
    RecordingMessages messages;
    MemorySettingsStore settings;
    CountingServices services;
    TOrvelState state;
    std::unique_ptr<TForm1> window;
};

TEST(StartUp, FirstRunShowsTheRegionDialogOnceAndWritesTheDefaults)
{
    RecordingMessages messages;
    MemorySettingsStore settings;
    CountingServices services;
    // No region setting is stored, so this start counts as a first run.
    services.Load = FillSmallDatabase;
    RunOnce(settings, services);

    EXPECT_EQ(services.RegionDialogs, 1);
    EXPECT_EQ(services.Loads, 2) << "loaded at creation and again after the region dialog";
    EXPECT_EQ(services.Upgrades, 1);
    // Each default is checked both for presence and for its exact text; FlankingLimit is the one
    // setting a first run leaves unwritten.
    const std::pair<const char*, const char*> defaults[] = {
        {"Criteria", "0"},
        {"NoiseCriteria", "4"},
        {"RainLevelType", "3"},
        {"DoubleGlazing", "1"},
        {"ShowFlanking", "1"},
        {"SewellCorrection", "1"},
        {"BackgroundColour", "16250871"},
        {"UnitsOfMeasurement", "0"},
        {"Language", "0"},
        {"UseCustomLogo", "0"},
        {"UseUnicode", "1"},
    };
    for (const auto& [name, value] : defaults) {
        ASSERT_TRUE(settings.Read(name).has_value()) << name;
        EXPECT_EQ(*settings.Read(name), value) << name;
    }
    EXPECT_FALSE(settings.Read("FlankingLimit").has_value());
    // value_or("missing") makes an absent entry fail the comparison, so each FileN must exist and
    // be empty.
    for (int n = 1; n <= 5; ++n)
        EXPECT_EQ(settings.Read("File" + std::to_string(n)).value_or("missing"), "")
            << "closing writes File" << n;
    EXPECT_TRUE(messages.Shown.isEmpty()) << messages.Shown.join("\n").toStdString();

    // The second start finds the region settings and asks nothing.
    CountingServices again;
    again.Load = FillSmallDatabase;
    RunOnce(settings, again);
    EXPECT_EQ(again.RegionDialogs, 0);
    EXPECT_EQ(again.Loads, 1);
}

TEST(StartUp, StoredSettingsOutOfRangeAreIgnored)
{
    // RegionAll is stored so the region dialog is skipped. Every other value is one the program
    // does not accept and falls back to 0; RainLevelType 1 also sets the window's rain output to
    // 0.
    Started start({{"RegionAll", "1"},
                   {"Language", "12"},
                   {"RainLevelType", "1"},
                   {"NoiseCriteria", "9"},
                   {"UnitsOfMeasurement", "3"}});
    EXPECT_EQ(start.state.Options.Language, 0);
    EXPECT_EQ(start.state.ProgramSettings.RainLevelType, 0) << "input power is not offered: intensity";
    EXPECT_EQ(start.window->Construction.CurrentRainFall.RainOutPut, 0);
    EXPECT_EQ(start.state.ProgramSettings.NoiseCriteria, 0);
    EXPECT_EQ(start.state.Units.UnitsOfMeasurement, 0);
    EXPECT_EQ(*start.settings.Read("Language"), "12") << "a stored value is never rewritten";
}

TEST(StartUp, ValueNamesAreMatchedWithoutRegardToCase)
{
    // Both names are stored in a different case from the one the program reads, yet the region
    // still counts as set and Criteria 1 sets the evaluation standard to 1, while the rating stays
    // STC.
    const Started start({{"regionall", "1"}, {"CRITERIA", "1"}});
    EXPECT_EQ(start.state.Options.EvaluationStandard, 1);
    EXPECT_EQ(start.state.ProgramSettings.RatingMode, 0);
    EXPECT_EQ(start.state.ProgramSettings.RatingName, "STC");
}

TEST(StartUp, FlankingLimitReadsItsPiecesAndMarksTheRestMissing)
{
    spectrum limit{};
    // With '.' as the decimal mark, 40 and 41 land in bands 4 and 5; the unreadable x and
    // everything after it leave bands 6 to 24 at -50.
    ParseFlankingLimit("40, 41,x", '.', limit);
    EXPECT_EQ(limit[4], 40);
    EXPECT_EQ(limit[5], 41);
    for (std::size_t band = 6; band <= 24; ++band)
        EXPECT_EQ(limit[band], -50) << band;

    // Builds 21 values, 30 to 50, for bands 4 to 24: 30 goes to band 4 and the 21st, 50, to band
    // 24.
    std::string full;
    for (int i = 0; i < 21; ++i)
        full += (i ? "," : "") + std::to_string(30 + i);
    ParseFlankingLimit(full, '.', limit);
    EXPECT_EQ(limit[4], 30);
    EXPECT_EQ(limit[23], 49);
    EXPECT_EQ(limit[24], 50) << "the rest of the text fills 5 kHz";
}

TEST(StartUp, LocaleSelectsRegionAndSwedenNarrowsTheAdaptationRange)
{
    struct Case {
        const char* locale;
        CountrySetting region;
        int cRange;
    };
    // Only sv_SE changes the adaptation range, to 2; de_DE matches none of the listed countries
    // and falls back to Australia.
    const Case cases[] = {
        {"en_US.UTF-8", CountrySetting::USA, 0},   {"sv_SE", CountrySetting::Sweden, 2},
        {"en_CA", CountrySetting::Canada, 0},      {"en_NZ", CountrySetting::NewZealand, 0},
        {"es_CL.UTF-8", CountrySetting::Chile, 0}, {"de_DE", CountrySetting::Australia, 0},
    };
    for (const Case& c : cases) {
        const Started start({{"RegionAll", "1"}}, c.locale);
        EXPECT_EQ(start.state.ProgramSettings.LocaleRegion, c.region) << c.locale;
        EXPECT_EQ(start.state.ProgramSettings.CCorrectionRange, c.cRange) << c.locale;
    }
}

// A number format of another country sets the decimal mark only: the country, and with it
// the adaptation range of impact ratings, follows where the user is.
TEST(StartUp, TheNumberFormatSetsTheDecimalMarkAndNotTheCountry)
{
    // The two strings give the user's location and number format: a US location with a Swedish
    // number format yields country USA but a comma as the decimal mark.
    const Started start({{"RegionAll", "1"}}, TUserLocale{"en_US.UTF-8", "sv_SE.UTF-8"});
    EXPECT_EQ(start.state.ProgramSettings.LocaleRegion, CountrySetting::USA);
    EXPECT_EQ(start.state.ProgramSettings.CCorrectionRange, 0);
    EXPECT_EQ(start.state.Units.DecimalSeparator, ',');
}

TEST(StartUp, RecentFilesShowTheirFileNames)
{
    // File2 fills the second recent-file entry, index 1, whose text is its number followed by the
    // file's base name; the empty File1 entry stays hidden.
    const Started start({{"RegionAll", "1"}, {"File2", "/home/a/b.oxl"}});
    EXPECT_TRUE(start.window->RecentFile[1]->isVisible());
    EXPECT_EQ(start.window->RecentFile[1]->text(), "2 b.oxl");
    EXPECT_FALSE(start.window->RecentFile[0]->isVisible());
}

TEST(StartUp, ClosingWritesTheFlagsBack)
{
    MemorySettingsStore settings;
    settings.Write("RegionAll", "1");
    CountingServices services;
    RecordingMessages messages;
    {
        TOrvelState state;
        TForm1 window(state, settings, services.Services(), "en_AU");
        window.show();
        QApplication::processEvents();
        state.Options.ShowFlanking = false;
        window.Construction.Partition.SewellsCorrection = false;
        state.ProgramSettings.Company = "Acme Acoustics";
        state.ProgramSettings.RecentFiles[0] = "/tmp/x.oxl";
        window.close();
    }
    EXPECT_EQ(*settings.Read("ShowFlanking"), "0");
    EXPECT_EQ(*settings.Read("SewellCorrection"), "0");
    EXPECT_EQ(*settings.Read("Company"), "Acme Acoustics");
    EXPECT_EQ(*settings.Read("File1"), "/tmp/x.oxl");
    // Read as UseUniCode, a different case from the default's UseUnicode, relying on names
    // matching without regard to case.
    EXPECT_EQ(*settings.Read("UseUniCode"), "1");
}

} // namespace
