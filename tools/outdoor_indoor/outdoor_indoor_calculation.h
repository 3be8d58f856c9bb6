#pragma once

// The outdoor-to-indoor calculation (EN 12354-3): the composite transmission loss of the
// facade, the reverberant room level, the level normalised to 0.5 s, the standardized
// level difference D2m,nT and single numbers by a criterion (A-weighted level, NC, PNC or
// NR), per band of the calculation's bandwidth.

#include "tools/outdoor_indoor/outdoor_indoor_data.h"

#include <cstdint>
#include <span>

// Criteria of the single numbers, as the program's noise-criterion setting numbers them.
inline constexpr std::uint8_t CriterionAWeighted = 4;
inline constexpr std::uint8_t CriterionNC = 5;
inline constexpr std::uint8_t CriterionPNC = 6;
inline constexpr std::uint8_t CriterionNR = 7;

// What the calculation finds beside the spectra it writes into the calculation.
struct TOutdoorIndoorResults {
    double TotalArea = 0; // m², all eight elements
    spectrum D2mnT{};     // dB
    double IncidentSingleNumber = 0;
    double RoomSingleNumber = 0;
    // The A-weighted room level normalised to 0.5 s; only the A-weighted criterion sets it,
    // the others leave it as it was.
    double RoomSingleNumberT0 = 0;
    double ElementSingleNumber = 0; // of the element calculated last
};

// What the room level adds to the incident level, the areas and −10·log10(V) + 10·log10(T).
inline constexpr double RoomLevelConstant = 7.93 + 3.0;

// The whole calculation: the composite, the room levels with their single numbers, then
// the contribution of each element listed in `elements` (elements without a positive area
// are passed over). `previous` gives what a criterion leaves unchanged. Before anything is
// computed the inputs are checked: a value outside its plausible range (in the bands of
// the bandwidth) or a total area of zero raises EngineError naming it, as does a result
// that is not finite; the numbers of these messages carry the decimal mark
// `decimalSeparator`. `calc` changes only when the calculation succeeds.
TOutdoorIndoorResults RecalculateOutdoorIndoor(TOutdoorIndoorCalc& calc, std::uint8_t criterion,
                                               std::span<const int> elements,
                                               const TOutdoorIndoorResults& previous,
                                               char decimalSeparator = '.');

// The single number of levels in the calculation's bandwidth by a criterion (criteria
// other than NC, PNC and NR count as the A-weighted level). Third-octave levels are rated
// by NC, PNC and NR as the octaves they sum to, 8 kHz counting as 0.
double SingleNumberOf(const spectrum& levels, std::int32_t bandwidth, std::uint8_t criterion);
