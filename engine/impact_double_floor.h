#pragma once

// Impact sound under a floor with a ceiling: isolated, bridged by studs or
// joists, or hung on resilient links (connection codes 23 and 24), and the
// transmission paths from floor to ceiling these models share with the roofs.

#include "engine/connection_codes.h"
#include "engine/floor_records.h"
#include "engine/frequency_bands.h"
#include "engine/impact_sound.h"
#include "engine/panel_context.h"

void ImpactDoubleFloor(TFloorDoublePanel& r, const TImpactModelInputs& in);
// `bridge` is the bridge term x (m): a multiple of the stud spacing by connection kind.
void ImpactBridgedFloor(TFloorDoublePanel& r, const TImpactModelInputs& in, double bridge);
// `spacing` is the distance between the resilient links (m).
void ImpactFloorConnection23(TFloorDoublePanel& r, const TImpactModelInputs& in, double spacing);
void ImpactFloorConnection24(TFloorDoublePanel& r, const TImpactModelInputs& in, double spacing);

// Whether a floor/ceiling connection code has an impact sound model.
bool HasImpactModel(ConnectionCode connection);

// Runs the impact model of a floor and ceiling joined by `connection` with
// studs `studSpacing` apart. A code without a model
// clears ImpactLevel and raises EngineError, so that no earlier result is
// shown as this construction's.
void ImpactFloorWithConnection(TFloorDoublePanel& r, const TImpactModelInputs& in, ConnectionCode connection,
                               double studSpacing);

// Number of links `spacing` apart along a side of length `side`: a remainder of
// less than 0.3 of a spacing takes no further link.
double LinksAlongSide(double side, double spacing);

// −10·log10(m₁/(m₁ + m₂)) up to just above the mass–air–mass resonance.
void MassRatioTerm(const TFloorCeiling& fc, FinePoints& out);
// 2·m₁·m₂/(m₁ + m₂).
double ReducedSurfaceMass(const TFloorCeiling& fc);
// Mass–air–mass resonance of floor and ceiling (Hz), lower when the cavity's
// absorber is installed.
double JoistFrequencyFactor(const TFloorCeiling& fc);
// 2·343·b·√(f/a) per point.
void ConnectionRadiationTerm(FinePoints& out, double a, double b);
// Added insulation of the ceiling below the floor (dB per point); the ceiling
// leaf's panel model reads `context`. Without an installed absorber the
// cavity is taken as a porous layer.
void CeilingTransmission(const TFloorCeiling& fc, const TPanelContext& context, FinePoints& out);
// The same through a cavity treated as a porous layer.
void FloorCavityTransmission(const TFloorCeiling& fc, bool edgeDamping, FinePoints& out);
// Insulation of the structural path through studs or joists.
void BridgedConnectionTransmission(const TFloorCeiling& fc, FinePoints& out, double bridge);

// Coupling of floor and ceiling through one resilient link, from the two point mobilities.
void ConnectionCoupling23(const FinePoints& floorMobility, const FinePoints& ceilingMobility,
                          FinePoints& out);
void ConnectionCoupling24(const FinePoints& floorMobility, const FinePoints& ceilingMobility,
                          FinePoints& out);
