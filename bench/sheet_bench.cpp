// The cost of one month sheet near the reference year and far from it. Each
// iteration draws the next month of the year in turn, so a figure is the
// mean over the twelve months; the per-month figures show the dearest month
// (those with a new moon early in the month and a long check of the lunar
// month numbers around the turn of the year).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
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

// The same with every layer of day marks on (the almanac's terms, moon
// phases, sundry days, festivals, days without 손 beside the holidays): the
// goal is within 1.5 times the window's sheet above.
void BM_PreciseMonthSheetWarmEveryLayer(benchmark::State& State) {
    const auto Months = PreciseMonths();
    const velmaro::MarkLayers Layers = velmaro::AllLayers();
    const auto Draw = [&](int32_t Year, int16_t Month) {
        int Cells = 0;
        velmaro::ComputeMonthSheet(velmaro::PreciseModel(), Year, Month, Layers,
                                   [&Cells](const velmaro::SheetCell&) { ++Cells; });
        benchmark::DoNotOptimize(Cells);
    };
    for (const auto& [Year, Month] : Months) Draw(Year, Month);
    size_t Next = 0;
    for (auto _ : State) {
        const auto [Year, Month] = Months[Next++ % Months.size()];
        Draw(Year, Month);
    }
}

// Every month of 1900-2050 in turn from empty caches (each new moon, term and
// eclipse computed the first time a sheet needs it), timed one by one in the
// thread's CPU time: the mean and the dearest month (goals: a mean of 200 us
// and no month above 2 ms). One iteration draws all 1,812 sheets.
double ThreadSeconds() {
    timespec Now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &Now);
    return static_cast<double>(Now.tv_sec) + 1e-9 * static_cast<double>(Now.tv_nsec);
}

void BM_PreciseMonthSheetColdEveryMonth(benchmark::State& State) {
    // The model made ready first, as the window and velmaro-cli make it
    // before they draw a month (its files checked).
    velmaro::ReadyModel(velmaro::ModelKind::Precise);
    double Total = 0;
    double Dearest = 0;
    int32_t DearestMonth = 0;  // year * 100 + month
    double DearestLater = 0;   // after the first, which opens the ephemeris files
    int Count = 0;
    for (auto _ : State) {
        velmaro::precise::ClearCacheForTesting();
        for (int32_t Year = 1900; Year <= 2050; ++Year) {
            for (int16_t Month = 1; Month <= 12; ++Month) {
                const double Start = ThreadSeconds();
                DrawSheet(velmaro::PreciseModel(), Year, Month);
                const double Spent = ThreadSeconds() - Start;
                Total += Spent;
                if (Spent > Dearest) {
                    Dearest = Spent;
                    DearestMonth = Year * 100 + Month;
                }
                if (Count > 0) DearestLater = std::max(DearestLater, Spent);
                ++Count;
            }
        }
    }
    State.counters["mean_us"] = 1e6 * Total / Count;
    State.counters["max_us"] = 1e6 * Dearest;
    State.counters["dearest_yyyymm"] = DearestMonth;
    State.counters["max_after_first_us"] = 1e6 * DearestLater;
}

// Every month of 1900-2050 once warm (goal: 15 us a sheet at most).
void BM_PreciseMonthSheetWarmEveryMonth(benchmark::State& State) {
    std::vector<std::pair<int32_t, int16_t>> Months;
    for (int32_t Year = 1900; Year <= 2050; ++Year)
        for (int16_t Month = 1; Month <= 12; ++Month) Months.emplace_back(Year, Month);
    for (const auto& [Year, Month] : Months) DrawSheet(velmaro::PreciseModel(), Year, Month);
    for (auto _ : State) {
        for (const auto& [Year, Month] : Months) DrawSheet(velmaro::PreciseModel(), Year, Month);
    }
    State.SetItemsProcessed(static_cast<int64_t>(State.iterations() * Months.size()));
}

}  // namespace

BENCHMARK(BM_PreciseMonthSheetColdEveryMonth)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreciseMonthSheetWarmEveryMonth)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreciseMonthSheetCold)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PreciseMonthSheetColdDecember2020)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PreciseMonthSheetWarm)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PreciseMonthSheetWarmEveryLayer)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MonthSheet)->Apply(bench::Years)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MonthSheetOfMonth)->Apply(YearsAndMonths)->Unit(benchmark::kMicrosecond);
