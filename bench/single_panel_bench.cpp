#include "engine/panel_properties.h"
#include "engine/ratings.h"
#include "engine/single_panel.h"
#include "tests/engine/panel_fixtures.h"

#include <benchmark/benchmark.h>

namespace {

using namespace panel_fixtures;

// One prediction as the main window runs it: properties, fine-list TL, bands, Rw with C and Ctr.
void RunSinglePanel(benchmark::State& state, const TMultiLayer& panel)
{
    const TPanelContext context = Element(2.7, 4.0, true);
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

// Two layers of 12.5 mm gypsum board; an orthotropic board; a trapezoidal steel sheet; steel on foam.
BENCHMARK_CAPTURE(RunSinglePanel, Isotropic, Panel({Layer(Gypsum(), 2)}));
BENCHMARK_CAPTURE(RunSinglePanel, Orthotropic, Panel({Orthotropic(4.0)}));
BENCHMARK_CAPTURE(RunSinglePanel, Trapezoidal, Panel({Trapezoidal()}));
BENCHMARK_CAPTURE(RunSinglePanel, ElasticCore, Panel({Sandwich(MatType::ElasticCore)}));
