// The construction report's cross-section on the recording canvas: where the section
// starts on the page and how lengths scale, the pictures of every construction case and
// connection code, profiles and layers the picture cannot hold, the marks and dimension
// lines, and the leak caption.

#include "recording_canvas.h"
#include "report_fixture.h"

#include "reports/construction_description_lines.h"
#include "reports/report_section.h"
#include "reports/report_section_context.h"
#include "reports/report_section_marks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

constexpr std::int32_t SheetColour = 0x80C0E0;
const QColor SheetQColour(0xE0, 0xC0, 0x80);
const QColor Timber(0xFF, 0xF0, 0xB7);

TPlate Sheet(double thickness, int linings = 1, std::int32_t colour = SheetColour, double density = 800)
{
    TPlate plate;
    plate.Name = "sheet";
    plate.Sort = MatType::Isotropic;
    plate.SideA.Thickness = thickness;
    plate.SideA.Colour = colour;
    plate.SideA.Density = density;
    plate.SideA.YoungsModulus = 2e9;
    plate.SideA.eta = 0.01;
    plate.NumberOfLinings = linings;
    return plate;
}

TPlate Profiled(MatType sort, double ribL, double ribH = 0.03)
{
    TPlate plate = Sheet(0.0006, 1, 0x808080, 7800);
    plate.Sort = sort;
    plate.Profile.RibL = ribL;
    plate.Profile.RibH = ribH;
    plate.Profile.RibW = ribL / 4;
    plate.Profile.RibV = ribL / 4;
    return plate;
}

TConstructionReport SectionReport(std::uint8_t kind)
{
    TConstructionReport report;
    report.DrawKind = kind;
    report.Texts = report_fixture::EnglishTexts();
    report.GlazingType = 1;
    return report;
}

void SetLayer(TConstructionReport& report, int panel, int layer, const TPlate& plate)
{
    report.Construction.Panels[static_cast<std::size_t>(panel - 1)]
        .Layers[static_cast<std::size_t>(layer - 1)] = plate;
}

// A section of two leaves of one 13 mm board each.
TConstructionReport TwoBoardSection(std::uint8_t kind)
{
    TConstructionReport report = SectionReport(kind);
    SetLayer(report, 1, 1, Sheet(0.013));
    SetLayer(report, 2, 1, Sheet(0.013));
    return report;
}

TCavity& Cavity(TConstructionReport& report, int k)
{
    return report.Construction.Cavities[static_cast<std::size_t>(k)];
}

struct Drawn {
    std::vector<TDrawOp> Ops;
    TReportPage Page;
};

Drawn Draw(TConstructionReport report, bool letter = false)
{
    report.Section.Assemblies = AssembliesOf(report.Construction, report.DrawKind == DrawKinds::Glazing);
    TRecordingCanvas canvas(2100, 2970);
    Drawn drawn{{}, MakeReportPage(letter ? LetterPaper() : A4Paper())};
    DrawConstructionSection(canvas, report, drawn.Page);
    drawn.Ops = canvas.Ops;
    return drawn;
}

int PageX(int x)
{
    return static_cast<int>(std::nearbyint(x * 1.666 + 400));
}

int PageY(int y)
{
    return static_cast<int>(std::nearbyint(y * 1.666 + 625));
}

std::vector<const TDrawOp*> Matching(const Drawn& drawn, const std::function<bool(const TDrawOp&)>& match)
{
    std::vector<const TDrawOp*> found;
    for (const TDrawOp& op : drawn.Ops)
        if (match(op))
            found.push_back(&op);
    return found;
}

// Solid rectangles of a colour, in drawing order.
std::vector<const TDrawOp*> FilledRectangles(const Drawn& drawn, const QColor& colour)
{
    return Matching(drawn, [&](const TDrawOp& op) {
        return op.Kind == DrawOpKind::Rectangle && !op.Brush.Clear && op.Brush.Hatch == PageHatch::None &&
               op.Brush.Colour == colour;
    });
}

const TDrawOp* TextOp(const Drawn& drawn, const QString& text)
{
    for (const TDrawOp& op : drawn.Ops)
        if (op.Kind == DrawOpKind::Text && op.Text == text)
            return &op;
    return nullptr;
}

// Every point a drawing operation reaches.
std::vector<TPagePoint> Reach(const TDrawOp& op)
{
    switch (op.Kind) {
    case DrawOpKind::Rectangle:
    case DrawOpKind::Ellipse:
    case DrawOpKind::Arc:
    case DrawOpKind::Picture:
        return {{op.Rect.Left, op.Rect.Top}, {op.Rect.Right, op.Rect.Bottom}};
    case DrawOpKind::Text:
        return {op.At};
    default:
        return op.Points;
    }
}

// --- Scale and origin -------------------------------------------------------------------

struct WallStartCase {
    double Thickness;
    bool Letter;
    TPageRect Expected;
};

