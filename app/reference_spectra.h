#pragma once

// The spectra the results chart and table show beside the prediction: the two stored
// comparison results and the ratings of the user's two reference spectra (the spectra
// themselves belong to the window's construction). Bands 50 Hz to 5 kHz are used; a band
// holding NoValue (-50) has no value and is neither drawn nor rated.

#include "engine/frequency_bands.h"

#include <array>

extern spectrum Comparison1;
extern spectrum Comparison2;
extern std::array<bool, 2> ComparisonSet; // comparison 1 and 2 stored

extern int ReferenceRating; // the rating of the reference rated last
extern int ReferenceC1;
extern int ReferenceCtr1;
extern int ReferenceC2;
extern int ReferenceCtr2;
extern double ReferenceCI1;
extern double ReferenceCI2;

// Whether every band `first` to `last` (spectrum indices) holds a value.
bool HoldsValues(const spectrum& s, int first, int last);
