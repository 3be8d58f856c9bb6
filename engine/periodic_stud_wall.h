#pragma once

// Double wall whose leaves are joined by studs at a fixed spacing: each leaf
// is expanded in five space harmonics of the stud spacing, the air of a stud
// bay in three cross modes, and the stud is a beam coupled to both leaves by a
// stiff spring. For each direction of incidence an 8 × 8 complex system gives
// the stud-line and cavity-mode amplitudes, then the power the second leaf
// radiates; the power is averaged over a fixed grid of directions.

#include "engine/construction_records.h"
#include "engine/undefuzzed_complex.h"

#include <array>
#include <span>

constexpr int PeriodicStudResultCount = 20;
constexpr int PeriodicStudBandCount = 11;

// The model of a wall whose leaves are `panel1` and `panel2` (the first sheet of
// each: Young's modulus and thickness of the first leaf's, the surface masses of
// both), `depth` apart on studs `studSpacing` apart. Returns the transmission
// loss of the bands 50 Hz .. 500 Hz in entries 0..10; entries 11..19 are 0. The
// model computes without defuzzing, as its coupling sums were fitted. A depth or
// spacing that is not positive, or a division by zero outside the coupling sums,
// raises EngineError.
std::array<double, PeriodicStudResultCount>
BrunskogDoubleWall(const TMultiLayer& panel1, const TMultiLayer& panel2, double depth, double studSpacing);

// Coupling sums over the space harmonics with wavenumbers k and leaf
// impedances Z, for cavity mode m and stud spacing l. A term whose division is
// refused counts as 0.
// Σ i·kₙ·(1 − (−1)ᵐ·e^{i kₙ l}) / ((kₙ² − (mπ/l)²)·Zₙ)
TUndefuzzedComplex BrunskogHarmonicSumA(std::span<const double> k, std::span<const TUndefuzzedComplex> Z,
                                        int m, double l);
// Σ i·kₙ·(1 − (−1)ᵐ·e^{−i kₙ l}) / (((mπ/l)² − (2π(n − 2)/l + k0·sinθ·cosφ)²)·Zₙ)
TUndefuzzedComplex BrunskogHarmonicSumB(std::span<const double> k, std::span<const TUndefuzzedComplex> Z,
                                        double m, double sinTheta, double cosPhi, double k0, double l);
// Σ [i·kₙ·(1 − (−1)ᵐ·e^{−i kₙ l}) / (((mπ/l)² − kₙ²)·Zₙ)]·[i·kₙ·(1 − (−1)ʲ·e^{i kₙ l}) / (kₙ² − (jπ/l)²)]
TUndefuzzedComplex BrunskogHarmonicSumC(std::span<const double> k, std::span<const TUndefuzzedComplex> Z,
                                        int j, double m, double l);
