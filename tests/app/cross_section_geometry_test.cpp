// The walk of the cross-section: where each kind of construction puts its layers, studs
// and joists, the copy rectangle, the receiving face and the depth, checked against
// values worked out by hand from the drawing rules (one pixel per millimetre across an
// upright picture, one per two millimetres across a lying one and along the element).

#include "cross_section_test_support.h"

#include "app/cross_section_frames.h"

#include "engine/rain_records.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using Bounds = std::array<int, 22>;

constexpr int WallPage = 0;
constexpr int Frame1Page = 1;
constexpr int Panel2Page = 2;
constexpr int Panel3Page = 4;
constexpr int GlazingPage = 5;
constexpr int FacingPage = 6;

// A drawing whose values all read `mark`, to see which ones a picture leaves alone.
TCrossSection MarkedDrawing(int mark)
{
    TCrossSection drawing;
    drawing.LayerBounds.fill(mark);
    drawing.CrossBounds.fill(mark);
    drawing.ReceiveX = mark;
    drawing.ReceiveY = mark;
    drawing.Depth = mark;
    drawing.DrawKind = 11;
    return drawing;
}

bool IsTimberStud(const DrawShape& shape)
{
    return shape.Kind == ShapeKind::Rectangle && shape.Brush.Colour == DrawColour::Timber &&
           shape.Brush.Fill == DrawFill::Solid;
}

const DrawShape* FirstText(const TCrossSection& drawing)
{
    for (const DrawShape& shape : drawing.Shapes)
        if (shape.Kind == ShapeKind::Text)
            return &shape;
    return nullptr;
}

// The vertical tick that starts an upright dimension line.
bool HasTick(const TCrossSection& drawing, int x)
{
    return CountShapes(drawing.Shapes, [x](const DrawShape& s) {
               return s.Kind == ShapeKind::Polyline && s.Points.size() == 2 &&
                      s.Points[0] == DrawPoint{x, 5} && s.Points[1] == DrawPoint{x, 40};
           }) == 1;
}

TEST(CrossSectionWalk, SingleWallPlacesItsLayersAndLeavesTheStudBoundsAlone)
{
    // Two 13 mm boards and a 10 mm board: 150, 176, 186.
    PictureOf picture(0, WallPage);
    picture.Layer(1, 1, Sheet(0.013, 2)).Layer(1, 2, Sheet(0.010));
    picture.View.UnitThickness = " mm";
    picture.View.ThicknessDecimals = 1;
    const TCrossSection drawing = picture.Draw(MarkedDrawing(-7));

    EXPECT_EQ(drawing.DrawKind, DrawKinds::SingleWall);
    const Bounds expected = {150, 176, 186, 186, 186, 186, 186, -7, -7, -7, -7,
                             -7,  -7,  -7,  -7,  -7,  -7,  -7,  -7, -7, -7, -7};
    EXPECT_EQ(drawing.LayerBounds, expected);
    EXPECT_EQ(drawing.CrossBounds, (std::array<int, 9>{-7, -7, -7, -7, -7, -7, -7, -7, -7}));
    EXPECT_EQ(drawing.CopyLeft, 150);
    EXPECT_EQ(drawing.CopyTop, 1);
    EXPECT_EQ(drawing.CopyWidth, 36);
    EXPECT_EQ(drawing.CopyHeight, 413);
    EXPECT_EQ(drawing.ReceiveX, 186);
    EXPECT_EQ(drawing.ReceiveY, -7);
    EXPECT_DOUBLE_EQ(drawing.Depth, 0.036);
    EXPECT_EQ(drawing.ListenFiltered, (TListenPlacement{250, 165, false}));

    // Each board one rectangle from the top of the picture down past it.
    EXPECT_TRUE(IsRectangle(drawing.Shapes[0], 150, 50, 163, 800));
    EXPECT_EQ(
        CountShapes(drawing.Shapes, [](const DrawShape& s) { return IsRectangle(s, 163, 50, 176, 800); }), 2)
        << "the second board and its texture pass";
    // A dimension shorter than 40 pixels is labelled to the right of it, whole millimetres.
    const DrawShape* text = FirstText(drawing);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Text, "36 mm");
    EXPECT_EQ(text->Points[0], (DrawPoint{192, 8}));
    EXPECT_EQ(text->Placement, TextPlacement::TopLeft);
    EXPECT_TRUE(HasTick(drawing, 150));
    EXPECT_TRUE(HasTick(drawing, 186));
}

