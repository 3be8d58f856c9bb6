// The about box opened from the main window: its texts, the expert-mode switch on the
// program icon and what expert mode shows, the contact text by region.

#include "main_window_fixture.h"

#include "app/about_box.h"
#include "app/batch_test_page.h"
#include "app/program_settings.h"

#include "engine/country_setting.h"
#include "engine/program_state.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Opens the main window before each test. Each test installs RunAboutBox, which the window calls
// with the box it has just opened, so the checks and clicks inside the callback run while that box
// exists.
class AboutBoxTest : public MainWindowTest {
  protected:
    void SetUp() override { OpenWindow(); }
};

TEST_F(AboutBoxTest, ShowsTheVersionAndReleaseAndNoUpdateServiceWithoutAnAddress)
{
    int shown = 0;
    // Set before the box opens so that its company label is filled from the settings.
    state.ProgramSettings.Company = "Harbour Acoustics";
    window->RunAboutBox = [&](TAboutBox& box) {
        ++shown;
        box.show();
        EXPECT_EQ(box.windowTitle(), "About");
        EXPECT_EQ(box.LbCompanyName->text(), "Harbour Acoustics");
        EXPECT_EQ(box.LbVersion->text(), "Version 8.0.12");
        EXPECT_EQ(box.BitBtn2->text(), "&Help");
        // With no update address configured, checking for updates finishes at once: the box is no
        // longer busy and the release label says so instead of showing a release.
        box.BbCheckUpdates->click();
        EXPECT_FALSE(box.Busy());
        EXPECT_TRUE(box.LbLatestRelease->text().contains("No update service is set up"));
        box.OKBtn->click();
    };
    // The speed button and the Help menu item both open the box, so the callback runs twice. No
    // message box appears on either route.
    window->SbAbout->click();
    window->HelpAboutORVEL1->trigger();
    EXPECT_EQ(shown, 2);
    EXPECT_TRUE(messages.Shown.isEmpty());
}

// Double-clicking the program icon toggles expert mode. Turning it on shows the reference-test
// action and the batch-test tab, and each toggle recalculates once, so two double-clicks give two
// calculations and leave the mode off.
TEST_F(AboutBoxTest, TheProgramIconSwitchesExpertModeAndItsControls)
{
    EXPECT_FALSE(window->SbReferenceTestAction->isVisible());
    EXPECT_FALSE(window->PcResults->isTabVisible(window->PcResults->indexOf(window->BatchTestPage)));
    int calculations = 0;
    window->RunAboutBox = [&](TAboutBox& box) {
        // Taken inside the callback so that only the calculations caused by the two toggles are
        // counted.
        const int before = window->CalculationCount();
        QTest::mouseDClick(box.ProgramIcon, Qt::LeftButton);
        EXPECT_TRUE(state.Options.ExpertMode);
        EXPECT_TRUE(window->SbReferenceTestAction->isVisible());
        EXPECT_TRUE(window->PcResults->isTabVisible(window->PcResults->indexOf(window->BatchTestPage)));
        QTest::mouseDClick(box.ProgramIcon, Qt::LeftButton);
        calculations = window->CalculationCount() - before;
    };
    window->SbAboutClick();
    EXPECT_FALSE(state.Options.ExpertMode) << "twice: off again";
    EXPECT_EQ(calculations, 2);
    EXPECT_FALSE(window->SbReferenceTestAction->isVisible());
}

// Expert mode belongs to the state a window runs on: a second window on its own state
// neither follows the first into it nor takes the first along.
TEST_F(AboutBoxTest, ExpertModeStaysWithTheWindowThatSwitchedIt)
{
    // A second window with its own state and settings store, showing that expert mode is held per
    // state rather than globally.
    MemorySettingsStore otherSettings;
    otherSettings.Write("RegionAll", "1");
    TOrvelState otherState;
    TForm1 other(otherState, otherSettings, services.Services(), "en_AU.UTF-8");
    other.show();
    window->RunAboutBox = [](TAboutBox& box) { QTest::mouseDClick(box.ProgramIcon, Qt::LeftButton); };
    window->SbAboutClick();
    // Recalculating the other window must not pull in the first window's expert mode.
    other.Calculate();
    EXPECT_TRUE(window->SbReferenceTestAction->isVisible());
    EXPECT_FALSE(otherState.Options.ExpertMode);
    EXPECT_FALSE(other.SbReferenceTestAction->isVisible());

    // Both windows now share the toggling callback: the first switches off and the other switches
    // on, each unaffected by the other.
    other.RunAboutBox = window->RunAboutBox;
    window->SbAboutClick(); // off again in the first
    other.SbAboutClick();
    window->Calculate();
    EXPECT_FALSE(window->SbReferenceTestAction->isVisible());
    EXPECT_TRUE(other.SbReferenceTestAction->isVisible());
}

// The region picks which stored contact text TContact shows. In these cases UK has no text of its
// own and gets the Australian one.
TEST_F(AboutBoxTest, TheContactTextFollowsTheRegion)
{
    settings.Write("ContactTextAustralia", "Sydney office");
    settings.Write("ContactTextNewZealand", "Auckland office");
    struct Case {
        CountrySetting region;
        const char* text;
    };
    for (const Case& c : {Case{CountrySetting::NewZealand, "Auckland office"},
                          Case{CountrySetting::Australia, "Sydney office"}, Case{CountrySetting::UK, "Sydney office"}}) {
        TContact contact(settings, c.region, window->Texts(), state.Options);
        EXPECT_EQ(contact.Label2->text(), c.text);
    }
}

} // namespace
