/*
 * Draws fixed framing and fixing marks on a TSectionCanvas, in drawing units around the point each
 * caller passes: studs, rails, clips, ties, joists, hangers, mounts, battens and a polystyrene
 * cushion. Each drawing function sets its own pen and brush. All but the cushion end with a black
 * one-unit solid pen, and each one that changes the brush leaves it white, so the next call starts
 * from those. RainDropOutline only returns points.
 */
#include "reports/section_symbols.h"

#include <cmath>

using namespace DrawColour;

namespace {
// The timber stud's box and both its diagonals run from y to y + 50 along the element.
constexpr int StudAlong = 50;
} // namespace

void DrawTimberStudSymbol(TSectionCanvas& canvas, int x, int y, int length)
{
    canvas.SetPen(Black);
    canvas.SetBrush(Timber);
    canvas.Rectangle(x, y, x + length, y + StudAlong);
    canvas.Line(x, y, x + length, y + StudAlong);
    canvas.Line(x, y + StudAlong, x + length, y);
    canvas.SetBrush(White);
}

void DrawSteelStudSymbol(TSectionCanvas& canvas, int x, int y, int length, int height, int penWidth)
{
    canvas.SetPen(Black, penWidth);
    // A channel open towards y: its back runs along y + height, its flanges stand at x and x +
    // length, and 12-unit lips turn inwards at y.
    canvas.Polyline({{x + 12, y},
                     {x, y},
                     {x, y + height},
                     {x + length, y + height},
                     {x + length, y},
                     {x + length - 12, y}});
    canvas.SetPen(Black);
}

void DrawResilientRailSymbol(TSectionCanvas& canvas, int e, int y)
{
    canvas.SetPen(Black, 2);
    // A bent strip just left of e, from y + 45 up to y - 4, stepping 8 units towards e between y +
    // 33 and y + 24.
    canvas.Polyline({{e - 9, y + 45}, {e - 9, y + 33}, {e - 1, y + 24}, {e - 1, y + 5}, {e - 7, y - 4}});
    canvas.SetPen(Black);
}

void DrawIsolationClipSymbol(TSectionCanvas& canvas, int e, int y)
{
    canvas.SetPen(Black);
    canvas.SetBrush(Black);
    canvas.Polygon({{e - 35, y + 43}, {e - 25, y + 43}, {e - 25, y + 7}, {e - 35, y + 7}});
    canvas.SetPen(Gray);
    canvas.SetBrush(Gray);
    // The grey body abuts the black block at e - 25 and spans y - 15 to y + 65, its corners
    // towards e chamfered 7 across by 10 along.
    canvas.Polygon({{e - 25, y - 15},
                    {e - 17, y - 15},
                    {e - 10, y - 5},
                    {e - 10, y + 55},
                    {e - 17, y + 65},
                    {e - 25, y + 65}});
    canvas.SetPen(Black);
    canvas.Polyline({{e - 18, y + 60},
                     {e - 18, y + 47},
                     {e - 1, y + 42},
                     {e - 1, y + 8},
                     {e - 18, y + 3},
                     {e - 18, y - 10}});
    canvas.SetBrush(White);
}

void DrawPointConnectionSymbol(TSectionCanvas& canvas, int x, int y, int depth)
{
    canvas.SetPen(Gray, 3);
    canvas.Line(x, y + 60, x + depth, y + 60);
    canvas.SetPen(Black);
}

void DrawAcousticStudSymbol(TSectionCanvas& canvas, int x, int y, int depth, int leg)
{
    const int m = leg;
    // e is the flat run at each side and v the width of the dip between them. For depth 140, e is
    // 50 and v is 39: the flats end at x + 50 and resume at x + 89, and the dip reaches y + leg /
    // 3 from x + 65 to x + 73.
    const int e = (5 * depth) / 14;
    const int v = depth - 2 * e - 1;
    canvas.SetPen(Black, 2);
    canvas.Polyline({{x + 7, y + m},
                     {x + 1, y + m},
                     {x + 1, y},
                     {x + e, y},
                     {x + e + (2 * v) / 10, y + m / 4},
                     {x + e + (4 * v) / 10, y + m / 3},
                     {x + e + (6 * v) / 10, y + m / 3},
                     {x + e + (8 * v) / 10, y + m / 4},
                     {x + e + v, y},
                     {x + depth - 1, y},
                     {x + depth - 1, y + m},
                     {x + depth - 8, y + m}});
    canvas.SetPen(Black);
}