TEST(CrossSectionWalk, ProfiledFirstLayerShiftsTheWholePicture)
{
    struct Case {
        double ribHeight;
        int start;
    };
    // The half rib height is rounded, halves to the even neighbour: 17.5 becomes 18.
    for (const Case c : {Case{0.040, 190}, Case{0.035, 186}, Case{0.0, 150}}) {
        PictureOf picture(0, WallPage);
        TPlate profiled = Sheet(0.0007);
        profiled.Sort = MatType::Trapezoidal;
        SetProfile(profiled.Profile, "deck", 0.06, 0.2, c.ribHeight, 0.06);
        picture.Layer(1, 1, profiled);
        const TCrossSection drawing = picture.Draw();
        EXPECT_EQ(drawing.LayerBounds[0], c.start) << c.ribHeight;
        EXPECT_TRUE(HasTick(drawing, c.start)) << c.ribHeight;
        EXPECT_EQ(drawing.ReceiveX, c.start + 1) << c.ribHeight;
        EXPECT_EQ(drawing.CopyWidth, c.start + 1 - 150) << c.ribHeight;
    }
}

// Panel 1 of 13 mm, a 90 mm cavity with timber studs at 600 mm and 50 mm of absorber, and
// panel 2 of 13 mm.
PictureOf DoubleStudWall()
{
    PictureOf picture(0, Panel2Page);
    picture.Layer(1, 1, Sheet(0.013)).Layer(2, 1, Sheet(0.013));
    TCavity& cavity = picture.Cavity(0);
    cavity.D = 0.09;
    cavity.StudSpacing = 0.6;
    cavity.Connection = 1;
    cavity.Absorber.Installed = true;
    cavity.Absorber.Thickness = 0.05;
    cavity.Absorber.Colour = 0x00FFFF;
    return picture;
}

TEST(CrossSectionWalk, DoubleStudWallPlacesPanelsCavityAndStuds)
{
    const TCrossSection drawing = DoubleStudWall().Draw(MarkedDrawing(-7));
    EXPECT_EQ(drawing.DrawKind, DrawKinds::DoubleWall);
    const Bounds expected = {150, 163, 163, 163, 163, 163, 163, 253, 266, 266, 266,
                             266, 266, 266, -7,  -7,  -7,  -7,  -7,  -7,  -7,  -7};
    EXPECT_EQ(drawing.LayerBounds, expected);
    // Studs 50 pixels wide every 300 pixels from y = 75.
    EXPECT_EQ(drawing.CrossBounds, (std::array<int, 9>{50, 75, 125, 375, 425, 675, 725, 975, 1025}));
    EXPECT_EQ(drawing.CopyWidth, 116);
    EXPECT_EQ(drawing.CopyHeight, 413);
    // The receiving face counts the cavity once in the assembly's thickness and once more.
    EXPECT_EQ(drawing.ReceiveX, 116 + 150 + 90);
    EXPECT_DOUBLE_EQ(drawing.Depth, 0.116);
    EXPECT_EQ(drawing.ListenFiltered, (TListenPlacement{450, 165, false}));

    EXPECT_EQ(CountShapes(drawing.Shapes, IsTimberStud), WallStudCount);
    EXPECT_EQ(
        CountShapes(drawing.Shapes, [](const DrawShape& s) { return IsRectangle(s, 163, 75, 253, 125); }), 1);
    EXPECT_EQ(
        CountShapes(drawing.Shapes, [](const DrawShape& s) { return IsRectangle(s, 163, 975, 253, 1025); }),
        1);
    // 50 mm of absorber: loops of unit 5, 17 of them, two arcs each, in the cavity.
    EXPECT_EQ(
        CountShapes(drawing.Shapes,
                    [](const DrawShape& s) { return s.Kind == ShapeKind::Arc && s.Pen.Colour == 0x00FFFF; }),
        34);
}

TEST(CrossSectionWalk, DeepWallCavityIsCompressedBeyond720Pixels)
{
    struct Case {
        double depth;
        int drawn;
    };
    for (const Case c : {Case{1.0, 748}, Case{0.7, 700}, Case{0.721, 720}}) {
        PictureOf picture = DoubleStudWall();
        picture.Cavity(0).D = c.depth;
        const TCrossSection drawing = picture.Draw();
        EXPECT_EQ(drawing.LayerBounds[7] - drawing.LayerBounds[6], c.drawn) << c.depth;
    }
}

