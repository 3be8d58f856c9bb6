#pragma once

#include "engine/complex_number.h"

// Bulk properties of a fibrous cavity absorber (Allard-Champoux), in the parameter
// X = 1.2·f/σ with σ the flow resistivity in Pa·s/m². X must be positive.

// Effective density, kg/m³.
TComplex EffectiveDensityFibrous(double X);
// Bulk modulus, Pa.
TComplex BulkModulusFibrous(double X);
// The modulus of BulkModulusFibrous(X); the double-panel model takes the cavity stiffness from it.
double BulkModulusFibrousAbs(double X);
// Attenuation constant of sound in the absorber, Np/m, for flow resistivity σ and frequency f (Hz).
double FibrousAttenuationConstant(double sigma, double f);
