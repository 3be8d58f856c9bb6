#include "engine/ratings.h"

#include "engine/engine_error.h"
#include "engine/rating_checks.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using Bands16 = std::array<double, 16>;

// Shapes over 100 Hz to 3150 Hz (bands 7 to 22), relative to the 500 Hz value.
constexpr Bands16 RwReference = {-19, -16, -13, -10, -7, -4, -1, 0, 1, 2, 3, 4, 4, 4, 4, 4};
constexpr Bands16 IICContour = {112, 112, 112, 112, 112, 112, 111, 110, 109, 108, 107, 104, 101, 98, 95, 92};
constexpr Bands16 LnwReference = {2, 2, 2, 2, 2, 2, 1, 0, -1, -2, -3, -6, -9, -12, -15, -18};
constexpr int FirstRatedBand = 7;
// The STC contour runs one band higher, 125 Hz to 4 kHz.
constexpr Bands16 STCContour = {-16, -13, -10, -7, -4, -1, 0, 1, 2, 3, 4, 4, 4, 4, 4, 4};
constexpr int FirstSTCBand = 8;

// Source spectra for C (No. 1, two ranges) and Ctr (No. 2), bands 50 Hz to 5 kHz.
constexpr spectrum SpectrumC_A = {0,   0,   0,   0,   -40, -36, -33, -29, -26, -23, -21, -19, -17, -15,
                                  -13, -12, -11, -10, -9,  -9,  -9,  -9,  -9,  0,   0,   0,   0,   0};
constexpr spectrum SpectrumC_B = {0,   0,   0,   0,   -41, -37, -34, -30, -27, -24, -22, -20, -18, -16,
                                  -14, -13, -12, -11, -10, -10, -10, -10, -10, -10, -10, 0,   0,   0};
constexpr spectrum SpectrumCtr = {0,   0,   0,  0,  -25, -23, -21, -20, -20, -18, -16, -15, -14, -13,
                                  -12, -11, -9, -8, -9,  -10, -11, -13, -15, -16, -18, 0,   0,   0};

constexpr std::array<double, 5> OctRwReference = {-16, -7, 0, 3, 4}; // 125 Hz to 2 kHz
constexpr int FirstOctRatedBand = 3;
constexpr OctSpectrum OctSpectrumC_A = {0, 0, -31, -21, -14, -8, -5, -4, 0, 0, 0};
constexpr OctSpectrum OctSpectrumC_B = {0, 0, -32, -22, -15, -9, -6, -5, -5, 0, 0};
constexpr OctSpectrum OctSpectrumCtr = {0, 0, -18, -14, -10, -7, -4, -6, -11, 0, 0};

struct AirborneRange {
    int first, last;       // one-third-octave bands
    int firstOct, lastOct; // octave bands
    bool tableB;
};
constexpr std::array<AirborneRange, AirborneRangeCount> AirborneRanges = {{
    {7, 22, 3, 7, false}, // 100-3150
    {4, 24, 2, 8, true},  //  50-5000
    {4, 22, 2, 7, false}, //  50-3150
    {7, 24, 3, 8, true},  // 100-5000
    {4, 21, 2, 7, true},  //  50-2500
}};

// OITC source levels, 80 Hz to 4 kHz (bands 6 to 23).
constexpr std::array<double, 18> OITCSource = {103, 102, 101, 98, 97, 95, 94, 93, 93,
                                               91,  90,  89,  89, 88, 88, 87, 85, 84};
constexpr int FirstOITCBand = 6;
// Sources of the A-weighted level differences, 100 Hz to 5 kHz (bands 7 to 24).
constexpr std::array<double, 18> PinkSource = {100, 100, 100, 100, 100, 100, 100, 100, 100,
                                               100, 100, 100, 100, 100, 100, 100, 100, 100};
constexpr std::array<double, 18> TrafficSource = {66, 66, 66, 65, 65, 63, 62, 61, 61,
                                                  61, 60, 59, 59, 58, 56, 54, 52, 50};
constexpr int FirstDnTABand = 7;

// The 16 Hz octave is passed unweighted.
constexpr OctSpectrum OctaveAWeights = {0.0, -39.4, -26.2, -16.1, -8.6, -3.2, 0.0, 1.2, 1.0, -1.1, -6.6};