TEST(ReportSectionScale, AWallsFirstLayerStandsByTheScaleAndOrigin)
{
    // x = 10 to 22 section units (1 unit a millimetre), y = 1 to the section height.
    const WallStartCase cases[] = {
        {0.012, false, {417, 627, 437, 1125}},
        {0.0125, false, {417, 627, 437, 1125}}, // 12.5 mm counts as 12, halves to even
        {0.012, true, {417, 627, 437, 1025}},
    };
    for (const WallStartCase& c : cases) {
        TConstructionReport report = SectionReport(DrawKinds::SingleWall);
        SetLayer(report, 1, 1, Sheet(c.Thickness));
        const Drawn drawn = Draw(report, c.Letter);
        EXPECT_DOUBLE_EQ(drawn.Page.SectionScaleX, 1.666);
        EXPECT_DOUBLE_EQ(drawn.Page.SectionOriginX, 400.0);
        EXPECT_DOUBLE_EQ(drawn.Page.SectionScaleY, 1.666);
        EXPECT_DOUBLE_EQ(drawn.Page.SectionOriginY, 625.0);
        const auto layer = FilledRectangles(drawn, SheetQColour);
        ASSERT_EQ(layer.size(), 1u) << c.Thickness;
        EXPECT_EQ(layer[0]->Rect, c.Expected) << c.Thickness << " letter " << c.Letter;
    }
}

TEST(ReportSectionScale, AFloorSlabIsDrawnAtHalfScaleFromItsTop)
{
    // A 120 mm slab: 60 section units from y = 20, 100 tenths of a millimetre on paper,
    // across 1.6 × the section height.
    TConstructionReport report = SectionReport(DrawKinds::SingleCeiling);
    SetLayer(report, 1, 1, Sheet(0.12, 1, SheetColour, 2300));
    const Drawn drawn = Draw(report);
    const auto slab = FilledRectangles(drawn, SheetQColour);
    ASSERT_EQ(slab.size(), 1u);
    EXPECT_EQ(slab[0]->Rect, (TPageRect{PageX(1), PageY(20), PageX(480), PageY(80)}));
    EXPECT_EQ(slab[0]->Rect.Height(), 100);
    // Its depth stands beside it, labelled in millimetres.
    EXPECT_NE(TextOp(drawn, "120.0 mm "), nullptr);
}

TEST(ReportSectionScale, AFloorCoveringAndItsUnderlayShareAUnit)
{
    // 20 mm covering and 5 mm underlay from y = 20: covering 20..30, underlay 29..32.
    TConstructionReport report = SectionReport(DrawKinds::SingleFloor);
    SetLayer(report, 1, 1, Sheet(0.15, 1, SheetColour, 2300));
    TFloorCover& cover = report.Construction.CurrentFloorCover;
    cover.Thickness = 0.02;
    cover.Colour = 0x0000FF;
    cover.Underlay = true;
    cover.UnderlayThickness = 0.005;
    cover.UnderlayColour = 0x00FF00;
    const Drawn drawn = Draw(report);
    const auto covering = FilledRectangles(drawn, QColor(255, 0, 0));
    const auto underlay = FilledRectangles(drawn, QColor(0, 255, 0));
    ASSERT_EQ(covering.size(), 1u);
    ASSERT_EQ(underlay.size(), 1u);
    EXPECT_EQ(covering[0]->Rect, (TPageRect{PageX(1), PageY(20), PageX(480), PageY(30)}));
    EXPECT_EQ(underlay[0]->Rect, (TPageRect{PageX(1), PageY(29), PageX(480), PageY(32)}));
    // The slab follows below both.
    const auto slab = FilledRectangles(drawn, SheetQColour);
    ASSERT_EQ(slab.size(), 1u);
    EXPECT_EQ(slab[0]->Rect.Top, PageY(32));
}

TEST(ReportSectionScale, DoubleGlazingPanesStandAcrossTheirGap)
{
    TConstructionReport report = SectionReport(DrawKinds::Glazing);
    SetLayer(report, 5, 1, Sheet(0.004));
    SetLayer(report, 6, 1, Sheet(0.004));
    Cavity(report, 6).D = 0.016;
    const Drawn drawn = Draw(report);
    const auto panes = FilledRectangles(drawn, SheetQColour);
    ASSERT_EQ(panes.size(), 2u);
    EXPECT_EQ(panes[0]->Rect.Left, PageX(1));
    EXPECT_EQ(panes[0]->Rect.Right, PageX(5));
    EXPECT_EQ(panes[1]->Rect.Left, PageX(21));
    EXPECT_EQ(panes[1]->Rect.Right, PageX(25));
}

// --- Every picture ---------------------------------------------------------------------

// A construction with every panel, cavity, absorber, joist, covering and facing filled.
TConstructionReport EveryPart(std::uint8_t kind, int code, const TPlate& first)
{
    TConstructionReport report = SectionReport(kind);
    for (int p = 1; p <= 7; ++p) {
        SetLayer(report, p, 1, p == 1 ? first : Sheet(0.013, 2));
        SetLayer(report, p, 2, Sheet(0.0095));
    }
    for (int k = 0; k < 8; ++k) {
        TCavity& cavity = Cavity(report, k);
        cavity.D = 0.15;
        cavity.StudSpacing = 0.6;
        cavity.Connection = static_cast<std::uint8_t>(code);
        cavity.Absorber.Installed = true;
        cavity.Absorber.Thickness = 0.075;
        cavity.Absorber.Colour = 0x00FFFF;
        cavity.JoistShape = static_cast<std::uint8_t>(k % 4);
        cavity.LeftFixing = 3;
        cavity.RightFixing = 3;
    }
    TConstruction& c = report.Construction;
    c.Joists[0].Width = 0.045;
    c.CurrentFloorCover.Thickness = 0.01;
    c.CurrentFloorCover.Underlay = true;
    c.CurrentFloorCover.UnderlayThickness = 0.003;
    c.FacingMaterial.Applied = true;
    c.FacingMaterial.Thickness = 0.05;
    c.PartitionHasLeaks = true;
    report.Section.ApertureRadius = "1";
    report.Section.ApertureDepth = "50";
    return report;
}

