#pragma once

// Records of rain on roofs: the roof and roof-with-ceiling constructions the
// rain models work on, the rain settings of a project and the working record
// of one kind of rain.

#include "engine/floor_records.h"
#include "engine/frequency_bands.h"

#include <cstdint>

// One leaf of a roof with what the last rain calculation left in it, per fine point.
struct TRoof {
    TFloor Floor;                 // only its Panel is used
    FinePoints VelocitySquared{}; // mean-square velocity: InputPower/DampingTerm
    FinePoints InputPowerCopy{};
    FinePoints InputPower{};    // power the rain feeds in (W)
    FinePoints DampingTerm{};   // m″·η·ω·A: power lost per unit mean-square velocity
    FinePoints RadiationTerm{}; // 404.74·σ·A: power radiated per unit mean-square velocity
};

// A roof, the ceiling below it, and both seen as a floor/ceiling for the ceiling paths.
struct TRoofDoublePanel {
    TRoof Roof;
    TRoof Ceiling;
    TFloorDoublePanel FloorDoublePanel;
    double Area = 0;      // m²
    double Perimeter = 0; // m
};

// The kinds of rain.
constexpr std::uint8_t NaturalRain = 0;    // drop sizes spread by the rainfall rate
constexpr std::uint8_t LaboratoryRain = 1; // drops of one size at one of four intensities
constexpr std::uint8_t ArtificialRain = 2; // the fixed rain of 5.8 mm drops

// The quantities a rain result can be given as.
constexpr std::uint8_t RainIntensityLevel = 0;
constexpr std::uint8_t RainPowerLevel = 2;
constexpr std::uint8_t RainPressureLevel = 3;

// The rain settings of the current project.
struct TRainFallParameters {
    bool RainHasCeiling = false;
    bool ISORainHasCeiling = false;    // stored with the project, read by nothing else
    double RainfallRate = 0;           // natural rain, mm/h
    std::int32_t ISORainIntensity = 0; // laboratory intensity 0..3
    std::uint8_t TypeOfRain = NaturalRain;
    std::uint8_t RainOutPut = RainPowerLevel;
    double CustomRainArea = 0;       // m², wetted area of laboratory rain for RainAreaChoice 2
    std::uint8_t RainAreaChoice = 0; // 0 the laboratory's 1.625 m², 1 the roof, 2 CustomRainArea
};

// The working record of one kind of rain.
struct TRainDrops {
    double Velocity = 0;       // m/s
    double Diameter = 0;       // m; natural rain: the largest diameter taken into account
    double Rate = 0;           // mm/h
    double DropsPerSecond = 0; // on the wetted area; natural rain: of the current diameter class
    double DiameterStep = 0;   // mm
    double Area = 0;           // wetted area, m²
};

// RainHasCeiling off, 40 mm/h, intensity 2, natural rain; the rest is kept.
void InitRainFallParameters(TRainFallParameters& rain);
