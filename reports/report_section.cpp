/*
 * Draws the construction report's cross-section for the picture kind the report names.
 * DrawConstructionSection fixes the section-to-page scale and origin, limits a section canvas to
 * AreaOf's box and builds a fresh ReportSectionContext. SectionPicture then dispatches on the
 * kind. Each picture walks a cursor through the context: X across upright pictures, Y down lying
 * ones. Every painter draws at the cursor, then the cursor moves past what was drawn. Lying
 * pictures with cavities share labelsBelow_, the page y from which cavity labels that miss their
 * ticks stack, so the total depth is drawn before the cavities.
 */
#include "reports/report_section.h"

#include "reports/construction_description_lines.h"
#include "reports/report_section_dimensions.h"
#include "reports/report_section_frames.h"
#include "reports/report_section_layers.h"
#include "reports/report_section_marks.h"
#include "reports/section_symbols.h"

#include "engine/panel_properties.h"

using namespace DrawColour;

namespace {

// Where the pictures may draw, in section units: upright pictures across the page to
// twice the section height, lying pictures beside their depth dimensions and right of
// their span for the profile sizes; both down to just above the description's heading,
// which leaves a wall's dimension labels their room below its lines. The header above,
// the ratings beside and the description below stay clear.
TSectionArea AreaOf(std::uint8_t kind, const TReportPage& page)
{
    using namespace DrawKinds;
    // A triple roof is not counted as lying; it has no picture, so it only receives the upright
    // area.
    const bool lying = kind == SingleCeiling || kind == SingleFloor || kind == SingleRoof ||
                       kind == DoubleCeiling || kind == DoubleFloor || kind == DoubleRoof ||
                       kind == TripleCeiling || kind == TripleFloor;
    const int sectionHeight = page.SectionHeight;
    // Turns the description heading's page y back into section units and keeps two units above it.
    // For example, with the heading at page y 1125, (1125 - 625) / 1.666 ≈ 300.1 truncates to 300,
    // less 2 gives 298. The page's section scale and origin must already be set, as
    // DrawConstructionSection does first.
    const int bottom =
        static_cast<int>((DescriptionHeadingY(page) - page.SectionOriginY) / page.SectionScaleY) - 2;
    if (lying)
        return {-180, -60, (8 * sectionHeight) / 5 + 80, bottom};
    // An upright area reaches twice the section height: x 600 on A4, 480 on Letter.
    return {-130, -20, 2 * sectionHeight, bottom};
}

class SectionPicture {
  public:
    // Holds references only. The context's cursor and some of its depths are rewritten while a
    // picture draws, so the context must outlive the picture.
    SectionPicture(TPageSectionCanvas& canvas, ReportSectionContext& c) : canvas_(canvas), c_(c) {}

    void Draw(std::uint8_t kind)
    {
        using namespace DrawKinds;
        // Each case sets its own starting cursor before drawing; kinds not listed draw nothing and
        // leave the context untouched.
        switch (kind) {
        case SingleWall:
            return SingleWallPicture();
        case SingleCeiling:
        case SingleFloor:
            return SingleLyingPicture(kind == SingleFloor);
        case SingleRoof:
            return SingleRoofPicture();
        case DoubleWall:
            return DoubleWallPicture();
        case DoubleCeiling:
            return DoubleCeilingPicture();
        case DoubleFloor:
            return DoubleFloorPicture();
        case Glazing:
            return GlazingPicture();
        case DoubleRoof:
            return DoubleRoofPicture();
        case TripleWall:
            return TripleWallPicture();
        case PorousMaterial:
            // A porous material is one infill strip at x 10, as thick as the facing.
            c_.X = 10;
            return ReportDrawInfillVertical(canvas_, c_, c_.X, 1, c_.FacingThickness);
        case TripleCeiling:
        case TripleFloor:
            return TripleLyingPicture(kind == TripleFloor);
        default: // triple roofs and the four-panel pages have no picture
            return;
        }
    }

