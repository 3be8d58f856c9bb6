#pragma once

#include "engine/connection_codes.h"
#include "engine/frequency_bands.h"

#include <cstdint>

// Coupled-mass transfer of double and triple leaves on points 1 to 120 of
// FrequencyPoints. Point 0 of every output array is left as it was. Every level is
// relative to 10·log10(8·411.6²) dB.

// Leaves of surface masses m1, m2 (kg/m²) and critical frequencies fc1, fc2 (Hz), coupled
// by a spring of compliance Ct per unit area with resistance r, and bridged by N
// connections per unit length or area. Double timber studs and timber studs on point
// fixings are point connections, every other code line connections. Fills the airborne (cavity path) and
// bridge (structure-borne path) transmission losses.
void ConnectionTransmission(FinePoints& airborne, FinePoints& bridge, ConnectionCode connectionCode,
                            double m1, double m2, double Ct, double r, double fc1, double fc2, double N);

// Three leaves; Ct1, r1 couple leaves 1 and 2, Ct2, r2 leaves 2 and 3; N1 and N2 are the
// line-connection densities of the two cavities. Fills the airborne loss and the bridge
// losses through the connections of cavity 2, of cavity 1 and of both cavities.
void ConnectionTransmissionTriple(FinePoints& airborne, FinePoints& bridgeCavity2, FinePoints& bridgeCavity1,
                                  FinePoints& bridgeBoth, double m1, double m2, double m3, double Ct1,
                                  double Ct2, double r1, double r2, double fc1, double fc2, double fc3,
                                  double N1, double N2);
