// The lunation searches stepped one step at a time, next to the engine's, in
// the same run; and a throughput figure for converting many modern dates.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "bench_dates.h"
#include "calendar_unit.h"
#include "plain_stepping.h"

using namespace velmaro;
using bench::OverDatesOfYear;
using bench::Years;

namespace {

void BM_PlainLunationOfDate(benchmark::State& state) {
    OverDatesOfYear(state, [](const Date& d) {
        Lunation l;
        plain::LunationOfDate(d.Year, d.Month, d.Day, l);
        benchmark::DoNotOptimize(l);
    });
}

void BM_PlainSolarToLunar(benchmark::State& state) {
    OverDatesOfYear(state, [](const Date& d) {
        LunarDate r;
        plain::SolarToLunar(d.Year, d.Month, d.Day, r);
        benchmark::DoNotOptimize(r);
    });
}

// 100,000 random dates of 1900 to 2050, converted one after another.
void BM_SolarToLunar100000ModernDates(benchmark::State& state) {
    std::mt19937 rng(1);
    std::uniform_int_distribution<int32_t> year(1900, 2050);
    std::uniform_int_distribution<int> month(1, 12), day(1, 28);
    std::vector<Date> dates(100000);
    for (Date& d : dates) d = {year(rng), int16_t(month(rng)), int16_t(day(rng))};
    for (auto _ : state) {
        for (const Date& d : dates) {
            LunarDate r;
            SolarToLunar(d.Year, d.Month, d.Day, r);
            benchmark::DoNotOptimize(r);
        }
    }
    state.counters["dates_per_second"] =
        benchmark::Counter(double(dates.size()) * double(state.iterations()), benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(BM_PlainLunationOfDate)->Apply(Years)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlainSolarToLunar)->Apply(Years)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SolarToLunar100000ModernDates)->Unit(benchmark::kMillisecond)->Iterations(1);