  private:
    const TConstruction& K() const { return c_.Construction(); }
    const TCrossSectionAssemblies& A() const { return c_.Report.Section.Assemblies; }
    bool HasLeak() const { return K().PartitionHasLeaks; }
    // In metres, for the dimension labels; SectionMm turns it into section units where a length is
    // drawn.
    double PanelDepth(int p) const { return PanelThickness(c_.Panel(p)); }

    // --- Walls ------------------------------------------------------------------------

    // Layers 2 to 6 of panel p after the first.
    void RestOfWallPanel(int p)
    {
        // Each layer is drawn at the cursor, then X moves by its Extent, sheets × sheet thickness;
        // two 12 mm sheets move X by 24.
        for (int l = 2; l <= 6; ++l) {
            ReportDrawVerticalLayer(canvas_, c_, p, l, c_.X);
            c_.X += c_.Extent(p, l);
        }
    }

    void WallPanel(int p, int direction)
    {
        // Only the first layer takes the direction the caller passes: +1 for panel 1, -1 for the
        // panels beyond a cavity.
        ReportDrawFirstVerticalLayer(canvas_, c_, p, c_.X, direction);
        c_.X += c_.Extent(p, 1);
        RestOfWallPanel(p);
    }

    void WallFacing()
    {
        if (K().FacingMaterial.Applied)
            ReportDrawInfillVertical(canvas_, c_, c_.X, 1, c_.FacingThickness);
    }

    void WallLeak()
    {
        if (HasLeak())
            ReportDrawLeakWaves(canvas_, c_, c_.X, 0);
    }

    void SingleWallPicture()
    {
        // Leaves the profile's room on the left: with ProfileHeight 40 the panel starts at x 50.
        c_.X = c_.ProfileHeight + 10;
        ReportDrawFirstVerticalLayer(canvas_, c_, 1, c_.X, +1);
        const TPlate& first = c_.Layer(1, 1);
        // Only a plate with an elastic or inelastic core gets a core dimension. It starts past
        // side A's thickness so its ticks sit on the core's faces. Side B's thickness is passed so
        // that a label too wide for the core lands beyond side B.
        if (first.Sort == MatType::ElasticCore || first.Sort == MatType::InElasticCore)
            ReportDrawCoreThicknessDimension(canvas_, c_, SectionMm(first.SideB.Thickness), first.Core.T,
                                             c_.X + SectionMm(first.SideA.Thickness));
        // Drawn from the panel's starting x, before the cursor moves past layer 1.
        ReportDrawPanelThicknessDimension(canvas_, c_, PanelDepth(1), c_.X);
        c_.X += c_.Extent(1, 1);
        RestOfWallPanel(1);
        WallFacing();
        WallLeak();
    }

    // Panel 1, the first cavity and panel 2.
    void SecondWallCavity()
    {
        c_.X = c_.ProfileHeight + 1;
        WallPanel(1, +1);
        const TCavity& cavity = c_.Cavity(0);
        if (cavity.LeftFixing == 3)
            DrawFixingTriangleSymbol(canvas_, c_.X, c_.X - 3, 26 + 50);
        if (cavity.Absorber.Installed)
            ReportDrawCavityAbsorberVertical(canvas_, c_, 0, c_.X + c_.WallCavityDepth / 2, 5,
                                             c_.Absorber0Thickness);
        // Face 1 is the wall's outer face. A label too wide for the gap goes left of the gap, or
        // left of x 1 when panel 1 is too thin to hold it between the two ticks.
        ReportDrawCavityDimension(canvas_, c_, c_.X, false, A().Wall.FirstCavityDepth, 1);
        if (cavity.RightFixing == 3)
            DrawFixingTriangleSymbol(canvas_, c_.X - 3, c_.X, 26 + 50);
        // The bridge between panels 1 and 2 spans the cavity from the cursor, so it is drawn
        // before X crosses the cavity.
        ReportDrawWallConnection(canvas_, c_, cavity.Connection, c_.X, c_.WallCavityDepth, 1, 2);
        c_.X += c_.WallCavityDepth;
        WallPanel(2, -1);
    }

