// The main window as a user first sees it on the laptop screen this program is given
// (1366 × 768, or 1366 × 728 under a taskbar): started and shown with no resize, on the
// first start and on the next, in every language, it opens where it was placed, within the
// screen's free area with its frame, no smaller than it needs, and closing stores that size.

#include "started_program.h"

#include "app/window_placement.h"

#include "engine/settings_store.h"

#include <QApplication>
#include <QScreen>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

// Sizes and places in failure messages as a user reads them.
static void PrintTo(const QSize& size, std::ostream* out)
{
    *out << size.width() << " x " << size.height();
}
static void PrintTo(const QPoint& point, std::ostream* out)
{
    *out << "(" << point.x() << ", " << point.y() << ")";
}

namespace {

TEST(WindowOnALaptopScreen, OpensWithinTheFreeAreaInEveryLanguageOnTheFirstStartAndTheNext)
{
    const QRect area = QApplication::primaryScreen()->availableGeometry();
    const QRect placed = OpeningGeometry(area, std::nullopt, PreferredWindowSize);
    for (const std::uint8_t language : AvailableLanguages()) {
        SCOPED_TRACE("language " + std::to_string(language));
        MemorySettingsStore settings;
        settings.Write("Language", std::to_string(language));
        for (const bool firstStart : {true, false}) {
            SCOPED_TRACE(firstStart ? "first start" : "next start");
            StartedProgram program(settings);
            TForm1& window = program.window;
            EXPECT_EQ(program.services.RegionDialogs, firstStart ? 1 : 0);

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
            EXPECT_TRUE(program.messages.Shown.isEmpty()) << program.messages.Shown.join("\n").toStdString();
        }
    }
}

} // namespace
