#pragma once

// The spectra the results chart and table show beside the prediction: the two stored
// comparison results and the ratings of the user's two reference spectra (the spectra
// themselves belong to the window's construction). Bands 50 Hz to 5 kHz are used; a band
// holding NoValue (-50) has no value and is neither drawn nor rated.

#include "engine/frequency_bands.h"

#include <array>

// A comparison that holds nothing: NoValue in every band 50 Hz to 5 kHz.
spectrum EmptyComparison();

struct TReferenceSpectra {
    spectrum Comparison1 = EmptyComparison();
    spectrum Comparison2 = EmptyComparison();
    std::array<bool, 2> ComparisonSet{}; // comparison 1 and 2 stored

    int ReferenceRating = 0; // the rating of the reference rated last
    int ReferenceC1 = 0;
    int ReferenceCtr1 = 0;
    int ReferenceC2 = 0;
    int ReferenceCtr2 = 0;
    double ReferenceCI1 = 0;
    double ReferenceCI2 = 0;
};

// Whether every band `first` to `last` (spectrum indices) holds a value.
bool HoldsValues(const spectrum& s, int first, int last);
