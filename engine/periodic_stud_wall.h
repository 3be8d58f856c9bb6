#pragma once

// Double wall whose leaves are joined by studs at a fixed spacing: each leaf
// is expanded in five space harmonics of the stud spacing, the air of a stud
// bay in three cross modes, and the stud is a beam coupled to both leaves by a
// stiff spring. For each direction of incidence an 8 × 8 complex system gives
// the stud-line and cavity-mode amplitudes, then the power the second leaf
// radiates; the power is averaged over a fixed grid of directions.

#include "engine/complex_number.h"

#include <array>
#include <span>

constexpr int PeriodicStudResultCount = 20;
constexpr int PeriodicStudBandCount = 11;

// Transmission loss of the bands 50 Hz .. 500 Hz in entries 0..10; entries
// 11..19 stay 0. Kept between runs.
extern std::array<double, PeriodicStudResultCount> PeriodicStudTL;

// Reads the first layers of DoublePanels[0] (Young's modulus and thickness of
// the first leaf's sheet, the surface masses of both sheets) and the depth
// and stud spacing of Cavities[0]; fills PeriodicStudTL[0..10]. Switches the
// defuzzing of complex values off for the rest of the run. A division by zero
// outside the coupling sums ends the run with EngineError, the bands written
// before are kept.
void BrunskogDoubleWall();

// Coupling sums over the space harmonics with wavenumbers k and leaf
// impedances Z, for cavity mode m and stud spacing l. A term whose division is
// refused counts as 0.
// Σ i·kₙ·(1 − (−1)ᵐ·e^{i kₙ l}) / ((kₙ² − (mπ/l)²)·Zₙ)
TComplex BrunskogHarmonicSumA(std::span<const double> k, std::span<const TComplex> Z, int m, double l);
// Σ i·kₙ·(1 − (−1)ᵐ·e^{−i kₙ l}) / (((mπ/l)² − (2π(n − 2)/l + k0·sinθ·cosφ)²)·Zₙ)
TComplex BrunskogHarmonicSumB(std::span<const double> k, std::span<const TComplex> Z, double m,
                              double sinTheta, double cosPhi, double k0, double l);
// Σ [i·kₙ·(1 − (−1)ᵐ·e^{−i kₙ l}) / (((mπ/l)² − kₙ²)·Zₙ)]·[i·kₙ·(1 − (−1)ʲ·e^{i kₙ l}) / (kₙ² − (jπ/l)²)]
TComplex BrunskogHarmonicSumC(std::span<const double> k, std::span<const TComplex> Z, int j, double m,
                              double l);
