// The cost of one month sheet near the reference year and far from it. Each
// iteration draws the next month of the year in turn, so a figure is the
// mean over the twelve months; the per-month figures show the dearest month
// (those with a new moon early in the month and a long check of the lunar
// month numbers around the turn of the year).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "bench_dates.h"
#include "calendar_model.h"
#include "month_sheet.h"
#include "precise_calendar.h"

namespace {

void DrawSheet(const velmaro::CalendarModel& Model, int32_t Year, int16_t Month) {
    int Cells = 0;
    velmaro::ComputeMonthSheet(Model, Year, Month, [&Cells](const velmaro::SheetCell&) { ++Cells; });
    benchmark::DoNotOptimize(Cells);
}

void DrawSheet(int32_t Year, int16_t Month) { DrawSheet(velmaro::ClassicModel(), Year, Month); }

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

// The precise model's sheet of every 7th month of 1900-2049, as the window
// and velmaro-cli draw it (holidays and eclipse marks included), from an
// empty cache (cold: every new moon, term and eclipse of the month computed
// on the ephemeris) and from a full one (warm).
std::vector<std::pair<int32_t, int16_t>> PreciseMonths() {
    std::vector<std::pair<int32_t, int16_t>> Months;
    for (int I = 0; I < 150 * 12; I += 7) Months.emplace_back(1900 + I / 12, static_cast<int16_t>(I % 12 + 1));
    return Months;
}

void BM_PreciseMonthSheetCold(benchmark::State& State) {
    const auto Months = PreciseMonths();
    size_t Next = 0;
    for (auto _ : State) {
        State.PauseTiming();
        velmaro::precise::ClearCacheForTesting();
        const auto [Year, Month] = Months[Next++ % Months.size()];
        State.ResumeTiming();
        DrawSheet(velmaro::PreciseModel(), Year, Month);
    }
}

// A cold December sheet with a total solar and a penumbral lunar eclipse,
// two lunar-year spans (month 11 begins mid-month) and four moon phases.
void BM_PreciseMonthSheetColdDecember2020(benchmark::State& State) {
    for (auto _ : State) {
        State.PauseTiming();
        // Another month first: the model keeps the last month's eclipses.
        DrawSheet(velmaro::PreciseModel(), 1950, 6);
        velmaro::precise::ClearCacheForTesting();
        State.ResumeTiming();
        DrawSheet(velmaro::PreciseModel(), 2020, 12);
    }
}

void BM_PreciseMonthSheetWarm(benchmark::State& State) {
    const auto Months = PreciseMonths();
    for (const auto& [Year, Month] : Months) DrawSheet(velmaro::PreciseModel(), Year, Month);
    size_t Next = 0;
    for (auto _ : State) {
        const auto [Year, Month] = Months[Next++ % Months.size()];
        DrawSheet(velmaro::PreciseModel(), Year, Month);
    }
}

}  // namespace

BENCHMARK(BM_PreciseMonthSheetCold)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PreciseMonthSheetColdDecember2020)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PreciseMonthSheetWarm)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MonthSheet)->Apply(bench::Years)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MonthSheetOfMonth)->Apply(YearsAndMonths)->Unit(benchmark::kMicrosecond);
