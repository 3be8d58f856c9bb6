#include "bench/allocation_counter.h"
#include "engine/construction.h"
#include "engine/double_panel.h"
#include "engine/triple_panel.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

TMultiLayer Leaf(double density, double youngsModulus, double thickness, double eta)
{
    TMultiLayer panel;
    TPlate& p = panel.Layers[0];
    p.SideA.Density = density;
    p.SideA.YoungsModulus = youngsModulus;
    p.SideA.Thickness = thickness;
    p.SideA.eta = eta;
    p.NumberOfLinings = 1;
    p.Lx = 2.7;
    p.Ly = 4.0;
    return panel;
}

TMultiLayer GypsumBoard()
{
    return Leaf(690.0, 2.5e9, 0.0125, 0.01);
}

TMultiLayer Pane(double thickness)
{
    return Leaf(2500.0, 7.0e10, thickness, 0.005);
}

TCavity Gap(double depth, int code, double flowResistivity, bool absorber)
{
    TCavity c;
    c.D = depth;
    c.StudSpacing = 0.6;
    c.Resistance = 2700.0;
    c.Connection = static_cast<std::uint8_t>(code);
    c.Absorber.Thickness = absorber ? depth : 0.0;
    c.Absorber.FlowResistivity = flowResistivity;
    c.Absorber.Density = 12.0;
    c.Absorber.Installed = absorber;
    return c;
}

// A 2.7 m × 4 m wall with Sewell's correction.
TPanelContext Wall()
{
    TPanelContext context;
    context.Partition.Height = 2.7;
    context.Partition.Length = 4.0;
    context.Partition.SewellsCorrection = true;
    return context;
}

void RunDouble(benchmark::State& state, const TDoublePanel& construction)
{
    const TPanelContext context = Wall();
    TDoublePanel wall = construction;
    FinePoints tl{};
    const std::int64_t before = AllocationCount();
    for (auto _ : state) {
        DoublePanelTL(wall, context, tl);
        benchmark::DoNotOptimize(tl);
    }
    state.counters["allocations/run"] =
        static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations());
}

} // namespace

// 12.5 mm gypsum board each side of 90 mm timber studs at 600 mm with glass wool.
static void BM_DoublePanelStudWall(benchmark::State& state)
{
    TDoublePanel wall;
    wall.Panel1 = wall.Panel2 = GypsumBoard();
    wall.Cavity = Gap(0.09, 1, 10000.0, true);
    RunDouble(state, wall);
}
BENCHMARK(BM_DoublePanelStudWall);

// The same boards, one of them on resilient channels.
static void BM_DoublePanelResilientChannel(benchmark::State& state)
{
    TDoublePanel wall;
    wall.Panel1 = wall.Panel2 = GypsumBoard();
    wall.Cavity = Gap(0.09, 3, 10000.0, true);
    RunDouble(state, wall);
}
BENCHMARK(BM_DoublePanelResilientChannel);

// 6 mm and 4 mm panes on a 16 mm gap with nothing bridging it.
static void BM_DoublePanelGlazing(benchmark::State& state)
{
    TDoublePanel unit;
    unit.Panel1 = Pane(0.006);
    unit.Panel2 = Pane(0.004);
    unit.Cavity = Gap(0.016, 7, 0.001, false);
    RunDouble(state, unit);
}
BENCHMARK(BM_DoublePanelGlazing);

// Three 6 mm panes on two 12 mm gaps.
static void BM_TriplePanelGlazing(benchmark::State& state)
{
    const TPanelContext context = Wall();
    TTriplePanel unit;
    unit.Panel1 = unit.Panel2 = unit.Panel3 = Pane(0.006);
    unit.Cavity1 = Gap(0.012, 7, 0.001, false);
    unit.Cavity2 = Gap(0.012, 7, 0.001, false);
    FinePoints tl{};
    const std::int64_t before = AllocationCount();
    for (auto _ : state) {
        TriplePanelTL(unit, context, tl);
        benchmark::DoNotOptimize(tl);
    }
    state.counters["allocations/run"] =
        static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_TriplePanelGlazing);

// The periodic-stud model of the stud wall: 768 complex 8 × 8 systems.
static void BM_RunBrunskog(benchmark::State& state)
{
    TConstruction wall;
    wall.Panels[0] = wall.Panels[1] = Leaf(700.0, 2.5e9, 0.0125, 0.01);
    wall.Cavities[0] = Gap(0.09, 1, 10000.0, true);
    const std::int64_t before = AllocationCount();
    for (auto _ : state)
        benchmark::DoNotOptimize(RunBrunskog(wall));
    state.counters["allocations/run"] =
        static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RunBrunskog)->Unit(benchmark::kMillisecond);