    void DoubleWallPicture()
    {
        SecondWallCavity();
        // The total thickness is measured from x 1, not from the cursor, which now stands at panel
        // 2's far face.
        ReportDrawPanelThicknessDimension(canvas_, c_, A().Wall.Thickness, 1);
        WallFacing();
        WallLeak();
    }

    void TripleWallPicture()
    {
        SecondWallCavity();
        const TCavity& cavity = c_.Cavity(1);
        if (cavity.Absorber.Installed)
            ReportDrawCavityAbsorberVertical(canvas_, c_, 1, c_.X + c_.Cavity1Depth / 2, 5,
                                             c_.Absorber1Thickness);
        ReportDrawWallConnection(canvas_, c_, cavity.Connection, c_.X, c_.Cavity1Depth, 2, 3);
        // The second gap's label goes right. Its face is the far side of the whole wall, 1 + total
        // thickness, so a label that would cross that tick moves past it.
        ReportDrawCavityDimension(canvas_, c_, c_.X + 1, true, cavity.D,
                                  1 + SectionMm(A().WallTriple.Thickness));
        c_.X += c_.Cavity1Depth;
        WallPanel(3, -1);
        ReportDrawPanelThicknessDimension(canvas_, c_, A().WallTriple.Thickness, 1);
        WallFacing();
        WallLeak();
    }

    // Panes are layer 1 of panels 5 to 7, each drawn flat.
    void GlazingPicture()
    {
        // Pane positions add sheet thicknesses and gaps: a 4 mm first pane with a 16 mm gap puts
        // the second pane at 4 + 1 + 16 = 21.
        const int pane1 = c_.LayerThickness[5][1];
        ReportDrawVerticalLayer(canvas_, c_, 5, 1, 1);
        c_.X = 1 + c_.Extent(5, 1);
        // Type 1 adds one more pane and type 2 adds two. Any other value leaves only the first
        // pane, with the cursor past it.
        switch (c_.Report.GlazingType) {
        case 1: {
            const int x2 = pane1 + 1 + c_.WallCavityDepth;
            ReportDrawVerticalLayer(canvas_, c_, 6, 1, x2);
            // No face is given, so a label that does not fit simply sits left of the gap.
            ReportDrawCavityDimension(canvas_, c_, pane1 + 1, false, A().Wall.FirstCavityDepth, {});
            c_.X = x2 + c_.Extent(6, 1);
            break;
        }
        case 2: {
            const int x2 = pane1 + 1 + c_.GlazingGap1;
            const int x3 = x2 + c_.LayerThickness[6][1] + c_.GlazingGap2;
            ReportDrawVerticalLayer(canvas_, c_, 6, 1, x2);
            ReportDrawVerticalLayer(canvas_, c_, 7, 1, x3);
            ReportDrawCavityDimension(canvas_, c_, pane1 + 1, false, A().GlazingTriple.FirstCavityDepth, {});
            // The second gap's label goes right, so it does not meet the first gap's label on the
            // left.
            ReportDrawCavityDimension(canvas_, c_, x2 + c_.LayerThickness[6][1], true,
                                      A().GlazingTriple.SecondCavityDepth, {});
            c_.X = x3 + c_.Extent(7, 1);
            break;
        }
        default:
            break;
        }
        WallLeak();
    }

    // --- Ceilings, floors and roofs ----------------------------------------------------

    void LyingPanel(int p, int direction)
    {
        ReportDrawFirstHorizontalLayer(canvas_, c_, p, c_.Y, direction);
        // Lying pictures use one unit per two millimetres. Each layer moves Y by half its Extent,
        // so 24 mm moves Y by 12, and an odd millimetre is dropped.
        c_.Y += c_.Extent(p, 1) / 2;
        for (int l = 2; l <= 6; ++l) {
            ReportDrawHorizontalLayer(canvas_, c_, p, l, c_.Y);
            c_.Y += c_.Extent(p, l) / 2;
        }
    }

