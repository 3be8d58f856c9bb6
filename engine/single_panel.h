#pragma once

// Airborne transmission loss of one panel on the fine frequency list: mass
// law below coincidence, resonant law above, the thick-plate, orthotropic,
// profiled and sandwich refinements, the finite-size correction, one oblique
// angle of incidence and the accuracy of the estimate.

#include "engine/construction_records.h"
#include "engine/frequency_bands.h"
#include "engine/panel_context.h"

// Fills all 121 points (point 0 stays 0 dB) from the panel's surface mass m,
// bending stiffness B and shear-wave speed cs (PanelMassStiffness), for the
// panel in the element and with the rib-model choice of `context`. Throws
// EngineError for a panel without mass or stiffness.
void SinglePanelTL(const TMultiLayer& panel, const TPanelContext& context, FinePoints& tl, double m, double B,
                   double cs);

// Adds the finite-size term of a partition to points 14 .. (point of fl) - 1
// when its SewellsCorrection is set; the loss factor takes its edge damping.
void FiniteSizeCorrection(const TMultiLayer& panel, const TPartition& partition, FinePoints& tl, double fl);

// Subtracts the dip of the dilatational resonance of the first layer's core.
void ApplyCoreResonanceDip(const TMultiLayer& panel, FinePoints& tl);

// Transmission loss at one angle of incidence theta (radians) of the panel in
// `partition` (its height, length and edge damping): fills points 1..100 and
// leaves the others alone.
void ObliqueIncidenceTL(const TMultiLayer& panel, const TPartition& partition, FinePoints& tl, double m,
                        double B, double cs, double theta);

// The term that bends a curve down towards the coincidence dip (dB, 0 at and above fc).
double CoincidenceApproachTerm(const TMultiLayer& panel, double f, bool edgeDamping);

// Expected accuracy of a single-panel prediction (dB).
double SinglePanelAccuracy(const TMultiLayer& panel);

// Radiation terms of the oblique-incidence model; k0l is the wavenumber times
// the characteristic length of the partition.
double StripRadiationEfficiency(double theta, double k0l);
double ShearCorrectedBendingSpeed(double f, double cs, double fs);
double AngularRadiationEfficiency(double theta, double k0l, double bendingSpeed);
// Radiation efficiency of a plate of sides a and b with critical frequency fc.
double RadiationEfficiency(double f, double fc, double a, double b);
