/*
 * Builds the recorded cross-section picture of a construction and the positions that go with it.
 * DrawCrossSection copies the previous result, clears the shapes and the optional fields, and runs
 * one Walk. Walk's constructor caches sheet thicknesses, typed lining counts and the drawn depths,
 * and Draw then chooses the draw kind. From that kind it draws one upright or lying picture,
 * advancing an x or a half-scale y through panels and cavities while writing LayerBounds and
 * CrossBounds. It hands each cavity to DrawWallFrame or DrawLyingFrame, then places the listen
 * button from the receiving face the picture set and finally moves the shapes into the output.
 */
#include "app/cross_section_geometry.h"

#include "app/cross_section_frames.h"
#include "app/cross_section_layers.h"

#include "reports/section_symbols.h"
#include "reports/section_scale.h"

#include "engine/double_panel.h"
#include "engine/number_format.h"
#include "engine/panel_properties.h"
#include "engine/rain_records.h"
#include "engine/triple_panel.h"

#include <algorithm>
#include <cmath>
#include <random>

using namespace CrossSectionScale;
using namespace CrossSectionLayout;

namespace {

// The drops drawn for a range of rain rates (in the picture's rate steps): the divisor of
// their size, how many and the time between frames (ms). Other rates draw none.
struct RainLook {
    int LowestRate;
    int HighestRate;
    int Divisor;
    int Drops;
    int Interval;
};
// Ranges are inclusive and don't overlap, so at most one matches; rate 10, for example, falls in
// 5..15 and gives divisor 3, 12 drops and 200 ms. A rate below 0 or above 500 matches none,
// leaving no drops and RainInterval unset.
constexpr RainLook RainLooks[] = {
    {0, 4, 4, 8, 250}, {5, 15, 3, 12, 200}, {16, 40, 2, 16, 160}, {41, 500, 2, 20, 100}};

// Where upright pictures start across the depth, where their studs start along the wall,
// and the tops of lying pictures.
constexpr int UprightFace = 150;
// Along the wall, the first stud starts here, and the following ones are one stud spacing apart,
// the spacing being in pixels.
constexpr int FirstStud = 75;
constexpr int CeilingTop = 120;
constexpr int FloorTop = 150;
constexpr int LyingCopyWidth = 545;
// Depths beyond these are drawn compressed: wall cavities, lying cavities.
constexpr int WallDepthLimit = 720;
// Compressed() takes these limits for first cavities, absorbers and the width scale bar.
constexpr int LyingDepthLimit = 800;
// Rain drops fall from x 0 to this, y 0 to this; the heaviest rain draws the largest drops.
constexpr int RainAcross = 999;
constexpr int RainDown = 119;
// This equals the smallest Divisor in RainLooks, which RainField uses to bound the biggest drop.
constexpr int LargestDropDivisor = 2;

// The listen button's top beside a lying picture's receiving face.
std::optional<int> ListenTopBy(int y)
{
    // For example, y 350 gives (350 / 100) * 100 + 110 = 410, and y 160 gives 210. A y outside
    // 0..999 gives nothing, and the caller keeps its parked placement.
    if (y >= 0 && y <= 149)
        return 160;
    if (y >= 150 && y <= 199)
        return 210;
    if (y >= 200 && y <= 999)
        return (y / 100) * 100 + 110;
    return std::nullopt;
}

// The listen button's left beside an upright picture's receiving face.
std::optional<int> ListenLeftBy(int x)
{
    // For example, x 475 gives 400 + 150 = 550, and any x below 200 gives 250. An x outside 0..999
    // gives nothing.
    if (x >= 0 && x <= 199)
        return 250;
    if (x >= 200 && x <= 999)
        return (x / 100) * 100 + 150;
    return std::nullopt;
}

// One walk through the construction, drawing on a recording canvas.
class Walk {
  public:
    Walk(const TConstruction& construction, const TCrossSectionAssemblies& assemblies,
         const TCrossSectionView& view, TCrossSection& out)
        : c_(construction), a_(assemblies), v_(view), out_(out)
    {
        // The tables are indexed 1..7 and 1..6 to match Layer(), so row and column 0 are never
        // filled.
        for (int p = 1; p <= 7; ++p)
            for (int l = 1; l <= 6; ++l) {
                t_[p][l] = SheetPixels(Layer(p, l));
                n_[p][l] =
                    Linings(view.LayerLiningInputs[static_cast<std::size_t>(p)][static_cast<std::size_t>(l)]);
            }
        const std::array<TCavity, 8>& cavities = c_.Cavities;
        // Only the first cavities and the absorbers are compressed past their limits. The second
        // and third cavity depths below are drawn as they are.
        dW1_ = Compressed(Millimetres(a_.Wall.FirstCavityDepth), WallDepthLimit);
        dH1_ = Compressed(Millimetres(a_.Lying.FirstCavityDepth), LyingDepthLimit);
        // Lying connections are read from Cavities[3] onwards, and the joists are drawn this much
        // shallower than the cavity.
        dH1j_ = dH1_ - Millimetres(ConnectionWidth(cavities[3].Connection));
        dW2_ = Millimetres(a_.WallTriple.SecondCavityDepth);
        dH2_ = Millimetres(a_.LyingTriple.SecondCavityDepth);
        // Both the third wall cavity and the third lying cavity are drawn with this depth.
        dW3_ = Millimetres(cavities[2].D);
        dJ2_ = Millimetres(v_.FloorJoistDepth2);
        w_ = Millimetres(c_.Joists[0].Width);
        for (std::size_t k = 0; k < 3; ++k)
            absorber_[k] = Compressed(Millimetres(cavities[k].Absorber.Thickness), WallDepthLimit);
        f_ = Millimetres(c_.FacingMaterial.Thickness);
        // Upright and lying pictures start this far past their fixed face or top, and the scale
        // bars and leak waves are offset by it too.
        A_ = ProfileAllowance(Layer(1, 1));
        const TFloorCover& cover = c_.CurrentFloorCover;
        covering_ = Millimetres(cover.Thickness);
        // An underlay that isn't present takes no depth in Covering().
        underlay_ = cover.Underlay ? Millimetres(cover.UnderlayThickness) : 0;
    }

