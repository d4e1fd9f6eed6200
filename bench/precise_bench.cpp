// Speed of the precise engine: day-by-day conversion once warm, and lunar
// years from nothing. (The month sheet in the precise model, cold and warm,
// is in sheet_bench.cpp.)
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

#include "calendar_unit.h"
#include "md5.h"
#include "precise_calendar.h"
#include "published_files.h"

namespace {

using namespace velmaro::precise;
using velmaro::DaysInMonth;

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

// What the engine's first use of the ephemeris directory adds in each process:
// the digests of both files, compared with the published ones (1.8 MB; the
// files come from the page cache, as they do after the first start).
void BM_EphemerisFilesDigest(benchmark::State& state) {
    using namespace velmaro::precise::detail;
    for (auto _ : state) {
        for (const PublishedFile& file : PublishedFiles) {
            benchmark::DoNotOptimize(Md5OfFile(std::string(DefaultEphemerisPath) + "/" + file.Name));
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * (484055 + 1304771)));
}
BENCHMARK(BM_EphemerisFilesDigest)->Unit(benchmark::kMillisecond);

}  // namespace
