#pragma once

// The composite transmission loss: the area-weighted mean of the elements' transmission
// coefficients, band by band, and the single-number ratings of every line and of the
// composite.

#include "tools/composite_tl_data.h"

#include <cstdint>
#include <span>
#include <string_view>

// What the ratings follow: the program's evaluation standard and the range of C and Ctr.
struct TCompositeRatingSettings {
    std::uint8_t EvaluationStandard = 0; // 0 ISO 717, 1 ASTM
    int CCorrectionRange = 0;            // 0..4, as the airborne ratings take it
};

// Whether line `line` has a transmission loss: one was given, in any band, whatever its
// value. A line given 0 dB has one (an opening); a row whose values were never given has none.
bool HasTransmissionLoss(const TCompositeTLData& data, int line);

// Whether a line weighs in the composite: it has an area and a transmission loss.
bool TakesPartInComposite(const TCompositeTLData& data, int line);

// A line with an area but no transmission loss: it is left out of the composite rather
// than counted as an opening of 0 dB, and the window and the report mark it.
bool LeftOutOfComposite(const TCompositeTLData& data, int line);

// Whether line `line`, or the composite (CompositeEntry), has values to show on `page`:
// a line needs its transmission loss, the composite an area; and the one-third-octave
// page has none while the elements are given in octaves (its values would be stale).
bool HasValuesOnPage(const TCompositeTLData& data, CompositePage page, int line);

// Whether it has ratings to show there: its values, and no ASTM ratings on the octave page.
bool HasRatingsOnPage(const TCompositeTLData& data, CompositePage page, int line);

// 10·log10(S / Σ S_i·10^(−TL_i/10)) over the given areas and transmission losses, with
// S the sum of the areas. Formed relative to the lowest TL of the elements that have an
// area, so that no term under- or overflows whatever finite TLs the elements hold.
// Elements without area take no part. Raises EngineError when no element has an area,
// or an area is negative or a value is not finite.
double AreaWeightedTL(std::span<const double> areas, std::span<const double> tls);

// The octaves 63 Hz to 4 kHz of a one-third-octave transmission loss, each from the mean
// transmission coefficient of its three bands; the other octave entries stay as they are.
void ThirdsToOctaveTL(const spectrum& thirds, OctSpectrum& octaves);

// Recomputes the composite: for one-third-octave data, each line's octaves from its
// one-third octaves first, so that both composites stand on the same values; the total
// area of the lines that take part; the octave and the one-third-octave composites over
// those lines; the rating kind and label; the ratings. With no area the composite
// spectra are all zeros. Raises EngineError when an area is out of range or a rating
// cannot be formed.
void CompositeCalculate(TCompositeTL& composite, const TCompositeRatingSettings& settings);

// The rating kind and the second rating's label from the evaluation standard.
void UpdateCompositeRatingLabels(TCompositeTL& composite, std::uint8_t evaluationStandard);

// Rates the 14 lines, in use or not, and the composite in the data's rating kind.
void ComputeElementRatings(TCompositeTLData& data, int cCorrectionRange);

// The name of the main rating: "STC" or "Rw".
std::string_view CompositeRatingName(const TCompositeTLData& data);

// Whether the ratings are the ASTM ones (STC and OITC).
inline bool CompositeRatedByASTM(const TCompositeTLData& data)
{
    return data.RatingKind == CompositeRatingSTC;
}