// Nothing of the section reaches the description below it, the rating box beside it,
// nor leaves the paper.
void ExpectInsideSectionArea(const Drawn& drawn, const std::string& what)
{
    // The description's heading stands 20 below its first line; a text reaches 35 below its top.
    const int heading = DescriptionLineY(drawn.Page, 0) + 20;
    for (const TDrawOp& op : drawn.Ops) {
        if (op.Kind == DrawOpKind::Arc) {
            ASSERT_TRUE(std::isfinite(op.StartAngle) && std::isfinite(op.SpanAngle)) << what;
        }
        for (const TPagePoint& p : Reach(op)) {
            ASSERT_GE(p.X, 100) << what;
            ASSERT_LE(p.X, 2000) << what;
            ASSERT_GE(p.Y, 450) << what;
            // An upright text hangs below its point; a turned one rises from it.
            const bool hanging = op.Kind == DrawOpKind::Text && op.Font.Angle == 0;
            ASSERT_LE(p.Y, hanging ? heading - 35 : heading - 1) << what;
            ASSERT_FALSE(p.X >= 1530 && p.Y >= 940) << what << " at " << p.X << "," << p.Y;
        }
    }
}

TEST(ReportSectionPictures, EveryCaseAndConnectionDrawsInsideTheSectionArea)
{
    const TPlate firsts[] = {Sheet(0.013, 2), Profiled(MatType::Trapezoidal, 0.2),
                             Profiled(MatType::Corrugated, 0.076),
                             Profiled(MatType::CompositeSteelFloor, 0.3)};
    for (std::uint8_t kind = 0; kind <= 18; ++kind)
        for (int code = 0; code <= 30; ++code)
            for (const TPlate& first : firsts) {
                const std::string what = "kind " + std::to_string(kind) + " code " + std::to_string(code);
                const Drawn drawn = Draw(EveryPart(kind, code, first));
                ExpectInsideSectionArea(drawn, what);
            }
}

TEST(ReportSectionPictures, CasesWithoutAPictureDrawNothing)
{
    for (std::uint8_t kind :
         {std::uint8_t{11}, DrawKinds::TripleRoof, DrawKinds::FourPanelWall, DrawKinds::FourPanelCeiling,
          DrawKinds::FourPanelFloor, DrawKinds::FourPanelRoof}) {
        const Drawn drawn = Draw(EveryPart(kind, 1, Sheet(0.013)));
        EXPECT_TRUE(drawn.Ops.empty()) << int(kind);
    }
}

TEST(ReportSectionPictures, OversizedConstructionsStayInsideTheSectionArea)
{
    struct Case {
        const char* What;
        std::uint8_t Kind;
        std::function<void(TConstructionReport&)> Change;
    };
    const Case cases[] = {
        {"six 600 mm sheets in a wall", DrawKinds::DoubleWall,
         [](TConstructionReport& r) { SetLayer(r, 1, 3, Sheet(0.6, 6)); }},
        {"a 3 m wall cavity", DrawKinds::TripleWall, [](TConstructionReport& r) { Cavity(r, 1).D = 3; }},
        {"six 600 mm sheets in a floor", DrawKinds::TripleFloor,
         [](TConstructionReport& r) { SetLayer(r, 2, 3, Sheet(0.6, 6)); }},
        {"joists 3 m apart", DrawKinds::DoubleFloor,
         [](TConstructionReport& r) {
             for (TCavity& cavity : r.Construction.Cavities)
                 cavity.StudSpacing = 3;
         }},
        {"a 2 m ceiling cavity", DrawKinds::DoubleCeiling,
         [](TConstructionReport& r) { Cavity(r, 3).D = 2; }},
        {"a 1 m porous layer", DrawKinds::PorousMaterial,
         [](TConstructionReport& r) { r.Construction.FacingMaterial.Thickness = 1; }},
        {"a 200 mm rib height", DrawKinds::SingleRoof,
         [](TConstructionReport& r) { SetLayer(r, 1, 1, Profiled(MatType::Trapezoidal, 0.2, 0.2)); }},
    };
    for (const Case& c : cases)
        for (int code : {1, 7, 23, 26, 28, 30}) {
            TConstructionReport report = EveryPart(c.Kind, code, Sheet(0.013));
            c.Change(report);
            for (bool letter : {false, true})
                ExpectInsideSectionArea(Draw(report, letter), std::string(c.What) + " code " +
                                                                  std::to_string(code) +
                                                                  (letter ? " on Letter" : " on A4"));
        }
}