    void Draw()
    {
        // These defaults hold unless the chosen picture sets its own copy area.
        out_.CopyLeft = UprightFace;
        out_.CopyTop = 1;
        out_.CopyHeight = 413;
        // This must come first: DrawKindPicture, Depth() and StoreDepth all branch on DrawKind.
        out_.DrawKind = PictureKindFor(v_.Page, v_.ConstructionType, out_.DrawKind);
        if (c_.SoundFieldSettings.TypeOfSoundField == 1)
            IncidenceArrow();
        DrawKindPicture();
        // This runs after the picture because it reads the ReceiveX or ReceiveY the picture just
        // set.
        PlaceListenButton();
        StoreDepth();
        // Shapes are handed over last, so everything recorded above ends up in the output.
        out_.Shapes = canvas_.TakeShapes();
    }

  private:
    const TPlate& Layer(int panel, int layer) const
    {
        // Panels and layers are numbered from 1 in this class, and the containers from 0.
        return c_.Panels[static_cast<std::size_t>(panel - 1)].Layers[static_cast<std::size_t>(layer - 1)];
    }
    const TMultiLayer& Panel(int panel) const { return c_.Panels[static_cast<std::size_t>(panel - 1)]; }
    // The room a layer takes along the depth: its sheets as typed times the sheet thickness.
    int Extent(int panel, int layer) const { return n_[panel][layer] * t_[panel][layer]; }

    // In metres, for the draw kind already chosen.
    double Depth() const { return PartitionDepth(out_.DrawKind, c_, a_); }

    void DrawKindPicture()
    {
        using namespace DrawKinds;
        switch (out_.DrawKind) {
        case SingleWall:
            return SingleWallPicture();
        case DoubleWall:
        case TripleWall:
        case FourPanelWall:
            return FramedWallPicture();
        case Glazing:
            return GlazingPicture();
        case PorousMaterial:
            return PorousPicture();
        case SingleCeiling:
        case SingleFloor:
        case SingleRoof:
            return SingleLyingPicture();
        case DoubleCeiling:
        case DoubleFloor:
        case DoubleRoof:
            return DoubleLyingPicture();
        case TripleCeiling:
        case TripleFloor:
        case FourPanelCeiling:
        case FourPanelFloor:
            return MultipleLyingPicture();
        default: // triple and four-panel roofs have no picture
            return;
        }
    }

    // --- Upright pictures -------------------------------------------------------------

    int UprightPanel(int panel, int x, int direction, std::size_t firstBound)
    {
        // Each of the six layers is drawn at x, x moves on by that layer's extent, and the new x
        // is stored as bound firstBound + l. Panel 1 therefore fills bounds 1..6, panel 2 fills
        // 8..13 and panel 3 fills 15..20. The x returned is the panel's far face.
        for (int l = 1; l <= 6; ++l) {
            DrawUprightLayer(canvas_, Layer(panel, l), x, direction);
            x += Extent(panel, l);
            out_.LayerBounds[firstBound + static_cast<std::size_t>(l)] = x;
        }
        return x;
    }

    void UprightFacing(int x)
    {
        // The facing sits on the receiving side, after the last panel drawn.
        if (c_.FacingMaterial.Applied)
            DrawInfillVertical(canvas_, c_.FacingMaterial.Colour, x, UprightTop, f_);
    }

    void SingleWallPicture()
    {
        int x = UprightFace + A_;
        out_.LayerBounds[0] = x;
        x = UprightPanel(1, x, +1, 0);
        UprightFacing(x);
        if (c_.PartitionHasLeaks)
            LeakWaves(Millimetres(Depth()) + UprightFace);
        const double thickness = PanelThickness(Panel(1));
        WidthScaleBar(UprightFace + A_, thickness);
        // The receiving face comes from the panel's thickness, so it can differ from the drawn x
        // when typed linings don't match the panel data.
        out_.ReceiveX = Millimetres(thickness) + UprightFace + A_;
        out_.CopyWidth = x - UprightFace;
    }

