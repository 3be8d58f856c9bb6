#pragma once

// Three leaves and two cavities: three masses on two air springs with their
// two resonances, the cavity absorption above the upper one and the bridge
// paths of the connections in each cavity. Also the polystyrene cushion in
// the first cavity, the improvement over the first leaf alone, thickness,
// surface mass and the accuracy of the estimate.

#include "engine/construction_records.h"
#include "engine/frequency_bands.h"
#include "engine/panel_context.h"

// Fills points 1..120 of tl (point 0 is left as it was) for the construction
// in the element of `context`, and writes the two resonances, the two cavity
// frequencies and the two connection-path flags of the construction. Throws
// EngineError when it cannot be calculated.
void TriplePanelTL(TTriplePanel& construction, const TPanelContext& context, FinePoints& tl);

// The first cavity filled by a polystyrene cushion (connection code 30).
// Replaces points 1..120 and writes the same record fields.
void TriplePanelCushionTL(TTriplePanel& construction, const TPanelContext& context, FinePoints& tl);

// For bands 1..24 (25 Hz .. 5 kHz): the one-third-octave TL of the triple
// panel less that of its first panel alone. The other bands are left as they are.
void TriplePanelImprovement(const TTriplePanel& construction, const TPanelContext& context,
                            spectrum& improvement);

double TriplePanelThickness(const TTriplePanel& construction);
// Both cavity absorbers count whether or not they are installed.
double TriplePanelSurfaceMass(const TTriplePanel& construction);
// Expected accuracy of the prediction (dB) for a calculation of `kind`.
double TriplePanelAccuracy(const TTriplePanel& construction, CalcType kind);