std::array<double, 28> ThirdOctaveAWeights()
{
    std::array<double, 28> weights{};
    for (std::size_t b = 0; b < weights.size(); ++b)
        weights[b] = AWeighting(ThirdOctaveCentres[b]);
    return weights;
}
const std::array<double, 28> BandAWeights = ThirdOctaveAWeights();

// Raises a rating from `start` (a rating known to pass, or 0) while the next step passes.
// Every fit's deviations grow with the rating, so callers may start where every band
// still lies on the favourable side: the steps skipped could neither fail nor set a flag.
template <typename Passes> double FitUpward(double start, std::string_view rating, Passes passes)
{
    if (!(start <= MaxFitRating))
        ThrowOutOfRange(rating);
    double value = std::max(start, 0.0);
    while (passes(value + 1))
        value += 1;
    return value;
}

// Rw in one-third octaves or octaves: the reference curve, one value a band from band
// `first` of `tl`, shifted up in whole decibels while the unfavourable deviations sum to at
// most `limit`. A deviation above 8 dB sets `deviation`.
template <std::size_t Bands, std::size_t Rated>
int FitReferenceCurve(const std::array<double, Bands>& tl, int first, const std::array<double, Rated>& reference,
                      double limit, std::string_view rating, bool& deviation)
{
    constexpr int count = static_cast<int>(Rated);
    double start = std::numeric_limits<double>::infinity();
    for (int i = 0; i < count; ++i)
        start = std::min(start, std::floor(tl[first + i] - reference[i]) - 1);
    deviation = false;
    return static_cast<int>(FitUpward(start, rating, [&](double step) {
        double sum = 0;
        for (int i = 0; i < count; ++i) {
            double d = step + reference[i] - tl[first + i];
            if (d < 0)
                d = 0;
            if (d > 8.0)
                deviation = true;
            sum += d;
        }
        return sum <= limit;
    }));
}

// STC or IIC: the contour raised from `start` while the unfavourable deviations of its 16
// bands, `deficiency(step, i)`, sum to at most 32 dB and none exceeds 8 dB, which also
// sets `deviation`.
template <typename Deficiency>
int FitContour(double start, std::string_view rating, bool& deviation, Deficiency deficiency)
{
    deviation = false;
    return static_cast<int>(FitUpward(start, rating, [&](double step) {
        double sum = 0;
        for (int i = 0; i < 16; ++i) {
            const double d = deficiency(step, i);
            if (d > 8)
                deviation = true;
            if (d > 0)
                sum += d;
        }
        return sum <= 32 && !deviation;
    }));
}

// C or Ctr: the level difference for the source spectrum, relative to Rw.
template <std::size_t N>
int AdaptationTerm(const std::array<double, N>& tl, const std::array<double, N>& source, int first, int last,
                   int rw, std::string_view rating)
{
    double sum = 0;
    for (std::size_t i = static_cast<std::size_t>(first); i <= static_cast<std::size_t>(last) && i < N; ++i)
        sum += std::pow(10.0, (source[i] - tl[i]) / 10.0);
    return RoundRating(-10.0 * std::log10(sum) - rw, rating);
}

// Energy sum of A-weighted levels, skipping bands that hold exactly 0.
template <std::size_t N>
double SumAWeighted(const std::array<double, N>& levels, const std::array<double, N>& weights)
{
    double sum = 0;
    bool any = false;
    for (std::size_t i = 0; i < N; ++i) {
        if (levels[i] == 0.0)
            continue;
        sum += std::pow(10.0, (levels[i] + weights[i]) / 10.0);
        any = true;
    }
    return any ? 10.0 * std::log10(sum) : 0.0;
}

const AirborneRange& RangeOf(int rangeType, std::string_view rating)
{
    if (rangeType < 0 || rangeType >= AirborneRangeCount)
        ThrowBadRangeType(rating, rangeType);
    return AirborneRanges[rangeType];
}

// Rw with C and Ctr in one-third octaves or in octaves: the reference curve and its
// limit, the source spectra and the bands of the chosen range.
template <std::size_t Bands, std::size_t Rated> struct AirborneBands {
    std::string_view Name;
    const std::array<double, Bands>& Centres;
    int FirstRated; // the band of the reference curve's first value
    const std::array<double, Rated>& Reference;
    double Limit; // the sum of unfavourable deviations allowed
    const std::array<double, Bands>& SourceC_A;
    const std::array<double, Bands>& SourceC_B;
    const std::array<double, Bands>& SourceCtr;
    int AirborneRange::*First;
    int AirborneRange::*Last;
};