    // Double, triple and four-panel walls.
    void FramedWallPicture()
    {
        const std::uint8_t kind = out_.DrawKind;
        // Only a double wall draws its first cavity compressed; triple and four-panel walls use
        // the raw depth of cavity 1.
        const int firstCavity = kind == DrawKinds::DoubleWall ? dW1_ : Millimetres(c_.Cavities[0].D);
        int x = WallCavity1(firstCavity);
        // Each larger wall adds to the x of the one before: a triple wall adds cavity 2 and panel
        // 3, and a four-panel wall also adds cavity 3 and panel 4.
        if (kind != DrawKinds::DoubleWall)
            x = WallCavity2(x, firstCavity);
        if (kind == DrawKinds::FourPanelWall)
            x = WallCavity3(x, firstCavity);
        if (kind == DrawKinds::DoubleWall) {
            WidthScaleBar(UprightFace, a_.Wall.Thickness);
            UprightFacing(x);
            if (c_.PartitionHasLeaks)
                LeakWaves(Millimetres(Depth()) + UprightFace);
            out_.ReceiveX = Millimetres(a_.Wall.Thickness) + UprightFace + dW1_ + A_;
            out_.CopyWidth = x - UprightFace;
            return;
        }
        WidthScaleBar(UprightFace, a_.WallTriple.Thickness);
        out_.CopyWidth = x - UprightFace;
        UprightFacing(x);
        // Triple and four-panel walls take both the leak and the receiving face from the triple
        // thickness.
        const int receive = Millimetres(a_.WallTriple.Thickness) + UprightFace;
        if (c_.PartitionHasLeaks)
            LeakWaves(receive);
        out_.ReceiveX = receive;
    }

    WallCavityFrame WallFrame(int walk, int x, int depth, double spacing, int before, int after,
                              int firstCavity) const
    {
        WallCavityFrame frame;
        frame.Walk = walk;
        frame.X = x;
        frame.Depth = depth;
        frame.StudSpacing = spacing;
        frame.HeavyBefore = IsHeavyPanel(Panel(before));
        frame.HeavyAfter = IsHeavyPanel(Panel(after));
        frame.FirstCavityDepth = firstCavity;
        // This is how far the first two layers of panel 1 reach in the drawing, whatever the
        // cavity is.
        frame.FirstLayersOfPanel1 = Extent(1, 1) + Extent(1, 2);
        return frame;
    }

    // Panel 1, the first cavity and panel 2.
    int WallCavity1(int depth)
    {
        int x = UprightFace + A_;
        out_.LayerBounds[0] = x;
        x = UprightPanel(1, x, +1, 0);
        const TCavity& cavity = c_.Cavities[0];
        if (cavity.Absorber.Installed)
            DrawCavityAbsorberVertical(canvas_, cavity.Absorber.Colour, x + depth / 2, 70, absorber_[0]);
        // The stud spacing is turned into pixels with the factor of 500 per metre that the
        // header's two millimetres per pixel gives; 0.6 m comes to about 300.
        const int s1 = Pixels(a_.Wall.FirstCavitySpacing, 500);
        // Bound 0 is 50, and the next eight are the start and end of four studs. With a spacing of
        // 300 they are 75/125, 375/425, 675/725 and 975/1025.
        out_.CrossBounds[0] = 50;
        for (std::size_t i = 0; i < 4; ++i) {
            out_.CrossBounds[2 * i + 1] = FirstStud + static_cast<int>(i) * s1;
            out_.CrossBounds[2 * i + 2] = FirstStud + static_cast<int>(i) * s1 + StudWidth;
        }
        // This is walk 1, between panels 1 and 2, and the first cavity's depth is the cavity's
        // own.
        DrawWallFrame(canvas_, cavity.Connection,
                      WallFrame(1, x, depth, a_.Wall.FirstCavitySpacing, 1, 2, depth));
        x += depth;
        // Bound 7 marks the cavity's far side. Panel 2 is then drawn facing back (direction -1)
        // into bounds 8..13.
        out_.LayerBounds[7] = x;
        x = UprightPanel(2, x, -1, 7);
        // A panel 2 fixed on washers: a triangle at its far face by each stud.
        if (cavity.RightFixing == 3)
            for (int k = 0; k < WallStudCount; ++k)
                DrawFixingTriangle(canvas_, 3, x, FirstStud + k * s1);
        return x;
    }

    // Cavity `n` (2 or 3) of a triple wall, `depth` pixels wide from x: its absorber and
    // frame. The x after it.
    int WallTripleCavity(int n, int x, int depth, int firstCavity)
    {
        // Cavity n is Cavities[n - 1], its absorber is absorber_[n - 1], and panels n and n + 1
        // decide whether the panels on each side count as heavy.
        const std::size_t k = static_cast<std::size_t>(n - 1);
        const TCavity& cavity = c_.Cavities[k];
        if (cavity.Absorber.Installed)
            DrawCavityAbsorberVertical(canvas_, cavity.Absorber.Colour, x + depth / 2, 70, absorber_[k]);
        DrawWallFrame(canvas_, cavity.Connection,
                      WallFrame(n, x, depth, a_.WallTriple.SecondCavitySpacing, n, n + 1, firstCavity));
        x += depth;
        // On a four-panel wall, cavity 3 overwrites this bound and panel 4 overwrites 15..20, so
        // the bounds end up describing the last cavity and panel.
        out_.LayerBounds[14] = x;
        return x;
    }

