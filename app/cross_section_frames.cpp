/*
 * Draws the connection symbols inside wall and floor cavities onto a recording canvas, picked by
 * each cavity's connection code. DrawWallFrame repeats most wall symbols once for each of
 * WallStudCount studs down the wall, most of them from 75 pixels below the top and one converted
 * stud spacing apart. DrawLyingFrame repeats most lying symbols at JoistCount positions along the
 * element, taken from SupportPosition. Each helper sets the pen and brush it needs, and most
 * finish by putting back a one-pixel black pen or a white brush. A code with no case draws
 * nothing.
 */
#include "app/cross_section_frames.h"

#include "app/cross_section_scale.h"

#include <algorithm>
#include <cmath>

using CrossSectionScale::PictureExtent;
using CrossSectionScale::Pixels;

namespace {

using namespace DrawColour;

// Connection codes the symbols are chosen by.
namespace Code {
constexpr int None = 0;
constexpr int TimberStud = 1;
constexpr int StaggeredStud = 2;
constexpr int TimberStudResilientRail = 3;
constexpr int SteelStud = 4;
constexpr int PointConnections = 5;
constexpr int MasonryChannel = 6;
constexpr int DoubleTimberStud = 7;
constexpr int DoubleSteelStud = 8;
constexpr int IsolationClipTimber = 10;
constexpr int IsolationClipSteel = 11;
constexpr int StaggeredSteelStud = 12;
constexpr int CHStud = 13;
constexpr int SteelStudResilientRail = 15;
constexpr int AcousticStud = 16;
constexpr int ZGirt = 17;
constexpr int ButterflyTie = 18;
constexpr int HeavySteelStud = 19;
constexpr int TimberStudOnWashers = 22;
constexpr int FloatingFloorMount = 23;
constexpr int RimSystem = 24;
constexpr int BondedInsulation = 25;
constexpr int SuspendedGrid = 26;
constexpr int SpringHanger = 28;
constexpr int BattenAndRail = 29;
constexpr int PolystyreneCushion = 30;
// Lying cavities.
constexpr int Joists = 1;
constexpr int ResilientChannel = 3;
constexpr int ResilientClip = 4;
constexpr int SeparateJoists = 7;
constexpr int RubberIsolationClip = 10;
} // namespace Code

// --- Basic symbols -------------------------------------------------------------------

void TimberStud(TRecordingCanvas& canvas, int x, int y, int length)
{
    // A rectangle with both diagonals crossed, filled in timber colour; the pen stays black and
    // the brush goes back to white.
    canvas.SetPen(Black);
    canvas.SetBrush(Timber);
    canvas.Rectangle(x, y, x + length, y + StudWidth);
    canvas.Line(x, y, x + length, y + StudWidth);
    canvas.Line(x, y + StudWidth, x + length, y);
    canvas.SetBrush(White);
}

// An open C, its flanges towards the panels.
void SteelStud(TRecordingCanvas& canvas, int x, int y, int length, int penWidth)
{
    canvas.SetPen(Black, penWidth);
    // The web runs along y + StudWidth; the sides at x and x + length are the flanges, each with a
    // 12-pixel lip back along y. The pen width returns to 1 afterwards.
    canvas.Polyline({{x + 12, y},
                     {x, y},
                     {x, y + StudWidth},
                     {x + length, y + StudWidth},
                     {x + length, y},
                     {x + length - 12, y}});
    canvas.SetPen(Black);
}

// A resilient rail whose far end e bears on the panel behind.
void ResilientRail(TRecordingCanvas& canvas, int e, int y)
{
    canvas.SetPen(Black, 2);
    // Every point lies left of e, at most e - 1, so the rail stays inside a cavity ending at e;
    // callers shorten the stud by 10 or 12 to make room.
    canvas.Polyline({{e - 9, y + 45}, {e - 9, y + 33}, {e - 1, y + 24}, {e - 1, y + 5}, {e - 7, y - 4}});
    canvas.SetPen(Black);
}

// A rubber isolation clip at the far end e of a stud: the stud's bar held in rubber by a
// bracket fixed to the panel behind.
void IsolationClip(TRecordingCanvas& canvas, int e, int y)
{
    canvas.SetPen(Black);
    canvas.SetBrush(Black);
    // The black rubber bar spans e - 35 to e - 25, so it starts where a stud shortened by 35, as
    // DrawWallFrame draws it, ends.
    canvas.Polygon({{e - 35, y + 43}, {e - 25, y + 43}, {e - 25, y + 7}, {e - 35, y + 7}});
    canvas.SetPen(Gray);
    canvas.SetBrush(Gray);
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

// A joist of depth J and width w in one of the four sections.
void CeilingJoist(TRecordingCanvas& canvas, int x, int y, int J, int style, int w)
{
    canvas.SetPen(Black);
    auto timberBox = [&](int x1, int y1, int x2, int y2) {
        canvas.SetBrush(Timber);
        canvas.Rectangle(x1, y1, x2, y2);
        canvas.Line(x1, y1, x2, y2);
        canvas.Line(x1, y2, x2, y1);
    };
    switch (style) {
    case 1: { // laminated veneer: the veneers' joints
        canvas.SetBrush(Timber);
        canvas.Rectangle(x, y, x + w, y + J);
        // Six joint lines round(w / 5) apart; w = 45 gives lines at 0, 9, ... 45 from x.
        const int pitch = static_cast<int>(std::nearbyint(w / 5.0));
        for (int i = 0; i <= 5; ++i)
            canvas.Line(x + i * pitch, y, x + i * pitch, y + J);
        break;
    }
    case 2:
    case 3: { // flanges, with a metal web (2) or a board web (3)
        // Integer division: w = 45 gives flanges 67 wide, each 20 deep at the top and bottom.
        const int flange = (3 * w) / 2;
        timberBox(x, y, x + flange, y + 20);
        timberBox(x, y + J - 20, x + flange, y + J);
        if (style == 2) {
            canvas.SetPen(Gray, 3);
            // Two 3-pixel gray webs, 2 pixels left of the flange and at its right edge, running
            // between points 10 in from the top and bottom.
            canvas.Line(x - 2, y + 10, x - 2, y + J - 10);
            canvas.Line(x + flange, y + 10, x + flange, y + J - 10);
            canvas.SetPen(Black);
        } else {
            canvas.SetBrush(Timber);
            // A narrow board web between the flanges; with flange 67 it spans x + 30 to x + 39.
            canvas.Rectangle(x + (flange - 6) / 2, y + 20, x + flange / 2 + 6, y + J - 20);
        }
        break;
    }
    default:
        // Any style other than 1, 2 or 3 is a plain crossed timber box w wide and J deep.
        timberBox(x, y, x + w, y + J);
        break;
    }
    canvas.SetBrush(White);
}

// A resilient channel under a joist of depth J, in a cavity drawn D deep.
void Channel(TRecordingCanvas& canvas, int x, int y, int J, int D)
{
    canvas.SetPen(Black);
    // From the joist's bottom the channel runs 15 pixels along, then slants down to the cavity's
    // bottom at x + 25; the short stroke at x + 40 stands apart from it. The brush is left as the
    // caller set it.
    canvas.Polyline({{x, y + J}, {x + 15, y + J}, {x + 25, y + D}});
    canvas.Line(x + 40, y + D, x + 45, y + D - 4);
}

// --- Wall symbols --------------------------------------------------------------------

void AcousticStud(TRecordingCanvas& canvas, int x, int y, int D)
{
    // m is the leg depth, at least 75; e is the width of each flat end and v the width of the
    // middle bump. D = 140 gives m 75, e 50 and v 39, the bump lying m/3 = 25 down between x + 65
    // and x + 73.
    const int m = std::max(75, D / 2);
    const int e = (5 * D) / 14;
    const int v = D - 2 * e - 1;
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
                     {x + D - 1, y},
                     {x + D - 1, y + m},
                     {x + D - 8, y + m}});
    canvas.SetPen(Black);
}