const AirborneBands<28, 16> ThirdOctaveRw{"Rw", ThirdOctaveCentres, FirstRatedBand, RwReference, 32.0,
                                          SpectrumC_A, SpectrumC_B, SpectrumCtr,
                                          &AirborneRange::first, &AirborneRange::last};
const AirborneBands<11, 5> OctaveRw{"Rw (octaves)", OctaveCentres, FirstOctRatedBand, OctRwReference, 10.0,
                                    OctSpectrumC_A, OctSpectrumC_B, OctSpectrumCtr,
                                    &AirborneRange::firstOct, &AirborneRange::lastOct};

template <std::size_t Bands, std::size_t Rated>
void RateAirborne(const std::array<double, Bands>& tl, int rangeType, const AirborneBands<Bands, Rated>& bands,
                  int& rw, int& c, int& ctr, bool& deviation)
{
    const AirborneRange& range = RangeOf(rangeType, bands.Name);
    const int first = range.*bands.First;
    const int last = range.*bands.Last;
    const int lastRated = bands.FirstRated + static_cast<int>(Rated) - 1;
    RequireFiniteBands(tl, bands.Centres, std::min(first, bands.FirstRated), std::max(last, lastRated),
                       bands.Name);

    rw = FitReferenceCurve(tl, bands.FirstRated, bands.Reference, bands.Limit, bands.Name, deviation);

    c = AdaptationTerm(tl, range.tableB ? bands.SourceC_B : bands.SourceC_A, first, last, rw, bands.Name);
    ctr = AdaptationTerm(tl, bands.SourceCtr, first, last, rw, bands.Name);
}

} // namespace

const std::array<std::string_view, AirborneRangeCount> AirborneRangeLabels = {
    "100-3150", " 50-5000", " 50-3150", "100-5000", " 50-2500"};

void AirborneRatings(const spectrum& tl, int rangeType, int& rw, int& c, int& ctr, bool& deviation)
{
    RateAirborne(tl, rangeType, ThirdOctaveRw, rw, c, ctr, deviation);
}

void AirborneRatingsOct(const OctSpectrum& tl, int rangeType, int& rw, int& c, int& ctr, bool& deviation)
{
    RateAirborne(tl, rangeType, OctaveRw, rw, c, ctr, deviation);
}

void STCRatingWithFlag(const spectrum& tl, int& stc, bool& deviation)
{
    constexpr std::string_view name = "STC";
    RequireFiniteBands(tl, ThirdOctaveCentres, FirstSTCBand, FirstSTCBand + 15, name);

    // The fit compares the contour with the transmission loss in whole decibels.
    Bands16 rounded;
    double start = std::numeric_limits<double>::infinity();
    for (int i = 0; i < 16; ++i) {
        rounded[i] = std::nearbyint(tl[FirstSTCBand + i]);
        start = std::min(start, rounded[i] - STCContour[i] - 1);
    }
    stc = FitContour(start, name, deviation,
                     [&](double step, int i) { return step + STCContour[i] - rounded[i]; });
}

void STCRating(const spectrum& tl, int& stc)
{
    bool deviation;
    STCRatingWithFlag(tl, stc, deviation);
}

void OITCRating(const spectrum& tl, int& oitc)
{
    constexpr std::string_view name = "OITC";
    RequireFiniteBands(tl, ThirdOctaveCentres, FirstOITCBand, FirstOITCBand + 17, name);
    double sum = 0;
    for (int i = 0; i < 18; ++i) {
        const int b = FirstOITCBand + i;
        sum += std::pow(10.0, (OITCSource[i] + BandAWeights[b] - tl[b]) / 10.0);
    }
    oitc = RoundRating(100.14 - 10.0 * std::log10(sum), name);
}

