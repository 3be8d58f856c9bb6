#pragma once

// Fibrous absorbers (porous facings and cavity fill), the insertion loss of a
// facing, the cavity term of two leaves coupled through an absorber, and two
// resonance-dip helpers.

#include "engine/construction_records.h"
#include "engine/frequency_bands.h"
#include "engine/plain_complex.h"

#include <array>
#include <cstdint>

// A porous layer: flow resistivity (rayl/m), the four shape factors of the
// layer model (b normalises the characteristic impedance), thickness (m) and a flag.
struct TPorousLayer {
    double FlowResistivity = 0;
    double A = 1.0;
    double B = 1.0;
    double C = 1.0;
    double E = 1.0;
    double Thickness = 0;
    std::int16_t Flag = 0;
};

void MakePorousLayer(TPorousLayer& layer, std::int16_t flag, double flowResistivity, double a, double b,
                     double c, double e, double thickness);

// One complex value per one-third-octave band, indexed like `spectrum`.
using BandComplex = std::array<TCmplx, 28>;
// One complex value per point 1..120 of the fine list, point p at index p - 1.
using PointComplex = std::array<TCmplx, FinePointCount - 1>;

// Effective density and bulk modulus of a fibrous absorber at X = 1.2·f/σ.
TCmplx EffectiveDensityFibrousCmplx(double X);
TCmplx BulkModulusFibrousCmplx(double X);

// Normalised characteristic impedance Zc and propagation constant γ of the
// layer on bands 1..27, and on points 1..120.
void PorousLayerBandProperties(const TPorousLayer& layer, BandComplex& Zc, BandComplex& gamma);
void PorousLayerPointProperties(const TPorousLayer& layer, PointComplex& Zc, PointComplex& gamma);

// Loss (dB) of a wave entering a medium of normalised impedance z.
double ImpedanceMismatchLoss(TCmplx z);

// Insertion loss of a porous facing on bands 1..27 from the layer's band properties.
void FacingInsertionLoss(const BandComplex& Zc, const BandComplex& gamma, const TFacingMaterial& facing,
                         spectrum& IL);

// Adds the insertion loss of the facing to bands 50 Hz to 5 kHz of a TL spectrum.
void ApplyFacingMaterial(const TFacingMaterial& facing, spectrum& tl);

// Transmission term (dB) of leaves of surface masses m1 and m2 at frequency f
// coupled through a cavity of depth d filled with an absorber of propagation
// constant gamma.
double DoubleLeafCavityTL(TCmplx gamma, double f, double m1, double m2, double d);

// Depth (dB) of a mass-spring dip with damping ratio zeta at f, resonance f0.
double ResonanceDipDepth(double zeta, double f0, double f);
// Transmissibility (dB) of a core with loss factor eta at f, resonance f0.
double CoreResonanceTransmissibility(double eta, double f0, double f);
// Subtracts a dip around the resonance f0 from points up to 108 of a fine
// spectrum; its damping follows the resistance r and mass m as 1.55·√(r/m).
void SubtractResonanceDip(FinePoints& points, double r, double m, double f0);
