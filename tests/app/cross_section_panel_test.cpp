// The cross-section in the main window on a laptop screen of 1366 × 768: every
// construction type, every frame of a wall's and a ceiling's cavity and every shipped
// example is drawn whole inside the picture panel, its texts legible, the listen boxes
// beside it; the user gives the picture more height by dragging the splitter below it,
// and the height is kept for the next run; recalculations and other pages below leave the
// picture the height the window's size and the user's drag gave it.

#include "laptop_window_fixture.h"

#include "app/controls.h"
#include "app/cross_section_painter.h"
#include "app/frame_page.h"
#include "app/glazing_page.h"
#include "app/leak_page.h"
#include "app/panel_page.h"
#include "app/picture_splitter.h"
#include "app/picture_window.h"
#include "app/window_placement.h"

#include <QApplication>
#include <QDir>
#include <QFocusEvent>
#include <QFrame>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSplitterHandle>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <tuple>

namespace {

// The drawing rendered as the picture shows it on a canvas larger by this much each way.
constexpr int Border = 600;

class CrossSectionPanel : public LaptopWindowTest<> {
  protected:
    void Show(int type, int page)
    {
        window->TsPartitionType->setCurrentIndex(type);
        if (type == PartitionType::Glazing)
            window->GlazingPage->TsGlazing->setCurrentIndex(page);
        else
            window->PcConstruction->setCurrentIndex(page);
        window->Calculate();
        QApplication::processEvents();
    }

    // What the drawing paints outside the picture, and inside it.
    std::pair<int, int> PaintedOutsideAndInside() const
    {
        const TPictureWindow& picture = *window->PictureWindow;
        const std::uint32_t background = RecordColourOf(window->Panel1->palette().color(QPalette::Window));
        TPictureFit shifted = picture.Fit();
        shifted.Origin += QPointF(Border, Border);
        const QImage canvas =
            RenderCrossSection(window->CrossSection.Shapes, picture.size() + QSize(2 * Border, 2 * Border),
                               background, PictureFrameOf(window->CrossSection), shifted);
        const QRect shown(QPoint(Border, Border), picture.size());
        const QRgb empty = ColourOf(background).rgb();
        int outside = 0;
        int inside = 0;
        for (int y = 0; y < canvas.height(); ++y)
            for (int x = 0; x < canvas.width(); ++x)
                if (canvas.pixel(x, y) != empty)
                    ++(shown.contains(x, y) ? inside : outside);
        return {outside, inside};
    }

