/*
 * Times the reduction of a rising fine-point list (20 upward in steps of 0.3) to third-octave
 * bands.
 */
#include "engine/frequency_bands.h"

#include <benchmark/benchmark.h>

static void BM_PointsToThirdTL(benchmark::State& state)
{
    FinePoints points;
    for (int p = 0; p < FinePointCount; ++p)
        points[p] = 20.0 + 0.3 * p;
    spectrum bands{};
    for (auto _ : state) {
        PointsToThirdTL(points, bands);
        benchmark::DoNotOptimize(bands);
    }
}
BENCHMARK(BM_PointsToThirdTL);
