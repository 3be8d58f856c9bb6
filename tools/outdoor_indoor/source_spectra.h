#pragma once

// Standard source spectra: levels relative to an A-weighted level, which turn a typed
// dB(A) value into an incident level per band.

#include "tools/outdoor_indoor/outdoor_indoor_data.h"

#include <array>
#include <string_view>

inline constexpr int SourceSpectrumCount = 8;
inline constexpr int PinkSourceSpectrum = 6;
// The names as the list offers them, in its order.
extern const std::array<std::string_view, SourceSpectrumCount> SourceSpectrumNames;

// Relative levels: octaves 63 Hz to 4 kHz, and one-third octaves 50 Hz to 5 kHz.
extern const std::array<std::array<double, 7>, SourceSpectrumCount> OctaveSourceSpectra;
extern const std::array<std::array<double, 21>, SourceSpectrumCount> ThirdOctaveSourceSpectra;

struct TSourceLevels {
    spectrum Levels{};  // in the bands of the bandwidth (octaves at entries 2 to 8), 0 elsewhere
    double Overall = 0; // A-weighted
};

// `level` plus spectrum `choice` (0 to 7; any other choice: pink) in the bands of `bandwidth`.
TSourceLevels SourceLevels(double level, int choice, std::int32_t bandwidth);
