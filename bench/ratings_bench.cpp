/*
 * Times every single-number rating on fixed spectra and requires that none of them allocates. The
 * global operator new count is read before and after the loop, and any difference fails the run.
 * The inputs are built once, and every pass writes into the same output variables.
 */
#include "bench/allocation_counter.h"
#include "engine/noise_criteria.h"
#include "engine/ratings.h"

#include <benchmark/benchmark.h>

// Every single-number rating of one predicted spectrum, as the main window shows
// them after a calculation.
static void BM_RateOneSpectrum(benchmark::State& state)
{
    // A double wall: mass-law slope with a mass-spring dip at 100 Hz and a coincidence dip at 2.5 kHz.
    spectrum tl;
    for (int b = 0; b < 28; ++b)
        tl[b] = 18.0 + 2.0 * b - (b == 7 ? 9.0 : 0.0) - (b == 21 ? 6.0 : 0.0);
    spectrum impact;
    for (int b = 0; b < 28; ++b)
        impact[b] = 75.0 - 0.8 * b;
    OctSpectrum octTl{};
    // The octave TL is derived from the third-octave one, so the octave rating sees the same wall.
    ThirdToOctaveTL(tl, octTl);
    OctSpectrum noise;
    for (int k = 0; k < 11; ++k)
        noise[k] = 70.0 - 4.0 * k;

    int rw, c, ctr, stc, oitc, pink, traffic, lnw, iic;
    bool deviation, inRange;
    double ci, rating, level;
    OctSpectrum curve;
    const std::int64_t before = AllocationCount();
    for (auto _ : state) {
        AirborneRatings(tl, 0, rw, c, ctr, deviation);
        AirborneRatingsOct(octTl, 0, rw, c, ctr, deviation);
        STCRatingWithFlag(tl, stc, deviation);
        OITCRating(tl, oitc);
        DnTARatings(tl, 1.0, pink, traffic);
        LnwRating(impact, lnw);
        CIRating(impact, lnw, 0, ci);
        IICRatingWithFlag(impact, iic, deviation);
        PNCRating(noise, rating, inRange);
        PNCCurve(rating, curve);
        NCRating(noise, rating, inRange);
        NCCurve(rating, curve);
        NRRating(noise, rating, inRange);
        NRCurve(rating, curve);
        AWeightedLevelOct(noise, level);
        AWeightedLevel(impact, level);
        benchmark::DoNotOptimize(rw + c + ctr + stc + oitc + pink + traffic + lnw + iic);
        benchmark::DoNotOptimize(ci + rating + level + curve[5]);
    }
    const std::int64_t allocations = AllocationCount() - before;
    state.counters["allocations"] = static_cast<double>(allocations);
    // Any allocation at all fails the run, even a single one over many iterations.
    if (allocations != 0)
        state.SkipWithError("rating a spectrum allocated memory");
}
BENCHMARK(BM_RateOneSpectrum);
