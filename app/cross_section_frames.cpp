#include "app/cross_section_frames.h"

#include "reports/section_scale.h"

#include "reports/section_symbols.h"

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
    DrawTimberStudSymbol(canvas, x, y, length);
}

void SteelStud(TRecordingCanvas& canvas, int x, int y, int length, int penWidth)
{
    DrawSteelStudSymbol(canvas, x, y, length, StudWidth, penWidth);
}

void CeilingJoist(TRecordingCanvas& canvas, int x, int y, int J, int style, int w)
{
    DrawJoistSymbol(canvas, x, y, J, style, w);
}

// A resilient channel under a joist of depth J, in a cavity drawn D deep.
void Channel(TRecordingCanvas& canvas, int x, int y, int J, int D)
{
    DrawResilientChannelSymbol(canvas, x, y, J, D, 1);
}

// --- Wall symbols --------------------------------------------------------------------

void AcousticStud(TRecordingCanvas& canvas, int x, int y, int D)
{
    DrawAcousticStudSymbol(canvas, x, y, D, std::max(75, D / 2));
}

// A stud reaching back over the first two layers of panel 1, its H holding them.
void CHStud(TRecordingCanvas& canvas, int x, int y, int D, int reach)
{
    DrawCHStudSymbol(canvas, x - reach, y, D + reach, 2);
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
        stud(c.X, 60 + k * spacing, c.Depth - 50);
        stud(c.X + 50, 60 + Pixels((k + 0.5) * c.StudSpacing, 500), c.Depth - 50);
    }
}

// Two rows of studs, each against one panel; in the first two cavities a row stands only
// against a light panel.
template <typename Stud> void DoubleStuds(const WallCavityFrame& c, int spacing, Stud stud)
{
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

void RubberIsolationClip(TRecordingCanvas& canvas, int x, int y, int J, int w, int D)
{
    CeilingJoist(canvas, x, y, J, 0, w);
    DrawJoistIsolationClipSymbol(canvas, x + w / 2, y + D);
}

void PolystyreneCushion(TRecordingCanvas& canvas, int y, int D)
{
    DrawPolystyreneCushionSymbol(canvas, 50, 1650, 160, y, D, PictureExtent);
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
    const int along = repeated ? k * Pixels(spacing, 500) : Pixels(k * spacing, 500);
    return 50 + along + SupportOffset(code);
}

} // namespace

void DrawFixingTriangle(TRecordingCanvas& canvas, int kind, int x, int y)
{
    DrawFixingTriangleSymbol(canvas, kind == 2 ? x + 3 : x - 3, x, y + 25);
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
            DrawResilientRailSymbol(canvas, x + D, y);
        });
        break;
    case Code::SteelStud:
        perStud([&](int y) { SteelStud(canvas, x, y, D, 2); });
        break;
    case Code::PointConnections:
        perStud([&](int y) { DrawPointConnectionSymbol(canvas, x, y, D); });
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
            const int y = 75 + Pixels(k * c.StudSpacing, 500);
            if (code == Code::IsolationClipTimber)
                TimberStud(canvas, x, y, D - 35);
            else
                SteelStud(canvas, x, y, D - 35, 2);
            DrawIsolationClipSymbol(canvas, x + D, y);
        }
        break;
    case Code::StaggeredSteelStud:
        StaggeredStuds(c, s, steel);
        break;
    case Code::CHStud:
        perStud([&](int y) { CHStud(canvas, x, y, D, c.FirstLayersOfPanel1); });
        break;
    case Code::SteelStudResilientRail:
        perStud([&](int y) {
            SteelStud(canvas, x, y, D - 12, 2);
            DrawResilientRailSymbol(canvas, x + D, y);
        });
        break;
    case Code::AcousticStud:
        perStud([&](int y) { AcousticStud(canvas, x, y, D); });
        break;
    case Code::ZGirt:
        perStud([&](int y) { DrawZGirtWallSymbol(canvas, x, y, D); });
        break;
    case Code::ButterflyTie:
        DrawButterflyTieSymbol(canvas, x, 75, D);
        break;
    case Code::HeavySteelStud:
        perStud([&](int y) { SteelStud(canvas, x, y, D, 3); });
        break;
    case Code::TimberStudOnWashers:
        if (c.Walk == 1)
            perStud([&](int y) {
                TimberStud(canvas, x, y, D);
                DrawFixingTriangle(canvas, 2, x - 3, y);
            });
        break;
    case Code::BondedInsulation:
        if (c.Walk <= 2)
            perStud([&](int y) { DrawBondedBoardSymbol(canvas, x, y, D, c.HeavyBefore, c.HeavyAfter); });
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
        perJoist([&](int x) { DrawZGirtLyingSymbol(canvas, x, y, D); });
        break;
    case Code::FloatingFloorMount:
        perJoist([&](int x) { DrawFloatingFloorMountSymbol(canvas, x, y, D, c.Background); });
        break;
    case Code::RimSystem:
        perJoist([&](int x) { DrawRimMountSymbol(canvas, x, y, D); });
        break;
    case Code::SuspendedGrid:
        DrawGridRunnerSymbol(canvas, 50, 1050, y, D);
        perJoist([&](int x) { DrawGridHangerSymbol(canvas, x + w / 2, y, D); });
        break;
    case Code::SpringHanger:
        if (c.Walk <= 2)
            perJoist([&](int x) { DrawSpringHangerSymbol(canvas, x, y, D, c.Background); });
        break;
    case Code::BattenAndRail:
        perJoist([&](int x) {
            CeilingJoist(canvas, x + 2, y + 12, J - 12, c.JoistStyle, w);
            Channel(canvas, x, y, J, D);
            DrawBattenSymbol(canvas, x, y, w);
        });
        break;
    case Code::PolystyreneCushion:
        if (c.Walk <= 2)
            PolystyreneCushion(canvas, y, D);
        break;
    default:
        break;
    }
}
