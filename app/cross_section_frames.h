#pragma once

// What bridges a cavity in the cross-section, by the cavity's connection code: studs,
// rails, clips and ties across a wall cavity, joists, channels, hangers and mounts in a
// lying one. The walk through the construction hands each cavity over with the sizes it
// has drawn it at; the symbols are repeated along the element at the stud or joist
// spacing (one pixel for two millimetres).

#include "app/cross_section_canvas.h"

#include <cstdint>

// Studs drawn along a wall cavity and joists along a lying one.
constexpr int WallStudCount = 13;
constexpr int JoistCount = 21;
// The width of a stud along the wall.
constexpr int StudWidth = 50;

struct WallCavityFrame {
    int Walk = 1;             // the first, second or third cavity of the wall
    int X = 0;                // its near face
    int Depth = 0;            // its depth as drawn
    double StudSpacing = 0;   // metres
    bool HeavyBefore = false; // the panel in front of the cavity is heavy
    bool HeavyAfter = false;  // the panel behind it is heavy
    int FirstCavityDepth = 0; // the first cavity's depth as drawn
    // The first two layers of panel 1 (linings × sheet thickness), which a CH stud reaches back over.
    int FirstLayersOfPanel1 = 0;
};

struct LyingCavityFrame {
    int Walk = 1;            // the first, second or third cavity of the lying construction
    int Top = 0;             // the bottom of the panel above
    int Depth = 0;           // the cavity's depth as drawn
    int JoistDepth = 0;      // as drawn
    int JoistWidth = 0;      // as drawn
    int JoistStyle = 0;      // 0 solid, 1 LVL, 2 Posi Joist, 3 engineered I joist
    double StudSpacing = 0;  // metres
    bool HeavyAbove = false; // the panel above the cavity is heavy
    std::uint32_t Background = 0;
};

// The symbols of `code` across a wall cavity; an unknown code draws nothing.
void DrawWallFrame(TRecordingCanvas& canvas, int code, const WallCavityFrame& cavity);
// The symbols of `code` in a lying cavity; an unknown code draws nothing.
void DrawLyingFrame(TRecordingCanvas& canvas, int code, const LyingCavityFrame& cavity);

// A fixing of a panel on washers: a triangle pointing into the cavity (kind 2, from its
// near face) or out of it (kind 3, at the panel behind it).
void DrawFixingTriangle(TRecordingCanvas& canvas, int kind, int x, int y);
