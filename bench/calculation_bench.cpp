#include "bench/allocation_counter.h"
#include "engine/calculation_core.h"
#include "tests/fixtures/example_constructions.h"
#include "tests/fixtures/example_files.h"

#include <benchmark/benchmark.h>

#include <string>

// One full recalculation of each example construction (opened from its file in
// data/examples where it has one): assemblies, models,
// reduction to bands and octaves, and every rating of the result, into the
// result kept from the last one, as the main window runs it on every keystroke.
namespace {

void RecalculateExample(benchmark::State& state, examples::Example example)
{
    const examples::ExampleCase e = examples::LoadExample(example);
    TCalculationResult result = Recalculate(e.Construction, e.Settings, e.Request);
    if (result.State != CalculationState::Calculated) {
        state.SkipWithError(("no model: " + std::string(result.NoModelReason)).c_str());
        return;
    }
    const std::int64_t before = AllocationCount();
    for (auto _ : state) {
        Recalculate(e.Construction, e.Settings, e.Request, result);
        benchmark::DoNotOptimize(result.RatingValue);
    }
    state.counters["allocations"] = benchmark::Counter(static_cast<double>(AllocationCount() - before),
                                                       benchmark::Counter::kAvgIterations);
}

const bool registered = [] {
    for (const examples::ExampleInfo& info : examples::AllExamples)
        benchmark::RegisterBenchmark(("BM_Recalculate/" + std::string(info.Name)).c_str(), RecalculateExample,
                                     info.Id)
            ->Unit(benchmark::kMicrosecond);
    return true;
}();

} // namespace