    void ExpectWholeInThePanel()
    {
        const TPictureWindow& picture = *window->PictureWindow;
        // The panel shows whole in the window, the picture whole in the panel.
        EXPECT_TRUE(window->rect().contains(QRect(window->Panel1->mapTo(window.get(), QPoint(0, 0)),
                                                  window->Panel1->size())));
        EXPECT_TRUE(window->Panel1->rect().contains(picture.geometry()));
        const QRectF drawn = picture.DrawnBounds();
        EXPECT_TRUE(QRectF(picture.rect()).contains(drawn))
            << drawn.x() << "," << drawn.y() << " " << drawn.width() << "x" << drawn.height();
        const auto [outside, inside] = PaintedOutsideAndInside();
        EXPECT_EQ(outside, 0);
        EXPECT_GT(inside, 100);
        for (const DrawShape& shape : window->CrossSection.Shapes) {
            if (shape.Kind == ShapeKind::Text) {
                EXPECT_GE(TextCellOf(shape, picture.Fit()).Font.pointSizeF(), 7) << shape.Text;
            }
        }
        // The listen boxes stand in the picture beside the construction.
        const QRect source = window->audio_ShowSourcesBox->geometry();
        const QRect receiving = window->audio_ListenFilteredBox->geometry();
        EXPECT_TRUE(picture.rect().contains(source));
        const bool lying = window->ConstructionType >= PartitionType::Ceiling &&
                           window->ConstructionType <= PartitionType::Roof;
        if (lying) {
            EXPECT_GE(source.left(), drawn.right());
            EXPECT_GE(receiving.left(), drawn.right());
        } else {
            EXPECT_LE(source.right(), drawn.left());
        }
    }
};

// A view of every picture kind the construction types draw.
struct View {
    const char* name;
    int type;
    int page; // glazing: single, double or triple
};
const View Views[] = {
    {"single wall", PartitionType::Wall, ConstructionPage::Panel1},
    {"double wall", PartitionType::Wall, ConstructionPage::Panel2},
    {"triple wall", PartitionType::Wall, ConstructionPage::Panel3},
    {"four-panel wall", PartitionType::Wall, ConstructionPage::Panel4},
    {"porous material", PartitionType::Wall, ConstructionPage::Facing},
    {"single ceiling", PartitionType::Ceiling, ConstructionPage::Panel1},
    {"double ceiling", PartitionType::Ceiling, ConstructionPage::Frame1},
    {"triple ceiling", PartitionType::Ceiling, ConstructionPage::Panel3},
    {"single floor", PartitionType::Floor, ConstructionPage::Panel1},
    {"double floor", PartitionType::Floor, ConstructionPage::Panel2},
    {"triple floor", PartitionType::Floor, ConstructionPage::Frame2},
    {"single roof", PartitionType::Roof, ConstructionPage::Panel1},
    {"double roof", PartitionType::Roof, ConstructionPage::Frame1},
    {"single glazing", PartitionType::Glazing, 0},
    {"double glazing", PartitionType::Glazing, 1},
    {"triple glazing", PartitionType::Glazing, 2},
};

TEST_F(CrossSectionPanel, EveryConstructionTypeIsDrawnWholeInThePanel)
{
    for (const View& view : Views) {
        SCOPED_TRACE(view.name);
        Show(view.type, view.page);
        ExpectWholeInThePanel();
    }
    // With a leak and a free field: the waves over the wall and the incidence arrow.
    Show(PartitionType::Wall, ConstructionPage::Panel2);
    window->LeakPage->SbSetLeakage1Click();
    window->RgSoundField->SetItemIndex(1);
    emit window->RgSoundField->ItemClicked(1);
    QApplication::processEvents();
    SCOPED_TRACE("double wall with a leak in a free field");
    ASSERT_TRUE(window->Construction.PartitionHasLeaks);
    ExpectWholeInThePanel();
}

// On a laptop screen, with or without a taskbar, the window opens smaller than the free
// area, its frame beside it: it takes that size, and the picture still shows every
// construction whole, a leak's page beside it as well.
TEST_F(CrossSectionPanel, OnALaptopScreenTheWindowOpensWithinItAndTheDrawingIsWhole)
{
    for (const QRect& free : {QRect(0, 0, 1366, 768), QRect(0, 0, 1366, 728)}) {
        SCOPED_TRACE("free area 1366 x " + std::to_string(free.height()));
        const QSize opened = OpeningGeometry(free, std::nullopt, PreferredWindowSize).size();
        window->resize(opened);
        QApplication::processEvents();
        ASSERT_EQ(window->size(), opened);
        for (const bool leak : {false, true}) {
            if (window->Construction.PartitionHasLeaks != leak)
                window->LeakPage->SbSetLeakage1Click();
            for (const View& view : Views) {
                SCOPED_TRACE(std::string(view.name) + (leak ? " with a leak" : ""));
                Show(view.type, view.page);
                ASSERT_EQ(window->size(), opened);
                ExpectWholeInThePanel();
            }
        }
        if (window->Construction.PartitionHasLeaks)
            window->LeakPage->SbSetLeakage1Click();
    }
}

TEST_F(CrossSectionPanel, EveryFrameOfAWallAndACeilingIsDrawnWholeInThePanel)
{
    for (const bool ceiling : {false, true}) {
        Show(ceiling ? PartitionType::Ceiling : PartitionType::Wall, ConstructionPage::Frame1);
        TRadioGroup* group = ceiling ? window->FramePages[0]->RgCeilingFrame : window->FramePages[0]->RgFrameType;
        for (int item = 0; item < group->Count(); ++item) {
            SCOPED_TRACE((ceiling ? "ceiling frame " : "wall frame ") + group->ItemText(item).toStdString());
            group->SetItemIndex(item);
            if (ceiling)
                window->CeilingTypeClick(0, item);
            window->Calculate();
            QApplication::processEvents();
            ExpectWholeInThePanel();
        }
    }
}

TEST_F(CrossSectionPanel, EveryShippedExampleIsDrawnWholeInThePanel)
{
    const QDir examples(QStringLiteral(ORVEL_SOURCE_DIR "/data/examples"));
    const QStringList files = examples.entryList({"*.oxl"}, QDir::Files, QDir::Name);
    ASSERT_GE(files.size(), 10);
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        ASSERT_TRUE(window->OpenXMLRoutine(examples.filePath(file)));
        window->Calculate();
        QApplication::processEvents();
        ExpectWholeInThePanel();
    }
}

