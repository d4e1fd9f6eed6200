// The cost of one month sheet near the reference year and far from it. Each
// iteration draws the next month of the year in turn, so a figure is the
// mean over the twelve months; the per-month figures show the dearest month
// (those with a new moon early in the month and a long check of the lunar
// month numbers around the turn of the year).
#include <benchmark/benchmark.h>

#include <cstdint>

#include "bench_dates.h"
#include "month_sheet.h"

namespace {

void DrawSheet(int32_t Year, int16_t Month) {
    int Cells = 0;
    velmaro::ComputeMonthSheet(Year, Month, [&Cells](const velmaro::SheetCell&) { ++Cells; });
    benchmark::DoNotOptimize(Cells);
}

void BM_MonthSheet(benchmark::State& State) {
    const auto Year = static_cast<int32_t>(State.range(0));
    int16_t Month = 0;
    for (auto _ : State) {
        Month = static_cast<int16_t>(Month % 12 + 1);
        DrawSheet(Year, Month);
    }
}

void BM_MonthSheetOfMonth(benchmark::State& State) {
    const auto Year = static_cast<int32_t>(State.range(0));
    const auto Month = static_cast<int16_t>(State.range(1));
    for (auto _ : State) DrawSheet(Year, Month);
}

void YearsAndMonths(benchmark::internal::Benchmark* B) {
    for (int64_t Year : {2024, 20000, -300000, 327400})
        for (int64_t Month = 1; Month <= 12; ++Month) B->Args({Year, Month});
}

}  // namespace

BENCHMARK(BM_MonthSheet)->Apply(bench::Years)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MonthSheetOfMonth)->Apply(YearsAndMonths)->Unit(benchmark::kMicrosecond);
