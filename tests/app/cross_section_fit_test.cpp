// The cross-section shrunk to the picture panel: as one piece, into the room it is given,
// placed at the room's top left corner and never enlarged; texts keep a legible size and
// stay inside; the frame cuts walls and floors along their length, never across their
// depth; the rain over a roof does not move the picture; picking maps back.

#include "cross_section_test_support.h"

#include "app/cross_section_fit.h"
#include "app/cross_section_painter.h"

#include "reports/picture_kinds.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

std::vector<DrawShape> Box(int left, int top, int right, int bottom)
{
    TRecordingCanvas canvas;
    canvas.Rectangle(left, top, right, bottom);
    return canvas.TakeShapes();
}

bool Inside(const QRectF& bounds, const QRect& room)
{
    return bounds.left() >= room.left() && bounds.top() >= room.top() && bounds.right() <= room.right() + 1 &&
           bounds.bottom() <= room.bottom() + 1;
}

TEST(PictureFit, TheDrawingShrinksAsOnePieceIntoTheRoomAndIsNeverEnlarged)
{
    struct Case {
        const char* name;
        QRect drawing; // left, top, width, height
        QRect room;
        double scale;
    };
    const Case cases[] = {
        {"fits at its own size", {150, 50, 100, 300}, {4, 4, 1000, 400}, 1},
        {"too tall: the height decides", {150, 50, 100, 750}, {4, 4, 1000, 151}, 0.2},
        {"too wide: the width decides", {0, 100, 1200, 100}, {10, 0, 601, 400}, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<DrawShape> shapes =
            Box(c.drawing.left(), c.drawing.top(), c.drawing.left() + c.drawing.width(),
                c.drawing.top() + c.drawing.height());
        const TPictureFit fit = FitPicture(shapes, {}, c.room);
        EXPECT_NEAR(fit.Scale, c.scale, 0.003);
        const QRectF drawn = DrawnBounds(shapes, {}, fit);
        EXPECT_TRUE(Inside(drawn, c.room));
        // Placed at the room's corner, with the proportions of the drawing.
        EXPECT_NEAR(drawn.left(), c.room.left(), 1);
        EXPECT_NEAR(drawn.top(), c.room.top(), 1);
        EXPECT_NEAR(drawn.width() / drawn.height(), double(c.drawing.width() + 1) / (c.drawing.height() + 1),
                    0.01);
        // The rendered box ends where the bounds say.
        const QImage image = RenderCrossSection(shapes, c.room.size() + QSize(c.room.x() + 20, c.room.y() + 20),
                                                DrawColour::White, {}, fit);
        const int middle = static_cast<int>(drawn.center().y());
        int last = -1;
        for (int x = 0; x < image.width(); ++x)
            if (QColor(image.pixel(x, middle)) == QColor(Qt::black))
                last = x;
        EXPECT_LT(last, drawn.right());
        EXPECT_GE(last, drawn.right() - 2);
    }
}

TEST(PictureFit, TextsKeepALegibleSizeStandOnTheirLineAndFitTheRoom)
{
    // A wall's depth line and its text above the layers, in a room a fifth of its height.
    PictureOf wall(0, 0);
    wall.Layer(1, 1, Sheet(0.1));
    const TCrossSection drawing = wall.Draw();
    const TPictureFrame frame = PictureFrameOf(drawing);
    const QRect room(4, 4, 1300, 100);
    const TPictureFit fit = FitPicture(drawing.Shapes, frame, room);
    ASSERT_LT(fit.Scale, 0.25);
    EXPECT_TRUE(Inside(DrawnBounds(drawing.Shapes, frame, fit), room));
    int texts = 0;
    for (const DrawShape& shape : drawing.Shapes) {
        if (shape.Kind != ShapeKind::Text)
            continue;
        ++texts;
        const TTextCell cell = TextCellOf(shape, fit);
        EXPECT_GE(cell.Font.pointSizeF(), 7);
        EXPECT_TRUE(Inside(cell.Box, room));
        // Above the line at y 22 and clear of the layers from y 50.
        EXPECT_LE(cell.Box.bottom(), fit.ToWidget(QPointF(0, 22)).y() + 1);
    }
    EXPECT_EQ(texts, 1);
    // At its own scale a text stands where the drawing puts it.
    const TTextCell own = TextCellOf(drawing.Shapes.back(), TPictureFit{});
    EXPECT_EQ(own.Font.pointSizeF(), 8);
    EXPECT_EQ(own.Box.top(), 8);
}

TEST(PictureFit, TheFrameCutsAWallAlongItsLengthAndAFloorAlongItsSpanNeverTheirDepth)
{
    // A wall's layers run from y 50 to 800; the picture takes the stretch a copy takes.
    PictureOf wall(0, 2);
    wall.Layer(1, 1, Sheet(0.5)).Layer(2, 1, Sheet(0.5));
    wall.Cavity(0).D = 0.7;
    const TCrossSection upright = wall.Draw();
    const TPictureFrame cutWall = PictureFrameOf(upright);
    ASSERT_EQ(cutWall.CutBelow, upright.CopyTop + upright.CopyHeight + 20);
    EXPECT_FALSE(cutWall.CutRight);
    const QRectF wallBounds = DrawnBounds(upright.Shapes, cutWall, TPictureFit{});
    EXPECT_EQ(wallBounds.bottom(), *cutWall.CutBelow);
    EXPECT_GE(wallBounds.right(), upright.LayerBounds[13]); // the far face, 1.7 m deep, whole

    // A floor's layers run right to 1600; its depth is whole, however deep.
    PictureOf floor(2, 2);
    floor.Layer(1, 1, Sheet(0.3)).Layer(2, 1, Sheet(0.3));
    floor.Cavity(3).D = 2;
    floor.Cavity(3).Connection = 1;
    const TCrossSection lying = floor.Draw();
    const TPictureFrame cutFloor = PictureFrameOf(lying);
    ASSERT_TRUE(cutFloor.CutRight);
    const QRectF floorBounds = DrawnBounds(lying.Shapes, cutFloor, TPictureFit{});
    EXPECT_EQ(floorBounds.right(), *cutFloor.CutRight);
    EXPECT_GE(floorBounds.bottom(), lying.LayerBounds[13]);
    // Nothing is painted beyond the cut.
    const QImage image = RenderCrossSection(lying.Shapes, QSize(1700, 1200), DrawColour::White, cutFloor, {});
    for (int y = 0; y < image.height(); y += 7)
        for (int x = *cutFloor.CutRight; x < image.width(); ++x)
            ASSERT_EQ(QColor(image.pixel(x, y)), QColor(Qt::white)) << x << "," << y;
}

TEST(PictureFit, RainFallingElsewhereLeavesTheRoofWhereItWas)
{
    PictureOf roof(3, 0);
    roof.Layer(1, 1, Sheet(0.001));
    roof.Construction.CurrentRainFall.RainfallRate = 40;
    const QRect room(4, 4, 1300, 120);
    roof.View.RainSeed = 1;
    const TCrossSection first = roof.Draw();
    roof.View.RainSeed = 2;
    const TCrossSection second = roof.Draw();
    ASSERT_NE(first.Shapes[0].Points, second.Shapes[0].Points);
    const TPictureFit a = FitPicture(first.Shapes, PictureFrameOf(first), room);
    const TPictureFit b = FitPicture(second.Shapes, PictureFrameOf(second), room);
    EXPECT_EQ(a.Scale, b.Scale);
    EXPECT_EQ(a.Origin, b.Origin);
}

TEST(PictureFit, APointOfThePictureMapsBackToTheDrawing)
{
    const TPictureFit fit{0.3, QPointF(17, -5)};
    for (const QPoint p : {QPoint(0, 0), QPoint(150, 434), QPoint(1236, 61), QPoint(-20, 7)})
        EXPECT_EQ(fit.ToDrawing(fit.ToWidget(QPointF(p) + QPointF(0.5, 0.5))), p);
    EXPECT_EQ(fit.ToDrawing(QPointF(17, -5)), QPoint(0, 0));
}

} // namespace
