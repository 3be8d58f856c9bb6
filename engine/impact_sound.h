#pragma once

// Normalised impact sound level under a floor struck by the standard tapping
// machine: a single floor, a floor with an isolated ceiling, a floor and
// ceiling bridged by studs or joists, and two resilient links (connection codes
// 23 and 24). Each model leaves its result in `ImpactLevel` of the record,
// less the improvement of the covering in use (CurrentFloorCover).

#include "engine/construction_records.h"
#include "engine/floor_records.h"
#include "engine/frequency_bands.h"

// Assembles the floor/ceiling record from the partition's floor size, the two
// panels and the cavity. The stud spacing is not used.
void BuildFloorDoublePanel(TFloorDoublePanel& r, const TMultiLayer& floorPanel, const TMultiLayer& ceilingPanel,
                           double studSpacing, double cavityDepth, const TCavity& cavity);

void ImpactSingleFloor(TFloorDoublePanel& r);
void ImpactDoubleFloor(TFloorDoublePanel& r);
// `bridge` is the bridge term x (m): a multiple of the stud spacing by connection kind.
void ImpactBridgedFloor(TFloorDoublePanel& r, double bridge);
// `spacing` is the distance between the resilient links (m).
void ImpactFloorConnection23(TFloorDoublePanel& r, double spacing);
void ImpactFloorConnection24(TFloorDoublePanel& r, double spacing);

// Whether a floor/ceiling connection code has an impact sound model.
bool HasImpactModel(int connectionCode);

// Runs the impact model of a floor with a ceiling joined by the connection
// `connectionCode` with studs `studSpacing` apart. A code without a model
// clears ImpactLevel and raises EngineError, so that no earlier result is
// shown as this construction's.
void ImpactFloorWithConnection(TFloorDoublePanel& r, int connectionCode, double studSpacing);

// Sewell's finite-size correction of the floor, added to out (dB per point).
void FloorFiniteSizeCorrection(const TFloorDoublePanel& r, const TPartition& partition, FinePoints& out);

// −10·log10(m₁/(m₁ + m₂)) up to just above the mass–air–mass resonance.
void MassRatioTerm(const TFloorCeiling& fc, FinePoints& out);
// 2·m₁·m₂/(m₁ + m₂).
double ReducedSurfaceMass(const TFloorCeiling& fc);
// Mass–air–mass resonance of floor and ceiling (Hz).
double JoistFrequencyFactor(const TFloorCeiling& fc);
// 2·343·b·√(f/a) per point.
void ConnectionRadiationTerm(FinePoints& out, double a, double b);
// Added insulation of the ceiling below the floor (dB per point).
void CeilingTransmission(const TFloorCeiling& fc, FinePoints& out);
// The same through a cavity treated as a porous layer.
void FloorCavityTransmission(const TFloorCeiling& fc, FinePoints& out);
// Insulation of the structural path through studs or joists.
void BridgedConnectionTransmission(const TFloorCeiling& fc, FinePoints& out, double bridge);

void FloorCoupling23(const TFloorCeiling& fc, FinePoints& out);
void FloorCoupling24(const TFloorCeiling& fc, FinePoints& out);
// Coupling of floor and ceiling through one resilient link, from the two point mobilities.
void ConnectionCoupling23(const FinePoints& floorMobility, const FinePoints& ceilingMobility, FinePoints& out);
void ConnectionCoupling24(const FinePoints& floorMobility, const FinePoints& ceilingMobility, FinePoints& out);
// Insulation of the path through N resilient links per m².
void FloorCeilingTransmission23(const TFloorCeiling& fc, FinePoints& out, double linksPerArea);
void FloorCeilingTransmission24(const TFloorCeiling& fc, FinePoints& out, double linksPerArea);