void DnTARatings(const spectrum& tl, double k, int& pink, int& traffic)
{
    constexpr std::string_view name = "DnT,A";
    RequireFiniteBands(tl, ThirdOctaveCentres, FirstDnTABand, FirstDnTABand + 17, name);
    RequireFiniteValue(k, name, "the level correction");
    const auto difference = [&](const std::array<double, 18>& source) {
        double p = 0;
        double q = 0;
        for (int i = 0; i < 18; ++i) {
            const int b = FirstDnTABand + i;
            const double level = source[i] + BandAWeights[b];
            p += std::pow(10.0, level / 10.0);
            q += std::pow(10.0, (level - (tl[b] + k)) / 10.0);
        }
        return RoundRating(10.0 * std::log10(p) - 10.0 * std::log10(q), name);
    };
    pink = difference(PinkSource);
    traffic = difference(TrafficSource);
}

void LnwRating(const spectrum& impact, int& lnw)
{
    constexpr std::string_view name = "Ln,w";
    RequireFiniteBands(impact, ThirdOctaveCentres, FirstRatedBand, FirstRatedBand + 15, name);

    // Counts down from 110; every value at or above `start` lies wholly above the
    // levels, so its sum is 0 and the count may begin there.
    double start = -std::numeric_limits<double>::infinity();
    for (int i = 0; i < 16; ++i)
        start = std::max(start, std::ceil(impact[FirstRatedBand + i] - LnwReference[i]) + 1);
    if (!(start >= -MaxFitRating))
        ThrowOutOfRange(name);
    double value = std::min(start, 110.0);
    for (;;) {
        const double step = value - 1;
        double sum = 0;
        for (int i = 0; i < 16; ++i)
            sum += std::max(0.0, impact[FirstRatedBand + i] - (step + LnwReference[i]));
        if (sum > 32.0)
            break;
        value = step;
    }
    lnw = static_cast<int>(value);
}

void CIRating(const spectrum& impact, int lnw, int range, double& ci)
{
    constexpr std::string_view name = "CI";
    if (range != 0 && range != 1)
        ThrowBadRangeType(name, range);
    const int first = range == 0 ? 7 : 4;
    constexpr int last = 21; // 2.5 kHz
    RequireFiniteBands(impact, ThirdOctaveCentres, first, last, name);
    double sum = 0;
    for (int i = first; i <= last; ++i)
        sum += std::pow(10.0, impact[i] / 10.0);
    ci = FiniteRating(10.0 * std::log10(sum) - 15.0 - lnw, name);
}

void IICRatingWithFlag(const spectrum& impact, int& iic, bool& deviation)
{
    constexpr std::string_view name = "IIC";
    RequireFiniteBands(impact, ThirdOctaveCentres, FirstRatedBand, FirstRatedBand + 15, name);

    double start = std::numeric_limits<double>::infinity();
    for (int i = 0; i < 16; ++i)
        start = std::min(start, std::floor(IICContour[i] - impact[FirstRatedBand + i]) - 1);
    // Deviations are counted in whole decibels.
    iic = FitContour(start, name, deviation, [&](double step, int i) {
        return std::nearbyint(impact[FirstRatedBand + i] - (IICContour[i] - step));
    });
}

void IICRating(const spectrum& impact, int& iic)
{
    bool deviation;
    IICRatingWithFlag(impact, iic, deviation);
}

void AWeightedLevelOct(const OctSpectrum& levels, double& level)
{
    constexpr std::string_view name = "the A-weighted level";
    RequireFiniteBands(levels, OctaveCentres, 0, 10, name);
    level = FiniteRating(SumAWeighted(levels, OctaveAWeights), name);
}

void AWeightedLevel(const spectrum& levels, double& level)
{
    constexpr std::string_view name = "the A-weighted level";
    RequireFiniteBands(levels, ThirdOctaveCentres, 0, 27, name);
    level = FiniteRating(SumAWeighted(levels, BandAWeights), name);
}

double Hypot(double a, double b)
{
    return std::sqrt(a * a + b * b);
}

double AWeighting(double f)
{
    if (!(std::isfinite(f) && f > 0))
        throw EngineError("The A-weighting needs a positive, finite frequency.");
    const double f2 = f * f;
    constexpr double fHigh2 = 12200.0 * 12200.0;
    const double ratio =
        fHigh2 * f2 * f2 / ((f2 + 20.6 * 20.6) * Hypot(f, 107.7) * Hypot(f, 737.9) * (f2 + fHigh2));
    return 20.0 * std::log10(ratio) + 2.0;
}
