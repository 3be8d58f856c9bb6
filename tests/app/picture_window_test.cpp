// The cross-section in the main window: every calculation draws it, a change of the
// construction redraws it, and the painter renders the shapes the way the picture means
// them (boxes up to their far corner, hatches over the colour, clipped at the edge).

#include "cross_section_test_support.h"
#include "laptop_window_fixture.h"

#include "app/cross_section_frames.h"
#include "app/cross_section_painter.h"
#include "app/picture_window.h"

#include "engine/rain_records.h"

#include <QApplication>
#include <QFrame>
#include <QMouseEvent>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace {

int PixelsUnlike(const QImage& image, QRgb background)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background)
                ++count;
    return count;
}

class CrossSectionWindow : public LaptopWindowTest<> {
  public:
    QRgb Background() const { return window->Panel1->palette().color(QPalette::Window).rgb(); }
    int Pictures() const { return window->PictureWindow->PictureCount(); }
};

TEST_F(CrossSectionWindow, EveryCalculationDrawsTheConstructionAndAChangeRedrawsIt)
{
    window->Calculate();
    const TPictureWindow& picture = *window->PictureWindow;
    EXPECT_EQ(picture.Image().size(), picture.size());
    EXPECT_GT(picture.height(), 60);
    EXPECT_GT(PixelsUnlike(picture.Image(), Background()), 200);
    EXPECT_EQ(window->CrossSection.DrawKind, DrawKinds::SingleWall);
    // The first board, in its list colour, from the near face down.
    const TCrossSection& drawing = window->CrossSection;
    EXPECT_EQ(drawing.LayerBounds[0], 150);
    const QPointF board = picture.Fit().ToWidget(QPointF((drawing.LayerBounds[0] + drawing.LayerBounds[1]) / 2 + 0.5, 300.5));
    EXPECT_EQ(QColor(picture.Image().pixel(board.toPoint())),
              ColourOf(ColourOfRecord(window->Construction.Panels[0].Layers[0].SideA.Colour)));
    EXPECT_DOUBLE_EQ(drawing.Depth, 0.013);
    EXPECT_DOUBLE_EQ(window->PartitionDepth(), 0.013);

    // A double wall: the picture changes and the second panel lies behind the cavity.
    const QImage single = picture.Image().copy();
    const int before = Pictures();
    window->PcConstruction->setCurrentIndex(ConstructionPage::Panel2);
    QApplication::processEvents();
    EXPECT_GT(Pictures(), before);
    EXPECT_EQ(window->CrossSection.DrawKind, DrawKinds::DoubleWall);
    EXPECT_GT(window->CrossSection.LayerBounds[7], window->CrossSection.LayerBounds[6]);
    EXPECT_NE(picture.Image(), single);

    // A floor: lying layers from a covering down.
    const QImage wall = picture.Image().copy();
    window->TsPartitionType->setCurrentIndex(PartitionType::Floor);
    QApplication::processEvents();
    EXPECT_EQ(window->CrossSection.DrawKind, DrawKinds::DoubleFloor);
    EXPECT_EQ(window->CrossSection.CopyWidth, 545);
    EXPECT_NE(picture.Image(), wall);
}

TEST_F(CrossSectionWindow, PictureAfterAFailedCalculationBuildsItsOwnAssemblies)
{
    window->PcConstruction->setCurrentIndex(ConstructionPage::Panel2);
    QApplication::processEvents();
    const TCrossSection calculated = window->CrossSection;
    ASSERT_GT(calculated.Depth, 0);
    // A failed calculation leaves a result without assemblies; the picture stays whole.
    window->CurrentResult = TCalculationResult{};
    window->DrawPartition();
    EXPECT_EQ(window->CrossSection.LayerBounds, calculated.LayerBounds);
    EXPECT_EQ(window->CrossSection.CrossBounds, calculated.CrossBounds);
    EXPECT_DOUBLE_EQ(window->CrossSection.Depth, calculated.Depth);
}

