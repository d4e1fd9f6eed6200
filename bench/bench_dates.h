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

// The benchmark years: near the reference year, far from it, and the end of
// the accepted years.
inline void Years(benchmark::internal::Benchmark* b) {
    for (int64_t y : {2024, 20000, -300000, 327400}) b->Arg(y);
}

}  // namespace bench
