#pragma once

#include "engine/frequency_bands.h"

#include <string_view>

// Background-noise ratings of an octave spectrum (PNC, NC, NR) and the curve that
// belongs to a rating. The curves fill the nine octaves 31.5 Hz to 8 kHz (indices
// 1 to 9); the 16 Hz and 16 kHz entries hold 0. Nothing here allocates, and a
// band that is not a finite number raises EngineError.

// `inRange` is false when the spectrum lies below PNC-15 or above PNC-65; the
// rating is then held at that limit.
void PNCRating(const OctSpectrum& levels, double& rating, bool& inRange);
void NCRating(const OctSpectrum& levels, double& rating, bool& inRange);
// Not limited; `inRange` is always true.
void NRRating(const OctSpectrum& levels, double& rating, bool& inRange);

void PNCCurve(double rating, OctSpectrum& curve);
void NCCurve(double rating, OctSpectrum& curve);
void NRCurve(double rating, OctSpectrum& curve);

// The criterion a rating mode names: its name, its rating and its curve.
struct TNoiseCriterion {
    std::string_view Name;
    void (*Rating)(const OctSpectrum& levels, double& rating, bool& inRange);
    void (*Curve)(double rating, OctSpectrum& curve);
};
// NC for RatingModeNC, PNC for RatingModePNC, NR for any other mode.
const TNoiseCriterion& NoiseCriterionOf(int ratingMode);