    void LyingFacing()
    {
        if (K().FacingMaterial.Applied)
            ReportDrawInfillHorizontal(canvas_, c_, 1, c_.Y, c_.FacingThickness);
    }

    void LyingLeak()
    {
        if (HasLeak())
            ReportDrawLeakWavesAlt(canvas_, c_, 0, c_.Y);
    }

    // In millimetres; callers halve it for lying units.
    int Covering() const { return c_.CoverThickness + c_.UnderlayThickness; }

    // The depth of panel 1 beside a single construction, from its face less half its profile.
    void SinglePanelDepth(int top)
    {
        // The dimension halves SectionMm(depth) itself to the lying scale. Its top sits half a
        // profile above `top`.
        ReportDrawVerticalDimensionMm(canvas_, c_, SectionMm(PanelDepth(1)), PanelDepth(1),
                                      top - c_.ProfileHeight / 2);
    }

    void SingleLyingPicture(bool floor)
    {
        // Twenty units below the profile leave room for the covering above the panel.
        c_.Y = c_.ProfileHeight + 20;
        if (floor)
            ReportDrawFloorCovering(canvas_, c_, c_.CoverThickness, c_.UnderlayThickness, c_.Y);
        // The covering's thickness is always added to Y, even when only a floor draws it.
        c_.Y += Covering() / 2;
        SinglePanelDepth(c_.Y);
        LyingPanel(1, +1);
        LyingLeak();
        LyingFacing();
    }

    void SingleRoofPicture()
    {
        // Starts lower to leave room for the rain; the depth dimension uses the same top, 150.
        c_.Y = 150;
        ReportDrawRainDrops(canvas_);
        SinglePanelDepth(150);
        LyingPanel(1, +1);
        LyingFacing();
    }

    // Panel 1, the first lying cavity with its supports and, when they carry one, panel 2.
    void CeilingSupport()
    {
        LyingPanel(1, +1);
        const TCavity& cavity = c_.Cavity(3);
        // Cavity3Depth is in millimetres and the cavity spans half that in lying units, so a
        // quarter is its middle. A 100 mm cavity spans 50 units, and the absorber sits 25 units
        // down.
        if (cavity.Absorber.Installed)
            ReportDrawCavityAbsorberHorizontal(canvas_, c_, 0, 10, c_.Y + c_.Cavity3Depth / 4,
                                               c_.Absorber0Thickness);
        ReportDrawCeilingSymbols(canvas_, c_, cavity.Connection, false, c_.Y, c_.Cavity3Depth / 2);
        // Connection 0 ends the picture at panel 1. Panel 1's own depth is drawn in place of the
        // cavity's, and neither Y nor labelsBelow_ moves on.
        if (cavity.Connection != 0) {
            // The returned y is where the next cavity's label may start, so the labels of
            // successive cavities stack downwards without overlapping.
            labelsBelow_ =
                ReportDrawVerticalDimension(canvas_, c_, c_.Y, c_.Cavity3Depth, cavity.D, labelsBelow_);
        } else {
            ReportDrawVerticalDimensionMm(canvas_, c_, SectionMm(PanelDepth(1)), PanelDepth(1),
                                          (Covering() + c_.ProfileHeight) / 2);
            return;
        }
        c_.Y += c_.Cavity3Depth / 2;
        LyingPanel(2, -1);
    }

    // The second lying cavity and panel 3.
    void SecondCeilingSupport()
    {
        const TCavity& cavity = c_.Cavity(4);
        if (cavity.Absorber.Installed)
            ReportDrawCavityAbsorberHorizontal(canvas_, c_, 1, 11, c_.Y + c_.Cavity1Depth / 4,
                                               c_.Absorber1Thickness);
        // Chained after the first cavity's label, so a second label that misses its ticks starts
        // below the first.
        labelsBelow_ =
            ReportDrawVerticalDimension(canvas_, c_, c_.Y, c_.Cavity4Depth, cavity.D, labelsBelow_);
        ReportDrawCeilingSymbols(canvas_, c_, cavity.Connection, true, c_.Y, c_.Cavity1Depth / 2);
        c_.Y += c_.Cavity4Depth / 2;
        LyingPanel(3, -1);
    }

