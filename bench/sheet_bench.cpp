// The cost of one month sheet, near the reference year and far from it, where
// the engine's day counting walks many years.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "month_sheet.h"

namespace {

void BM_MonthSheet(benchmark::State& State, int32_t Year, int16_t Month) {
    for (auto _ : State) {
        int Cells = 0;
        velmaro::ComputeMonthSheet(Year, Month, [&Cells](const velmaro::SheetCell&) { ++Cells; });
        benchmark::DoNotOptimize(Cells);
    }
}

BENCHMARK_CAPTURE(BM_MonthSheet, March2024, 2024, 3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MonthSheet, June20000, 20000, 6)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_MonthSheet, September300000BC, -300000, 9)->Unit(benchmark::kMillisecond);

}  // namespace
