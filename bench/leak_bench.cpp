/*
 * Times the transmission loss of a leak in a wall, and its combination with a flat 45 dB wall
 * spectrum, for both leak kinds under both models.
 */
#include "engine/leak_models.h"

#include <benchmark/benchmark.h>

// A 2.7 m × 4 m wall with a 10 mm aperture or a 2 mm × 1.2 m slit through 100 mm.
static void LeakTL(benchmark::State& state, std::uint8_t leakType, std::uint8_t model)
{
    TPartition element;
    element.Height = 2.7;
    element.Length = 4.0;
    TInfill infill;
    infill.FlowResistivity = 10000;
    TLeakageParameters lp;
    TMechelApertureRecord aperture;
    TMechelSlitRecord slit;
    // One call fills both the aperture and the slit records from the same dimensions. LeakType and
    // the model fields set below then pick which of them the calculation uses.
    InitLeakParameters(lp, aperture, slit, infill, 0.005, 0.1, 1.2, 0.002, 0.1);
    lp.LeakType = leakType;
    lp.ApertureModel = model;
    lp.SlitModel = model;
    spectrum wall;
    wall.fill(45.0);
    for (auto _ : state) {
        CalcLeakTL(lp, aperture, slit, element);
        spectrum combined = wall;
        CombineWallAndLeakTL(lp, combined);
        benchmark::DoNotOptimize(combined);
    }
}
BENCHMARK_CAPTURE(LeakTL, GompertsAperture, ApertureLeak, GompertsModel);
BENCHMARK_CAPTURE(LeakTL, MechelAperture, ApertureLeak, MechelModel);
BENCHMARK_CAPTURE(LeakTL, GompertsSlit, SlitLeak, GompertsModel);
BENCHMARK_CAPTURE(LeakTL, MechelSlit, SlitLeak, MechelModel);