TEST(ReportSectionPictures, AJoistSpacingWiderThanThePictureDrawsOneJoist)
{
    auto timberJoists = [](double spacing) {
        TConstructionReport report = EveryPart(DrawKinds::DoubleFloor, 1, Sheet(0.013));
        report.Construction.Cavities[3].Absorber.Installed = false;
        for (TCavity& cavity : report.Construction.Cavities)
            cavity.StudSpacing = spacing;
        return FilledRectangles(Draw(report), Timber).size();
    };
    EXPECT_EQ(timberJoists(0.6), 2u); // 300 units apart: both inside the 480-unit span
    EXPECT_EQ(timberJoists(3.0), 1u); // 1500 units: the second would stand off the picture
}

// --- Layers the picture cannot hold ----------------------------------------------------

TEST(ReportSectionLayers, AProfileWhosePeriodRoundsToNothingIsDrawnFlat)
{
    // A period of 0.4 mm is 0 half-millimetre units.
    for (MatType sort : {MatType::Trapezoidal, MatType::Corrugated, MatType::CompositeSteelFloor})
        for (std::uint8_t kind : {DrawKinds::SingleWall, DrawKinds::SingleCeiling}) {
            TConstructionReport report = SectionReport(kind);
            TPlate sheet = Profiled(sort, 0.0004, 0.03);
            sheet.SideA.Colour = SheetColour;
            SetLayer(report, 1, 1, sheet);
            const Drawn drawn = Draw(report);
            const std::string what = "sort " + std::to_string(int(sort)) + " kind " + std::to_string(kind);
            EXPECT_TRUE(Matching(drawn,
                                 [](const TDrawOp& op) {
                                     return op.Kind == DrawOpKind::Polygon || op.Kind == DrawOpKind::Arc;
                                 })
                            .empty())
                << what;
            const auto flat = FilledRectangles(drawn, SheetQColour);
            ASSERT_EQ(flat.size(), 1u) << what;
            EXPECT_GE(flat[0]->Rect.Width(), 1) << what;
            EXPECT_GE(flat[0]->Rect.Height(), 1) << what;
        }
}

TEST(ReportSectionLayers, AThinSheetStillShows)
{
    // 0.5 mm draws as 1 mm: a strip one unit wide in a wall, and in a floor a band of
    // (1 × 1) div 2 = 0 units, widened to one page unit.
    TConstructionReport wall = SectionReport(DrawKinds::SingleWall);
    SetLayer(wall, 1, 1, Sheet(0.0005));
    const auto strip = FilledRectangles(Draw(wall), SheetQColour);
    ASSERT_EQ(strip.size(), 1u);
    EXPECT_EQ(strip[0]->Rect.Left, PageX(10));
    EXPECT_EQ(strip[0]->Rect.Right, PageX(11));

    TConstructionReport floor = SectionReport(DrawKinds::SingleCeiling);
    SetLayer(floor, 1, 1, Sheet(0.0005));
    const auto band = FilledRectangles(Draw(floor), SheetQColour);
    ASSERT_EQ(band.size(), 1u);
    EXPECT_EQ(band[0]->Rect.Height(), 1);
}

TEST(ReportSectionLayers, TexturedSheetsAreFilledThenHatched)
{
    // Two 13 mm boards with a backward diagonal texture: each strip filled, then hatched in black.
    TConstructionReport report = SectionReport(DrawKinds::SingleWall);
    TPlate boards = Sheet(0.013, 2);
    boards.SideA.Texture = 5;
    SetLayer(report, 1, 1, boards);
    const Drawn drawn = Draw(report);
    const auto hatches = Matching(drawn, [](const TDrawOp& op) {
        return op.Kind == DrawOpKind::Rectangle && op.Brush.Hatch == PageHatch::BackwardDiagonal;
    });
    const auto fills = FilledRectangles(drawn, SheetQColour);
    ASSERT_EQ(fills.size(), 2u);
    ASSERT_EQ(hatches.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(hatches[i]->Rect, fills[i]->Rect);
        EXPECT_EQ(hatches[i]->Brush.Colour, QColor(Qt::black));
    }
    EXPECT_EQ(fills[0]->Rect.Right, fills[1]->Rect.Left);
    EXPECT_EQ(fills[1]->Rect.Right, PageX(36));
}

// --- Frames, absorbers and dimensions ---------------------------------------------------

TEST(ReportSectionFrames, DoubleStudsStandOnlyAgainstLightLeaves)
{
    // Masonry first leaf: only the stud at the second leaf's face.
    TConstructionReport report = SectionReport(DrawKinds::DoubleWall);
    SetLayer(report, 1, 1, Sheet(0.2, 1, SheetColour, 2000));
    SetLayer(report, 2, 1, Sheet(0.013));
    Cavity(report, 0).D = 0.125;
    Cavity(report, 0).Connection = 7;
    const auto studs = FilledRectangles(Draw(report), Timber);
    ASSERT_EQ(studs.size(), 1u);
    // The cavity starts at 201 and the stud at 201 + (125 + 25) div 2.
    EXPECT_EQ(studs[0]->Rect.Left, PageX(201 + 75));
}

