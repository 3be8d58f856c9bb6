#pragma once

// Small formulas shared by the floor, covering and roof models. Thicknesses in
// m; 343 m/s is the speed of sound throughout these models.

#include "engine/frequency_bands.h"

// 343²/(1.8·c·t), divided by 0.7 for a thick plate (t > 0.1 m). With c the
// longitudinal wave speed this is the critical frequency; the expression is
// symmetric, so with c a critical frequency it gives the longitudinal speed.
double CriticalFrequencyFromWaveSpeed(double t, double c);

// Longitudinal wave speed √(12·B/(ρ·t³)) of a plate of bending stiffness B per
// unit width; divided by 0.7 for a thick plate.
double MassStiffnessRatio(double t, double rho, double B);

// √((1 − ν)/2)·x: with x a longitudinal wave speed, the shear wave speed.
double ShearSpeedFromPoisson(double nu, double x);

// Bending-wave speed per point, limited by the shear wave speed:
// (1/c_B³ + 1/c_S³)^(−1/3).
void EffectiveBendingSpeed(FinePoints& out, double nu, double t, double rho, double B);

// The band nearest to f (1..27), where FrequencyToBandIndex truncates.
int FrequencyToBandIndexRounded(double f);

// 3.9 times the width of a twelfth-octave band around each point.
void PointBandwidthFactor(FinePoints& out);
