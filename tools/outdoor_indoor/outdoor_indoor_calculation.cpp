/*
 * Runs the outdoor-to-indoor calculation on a copy of the calculation. The inputs are checked
 * first. Then it finds the area-weighted composite transmission loss, the room levels, the level
 * difference and the single numbers, and last each requested element's share. Each result band is
 * tested as it is made, so a failure throws before the copy replaces the caller's calculation.
 * SingleNumberOf rates levels by NC, PNC or NR as octaves, and by A-weighting from the full
 * spectrum of the bandwidth.
 */
#include "tools/outdoor_indoor/outdoor_indoor_calculation.h"

#include "tools/outdoor_indoor/band_columns.h"
#include "tools/outdoor_indoor/outdoor_indoor_ranges.h"

#include "engine/engine_error.h"
#include "engine/noise_criteria.h"
#include "engine/ratings.h"

#include <cmath>
#include <string>

namespace {

// LprevT0 adds 10·log10(0.5/T), which is 0 dB at T = 0.5 s and about -3 dB at T = 1 s.
constexpr double ReferenceReverberationTime = 0.5; // s

std::string ElementName(std::size_t e)
{
    return "element " + std::to_string(e + 1);
}

void CheckInputs(const TOutdoorIndoorCalc& calc, char decimalSeparator)
{
    RequireOutdoorIndoorRanges(calc, decimalSeparator);
    double total = 0;
    for (const TFacadeElement& element : calc.Facade)
        total += element.Area;
    // The range check already keeps each area between 0 and 10000, so a total that is not positive
    // means every area is 0; without this check the later log10 of the total area would be -inf.
    if (!(total > 0))
        throw EngineError(
            "The facade elements have no area: give at least one element an area greater than 0.");
}

void RequireFinite(double value, const std::string& what, const TBandColumns& columns, int column,
                   char decimalSeparator)
{
    if (!std::isfinite(value))
        throw EngineError("The " + what + " at " + columns.BandName(column, decimalSeparator) +
                          " cannot be calculated: the transmission losses or levels are out of range.");
}

OctSpectrum OctavesOf(const spectrum& levels, std::int32_t bandwidth)
{
    // In octave mode only entries 2 to 8 are copied; every other entry stays 0.
    OctSpectrum octaves{};
    if (bandwidth == ThirdOctaveBands)
        ThirdToOctaveLevel(levels, octaves);
    else
        for (std::size_t band = 2; band <= 8; ++band)
            octaves[band] = levels[band];
    return octaves;
}

double ContributionOf(const TFacadeElement& element, const TOutdoorIndoorCalc& calc, std::size_t band)
{
    // The room-level formula with this element's area, loss and shape difference in place of the
    // composite. For 10 m², Lpinc 70, R 30, shape 0, V 50 and T 0.5 it gives 10 + 70 - 30 - 16.99
    // - 3.01 + 10.93 = 40.93 dB.
    return 10.0 * std::log10(element.Area) + calc.Lpinc[band] - element.R[band] -
           element.FacadeShapeLevelDifference[band] - 10.0 * std::log10(calc.TheRoom.Volume) +
           10.0 * std::log10(calc.TheRoom.ReverberationTimes[band]) + RoomLevelConstant;
}

} // namespace

double SingleNumberOf(const spectrum& levels, std::int32_t bandwidth, std::uint8_t criterion)
{
    double rating = 0;
    bool inRange = true;
    const OctSpectrum octaves = OctavesOf(levels, bandwidth);
    switch (criterion) {
    case CriterionNC:
        NCRating(octaves, rating, inRange);
        break;
    case CriterionPNC:
        PNCRating(octaves, rating, inRange);
        break;
    case CriterionNR:
        NRRating(octaves, rating, inRange);
        break;
    // Covers CriterionAWeighted and any other value; third-octave levels are A-weighted from all
    // their bands, not from the octave sums.
    default:
        if (bandwidth == ThirdOctaveBands)
            AWeightedLevel(levels, rating);
        else
            AWeightedLevelOct(octaves, rating);
        break;
    }
    return rating;
}

