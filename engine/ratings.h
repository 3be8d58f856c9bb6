#pragma once

#include "engine/frequency_bands.h"

// Single-number ratings of airborne and impact sound insulation (ISO 717-1/-2,
// ASTM E413, E1332, E989) and A-weighted levels. Every routine reads only the
// spectrum it is given, allocates nothing and throws EngineError when a band it
// reads is not a finite number. Results come back through the output arguments.

// Frequency ranges of the adaptation terms C and Ctr, with the label shown for each.
inline constexpr int AirborneRangeCount = 5;
extern const std::array<std::string_view, AirborneRangeCount> AirborneRangeLabels;

// Rw, C and Ctr from one-third-octave bands; `rangeType` 0..4 picks the C/Ctr range.
// `deviation` tells whether a single band fell more than 8 dB below the reference.
void AirborneRatings(const spectrum& tl, int rangeType, int& rw, int& c, int& ctr, bool& deviation);
// The same from octave bands.
void AirborneRatingsOct(const OctSpectrum& tl, int rangeType, int& rw, int& c, int& ctr, bool& deviation);

void STCRating(const spectrum& tl, int& stc);
// `deviation`: a band fell more than 8 dB below the contour, which ended the fit.
void STCRatingWithFlag(const spectrum& tl, int& stc, bool& deviation);
void OITCRating(const spectrum& tl, int& oitc);
// A-weighted level differences for a pink and a traffic noise source; `k` is added
// to every band of the transmission loss (the receiving-room correction).
void DnTARatings(const spectrum& tl, double k, int& pink, int& traffic);

void LnwRating(const spectrum& impact, int& lnw);
// `range` 0: 100 Hz to 2.5 kHz, 1: 50 Hz to 2.5 kHz. Not rounded.
void CIRating(const spectrum& impact, int lnw, int range, double& ci);
void IICRating(const spectrum& impact, int& iic);
void IICRatingWithFlag(const spectrum& impact, int& iic, bool& deviation);

// Energy sum of the A-weighted bands; bands that hold exactly 0 are left out,
// and a spectrum with nothing to sum gives 0.
void AWeightedLevelOct(const OctSpectrum& levels, double& level);
void AWeightedLevel(const spectrum& levels, double& level);

// Analytic A-weighting in dB at frequency f (Hz, positive).
double AWeighting(double f);
// sqrt(a² + b²), formed directly.
double Hypot(double a, double b);