    // The second cavity and panel 3.
    int WallCavity2(int x, int firstCavity)
    {
        return UprightPanel(3, WallTripleCavity(2, x, dW2_, firstCavity), -1, 14);
    }

    // The third cavity and panel 4, whose layers are all drawn flat or cored.
    int WallCavity3(int x, int firstCavity)
    {
        x = WallTripleCavity(3, x, dW3_, firstCavity);
        for (int l = 1; l <= 6; ++l) {
            // Panel 4's layers are drawn without a facing direction.
            DrawVerticalLayer(canvas_, Layer(4, l), x);
            x += Extent(4, l);
            out_.LayerBounds[14 + static_cast<std::size_t>(l)] = x;
        }
        return x;
    }

    // Panes are layer 1 of panels 5 to 7, one sheet each.
    void GlazingPicture()
    {
        // Glazing gaps are drawn uncompressed.
        const int gap1 = Millimetres(a_.GlazingTriple.FirstCavityDepth);
        const int gap2 = Millimetres(a_.GlazingTriple.SecondCavityDepth);
        int x = UprightFace;
        out_.LayerBounds[0] = x;
        DrawUprightLayer(canvas_, Layer(5, 1), x, +1);
        x += t_[5][1];
        out_.LayerBounds[1] = x;
        x += gap1;
        out_.LayerBounds[2] = x;
        // Single glazing draws its leak just inside the face; the other types move it to their
        // receiving face.
        int leak = UprightFace + 1;
        switch (v_.GlazingType) {
        case 1:
            // Type 1 has two panes, and its scale bar and receiving face use the double-wall
            // thickness.
            WidthScaleBar(UprightFace, a_.Wall.Thickness);
            DrawUprightLayer(canvas_, Layer(6, 1), x, -1);
            out_.ReceiveX = Millimetres(a_.Wall.Thickness) + UprightFace;
            leak = out_.ReceiveX;
            x += t_[6][1];
            out_.LayerBounds[3] = x;
            break;
        case 2:
            DrawUprightLayer(canvas_, Layer(6, 1), x, -1);
            x += t_[6][1];
            out_.LayerBounds[3] = x;
            x += gap2;
            out_.LayerBounds[4] = x;
            DrawUprightLayer(canvas_, Layer(7, 1), x, -1);
            WidthScaleBar(UprightFace, a_.GlazingTriple.Thickness);
            out_.ReceiveX = Millimetres(a_.GlazingTriple.Thickness) + UprightFace;
            leak = out_.ReceiveX;
            // Pane 3 is drawn and bounded, but x stays at its near face, so the copy width stops
            // there.
            out_.LayerBounds[5] = x + t_[7][1];
            break;
        default: // single glazing keeps its receiving face
            break;
        }
        if (c_.PartitionHasLeaks)
            LeakWaves(leak);
        out_.CopyWidth = x - UprightFace;
    }

    void PorousPicture()
    {
        out_.LayerBounds[0] = UprightFace;
        // With no panels, the facing alone is the picture, starting at the face itself with no
        // allowance.
        DrawInfillVertical(canvas_, c_.FacingMaterial.Colour, UprightFace, UprightTop, f_);
        // This turns f_ back into metres, the same conversion PartitionDepth uses for porous
        // material.
        WidthScaleBar(UprightFace, f_ / 1000.0);
        const int x = UprightFace + f_;
        // Every layer bound is set to the far face, so no layer has any extent.
        for (std::size_t i = 1; i <= 20; ++i)
            out_.LayerBounds[i] = x;
        out_.ReceiveX = x;
        out_.CrossBounds[0] = 0;
        out_.CrossBounds[1] = 200;
        out_.CrossBounds[2] = 2000;
        out_.CopyWidth = f_;
    }

    // --- Lying pictures ---------------------------------------------------------------

    int LyingPanel(int panel, int y, int direction, std::size_t firstBound)
    {
        // Lying pictures run at half scale, and each layer's extent is halved on its own. An
        // extent of 25 therefore moves y by 12, and any loss adds up over the six layers.
        for (int l = 1; l <= 6; ++l) {
            DrawLyingLayer(canvas_, Layer(panel, l), y, direction);
            y += Extent(panel, l) / 2;
            out_.LayerBounds[firstBound + static_cast<std::size_t>(l)] = y;
        }
        return y;
    }

    // Panel 1 from y.
    int DrawHorizontalPanel(int y)
    {
        out_.LayerBounds[0] = y;
        return LyingPanel(1, y, +1, 0);
    }

    void LyingFacing(int y)
    {
        // A lying facing is drawn from x 51, below the last y reached.
        if (c_.FacingMaterial.Applied)
            DrawInfillHorizontal(canvas_, c_.FacingMaterial.Colour, 51, y, f_);
    }

