// Where the main window opens: within the free area of the screen with its frame, at the
// size of the last run only where that fits, centred; the stored sizes read back only
// when they are whole numbers of a sensible size; the window stores its size on closing.

#include "laptop_window_fixture.h"

#include "app/window_placement.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(WindowPlacement, TheWindowOpensWithinTheScreensFreeAreaAtAStoredSizeOnlyWhereItFits)
{
    const QSize preferred(1366, 840);
    struct Case {
        const char* name;
        QRect available;
        std::optional<QSize> stored;
        QSize expected;
    };
    const Case cases[] = {
        {"a laptop screen", {0, 0, 1366, 768}, std::nullopt, {1358, 728}},
        {"a laptop screen under a task bar", {0, 0, 1366, 728}, std::nullopt, {1358, 688}},
        {"a large screen", {0, 0, 1920, 1080}, std::nullopt, preferred},
        {"the last run's size, where it fits", {0, 0, 1920, 1080}, QSize(1500, 1000), {1500, 1000}},
        {"the last run's size, too tall here", {0, 0, 1366, 768}, QSize(1300, 760), {1358, 728}},
        {"the last run's size, too wide here", {0, 0, 1366, 768}, QSize(1400, 700), {1358, 728}},
        {"a second screen right of the first", {1920, 40, 1366, 728}, QSize(1000, 600), {1000, 600}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QRect placed = OpeningGeometry(c.available, c.stored, preferred);
        EXPECT_EQ(placed.size(), c.expected);
        // With its frame, the window lies in the free area, as far from either side.
        const QRect framed(placed.topLeft(), placed.size() + WindowFrameAllowance);
        EXPECT_TRUE(c.available.contains(framed));
        EXPECT_LE(std::abs((framed.left() - c.available.left()) - (c.available.right() - framed.right())), 1);
        EXPECT_LE(std::abs((framed.top() - c.available.top()) - (c.available.bottom() - framed.bottom())), 1);
    }
}

TEST(WindowPlacement, StoredSizesReadBackOnlyAsSensibleWholeNumbers)
{
    MemorySettingsStore settings;
    EXPECT_FALSE(StoredWindowSize(settings));
    EXPECT_FALSE(StoredPictureHeight(settings));
    StoreWindowSize(settings, QSize(1280, 700));
    StorePictureHeight(settings, 180);
    EXPECT_EQ(StoredWindowSize(settings), QSize(1280, 700));
    EXPECT_EQ(StoredPictureHeight(settings), 180);
    for (const char* text : {"", "abc", "-5", "0", "180px", "1e3", "99999999999"}) {
        SCOPED_TRACE(text);
        settings.Write("PictureHeight", text);
        settings.Write("WindowHeight", text);
        EXPECT_FALSE(StoredPictureHeight(settings));
        EXPECT_FALSE(StoredWindowSize(settings));
    }
}

class WindowSizeKept : public LaptopWindowTest<> {};

TEST_F(WindowSizeKept, ClosingTheWindowStoresItsSize)
{
    window->resize(1300, 760);
    QApplication::processEvents();
    window->close();
    EXPECT_EQ(StoredWindowSize(settings), QSize(1300, 760));
}

} // namespace