TEST(ReportSectionFrames, AStudOnWashersShowsItsTriangle)
{
    TConstructionReport report = TwoBoardSection(DrawKinds::DoubleWall);
    Cavity(report, 0).D = 0.09;
    Cavity(report, 0).Connection = 22;
    Cavity(report, 0).LeftFixing = 3;
    const Drawn drawn = Draw(report);
    EXPECT_EQ(FilledRectangles(drawn, Timber).size(), 1u);
    const auto triangles = Matching(drawn, [](const TDrawOp& op) {
        return op.Kind == DrawOpKind::Polygon && op.Points.size() == 3 &&
               op.Pen.Colour == QColor(0x80, 0x80, 0x80);
    });
    ASSERT_EQ(triangles.size(), 1u);
    // Its tip on the cavity's face at x = 14, y = 76.
    EXPECT_EQ(triangles[0]->Points[0], (TPagePoint{PageX(14), PageY(76)}));
}

TEST(ReportSectionFrames, AWallAbsorberLoopsDownTheCavity)
{
    // 75 mm: u = 7, 31 div 7 + 1 = 5 loops of two arcs, 49 units apart, in the absorber's colour.
    TConstructionReport report = TwoBoardSection(DrawKinds::DoubleWall);
    Cavity(report, 0).D = 0.09;
    Cavity(report, 0).Absorber.Installed = true;
    Cavity(report, 0).Absorber.Thickness = 0.075;
    Cavity(report, 0).Absorber.Colour = 0x00FFFF;
    const Drawn drawn = Draw(report);
    const auto arcs = Matching(drawn, [](const TDrawOp& op) { return op.Kind == DrawOpKind::Arc; });
    ASSERT_EQ(arcs.size(), 10u);
    EXPECT_EQ(arcs[0]->Pen.Width, 8);
    EXPECT_EQ(arcs[0]->Pen.Colour, QColor(255, 255, 0));
    EXPECT_EQ(arcs[0]->Rect.Top, PageY(5));
    EXPECT_EQ(arcs[2]->Rect.Top, PageY(54));
    // The line, 6u + 150u div 36 = 71 units wide, is centred on the cavity (14 + 45 = 59).
    EXPECT_EQ(arcs[0]->Rect.Left, PageX(59 - 71 / 2));
}

// However thick the absorber or facing and whatever the paper, its loops end within the
// wall's height, above the dimensions and their labels below it.
TEST(ReportSectionFrames, AWallAbsorberAndFacingStayWithinTheWall)
{
    for (const double thickness : {0.025, 0.075, 0.1, 0.15, 0.2})
        for (const bool letter : {false, true}) {
            SCOPED_TRACE(std::to_string(thickness) + (letter ? " on Letter" : " on A4"));
            TConstructionReport report = TwoBoardSection(DrawKinds::DoubleWall);
            Cavity(report, 0).D = 0.2;
            Cavity(report, 0).Absorber.Installed = true;
            Cavity(report, 0).Absorber.Thickness = thickness;
            report.Construction.FacingMaterial.Applied = true;
            report.Construction.FacingMaterial.Thickness = thickness;
            const Drawn drawn = Draw(report, letter);
            const auto arcs = Matching(drawn, [](const TDrawOp& op) { return op.Kind == DrawOpKind::Arc; });
            // The absorber's loops and the facing's, each two arcs, at least one of each.
            ASSERT_GE(arcs.size(), 4u);
            for (const TDrawOp* arc : arcs)
                EXPECT_LE(arc->Rect.Bottom, PageY(drawn.Page.SectionHeight));
        }
}

TEST(ReportSectionFrames, APolystyreneCushionFillsTheCavityWithRowsOfBeads)
{
    // A 150 mm cavity is 75 units deep: 7 rows.
    TConstructionReport report = TwoBoardSection(DrawKinds::DoubleCeiling);
    Cavity(report, 3).D = 0.15;
    Cavity(report, 3).Connection = 30;
    const auto beads =
        Matching(Draw(report), [](const TDrawOp& op) { return op.Kind == DrawOpKind::Ellipse; });
    std::vector<int> rows;
    for (const TDrawOp* bead : beads)
        if (std::find(rows.begin(), rows.end(), bead->Rect.Top) == rows.end())
            rows.push_back(bead->Rect.Top);
    EXPECT_EQ(rows.size(), 7u);
}

// The page rectangle a text covers in its own font, upright or turned to read upwards.
TPageRect TextBox(const TDrawOp& text)
{
    TRecordingCanvas measuring(2100, 2970);
    measuring.Font = text.Font;
    const int length = measuring.TextWidth(text.Text);
    const int height = measuring.TextHeight(text.Text);
    if (text.Font.Angle == 90)
        return {text.At.X, text.At.Y - length, text.At.X + height, text.At.Y};
    return {text.At.X, text.At.Y, text.At.X + length, text.At.Y + height};
}