TEST(CrossSectionWalk, TripleWallWalksBothCavitiesUncompressed)
{
    PictureOf picture(0, Panel3Page);
    picture.Layer(1, 1, Sheet(0.013)).Layer(2, 1, Sheet(0.013)).Layer(3, 1, Sheet(0.013, 2));
    picture.Cavity(0) = {};
    picture.Cavity(0).D = 0.8;
    picture.Cavity(0).StudSpacing = 0.6;
    picture.Cavity(0).Connection = 4;
    picture.Cavity(1).D = 0.05;
    picture.Cavity(1).StudSpacing = 0.4;
    const TCrossSection drawing = picture.Draw();

    EXPECT_EQ(drawing.DrawKind, DrawKinds::TripleWall);
    const Bounds expected = {150, 163, 163, 163,  163,  163,  163,  963,  976,  976,  976,
                             976, 976, 976, 1026, 1052, 1052, 1052, 1052, 1052, 1052, 0};
    EXPECT_EQ(drawing.LayerBounds, expected);
    EXPECT_EQ(drawing.CrossBounds, (std::array<int, 9>{50, 75, 125, 375, 425, 675, 725, 975, 1025}));
    EXPECT_EQ(drawing.CopyWidth, 902);
    EXPECT_EQ(drawing.ReceiveX, 1052);
    EXPECT_DOUBLE_EQ(drawing.Depth, 0.902);
    // A receiving face beyond the picture leaves the listen button parked on the left.
    EXPECT_EQ(drawing.ListenFiltered, (TListenPlacement{1050, 165, false}));
    // The dimension line compresses its 902 pixels as a cavity: 720 + 18.
    EXPECT_TRUE(HasTick(drawing, 150));
    EXPECT_TRUE(HasTick(drawing, 150 + 738));
}

// Panes of 6, 6 and 4 mm with gaps of 12 and 10 mm.
PictureOf Glazing(int glazingType)
{
    PictureOf picture(4, GlazingPage);
    picture.View.GlazingType = glazingType;
    picture.Layer(5, 1, Sheet(0.006)).Layer(6, 1, Sheet(0.006)).Layer(7, 1, Sheet(0.004));
    picture.Cavity(6).D = 0.012;
    picture.Cavity(7).D = 0.010;
    return picture;
}

TEST(CrossSectionWalk, DoubleGlazingPlacesTwoPanesAndItsGap)
{
    const TCrossSection drawing = Glazing(1).Draw(MarkedDrawing(-7));
    EXPECT_EQ(drawing.DrawKind, DrawKinds::Glazing);
    const Bounds expected = {150, 156, 168, 174, -7, -7, -7, -7, -7, -7, -7,
                             -7,  -7,  -7,  -7,  -7, -7, -7, -7, -7, -7, -7};
    EXPECT_EQ(drawing.LayerBounds, expected);
    EXPECT_EQ(drawing.CopyWidth, 24);
    EXPECT_EQ(drawing.ReceiveX, 174);
    // The stored depth is that of the triple unit of panes, whatever the glazing type.
    EXPECT_DOUBLE_EQ(drawing.Depth, 0.038);
    EXPECT_EQ(drawing.ListenFiltered, (TListenPlacement{250, 165, false}));
    EXPECT_TRUE(HasTick(drawing, 174));
}

TEST(CrossSectionWalk, TripleGlazingPlacesThreePanesAndTwoGaps)
{
    const TCrossSection drawing = Glazing(2).Draw(MarkedDrawing(-7));
    const Bounds expected = {150, 156, 168, 174, 184, 188, -7, -7, -7, -7, -7,
                             -7,  -7,  -7,  -7,  -7,  -7,  -7, -7, -7, -7, -7};
    EXPECT_EQ(drawing.LayerBounds, expected);
    // The copy reaches to the near face of the third pane.
    EXPECT_EQ(drawing.CopyWidth, 34);
    EXPECT_EQ(drawing.ReceiveX, 188);
    EXPECT_DOUBLE_EQ(drawing.Depth, 0.038);
    EXPECT_TRUE(HasTick(drawing, 188));
}

