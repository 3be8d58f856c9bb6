// The symbols that bridge a cavity, by connection code: every code draws its symbol (or
// nothing) within its cavity in walls and in lying constructions, and the studs and
// joists stand where the spacing puts them.

#include "cross_section_test_support.h"

#include "app/cross_section_frames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

namespace {

WallCavityFrame Wall(int walk, int depth = 100, double spacing = 0.6)
{
    WallCavityFrame cavity;
    cavity.Walk = walk;
    cavity.X = 300;
    cavity.Depth = depth;
    cavity.StudSpacing = spacing;
    cavity.FirstCavityDepth = depth;
    cavity.FirstLayersOfPanel1 = 26;
    return cavity;
}

LyingCavityFrame Lying(int walk, int depth = 100, int style = 0)
{
    LyingCavityFrame cavity;
    cavity.Walk = walk;
    cavity.Top = 300;
    cavity.Depth = depth;
    cavity.JoistDepth = depth - 10;
    cavity.JoistWidth = 22;
    cavity.JoistStyle = style;
    cavity.StudSpacing = 0.6;
    cavity.Background = 0xF7F7F7;
    return cavity;
}

struct Extent {
    int Left = 1 << 30, Top = 1 << 30, Right = -(1 << 30), Bottom = -(1 << 30);
};

Extent ExtentOf(const std::vector<DrawShape>& shapes)
{
    Extent e;
    for (const DrawShape& s : shapes)
        for (const DrawPoint& p : s.Points) {
            e.Left = std::min(e.Left, p.X);
            e.Right = std::max(e.Right, p.X);
            e.Top = std::min(e.Top, p.Y);
            e.Bottom = std::max(e.Bottom, p.Y);
        }
    return e;
}

bool WellFormed(const DrawShape& s)
{
    const std::size_t points = s.Points.size();
    const bool enough =
        s.Kind == ShapeKind::Polygon || s.Kind == ShapeKind::Polyline ? points >= 2 : points == 2;
    return enough && s.Pen.Width >= 1 && std::isfinite(s.StartAngle) && std::isfinite(s.SpanAngle);
}

// `shapes` are drawn when `draws` says so, each well formed and all within `bounds`; `what`
// names the code in a failure.
void ExpectSymbols(const std::vector<DrawShape>& shapes, bool draws, const Extent& bounds,
                   const std::string& what, int walk)
{
    EXPECT_EQ(!shapes.empty(), draws) << what << " walk " << walk;
    for (const DrawShape& s : shapes)
        EXPECT_TRUE(WellFormed(s)) << what;
    if (!shapes.empty()) {
        const Extent e = ExtentOf(shapes);
        EXPECT_GE(e.Left, bounds.Left) << what;
        EXPECT_LE(e.Right, bounds.Right) << what;
        EXPECT_GE(e.Top, bounds.Top) << what;
        EXPECT_LE(e.Bottom, bounds.Bottom) << what;
    }
}

std::vector<DrawShape> WallSymbols(int code, const WallCavityFrame& cavity)
{
    TRecordingCanvas canvas;
    DrawWallFrame(canvas, code, cavity);
    return canvas.TakeShapes();
}

std::vector<DrawShape> LyingSymbols(int code, const LyingCavityFrame& cavity)
{
    TRecordingCanvas canvas;
    DrawLyingFrame(canvas, code, cavity);
    return canvas.TakeShapes();
}

TEST(CrossSectionFrames, EveryConnectionCodeDrawsItsSymbolWithinItsCavityInBothOrientations)
{
    // Codes with a wall symbol in the first cavity, and those only the first (22) or the
    // first two cavities (25) draw.
    const std::set<int> wall = {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 15, 16, 17, 18, 19, 22, 25};
    const std::set<int> lying = {0, 1, 3, 4, 7, 10, 17, 23, 24, 26, 28, 29, 30};
    for (int walk = 1; walk <= 3; ++walk) {
        for (int code = 0; code <= 32; ++code) {
            WallCavityFrame w = Wall(walk);
            w.HeavyBefore = true; // bonded insulation shows against a heavy panel
            const std::vector<DrawShape> upright = WallSymbols(code, w);
            const bool wallDraws =
                wall.contains(code) && !(code == 22 && walk > 1) && !(code == 25 && walk > 2);
            // From the CH stud reaching back over panel 1 to the ties beyond the far face.
            ExpectSymbols(
                upright, wallDraws,
                {.Left = 300 - 30, .Top = 75 - 15, .Right = 300 + 100 + 24, .Bottom = 75 + 12 * 300 + 200},
                "wall code " + std::to_string(code), walk);

            const std::vector<DrawShape> flat = LyingSymbols(code, Lying(walk));
            const bool lyingDraws = lying.contains(code) && !((code == 28 || code == 30) && walk == 3);
            // Mounts stand in the floor above; 21 supports at 300 pixels reach far beyond the picture.
            ExpectSymbols(
                flat, lyingDraws,
                {.Left = 50 - 30, .Top = 300 - 38, .Right = 50 + 20 * 300 + 50 + 65, .Bottom = 300 + 100 + 3},
                "lying code " + std::to_string(code), walk);
        }
    }
    // An unknown code draws nothing.
    EXPECT_TRUE(WallSymbols(255, Wall(1)).empty());
    EXPECT_TRUE(LyingSymbols(-1, Lying(1)).empty());
}

bool IsTimber(const DrawShape& s)
{
    return s.Kind == ShapeKind::Rectangle && s.Brush.Colour == DrawColour::Timber;
}

std::vector<std::pair<DrawPoint, DrawPoint>> TimberBoxes(const std::vector<DrawShape>& shapes)
{
    std::vector<std::pair<DrawPoint, DrawPoint>> boxes;
    for (const DrawShape& s : shapes)
        if (IsTimber(s))
            boxes.emplace_back(s.Points[0], s.Points[1]);
    return boxes;
}

TEST(CrossSectionFrames, DoubleStudsStandAgainstTheLightPanelsOnly)
{
    // 100 mm: two rows of studs 37 pixels long, at the near face and 62 pixels in.
    const auto both = TimberBoxes(WallSymbols(7, Wall(1)));
    ASSERT_EQ(both.size(), 26u);
    EXPECT_EQ(both[0], (std::pair{DrawPoint{300, 75}, DrawPoint{337, 125}}));
    EXPECT_EQ(both[1], (std::pair{DrawPoint{362, 75}, DrawPoint{399, 125}}));

    WallCavityFrame heavyFront = Wall(1);
    heavyFront.HeavyBefore = true;
    const auto back = TimberBoxes(WallSymbols(7, heavyFront));
    ASSERT_EQ(back.size(), 13u);
    EXPECT_EQ(back[0].first.X, 362);
    // In the third cavity both rows stand whatever the panels weigh.
    WallCavityFrame third = heavyFront;
    third.Walk = 3;
    third.HeavyAfter = true;
    EXPECT_EQ(TimberBoxes(WallSymbols(7, third)).size(), 26u);
}

TEST(CrossSectionFrames, StaggeredStudsAlternateHalfASpacingApart)
{
    const auto boxes = TimberBoxes(WallSymbols(2, Wall(1)));
    ASSERT_EQ(boxes.size(), 26u);
    for (int k = 0; k < 13; ++k) {
        const auto& front = boxes[static_cast<std::size_t>(2 * k)];
        const auto& back = boxes[static_cast<std::size_t>(2 * k + 1)];
        EXPECT_EQ(front.first, (DrawPoint{300, 60 + 300 * k})) << k;
        EXPECT_EQ(back.first, (DrawPoint{350, 210 + 300 * k})) << k;
        EXPECT_EQ(front.second.X - front.first.X, 50) << k;
    }
}

TEST(CrossSectionFrames, JoistsTakeTheirSection)
{
    struct Case {
        int style;
        int timberBoxes;
        int grayLines;
    };
    // Solid and LVL one box, the I joists two flanges (1.5 times as wide); Posi joists
    // show their metal webs, engineered joists a board web.
    for (const Case c : {Case{0, 1, 0}, Case{1, 1, 0}, Case{2, 2, 2}, Case{3, 3, 0}}) {
        const std::vector<DrawShape> shapes = LyingSymbols(1, Lying(1, 100, c.style));
        const int perJoist = CountShapes(shapes, IsTimber) / JoistCount;
        EXPECT_EQ(perJoist, c.timberBoxes) << c.style;
        EXPECT_EQ(CountShapes(shapes,
                              [](const DrawShape& s) {
                                  return s.Pen.Colour == DrawColour::Gray && s.Pen.Width == 3;
                              }),
                  c.grayLines * JoistCount)
            << c.style;
        const auto boxes = TimberBoxes(shapes);
        EXPECT_EQ(boxes[0].first, (DrawPoint{62, 300})) << c.style;
        EXPECT_EQ(boxes[0].second.X - boxes[0].first.X, c.style >= 2 ? 33 : 22) << c.style;
    }
    // LVL: six veneer joints at a fifth of the width.
    const std::vector<DrawShape> lvl = LyingSymbols(1, Lying(1, 100, 1));
    for (int i = 0; i <= 5; ++i)
        EXPECT_EQ(lvl[static_cast<std::size_t>(1 + i)].Points[0], (DrawPoint{62 + 4 * i, 300})) << i;
}

TEST(CrossSectionFrames, SeparateJoistsPutASecondRowOnTheCavityBottom)
{
    // A 200 mm cavity drawn 100 pixels deep: the second row 25 pixels high ends at its bottom.
    const auto boxes = TimberBoxes(LyingSymbols(7, Lying(1, 100)));
    ASSERT_EQ(boxes.size(), 42u);
    EXPECT_EQ(boxes[1].first.Y, 375);
    EXPECT_EQ(boxes[1].second.Y, 400);
}

TEST(CrossSectionFrames, CushionFillsItsCavityWithCircles)
{
    // 95 pixels deep: 9 rows of 161 circles in a sky-blue box.
    const std::vector<DrawShape> shapes = LyingSymbols(30, Lying(1, 95));
    EXPECT_EQ(CountShapes(shapes, [](const DrawShape& s) { return s.Kind == ShapeKind::Ellipse; }), 9 * 161);
    EXPECT_TRUE(IsRectangle(shapes[0], 50, 300, 1650, 395));
    EXPECT_EQ(shapes[0].Pen.Colour, DrawColour::SkyBlue);
    // The second cavity too, the third not; a cavity beyond the picture stops at its edge.
    EXPECT_FALSE(LyingSymbols(30, Lying(2, 95)).empty());
    EXPECT_TRUE(LyingSymbols(30, Lying(3, 95)).empty());
    EXPECT_TRUE(LyingSymbols(28, Lying(3, 95)).empty());
    const std::vector<DrawShape> deep = LyingSymbols(30, Lying(1, 50000));
    EXPECT_LT(deep.size(), 161u * 400u);
}

TEST(CrossSectionFrames, SupportsStandAtTheirSpacingWithTheirOffsets)
{
    struct Case {
        int code;
        int first; // x of the first support's reference point
    };
    // Rims 50 in; joists 12 in; a batten's channel 10 in.
    for (const Case c : {Case{24, 100}, Case{1, 62}, Case{29, 60}}) {
        const std::vector<DrawShape> shapes = LyingSymbols(c.code, Lying(1));
        const Extent e = ExtentOf(shapes);
        EXPECT_EQ(e.Left, c.first) << c.code;
    }
    // Fixings on washers: a triangle at the near face, pointing into the cavity.
    const std::vector<DrawShape> washers = WallSymbols(22, Wall(1));
    EXPECT_EQ(
        CountShapes(washers,
                    [](const DrawShape& s) { return s.Kind == ShapeKind::Polygon && s.Points[0].X == 300; }),
        13);
    EXPECT_EQ(CountShapes(washers,
                          [](const DrawShape& s) {
                              return s.Kind == ShapeKind::Polygon && s.Points[0] == DrawPoint{300, 100} &&
                                     s.Points[1] == DrawPoint{297, 86};
                          }),
              1);
}

} // namespace
