// The layer painters of the cross-section: flat and cored sheets, textures, profiled
// sheets, the floor covering and the absorber loops, and profiles or sheets the picture
// cannot hold, which are drawn flat or clipped instead of dividing by zero.

#include "cross_section_test_support.h"

#include "app/cross_section_layers.h"
#include "app/cross_section_scale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace CrossSectionLayout;

// Builds an elastic-core sheet from three parts, each in its own colour so the tests can tell them
// apart: side A is the Sheet of `sideA` metres with the given number of linings, then a core of
// `core` metres with texture 6, then side B of `sideB` metres.
TPlate Cored(double sideA, double core, double sideB, int linings)
{
    TPlate plate = Sheet(sideA, linings, 0x0000FF);
    plate.Sort = MatType::ElasticCore;
    plate.Core.T = core;
    plate.Core.Colour = 0x00FF00;
    plate.Core.Texture = 6;
    plate.SideB.Thickness = sideB;
    plate.SideB.Colour = 0xFF0000;
    return plate;
}

// Sets the profile's four rib sizes in metres through SetProfile. At one pixel per millimetre
// upright, 0.06, 0.2, 0.04, 0.06 become 60, 200, 40 and 60 pixels. The sheet itself defaults to 1
// mm.
TPlate Profiled(MatType sort, double ribW, double ribL, double ribH, double ribV, double thickness = 0.001)
{
    TPlate plate = Sheet(thickness);
    plate.Sort = sort;
    SetProfile(plate.Profile, "profile", ribW, ribL, ribH, ribV);
    return plate;
}

// Each call records on a fresh canvas, so the returned shapes belong to this one layer. A
// `direction` of -1 draws it as seen behind a cavity.
std::vector<DrawShape> Upright(const TPlate& layer, int x = 150, int direction = 1)
{
    TRecordingCanvas canvas;
    DrawUprightLayer(canvas, layer, x, direction);
    return canvas.TakeShapes();
}

std::vector<DrawShape> Lying(const TPlate& layer, int y = 120, int direction = 1)
{
    TRecordingCanvas canvas;
    DrawLyingLayer(canvas, layer, y, direction);
    return canvas.TakeShapes();
}

// Only the two arc angles are checked, because a profile that divides by a zero period or height
// shows up there as NaN or infinity.
bool AllFinite(const std::vector<DrawShape>& shapes)
{
    for (const DrawShape& s : shapes)
        if (!std::isfinite(s.StartAngle) || !std::isfinite(s.SpanAngle))
            return false;
    return true;
}

// At one pixel per millimetre a 700 mm sheet would span 700 pixels, but its rectangle stops at 600
// (150 to 750). The layer bound after it still moves on by the full 700, reaching 850.
TEST(CrossSectionLayers, ThickSheetIsDrawnAt600PixelsWhileTheWalkAdvancesItsThickness)
{
    const std::vector<DrawShape> shapes = Upright(Sheet(0.7));
    EXPECT_TRUE(IsRectangle(shapes[0], 150, 50, 750, 800));
    PictureOf wall(0, 0);
    wall.Layer(1, 1, Sheet(0.7));
    EXPECT_EQ(wall.Draw().LayerBounds[1], 850);
}

TEST(CrossSectionLayers, CoredSheetsRepeatSideCoreSideAtTheirPitch)
{
    // 1 + 50 + 1 mm, three sheets: a pitch of 52 pixels.
    const std::vector<DrawShape> shapes = Upright(Cored(0.001, 0.05, 0.001, 3));
    // Sheet i starts at 150 + 52i. Each of its three parts (1, 50 and 1 pixels wide) is drawn
    // twice, once for colour and once for texture. That gives 3 sheets × 3 parts × 2 = 18 shapes
    // in all.
    for (int i = 0; i < 3; ++i) {
        const int x = 150 + 52 * i;
        EXPECT_EQ(CountShapes(shapes, [x](const DrawShape& s) { return IsRectangle(s, x, 50, x + 1, 800); }),
                  2)
            << i;
        EXPECT_EQ(
            CountShapes(shapes, [x](const DrawShape& s) { return IsRectangle(s, x + 1, 50, x + 51, 800); }),
            2)
            << i;
        EXPECT_EQ(
            CountShapes(shapes, [x](const DrawShape& s) { return IsRectangle(s, x + 51, 50, x + 52, 800); }),
            2)
            << i;
    }
    EXPECT_EQ(shapes.size(), 18u);
}