void DrawCHStudSymbol(TSectionCanvas& canvas, int x0, int y, int length, int penWidth)
{
    canvas.SetPen(Black, penWidth);
    // One polyline with retraced strokes: an H of uprights at x0 and x0 + 25 joined at y + 25,
    // then a 10-unit tab atop the second upright, then a channel along y + 50 to x0 + length and
    // back up to y with a 10-unit lip.
    canvas.Polyline({{x0, y},
                     {x0, y + 50},
                     {x0, y + 25},
                     {x0 + 25, y + 25},
                     {x0 + 25, y},
                     {x0 + 35, y},
                     {x0 + 25, y},
                     {x0 + 25, y + 50},
                     {x0 + length, y + 50},
                     {x0 + length, y},
                     {x0 + length - 10, y}});
    canvas.SetPen(Black);
}

void DrawZGirtWallSymbol(TSectionCanvas& canvas, int x, int y, int depth)
{
    canvas.SetPen(Black, 3);
    // A Z shape: one flange along x from y to y + 60, the web across the depth at y + 60 and the
    // other flange along x + depth to y + 120. Each end turns 17 across and 10 along.
    canvas.Polyline({{x + 17, y - 10},
                     {x, y},
                     {x, y + 60},
                     {x + depth, y + 60},
                     {x + depth, y + 120},
                     {x + depth - 17, y + 130}});
    canvas.SetPen(Black);
}

void DrawButterflyTieSymbol(TSectionCanvas& canvas, int x, int y, int depth)
{
    canvas.SetPen(Gray, 3);
    canvas.Polyline(
        {{x, y + 60}, {x - 18, y + 72}, {x - 24, y + 72}, {x - 24, y + 48}, {x - 18, y + 48}, {x, y + 60}});
    // The wire along y + 60 spans the depth; each end closes into a 24 by 24 loop outside x and x
    // + depth, the left one drawn first.
    canvas.Polyline({{x, y + 60},
                     {x + depth, y + 60},
                     {x + depth + 18, y + 72},
                     {x + depth + 24, y + 72},
                     {x + depth + 24, y + 48},
                     {x + depth + 18, y + 48},
                     {x + depth, y + 60}});
    canvas.SetPen(Black);
}

void DrawBondedBoardSymbol(TSectionCanvas& canvas, int x, int y, int depth, bool heavyBefore, bool heavyAfter)
{
    canvas.SetPen(Bonding, 10);
    if (heavyBefore)
        canvas.Line(x + 5, y, x + 5, y + 50);
    if (heavyAfter)
        canvas.Line(x + depth - 5, y, x + depth - 5, y + 50);
    canvas.SetPen(Black);
}

void DrawFixingTriangleSymbol(TSectionCanvas& canvas, int tip, int x, int y)
{
    canvas.SetPen(Gray);
    canvas.SetBrush(White);
    canvas.Polygon({{tip, y}, {x, y - 14}, {x, y + 14}});
    canvas.SetPen(Black);
}

std::vector<DrawPoint> RainDropOutline(int x, int y, int divisor)
{
    constexpr DrawPoint shape[] = {{0, 0}, {8, 24}, {8, 28}, {4, 34}, {0, 36}, {-4, 34}, {-8, 28}, {-8, 24}};
    const int d = divisor < 1 ? 1 : divisor;
    std::vector<DrawPoint> points;
    for (const DrawPoint& p : shape)
        points.push_back({x + p.X / d, y + p.Y / d});
    return points;
}