TEST(CrossSectionWalk, SingleGlazingDrawsOnePaneWithoutDimensionAndKeepsItsFace)
{
    PictureOf picture = Glazing(0);
    picture.Construction.PartitionHasLeaks = true;
    const TCrossSection drawing = picture.Draw(MarkedDrawing(-7));
    EXPECT_EQ(drawing.ReceiveX, -7);
    EXPECT_EQ(drawing.LayerBounds[3], -7);
    EXPECT_EQ(FirstText(drawing), nullptr);
    // The leak's waves centre on x = 151.
    const int waves = CountShapes(drawing.Shapes, [](const DrawShape& s) {
        return s.Kind == ShapeKind::Arc && (s.Points[0].X + s.Points[1].X) / 2 == 151 &&
               s.Pen.Colour == 0xFFFFFF;
    });
    EXPECT_EQ(waves, 7);
}

TEST(CrossSectionWalk, FloorWithCoveringLiesBelowItsCoveringAndJoists)
{
    // A 150 mm slab under a 10 mm covering on 5 mm of underlay, a 200 mm cavity with joists
    // 45 mm wide at 450 mm, a 13 mm ceiling board.
    PictureOf picture(2, Panel2Page);
    TPlate slab = Sheet(0.15);
    slab.SideA.Density = 2300;
    picture.Layer(1, 1, slab).Layer(2, 1, Sheet(0.013));
    picture.Cavity(3).D = 0.2;
    picture.Cavity(3).StudSpacing = 0.45;
    picture.Cavity(3).Connection = 1;
    picture.Construction.Joists[0].Width = 0.045;
    TFloorCover& cover = picture.Construction.CurrentFloorCover;
    cover.Thickness = 0.010;
    cover.Underlay = true;
    cover.UnderlayThickness = 0.005;
    const TCrossSection drawing = picture.Draw(MarkedDrawing(-7));

    EXPECT_EQ(drawing.DrawKind, DrawKinds::DoubleFloor);
    const Bounds expected = {157, 232, 232, 232, 232, 232, 232, 332, 338, 338, 338,
                             338, 338, 338, -7,  -7,  -7,  -7,  -7,  -7,  -7,  -7};
    EXPECT_EQ(drawing.LayerBounds, expected);
    EXPECT_EQ(drawing.CrossBounds, (std::array<int, 9>{50, 50, 95, 275, 320, 500, 545, 725, 770}));
    EXPECT_EQ(drawing.CopyTop, 145);
    EXPECT_EQ(drawing.CopyWidth, 545);
    EXPECT_EQ(drawing.CopyHeight, 338);
    EXPECT_EQ(drawing.ReceiveY, 338);
    EXPECT_EQ(drawing.ReceiveX, -7);
    EXPECT_DOUBLE_EQ(drawing.Depth, 0.363);
    EXPECT_EQ(drawing.ListenFiltered, (TListenPlacement{1050, 410, true}));
    // The covering's band, then the underlay's from a pixel above its bottom.
    EXPECT_TRUE(IsRectangle(drawing.Shapes[0], 50, 150, 1600, 155));
    EXPECT_EQ(
        CountShapes(drawing.Shapes, [](const DrawShape& s) { return IsRectangle(s, 50, 154, 1600, 157); }),
        2);
    // Joists 22 pixels wide and 100 deep, the first 12 pixels in.
    EXPECT_EQ(CountShapes(drawing.Shapes, IsTimberStud), JoistCount);
    EXPECT_EQ(
        CountShapes(drawing.Shapes, [](const DrawShape& s) { return IsRectangle(s, 62, 232, 84, 332); }), 1);
}

