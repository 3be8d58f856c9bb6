/*
 * Times two engine routines on their own: the transfer through a steel-stud connection into two
 * fine-point spectra, and one complex linear solve on a fixed 8 × 8 system. Each result goes to
 * DoNotOptimize so that the compiler cannot drop the call as unused.
 */
#include "engine/complex_solver.h"
#include "engine/connection_transmission.h"

#include <benchmark/benchmark.h>

#include <cmath>

// One double-leaf transfer over the 121-point list.
static void BM_ConnectionTransmission(benchmark::State& state)
{
    FinePoints airborne{}, bridge{};
    for (auto _ : state) {
        ConnectionTransmission(airborne, bridge, ConnectionCode::SteelStud, 10.5, 12.5, 0.09 / 142000, 0,
                               2500, 3100, 1.0 / 0.6);
        benchmark::DoNotOptimize(airborne);
        benchmark::DoNotOptimize(bridge);
    }
}
BENCHMARK(BM_ConnectionTransmission);

// One 8 × 8 solve; the solver works in place, so each pass starts from a fresh copy.
static void BM_SolveComplexSystem8(benchmark::State& state)
{
    const int n = 8;
    DoubleArray matrix(n, ArrayComplex(n));
    ArrayComplex rhs(n);
    for (int r = 0; r < n; ++r) {
        rhs[r] = TComplex(r + 1.0, 0.5 * r);
        for (int c = 0; c < n; ++c)
            matrix[r][c] = TComplex(std::sin(1.3 * r + 0.7 * c + 0.1) * 4, std::cos(0.9 * r * c + 0.4) * 3);
    }
    for (auto _ : state) {
        DoubleArray A = matrix;
        ArrayComplex b = rhs;
        benchmark::DoNotOptimize(SolveComplexSystem(A, b, n));
    }
}
BENCHMARK(BM_SolveComplexSystem8);
