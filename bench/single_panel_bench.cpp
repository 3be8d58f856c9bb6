#include "engine/panel_properties.h"
#include "engine/ratings.h"
#include "engine/single_panel.h"

#include <benchmark/benchmark.h>

namespace {

TSheetMaterial Sheet(double density, double youngsModulus, double thickness, double eta)
{
    TSheetMaterial s;
    s.Density = density;
    s.YoungsModulus = youngsModulus;
    s.Thickness = thickness;
    s.eta = eta;
    return s;
}

TMultiLayer OneLayer(const TPlate& layer)
{
    TMultiLayer panel;
    panel.Layers[0] = layer;
    return panel;
}

TMultiLayer Isotropic()
{
    TPlate p;
    p.SideA = Sheet(690.0, 2.5e9, 0.0125, 0.01);
    p.NumberOfLinings = 2;
    return OneLayer(p);
}

TMultiLayer Orthotropic()
{
    TPlate p;
    p.SideA = Sheet(600.0, 1.0e10, 0.018, 0.01);
    p.Sort = MatType::Orthotropic;
    p.OrthoRatio = 4.0;
    p.NumberOfLinings = 1;
    return OneLayer(p);
}

TMultiLayer TrapezoidalSheet()
{
    TPlate p;
    p.SideA = Sheet(7850.0, 2.0e11, 0.0007, 0.002);
    p.Sort = MatType::Trapezoidal;
    p.Profile.RibW = 0.04;
    p.Profile.RibL = 0.2;
    p.Profile.RibH = 0.035;
    p.Profile.RibV = 0.1;
    p.NumberOfLinings = 1;
    return OneLayer(p);
}

TMultiLayer ElasticCore()
{
    TPlate p;
    p.SideA = Sheet(7850.0, 2.0e11, 0.0005, 0.002);
    p.SideB = p.SideA;
    p.Sort = MatType::ElasticCore;
    p.Core.Density = 40.0;
    p.Core.E = 5.0e6;
    p.Core.eta = 0.05;
    p.Core.PoissonsRatio = 0.3;
    p.Core.T = 0.05;
    p.Core.Plateau = 10.0;
    p.NumberOfLinings = 1;
    return OneLayer(p);
}

// One prediction as the main window runs it: properties, fine-list TL, bands, Rw with C and Ctr.
void RunSinglePanel(benchmark::State& state, const TMultiLayer& panel)
{
    TPanelContext context;
    context.Partition.Height = 2.7;
    context.Partition.Length = 4.0;
    context.Partition.SewellsCorrection = true;
    context.UseLamWindle = false;
    for (auto _ : state) {
        double m, B, cs;
        PanelMassStiffness(panel, m, B, cs);
        FinePoints tl;
        SinglePanelTL(panel, context, tl, m, B, cs);
        spectrum bands{};
        PointsToThirdTL(tl, bands);
        int rw, c, ctr;
        bool deviation;
        AirborneRatings(bands, 0, rw, c, ctr, deviation);
        benchmark::DoNotOptimize(rw);
        benchmark::DoNotOptimize(bands);
    }
}

} // namespace

static void BM_SinglePanelIsotropic(benchmark::State& state)
{
    RunSinglePanel(state, Isotropic());
}
BENCHMARK(BM_SinglePanelIsotropic);
static void BM_SinglePanelOrthotropic(benchmark::State& state)
{
    RunSinglePanel(state, Orthotropic());
}
BENCHMARK(BM_SinglePanelOrthotropic);
static void BM_SinglePanelTrapezoidal(benchmark::State& state)
{
    RunSinglePanel(state, TrapezoidalSheet());
}
BENCHMARK(BM_SinglePanelTrapezoidal);
static void BM_SinglePanelElasticCore(benchmark::State& state)
{
    RunSinglePanel(state, ElasticCore());
}
BENCHMARK(BM_SinglePanelElasticCore);
