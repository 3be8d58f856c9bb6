#include "engine/floor_setup.h"
#include "engine/impact_sound.h"
#include "engine/rain_noise.h"
#include "engine/simple_room.h"

#include <benchmark/benchmark.h>

namespace {

TSheetMaterial Sheet(double density, double E, double eta, double thickness)
{
    TSheetMaterial sheet;
    sheet.Density = density;
    sheet.YoungsModulus = E;
    sheet.eta = eta;
    sheet.PoissonsRatio = 0.3;
    sheet.Thickness = thickness;
    return sheet;
}

TMultiLayer MetalRoof()
{
    TMultiLayer panel;
    TPlate& plate = panel.Layers[0];
    plate.NumberOfLinings = 1;
    plate.Sort = MatType::Trapezoidal;
    plate.SideA = Sheet(7850, 2.0e11, 0.005, 0.00048);
    plate.Profile.RibL = 0.2;
    plate.Profile.RibH = 0.03;
    plate.Profile.RibW = 0.03;
    plate.Profile.RibV = 0.1;
    return panel;
}

TMultiLayer SandwichRoof()
{
    TMultiLayer panel;
    TPlate& plate = panel.Layers[0];
    plate.NumberOfLinings = 1;
    plate.Sort = MatType::ElasticCore;
    plate.SideA = Sheet(7850, 2.0e11, 0.005, 0.0005);
    plate.SideB = Sheet(7850, 2.0e11, 0.005, 0.0005);
    plate.Core.Density = 40;
    plate.Core.E = 5.0e6;
    plate.Core.eta = 0.05;
    plate.Core.T = 0.05;
    plate.Core.Plateau = 10;
    return panel;
}

TMultiLayer Plasterboard()
{
    TMultiLayer panel;
    panel.Layers[0].NumberOfLinings = 1;
    panel.Layers[0].SideA = Sheet(770, 2.5e9, 0.01, 0.013);
    return panel;
}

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

BENCHMARK_CAPTURE(RainNoise, SingleMetalRoof, MetalRoof(), false);
BENCHMARK_CAPTURE(RainNoise, InsulatedSandwichRoof, SandwichRoof(), false);
BENCHMARK_CAPTURE(RainNoise, MetalRoofWithCeiling, MetalRoof(), true);