bool Overlap(const TPageRect& a, const TPageRect& b)
{
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

// The box of a text with room at both ends of its reading direction, which a line may not
// enter either without seeming to touch it; above and below, the cell's leading parts it
// from lines.
TPageRect EndRoomBox(const TDrawOp& text)
{
    constexpr int room = 5; // half a millimetre
    TPageRect box = TextBox(text);
    if (text.Font.Angle == 90) {
        box.Top -= room;
        box.Bottom += room;
    } else {
        box.Left -= room;
        box.Right += room;
    }
    return box;
}

// Whether a straight line runs through the inside of a box.
bool Crosses(const TDrawOp& line, const TPageRect& box)
{
    const TPagePoint from = line.Points[0];
    const TPagePoint to = line.Points[1];
    if (from.Y == to.Y)
        return from.Y > box.Top && from.Y < box.Bottom && std::min(from.X, to.X) < box.Right &&
               box.Left < std::max(from.X, to.X);
    if (from.X == to.X)
        return from.X > box.Left && from.X < box.Right && std::min(from.Y, to.Y) < box.Bottom &&
               box.Top < std::max(from.Y, to.Y);
    return false;
}

TEST(ReportSectionDimensions, ANarrowGapIsLabelledBesideAWideOneOverItsMiddle)
{
    enum Where { OverTheGap, BesideTheGap, PastTheWallsFace };
    struct Case {
        double Leaf;
        double Gap;
        const char* Label;
        Where Expected;
    };
    const Case cases[] = {
        {0.013, 0.1, "100 mm ", OverTheGap},
        // The first gap's label stands on its left, between the wall's face and the gap
        // where the leaf leaves it room, else left of the face's thickness tick.
        {0.1, 0.05, "50 mm ", BesideTheGap},
        {0.013, 0.05, "50 mm ", PastTheWallsFace},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Label + std::string(" beside a leaf of ") + std::to_string(c.Leaf));
        TConstructionReport report = TwoBoardSection(DrawKinds::DoubleWall);
        SetLayer(report, 1, 1, Sheet(c.Leaf));
        Cavity(report, 0).D = c.Gap;
        const Drawn drawn = Draw(report);
        const TDrawOp* label = TextOp(drawn, c.Label);
        ASSERT_NE(label, nullptr);
        const TPageRect box = TextBox(*label);
        const int leaf = SectionMm(c.Leaf);
        const int face = PageX(1);
        const int start = PageX(1 + leaf);
        const int end = PageX(1 + leaf + SectionMm(c.Gap));
        switch (c.Expected) {
        case OverTheGap:
            EXPECT_TRUE(box.Left > start && box.Right < end);
            break;
        case BesideTheGap:
            EXPECT_TRUE(box.Left > face && box.Right < start);
            break;
        case PastTheWallsFace:
            EXPECT_LT(box.Right, face);
            break;
        }
    }
}

// A section of two boards changed by `Change`, for its dimension labels.
struct DimensionCase {
    const char* What;
    std::uint8_t Kind;
    std::function<void(TConstructionReport&)> Change;
};

// The case drawn with its lengths in millimetres and in inches, on A4 and on Letter, each
// drawing checked with its texts.
void ForEachUnitAndPaper(const DimensionCase& c,
                         const std::function<void(const Drawn&, const std::vector<const TDrawOp*>&)>& check)
{
    for (const bool inches : {false, true})
        for (const bool letter : {false, true}) {
            SCOPED_TRACE(std::string(c.What) + (inches ? ", inches" : ", millimetres") +
                         (letter ? " on Letter" : " on A4"));
            TConstructionReport report = TwoBoardSection(c.Kind);
            c.Change(report);
            if (inches) {
                TDisplayUnits units;
                units.UnitsOfMeasurement = 1;
                SetUnitLabels(units, report.Texts);
                report.Units.LengthFactor = units.LengthFactor;
                report.Units.ThicknessDecimals = units.ThicknessDecimals;
            }
            const Drawn drawn = Draw(report, letter);
            check(drawn, Matching(drawn, [](const TDrawOp& op) { return op.Kind == DrawOpKind::Text; }));
        }
}

// No two labels overlap, and no line, tick or dimension line, runs through a label or
// touches either end of it.
void ExpectLabelsClear(const Drawn& drawn, const std::vector<const TDrawOp*>& labels)
{
    const auto lines = Matching(drawn, [](const TDrawOp& op) { return op.Kind == DrawOpKind::Line; });
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const TPageRect box = EndRoomBox(*labels[i]);
        for (std::size_t j = i + 1; j < labels.size(); ++j)
            EXPECT_FALSE(Overlap(TextBox(*labels[i]), TextBox(*labels[j])))
                << labels[i]->Text.toStdString() << " and " << labels[j]->Text.toStdString();
        for (const TDrawOp* line : lines)
            EXPECT_FALSE(Crosses(*line, box))
                << labels[i]->Text.toStdString() << " struck by the line from " << line->Points[0].X << ","
                << line->Points[0].Y << " to " << line->Points[1].X << "," << line->Points[1].Y;
    }
}