    int Covering(int y)
    {
        DrawFloorCovering(canvas_, c_.CurrentFloorCover, covering_, underlay_, y);
        // The covering is drawn above the panel, and y moves past half its combined depth: 10 with
        // an underlay of 5 moves it by 7.
        return y + (covering_ + underlay_) / 2;
    }

    // A roof's picture is as high as its first layers, its cavity and the rain above.
    int RoofCopyHeight() const { return (Extent(1, 1) + Extent(2, 1) + dH1_ + 300) / 2 + 1; }

    void SingleLyingPicture()
    {
        const std::uint8_t kind = out_.DrawKind;
        out_.CopyWidth = LyingCopyWidth;
        // Ceilings start at 120, and floors and roofs at 150, each plus the profile allowance.
        int y = (kind == DrawKinds::SingleCeiling ? CeilingTop : FloorTop) + A_;
        if (kind == DrawKinds::SingleCeiling) {
            out_.CopyTop = 115 + A_;
        } else if (kind == DrawKinds::SingleFloor) {
            out_.CopyTop = y;
            // On a floor the covering comes first, so the panel starts below it.
            y = Covering(y);
        } else {
            out_.CopyHeight = RoofCopyHeight();
            out_.CopyTop = y - 5;
            // The rain is drawn above the roof before its panel.
            RainDrops();
        }
        // The bar starts half the allowance above the panel, on the same half scale as the panel.
        HeightScaleBar(y - A_ / 2, PanelThickness(Panel(1)));
        y = DrawHorizontalPanel(y);
        out_.ReceiveY = y;
        // Of the single lying kinds, only a ceiling draws leak waves.
        if (kind == DrawKinds::SingleCeiling && c_.PartitionHasLeaks)
            LeakWavesLying(y + A_);
        LyingFacing(y);
    }

    void DoubleLyingPicture()
    {
        const std::uint8_t kind = out_.DrawKind;
        out_.CopyWidth = LyingCopyWidth;
        int y = (kind == DrawKinds::DoubleCeiling ? CeilingTop : FloorTop) + A_;
        if (kind == DrawKinds::DoubleCeiling) {
            out_.CopyTop = y;
        } else if (kind == DrawKinds::DoubleFloor) {
            out_.CopyTop = y - 5;
            y = Covering(y);
        } else {
            out_.CopyHeight = RoofCopyHeight();
            out_.CopyTop = y - 5;
            RainDrops();
        }
        // The bar shows the whole double element's thickness, drawn as it is at half scale.
        HeightScaleBar(y - A_ / 2, a_.Lying.Thickness);
        y = LyingCavity1(y);
        // For every double kind, the copy height is set here from the y reached, plus the extent
        // of panel 2, layer 2.
        out_.CopyHeight = Extent(2, 2) + y;
        LyingFacing(y);
        if (c_.PartitionHasLeaks && kind == DrawKinds::DoubleCeiling)
            LeakWavesLying(Pixels(Depth(), 500) + A_ + y);
        if (c_.PartitionHasLeaks && kind == DrawKinds::DoubleFloor)
            LeakWavesLying(Pixels(Depth(), 500) + A_ + 20 + y);
        out_.ReceiveY = y;
    }

    // Triple and four-panel ceilings and floors.
    void MultipleLyingPicture()
    {
        const std::uint8_t kind = out_.DrawKind;
        const bool fourPanels = kind == DrawKinds::FourPanelCeiling || kind == DrawKinds::FourPanelFloor;
        out_.CopyWidth = LyingCopyWidth;
        // Triple and four-panel floors also start at the ceiling top.
        int y = CeilingTop + A_;
        out_.CopyTop = y - 5;
        // Only a triple floor draws a covering; a four-panel floor draws none.
        if (kind == DrawKinds::TripleFloor) {
            y = Covering(y);
            out_.LayerBounds[0] = y;
        }
        // Four-panel elements show the triple-wall thickness, matching PartitionDepth.
        HeightScaleBar(y - A_ / 2, fourPanels ? a_.WallTriple.Thickness : a_.LyingTriple.Thickness);
        y = LyingCavity1(y);
        y = LyingCavity2(y);
        if (fourPanels)
            y = LyingCavity3(y);
        out_.CopyHeight = Extent(2, 2) + y;
        LyingFacing(y);
        if (c_.PartitionHasLeaks)
            LeakWavesLying(Pixels(Depth(), 500) + A_ + y);
        out_.ReceiveY = y;
    }

    LyingCavityFrame LyingFrame(int walk, int y, int depth, int joistDepth, int panelAbove) const
    {
        LyingCavityFrame frame;
        frame.Walk = walk;
        frame.Top = y;
        frame.Depth = depth;
        frame.JoistDepth = joistDepth;
        // The joist width is halved for the half-scale lying drawing.
        frame.JoistWidth = w_ / 2;
        // Every walk takes the joist shape from cavity 1 and the spacing from the first lying
        // cavity.
        frame.JoistStyle = c_.Cavities[0].JoistShape;
        frame.StudSpacing = a_.Lying.FirstCavitySpacing;
        frame.HeavyAbove = IsHeavyPanel(Panel(panelAbove));
        frame.Background = v_.Background;
        return frame;
    }

