#pragma once

// How a floor leaf responds to a point force and how it radiates: loss factor,
// radiation efficiency, point mobility with joists and between joists, and the
// joists' own mobility. All arrays are on the fine frequency list.

#include "engine/construction_records.h"
#include "engine/floor_records.h"
#include "engine/frequency_bands.h"

// Raises EngineError unless the leaf has a positive finite surface mass,
// thickness, bending stiffness and critical frequency: the floor models divide by them.
void CheckFloorLeaf(const TFloor& floor);

// Loss factor per point, with or without damped edges; x is the critical
// frequency around which the plate's own damping hands over to the panel's.
void FloorLossFactorSpectrum(const TFloor& floor, bool edgeDamping, FinePoints& out, double x);

// Radiation efficiency per point of a leaf of perimeter U and area S.
void PanelRadiationSpectrum(const TFloor& floor, FinePoints& out, double U, double S, double fc);

// Radiation loss factor 809.48·σ/(m″·ω).
void FloorForceTerm(const TFloor& floor, FinePoints& out, double U, double S, double fc);

// Total loss factor: internal plus radiation.
void FloorResponseSum(const TFloor& floor, bool edgeDamping, FinePoints& out, double U, double S, double fc);

// Point mobility of the infinite plate, 1/(2.3·m″·c·t), in every point.
void FillPlateStiffnessTerm(const TFloor& floor, FinePoints& out, double x);

// Modal mobility of the plate between joists of the partition's floor length.
void FloorDampingTerm(const TFloor& floor, const TPartition& partition, const TJoist& joist, FinePoints& out,
                      double x);

// Frequency factor of plate mode (m, n) of a plate of sides a and b.
double WarburtonModeFactor(int m, int n, double b, double a);

// The point-mobility terms of a leaf on joists: the infinite plate, the joist (its bending
// wave speed refreshed) and the modes between joists.
struct TJoistedLeafTerms {
    FinePoints Plate{};
    FinePoints JoistMobility{};
    FinePoints Modal{};
};
TJoistedLeafTerms JoistedLeafTerms(const TFloor& floor, const TPartition& partition, TJoist& joist, double x);

// Frequency (Hz) of plate mode (k, k) of a leaf `thickness` thick with longitudinal wave
// speed cL, between joists `spacing` apart across a floor `floorLength` long.
double JoistBayModeFrequency(int k, double thickness, double cL, double floorLength, double spacing);

// The plate's mobility, the joist's where half a bending wave spans the joist spacing and
// the joist is the stiffer path; the last such point takes the mean of the two.
void PlateOrJoistMobility(const TJoistedLeafTerms& terms, const FinePoints& bendingSpeed, double spacing,
                          FinePoints& out);

// Real part of the point mobility of a leaf on `joist` in the floor of
// `partition`: the plate, the joist where half a bending wave spans the joist
// spacing, and the first plate modes between joists. Refreshes the joist's
// computed fields.
void FloorDrivingResponse(const TFloor& floor, const TPartition& partition, TJoist& joist, FinePoints& out,
                          double x);

double JoistSecondMomentSolid(const TJoist& joist);
double JoistSecondMomentIBeam(const TJoist& joist);

// Point mobility of a joist; fills its second moment, flexural rigidity and
// bending-wave speeds.
void CalcJoist(TJoist& joist, FinePoints& out);

// 1/(2·ρ·A·c_B) per point.
void JoistPointTerm(const FinePoints& bendingWaveSpeed, FinePoints& out, double area, double density);

// Resonance of a floating top layer (Hz).
double FloatingLayerResonance(const TFloor& floor);

// 1 up to the top layer's resonance, then falling 2/75 decades a point.
void FloatingLayerRolloff(const TFloor& floor, FinePoints& out);
