#pragma once

// Spectra the models leave beside the result for inspection; the results chart draws
// them. Bands as in `spectrum`; a model that has not run leaves zeros.

#include "engine/frequency_bands.h"

extern spectrum SigmaSpectrum;
extern spectrum ZbSpectrum;
// Transmission loss of the periodic-stud double-wall model, bands 50 Hz to 5 kHz
// (indices 4 to 24), filled on request.
extern spectrum Z2Spectrum;
extern spectrum RdeltaSpectrum;
extern spectrum ZbZ2Spectrum;