    // Panel 1, the first cavity and, when something bridges it, panel 2.
    int LyingCavity1(int y)
    {
        y = DrawHorizontalPanel(y);
        const int sj = Pixels(a_.Lying.FirstCavitySpacing, 500);
        // Lying joists start at 50 rather than at FirstStud, and each pair spans the full joist
        // width w_.
        out_.CrossBounds[0] = 50;
        for (std::size_t i = 0; i < 4; ++i) {
            out_.CrossBounds[2 * i + 1] = 50 + static_cast<int>(i) * sj;
            out_.CrossBounds[2 * i + 2] = 50 + static_cast<int>(i) * sj + w_;
        }
        const std::array<TCavity, 8>& cavities = c_.Cavities;
        // The cavity is drawn dH1_ / 2 deep, so dH1_ / 4 puts the absorber in its middle.
        if (cavities[3].Absorber.Installed)
            DrawCavityAbsorberHorizontal(canvas_, cavities[0].Absorber.Colour, 60, y + dH1_ / 4,
                                         absorber_[0]);
        DrawLyingFrame(canvas_, cavities[3].Connection, LyingFrame(1, y, dH1_ / 2, dH1j_ / 2, 1));
        // With connection 0 the walk stops at panel 1's far face, so the cavity takes no room and
        // panel 2 is not drawn.
        if (cavities[3].Connection == 0)
            return y;
        y += dH1_ / 2;
        out_.LayerBounds[7] = y;
        // Bound 7 is the cavity's far side, and panel 2 fills bounds 8..13.
        return LyingPanel(2, y, -1, 7);
    }

    // Cavity `n` (2 or 3) of a lying triple element from y, drawn half as deep as `depth`
    // with joists half as deep as `joistDepth`: its absorber and frame. The y after it.
    int LyingTripleCavity(int n, int y, int depth, int joistDepth)
    {
        const std::array<TCavity, 8>& cavities = c_.Cavities;
        const std::size_t k = static_cast<std::size_t>(n - 1);
        // Lying cavity n uses Cavities[n + 2] for its installed flag and connection.
        if (cavities[k + 3].Absorber.Installed)
            DrawCavityAbsorberHorizontal(canvas_, cavities[k].Absorber.Colour, 60, y + depth / 4,
                                         absorber_[k]);
        DrawLyingFrame(canvas_, cavities[k + 3].Connection, LyingFrame(n, y, depth / 2, joistDepth / 2, n));
        y += depth / 2;
        out_.LayerBounds[14] = y;
        return y;
    }

    // The second cavity and panel 3.
    int LyingCavity2(int y) { return LyingPanel(3, LyingTripleCavity(2, y, dH2_, dJ2_), -1, 14); }

    // The third cavity and panel 4, whose layers after the first are drawn flat or cored.
    int LyingCavity3(int y)
    {
        y = LyingTripleCavity(3, y, dW3_, dJ2_);
        for (int l = 1; l <= 6; ++l) {
            // Only the first layer of panel 4 is drawn with a facing direction.
            if (l == 1)
                DrawLyingLayer(canvas_, Layer(4, l), y, -1);
            else
                DrawHorizontalLayer(canvas_, Layer(4, l), y);
            y += Extent(4, l) / 2;
            out_.LayerBounds[14 + static_cast<std::size_t>(l)] = y;
        }
        return y;
    }

    // --- Marks ------------------------------------------------------------------------

    std::string LengthText(double metres, int precision, int decimals) const
    {
        // The value is converted by LengthFactor and the unit is appended. A negative decimal
        // count is raised to 0.
        return FormatFixed(metres * v_.LengthFactor, precision, std::max(0, decimals), v_.DecimalSeparator) +
               v_.UnitThickness;
    }

    // The depth of an upright picture above it, from x0; long depths compressed as cavities.
    void WidthScaleBar(int x0, double metres)
    {
        // If the length can't be shown as a finite number, no bar is drawn at all.
        if (!std::isfinite(metres * v_.LengthFactor))
            return;
        // The bar is compressed like a wall cavity, so it spans what the picture shows.
        const int L = Compressed(Millimetres(metres), WallDepthLimit);
        canvas_.SetPen(DrawColour::Black);
        canvas_.SetBrush(v_.Background);
        canvas_.Line(x0, 22, x0 + L, 22);
        canvas_.Line(x0, 5, x0, 40);
        canvas_.Line(x0 + L, 5, x0 + L, 40);
        const std::string text =
            LengthText(metres, 7, L >= 10 ? v_.ThicknessDecimals - 1 : v_.ThicknessDecimals);
        // A bar under 40 pixels is too short for its label, so the text goes to the right of its
        // end; longer bars centre the text over the span.
        if (L < 40)
            canvas_.Text(x0 + L + 6, 8, text, 8, TextPlacement::TopLeft);
        else
            canvas_.Text(x0, 8, text, 8, TextPlacement::CentredInSpan, L);
    }

