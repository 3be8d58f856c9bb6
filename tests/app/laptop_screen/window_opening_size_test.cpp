// The main window as a user first sees it on the laptop screen this program is given
// (1366 × 768, or 1366 × 728 under a taskbar): started and shown with no resize, on the
// first start (region dialog answered) and on the next, in every language and with every
// example project named on the command line (as a double-click on the file starts it), it
// opens where it was placed, within the screen's free area with its frame, no smaller than
// it needs, and closing stores the size the user saw.

#include "tests/app/laptop_screen/started_window.h"

#include "app/window_placement.h"

#include <QDir>
#include <QScreen>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

// Starts the window twice on `settings`, as a first start and the next, and checks each.
void ExpectOpensAsPlacedAndStoresItsSize(MemorySettingsStore& settings,
                                         const std::vector<std::filesystem::path>& arguments)
{
    const QRect area = QApplication::primaryScreen()->availableGeometry();
    const QRect placed = OpeningGeometry(area, std::nullopt, PreferredWindowSize);
    for (const bool firstStart : {true, false}) {
        SCOPED_TRACE(firstStart ? "first start" : "next start");
        StartedWindow started(settings, arguments);
        TForm1& window = *started.Window;
        EXPECT_EQ(started.Services.RegionDialogs, firstStart ? 1 : 0);

        EXPECT_EQ(window.pos(), placed.topLeft());
        EXPECT_EQ(window.size(), placed.size());
        // Title bar and status bar both on the screen.
        EXPECT_TRUE(area.contains(QRect(window.pos(), window.size() + WindowFrameAllowance)));
        // What the window shows needs no more room than it has.
        const QSize least = window.minimumSize().expandedTo(window.minimumSizeHint());
        EXPECT_LE(least.width(), placed.width());
        EXPECT_LE(least.height(), placed.height());

        window.close();
        EXPECT_EQ(StoredWindowSize(settings), placed.size());
        EXPECT_TRUE(started.Messages.Shown.isEmpty()) << started.Messages.Shown.join("\n").toStdString();
    }
}

TEST(WindowOnALaptopScreen, OpensWithinTheFreeAreaInEveryLanguageOnTheFirstStartAndTheNext)
{
    for (const std::uint8_t language : AvailableLanguages()) {
        SCOPED_TRACE("language " + std::to_string(language));
        MemorySettingsStore settings;
        settings.Write("Language", std::to_string(language));
        ExpectOpensAsPlacedAndStoresItsSize(settings, {});
    }
}

TEST(WindowOnALaptopScreen, OpensAsPlacedWithEveryExampleProjectNamedOnTheCommandLine)
{
    const QDir examples(QString(ORVEL_SOURCE_DIR) + "/data/examples");
    const QStringList projects = examples.entryList({"*.oxl"}, QDir::Files, QDir::Name);
    ASSERT_GE(projects.size(), 10);
    for (const QString& project : projects) {
        SCOPED_TRACE(project.toStdString());
        MemorySettingsStore settings;
        ExpectOpensAsPlacedAndStoresItsSize(settings, {examples.filePath(project).toStdString()});
    }
}

} // namespace
