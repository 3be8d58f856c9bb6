// The cross-section's height on a laptop screen as a user works: started with a project named
// on the command line, every edit of a layer thickness recalculates, and the picture, the
// drawing in it and the construction tabs below it stay where the window opened them.

#include "tests/app/laptop_screen/started_window.h"

#include "app/panel_page.h"
#include "app/picture_splitter.h"
#include "app/picture_window.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabBar>

#include <gtest/gtest.h>

#include <string>

namespace {

// Types `text` over what `field` holds and leaves it with Tab, as a user edits a number.
void TypeAndLeave(QLineEdit* field, const QString& text)
{
    QKeyEvent selectAll(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
    QApplication::sendEvent(field, &selectAll);
    for (const QChar c : text) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_0 + c.digitValue(), Qt::NoModifier, QString(c));
        QApplication::sendEvent(field, &key);
    }
    QApplication::processEvents();
    QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(field, &leave);
    QApplication::processEvents();
}

TEST(PictureHeightOnALaptopScreen, FiftyEditsOfALayerThicknessLeaveThePictureAsTheWindowOpenedIt)
{
    MemorySettingsStore settings = EarlierRunSettings(0);
    StartedWindow started(settings, {ExampleProject("concrete_wall_200mm")});
    TForm1& window = *started.Window;
    const int paneHeight = window.SpPicture->sizes().value(0);
    const int tabsAt = window.TsPartitionType->mapTo(&window, QPoint()).y();
    const int pictureHeight = window.PictureWindow->height();
    const double scale = window.PictureWindow->Fit().Scale;

    QLineEdit* thickness = window.PanelPages[0]->Layers[0].EdThickness;
    const int before = window.CalculationCount();
    for (int edit = 1; edit <= 50; ++edit) {
        SCOPED_TRACE("edit " + std::to_string(edit));
        TypeAndLeave(thickness, edit % 2 == 1 ? "201" : "200");
        ASSERT_EQ(thickness->text(), edit % 2 == 1 ? "201" : "200");
        ASSERT_EQ(window.SpPicture->sizes().value(0), paneHeight);
        ASSERT_EQ(window.TsPartitionType->mapTo(&window, QPoint()).y(), tabsAt);
    }
    EXPECT_EQ(window.CalculationCount() - before, 50);
    EXPECT_EQ(window.PictureWindow->height(), pictureHeight);
    EXPECT_DOUBLE_EQ(window.PictureWindow->Fit().Scale, scale);
    EXPECT_TRUE(started.Messages.Shown.isEmpty()) << started.Messages.Shown.join("\n").toStdString();
}

} // namespace
