// Engine operations at years near and far from 1996. Each iteration takes the
// next date of the year in turn, so a figure is the mean over a year's dates.
#include <benchmark/benchmark.h>


#include "bench_dates.h"
#include "calendar_unit.h"

using namespace velmaro;
using bench::OverDatesOfYear;
using bench::Years;

namespace {

void BM_SolarToLunar(benchmark::State& state) {
    OverDatesOfYear(state, [](const Date& d) {
        LunarDate r;
        SolarToLunar(d.Year, d.Month, d.Day, r);
        benchmark::DoNotOptimize(r);
    });
}

void BM_LunationOfDate(benchmark::State& state) {
    OverDatesOfYear(state, [](const Date& d) {
        Lunation l;
        LunationOfDate(d.Year, d.Month, d.Day, l);
        benchmark::DoNotOptimize(l);
    });
}

void BM_SolarTermsOfMonth(benchmark::State& state) {
    OverDatesOfYear(state, [](const Date& d) {
        TermGroup a, b, c;
        SolarTermsOfMonth(d.Year, d.Month, 20, 1, 0, a, b, c);
        benchmark::DoNotOptimize(c);
    });
}

void BM_DaysBetween(benchmark::State& state) {
    OverDatesOfYear(state, [](const Date& d) {
        benchmark::DoNotOptimize(DaysBetween(d.Year, d.Month, d.Day, 1995, 12, 31));
    });
}

}  // namespace

BENCHMARK(BM_SolarToLunar)->Apply(Years)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LunationOfDate)->Apply(Years)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SolarTermsOfMonth)->Apply(Years)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DaysBetween)->Apply(Years)->Unit(benchmark::kNanosecond);