TEST(CrossSectionWalk, CeilingCompressesItsDeepCavityAndHangsTheBoardsOnChannels)
{
    // 19 mm of ply, a 900 mm cavity with resilient channels at 600 mm, two 13 mm boards.
    PictureOf picture(1, Frame1Page);
    picture.Layer(1, 1, Sheet(0.019)).Layer(2, 1, Sheet(0.013, 2));
    picture.Cavity(3).D = 0.9;
    picture.Cavity(3).StudSpacing = 0.6;
    picture.Cavity(3).Connection = 3;
    picture.Construction.Joists[0].Width = 0.045;
    const TCrossSection drawing = picture.Draw(MarkedDrawing(-7));

    EXPECT_EQ(drawing.DrawKind, DrawKinds::DoubleCeiling);
    // 900 mm counts as 810 and is drawn 405 pixels high.
    const Bounds expected = {120, 129, 129, 129, 129, 129, 129, 534, 547, 547, 547,
                             547, 547, 547, -7,  -7,  -7,  -7,  -7,  -7,  -7,  -7};
    EXPECT_EQ(drawing.LayerBounds, expected);
    EXPECT_EQ(drawing.CrossBounds, (std::array<int, 9>{50, 50, 95, 350, 395, 650, 695, 950, 995}));
    EXPECT_EQ(drawing.CopyTop, 120);
    EXPECT_EQ(drawing.CopyHeight, 547);
    EXPECT_EQ(drawing.ReceiveY, 547);
    EXPECT_DOUBLE_EQ(drawing.Depth, 0.945);
    EXPECT_EQ(drawing.ListenFiltered, (TListenPlacement{1050, 610, true}));
    // The joists stop the channel's width short of the cavity: (810 - 12) / 2 deep, 2 pixels
    // after their place 10 pixels in.
    EXPECT_EQ(
        CountShapes(drawing.Shapes, [](const DrawShape& s) { return IsRectangle(s, 62, 129, 84, 528); }), 1);
    // The dimension line beside it, uncompressed at half scale, reading upwards.
    const DrawShape* text = FirstText(drawing);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Placement, TextPlacement::UpwardsCentred);
    EXPECT_EQ(text->Points[0], (DrawPoint{18, 120 + 945 / 4}));
}

TEST(CrossSectionWalk, CeilingWithoutConnectionDrawsOnlyItsFirstPanel)
{
    PictureOf picture(1, Frame1Page);
    picture.Layer(1, 1, Sheet(0.019)).Layer(2, 1, Sheet(0.013, 2));
    picture.Cavity(3).D = 0.2;
    picture.Cavity(3).Connection = 0;
    const TCrossSection drawing = picture.Draw(MarkedDrawing(-7));
    EXPECT_EQ(drawing.LayerBounds[6], 129);
    EXPECT_EQ(drawing.LayerBounds[7], -7);
    EXPECT_EQ(drawing.ReceiveY, 129);
    EXPECT_EQ(
        CountShapes(drawing.Shapes, [](const DrawShape& s) { return IsRectangle(s, 50, 129, 1600, 135); }),
        0);
}

TEST(CrossSectionWalk, RoofUnderRainStartsBelowItsRibs)
{
    // A trapezoidal roof sheet of 0.6 mm with 35 mm ribs, a 300 mm cavity with joists at
    // 900 mm, a 13 mm ceiling board; natural rain of 40 mm/h.
    PictureOf picture(3, Panel2Page);
    TPlate deck = Sheet(0.0006);
    deck.Sort = MatType::Trapezoidal;
    SetProfile(deck.Profile, "roof", 0.06, 0.2, 0.035, 0.06);
    picture.Layer(1, 1, deck).Layer(2, 1, Sheet(0.013));
    picture.Cavity(3).D = 0.3;
    picture.Cavity(3).StudSpacing = 0.9;
    picture.Cavity(3).Connection = 1;
    picture.Construction.Joists[0].Width = 0.045;
    picture.Construction.CurrentRainFall.TypeOfRain = NaturalRain;
    picture.Construction.CurrentRainFall.RainfallRate = 40;
    const TCrossSection drawing = picture.Draw(MarkedDrawing(-7));

    EXPECT_EQ(drawing.DrawKind, DrawKinds::DoubleRoof);
    const Bounds expected = {186, 186, 186, 186, 186, 186, 186, 336, 342, 342, 342,
                             342, 342, 342, -7,  -7,  -7,  -7,  -7,  -7,  -7,  -7};
    EXPECT_EQ(drawing.LayerBounds, expected);
    EXPECT_EQ(drawing.CrossBounds, (std::array<int, 9>{50, 50, 95, 500, 545, 950, 995, 1400, 1445}));
    EXPECT_EQ(drawing.CopyTop, 181);
    EXPECT_EQ(drawing.CopyWidth, 545);
    EXPECT_EQ(drawing.CopyHeight, 342);
    EXPECT_EQ(drawing.ReceiveY, 342);
    EXPECT_DOUBLE_EQ(drawing.Depth, 0.3136);
    EXPECT_EQ(drawing.ListenFiltered, (TListenPlacement{1050, 410, true}));
    // 40 mm/h is rate number 160: 20 drops, redrawn every 100 ms.
    EXPECT_EQ(drawing.RainInterval, 100);
    EXPECT_EQ(
        CountShapes(drawing.Shapes, [](const DrawShape& s) { return s.Brush.Colour == DrawColour::Aqua; }),
        20);
    // The dimension line starts at the ribs' crests, half the allowance above the sheet.
    EXPECT_EQ(CountShapes(drawing.Shapes,
                          [](const DrawShape& s) {
                              return s.Kind == ShapeKind::Polyline && s.Points[0] == DrawPoint{40, 168} &&
                                     s.Points[1] == DrawPoint{2, 168};
                          }),
              1);
}

