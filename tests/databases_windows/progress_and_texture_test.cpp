/*
 * Checks the progress window, the helper that runs a job on a worker thread behind it, the
 * conversion and painting of stored colours and hatch textures, and the texture dialog. The
 * background test samples the progress label with a timer while the worker waits on what the timer
 * has seen. It therefore passes only if the caller keeps processing events during the wait. The
 * painting tests draw into a 40 by 40 image and read pixels back. The dialog test reuses one form,
 * setting Texture before each show and reading it after OK or Cancel.
 */
#include "databases/windows/background_job.h"
#include "databases/windows/progress_bar_form.h"
#include "databases/windows/texture_form.h"
#include "databases/windows/texture_painting.h"
#include "tests/databases_windows/window_test_support.h"
#include "widgets/stored_colour.h"

#include <QImage>
#include <QTimer>
#include <atomic>
#include <gtest/gtest.h>
#include <stdexcept>
#include <thread>

namespace {

TEST(ProgressBarFormTest, PositionFollowsFractionsOfTheRange)
{
    TestApplication();
    const TInterfaceTexts texts = EnglishTexts();
    TProgressBarForm form(texts);
    form.UpdateProgress(0.25);
    // 0.25 giving 2500 matches a range of 0 to 10000.
    EXPECT_EQ(form.ProgressBar1->value(), 2500);
    form.UpdateProgressIncrement(0.5, 0.1);
    // 3000 matches 0.25 plus 0.5 × 0.1, that is 0.30 of the range.
    EXPECT_EQ(form.ProgressBar1->value(), 3000);
    form.UpdateProgress(0.00005); // 0.5 of a step rounds to even
    EXPECT_EQ(form.ProgressBar1->value(), 0);
    form.UpdateProgressText("Loading  3");
    EXPECT_EQ(form.LBProgressingText->text(), "Loading  3");
    form.show();
    EXPECT_EQ(form.windowTitle(), "Progressing");
}

// A long text in any language keeps its count in sight: the window widens for it.
TEST(ProgressBarFormTest, ALongTextStaysWholeInTheWindow)
{
    TestApplication();
    const TInterfaceTexts texts = EnglishTexts();
    TProgressBarForm form(texts);
    form.show();
    QApplication::processEvents();
    EXPECT_GE(form.width(), 271);
    EXPECT_LE(form.height(), 60);
    const QString text = QString::fromUtf8("Mise en forme Matériaux poreux pour l'utilisateur 1500");
    // The label must grow to the text's full advance and still end inside the window.
    form.UpdateProgressText(text);
    QApplication::processEvents();
    const QRect label = form.LBProgressingText->geometry();
    EXPECT_GE(label.width(), form.LBProgressingText->fontMetrics().horizontalAdvance(text));
    EXPECT_LE(label.right(), form.width());
}

TEST(BackgroundJobTest, CountsInTheProgressWindowWhileTheWorkerRuns)
{
    TestApplication();
    const TInterfaceTexts texts = EnglishTexts();
    TProgressBarForm form(texts);
    QStringList seen;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (seen.isEmpty() || seen.back() != form.LBProgressingText->text())
            seen << form.LBProgressingText->text();
    });
    watch.start(5);
    bool workerRan = false;
    const auto uiThread = std::this_thread::get_id();
    std::thread::id workerThread;
    // The worker reads only this atomic, while seen is touched by the timer on the UI thread
    // alone.
    std::atomic<int> shown{0};
    QObject::connect(&watch, &QTimer::timeout, [&] { shown = static_cast<int>(seen.size()); });
    RunBehindProgress(
        [&] {
            workerThread = std::this_thread::get_id();
            // Ends once the window has shown three counts, or after a generous time.
            for (int wait = 0; wait < 500 && shown < 3; ++wait)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            workerRan = true;
        },
        "Loading ", 200, ProgressCount::FromZeroAtStart, &form);
    EXPECT_TRUE(workerRan);
    EXPECT_NE(workerThread, uiThread);
    ASSERT_GE(seen.size(), 3);
    EXPECT_EQ(seen[0], "Loading  0");
    EXPECT_EQ(seen[1], "Loading  1");
    EXPECT_EQ(seen[2], "Loading  2");
}

