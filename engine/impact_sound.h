#pragma once

// Normalised impact sound level under a floor struck by the standard tapping
// machine. Every model leaves its result in `ImpactLevel` of the record it is
// given, less the improvement of the covering in use.

#include "engine/construction_records.h"
#include "engine/floor_records.h"
#include "engine/frequency_bands.h"
#include "engine/panel_context.h"

// What the impact models read beside the floor/ceiling record, and the joist they work on.
struct TImpactModelInputs {
    // The floor's length and width, Sewell's correction and edge damping; the ceiling's panel model.
    const TPanelContext& Context;
    // The joist under the floor: its computed fields are refreshed.
    TJoist& Joist;
    // The improvement of the covering in use, subtracted from the level.
    const spectrum& CoverDeltaL;
};

// Assembles the floor/ceiling record from the partition's floor size, the two
// panels and the cavity. The stud spacing is not used.
void BuildFloorDoublePanel(TFloorDoublePanel& r, const TPartition& partition, const TMultiLayer& floorPanel,
                           const TMultiLayer& ceilingPanel, double studSpacing, double cavityDepth,
                           const TCavity& cavity);

// A floor without a ceiling.
void ImpactSingleFloor(TFloorDoublePanel& r, const TImpactModelInputs& in);

// Sewell's finite-size correction of the floor, added to out (dB per point).
void FloorFiniteSizeCorrection(const TFloorDoublePanel& r, const TPartition& partition, FinePoints& out);

// Sound power level (dB re 1 pW) of a power in watts.
double ImpactPowerLevel(double power);

// The common ending of the models: ImpactLevel from a level per point (bands
// 25 Hz to 5 kHz, the others 0), less the covering's improvement in all bands.
// A level that is not a finite number clears ImpactLevel and raises EngineError.
void SetImpactLevel(TFloorDoublePanel& r, const FinePoints& level, const spectrum& coverDeltaL);

// Runs `model`; when it fails, ImpactLevel is cleared before the error goes on,
// so that no earlier result stands for this construction.
template <typename Model> void ClearLevelOnError(TFloorDoublePanel& r, Model model)
{
    try {
        model();
    } catch (...) {
        r.ImpactLevel.fill(0);
        throw;
    }
}