// A stud reaching back over the first two layers of panel 1, its H holding them.
void CHStud(TRecordingCanvas& canvas, int x, int y, int D, int reach)
{
    // The stud starts reach pixels before x, over panel 1's first layers, and L covers that reach
    // plus the cavity depth.
    const int x0 = x - reach;
    const int L = D + reach;
    canvas.SetPen(Black, 2);
    // A polyline cannot lift the pen, so the H is traced by going back over its own strokes: down,
    // back to mid height, across, up, out 10 and back.
    canvas.Polyline({{x0, y},
                     {x0, y + 50},
                     {x0, y + 25},
                     {x0 + 25, y + 25},
                     {x0 + 25, y},
                     {x0 + 35, y},
                     {x0 + 25, y},
                     {x0 + 25, y + 50},
                     {x0 + L, y + 50},
                     {x0 + L, y},
                     {x0 + L - 10, y}});
    canvas.SetPen(Black);
}

void ButterflyTie(TRecordingCanvas& canvas, int x, int y, int D)
{
    canvas.SetPen(Gray, 3);
    // Drawn once, at y 135, with a loop reaching 24 pixels past each side of the cavity.
    canvas.Polyline(
        {{x, y + 60}, {x - 18, y + 72}, {x - 24, y + 72}, {x - 24, y + 48}, {x - 18, y + 48}, {x, y + 60}});
    canvas.Polyline({{x, y + 60},
                     {x + D, y + 60},
                     {x + D + 18, y + 72},
                     {x + D + 24, y + 72},
                     {x + D + 24, y + 48},
                     {x + D + 18, y + 48},
                     {x + D, y + 60}});
    canvas.SetPen(Black);
}