TEST(BackgroundJobTest, AFailureOfTheWorkerReachesTheCaller)
{
    TestApplication();
    // The worker's exception is thrown again in the caller, and a null form is accepted.
    EXPECT_THROW(RunBehindProgress([] { throw std::runtime_error("unreadable"); }, "Loading ", 200,
                                   ProgressCount::FromZeroAtStart, nullptr),
                 std::runtime_error);
    // A worker that ends at once does not leave the wait hanging.
    RunBehindProgress([] {}, "", 150, ProgressCount::FromOneAfterTick, nullptr);
}

TEST(TexturePaintingTest, StoredColoursConvertOnlyForDrawing)
{
    // A stored colour keeps red in its low byte and blue in the third, so 0x0000FF draws as red;
    // RecordColourOf packs a QColor back the same way.
    EXPECT_EQ(ColourOf(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(ColourOf(0xD8E9FC), QColor(0xFC, 0xE9, 0xD8));
    EXPECT_EQ(RecordColourOf(QColor(0xFC, 0xE9, 0xD8)), 0xD8E9FCu);
    EXPECT_FALSE(HatchStyle(0));
    EXPECT_FALSE(HatchStyle(1));
    EXPECT_FALSE(HatchStyle(8));
    EXPECT_EQ(HatchStyle(4), Qt::FDiagPattern);
    EXPECT_EQ(HatchStyle(7), Qt::DiagCrossPattern);
}

QImage Painted(std::int32_t colour, std::int32_t texture)
{
    // The white fill shows through wherever the box paints nothing.
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    PaintTexturedBox(painter, image.rect(), colour, texture);
    return image;
}

TEST(TexturePaintingTest, AFaceIsItsColourWithBlackHatchLines)
{
    // Solid and clear show the colour alone.
    for (const int texture : {0, 1}) {
        const QImage image = Painted(0x0000FF, texture);
        // Indexes 1 to 38 skip the one-pixel border, which holds the outline.
        for (int y = 1; y < 39; ++y)
            for (int x = 1; x < 39; ++x)
                ASSERT_EQ(image.pixelColor(x, y), QColor(255, 0, 0)) << texture;
    }
    // A red face with horizontal lines: red and black rows inside a grey outline.
    const QImage lined = Painted(0x0000FF, 2);
    int black = 0, red = 0;
    for (int y = 1; y < 39; ++y) {
        // Column 20 crosses the horizontal lines, so it must meet both black and red rows.
        const QColor c = lined.pixelColor(20, y);
        black += c == QColor(Qt::black);
        red += c == QColor(255, 0, 0);
    }
    EXPECT_GT(black, 2);
    EXPECT_GT(red, 20);
    EXPECT_EQ(lined.pixelColor(0, 20), QColor(0x80, 0x80, 0x80));
}

TEST(TextureFormTest, OpensOnTheFacesTextureAndReturnsTheChoice)
{
    TestApplication();
    const TInterfaceTexts texts = EnglishTexts();
    TTextureForm form(texts);
    // A solid face opens on the diagonal cross; OK without a click gives 7.
    form.Colour = 0xFF0000;
    form.Texture = 0;
    form.show();
    // Texture 0 opens on the diagonal cross, which OK returns as 7, the value HatchStyle maps to
    // Qt::DiagCrossPattern.
    EXPECT_TRUE(form.RBDiagCrossBrush->isChecked());
    EXPECT_EQ(form.SampleColour(), 0xFF0000);
    form.BTOk->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(form.Texture, 7);

    // A vertical face opens on the vertical row; Cancel keeps 3 even after another choice.
    form.Texture = 3;
    form.show();
    EXPECT_TRUE(form.RBVerticalBrush->isChecked());
    form.RBCrossBrush->setChecked(true);
    form.BTCancel->click();
    EXPECT_EQ(form.result(), QDialog::Rejected);
    EXPECT_EQ(form.Texture, 3);

    // Clicking a sample checks its row.
    form.Texture = 2;
    form.show();
    // Emitting clicked runs the sample's slot as a mouse click would, checking the diagonal row;
    // OK then returns 5.
    emit form.PBBDiagonalBrush->clicked();
    form.BTOk->click();
    EXPECT_EQ(form.Texture, 5);
    EXPECT_TRUE(form.RBHorizontalBrush->text().isEmpty());
}

} // namespace