void DrawJoistSymbol(TSectionCanvas& canvas, int x, int y, int depth, int kind, int width)
{
    canvas.SetPen(Black);
    auto timberBox = [&](int x1, int y1, int x2, int y2) {
        canvas.SetBrush(Timber);
        canvas.Rectangle(x1, y1, x2, y2);
        canvas.Line(x1, y1, x2, y2);
        canvas.Line(x1, y2, x2, y1);
    };
    switch (kind) {
    case 1: { // laminated veneer: the veneers' joints
        canvas.SetBrush(Timber);
        canvas.Rectangle(x, y, x + width, y + depth);
        // Six lines from x to x + 5 · pitch: with width 50 the pitch is 10, and the last line
        // falls on the right edge.
        const int pitch = static_cast<int>(std::nearbyint(width / 5.0));
        for (int i = 0; i <= 5; ++i)
            canvas.Line(x + i * pitch, y, x + i * pitch, y + depth);
        break;
    }
    case 2:
    case 3: { // flanges, with a metal web (2) or a board web (3)
        // Flanges are half as wide again as width and 20 deep at top and bottom. Width 40 gives
        // flange 60, and kind 3's board web then runs from x + 27 to x + 36.
        const int flange = (3 * width) / 2;
        timberBox(x, y, x + flange, y + 20);
        timberBox(x, y + depth - 20, x + flange, y + depth);
        if (kind == 2) {
            canvas.SetPen(Gray, 3);
            canvas.Line(x - 2, y + 10, x - 2, y + depth - 10);
            canvas.Line(x + flange, y + 10, x + flange, y + depth - 10);
            canvas.SetPen(Black);
        } else {
            canvas.SetBrush(Timber);
            canvas.Rectangle(x + (flange - 6) / 2, y + 20, x + flange / 2 + 6, y + depth - 20);
        }
        break;
    }
    default:
        timberBox(x, y, x + width, y + depth);
        break;
    }
    canvas.SetBrush(White);
}

void DrawResilientChannelSymbol(TSectionCanvas& canvas, int x, int y, int joistDepth, int depth, int penWidth)
{
    canvas.SetPen(Black, penWidth);
    // A leg runs from the joist's underside at y + joistDepth and bends down to y + depth; a short
    // stroke sits 15 units beyond it at that level.
    canvas.Polyline({{x, y + joistDepth}, {x + 15, y + joistDepth}, {x + 25, y + depth}});
    canvas.Line(x + 40, y + depth, x + 45, y + depth - 4);
    canvas.SetPen(Black);
}

void DrawJoistIsolationClipSymbol(TSectionCanvas& canvas, int m, int bottom)
{
    canvas.SetPen(Black);
    canvas.SetBrush(Black);
    canvas.Rectangle(m - 9, bottom - 17, m + 9, bottom - 12);
    canvas.SetPen(Gray);
    canvas.SetBrush(Gray);
    canvas.Polygon({{m - 20, bottom - 3},
                    {m - 20, bottom - 9},
                    {m - 14, bottom - 12},
                    {m + 14, bottom - 12},
                    {m + 20, bottom - 9},
                    {m + 20, bottom - 3}});
    canvas.SetPen(Black);
    canvas.Polyline({{m + 17, bottom - 9},
                     {m + 11, bottom - 9},
                     {m + 9, bottom + 3},
                     {m - 9, bottom + 3},
                     {m - 11, bottom - 9},
                     {m - 17, bottom - 9}});
    canvas.SetBrush(White);
}

void DrawZGirtLyingSymbol(TSectionCanvas& canvas, int x, int y, int depth)
{
    canvas.SetPen(Black, 2);
    canvas.Polyline({{x - 8, y + 5},
                     {x, y},
                     {x + 30, y},
                     {x + 30, y + depth},
                     {x + 60, y + depth},
                     {x + 65, y + depth - 8}});
    canvas.SetPen(Black);
}

void DrawFloatingFloorMountSymbol(TSectionCanvas& canvas, int x, int y, int depth, std::uint32_t background)
{
    canvas.SetPen(background);
    canvas.SetBrush(background);
    // Filling with the background first blanks what lies beneath. The outline is an open polyline,
    // so the base along y gets no line.
    canvas.Polygon({{x - 32, y}, {x - 28, y - 38}, {x + 28, y - 38}, {x + 32, y}});
    canvas.SetPen(Black);
    canvas.Polyline({{x - 32, y}, {x - 28, y - 38}, {x + 28, y - 38}, {x + 32, y}});
    canvas.SetBrush(Black);
    canvas.Polygon(
        {{x - 29, y + depth}, {x - 25, y + depth - 38}, {x + 25, y + depth - 38}, {x + 29, y + depth}});
    canvas.SetBrush(Gray);
    canvas.Rectangle(x - 5, y - 38, x + 5, y + depth - 38);
    canvas.SetBrush(White);
}

