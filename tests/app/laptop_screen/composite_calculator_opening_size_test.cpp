// The composite calculator as a user first sees it on a laptop screen (1366 × 768, or
// 1366 × 728 under a taskbar): opened from the main window in every language, it stands
// whole within the screen's free area with its frame, and no smaller than it needs.

#include "tests/app/laptop_screen/started_window.h"

#include "app/window_placement.h"
#include "tools/windows/composite_tl_form.h"

#include "engine/settings_store.h"

#include <QApplication>
#include <QScreen>

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(CompositeCalculatorOnALaptopScreen, OpensWholeWithinTheFreeAreaInEveryLanguage)
{
    const QRect area = QApplication::primaryScreen()->availableGeometry();
    for (const std::uint8_t language : AvailableLanguages()) {
        SCOPED_TRACE("language " + std::to_string(language));
        MemorySettingsStore settings;
        settings.Write("Language", std::to_string(language));
        StartedWindow started(settings);
        TForm1& window = *started.Window;
        window.compositespeedbuttonClick();
        QApplication::processEvents();
        const TCompositeTLForm& form = window.CompositeCalculator();
        ASSERT_TRUE(form.isVisible());
        // With the title bar and borders a window manager adds, it fits the free area.
        EXPECT_LE(form.width() + WindowFrameAllowance.width(), area.width()) << form.width();
        EXPECT_LE(form.height() + WindowFrameAllowance.height(), area.height()) << form.height();
        // What it shows in this language needs no more room than it has.
        EXPECT_GE(form.width(), form.sizeHint().width());
        EXPECT_GE(form.height(), form.sizeHint().height());
        EXPECT_TRUE(started.Messages.Shown.isEmpty()) << started.Messages.Shown.join("\n").toStdString();
    }
}

} // namespace
