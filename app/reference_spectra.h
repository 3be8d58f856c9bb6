#pragma once

// The spectra the results chart and table show beside the prediction: the two stored
// comparison results and the ratings of the user's two reference spectra (the spectra
// themselves belong to the window's construction). Bands 50 Hz to 5 kHz are used; a band
// holding NoValue (-50) has no value and is neither drawn nor rated.

#include "engine/calculation_kinds.h"
#include "engine/frequency_bands.h"

#include <array>
#include <cstdint>

// A comparison that holds nothing: NoValue in every band 50 Hz to 5 kHz.
spectrum EmptyComparison();

// What a predicted spectrum's levels are. Curves of different quantities never share
// the chart's level axis.
enum class LevelQuantity : std::uint8_t {
    None,
    TransmissionLoss,
    ImpactLevel,
    RainIntensity,
    RainPower,
    RainPressure,
};

// The quantity of a result of calculation kind `kind`; a rain-noise result is the level
// `rainOutput` names (RainIntensityLevel, RainPowerLevel or RainPressureLevel).
LevelQuantity QuantityOf(CalcType kind, std::uint8_t rainOutput);

struct TReferenceSpectra {
    spectrum Comparison1 = EmptyComparison();
    spectrum Comparison2 = EmptyComparison();
    std::array<bool, 2> ComparisonSet{}; // comparison 1 and 2 stored
    // What each comparison holds: it is drawn only beside a result of the same quantity.
    std::array<LevelQuantity, 2> ComparisonQuantity{};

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
