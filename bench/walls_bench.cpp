#include "bench/allocation_counter.h"
#include "engine/construction.h"
#include "engine/double_panel.h"
#include "engine/triple_panel.h"
#include "tests/engine/panel_fixtures.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

using panel_fixtures::Layer;
using panel_fixtures::Panel;
using panel_fixtures::Sheet;

TMultiLayer GypsumBoard()
{
    return Panel({Layer(panel_fixtures::Gypsum())});
}

TMultiLayer Pane(double thickness)
{
    return Panel({Layer(Sheet(2500.0, 7.0e10, thickness, 0.005))});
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
    return panel_fixtures::Element(2.7, 4.0, true);
}

// Runs `calculate` once an iteration and reports the heap allocations a run makes.
template <typename Calculate> void RunCountingAllocations(benchmark::State& state, Calculate calculate)
{
    const std::int64_t before = AllocationCount();
    for (auto _ : state)
        calculate();
    state.counters["allocations/run"] =
        static_cast<double>(AllocationCount() - before) / static_cast<double>(state.iterations());
}

void BM_DoublePanel(benchmark::State& state, const TMultiLayer& panel1, const TMultiLayer& panel2,
                    const TCavity& cavity)
{
    const TPanelContext context = Wall();
    TDoublePanel wall;
    wall.Panel1 = panel1;
    wall.Panel2 = panel2;
    wall.Cavity = cavity;
    FinePoints tl{};
    RunCountingAllocations(state, [&] {
        DoublePanelTL(wall, context, tl);
        benchmark::DoNotOptimize(tl);
    });
}

} // namespace

// 12.5 mm gypsum board each side of 90 mm timber studs at 600 mm with glass wool.
BENCHMARK_CAPTURE(BM_DoublePanel, StudWall, GypsumBoard(), GypsumBoard(), Gap(0.09, 1, 10000.0, true));
// The same boards, one of them on resilient channels.
BENCHMARK_CAPTURE(BM_DoublePanel, ResilientChannel, GypsumBoard(), GypsumBoard(),
                  Gap(0.09, 3, 10000.0, true));
// 6 mm and 4 mm panes on a 16 mm gap with nothing bridging it.
BENCHMARK_CAPTURE(BM_DoublePanel, Glazing, Pane(0.006), Pane(0.004), Gap(0.016, 7, 0.001, false));

// Three 6 mm panes on two 12 mm gaps.
static void BM_TriplePanelGlazing(benchmark::State& state)
{
    const TPanelContext context = Wall();
    TTriplePanel unit;
    unit.Panel1 = unit.Panel2 = unit.Panel3 = Pane(0.006);
    unit.Cavity1 = Gap(0.012, 7, 0.001, false);
    unit.Cavity2 = Gap(0.012, 7, 0.001, false);
    FinePoints tl{};
    RunCountingAllocations(state, [&] {
        TriplePanelTL(unit, context, tl);
        benchmark::DoNotOptimize(tl);
    });
}
BENCHMARK(BM_TriplePanelGlazing);

// The periodic-stud model of the stud wall: 768 complex 8 × 8 systems.
static void BM_RunBrunskog(benchmark::State& state)
{
    TConstruction wall;
    wall.Panels[0] = wall.Panels[1] = Panel({Layer(Sheet(700.0, 2.5e9, 0.0125, 0.01))});
    wall.Cavities[0] = Gap(0.09, 1, 10000.0, true);
    RunCountingAllocations(state, [&] { benchmark::DoNotOptimize(RunBrunskog(wall)); });
}
BENCHMARK(BM_RunBrunskog)->Unit(benchmark::kMillisecond);
