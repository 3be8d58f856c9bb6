#pragma once

// State of the floor, ceiling, joist and roof pages shared with the element dialogs and
// the calculation, and the laboratory rainfall table of the rain panel.

#include "engine/rain_records.h"

#include <array>

// Joist depths (m) of the first and second floor cavity as gathered from their fields,
// and the first read the way the field is typed (a whole number and a fraction allowed).
extern double FloorJoistDepth;
extern double FloorJoistDepth2;
extern double FloorJoistDepthCopy;

// The item of the ceiling-frame group last clicked.
extern int CeilingFrameItemIndex;
// Set once the first ceiling-frame group shows one of its joisted items (0 to 6); the joist
// dialog then lets the depth follow the air gap. Nothing clears it after start-up.
extern bool CeilingFrameChosen;

// One laboratory rain intensity: drops of one size falling at one speed.
struct TLaboratoryRainfall {
    double Velocity; // m/s
    double Diameter; // m
    double Rate;     // mm/h
};

// Moderate, intense, heavy and cloudburst laboratory rain.
inline constexpr std::array<TLaboratoryRainfall, 4> LaboratoryRainfallTable{{
    {2, 0.001, 4},
    {4, 0.002, 15},
    {7, 0.005, 40},
    {7, 0.007, 120},
}};

// Sets laboratory rain drops to an intensity of the table (clamped to 0..3).
void SetLaboratoryRainfall(TRainDrops& drops, int intensity);

// The highest natural rainfall rate the rain models take (mm/h).
inline constexpr double MaximumRainfallRate = 120;