TEST_F(CrossSectionWindow, PanelClickJoistMenuAndRainRedrawThePicture)
{
    window->Calculate();
    int count = Pictures();
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(window->Panel1, &release);
    EXPECT_EQ(Pictures(), ++count);

    window->TsPartitionType->setCurrentIndex(PartitionType::Ceiling);
    window->PcConstruction->setCurrentIndex(ConstructionPage::Panel2);
    QApplication::processEvents();
    count = Pictures();
    const std::size_t solid = window->CrossSection.Shapes.size();
    window->SetJoistShape(3);
    EXPECT_EQ(Pictures(), count + 1);
    // Engineered joists: two flanges and a web where a solid joist was one box.
    EXPECT_EQ(window->CrossSection.Shapes.size(), solid + 4 * JoistCount);

    // The rain timer is made but never started; a roof's rain sets its pace, its tick
    // redraws only a roof.
    EXPECT_FALSE(window->TimerRain->isActive());
    count = Pictures();
    window->TimerRainTimer();
    EXPECT_EQ(Pictures(), count);
    window->TsPartitionType->setCurrentIndex(PartitionType::Roof);
    QApplication::processEvents();
    EXPECT_EQ(window->CrossSection.RainInterval.has_value(), true);
    EXPECT_EQ(window->TimerRain->interval(), *window->CrossSection.RainInterval);
    count = Pictures();
    window->TimerRainTimer();
    EXPECT_EQ(Pictures(), count + 1);
    EXPECT_FALSE(window->TimerRain->isActive());
}

TEST(CrossSectionPainter, BoxesEndBeforeTheirFarCornerAndHatchesLieOverTheColour)
{
    TRecordingCanvas canvas;
    canvas.SetBrush(0x0000FF); // red
    canvas.Rectangle(10, 10, 42, 42);
    canvas.SetBrush(DrawColour::Silver, DrawFill::ForwardDiagonal);
    canvas.Rectangle(10, 10, 42, 42);
    const QImage image = RenderCrossSection(canvas.Shapes(), QSize(60, 60), DrawColour::White);
    EXPECT_EQ(QColor(image.pixel(10, 20)), QColor(Qt::black));
    EXPECT_EQ(QColor(image.pixel(41, 20)), QColor(Qt::black));
    EXPECT_EQ(QColor(image.pixel(42, 20)), QColor(Qt::white));
    int red = 0;
    int silver = 0;
    for (int y = 11; y < 41; ++y)
        for (int x = 11; x < 41; ++x) {
            const QColor c(image.pixel(x, y));
            red += c == QColor(Qt::red);
            silver += c == QColor(192, 192, 192);
        }
    EXPECT_GT(red, 500);
    EXPECT_GT(silver, 50);
    // Forward diagonals fall from left to right: the pixel one down and one right of a
    // hatch pixel is hatch too.
    int falling = 0;
    for (int y = 12; y < 38; ++y)
        for (int x = 12; x < 38; ++x)
            if (QColor(image.pixel(x, y)) == QColor(192, 192, 192))
                falling += QColor(image.pixel(x + 1, y + 1)) == QColor(192, 192, 192);
    EXPECT_GT(falling, 40);
}

TEST(CrossSectionPainter, ConstructionsDeeperThanThePictureAreClipped)
{
    PictureOf wall(0, 2);
    for (int l = 1; l <= 6; ++l)
        wall.Layer(1, l, Sheet(1e12, 1000000)).Layer(2, l, Sheet(1e12, 1000000));
    wall.Cavity(0).D = 1e9;
    wall.Cavity(0).Connection = 1;
    wall.Cavity(0).StudSpacing = 1e9;
    const TCrossSection drawing = wall.Draw();
    const QImage image = RenderCrossSection(drawing.Shapes, QSize(1237, 722), DrawColour::White);
    EXPECT_EQ(image.size(), QSize(1237, 722));
    EXPECT_GT(PixelsUnlike(image, QColor(Qt::white).rgb()), 1000);
}

} // namespace