// Textures 0, 1 and 42 all give a Clear second pass, so an unknown number falls back like a solid
// one. Textures 5 and 7 pick the backward-diagonal and diagonal-cross hatches.
TEST(CrossSectionLayers, TextureIsASecondPassOverTheColour)
{
    struct Case {
        std::int32_t texture;
        DrawFill fill;
    };
    // A solid texture leaves only a second black outline; hatches are silver.
    for (const Case c :
         {Case{0, DrawFill::Clear}, Case{1, DrawFill::Clear}, Case{5, DrawFill::BackwardDiagonal},
          Case{7, DrawFill::DiagonalCross}, Case{42, DrawFill::Clear}}) {
        TPlate board = Sheet(0.013, 1, 0x336699);
        board.SideA.Texture = c.texture;
        const std::vector<DrawShape> shapes = Upright(board);
        ASSERT_EQ(shapes.size(), 2u) << c.texture;
        EXPECT_EQ(shapes[0].Brush, (DrawBrush{0x336699, DrawFill::Solid})) << c.texture;
        // The texture pass reuses the colour rectangle's points and the default pen.
        EXPECT_EQ(shapes[1].Points, shapes[0].Points) << c.texture;
        EXPECT_EQ(shapes[1].Brush.Fill, c.fill) << c.texture;
        if (c.fill != DrawFill::Clear) {
            EXPECT_EQ(shapes[1].Brush.Colour, DrawColour::Silver) << c.texture;
        }
        EXPECT_EQ(shapes[1].Pen, DrawPen{}) << c.texture;
    }
}

// Lying sheets are drawn at half a pixel per millimetre, so 2 mm gives 1 pixel and 20 mm gives 10.
TEST(CrossSectionLayers, LyingCoredSheetHatchesOnlyItsCoreInTheCoresColour)
{
    // 2 + 20 + 2 mm from y = 120: side A 120-121, core 121-131, side B 131-132.
    const std::vector<DrawShape> shapes = Lying(Cored(0.002, 0.02, 0.002, 1));
    ASSERT_EQ(shapes.size(), 4u);
    EXPECT_TRUE(IsRectangle(shapes[0], 50, 120, 1600, 121));
    EXPECT_TRUE(IsRectangle(shapes[1], 50, 121, 1600, 131));
    EXPECT_TRUE(IsRectangle(shapes[2], 50, 131, 1600, 132));
    // A fourth shape repeats only the core's rectangle: a silver cross hatch outlined in the
    // core's own colour, 0x00FF00 from Cored. Neither side gets a hatch of its own.
    EXPECT_TRUE(IsRectangle(shapes[3], 50, 121, 1600, 131));
    EXPECT_EQ(shapes[3].Brush, (DrawBrush{DrawColour::Silver, DrawFill::Cross}));
    EXPECT_EQ(shapes[3].Pen.Colour, 0x00FF00u);
    // A sheet thinner than two millimetres keeps a pixel.
    const std::vector<DrawShape> thin = Lying(Sheet(0.001));
    EXPECT_TRUE(IsRectangle(thin[0], 50, 120, 1600, 121));
}

// The covering spans y = 150 to 155. With no underlay, the underlay colour still takes the band's
// last row, 154 to 155, drawn after the covering's horizontal hatch.
TEST(CrossSectionLayers, FloorCoveringWithoutUnderlayKeepsAOnePixelUnderlayBand)
{
    TFloorCover cover;
    cover.Colour = 0x2040A0;
    cover.Texture = 2;
    cover.UnderlayColour = 0x00C0C0;
    TRecordingCanvas canvas;
    DrawFloorCovering(canvas, cover, 10, 0, 150);
    const std::vector<DrawShape>& shapes = canvas.Shapes();
    ASSERT_EQ(shapes.size(), 4u);
    EXPECT_TRUE(IsRectangle(shapes[0], 50, 150, 1600, 155));
    EXPECT_EQ(shapes[1].Brush, (DrawBrush{DrawColour::Black, DrawFill::Horizontal}));
    EXPECT_TRUE(IsRectangle(shapes[2], 50, 154, 1600, 155));
    EXPECT_EQ(shapes[2].Brush.Colour, 0x00C0C0u);
}

