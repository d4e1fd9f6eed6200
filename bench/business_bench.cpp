// Speed of business days: a count over a fifty-year span and a step of a
// thousand business days, the years already worked out. Goal: a fifty-year
// count under 10 us.
#include <benchmark/benchmark.h>

#include "business_days.h"

namespace {

using velmaro::OfficialBusinessDays;
using velmaro::WorkCalendar;

void BM_WorkdaysFiftyYears(benchmark::State& State) {
    const velmaro::BusinessDays& Days = OfficialBusinessDays();
    const velmaro::dates::CivilDate From{2000, 3, 15}, To{2049, 11, 20};
    benchmark::DoNotOptimize(Days.Count(From, To, WorkCalendar::Krx));
    for (auto _ : State) benchmark::DoNotOptimize(Days.Count(From, To, WorkCalendar::Krx));
}
BENCHMARK(BM_WorkdaysFiftyYears);

void BM_WorkdaysAddThousand(benchmark::State& State) {
    const velmaro::BusinessDays& Days = OfficialBusinessDays();
    const velmaro::dates::CivilDate From{2020, 6, 1};
    benchmark::DoNotOptimize(Days.Add(From, 1000, WorkCalendar::Gov));
    for (auto _ : State) benchmark::DoNotOptimize(Days.Add(From, 1000, WorkCalendar::Gov));
}
BENCHMARK(BM_WorkdaysAddThousand);

}  // namespace
