#pragma once

// The symbols of what bridges a cavity, shared by the main window's cross-section and
// the report's: studs, rails, clips and ties across a wall cavity; joists, channels,
// mounts and hangers in a lying one. Each draws one symbol at the position it is given,
// in the units of the canvas; the pictures choose where and how often.

#include "reports/section_canvas.h"

// --- Across a wall cavity: x is the near face, y the top of the symbol along the wall.

// A timber stud `length` across and 50 along, with both diagonals.
void DrawTimberStudSymbol(TSectionCanvas& canvas, int x, int y, int length);
// An open C `length` across and `height` along, its flanges towards the panels.
void DrawSteelStudSymbol(TSectionCanvas& canvas, int x, int y, int length, int height, int penWidth);
// A resilient rail whose far end e bears on the panel behind.
void DrawResilientRailSymbol(TSectionCanvas& canvas, int e, int y);
// A rubber isolation clip at the far end e of a stud: the stud's bar held in rubber by a
// bracket fixed to the panel behind.
void DrawIsolationClipSymbol(TSectionCanvas& canvas, int e, int y);
// Point connections: one gray line across the cavity.
void DrawPointConnectionSymbol(TSectionCanvas& canvas, int x, int y, int depth);
// An acoustic stud: a flange `leg` long at each face, joined by a web that dips along y.
void DrawAcousticStudSymbol(TSectionCanvas& canvas, int x, int y, int depth, int leg);
// A CH stud from x0 over `length`: its H holds the sheets it reaches back over.
void DrawCHStudSymbol(TSectionCanvas& canvas, int x0, int y, int length, int penWidth);
// A Z girt across the cavity.
void DrawZGirtWallSymbol(TSectionCanvas& canvas, int x, int y, int depth);
// A butterfly tie, its wings in both leaves.
void DrawButterflyTieSymbol(TSectionCanvas& canvas, int x, int y, int depth);
// Bonded insulation: a thick line at each heavy leaf's face.
void DrawBondedBoardSymbol(TSectionCanvas& canvas, int x, int y, int depth, bool heavyBefore,
                           bool heavyAfter);
// A fixing on washers: a triangle with its tip at (tip, y) and its base on x, 28 high.
void DrawFixingTriangleSymbol(TSectionCanvas& canvas, int tip, int x, int y);

// --- Over a roof.

// The outline of a rain drop hanging from (x, y), `divisor` times smaller than the
// largest drop (16 across, 36 long).
std::vector<DrawPoint> RainDropOutline(int x, int y, int divisor);

// --- In a lying cavity: y is the top of the cavity, depths run down.

// A joist of depth `depth` and width `width` in one of the four sections: 0 solid,
// 1 laminated veneer, 2 flanges with a metal web, 3 flanges with a board web.
void DrawJoistSymbol(TSectionCanvas& canvas, int x, int y, int depth, int kind, int width);
// A resilient channel under a joist of depth `joistDepth`, reaching down to `depth`.
void DrawResilientChannelSymbol(TSectionCanvas& canvas, int x, int y, int joistDepth, int depth,
                                int penWidth);
// The rubber isolation clip under a joist, centred on m, the cavity's underside at `bottom`.
void DrawJoistIsolationClipSymbol(TSectionCanvas& canvas, int m, int bottom);
// A Z girt down the cavity.
void DrawZGirtLyingSymbol(TSectionCanvas& canvas, int x, int y, int depth);
// A floating floor mount centred on x; `background` is the colour behind the picture.
void DrawFloatingFloorMountSymbol(TSectionCanvas& canvas, int x, int y, int depth, std::uint32_t background);
// A RIM mount from x.
void DrawRimMountSymbol(TSectionCanvas& canvas, int x, int y, int depth);
// A steel spring hanger centred on x.
void DrawSpringHangerSymbol(TSectionCanvas& canvas, int x, int y, int depth, std::uint32_t background);
// A hanger of a suspended grid on m, with its channel at the cavity's underside.
void DrawGridHangerSymbol(TSectionCanvas& canvas, int m, int y, int depth);
// The runner of a suspended grid from `left` to `right` near the cavity's underside.
void DrawGridRunnerSymbol(TSectionCanvas& canvas, int left, int right, int y, int depth);
// The black batten of a resilient batten and steel rail, from x over `width`.
void DrawBattenSymbol(TSectionCanvas& canvas, int x, int y, int width);
// A polystyrene cushion from `left` to `right` filled with rows of beads 10 across:
// `columns` + 1 beads a row, depth div 10 rows, no row begun at or beyond `lastRow`.
void DrawPolystyreneCushionSymbol(TSectionCanvas& canvas, int left, int right, int columns, int y, int depth,
                                  int lastRow);