    // The depth of a lying picture beside it, from y0, at half scale.
    void HeightScaleBar(int y0, double metres)
    {
        if (!std::isfinite(metres * v_.LengthFactor))
            return;
        // The height bar is not compressed. It is drawn at half length, and its text is centred at
        // a quarter, which is the bar's middle.
        const int L = Millimetres(metres);
        canvas_.SetPen(DrawColour::Black);
        canvas_.SetBrush(v_.Background);
        canvas_.Line(15, y0, 15, y0 + L / 2);
        canvas_.Line(40, y0, 2, y0);
        canvas_.Line(40, y0 + L / 2, 2, y0 + L / 2);
        canvas_.Text(18, y0 + L / 4, LengthText(metres, 5, v_.ThicknessDecimals), 8,
                     TextPlacement::UpwardsCentred);
    }

    // Sound through a leak at the top of a wall whose receiving face is at x.
    void LeakWaves(int x)
    {
        canvas_.Pen = DrawPen{DrawColour::White, 2, true};
        canvas_.SetBrush(DrawColour::Black);
        canvas_.Line(0, 0, x, 0);
        canvas_.SetPen(DrawColour::White, 2);
        // The seven arcs are centred at (x, 50), with radii of 8 to 56 in steps of 8.
        for (int k = 1; k <= 7; ++k)
            canvas_.Arc(x - 8 * k, 50 - 8 * k, x + 8 * k, 50 + 8 * k, 50, 50 + 8 * k, x + 8 * k, 50);
        canvas_.SetPen(DrawColour::Black);
        canvas_.SetBrush(DrawColour::White);
    }

    // Sound through a leak at the end of a lying construction whose receiving face is at y.
    void LeakWavesLying(int y)
    {
        canvas_.Pen = DrawPen{DrawColour::White, 2, true};
        canvas_.SetBrush(DrawColour::Black);
        canvas_.Line(0, 0, 0, y);
        canvas_.SetPen(DrawColour::White, 2);
        // The arcs are centred at (51, y), just past the facing's left edge.
        for (int k = 1; k <= 7; ++k)
            canvas_.Arc(51 - 8 * k, y - 8 * k, 51 + 8 * k, y + 8 * k, 51, y + 8 * k, 51 + 8 * k, y + 8 * k);
        canvas_.SetPen(DrawColour::Black);
    }

    // Drops over a roof, more and larger the heavier the rain.
    void RainDrops()
    {
        const TRainFallParameters& rain = c_.CurrentRainFall;
        // Natural rain is scaled by the view's factor and multiplied by 4; laboratory rain uses
        // its drop rate as it is.
        const int rate = rain.TypeOfRain == NaturalRain ? 4 * Pixels(rain.RainfallRate, v_.RainfallRateFactor)
                                                        : Pixels(c_.LaboratoryRainDrops.Rate, 1);
        int divisor = 0;
        int drops = 0;
        for (const RainLook& look : RainLooks) {
            if (rate >= look.LowestRate && rate <= look.HighestRate) {
                divisor = look.Divisor;
                drops = look.Drops;
                out_.RainInterval = look.Interval;
            }
        }
        canvas_.SetPen(DrawColour::White);
        canvas_.SetBrush(DrawColour::Aqua);
        // Seeding from the view means the same seed draws the same drops, so a redraw doesn't
        // scatter them.
        std::mt19937 random(v_.RainSeed);
        std::uniform_int_distribution<int> across(0, RainAcross);
        std::uniform_int_distribution<int> down(0, RainDown);
        // With no matching range, drops is 0 and the loop draws nothing.
        for (int i = 0; i < drops; ++i) {
            const int x = across(random);
            const int y = down(random);
            canvas_.Polygon(RainDropOutline(x, y, divisor));
        }
        canvas_.SetPen(DrawColour::Black);
        canvas_.SetBrush(DrawColour::White);
    }

    // The direction a free sound field arrives from.
    void IncidenceArrow()
    {
        double theta = c_.SoundFieldSettings.IncidentAngle;
        // A non-finite angle draws the arrow horizontal.
        if (!std::isfinite(theta))
            theta = 0;
        // This gives the pixel length of the sine or cosine part of theta + turn along a line of
        // the given length.
        auto along = [theta](double length, double turn, bool sine) {
            return Pixels(sine ? std::sin(theta + turn) : std::cos(theta + turn), length);
        };
        canvas_.Pen = DrawPen{DrawColour::Incidence, 1, true};
        canvas_.Line(137, 250, 17, 250);
        canvas_.SetPen(DrawColour::Incidence);
        // The shaft runs 120 back from (137, 250) along theta; at theta 0 it lies over the dashed
        // baseline.
        canvas_.Line(137, 250, 137 - along(120, 0, false), 250 - along(120, 0, true));
        canvas_.SetBrush(DrawColour::Incidence);
        // The tip is at the shaft's end, two barbs reach 20 back at ±0.15 from theta, and a notch
        // sits 16 back between them.
        canvas_.Polygon({{137, 250},
                         {137 - along(20, 0.15, false), 250 - along(20, 0.15, true)},
                         {137 - along(16, 0, false), 250 - along(16, 0, true)},
                         {137 - along(20, -0.15, false), 250 - along(20, -0.15, true)}});
        canvas_.SetPen(DrawColour::Black);
        // This is 85 above the shaft's far end; at theta 0 that gives 165.
        out_.ListenSourcesTop = 250 - along(120, 0, true) - 85;
    }

