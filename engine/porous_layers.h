#pragma once

// Fibrous absorbers (porous facings and cavity fill), the insertion loss of a
// facing, the cavity term of two leaves coupled through an absorber, and two
// resonance-dip helpers.

#include "engine/frequency_bands.h"

// Depth (dB) of a mass-spring dip with damping ratio zeta at f, resonance f0.
double ResonanceDipDepth(double zeta, double f0, double f);
// Transmissibility (dB) of a core with loss factor eta at f, resonance f0.
double CoreResonanceTransmissibility(double eta, double f0, double f);
// Subtracts a dip around the resonance f0 from points up to 108 of a fine
// spectrum; its damping follows the resistance r and mass m as 1.55·√(r/m).
void SubtractResonanceDip(FinePoints& points, double r, double m, double f0);