// The gaps' and the wall's thicknesses stand under the wall one above the other, each clear
// of the other and of every tick and dimension line, whatever the unit and paper.
TEST(ReportSectionDimensions, TheLabelsBelowAWallStandClearOfEachOtherAndOfTheLines)
{
    const auto gaps = [](double first, double second) {
        return [=](TConstructionReport& r) {
            SetLayer(r, 3, 1, Sheet(0.013));
            Cavity(r, 0).D = first;
            Cavity(r, 1).D = second;
        };
    };
    const DimensionCase cases[] = {
        {"a narrow gap labelled beside", DrawKinds::DoubleWall, gaps(0.065, 0)},
        {"a 70 mm gap", DrawKinds::DoubleWall, gaps(0.07, 0)},
        {"a gap whose label has a decimal", DrawKinds::DoubleWall, gaps(0.0725, 0)},
        {"a gap labelled over its middle", DrawKinds::DoubleWall, gaps(0.075, 0)},
        {"a gap leaving the wall just too thin for its label", DrawKinds::DoubleWall, gaps(0.045, 0)},
        {"two narrow gaps", DrawKinds::TripleWall, gaps(0.05, 0.05)},
        {"a narrow second gap labelled on its right", DrawKinds::TripleWall, gaps(0.09, 0.06)},
        {"two wide gaps", DrawKinds::TripleWall, gaps(0.09, 0.12)},
    };
    for (const DimensionCase& c : cases)
        ForEachUnitAndPaper(c, [&](const Drawn& drawn, const std::vector<const TDrawOp*>& labels) {
            ASSERT_EQ(labels.size(), c.Kind == DrawKinds::TripleWall ? 3u : 2u);
            ExpectLabelsClear(drawn, labels);
        });
}

// The ticks of depths beside a lying picture, which run from its face out to section x `end`
// (-45 for a cavity's, -115 for the whole depth's), from the top down.
std::vector<const TDrawOp*> TicksTo(const Drawn& drawn, int end)
{
    return Matching(drawn, [&](const TDrawOp& op) {
        return op.Kind == DrawOpKind::Line && op.Points[0].X == PageX(-5) && op.Points[1].X == PageX(end);
    });
}

// A floor's or roof's depth is labelled between its ticks, or, too shallow to hold the
// label there, just below them: no tick runs through it.
TEST(ReportSectionDimensions, AShallowDepthHasItsLabelBelowItsTicks)
{
    const auto sheet = [](double thickness) {
        return [=](TConstructionReport& r) { SetLayer(r, 1, 1, Sheet(thickness)); };
    };
    const DimensionCase shallow[] = {
        {"a roof of a thin sheet", DrawKinds::SingleRoof, sheet(0.0005)},
        {"a thin ceiling board", DrawKinds::SingleCeiling, sheet(0.013)},
    };
    const DimensionCase deep = {"a floor slab", DrawKinds::SingleFloor, sheet(0.2)};
    const auto expectLabel = [](bool between) {
        return [=](const Drawn& drawn, const std::vector<const TDrawOp*>& labels) {
            ASSERT_EQ(labels.size(), 1u);
            const TPageRect box = TextBox(*labels[0]);
            const auto ticks = TicksTo(drawn, -115);
            ASSERT_EQ(ticks.size(), 2u);
            for (const TDrawOp* line :
                 Matching(drawn, [](const TDrawOp& op) { return op.Kind == DrawOpKind::Line; }))
                EXPECT_FALSE(Crosses(*line, box)) << labels[0]->Text.toStdString();
            const int lowerTick = ticks[1]->Points[0].Y;
            if (between)
                EXPECT_LT(box.Bottom, lowerTick);
            else
                EXPECT_GT(box.Top, lowerTick);
        };
    };
    for (const DimensionCase& c : shallow)
        ForEachUnitAndPaper(c, expectLabel(false));
    ForEachUnitAndPaper(deep, expectLabel(true));
}

// A lying cavity's depth is labelled between its ticks where they hold the label, or else
// below the whole construction, clear of every tick; two such labels stand one below the
// other.
TEST(ReportSectionDimensions, ALyingCavityTooShallowForItsLabelHasItBelowTheConstruction)
{
    struct Case {
        const char* What;
        std::uint8_t Kind;
        double Cavity1;
        double Cavity2; // triple constructions only
        bool Between1;
        bool Between2;
    };
    const Case cases[] = {
        {"a ceiling's 100 mm cavity", DrawKinds::DoubleCeiling, 0.1, 0, false, false},
        {"a floor's 120 mm cavity", DrawKinds::DoubleFloor, 0.12, 0, false, false},
        {"a roof's 50 mm cavity", DrawKinds::DoubleRoof, 0.05, 0, false, false},
        {"a ceiling's 200 mm cavity", DrawKinds::DoubleCeiling, 0.2, 0, true, false},
        {"two shallow cavities", DrawKinds::TripleCeiling, 0.05, 0.1, false, false},
        {"a deep cavity over a shallow one", DrawKinds::TripleFloor, 0.25, 0.06, true, false},
    };
    for (const Case& c : cases) {
        const bool triple = c.Kind == DrawKinds::TripleCeiling || c.Kind == DrawKinds::TripleFloor;
        const DimensionCase drawing{c.What, c.Kind, [&](TConstructionReport& r) {
                                        SetLayer(r, 3, 1, Sheet(0.013));
                                        Cavity(r, 3).D = c.Cavity1;
                                        Cavity(r, 3).Connection = 1;
                                        Cavity(r, 4).D = c.Cavity2;
                                        Cavity(r, 4).Connection = 1;
                                    }};
        ForEachUnitAndPaper(drawing, [&](const Drawn& drawn, const std::vector<const TDrawOp*>& labels) {
            ExpectLabelsClear(drawn, labels);
            const auto cavityLabels = Matching(drawn, [](const TDrawOp& op) {
                return op.Kind == DrawOpKind::Text && op.At.X == PageX(-55);
            });
            const auto cavityTicks = TicksTo(drawn, -45);
            const auto totalTicks = TicksTo(drawn, -115);
            const std::size_t cavities = triple ? 2 : 1;
            ASSERT_EQ(cavityLabels.size(), cavities);
            ASSERT_EQ(cavityTicks.size(), 2 * cavities);
            ASSERT_EQ(totalTicks.size(), 2u);
            // Below the construction the upper cavity's label comes first.
            int above = totalTicks[1]->Points[0].Y;
            for (std::size_t k = 0; k < cavities; ++k) {
                const TPageRect box = TextBox(*cavityLabels[k]);
                if (k == 0 ? c.Between1 : c.Between2) {
                    EXPECT_GT(box.Top, cavityTicks[2 * k]->Points[0].Y);
                    EXPECT_LT(box.Bottom, cavityTicks[2 * k + 1]->Points[0].Y);
                } else {
                    EXPECT_GT(box.Top, above);
                    above = box.Bottom;
                }
            }
        });
    }
}

