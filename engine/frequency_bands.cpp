/*
 * Defines the band tables and the fine frequency list, converts frequencies to band and point
 * indices, and regroups fine-point values into one-third-octave bands and those into octaves.
 * Transmission losses are joined by averaging transmission coefficients, levels by summing energy.
 * Every conversion first checks that the frequency is finite; the two that return an int also
 * clamp before the cast.
 */
#include "engine/frequency_bands.h"

#include "engine/engine_error.h"

#include <cmath>

const std::array<double, 28> ThirdOctaveCentres = {
    20,   25,   31.5, 40,   50,   63,   80,   100,  125,  160,  200,  250,  315,  400,
    500,  630,  800,  1000, 1250, 1600, 2000, 2500, 3150, 4000, 5000, 6300, 8000, 10000};

const std::array<double, 11> OctaveCentres = {16,   31.5, 63,   125,  250,  500,
                                              1000, 2000, 4000, 8000, 16000};

namespace {
// Point p is 20·10^(p/40) rounded to one decimal: p = 0 gives 20.0, p = 40 gives 200.0, p = 120
// gives 20000.0.
FinePoints MakeFrequencyPoints()
{
    FinePoints points{};
    for (int p = 0; p < FinePointCount; ++p)
        points[p] = std::nearbyint(200.0 * std::pow(10.0, p / 40.0)) / 10.0;
    return points;
}

// Mean transmission coefficient of `count` values of a transmission loss, back in dB.
template <typename Values>
double CombineTL(const Values& values, int first, int count)
{
    // 10 dB and 20 dB give τ = 0.1 + 0.01, a mean of 0.055, so 12.6 dB: the lower loss dominates.
    double tau = 0;
    for (int i = first; i < first + count; ++i)
        tau += std::pow(10.0, -values[i] / 10.0);
    return -10.0 * std::log10(tau / count);
}

// Energy sum of `count` levels in dB.
template <typename Values>
double SumLevels(const Values& values, int first, int count)
{
    // Two levels of 60 dB give 63.0 dB.
    double energy = 0;
    for (int i = first; i < first + count; ++i)
        energy += std::pow(10.0, values[i] / 10.0);
    return 10.0 * std::log10(energy);
}

// Wide band k, from `first` to `last`, joins the `width` narrow values from width·k − 2 on:
// the fine points four to a third, the thirds three to an octave.
template <typename Narrow, typename Wide, typename Join>
void GroupBands(const Narrow& narrow, Wide& wide, int first, int last, int width, Join join)
{
    // For points to thirds, k = 1 reads points 2–5 and k = 24 reads points 94–97, leaving thirds 0
    // and 25–27 as they were. For thirds to octaves, k = 2 reads thirds 4–6 (50, 63, 80 Hz) into
    // the 63 Hz octave and k = 8 reads thirds 22–24 into 4 kHz.
    for (int k = first; k <= last; ++k)
        wide[k] = join(narrow, width * k - 2, width);
}

constexpr std::array<std::string_view, 21> BandNames = {
    "F50",  "F63",  "F80",  "F100", "F125", "F160", "F200", "F250", "F315", "F400", "F500",
    "F630", "F800", "F1k",  "F1k25", "F1k6", "F2k",  "F2k5", "F3k15", "F4k", "F5k"};
} // namespace

const FinePoints FrequencyPoints = MakeFrequencyPoints();

const std::array<std::string_view, 31> ThirdOctaveLabels = {
    "10",  "12.5", "16",  "20",  "25",  "31.5", "40",  "50",  "63",   "80", "100",
    "125", "160",  "200", "250", "315", "400",  "500", "630", "800",  "1k", "1k25",
    "1k6", "2k",   "2k5", "3k15", "4k", "5k",   "6k3", "8k",  "10k"};

const std::array<std::string_view, 11> OctaveLabels = {"16",  "31.", "63",  "125", "250", "500",
                                                       " 1k", " 2k", " 4k", " 8k", "16k"};

void RequireFiniteFrequency(double f)
{
    if (!std::isfinite(f))
        throw EngineError("The calculation reached a frequency that is not a finite number; check the "
                          "thickness, density and stiffness of every layer in use.");
}

int FrequencyToBandIndex(double f)
{
    RequireFiniteFrequency(f);
    // 1000 Hz gives x = 17, the 1 kHz band. 990 Hz gives 16.96, truncated to band 16 (800 Hz), so
    // a frequency just below a centre falls in the band below. 20 Hz gives 0.01, hence 0, raised
    // to 1 by the clamp, so band 0 is never returned.
    const double x = 10.0 * std::log10(static_cast<long double>(f)) - 13.0;
    // Limiting x first keeps the conversion defined; the band clamp decides the result.
    return ClampInt(static_cast<int>(std::trunc(ClampReal(x, 0.0, 28.0))), 1, 27);
}

std::int64_t FrequencyToBandNumber(double f)
{
    RequireFiniteFrequency(f);
    const double x = 10.0 * std::log10(static_cast<long double>(f)) - 13.0;
    // Unlike FrequencyToBandIndex this rounds and does not clamp: 990 Hz gives 17, and 10 Hz gives
    // −3.
    return static_cast<std::int64_t>(std::nearbyint(x));
}

int FrequencyToPointIndex(double f)
{
    RequireFiniteFrequency(f);
    // 20 Hz gives 0.04, so point 0; 1 kHz gives 68, so point 68; 20 kHz gives 120.04, so point
    // 120.
    const double x = 40.0 * std::log10(static_cast<long double>(f)) - 52.0;
    // Clamp before converting so that huge or tiny frequencies cannot overflow the int.
    return static_cast<int>(std::nearbyint(ClampReal(x, 0.0, 120.0)));
}

void PointsToThirdTL(const FinePoints& points, spectrum& bands)
{
    GroupBands(points, bands, 1, 24, 4, CombineTL<FinePoints>);
}

void PointsToThirdLevel(const FinePoints& points, spectrum& bands)
{
    GroupBands(points, bands, 1, 24, 4, SumLevels<FinePoints>);
}

void ThirdToOctaveTL(const spectrum& bands, OctSpectrum& octaves)
{
    GroupBands(bands, octaves, 2, 8, 3, CombineTL<spectrum>);
}

void ThirdToOctaveLevel(const spectrum& bands, OctSpectrum& octaves)
{
    GroupBands(bands, octaves, 2, 8, 3, SumLevels<spectrum>);
}

int ClampInt(int value, int lo, int hi)
{
    // With lo above hi the lower bound is applied last, so lo wins.
    if (hi < value)
        value = hi;
    if (lo > value)
        value = lo;
    return value;
}

double ClampReal(double value, double lo, double hi)
{
    // A NaN fails both tests and is returned unchanged, which is why the conversions call
    // RequireFiniteFrequency before clamping.
    if (value < lo)
        return lo;
    if (value > hi)
        return hi;
    return value;
}

// Returns a when the two are equal or when b is NaN.
double MaxReal(double a, double b) { return b > a ? b : a; }

std::string_view BandElementName(int band)
{
    // Band 4 (50 Hz) maps to "F50" and band 24 (5 kHz) to "F5k"; bands outside that span get a
    // default-constructed view.
    if (band < 4 || band > 24)
        return {};
    return BandNames[band - 4];
}
