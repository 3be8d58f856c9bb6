// Pasting a long spreadsheet text into a grid: the time should grow with the part of the
// text that lands in the grid, never with the square of the text.

#include "tools/composite_paste.h"

#include "engine/pasted_table.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// One spreadsheet column of `fields` values, each on a line of its own.
std::string Column(std::int64_t fields)
{
    std::string text;
    for (std::int64_t i = 0; i < fields; ++i)
        text += std::to_string(30 + i % 40) + ".5\r\n";
    return text;
}

// One spreadsheet row of `fields` values.
std::string Row(std::int64_t fields)
{
    std::string text;
    for (std::int64_t i = 0; i < fields; ++i)
        text += std::to_string(30 + i % 40) + ".5\t";
    return text + "\r\n";
}

void PasteIntoComposite(benchmark::State& state, const std::string& text)
{
    TPasteTarget target;
    target.StartColumn = 2; // the first band
    for (auto _ : state)
        benchmark::DoNotOptimize(PlanCompositePaste(text, target));
}

void PasteIntoResultsTable(benchmark::State& state, const std::string& text)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(PlacePastedTable(text, 7, 1, 12, 22, PastedTextEnd::MoreThanOneCharacter));
}

} // namespace

static void BM_CompositePasteColumn(benchmark::State& state)
{
    PasteIntoComposite(state, Column(state.range(0)));
}
BENCHMARK(BM_CompositePasteColumn)->Arg(200000)->Arg(800000)->Unit(benchmark::kMillisecond);

static void BM_CompositePasteRow(benchmark::State& state)
{
    PasteIntoComposite(state, Row(state.range(0)));
}
BENCHMARK(BM_CompositePasteRow)->Arg(200000)->Arg(800000)->Unit(benchmark::kMillisecond);

static void BM_ResultsTablePasteColumn(benchmark::State& state)
{
    PasteIntoResultsTable(state, Column(state.range(0)));
}
BENCHMARK(BM_ResultsTablePasteColumn)->Arg(200000)->Arg(800000)->Unit(benchmark::kMillisecond);

static void BM_ResultsTablePasteRow(benchmark::State& state)
{
    PasteIntoResultsTable(state, Row(state.range(0)));
}
BENCHMARK(BM_ResultsTablePasteRow)->Arg(200000)->Arg(800000)->Unit(benchmark::kMillisecond);
