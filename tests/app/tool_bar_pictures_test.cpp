// The main window's tool bar: a picture on every button, the language's hint on each, and
// the whole row within a laptop screen.

#include "language_window_fixture.h"

#include "app/tool_bar_pictures.h"

#include "engine/program_state.h"

#include <QImage>
#include <QPainter>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <set>

namespace {

class ToolBarTest : public LanguageWindowTest {
  protected:
    QToolBar* Bar() const { return window->findChild<QToolBar*>("ToolBar1"); }
    // The command buttons of the bar, without its own overflow button.
    QList<QToolButton*> Buttons() const
    {
        QList<QToolButton*> buttons;
        for (QToolButton* button : Bar()->findChildren<QToolButton*>())
            if (!button->objectName().startsWith("qt_"))
                buttons << button;
        return buttons;
    }
};

QImage Render(const QIcon& icon, QIcon::Mode mode = QIcon::Normal)
{
    return icon.pixmap(QSize(24, 24), mode).toImage().convertToFormat(QImage::Format_ARGB32);
}

int OpaquePixels(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += qAlpha(image.pixel(x, y)) > 128 ? 1 : 0;
    return count;
}

} // namespace

// Every button shows a picture and no words, whatever the language; its hint, in the
// language in use, names the command.
TEST_F(ToolBarTest, EveryButtonHasAPictureAndTheLanguagesHint)
{
    ASSERT_NE(Bar(), nullptr);
    ASSERT_GE(Buttons().size(), 15);
    for (std::uint8_t language : {0, 1, 2, 3, 4, 5, 6, 7}) {
        SCOPED_TRACE(int(language));
        Switch(language);
        for (QToolButton* button : Buttons()) {
            SCOPED_TRACE(button->objectName().toStdString());
            EXPECT_FALSE(button->icon().isNull());
            EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
            EXPECT_FALSE(button->toolTip().trimmed().isEmpty());
        }
    }
    SwitchLanguage(state, 1);
    EXPECT_EQ(window->SbXMLWrite->toolTip(), "Enregistrer dans un fichier");

    // Back to English from any language, every hint is the English one again.
    SwitchLanguage(state, 0);
    std::map<QString, QString> english;
    for (QToolButton* button : Buttons())
        english[button->objectName()] = button->toolTip();
    EXPECT_EQ(english["SbXMLWrite"], "Save to file");
    for (std::uint8_t language : {1, 2, 3, 4, 5, 6}) {
        SwitchLanguage(state, language);
        SwitchLanguage(state, 0);
        for (QToolButton* button : Buttons())
            EXPECT_EQ(button->toolTip(), english[button->objectName()])
                << int(language) << " " << button->objectName().toStdString();
    }
}

// At 1366 × 768 the whole row shows: no button is pushed into the bar's overflow menu.
TEST_F(ToolBarTest, TheRowFitsALaptopScreen)
{
    window->resize(1366, 768);
    QApplication::processEvents();
    for (std::uint8_t language : {0, 1, 5, 7}) {
        SCOPED_TRACE(int(language));
        Switch(language);
        QApplication::processEvents();
        EXPECT_LE(Bar()->sizeHint().width(), 1366);
        for (QToolButton* button : Buttons())
            if (!button->isHidden()) {
                EXPECT_TRUE(button->isVisible()) << button->objectName().toStdString();
                EXPECT_LE(button->mapTo(window.get(), QPoint(button->width(), 0)).x(), 1366)
                    << button->objectName().toStdString();
            }
    }
}

// Our own pictures: drawn for every command, each its own, greyed when disabled.
TEST_F(ToolBarTest, DrawnPicturesAreDistinctAndGreyWhenDisabled)
{
    std::set<QByteArray> seen;
    for (const QString& name : ToolButtonsWithPictures()) {
        SCOPED_TRACE(name.toStdString());
        const QIcon icon = DrawnToolButtonPicture(name);
        ASSERT_FALSE(icon.isNull());
        const QImage normal = Render(icon);
        EXPECT_GT(OpaquePixels(normal), 24 * 24 / 8);
        EXPECT_TRUE(seen.insert(QByteArray(reinterpret_cast<const char*>(normal.constBits()),
                                           static_cast<int>(normal.sizeInBytes())))
                        .second);
        EXPECT_LT(OpaquePixels(Render(icon, QIcon::Disabled)), OpaquePixels(normal));
        // Crisp at a larger size too: drawn, not scaled up.
        EXPECT_GT(OpaquePixels(icon.pixmap(QSize(48, 48)).toImage()), 4 * OpaquePixels(normal) / 2);
    }
    EXPECT_TRUE(DrawnToolButtonPicture("NoSuchButton").isNull());
}
