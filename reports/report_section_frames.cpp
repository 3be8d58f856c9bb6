/*
 * Draws the symbols that bridge the cavities of the report's cross-section, chosen by connection
 * code. ReportDrawWallConnection places one symbol across a wall cavity starting at x.
 * ReportDrawCeilingSymbols places supports along a lying cavity starting at y, drawing a second
 * one a JoistSpacing further on when it fits. Both read panels, layer extents, joist sizes and
 * cavity shapes from the ReportSectionContext and paint on the shared canvas, and a code with no
 * case draws nothing. The local helpers give every steel stud the same length along the wall, draw
 * a channel set into masonry, and place a pair of studs against the two leaves.
 */
#include "reports/report_section_frames.h"

#include "reports/report_numbers.h"
#include "reports/section_symbols.h"

#include "engine/panel_properties.h"

#include <algorithm>

using namespace DrawColour;

namespace {

// Steel studs of the report stand 35 units along the wall.
constexpr int SteelStudAlong = 35;

// Passes SteelStudAlong as the stud's extent along the wall, so callers give only its position,
// its depth w and its pen width.
void SteelStud(TPageSectionCanvas& canvas, int x, int y, int w, int penWidth)
{
    DrawSteelStudSymbol(canvas, x, y, w, SteelStudAlong, penWidth);
}

// A channel fixed into masonry: a C between two yellow lines at the faces.
void MasonryChannel(TPageSectionCanvas& canvas, int x, int y, int w)
{
    canvas.SetPen(Black, 2);
    // The C's sides stand 5 units in from each face and are joined 35 units down, at y + 35; its
    // lips turn 11 units further in at y. For example, w 100 puts the sides at x+5 and x+95.
    canvas.Polyline(
        {{x + 16, y}, {x + 5, y}, {x + 5, y + 35}, {x + w - 5, y + 35}, {x + w - 5, y}, {x + w - 16, y}});
    // The yellow pen's width follows the horizontal section scale: a SectionScaleX of 1.5 gives a
    // width of 6. The lines overhang the C by 2 units at each end.
    canvas.SetPen(Yellow, ReportRound(4 * canvas.Mapping().SectionScaleX));
    canvas.Line(x + 2, y - 2, x + 2, y + 37);
    canvas.Line(x + w - 2, y - 2, x + w - 2, y + 37);
    // Back to a black pen, so the next symbol is not drawn in yellow.
    canvas.SetPen(Black);
}

// Two studs, each against one leaf; none against a heavy leaf.
template <typename Stud>
void DoubleStuds(const ReportSectionContext& c, int x, int depth, int before, int after, Stud stud)
{
    // Each stud gets half of the depth left after a 25-unit gap between them. With depth 125, the
    // first stud spans x..x+50 and the second spans x+75..x+125, ending at the far face.
    const int length = (depth - 25) / 2;
    // A heavy leaf carries no stud, so only the studs against light leaves are drawn, possibly
    // none.
    if (!IsHeavyPanel(c.Panel(before)))
        stud(x, length);
    if (!IsHeavyPanel(c.Panel(after)))
        stud(x + (depth + 25) / 2, length);
}

} // namespace

void ReportDrawWallConnection(TPageSectionCanvas& canvas, const ReportSectionContext& c, int code, int x,
                              int D, int before, int after)
{
    // Each case fixes the symbol's offset down the wall (its y argument). Some cases shorten the
    // stud to leave room for a rail or clip drawn at the far face x + D.
    switch (code) {
    case 1:  // timber stud
    case 22: // timber stud, panel on washers
        DrawTimberStudSymbol(canvas, x, 50, D);
        break;
    case 2: // staggered
        // Staggered studs are each 50 shorter, the second shifted 50 across and drawn at y 170.
        // With D 200, the first spans x..x+150 and the second spans x+50..x+200, so one touches
        // each face.
        DrawTimberStudSymbol(canvas, x, 30, D - 50);
        DrawTimberStudSymbol(canvas, x + 50, 170, D - 50);
        break;
    case 3: // timber stud and resilient rail
        // The stud stops 10 short of the far face, where the resilient rail is drawn.
        DrawTimberStudSymbol(canvas, x, 50, D - 10);
        DrawResilientRailSymbol(canvas, x + D, 50);
        break;
    case 4:
        SteelStud(canvas, x, 25, D, 2);
        break;
    case 5:
        DrawPointConnectionSymbol(canvas, x, 25, D);
        break;
    case 6:
        MasonryChannel(canvas, x, 25, D);
        break;
    case 7:
        DoubleStuds(c, x, D, before, after, [&](int sx, int w) { DrawTimberStudSymbol(canvas, sx, 50, w); });
        break;
    case 8:
        DoubleStuds(c, x, D, before, after, [&](int sx, int w) { SteelStud(canvas, sx, 50, w, 2); });
        break;
    case 10: // rubber isolation clip, timber stud
        // The stud stops 35 short of the far face, leaving room for the clip drawn at x + D.
        DrawTimberStudSymbol(canvas, x, 25, D - 35);
        DrawIsolationClipSymbol(canvas, x + D, 25);
        break;
    case 11: // rubber isolation clip, steel stud
        SteelStud(canvas, x, 32, D - 35, 2);
        DrawIsolationClipSymbol(canvas, x + D, 25);
        break;
    case 12: // staggered steel
        SteelStud(canvas, x, 30, D - 50, 2);
        SteelStud(canvas, x + 50, 170, D - 50, 2);
        break;
    case 13: { // CH stud, reaching back over the first two layers of the panel before
        // The stud reaches back into panel `before` by the extents of that panel's layers 1 and 2.
        // It starts that far left of x and is widened by the same amount.
        const int reach = c.Extent(before, 1) + c.Extent(before, 2);
        DrawCHStudSymbol(canvas, x - reach, 25, reach + D, 3);
        break;
    }
    case 15: // steel stud and resilient rail
        SteelStud(canvas, x, 57, D - 12, 2);
        DrawResilientRailSymbol(canvas, x + D, 50);
        break;
    case 16:
        // The last argument is half the depth, but no more than 50: D 60 gives 30, and D 300 gives
        // 50.
        DrawAcousticStudSymbol(canvas, x, 25, D, std::min(D / 2, 50));
        break;
    case 17:
        DrawZGirtWallSymbol(canvas, x, 50, D);
        break;
    case 18:
        DrawButterflyTieSymbol(canvas, x, 25, D);
        break;
    case 19:
        SteelStud(canvas, x, 25, D, 4);
        break;
    case 25:
        DrawBondedBoardSymbol(canvas, x, 25, D, IsHeavyPanel(c.Panel(before)), IsHeavyPanel(c.Panel(after)));
        break;
    default: // none, double masonry and codes without a symbol
        break;
    }
}