void DrawRimMountSymbol(TSectionCanvas& canvas, int x, int y, int depth)
{
    canvas.SetPen(Black);
    canvas.SetBrush(Green);
    canvas.Rectangle(x, y, x + 25, y + depth);
    canvas.SetBrush(White);
}

void DrawSpringHangerSymbol(TSectionCanvas& canvas, int x, int y, int depth, std::uint32_t background)
{
    auto box = [&](std::uint32_t colour, int x1, int y1, int x2, int y2) {
        canvas.SetPen(colour);
        canvas.SetBrush(colour);
        canvas.Rectangle(x1, y1, x2, y2);
    };
    box(Gray, x - 2, y, x + 2, y + depth);
    canvas.SetPen(Silver);
    canvas.SetBrush(Silver);
    canvas.Polygon({{x + 15, y + 10}, {x + 20, y + 60}, {x - 20, y + 60}, {x - 15, y + 10}});
    canvas.SetPen(background);
    canvas.SetBrush(background);
    // Filling a trapezoid 2 units inside with the background hollows the silver housing into a
    // frame and blanks the rod inside it. For this reason the inner rod, the spring and the plates
    // must be drawn after it.
    canvas.Polygon({{x + 13, y + 12}, {x + 18, y + 58}, {x - 18, y + 58}, {x - 13, y + 12}});
    box(Gray, x - 2, y + 34, x + 2, y + 58);
    canvas.SetPen(Black);
    canvas.Line(x - 10, y + 37, x + 10, y + 37);
    canvas.SetPen(Maroon, 4);
    canvas.Polyline({{x + 10, y + 40},
                     {x - 10, y + 40},
                     {x + 10, y + 46},
                     {x - 10, y + 46},
                     {x + 10, y + 52},
                     {x - 10, y + 52},
                     {x + 10, y + 57}});
    box(Gray, x - 5, y + 12, x + 5, y + 18);
    box(Gray, x - 2, y + 18, x + 2, y + 20);
    canvas.SetPen(Black);
    canvas.SetBrush(White);
}

void DrawGridHangerSymbol(TSectionCanvas& canvas, int m, int y, int depth)
{
    canvas.SetPen(Black, 3);
    // The wire stops at y + depth - 8, level with the clip's arms; the clip dips to y + depth
    // between m - 10 and m + 15.
    canvas.Line(m, y, m, y + depth - 8);
    canvas.SetPen(Black, 2);
    canvas.Polyline({{m - 30, y + depth - 8},
                     {m - 15, y + depth - 8},
                     {m - 10, y + depth},
                     {m + 15, y + depth},
                     {m + 20, y + depth - 8},
                     {m + 30, y + depth - 8}});
    canvas.SetPen(Black);
}

void DrawGridRunnerSymbol(TSectionCanvas& canvas, int left, int right, int y, int depth)
{
    canvas.SetPen(Black);
    canvas.SetBrush(LightGray);
    // An 18-unit band whose lower edge sits one unit above the grid hanger's arms when both are
    // given the same y and depth.
    canvas.Rectangle(left, y + depth - 27, right, y + depth - 9);
    canvas.SetBrush(White);
}

void DrawBattenSymbol(TSectionCanvas& canvas, int x, int y, int width)
{
    canvas.SetPen(Black);
    canvas.SetBrush(Black);
    canvas.Rectangle(x + 2, y, x + 2 + width, y + 12);
    canvas.SetBrush(White);
}

void DrawPolystyreneCushionSymbol(TSectionCanvas& canvas, int left, int right, int columns, int y, int depth,
                                  int lastRow)
{
    canvas.SetBrush(White);
    canvas.SetPen(SkyBlue);
    canvas.Rectangle(left, y, right, y + depth);
    // Rows 10 apart stop after depth / 10 rows, or earlier once a row would start at or below
    // lastRow; each row has columns + 1 circles 10 across. Depth 50 with lastRow y + 25 gives rows
    // at y, y + 10 and y + 20. The pen is left sky blue.
    for (int i = 0; i < depth / 10 && y + 10 * i < lastRow; ++i)
        for (int j = 0; j <= columns; ++j)
            canvas.Ellipse(left + 10 * j, y + 10 * i, left + 10 * j + 10, y + 10 * i + 10);
}