    // The total depth beside a framed construction, from `top`; drawn before the cavities,
    // whose labels too long for their ticks go below it.
    void TotalDepth(int top, double metres)
    {
        // FloorDepthTotal is halved inside the dimension. The returned page y sits LabelGap below
        // the dimension's foot, where cavity labels that do not fit may start.
        labelsBelow_ = ReportDrawVerticalDimensionMm(canvas_, c_, c_.FloorDepthTotal, metres, top);
    }

    void DoubleCeilingPicture()
    {
        // A ceiling has no covering. Zeroing these makes Covering() 0 for both the total depth's
        // top and the panel-depth fallback in CeilingSupport.
        c_.CoverThickness = 0;
        c_.UnderlayThickness = 0;
        c_.Y = c_.ProfileHeight + 1;
        TotalDepth(c_.ProfileHeight / 2, A().Lying.Thickness);
        CeilingSupport();
        LyingLeak();
        LyingFacing();
    }

    void DoubleFloorPicture()
    {
        c_.Y = c_.ProfileHeight + 1;
        ReportDrawFloorCovering(canvas_, c_, c_.CoverThickness, c_.UnderlayThickness, c_.Y);
        c_.Y += Covering() / 2;
        TotalDepth((Covering() + c_.ProfileHeight) / 2, A().Lying.Thickness);
        CeilingSupport();
        LyingLeak();
        LyingFacing();
    }

    void DoubleRoofPicture()
    {
        // Room for the rain above.
        c_.CoverThickness = 100;
        c_.UnderlayThickness = 0;
        c_.Y = c_.ProfileHeight + 51;
        ReportDrawRainDrops(canvas_);
        // Uses the same 100 mm that Covering() returns for CeilingSupport's fallback.
        TotalDepth((100 + c_.ProfileHeight) / 2, A().Lying.Thickness);
        CeilingSupport();
        LyingFacing();
    }

    void TripleLyingPicture(bool floor)
    {
        // Starts half a profile lower than the double pictures' ProfileHeight + 1.
        c_.Y = c_.ProfileHeight / 2 + 1;
        if (floor)
            ReportDrawFloorCovering(canvas_, c_, c_.CoverThickness, c_.UnderlayThickness, c_.Y);
        c_.Y += Covering() / 2;
        TotalDepth((Covering() + c_.ProfileHeight) / 2, A().LyingTriple.Thickness);
        CeilingSupport();
        SecondCeilingSupport();
        LyingLeak();
        LyingFacing();
    }

    TPageSectionCanvas& canvas_;
    ReportSectionContext& c_;
    // The page y below the construction from which a cavity's label may stand.
    int labelsBelow_ = 0;
};

} // namespace

void DrawConstructionSection(TPageCanvas& canvas, const TConstructionReport& report, TReportPage& page)
{
    // Section units map to page units at 1.666 both ways, so 300 units span about 500 page units.
    // AreaOf reads these values, so they are set first.
    page.SectionScaleX = 1.666;
    page.SectionOriginX = 400.0;
    page.SectionScaleY = 1.666;
    page.SectionOriginY = 625.0;

    TPageSectionCanvas section(canvas, page);
    section.SetBrush(White);
    section.SetPen(Black, 2);
    section.Area = AreaOf(static_cast<std::uint8_t>(report.DrawKind), page);
    // SectionHeight is 300 on A4 and 240 on Letter, from MakeReportPage.
    ReportSectionContext context = MakeSectionContext(report, page.SectionHeight);
    SectionPicture(section, context).Draw(static_cast<std::uint8_t>(report.DrawKind));

    // The painters change brush, pen and font. These lines leave a white unhatched brush, a
    // default pen and black text for whatever the report draws next.
    canvas.Brush = TPageBrush{false, Qt::white, PageHatch::None};
    canvas.Pen = TPagePen{};
    canvas.Font.Colour = Qt::black;
}
