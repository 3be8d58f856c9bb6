// Impact sound of floors: a bare concrete slab, a timber joist floor with a
// ceiling on resilient channels, and the improvement of a floating screed.

#include "engine/floor_cover_improvement.h"
#include "engine/floor_setup.h"
#include "engine/impact_double_floor.h"
#include "engine/impact_sound.h"
#include "engine/ratings.h"
#include "tests/engine/panel_fixtures.h"
#include "tests/fixtures/floor_coverings.h"

#include <benchmark/benchmark.h>

namespace {
// Builds a one-layer panel with `linings` sheets of one material. Both ratios are then forced to
// 1, overriding whatever the fixture's Panel set in them.
TMultiLayer OneLayer(double density, double modulus, double thickness, double eta, int linings = 1)
{
    TMultiLayer panel = panel_fixtures::Panel(
        {panel_fixtures::Layer(panel_fixtures::Sheet(density, modulus, thickness, eta), linings)});
    panel.Layers[0].AnisotropicRatio = 1;
    panel.Layers[0].OrthoRatio = 1;
    return panel;
}

// A 5 m × 4 m floor on timber joists over a ceiling with an absorber, no covering.
struct Floor {
    TPanelContext Element;
    TJoist Joist;
    TFloorCover Cover;
    TCavity Cavity;
    TFloorDoublePanel Record;

    // The same 0.4 and 0.24 go to SetJoist and to BuildFloorDoublePanel. The ceiling is a 13 mm
    // sheet with two linings, over the cavity whose absorber is set just above.
    explicit Floor(const TMultiLayer& floor)
    {
        Element.Partition.FloorLength = 5;
        Element.Partition.FloorWidth = 4;
        SetJoist(Joist, Element.Partition.FloorLength, "Timber joist", 0, 490, 9.0e9, 0.035, 0.045, 0.24,
                 0.4);
        Cavity.Absorber.Installed = true;
        Cavity.Absorber.FlowResistivity = 6000;
        Cavity.Absorber.Thickness = 0.1;
        BuildFloorDoublePanel(Record, Element.Partition, floor, OneLayer(700, 2.5e9, 0.013, 0.01, 2), 0.4,
                              0.24, Cavity);
    }
    // Built afresh on every call from the current members, so a change to Element, Joist or Cover
    // is seen by the next prediction.
    TImpactModelInputs Inputs() { return {Element, Joist, Cover.DeltaL}; }
};

void BareConcreteSlab(benchmark::State& state)
{
    Floor floor(OneLayer(2300, 3.0e10, 0.14, 0.01));
    int lnw = 0;
    for (auto _ : state) {
        // The record is recalculated in place on each pass, so ImpactLevel holds the latest pass's
        // levels when LnwRating reads them.
        ImpactSingleFloor(floor.Record, floor.Inputs());
        LnwRating(floor.Record.ImpactLevel, lnw);
        benchmark::DoNotOptimize(lnw);
    }
    // Reports the rating from the last pass next to the time, so a change in the model's result
    // shows up in the bench output.
    state.counters["Lnw"] = lnw;
}
BENCHMARK(BareConcreteSlab);

void TimberJoistFloorWithResilientCeiling(benchmark::State& state)
{
    Floor floor(OneLayer(650, 3.5e9, 0.022, 0.03));
    int lnw = 0;
    for (auto _ : state) {
        // The same floor, predicted through the resilient-rail connection; 0.4 is the value given
        // to SetJoist and BuildFloorDoublePanel.
        ImpactFloorWithConnection(floor.Record, floor.Inputs(), ConnectionCode::TimberStudResilientRail, 0.4);
        LnwRating(floor.Record.ImpactLevel, lnw);
        benchmark::DoNotOptimize(lnw);
    }
    state.counters["Lnw"] = lnw;
}
BENCHMARK(TimberJoistFloorWithResilientCeiling);

void FloatingScreedImprovement(benchmark::State& state)
{
    // Only the floor's joist and partition are read here. The screed record is updated in place
    // each pass, and its CalculatedDeltaL is then turned into the integer rating.
    const Floor floor(OneLayer(2300, 3.0e10, 0.14, 0.01));
    TFloorCover screed = floor_coverings::FloatingScreed();
    int deltaLw = 0;
    for (auto _ : state) {
        CalcFloorCoverImprovement(screed, floor.Joist, floor.Element.Partition);
        deltaLw = FloorCoverRatingText(DeltaLwRatingKind, screed.CalculatedDeltaL);
        benchmark::DoNotOptimize(deltaLw);
    }
    state.counters["DeltaLw"] = deltaLw;
}
BENCHMARK(FloatingScreedImprovement);
} // namespace
