// Speed of the precise engine: day-by-day conversion once warm, and lunar
// years from nothing. (The month sheet in the precise model, cold and warm,
// is in sheet_bench.cpp.)
#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "calendar_unit.h"
#include "md5.h"
#include "precise_calendar.h"
#include "precise_sky.h"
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

// The sun command's work for a place and a whole year, from nothing: each
// day's sunrise, transit, sunset, twilights, moonrise, the Moon's transit,
// moonset and the Moon's age at Seoul (goal: under 20 ms of CPU).
void BM_SunAndMoonOfAYearCold(benchmark::State& state) {
    const Observer seoul{126.9780, 37.5665, 0};
    for (auto _ : state) {
        state.PauseTiming();
        ClearCacheForTesting();
        state.ResumeTiming();
        const double first = MoonAgeInstantOf({2025, 1, 1}) - 0.5 - 9.0 / 24;
        for (int day = 0; day < 365; ++day) {
            benchmark::DoNotOptimize(SkyEventsBetween(seoul, first + day, first + day + 1));
            benchmark::DoNotOptimize(MoonAgeAt(first + day + 0.875));
        }
    }
}
BENCHMARK(BM_SunAndMoonOfAYearCold)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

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

// What the engine's first use of the ephemeris directory adds in each process
// (and its watch once a second while the files are in use): the content
// hashes of both files, compared with the published ones (1.8 MB; the files
// come from the page cache, as they do after the first start). Beside it the
// MD5 digests the check used to take.
template <class Digest>
void BM_EphemerisFiles(benchmark::State& state, Digest digest) {
    using namespace velmaro::precise::detail;
    for (auto _ : state) {
        for (const PublishedFile& file : PublishedFiles) {
            benchmark::DoNotOptimize(digest(std::string(DefaultEphemerisPath) + "/" + file.Name));
        }
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * (484055 + 1304771)));
}
BENCHMARK_CAPTURE(BM_EphemerisFiles, Xxh64, &velmaro::precise::detail::Xxh64OfFile)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_EphemerisFiles, Md5, &velmaro::precise::detail::Md5OfFile)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// Uniformly random days of 1900-01-01 to 2050-12-31, the same on every run.
std::vector<CivilDate> RandomCivilDates(size_t Count) {
    std::mt19937_64 random(20240210);
    std::vector<CivilDate> days;
    for (int32_t y = 1900; y <= 2050; ++y) {
        for (int16_t m = 1; m <= 12; ++m) {
            for (int16_t d = 1; d <= DaysInMonth(y, m); ++d) days.push_back({y, m, d});
        }
    }
    std::uniform_int_distribution<size_t> pick(0, days.size() - 1);
    std::vector<CivilDate> dates;
    for (size_t i = 0; i < Count; ++i) dates.push_back(days[pick(random)]);
    return dates;
}

// Solar to lunar on 1,000,000 random dates of 1900-2050, warm (goal: 50 ns a
// date at most).
void BM_SolarToLunarRandom(benchmark::State& state) {
    const std::vector<CivilDate> dates = RandomCivilDates(1000000);
    for (const CivilDate& d : dates) benchmark::DoNotOptimize(SolarToLunar(d));
    for (auto _ : state) {
        for (const CivilDate& d : dates) benchmark::DoNotOptimize(SolarToLunar(d));
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * dates.size()));
}
BENCHMARK(BM_SolarToLunarRandom)->Unit(benchmark::kMillisecond);

// Lunar to solar on the lunar dates of 1,000,000 random civil dates of
// 1900-2050 (leap months included), warm: the month looked up by its number,
// then the day counted on (goal: 150 ns a date at most).
void BM_LunarToSolarRandom(benchmark::State& state) {
    std::vector<LunarDate> lunar;
    for (const CivilDate& d : RandomCivilDates(1000000)) lunar.push_back(SolarToLunar(d));
    int64_t sum = 0;
    const auto run = [&] {
        for (const LunarDate& l : lunar) {
            const std::optional<LunarMonthDays> month = LunarMonthNumbered(l.Year, l.Month, l.Leap);
            sum += month->FirstDay.Day + l.Day - 1;
        }
    };
    run();
    for (auto _ : state) run();
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * lunar.size()));
}
BENCHMARK(BM_LunarToSolarRandom)->Unit(benchmark::kMillisecond);

}  // namespace
