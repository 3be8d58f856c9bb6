/*
 * Times rain noise on a roof. The roof and floor records are built once, outside the loop, so only
 * the prediction is timed. Each pass runs either the single-roof prediction or the one bridged to
 * a plasterboard ceiling. Three roof fixtures are registered as captured arguments.
 */
#include "engine/floor_setup.h"
#include "engine/impact_sound.h"
#include "engine/rain_noise.h"
#include "engine/simple_room.h"

#include "tests/engine/roof_fixtures.h"

#include <benchmark/benchmark.h>

namespace {

using namespace roof_fixtures;

// A 5 m × 4 m roof on joists 600 mm apart under natural rain of 40 mm/h, as sound pressure level.
void RainNoise(benchmark::State& state, const TMultiLayer& roof, bool withCeiling)
{
    TPanelContext element;
    element.Partition.FloorLength = 5.0;
    element.Partition.FloorWidth = 4.0;
    element.Partition.SewellsCorrection = true;
    element.Partition.EdgeDamping = true;
    TRainFallParameters rain;
    InitRainFallParameters(rain);
    // These override what InitRainFallParameters set: the output becomes a sound pressure level
    // and the rate becomes 40.
    rain.RainOutPut = RainPressureLevel;
    rain.RainfallRate = 40;
    TSimpleRoom room;
    InitSimpleRoom(room, 50, 0.5);
    TJoist joist;
    InitJoist(joist, element.Partition.FloorLength, "Placeholder", 0, 490, 4.95e9, 0.035, 0.05, 0.2, 0.6);
    TCavity cavity;
    InitCavity(cavity);
    TRainDrops laboratory;
    const TRainModelInputs in{element, joist, rain, laboratory, room};
    TRoofDoublePanel r;
    BuildRoofDoublePanel(r, element.Partition, roof, Plasterboard(), 0.6, 0.15);
    // The floor double-panel record inside `r` is filled as well, with the same layers and numbers
    // and an initialised cavity, before either prediction runs.
    BuildFloorDoublePanel(r.FloorDoublePanel, element.Partition, roof, Plasterboard(), 0.6, 0.15, cavity);
    spectrum out{};
    for (auto _ : state) {
        if (withCeiling)
            RainNoiseBridgedRoof(r, in, out, 0.6);
        else
            RainNoiseSingleRoof(r, in, out);
        benchmark::DoNotOptimize(out);
    }
}

} // namespace

BENCHMARK_CAPTURE(RainNoise, SingleMetalRoof, TrapezoidalSteel(), false);
BENCHMARK_CAPTURE(RainNoise, InsulatedSandwichRoof, Sandwich(10), false);
BENCHMARK_CAPTURE(RainNoise, MetalRoofWithCeiling, TrapezoidalSteel(), true);
