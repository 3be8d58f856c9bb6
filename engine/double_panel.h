#pragma once

// Two leaves on either side of a cavity: the sound that crosses the cavity
// (mass-air-mass resonance, cavity absorption, standing waves above the cavity
// frequency) combined with the sound the studs and other connections carry.
// Also the polystyrene-cushion cavity, thickness, surface mass, accuracy of
// the estimate and the periodic-stud model run on request.

#include "engine/construction_records.h"
#include "engine/frequency_bands.h"
#include "engine/panel_context.h"

#include <array>

struct TConstruction;

// Fills points 1..120 of tl (point 0 is left as it was) for the construction
// in the element of `context`, and writes the construction's
// MassAirMassResonance, CavityFrequency and ConnectionPath. Throws EngineError
// when the construction cannot be calculated.
void DoublePanelTL(TDoublePanel& construction, const TPanelContext& context, FinePoints& tl);

// A cavity filled by a polystyrene cushion (connection code 30): the cushion is
// the spring between the leaves and damps them. Replaces points 1..120 and
// writes MassAirMassResonance and CavityFrequency; the leaves of the record are
// left as they are.
void DoublePanelCushionTL(TDoublePanel& construction, const TPanelContext& context, FinePoints& tl);

double DoublePanelThickness(const TDoublePanel& construction);
// The absorber counts whether or not it is installed; a cushion cavity counts its core.
double DoublePanelSurfaceMass(const TDoublePanel& construction);
// Expected accuracy of the prediction (dB) for a calculation of `kind`.
double DoublePanelAccuracy(const TDoublePanel& construction, CalcType kind);

// The periodic-stud model of the wall of `construction` (its first two panels
// and first cavity) for the chart: entries 0..10 are the bands 50 Hz to 500 Hz,
// the others 0. Raises EngineError when the model cannot be computed.
std::array<double, 21> RunBrunskog(const TConstruction& construction);
