#pragma once

// The standard tapping machine on a floor: the squared force its hammers
// inject, and the sound power the struck floor radiates.

#include "engine/construction_records.h"
#include "engine/floor_records.h"
#include "engine/frequency_bands.h"

#include <string>

// Mass of one hammer of the standard tapping machine (kg).
constexpr double TappingHammerMass = 0.5;

// Contact damping of the hammer on a surface of modulus E: 0.03·E/(1 − 0.3²).
double CoverDampingCoefficient(double E);
// The same for a surface whose modulus is scaled by α.
double CoverDampingCoefficientScaled(double alpha, double E);
// Impedance of the plate under the hammer: 2.3·ρ·t²·c_L.
double CoverSpringStiffness(double fc, double t, double rho);
double CoverSpringStiffness2(double fc, double t, double rho);

// The contact resonance of the hammer on the surface.
struct TCoverContact {
    double ResonanceFrequency = 0; // Hz
    // "UC" (under-critically damped) or "OC" (over-critically damped) followed by the frequency.
    std::string ResonanceText;
};

// Squared contact force per point for a surface of critical frequency fc,
// thickness t, density ρ, modulus E and anisotropy α, and the contact resonance.
TCoverContact ResilientCoverTransfer(FinePoints& out, double alpha, double fc, double t, double rho,
                                     double E);

// ResilientCoverTransfer for the top sheet of the floor leaf struck. A sheet
// without thickness, density or stiffness raises EngineError.
TCoverContact RunResilientCoverTransfer(const TFloor& floor, FinePoints& out);

// Mean-square velocity per point of a leaf of perimeter U and area S, in the
// floor of `partition`, struck by the tapping machine; `joist` carries the leaf
// (its computed fields are refreshed).
void BridgedFloorPower(const TFloor& floor, const TPartition& partition, TJoist& joist, FinePoints& out,
                       double U, double S);

// Power radiated at the impact points themselves.
void DirectFloorPower(const TFloor& floor, FinePoints& out);

// Total power radiated per point, normalised to 10 m² absorption.
void FloorCeilingRadiatedPower(const TFloor& floor, const TPartition& partition, TJoist& joist,
                               FinePoints& out, double U, double S);
