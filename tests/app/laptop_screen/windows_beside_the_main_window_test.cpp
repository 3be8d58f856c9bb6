// What the main window opens shows where the user looks: the print preview whole on the
// screen with its frame, the joist menu under the button that opens it.

#include "tests/app/laptop_screen/started_window.h"

#include "app/window_placement.h"

#include "reports/preview_window.h"

#include <QAction>
#include <QMenu>
#include <QScreen>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

// The preview is not left to run on its own: RunPreview is replaced by a hook that receives the
// preview the menu item builds, shows it, processes events so it takes its place, and records its
// rectangle grown by WindowFrameAllowance before returning Rejected as if the user closed it.
TEST(WindowsBesideTheMainWindow, ThePrintPreviewShowsWholeWithItsFrame)
{
    MemorySettingsStore settings = EarlierRunSettings(0);
    StartedWindow started(settings, {ExampleProject("steel_stud_wall")});
    TForm1& window = *started.Window;
    QRect framed;
    window.RunPreview = [&framed](TForm4& preview) {
        preview.show();
        QApplication::processEvents();
        framed = QRect(preview.pos(), preview.size() + WindowFrameAllowance);
        return int(QDialog::Rejected);
    };
    window.MiPreview->trigger();
    // A default QRect is invalid, so a valid one proves the menu item reached the hook.
    ASSERT_TRUE(framed.isValid());
    const QRect area = QApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(area.contains(framed)) << "frame " << framed.top() << " to " << framed.bottom()
                                       << " on a screen free from " << area.top() << " to " << area.bottom();
}

TEST(WindowsBesideTheMainWindow, TheJoistMenuOpensUnderItsButton)
{
    MemorySettingsStore settings = EarlierRunSettings(0);
    StartedWindow started(settings, {ExampleProject("timber_joist_floor_with_ceiling")});
    TForm1& window = *started.Window;
    ASSERT_TRUE(window.BbJoistPicture->isVisible());
    window.BbJoistPicture->click();
    QApplication::processEvents();
    ASSERT_TRUE(window.PoMnJoist->isVisible());
    // The menu's top-left corner must be the button's bottom-left corner in screen coordinates,
    // found by mapping the point at the button's height, left edge, to global.
    EXPECT_EQ(window.PoMnJoist->pos(),
              window.BbJoistPicture->mapToGlobal(QPoint(0, window.BbJoistPicture->height())));
    // Closes the menu the click left open.
    window.PoMnJoist->hide();
}

} // namespace