TOutdoorIndoorResults RecalculateOutdoorIndoor(TOutdoorIndoorCalc& original, std::uint8_t criterion,
                                               std::span<const int> elements,
                                               const TOutdoorIndoorResults& previous, char decimalSeparator)
{
    const TBandColumns columns = BandColumnsFor(original.Bandwidth);
    CheckInputs(original, decimalSeparator);
    // Working on a copy leaves `original` as it was when any later check throws.
    TOutdoorIndoorCalc calc = original;
    // Starting from `previous` keeps RoomSingleNumberT0 under NC, PNC and NR, and keeps
    // ElementSingleNumber when no element is computed.
    TOutdoorIndoorResults results = previous;
    const double logVolume = 10.0 * std::log10(calc.TheRoom.Volume);

    // The composite of all elements, each weighted by its area.
    results.TotalArea = 0;
    for (const TFacadeElement& element : calc.Facade)
        results.TotalArea += element.Area;
    const double logArea = 10.0 * std::log10(results.TotalArea);
    for (int c = columns.First; c <= columns.Last; ++c) {
        const std::size_t b = columns.Index(c);
        double tau = 0;
        for (const TFacadeElement& element : calc.Facade)
            if (element.Area > 0)
                tau += element.Area *
                       std::pow(10.0, -(element.R[b] + element.FacadeShapeLevelDifference[b]) / 10.0);
        // Energy average of the transmission factors. Two 10 m² elements with R plus shape of 30
        // and 40 dB give tau = 0.01 + 0.001 = 0.011 over 20 m², so the composite is
        // 10·log10(20/0.011) ≈ 32.6 dB.
        calc.Rcombined[b] = -10.0 * std::log10(tau / results.TotalArea);
        RequireFinite(calc.Rcombined[b], "composite transmission loss", columns, c, decimalSeparator);
    }

    // The room level, normalised and as a level difference.
    for (int c = columns.First; c <= columns.Last; ++c) {
        const std::size_t b = columns.Index(c);
        const double logTime = 10.0 * std::log10(calc.TheRoom.ReverberationTimes[b]);
        // This is ContributionOf with the total area and the composite loss, so the elements'
        // shares add up in energy to this level.
        calc.Lprev[b] = logArea + calc.Lpinc[b] - calc.Rcombined[b] - logVolume + logTime + RoomLevelConstant;
        calc.LprevT0[b] = calc.Lprev[b] +
                          10.0 * std::log10(ReferenceReverberationTime / calc.TheRoom.ReverberationTimes[b]);
        // The composite plus 10·log10(V/(3·S)); V = 50 m³ and S = 10 m² add about 2.2 dB. The
        // result depends on neither T nor Lpinc.
        results.D2mnT[b] = calc.Rcombined[b] - logArea + logVolume + 10.0 * std::log10(1.0 / 3.0);
        RequireFinite(calc.Lprev[b], "room level", columns, c, decimalSeparator);
        RequireFinite(results.D2mnT[b], "level difference", columns, c, decimalSeparator);
    }
    // Octave mode mirrors the results into the octave arrays at entries 2 to 8; third-octave mode
    // leaves those arrays as they were.
    if (calc.Bandwidth == OctaveBands)
        for (std::size_t b = 2; b <= 8; ++b) {
            calc.LpincOct[b] = calc.Lpinc[b];
            calc.LprevOct[b] = calc.Lprev[b];
            calc.LprevOctT0[b] = calc.LprevT0[b];
        }
    results.IncidentSingleNumber = SingleNumberOf(calc.Lpinc, calc.Bandwidth, criterion);
    results.RoomSingleNumber = SingleNumberOf(calc.Lprev, calc.Bandwidth, criterion);
    if (criterion != CriterionNC && criterion != CriterionPNC && criterion != CriterionNR)
        results.RoomSingleNumberT0 = SingleNumberOf(calc.LprevT0, calc.Bandwidth, criterion);

    // The share of each element asked for.
    for (int e : elements) {
        // An index outside the eight elements throws, even after earlier elements were computed in
        // the copy; the caller's calculation stays unchanged.
        if (e < 0 || e >= FacadeElementCount)
            throw EngineError("There is no facade element " + std::to_string(e + 1) + ".");
        TFacadeElement& element = calc.Facade[static_cast<std::size_t>(e)];
        // An element without a positive area keeps its earlier LprevElement.
        if (!(element.Area > 0))
            continue;
        for (int c = columns.First; c <= columns.Last; ++c) {
            const std::size_t b = columns.Index(c);
            element.LprevElement[b] = ContributionOf(element, calc, b);
            RequireFinite(element.LprevElement[b],
                          "contribution of " + ElementName(static_cast<std::size_t>(e)), columns, c,
                          decimalSeparator);
        }
        // LprevElementOct is one array, so it ends holding the octaves of the last element
        // computed, matching ElementSingleNumber.
        if (calc.Bandwidth == OctaveBands)
            for (std::size_t b = 2; b <= 8; ++b)
                calc.LprevElementOct[b] = element.LprevElement[b];
        results.ElementSingleNumber = SingleNumberOf(element.LprevElement, calc.Bandwidth, criterion);
        // Entry 0 is written after the rating, so it holds the element's single number, which the
        // report prints.
        element.LprevElement[0] = results.ElementSingleNumber;
    }
    // Only here, after every check has passed, does the copy with its results replace the caller's
    // calculation.
    original = std::move(calc);
    return results;
}
