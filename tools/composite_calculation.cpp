/*
 * Computes the composite transmission loss of up to 14 wall elements band by band and rates each
 * line and the composite. AreaWeightedTL is the core formula. CompositeCalculate checks areas,
 * derives octaves from one-third octaves when needed, weights only the lines that take part, fills
 * both composite spectra and then rates them. The predicates decide which lines count and what
 * each page may show.
 */
#include "tools/composite_calculation.h"

#include "engine/engine_error.h"
#include "engine/number_format.h"
#include "engine/ratings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

double AreaWeightedTL(std::span<const double> areas, std::span<const double> tls)
{
    if (areas.size() != tls.size())
        throw EngineError("The composite needs one transmission loss per area");
    double total = 0;
    double lowest = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < areas.size(); ++i) {
        // Zero areas pass here but are skipped when the lowest TL and the weighted sum are formed.
        if (!std::isfinite(areas[i]) || areas[i] < 0)
            throw EngineError("An element area of the composite is negative or not a number");
        if (!std::isfinite(tls[i]))
            throw EngineError("A transmission loss of the composite is not a number");
        total += areas[i];
        if (areas[i] > 0)
            lowest = std::min(lowest, tls[i]);
    }
    // Catches an all-zero area and a sum that overflowed to infinity.
    if (!(total > 0) || !std::isfinite(total))
        throw EngineError("The composite has no element area to weigh its elements by");
    // Each term is at most its area, and the element with the lowest TL adds its whole area.
    double weighted = 0;
    for (std::size_t i = 0; i < areas.size(); ++i)
        if (areas[i] > 0)
            weighted += areas[i] * std::pow(10.0, -(tls[i] - lowest) / 10.0);
    // Areas 10 and 1 with TLs 40 and 20: lowest is 20, weighted is 10·0.01 + 1·1 = 1.1, total is
    // 11, and the result is 20 + 10·log10(10) = 30 dB.
    return lowest + 10.0 * std::log10(total / weighted);
}

void ThirdsToOctaveTL(const spectrum& thirds, OctSpectrum& octaves)
{
    constexpr std::array<double, 3> equal = {1, 1, 1};
    // Octave k takes one-third bands 3k−2 to 3k, so octave 2 comes from bands 4, 5 and 6. Equal
    // weights make it the plain mean of their transmission coefficients, so three bands of 30 dB
    // give 30 dB.
    for (int k = 2; k <= 8; ++k) {
        const auto first = static_cast<std::size_t>(3 * k - 2);
        octaves[static_cast<std::size_t>(k)] = AreaWeightedTL(equal, std::span(thirds).subspan(first, 3));
    }
}

bool HasTransmissionLoss(const TCompositeTLData& data, int line)
{
    return IsCompositeLine(line) && data.TLEntered[static_cast<std::size_t>(line)];
}

bool TakesPartInComposite(const TCompositeTLData& data, int line)
{
    return IsCompositeLine(line) && data.Areas[static_cast<std::size_t>(line)] > 0 && HasTransmissionLoss(data, line);
}

bool LeftOutOfComposite(const TCompositeTLData& data, int line)
{
    return IsCompositeLine(line) && data.Areas[static_cast<std::size_t>(line)] > 0 && !HasTransmissionLoss(data, line);
}

bool HasValuesOnPage(const TCompositeTLData& data, CompositePage page, int line)
{
    // The composite entry has no TLEntered flag of its own, so it asks HasCompositeValue instead.
    const bool given = line == CompositeEntry ? HasCompositeValue(data) : HasTransmissionLoss(data, line);
    // The one-third-octave page shows values only for one-third-octave data.
    return given && (page == CompositePage::Octaves || data.CalculationType == CompositeThirdOctaveData);
}

bool HasRatingsOnPage(const TCompositeTLData& data, CompositePage page, int line)
{
    // The octave page never shows ASTM ratings.
    return HasValuesOnPage(data, page, line) &&
           !(page == CompositePage::Octaves && CompositeRatedByASTM(data));
}