TEST_F(CrossSectionPanel, ADeeperPanelShowsTheDrawingLargerAndRightClicksFollowTheScale)
{
    Show(PartitionType::Wall, ConstructionPage::Panel2);
    const double small = window->PictureWindow->Fit().Scale;
    ASSERT_LT(small, 1);
    window->resize(1366, 1000);
    QApplication::processEvents();
    const double larger = window->PictureWindow->Fit().Scale;
    EXPECT_GT(larger, small);
    ExpectWholeInThePanel();
    // The first board of panel 2, where the larger picture shows it.
    const TCrossSection& drawing = window->CrossSection;
    const QPointF board = window->PictureWindow->Fit().ToWidget(
        QPointF((drawing.LayerBounds[7] + drawing.LayerBounds[8]) / 2 + 0.5, 60.5));
    std::optional<QPoint> pressed;
    const auto connection = QObject::connect(window->PictureWindow, &TPictureWindow::RightPressed,
                                             [&](QPoint at) { pressed = at; });
    QMouseEvent press(QEvent::MouseButtonPress, board, window->PictureWindow->mapToGlobal(board), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(window->PictureWindow, &press);
    QObject::disconnect(connection);
    ASSERT_TRUE(pressed.has_value());
    EXPECT_EQ(*pressed, QPoint((drawing.LayerBounds[7] + drawing.LayerBounds[8]) / 2, 60));
    EXPECT_EQ(window->Pick.Index, 8);
}

// Drags the splitter's handle down by `by` pixels.
void DragHandle(TPictureSplitter& splitter, int by)
{
    QSplitterHandle* handle = splitter.handle(1);
    const QPoint from(handle->width() / 2, handle->height() / 2);
    const QPoint to = from + QPoint(0, by);
    QMouseEvent press(QEvent::MouseButtonPress, from, handle->mapToGlobal(from), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(handle, &press);
    QMouseEvent move(QEvent::MouseMove, to, handle->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(handle, &move);
    QMouseEvent release(QEvent::MouseButtonRelease, to, handle->mapToGlobal(to), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(handle, &release);
    QApplication::processEvents();
}

TEST_F(CrossSectionPanel, TheUserGivesThePictureMoreHeightAndItIsKeptForTheNextRun)
{
    Show(PartitionType::Wall, ConstructionPage::Panel2);
    TPictureSplitter& splitter = *window->SpPicture;
    const int laptop = splitter.sizes().value(0);
    const double scale = window->PictureWindow->Fit().Scale;
    window->resize(1366, 900);
    QApplication::processEvents();
    const int roomy = splitter.sizes().value(0);
    EXPECT_GT(roomy, laptop);
    DragHandle(splitter, -40);
    const int chosen = splitter.sizes().value(0);
    EXPECT_LT(chosen, roomy);
    ASSERT_GT(chosen, laptop);
    EXPECT_EQ(settings.Read("PictureHeight"), std::to_string(chosen));
    // The window grows: the picture keeps the height chosen, the pages and results take the rest.
    window->resize(1366, 1000);
    QApplication::processEvents();
    EXPECT_EQ(splitter.sizes().value(0), chosen);
    EXPECT_GT(window->PictureWindow->Fit().Scale, scale);
    ExpectWholeInThePanel();

    // The next run opens with that height.
    OpenWindow("en_AU.UTF-8", [](TForm1& form) { form.resize(1366, 1000); });
    EXPECT_EQ(window->SpPicture->sizes().value(0), chosen);
    // On a smaller screen the pages and results keep what they need: the picture gives way.
    window->resize(1366, 768);
    QApplication::processEvents();
    const QWidget* lower = window->SpPicture->widget(1);
    EXPECT_GE(lower->height(), lower->minimumSizeHint().height());
    EXPECT_LT(window->SpPicture->sizes().value(0), chosen);
    ExpectWholeInThePanel();
}

TEST_F(CrossSectionPanel, OnlyTheWindowsSizeAndTheUsersDragShareTheHeightOut)
{
    // A window where the picture takes what the wall's pages and results leave.
    window->resize(1366, 800);
    QApplication::processEvents();
    const TPictureSplitter& splitter = *window->SpPicture;
    const int shared = splitter.sizes().value(0);
    // The floor's and roof's pages ask for more, and the pages still fit: the picture keeps its height.
    for (const int type : {PartitionType::Ceiling, PartitionType::Floor, PartitionType::Roof, PartitionType::Glazing,
                           PartitionType::Wall}) {
        Show(type, ConstructionPage::Panel1);
        EXPECT_EQ(splitter.sizes().value(0), shared) << "type " << type;
    }

    // Edits recalculate between resizes: each size gives the picture the same height every time.
    window->resize(1366, 1000);
    QApplication::processEvents();
    const int roomy = splitter.sizes().value(0);
    ASSERT_GT(roomy, shared);
    QLineEdit* thickness = window->PanelPages[0]->Layers[0].EdThickness;
    for (int round = 1; round <= 10; ++round) {
        thickness->selectAll();
        QTest::keyClicks(thickness, round % 2 == 1 ? "201" : "200");
        QFocusEvent leave(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(thickness, &leave);
        QApplication::processEvents();
        window->resize(1366, round % 2 == 1 ? 800 : 1000);
        QApplication::processEvents();
        EXPECT_EQ(splitter.sizes().value(0), round % 2 == 1 ? shared : roomy) << "round " << round;
    }
}

TEST(PictureSplitter, ThePictureTakesTheChosenHeightOrWhatThePagesLeaveWithinTheLeastHeights)
{
    // Picture at least 110 high, pages and results at least 525 and asking for 540. Each case:
    // its name, the height to share, the height chosen, and the picture's height.
    const std::tuple<const char*, int, std::optional<int>, int> cases[] = {
        {"what the pages leave", 700, std::nullopt, 160},
        {"no more than a third", 1200, std::nullopt, 400},
        {"never below its least", 600, std::nullopt, 110},
        {"the chosen height", 900, 250, 250},
        {"a chosen height too tall gives way", 700, 400, 175},
        {"a chosen height too low", 900, 20, 110},
    };
    for (const auto& [name, total, chosen, expected] : cases)
        EXPECT_EQ(TPictureSplitter::PictureHeight(total, chosen, 110, 525, 540), expected) << name;
}

} // namespace