void ReportDrawCeilingSymbols(TPageSectionCanvas& canvas, const ReportSectionContext& c, int code,
                              bool second, int y, int d)
{
    // b and j are half the joist width and half the joist depth, matching the lying cavity's half
    // scale.
    const int b = c.JoistWidth / 2;
    const int j = (second ? c.JoistDepth2 : c.JoistDepth) / 2;
    const int k0 = c.Cavity(0).JoistShape;
    // kc is cavity 4's joist shape in the second cavity and cavity 3's in the first. Only codes 7
    // and 29 use it.
    const int kc = c.Cavity(second ? 4 : 3).JoistShape;
    const int k1 = c.Cavity(1).JoistShape;
    // The joists' own kind: the joist menu's for the first cavity, the second floor's for the second.
    const int kind = second ? k1 : k0;
    // The first support's x offset: 12 in the first cavity and 13 in the second.
    const int near = second ? 13 : 12;
    const int right = c.LyingRight();
    // A support stands where it fits inside the picture.
    const int reach = std::max(65, (3 * b) / 2);
    // Draws at offset and at offset + JoistSpacing. The first is always drawn; the second only
    // when it starts at 0 or later and fits before `right`.
    auto each = [&](int offset, auto draw) {
        for (int i = 0; i <= 1; ++i) {
            const int x = offset + i * c.JoistSpacing;
            if (i > 0 && (x < 0 || x + reach > right))
                continue;
            draw(x);
        }
    };
    auto joists = [&](int x) { DrawJoistSymbol(canvas, x, y, j, kind, b); };
    switch (code) {
    case 0:
        // In the second cavity, the joists are left out when panel 2 is heavy.
        if (!second || !IsHeavyPanel(c.Panel(2)))
            each(near, joists);
        break;
    case 1:
        each(near, joists);
        break;
    case 3:
    case 4:
        // Joists stop 8 short of their half depth and are drawn with a resilient channel, both
        // shifted 2 left of near.
        each(near - 2, [&](int x) {
            DrawJoistSymbol(canvas, x, y, j - 8, kind, b);
            DrawResilientChannelSymbol(canvas, x, y, j - 8, j, 2);
        });
        break;
    case 7:
        each(near, [&](int x) {
            DrawJoistSymbol(canvas, x, y, j, kc, b);
            // A 25-deep joist ends at the cavity's bottom, y + d. It takes shape kc in the second
            // cavity and cavity 0's shape in the first.
            DrawJoistSymbol(canvas, x, y + d - 25, 25, second ? kc : k0, b);
        });
        break;
    case 10:
        each(near, [&](int x) {
            DrawJoistSymbol(canvas, x, y, j, kind, b);
            // The clip sits on the joist's centre line, x + b/2, at its lower end, y + j.
            DrawJoistIsolationClipSymbol(canvas, x + b / 2, y + j);
        });
        break;
    case 17:
        each(near, [&](int x) { DrawZGirtLyingSymbol(canvas, x, y, d); });
        break;
    case 23:
        // Floating-floor mounts, rim mounts and spring hangers start at x 50 rather than at near.
        each(50, [&](int x) { DrawFloatingFloorMountSymbol(canvas, x, y, d, White); });
        break;
    case 24:
        each(50, [&](int x) { DrawRimMountSymbol(canvas, x, y, d); });
        break;
    case 26:
        // The grid runner is drawn once from x 1. Hangers are then drawn at the support positions
        // from 13, moved right by b/2.
        DrawGridRunnerSymbol(canvas, 1, (3 * c.SectionHeight) / 2, y, d);
        each(13, [&](int x) { DrawGridHangerSymbol(canvas, x + b / 2, y, d); });
        break;
    case 28:
        each(50, [&](int x) { DrawSpringHangerSymbol(canvas, x, y, d, White); });
        break;
    case 29:
        each(near - 2, [&](int x) {
            // The joist begins 2 right of and 12 below the channel and is 12 shorter. It takes the
            // second floor's shape k1 in the second cavity and kc in the first.
            DrawJoistSymbol(canvas, x + 2, y + 12, j - 12, second ? k1 : kc, b);
            DrawResilientChannelSymbol(canvas, x, y, j, d, 1);
            DrawBattenSymbol(canvas, x, y, b);
        });
        break;
    case 30:
        // The cushion spans the width from 1 to 1 + right. In the second cavity its depth is half
        // of Cavity4Depth rather than d, and it is given the canvas area's bottom.
        DrawPolystyreneCushionSymbol(canvas, 1, 1 + right, (8 * c.SectionHeight) / 50, y,
                                     second ? c.Cavity4Depth / 2 : d, canvas.Area.Bottom);
        break;
    default:
        break;
    }
}
