#pragma once

// The rain panel's laboratory rainfall table and its limit on natural rain.

#include "engine/rain_records.h"

#include <array>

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