TEST(ReportSectionDimensions, AnAirGapBeyond600MmDrawsAt600ButIsLabelledInFull)
{
    TConstructionReport report = TwoBoardSection(DrawKinds::DoubleCeiling);
    Cavity(report, 3).D = 0.8;
    Cavity(report, 3).Connection = 1;
    report.Section.FrameAirgap = 0.8;
    report.Section.FloorJoistDepth = 0.8;
    const Drawn drawn = Draw(report);
    // 26 mm of boards and 600 of the gap: a line of 313 units from y = 0 at x = -95.
    const auto line = Matching(drawn, [](const TDrawOp& op) {
        return op.Kind == DrawOpKind::Line && op.Points[0].X == PageX(-95) && op.Points[1].X == PageX(-95);
    });
    ASSERT_EQ(line.size(), 1u);
    EXPECT_EQ(line[0]->Points[0].Y, PageY(0));
    EXPECT_EQ(line[0]->Points[1].Y, PageY(313));
    EXPECT_NE(TextOp(drawn, "826.0 mm "), nullptr);
}

TEST(ReportSectionFrames, RainDropsFallInTwoRowsBelowTheFileName)
{
    for (std::uint8_t kind : {DrawKinds::SingleRoof, DrawKinds::DoubleRoof}) {
        TConstructionReport report = SectionReport(kind);
        SetLayer(report, 1, 1, Profiled(MatType::Trapezoidal, 0.2, 0.035));
        SetLayer(report, 2, 1, Sheet(0.013));
        const Drawn drawn = Draw(report);
        const auto drops = Matching(drawn, [](const TDrawOp& op) {
            return op.Kind == DrawOpKind::Polygon && op.Brush.Colour == QColor(0, 255, 255);
        });
        ASSERT_EQ(drops.size(), 6u) << int(kind);
        std::vector<int> rows;
        for (const TDrawOp* drop : drops) {
            ASSERT_EQ(drop->Points.size(), 8u);
            if (std::find(rows.begin(), rows.end(), drop->Points[0].Y) == rows.end())
                rows.push_back(drop->Points[0].Y);
            // The file name's line ends about 600 down the page (its top at 560).
            for (const TPagePoint& p : drop->Points)
                EXPECT_GE(p.Y, 600) << int(kind);
        }
        EXPECT_EQ(rows.size(), 2u);
    }
}

// --- Leak ------------------------------------------------------------------------------

TEST(ReportSectionLeak, TheCaptionNamesTheLeakAndItsTypedSizes)
{
    struct Case {
        std::uint8_t Type;
        const char* Caption;
    };
    const Case cases[] = {{ApertureLeak, "Aperture leak  1 mm  R x50 mm  D"},
                          {SlitLeak, "Slit leak  2 mm  H x300 mm  W x100 mm  D"}};
    for (const Case& c : cases) {
        TConstructionReport report = SectionReport(DrawKinds::SingleWall);
        SetLayer(report, 1, 1, Sheet(0.1, 1, SheetColour, 2000));
        report.Construction.PartitionHasLeaks = true;
        report.Construction.LeakageParameters.LeakType = c.Type;
        report.Section.ApertureRadius = "1";
        report.Section.ApertureDepth = "50";
        report.Section.SlitHeight = "2";
        report.Section.SlitLength = "300";
        report.Section.SlitDepth = "100";
        const Drawn drawn = Draw(report);
        const TDrawOp* caption = TextOp(drawn, c.Caption);
        ASSERT_NE(caption, nullptr) << c.Caption;
        // Seven red waves from the wall's far face at the top, the caption past the outermost.
        const auto waves = Matching(drawn, [](const TDrawOp& op) {
            return op.Kind == DrawOpKind::Arc && op.Pen.Colour == QColor(Qt::red);
        });
        ASSERT_EQ(waves.size(), 7u);
        const TPagePoint p{PageX(110), PageY(0)};
        EXPECT_EQ(waves.back()->Rect, (TPageRect{p.X - 112, p.Y - 112, p.X + 112, p.Y + 112}));
        EXPECT_EQ(caption->At, (TPagePoint{p.X + 112, p.Y + 112}));
    }
}

} // namespace