// A channel fixed into masonry, drawn once across the first cavity's depth L.
void MasonryChannel(TRecordingCanvas& canvas, int x, int y, int L)
{
    canvas.SetPen(Black, 2);
    canvas.Polyline(
        {{x + 16, y}, {x + 4, y}, {x + 4, y + 50}, {x + L - 4, y + 50}, {x + L - 4, y}, {x + L - 16, y}});
    canvas.SetPen(Yellow, 2);
    canvas.Line(x + 1, y, x + 1, y + 50);
    canvas.Line(x + L - 2, y, x + L - 2, y + 50);
    canvas.SetPen(Black);
}

// Two staggered rows of studs, each clear of the panel on its far side.
template <typename Stud> void StaggeredStuds(const WallCavityFrame& c, int spacing, Stud stud)
{
    for (int k = 0; k < WallStudCount; ++k) {
        // Both rows are Depth - 50 long: the first starts at X and stays 50 clear of the far
        // panel, the second starts at X + 50 and half a spacing lower, so D = 150 gives spans 0 to
        // 100 and 50 to 150 from X. The second row's offset is converted from (k + 0.5) ·
        // StudSpacing directly, not from spacing.
        stud(c.X, 60 + k * spacing, c.Depth - 50);
        stud(c.X + 50, 60 + Pixels((k + 0.5) * c.StudSpacing, 500), c.Depth - 50);
    }
}

// Two rows of studs, each against one panel; in the first two cavities a row stands only
// against a light panel.
template <typename Stud> void DoubleStuds(const WallCavityFrame& c, int spacing, Stud stud)
{
    // Two rows (Depth - 25) / 2 long with a 25-pixel gap between them; D = 175 gives 75 each, the
    // second starting at X + 100.
    const int length = (c.Depth - 25) / 2;
    const bool always = c.Walk == 3;
    for (int k = 0; k < WallStudCount; ++k) {
        const int y = 75 + k * spacing;
        if (always || !c.HeavyBefore)
            stud(c.X, y, length);
        if (always || !c.HeavyAfter)
            stud(c.X + (c.Depth + 25) / 2, y, length);
    }
}

// --- Lying symbols -------------------------------------------------------------------