    void PlaceListenButton()
    {
        TListenPlacement placement; // parked out of the picture
        const int type = v_.ConstructionType;
        // Types 1 to 3 place the button from ReceiveY; types 0 and 4 place it from ReceiveX at top
        // 165. Other types, and receiving faces out of range, leave it parked.
        if (type >= 1 && type <= 3) {
            if (const auto top = ListenTopBy(out_.ReceiveY))
                placement.Top = *top;
            placement.LeftOfLeakPanel = true;
        } else if (type == 0 || type == 4) {
            if (const auto left = ListenLeftBy(out_.ReceiveX))
                placement.Left = *left;
            placement.Top = 165;
        }
        out_.ListenFiltered = placement;
    }

    void StoreDepth()
    {
        const std::uint8_t kind = out_.DrawKind;
        // Kind 11 and every kind from FourPanelWall up keep the depth copied from the previous
        // drawing.
        if (kind == 11 || kind >= DrawKinds::FourPanelWall)
            return;
        out_.Depth = Depth();
    }

    const TConstruction& c_;
    const TCrossSectionAssemblies& a_;
    const TCrossSectionView& v_;
    TCrossSection& out_;
    TRecordingCanvas canvas_;

    // Sheet thickness and typed lining count by panel 1..7 and layer 1..6.
    int t_[8][7] = {};
    int n_[8][7] = {};
    // Depths as drawn (millimetres): the first wall and lying cavities compressed, the
    // lying one less its connection's width for the joists, the second and third cavities,
    // the second floor's joists, the joist width, the absorbers, the facing, the profile
    // allowance, the floor covering and its underlay.
    int dW1_ = 0, dH1_ = 0, dH1j_ = 0, dW2_ = 0, dH2_ = 0, dW3_ = 0, dJ2_ = 0, w_ = 0;
    // One entry for each of the first three cavities, compressed with the wall limit.
    std::array<int, 3> absorber_{};
    int f_ = 0, A_ = 0, covering_ = 0, underlay_ = 0;
};

} // namespace

TDrawArea RainField()
{
    // The area starts as the range drop origins are drawn from, 0..RainAcross by 0..RainDown.
    TDrawArea field{{0, 0}, {RainAcross, RainDown}};
    // Each point of the biggest drop's outline, placed at the origin, pushes the corners out. A
    // point at (-3, -5) lowers TopLeft to (-3, -5), and one at (4, 6) raises BottomRight to
    // (RainAcross + 4, RainDown + 6).
    for (const DrawPoint& p : RainDropOutline(0, 0, LargestDropDivisor)) {
        field.TopLeft = {std::min(field.TopLeft.X, p.X), std::min(field.TopLeft.Y, p.Y)};
        field.BottomRight = {std::max(field.BottomRight.X, RainAcross + p.X),
                             std::max(field.BottomRight.Y, RainDown + p.Y)};
    }
    return field;
}

double PartitionDepth(std::uint8_t drawKind, const TConstruction& construction,
                      const TCrossSectionAssemblies& assemblies)
{
    using namespace DrawKinds;
    // The result is in metres, and kinds with no case give 0.
    switch (drawKind) {
    case SingleWall:
    case SingleCeiling:
    case SingleFloor:
    case SingleRoof:
        return PanelThickness(construction.Panels[0]);
    case DoubleWall:
        return assemblies.Wall.Thickness;
    case DoubleCeiling:
    case DoubleFloor:
    case DoubleRoof:
        return assemblies.Lying.Thickness;
    case Glazing:
        return assemblies.GlazingTriple.Thickness;
    case TripleWall:
    case FourPanelWall:
    case FourPanelCeiling:
    case FourPanelFloor:
    case FourPanelRoof:
        return assemblies.WallTriple.Thickness;
    case PorousMaterial:
        return Millimetres(construction.FacingMaterial.Thickness) / 1000.0;
    case TripleCeiling:
    case TripleFloor:
    case TripleRoof:
        return assemblies.LyingTriple.Thickness;
    default:
        return 0;
    }
}

TCrossSection DrawCrossSection(const TConstruction& construction, const TCrossSectionAssemblies& assemblies,
                               const TCrossSectionView& view, const TCrossSection& previous)
{
    // Starting from the previous drawing keeps fields this walk leaves alone, such as a single
    // glazing's ReceiveX or the depth StoreDepth skips.
    TCrossSection drawing = previous;
    drawing.Shapes.clear();
    // These are reset so they only hold a value when this walk sets one.
    drawing.ListenSourcesTop.reset();
    drawing.RainInterval.reset();
    Walk(construction, assemblies, view, drawing).Draw();
    return drawing;
}