TEST(CrossSectionLayers, AbsorberLoopsShrinkTheirCountAsTheyGrow)
{
    struct Case {
        bool upright;
        int thickness;
        int loops;
        int pitch;
    };
    // Each case gives orientation, thickness, expected loop count and pitch. Upright 25 gives 41
    // loops 14 apart. Upright 300 gives 3 loops 210 apart. Lying 300 gives 16 loops 105 apart.
    // Zero and negative thicknesses fall back to a pitch of 7, with 81 and 228 loops, instead of
    // failing.
    for (const Case c : {Case{true, 25, 41, 14}, Case{true, 300, 3, 210}, Case{false, 300, 16, 105},
                         Case{true, 0, 81, 7}, Case{false, -40, 228, 7}}) {
        TRecordingCanvas canvas;
        if (c.upright)
            DrawCavityAbsorberVertical(canvas, 0x00FFFF, 200, 70, c.thickness);
        else
            DrawCavityAbsorberHorizontal(canvas, 0x00FFFF, 60, 300, c.thickness);
        const std::vector<DrawShape>& shapes = canvas.Shapes();
        // Each loop is two shapes, so loop k starts at shape 2k. The step is therefore measured
        // from shape 0 to shape 2.
        ASSERT_EQ(static_cast<int>(shapes.size()), 2 * c.loops) << c.thickness;
        EXPECT_EQ(shapes[0].Pen.Width, c.upright ? 4 : 3);
        // Successive loops one pitch apart along the element.
        const int step = c.upright ? shapes[2].Points[0].Y - shapes[0].Points[0].Y
                                   : shapes[2].Points[0].X - shapes[0].Points[0].X;
        EXPECT_EQ(step, c.pitch) << c.thickness;
        EXPECT_TRUE(AllFinite(shapes));
    }
    // Upright loops are centred on the cavity: unit 2, 12 + 8 pixels wide about x = 200.
    TRecordingCanvas canvas;
    DrawCavityAbsorberVertical(canvas, 0, 200, 70, 25);
    EXPECT_EQ(canvas.Shapes()[0].Points[0], (DrawPoint{190, 70}));
    // The porous facing begins where it is put, and a facing of no thickness draws nothing.
    TRecordingCanvas facing;
    DrawInfillVertical(facing, 0, 150, 50, 25);
    EXPECT_EQ(facing.Shapes()[0].Points[0], (DrawPoint{150, 50}));
    TRecordingCanvas none;
    // Zero-thickness infill draws nothing in either orientation, checked on one shared canvas.
    DrawInfillVertical(none, 0, 150, 50, 0);
    DrawInfillHorizontal(none, 0, 51, 200, 0);
    EXPECT_TRUE(none.Shapes().empty());
}

TEST(CrossSectionLayers, TrapezoidalWebsFollowTheRibsAtBothScales)
{
    const TPlate deck = Profiled(MatType::Trapezoidal, 0.06, 0.2, 0.04, 0.06);
    const std::vector<DrawShape> upright = Upright(deck);
    ASSERT_EQ(upright.size(), 1u);
    // 100 points run along the source face: 20 periods of 5 points each. Another 100 come back
    // along the far face.
    ASSERT_EQ(upright[0].Points.size(), 200u);
    const std::vector<DrawPoint>& p = upright[0].Points;
    // Flat 60, web 40 up to the crest 40 pixels towards the source, crest 60, web 40.
    EXPECT_EQ(p[0], (DrawPoint{150, 50}));
    EXPECT_EQ(p[1], (DrawPoint{150, 110}));
    EXPECT_EQ(p[2], (DrawPoint{110, 150}));
    EXPECT_EQ(p[3], (DrawPoint{110, 210}));
    EXPECT_EQ(p[4], (DrawPoint{150, 250}));
    // One period is flat 60 + web 40 + crest 60 + web 40 = 200 pixels. p[5] repeats p[4], as the
    // next period begins at the same point.
    EXPECT_EQ(p[5], (DrawPoint{150, 250}));
    // Behind a cavity the crests point the other way; the far face is a sheet further on.
    EXPECT_EQ(Upright(deck, 400, -1)[0].Points[2], (DrawPoint{440, 150}));
    // The return path ends one pixel beyond x = 150, the 1 mm thickness.
    EXPECT_EQ(p[199], (DrawPoint{151, 50}));

    const std::vector<DrawShape> lying = Lying(deck);
    const std::vector<DrawPoint>& q = lying[0].Points;
    // At half scale the same ribs become flat 30, webs 20, crest 30, with crests rising to y =
    // 100, towards smaller y.
    EXPECT_EQ(q[1], (DrawPoint{80, 120}));
    EXPECT_EQ(q[2], (DrawPoint{100, 100}));
    EXPECT_EQ(q[3], (DrawPoint{130, 100}));
    EXPECT_EQ(q[4], (DrawPoint{150, 120}));
}

TEST(CrossSectionLayers, SteelDeckRecessesItsFarFace)
{
    const TPlate deck = Profiled(MatType::CompositeSteelFloor, 0.06, 0.2, 0.04, 0.06, 0.12);
    const std::vector<DrawShape> shapes = Upright(deck);
    ASSERT_EQ(shapes.size(), 1u);
    const std::vector<DrawPoint>& p = shapes[0].Points;
    // The composite deck keeps its source face flat at x = 150 for the whole first half of the
    // outline.
    for (std::size_t i = 0; i < 100; ++i)
        EXPECT_EQ(p[i].X, 150) << i;
    // Coming back: the last period's end, then its recess 40 pixels deep.
    EXPECT_EQ(p[100], (DrawPoint{270, 50 + 19 * 200 + 200}));
    EXPECT_EQ(p[101], (DrawPoint{230, 50 + 19 * 200 + 160}));
}

