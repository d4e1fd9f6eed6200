// Speed of the precise engine: a month sheet from a cold and a warm cache,
// and day-by-day conversion once warm.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "calendar_unit.h"
#include "precise_calendar.h"

namespace {

using namespace velmaro::precise;
using velmaro::DaysInMonth;

// Everything one Gregorian month's sheet needs: the lunar date and the
// lunation of each day, the month's solar terms and its eclipses.
void MonthSheet(int32_t year, int16_t month) {
    const int16_t days = DaysInMonth(year, month);
    for (int16_t d = 1; d <= days; ++d) {
        benchmark::DoNotOptimize(SolarToLunar({year, month, d}));
        benchmark::DoNotOptimize(LunationOfDate({year, month, d}));
    }
    benchmark::DoNotOptimize(SolarTermsBetween({year, month, 1}, {year, month, days}));
    benchmark::DoNotOptimize(EclipsesBetween({year, month, 1}, {year, month, days}));
}

// Every 7th month of 1900-2049: all calendar months, with and without
// eclipses, in both ephemeris regimes' neighbourhood of the present.
std::vector<std::pair<int32_t, int16_t>> SheetMonths() {
    std::vector<std::pair<int32_t, int16_t>> months;
    for (int i = 0; i < 150 * 12; i += 7) months.emplace_back(1900 + i / 12, static_cast<int16_t>(i % 12 + 1));
    return months;
}

void BM_MonthSheetCold(benchmark::State& state) {
    const auto months = SheetMonths();
    size_t next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ClearCacheForTesting();
        const auto [year, month] = months[next++ % months.size()];
        state.ResumeTiming();
        MonthSheet(year, month);
    }
}
BENCHMARK(BM_MonthSheetCold)->Unit(benchmark::kMicrosecond);

// A cold December sheet with a total solar and a penumbral lunar eclipse,
// two lunar-year spans (month 11 begins mid-month) and four moon phases.
void BM_MonthSheetColdDecember2020(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        ClearCacheForTesting();
        state.ResumeTiming();
        MonthSheet(2020, 12);
    }
}
BENCHMARK(BM_MonthSheetColdDecember2020)->Unit(benchmark::kMicrosecond);

void BM_MonthSheetWarm(benchmark::State& state) {
    const auto months = SheetMonths();
    for (const auto& [year, month] : months) MonthSheet(year, month);
    size_t next = 0;
    for (auto _ : state) {
        const auto [year, month] = months[next++ % months.size()];
        MonthSheet(year, month);
    }
}
BENCHMARK(BM_MonthSheetWarm)->Unit(benchmark::kMicrosecond);

// 1,000,000 dates of 1900-2050 in date order (each day about 18 times).
void BM_SolarToLunarInDateOrder(benchmark::State& state) {
    std::vector<CivilDate> days;
    for (int32_t y = 1900; y <= 2050; ++y) {
        for (int16_t m = 1; m <= 12; ++m) {
            for (int16_t d = 1; d <= DaysInMonth(y, m); ++d) days.push_back({y, m, d});
        }
    }
    std::vector<CivilDate> dates;
    constexpr size_t Count = 1000000;
    for (size_t i = 0; i < Count; ++i) dates.push_back(days[i * days.size() / Count]);
    for (const CivilDate& d : dates) benchmark::DoNotOptimize(SolarToLunar(d));
    for (auto _ : state) {
        for (const CivilDate& d : dates) benchmark::DoNotOptimize(SolarToLunar(d));
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * dates.size()));
}
BENCHMARK(BM_SolarToLunarInDateOrder)->Unit(benchmark::kMillisecond);

// The months of one lunar year from nothing: two spans of new moons and
// winter solstices (and principal terms when a span has 13 months).
void BM_LunarYearCold(benchmark::State& state) {
    int32_t year = 1900;
    for (auto _ : state) {
        state.PauseTiming();
        ClearCacheForTesting();
        year = year == 2049 ? 1900 : year + 1;
        state.ResumeTiming();
        benchmark::DoNotOptimize(LunarMonthsOfYear(year));
    }
}
BENCHMARK(BM_LunarYearCold)->Unit(benchmark::kMicrosecond);

// The same far from the ephemeris files, on the Moshier theory.
void BM_LunarYearColdMoshier(benchmark::State& state) {
    int32_t year = -2000;
    for (auto _ : state) {
        state.PauseTiming();
        ClearCacheForTesting();
        year = year == -1800 ? -2000 : year + 1;
        state.ResumeTiming();
        benchmark::DoNotOptimize(LunarMonthsOfYear(year));
    }
}
BENCHMARK(BM_LunarYearColdMoshier)->Unit(benchmark::kMicrosecond);

}  // namespace
