// Dates and years shared by the benchmarks.
#pragma once

#include <benchmark/benchmark.h>

#include <vector>

#include "calendar_unit.h"

namespace bench {

// 108 dates spread over a year: every third day up to the 28th of each month.
inline std::vector<velmaro::Date> DatesOfYear(int32_t year) {
    std::vector<velmaro::Date> dates;
    for (int16_t m = 1; m <= 12; ++m)
        for (int16_t d = 1; d <= 28; d += 3) dates.push_back({year, m, d});
    return dates;
}

// Runs 'call' once an iteration on the next of the year's dates in turn (the
// year is the benchmark's argument), so a figure is the mean over the year.
template <typename Call>
void OverDatesOfYear(benchmark::State& state, Call&& call) {
    const auto dates = DatesOfYear(static_cast<int32_t>(state.range(0)));
    size_t i = 0;
    for (auto _ : state) call(dates[i++ % dates.size()]);
}

// The benchmark years: near the reference year, far from it, and the end of
// the accepted years.
inline void Years(benchmark::internal::Benchmark* b) {
    for (int64_t y : {2024, 20000, -300000, 327400}) b->Arg(y);
}

}  // namespace bench