void SpringHanger(TRecordingCanvas& canvas, int x, int y, int D, std::uint32_t background)
{
    auto box = [&](std::uint32_t colour, int x1, int y1, int x2, int y2) {
        canvas.SetPen(colour);
        canvas.SetBrush(colour);
        canvas.Rectangle(x1, y1, x2, y2);
    };
    box(Gray, x - 2, y, x + 2, y + D);
    canvas.SetPen(Silver);
    canvas.SetBrush(Silver);
    canvas.Polygon({{x + 15, y + 10}, {x + 20, y + 60}, {x - 20, y + 60}, {x - 15, y + 10}});
    // Overpainting the silver housing with a smaller background trapezoid, 2 pixels in, leaves
    // only its silver rim; this is why the caller passes the cavity background.
    canvas.SetPen(background);
    canvas.SetBrush(background);
    canvas.Polygon({{x + 13, y + 12}, {x + 18, y + 58}, {x - 18, y + 58}, {x - 13, y + 12}});
    box(Gray, x - 2, y + 34, x + 2, y + 58);
    canvas.SetPen(Black);
    canvas.Line(x - 10, y + 37, x + 10, y + 37);
    canvas.SetPen(Maroon, 4);
    // The spring is a 4-pixel maroon zigzag from y + 40 down to y + 57.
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

void FloatingFloorMount(TRecordingCanvas& canvas, int x, int y, int D, std::uint32_t background)
{
    canvas.SetPen(background);
    canvas.SetBrush(background);
    // A background trapezoid 38 pixels tall above y blanks what lies there before the open outline
    // is drawn over it, with its bottom side left off.
    canvas.Polygon({{x - 32, y}, {x - 28, y - 38}, {x + 28, y - 38}, {x + 32, y}});
    canvas.SetPen(Black);
    canvas.Polyline({{x - 32, y}, {x - 28, y - 38}, {x + 28, y - 38}, {x + 32, y}});
    canvas.SetBrush(Black);
    // The black pad sits at the cavity bottom, from y + D - 38 to y + D, and the gray stem joins
    // it to the top piece.
    canvas.Polygon({{x - 29, y + D}, {x - 25, y + D - 38}, {x + 25, y + D - 38}, {x + 29, y + D}});
    canvas.SetBrush(Gray);
    canvas.Rectangle(x - 5, y - 38, x + 5, y + D - 38);
    canvas.SetBrush(White);
}

void RubberIsolationClip(TRecordingCanvas& canvas, int x, int y, int J, int w, int D)
{
    // Style 0 falls through to the plain timber box in CeilingJoist; the clip hangs at the cavity
    // bottom y + D, centred on the joist at m.
    CeilingJoist(canvas, x, y, J, 0, w);
    const int m = x + w / 2;
    const int bottom = y + D;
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

void SuspendedGridHanger(TRecordingCanvas& canvas, int m, int y, int D)
{
    // A 3-pixel rod from the top to 8 above the cavity bottom, ending in a 2-pixel hat profile 60
    // wide whose dip reaches y + D.
    canvas.SetPen(Black, 3);
    canvas.Line(m, y, m, y + D - 8);
    canvas.SetPen(Black, 2);
    canvas.Polyline({{m - 30, y + D - 8},
                     {m - 15, y + D - 8},
                     {m - 10, y + D},
                     {m + 15, y + D},
                     {m + 20, y + D - 8},
                     {m + 30, y + D - 8}});
    canvas.SetPen(Black);
}

void PolystyreneCushion(TRecordingCanvas& canvas, int y, int D)
{
    canvas.SetBrush(White);
    canvas.SetPen(SkyBlue);
    // The outline spans x 50 to 1650. Rows of 10-pixel circles, 161 to a row and reaching x 1660,
    // fill D / 10 rows, e.g. 4 for D = 45, and stop at the first row whose top is at PictureExtent
    // or below.
    canvas.Rectangle(50, y, 1650, y + D);
    for (int i = 0; i < D / 10 && y + 10 * i < PictureExtent; ++i)
        for (int j = 0; j <= 160; ++j)
            canvas.Ellipse(50 + 10 * j, y + 10 * i, 60 + 10 * j, y + 10 * i + 10);
}

// Where a support of a lying cavity stands along the element: most codes round each
// position, a few repeat a rounded spacing; each code has its own offset.
int SupportOffset(int code)
{
    switch (code) {
    case Code::ResilientChannel:
    case Code::ResilientClip:
    case Code::BattenAndRail:
        return 10;
    case Code::FloatingFloorMount:
    case Code::RimSystem:
    case Code::SpringHanger:
        return 50;
    default:
        return 12;
    }
}

int SupportPosition(int code, int k, double spacing)
{
    const bool repeated = code == Code::ZGirt || code == Code::FloatingFloorMount ||
                          code == Code::RimSystem || code == Code::SpringHanger;
    // Repeated codes multiply one converted spacing, so all gaps are equal; the others convert
    // each k · spacing, so positions stay near exact multiples. Either way 50 plus the offset is
    // added, so the first Joists support stands at 62.
    const int along = repeated ? k * Pixels(spacing, 500) : Pixels(k * spacing, 500);
    return 50 + along + SupportOffset(code);
}

} // namespace

void DrawFixingTriangle(TRecordingCanvas& canvas, int kind, int x, int y)
{
    // Kind 2 points right, its tip 3 past x; any other kind points left. The base lies on x from y
    // + 11 to y + 39.
    const int tip = kind == 2 ? x + 3 : x - 3;
    canvas.SetPen(Gray);
    canvas.SetBrush(White);
    canvas.Polygon({{tip, y + 25}, {x, y + 11}, {x, y + 39}});
    canvas.SetPen(Black);
}

void DrawWallFrame(TRecordingCanvas& canvas, int code, const WallCavityFrame& c)
{
    const int x = c.X;
    const int D = c.Depth;
    const int s = Pixels(c.StudSpacing, 500);
    auto studY = [&](int k) { return 75 + k * s; };
    auto perStud = [&](auto draw) {
        for (int k = 0; k < WallStudCount; ++k)
            draw(studY(k));
    };
    auto timber = [&](int sx, int sy, int length) { TimberStud(canvas, sx, sy, length); };
    auto steel = [&](int sx, int sy, int length) { SteelStud(canvas, sx, sy, length, 2); };
    switch (code) {
    case Code::TimberStud:
        perStud([&](int y) { TimberStud(canvas, x, y, D); });
        break;
    case Code::StaggeredStud:
        StaggeredStuds(c, s, timber);
        break;
    case Code::TimberStudResilientRail:
        perStud([&](int y) {
            TimberStud(canvas, x, y, D - 10);
            ResilientRail(canvas, x + D, y);
        });
        break;
    case Code::SteelStud:
        perStud([&](int y) { SteelStud(canvas, x, y, D, 2); });
        break;
    case Code::PointConnections:
        perStud([&](int y) {
            canvas.SetPen(Gray, 3);
            // Each point connection is a 3-pixel gray bar across the whole depth, 60 below the
            // stud position.
            canvas.Line(x, y + 60, x + D, y + 60);
            canvas.SetPen(Black);
        });
        break;
    case Code::MasonryChannel:
        MasonryChannel(canvas, x, 75, c.FirstCavityDepth);
        break;
    case Code::DoubleTimberStud:
        DoubleStuds(c, s, timber);
        break;
    case Code::DoubleSteelStud:
        DoubleStuds(c, s, steel);
        break;
    case Code::IsolationClipTimber:
    case Code::IsolationClipSteel:
        for (int k = 0; k < WallStudCount; ++k) {
            // Unlike s, each position here converts k · StudSpacing itself, as SupportPosition
            // does for most lying codes.
            const int y = 75 + Pixels(k * c.StudSpacing, 500);
            if (code == Code::IsolationClipTimber)
                TimberStud(canvas, x, y, D - 35);
            else
                SteelStud(canvas, x, y, D - 35, 2);
            IsolationClip(canvas, x + D, y);
        }
        break;
    case Code::StaggeredSteelStud:
        StaggeredStuds(c, s, steel);
        break;
    case Code::CHStud:
        // The reach is FirstLayersOfPanel1, so the stud's H stands over those layers.
        perStud([&](int y) { CHStud(canvas, x, y, D, c.FirstLayersOfPanel1); });
        break;
    case Code::SteelStudResilientRail:
        perStud([&](int y) {
            SteelStud(canvas, x, y, D - 12, 2);
            ResilientRail(canvas, x + D, y);
        });
        break;
    case Code::AcousticStud:
        perStud([&](int y) { AcousticStud(canvas, x, y, D); });
        break;
    case Code::ZGirt:
        perStud([&](int y) {
            canvas.SetPen(Black, 3);
            // A 3-pixel Z: a lip at the near face, 60 down that face, across the cavity at y + 60,
            // then 60 down the far face to a lip at y + 130.
            canvas.Polyline({{x + 17, y - 10},
                             {x, y},
                             {x, y + 60},
                             {x + D, y + 60},
                             {x + D, y + 120},
                             {x + D - 17, y + 130}});
            canvas.SetPen(Black);
        });
        break;
    case Code::ButterflyTie:
        ButterflyTie(canvas, x, 75, D);
        break;
    case Code::HeavySteelStud:
        perStud([&](int y) { SteelStud(canvas, x, y, D, 3); });
        break;
    case Code::TimberStudOnWashers:
        // Only in the first cavity; the triangle's base stands at x - 3 and its tip at x, against
        // the stud.
        if (c.Walk == 1)
            perStud([&](int y) {
                TimberStud(canvas, x, y, D);
                DrawFixingTriangle(canvas, 2, x - 3, y);
            });
        break;
    case Code::BondedInsulation:
        // Only in the first two cavities: a 10-pixel bonding strip 5 in from each heavy face, 50
        // tall for each stud.
        if (c.Walk <= 2)
            perStud([&](int y) {
                canvas.SetPen(Bonding, 10);
                if (c.HeavyBefore)
                    canvas.Line(x + 5, y, x + 5, y + 50);
                if (c.HeavyAfter)
                    canvas.Line(x + D - 5, y, x + D - 5, y + 50);
                canvas.SetPen(Black);
            });
        break;
    default: // none, double masonry and codes without a wall symbol
        break;
    }
}

void DrawLyingFrame(TRecordingCanvas& canvas, int code, const LyingCavityFrame& c)
{
    const int y = c.Top;
    const int D = c.Depth;
    const int J = c.JoistDepth;
    const int w = c.JoistWidth;
    auto perJoist = [&](auto draw) {
        for (int k = 0; k < JoistCount; ++k)
            draw(SupportPosition(code, k, c.StudSpacing));
    };
    switch (code) {
    case Code::None:
        // Without a code, joists are drawn only when nothing heavy lies above.
        if (!c.HeavyAbove)
            perJoist([&](int x) { CeilingJoist(canvas, x, y, J, c.JoistStyle, w); });
        break;
    case Code::Joists:
        perJoist([&](int x) { CeilingJoist(canvas, x, y, J, c.JoistStyle, w); });
        break;
    case Code::ResilientChannel:
    case Code::ResilientClip:
        perJoist([&](int x) {
            CeilingJoist(canvas, x + 2, y, J, c.JoistStyle, w);
            Channel(canvas, x, y, J, D);
        });
        break;
    case Code::SeparateJoists:
        perJoist([&](int x) {
            CeilingJoist(canvas, x, y, J, c.JoistStyle, w);
            CeilingJoist(canvas, x, y + D - 25, 25, c.JoistStyle, w);
        });
        break;
    case Code::RubberIsolationClip:
        perJoist([&](int x) { RubberIsolationClip(canvas, x, y, J, w, D); });
        break;
    case Code::ZGirt:
        perJoist([&](int x) {
            canvas.SetPen(Black, 2);
            // A 2-pixel Z: a lip, 30 along the top, down the full depth, 30 along the bottom and a
            // lip rising 8.
            canvas.Polyline(
                {{x - 8, y + 5}, {x, y}, {x + 30, y}, {x + 30, y + D}, {x + 60, y + D}, {x + 65, y + D - 8}});
            canvas.SetPen(Black);
        });
        break;
    case Code::FloatingFloorMount:
        perJoist([&](int x) { FloatingFloorMount(canvas, x, y, D, c.Background); });
        break;
    case Code::RimSystem:
        perJoist([&](int x) {
            canvas.SetPen(Black);
            canvas.SetBrush(Green);
            canvas.Rectangle(x, y, x + 25, y + D);
            canvas.SetBrush(White);
        });
        break;
    case Code::SuspendedGrid:
        canvas.SetPen(Black);
        canvas.SetBrush(LightGray);
        // One grid bar 18 tall, from x 50 to 1050, whose bottom is 9 above the cavity bottom; the
        // hangers stand at each joist's centre.
        canvas.Rectangle(50, y + D - 27, 1050, y + D - 9);
        canvas.SetBrush(White);
        perJoist([&](int x) { SuspendedGridHanger(canvas, x + w / 2, y, D); });
        break;
    case Code::SpringHanger:
        if (c.Walk <= 2)
            perJoist([&](int x) { SpringHanger(canvas, x, y, D, c.Background); });
        break;
    case Code::BattenAndRail:
        perJoist([&](int x) {
            // The joist starts 12 lower and is 12 shorter, so together with the black batten above
            // it fills depth J.
            CeilingJoist(canvas, x + 2, y + 12, J - 12, c.JoistStyle, w);
            Channel(canvas, x, y, J, D);
            canvas.SetPen(Black);
            canvas.SetBrush(Black);
            canvas.Rectangle(x + 2, y, x + 2 + w, y + 12);
            canvas.SetBrush(White);
        });
        break;
    case Code::PolystyreneCushion:
        // Drawn once across the element, not per joist, and only in the first two cavities.
        if (c.Walk <= 2)
            PolystyreneCushion(canvas, y, D);
        break;
    default:
        break;
    }
}
