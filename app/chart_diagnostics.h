#pragma once

// Spectra the results chart draws beside the prediction for inspection, in expert mode
// or on request. Bands as in `spectrum`; a curve no one has filled holds only zeros and is
// not drawn.

#include "engine/frequency_bands.h"

struct TDiagnosticSpectra {
    spectrum Sigma{};
    spectrum Zb{};
    // Transmission loss of the periodic-stud double-wall model, bands 50 Hz to 5 kHz
    // (indices 4 to 24), filled by the window's periodic-stud command.
    spectrum Z2{};
    spectrum Rdelta{};
    spectrum ZbZ2{};
};
