#pragma once

// The reduction of impact sound level (ΔL per one-third-octave band) that a
// floor covering gives, computed from its properties, and its single-number
// rating against the reference heavyweight floor.

#include "engine/construction_records.h"
#include "engine/floor_records.h"
#include "engine/frequency_bands.h"

#include <cstdint>
#include <string>

// Impact level of the reference heavyweight floor (100 Hz to 3150 Hz; 0 elsewhere).
extern const spectrum ReferenceFloorLevels;

// Computes the covering's CalculatedDeltaL, DynamicStiffness, ResonanceFrequency
// and reference floor, for a floor of the partition's floor length and edge
// damping. It works with a copy of `joist` (the width kept) set up as its own
// placeholder joist. DeltaL is the caller's to choose.
void CalcFloorCoverImprovement(TFloorCover& cover, const TJoist& joist, const TPartition& partition);
// The same for a floor of length `floorLength` (m) on `joist`, its edges not damped.
void CalcFloorCoverImprovement(TFloorCover& cover, const TJoist& joist, double floorLength);

// Whether the covering carries a measured improvement; one calculated from its properties
// stores none (every band 0).
bool HasMeasuredImprovement(const TFloorCover& cover);

// Resonance frequency (Hz) of the covering on the floor; each stores
// DynamicStiffness and ResonanceFrequency.
double CoverResonanceSingle(TFloorCover& cover);
double CoverResonanceLayered(TFloorCover& cover);
double CoverResonanceOnUnderlay(TFloorCover& cover);

// ΔL of a single resilient layer, of a resilient covering on a resilient
// underlay, and of a hard covering floating on an underlay.
void CoverImprovementSingleLayer(TFloorCover& cover, spectrum& out);
void CoverImprovementLayered(TFloorCover& cover, spectrum& out);
void CoverImprovementOnUnderlay(TFloorCover& cover, const TPartition& partition, TJoist& joist,
                                spectrum& out);

// Magnitude of the force transfer through an underlay of loss factor η under a
// covering of thickness t and density ρ resonating at f0, on `floor` of the
// partition's floor length carried by `joist`.
void UnderlayTransfer(const TFloor& floor, const TPartition& partition, TJoist& joist, FinePoints& out,
                      double t, double rho, double eta, double f0);

// Rating kinds of FloorCoverRatingText.
constexpr std::uint8_t DeltaIICRatingKind = 2;
constexpr std::uint8_t DeltaLwRatingKind = 3;

// ΔIIC (kind 2) or ΔLw (kind 3) of an improvement; any other kind gives 0.
int FloorCoverRatingText(std::uint8_t kind, const spectrum& deltaL);
// The label of a covering's rating, e.g. "ΔLw  22"; empty for any other kind.
std::string FloorCoverRatingCaption(std::uint8_t kind, int rating);