TEST(CrossSectionLayers, CorrugationsAlternateAndOutlineEachSheet)
{
    // 18 mm ribs at 76 mm: amplitude 2 × 4 pixels, period 2 × 38.
    const TPlate sheet = Profiled(MatType::Corrugated, 0.0, 0.076, 0.018, 0.0, 0.0005);
    const std::vector<DrawShape> shapes = Upright(sheet);
    // 62 half periods, three shapes each: shapes 0 to 61 are the coloured arcs, and shape 62
    // onwards use the default pen.
    ASSERT_EQ(shapes.size(), 3u * 62u);
    EXPECT_TRUE(AllFinite(shapes));
    // The coloured wave as wide as the sheet, centred an amplitude towards the source;
    // half periods bulge right, then left.
    EXPECT_EQ(shapes[0].Points[0], (DrawPoint{150 - 16, 50}));
    EXPECT_EQ(shapes[0].Points[1], (DrawPoint{150, 88}));
    EXPECT_DOUBLE_EQ(shapes[0].StartAngle, 270);
    EXPECT_DOUBLE_EQ(shapes[0].SpanAngle, 180);
    EXPECT_DOUBLE_EQ(shapes[1].StartAngle, 90);
    EXPECT_DOUBLE_EQ(shapes[1].SpanAngle, 180);
    EXPECT_EQ(shapes[62].Pen, DrawPen{});
}

TEST(CrossSectionLayers, ProfilesThatRoundToNothingAreDrawnFlat)
{
    struct Case {
        const char* what;
        TPlate layer;
    };
    // Each case has a period or height that is zero or rounds below what can be drawn, for example
    // 0.9 mm for a trapezoid. In both orientations each falls back to the flat sheet's two shapes,
    // coloured from side A.
    const Case cases[] = {
        {"trapezoid without period", Profiled(MatType::Trapezoidal, 0.06, 0.0, 0.04, 0.06)},
        {"trapezoid period below a pixel", Profiled(MatType::Trapezoidal, 0.0, 0.0009, 0.04, 0.0)},
        {"corrugation period below two pixels", Profiled(MatType::Corrugated, 0.0, 0.001, 0.018, 0.0)},
        {"corrugation without height", Profiled(MatType::Corrugated, 0.0, 0.076, 0.0, 0.0)},
        {"steel deck without period", Profiled(MatType::CompositeSteelFloor, 0.06, 0.0, 0.04, 0.06)},
    };
    for (const Case& c : cases) {
        for (const bool upright : {true, false}) {
            const std::vector<DrawShape> shapes = upright ? Upright(c.layer) : Lying(c.layer);
            ASSERT_EQ(shapes.size(), 2u) << c.what;
            EXPECT_EQ(shapes[0].Kind, ShapeKind::Rectangle) << c.what;
            EXPECT_EQ(shapes[0].Brush.Colour, ColourOfRecord(c.layer.SideA.Colour)) << c.what;
        }
    }
}

TEST(CrossSectionLayers, SheetsThePictureCannotHoldAreDrawnWithinIt)
{
    // No thickness, no number, or far too many: at least a pixel, at most 600 a sheet, and
    // nothing begun beyond the picture.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Zero, NaN, negative, huge and infinite thicknesses are each tried with one and with a
    // million linings.
    for (const double thickness : {0.0, nan, -0.01, 1e9, std::numeric_limits<double>::infinity()}) {
        for (const int linings : {1, 1000000}) {
            const std::vector<DrawShape> upright = Upright(Sheet(thickness, linings));
            ASSERT_FALSE(upright.empty()) << thickness;
            EXPECT_LE(upright.size(), 200u) << thickness;
            for (const DrawShape& s : upright) {
                // Points[0] and Points[1] are a rectangle's opposite corners, so their difference
                // is its drawn width.
                const int width = s.Points[1].X - s.Points[0].X;
                EXPECT_GE(width, 1) << thickness;
                EXPECT_LE(width, 600) << thickness;
                EXPECT_LT(s.Points[0].X, CrossSectionScale::PictureExtent) << thickness;
            }
            const std::vector<DrawShape> lying = Lying(Sheet(thickness, linings));
            EXPECT_LE(lying.size(), 200u) << thickness;
        }
    }
    // The walk keeps its sums within the integers however thick the layers.
    PictureOf wall(0, 0);
    // Six layers of 10^12 m with a million linings each; the bounds must still increase and the
    // receiving side stay positive, which a wrapped integer sum would break.
    for (int l = 1; l <= 6; ++l)
        wall.Layer(1, l, Sheet(1e12, 1000000));
    const TCrossSection drawing = wall.Draw();
    EXPECT_GT(drawing.LayerBounds[6], drawing.LayerBounds[5]);
    EXPECT_GT(drawing.ReceiveX, 0);
}

} // namespace