namespace {

// The lines' values of one band, for the weighting.
template <typename Spectra> std::array<double, CompositeLineCount> BandOfLines(const Spectra& spectra, int band)
{
    // One entry per line, including lines not in use, since lines that take no part carry zero
    // weight.
    std::array<double, CompositeLineCount> values{};
    for (std::size_t i = 0; i < values.size(); ++i)
        values[i] = spectra[i][static_cast<std::size_t>(band)];
    return values;
}

// Checks every line, in use or not, so one bad stored area stops the whole calculation.
void RequireUsableAreas(const TCompositeTLData& data)
{
    for (int line = 0; line < CompositeLineCount; ++line) {
        const double area = data.Areas[static_cast<std::size_t>(line)];
        if (!UsableElementArea(area))
            throw EngineError("The area of element " + std::to_string(line + 1) +
                              " is negative, not a number or larger than " +
                              FormatGeneral(MaximumElementArea));
    }
}

} // namespace

void CompositeCalculate(TCompositeTL& composite, const TCompositeRatingSettings& settings)
{
    TCompositeTLData& data = composite.Data;
    // Runs before anything is written, so a bad area leaves the composite unchanged.
    RequireUsableAreas(data);
    // Both composites stand on the same values: one-third-octave data give the lines'
    // octaves before either is formed.
    if (data.CalculationType == CompositeThirdOctaveData)
        for (std::size_t i = 0; i < data.OctaveTL.size(); ++i)
            ThirdsToOctaveTL(data.ThirdOctaveTL[i], data.OctaveTL[i]);

    // A line without transmission loss weighs nothing: counted at 0 dB, one stray row
    // would let the whole sound through it.
    std::array<double, CompositeLineCount> weights{};
    // The area is rebuilt from zero on each call, so repeated calculations do not accumulate.
    data.CompositeArea = 0;
    for (int line = 0; line < CompositeLineCount; ++line) {
        const auto i = static_cast<std::size_t>(line);
        weights[i] = TakesPartInComposite(data, line) ? data.Areas[i] : 0;
        data.CompositeArea += weights[i];
    }

    // Clearing first leaves all-zero composite spectra when there is no composite value.
    data.CompositeOctaveTL = {};
    data.CompositeThirdOctaveTL = {};
    if (HasCompositeValue(data)) {
        // Only the edited octaves are formed; every one-third band is formed below.
        for (int band = FirstEditedOctave; band <= LastEditedOctave; ++band)
            data.CompositeOctaveTL[static_cast<std::size_t>(band)] =
                AreaWeightedTL(weights, BandOfLines(data.OctaveTL, band));
        for (int band = 0; band < static_cast<int>(data.CompositeThirdOctaveTL.size()); ++band)
            data.CompositeThirdOctaveTL[static_cast<std::size_t>(band)] =
                AreaWeightedTL(weights, BandOfLines(data.ThirdOctaveTL, band));
    }

    // Labels come first because ComputeElementRatings chooses STC or Rw from the RatingKind set
    // here.
    UpdateCompositeRatingLabels(composite, settings.EvaluationStandard);
    ComputeElementRatings(data, settings.CCorrectionRange);
}

void UpdateCompositeRatingLabels(TCompositeTL& composite, std::uint8_t evaluationStandard)
{
    // Any nonzero standard counts as ASTM.
    const bool astm = evaluationStandard != 0;
    composite.Data.RatingKind = astm ? CompositeRatingSTC : CompositeRatingRw;
    composite.State.SecondRatingLabel = astm ? "OITC" : "C ";
}

void ComputeElementRatings(TCompositeTLData& data, int cCorrectionRange)
{
    // The count includes the composite entry, which reads the composite spectra instead of a
    // line's.
    for (std::size_t i = 0; i < CompositeRatingCount; ++i) {
        const bool composite = i == CompositeEntry;
        const spectrum& thirds = composite ? data.CompositeThirdOctaveTL : data.ThirdOctaveTL[i];
        // The ASTM branch fills only the main and second ratings; it leaves the octave ratings
        // untouched.
        if (data.RatingKind == CompositeRatingSTC) {
            STCRating(thirds, data.MainRating[i]);
            OITCRating(thirds, data.SecondRating[i]);
            continue;
        }
        // The deviation result is discarded.
        bool deviation = false; // the calculator shows no deviation flag
        AirborneRatings(thirds, cCorrectionRange, data.MainRating[i], data.SecondRating[i], data.CtrRating[i],
                        deviation);
        const OctSpectrum& octaves = composite ? data.CompositeOctaveTL : data.OctaveTL[i];
        AirborneRatingsOct(octaves, cCorrectionRange, data.OctaveRw[i], data.OctaveC[i], data.OctaveCtr[i],
                           deviation);
    }
}

std::string_view CompositeRatingName(const TCompositeTLData& data)
{
    return CompositeRatedByASTM(data) ? "STC" : "Rw";
}