TEST(CrossSectionWalk, SingleRoofCopiesItsRainAndCavity)
{
    PictureOf picture(3, WallPage);
    picture.Layer(1, 1, Sheet(0.0006)).Layer(2, 1, Sheet(0.013));
    picture.Cavity(3).D = 0.3;
    const TCrossSection drawing = picture.Draw();
    EXPECT_EQ(drawing.DrawKind, DrawKinds::SingleRoof);
    EXPECT_EQ(drawing.CopyHeight, (1 + 13 + 300 + 300) / 2 + 1);
    EXPECT_EQ(drawing.CopyTop, 145);
    EXPECT_EQ(drawing.LayerBounds[0], 150);
    EXPECT_EQ(drawing.ReceiveY, 150);
}

TEST(CrossSectionWalk, RainDropsFollowTheRateClass)
{
    struct Case {
        std::uint8_t type;
        double rate; // natural rain mm/h, or the laboratory rate
        int drops;
        std::optional<int> interval;
    };
    const Case cases[] = {
        {NaturalRain, 40, 20, 100},          {NaturalRain, 1, 8, 250},
        {LaboratoryRain, 4, 8, 250},         {LaboratoryRain, 15, 12, 200},
        {LaboratoryRain, 40, 16, 160},       {LaboratoryRain, 120, 20, 100},
        {NaturalRain, 126, 0, std::nullopt}, {NaturalRain, -3, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        PictureOf picture(3, WallPage);
        picture.Layer(1, 1, Sheet(0.001));
        picture.Construction.CurrentRainFall.TypeOfRain = c.type;
        picture.Construction.CurrentRainFall.RainfallRate = c.rate;
        picture.Construction.LaboratoryRainDrops.Rate = c.rate;
        const TCrossSection drawing = picture.Draw();
        EXPECT_EQ(CountShapes(drawing.Shapes,
                              [](const DrawShape& s) { return s.Brush.Colour == DrawColour::Aqua; }),
                  c.drops)
            << c.rate;
        EXPECT_EQ(drawing.RainInterval, c.interval) << c.rate;
    }
    // The drops fall where the seed puts them, inside the strip above the roof.
    PictureOf picture(3, WallPage);
    picture.Construction.CurrentRainFall.RainfallRate = 40;
    picture.View.RainSeed = 5;
    const TCrossSection first = picture.Draw();
    const TCrossSection again = picture.Draw();
    ASSERT_EQ(first.Shapes.size(), again.Shapes.size());
    for (std::size_t i = 0; i < first.Shapes.size(); ++i)
        EXPECT_EQ(first.Shapes[i].Points, again.Shapes[i].Points);
    const TDrawArea field = RainField();
    EXPECT_EQ(field.TopLeft, (DrawPoint{-4, 0}));
    EXPECT_EQ(field.BottomRight, (DrawPoint{1003, 137}));
    for (const DrawShape& s : first.Shapes)
        if (s.Brush.Colour == DrawColour::Aqua)
            for (const DrawPoint& p : s.Points) {
                EXPECT_GE(p.X, field.TopLeft.X);
                EXPECT_LE(p.X, field.BottomRight.X);
                EXPECT_GE(p.Y, field.TopLeft.Y);
                EXPECT_LE(p.Y, field.BottomRight.Y);
            }
}

TEST(CrossSectionWalk, TripleAndFourPanelRoofsShowOnlyTheArrow)
{
    for (const int page : {3, 7}) {
        PictureOf picture(3, page);
        picture.Layer(1, 1, Sheet(0.01)).Layer(2, 1, Sheet(0.01)).Layer(3, 1, Sheet(0.01));
        picture.Cavity(3).D = 0.1;
        picture.Cavity(4).D = 0.1;
        picture.Construction.SoundFieldSettings.TypeOfSoundField = 1;
        const TCrossSection drawing = picture.Draw(MarkedDrawing(-7));
        for (const DrawShape& s : drawing.Shapes)
            EXPECT_EQ(s.Pen.Colour, DrawColour::Incidence) << page;
        EXPECT_EQ(drawing.Shapes.size(), 3u) << page;
        EXPECT_EQ(drawing.LayerBounds[0], -7) << page;
    }
    // The triple roof still stores its depth; the four-panel roof keeps the last.
    PictureOf triple(3, 3);
    triple.Layer(1, 1, Sheet(0.01)).Layer(2, 1, Sheet(0.01)).Layer(3, 1, Sheet(0.01));
    triple.Cavity(3).D = 0.1;
    triple.Cavity(4).D = 0.1;
    EXPECT_DOUBLE_EQ(triple.Draw(MarkedDrawing(-7)).Depth, 0.23);
    triple.View.Page = 7;
    EXPECT_DOUBLE_EQ(triple.Draw(MarkedDrawing(-7)).Depth, -7);
}

TEST(CrossSectionWalk, PorousMaterialSpansEveryBoundAcrossItsThickness)
{
    PictureOf picture(5, FacingPage);
    picture.Construction.FacingMaterial.Thickness = 0.05;
    const TCrossSection drawing = picture.Draw(MarkedDrawing(-7));
    EXPECT_EQ(drawing.DrawKind, DrawKinds::PorousMaterial);
    EXPECT_EQ(drawing.LayerBounds[0], 150);
    for (std::size_t i = 1; i <= 20; ++i)
        EXPECT_EQ(drawing.LayerBounds[i], 200) << i;
    EXPECT_EQ(drawing.LayerBounds[21], -7);
    EXPECT_EQ(drawing.CrossBounds, (std::array<int, 9>{0, 200, 2000, -7, -7, -7, -7, -7, -7}));
    EXPECT_EQ(drawing.ReceiveX, 200);
    EXPECT_EQ(drawing.CopyWidth, 50);
    EXPECT_DOUBLE_EQ(drawing.Depth, 0.05);
    // Type 5 leaves the listen button parked.
    EXPECT_EQ(drawing.ListenFiltered, (TListenPlacement{}));
}

TEST(CrossSectionWalk, PictureKindFollowsPageAndConstructionType)
{
    const int pages[] = {0, 1, 2, 3, 4, 7, 8};
    const std::uint8_t kinds[][4] = {{0, 1, 2, 3},    {4, 5, 6, 8},     {4, 5, 6, 8},    {9, 12, 13, 14},
                                     {9, 12, 13, 14}, {15, 16, 17, 18}, {15, 16, 17, 18}};
    for (std::size_t p = 0; p < std::size(pages); ++p)
        for (int type = 0; type < 4; ++type)
            EXPECT_EQ(PictureOf(type, pages[p]).Draw().DrawKind, kinds[p][type]) << pages[p] << " " << type;
    for (int type = 0; type <= 5; ++type) {
        EXPECT_EQ(PictureOf(type, GlazingPage).Draw().DrawKind, DrawKinds::Glazing);
        EXPECT_EQ(PictureOf(type, FacingPage).Draw().DrawKind, DrawKinds::PorousMaterial);
    }
    // Glazing or porous material on a panel page keeps the last kind.
    EXPECT_EQ(PictureOf(4, WallPage).Draw(MarkedDrawing(0)).DrawKind, 11);
}

TEST(CrossSectionWalk, IncidenceArrowPointsToTheSource)
{
    PictureOf picture(0, WallPage);
    picture.Layer(1, 1, Sheet(0.01));
    picture.Construction.SoundFieldSettings.TypeOfSoundField = 1;
    picture.Construction.SoundFieldSettings.IncidentAngle = std::numbers::pi / 6;
    const TCrossSection drawing = picture.Draw();
    // 120 pixels at 30 degrees: 104 back, 60 up.
    EXPECT_EQ(CountShapes(drawing.Shapes,
                          [](const DrawShape& s) {
                              return s.Kind == ShapeKind::Polyline && !s.Pen.Dotted &&
                                     s.Pen.Colour == DrawColour::Incidence &&
                                     s.Points[1] == DrawPoint{33, 190};
                          }),
              1);
    EXPECT_EQ(drawing.ListenSourcesTop, 250 - 60 - 85);
    picture.Construction.SoundFieldSettings.TypeOfSoundField = 0;
    EXPECT_FALSE(picture.Draw().ListenSourcesTop.has_value());
}

} // namespace
