// Speed of velmaro-cli convert without the process: the same random dates of
// 1900-2050 through RunConvert (reading, parsing, converting, formatting,
// writing into a discarding stream) and through the models' own SolarToLunar.
// The classic figures compare the command's rate with the engine's (goal:
// within 10%); the precise ones give its rate without start-up and pipes
// (bench/convert_end_to_end.sh times the real process).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <ostream>
#include <random>
#include <streambuf>
#include <string>
#include <vector>

#include "calendar_model.h"
#include "convert_command.h"
#include "lunar_search.h"
#include "model_option.h"

namespace {

using namespace velmaro;

// Uniformly random days of 1900-01-01 to 2050-12-31, the same on every run.
std::vector<Date> RandomDates(size_t Count) {
    std::mt19937_64 random(20240210);
    const int32_t days = DaysBetween(2050, 12, 31, 1900, 1, 1);
    std::uniform_int_distribution<int32_t> pick(0, days);
    std::vector<Date> dates;
    for (size_t i = 0; i < Count; ++i) dates.push_back(AddDays({1900, 1, 1}, pick(random)));
    return dates;
}

std::string AsLines(const std::vector<Date>& Dates) {
    std::string text;
    for (const Date& d : Dates)
        text += std::to_string(d.Year) + "-" + (d.Month < 10 ? "0" : "") + std::to_string(d.Month) + "-" +
                (d.Day < 10 ? "0" : "") + std::to_string(d.Day) + "\n";
    return text;
}

// A stream that counts and discards.
class Discard final : public std::streambuf {
protected:
    std::streamsize xsputn(const char*, std::streamsize Count) override { return Count; }
    int_type overflow(int_type C) override { return C; }
};

void Convert(benchmark::State& state, bool Precise, bool Json, size_t Count) {
    const std::string input = AsLines(RandomDates(Count));
    cli::ConvertOptions options;
    options.Model.Kind = Precise ? ModelKind::Precise : ModelKind::Classic;
    options.Json = Json;
    Discard discard;
    std::ostream out(&discard);
    for (auto _ : state) {
        cli::StringSource source(input);
        benchmark::DoNotOptimize(cli::RunConvert(options, cli::ModelChoice(cli::RequestedModel(options.Model)), source, out));
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * Count));
}

void Engine(benchmark::State& state, const CalendarModel& Model, size_t Count) {
    const std::vector<Date> dates = RandomDates(Count);
    for (auto _ : state) {
        for (const Date& d : dates) {
            const LunisolarDate lunar = Model.SolarToLunar({d.Year, d.Month, d.Day});
            benchmark::DoNotOptimize(lunar);
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * Count));
}

// Lunar to solar through the model, as convert --to-solar and solar do it:
// the lunar dates of random civil dates (leap months included), each found
// again (goals, warm: 150 ns a date at most for the precise model, 1 us for
// the classic one).
void LunarToSolar(benchmark::State& state, const CalendarModel& Model, size_t Count) {
    std::vector<cli::LunarQuery> queries;
    for (const Date& d : RandomDates(Count)) {
        const LunisolarDate lunar = Model.SolarToLunar({d.Year, d.Month, d.Day});
        queries.push_back({lunar.LunarYear, lunar.LunarMonth, lunar.LunarDay, lunar.Leap});
    }
    for (const cli::LunarQuery& q : queries) benchmark::DoNotOptimize(cli::SearchSolarDates(Model, q));
    for (auto _ : state) {
        for (const cli::LunarQuery& q : queries) benchmark::DoNotOptimize(cli::SearchSolarDates(Model, q));
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * Count));
}

// The classic model on dates in date order (each day of 1900-2049 in turn)
// and on random dates of 1900-2050, warm (goals: 1,000,000 and 100,000 dates
// a second).
void ClassicInOrder(benchmark::State& state) {
    std::vector<Date> dates;
    for (Date d{1900, 1, 1}; d.Year < 2050; d = AddDays(d, 1)) dates.push_back(d);
    const CalendarModel& model = ClassicModel();
    const auto run = [&] {
        for (const Date& d : dates) {
            const LunisolarDate lunar = model.SolarToLunar({d.Year, d.Month, d.Day});
            benchmark::DoNotOptimize(lunar);
        }
    };
    run();
    for (auto _ : state) run();
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * dates.size()));
}

void BM_ClassicSolarToLunarInOrder(benchmark::State& state) { ClassicInOrder(state); }
void BM_ClassicSolarToLunarRandom(benchmark::State& state) {
    const std::vector<Date> dates = RandomDates(20000);
    const CalendarModel& model = ClassicModel();
    const auto run = [&] {
        for (const Date& d : dates) {
            const LunisolarDate lunar = model.SolarToLunar({d.Year, d.Month, d.Day});
            benchmark::DoNotOptimize(lunar);
        }
    };
    run();
    for (auto _ : state) run();
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * dates.size()));
}
void BM_PreciseLunarToSolar(benchmark::State& state) { LunarToSolar(state, cli::OfficialModel(), 1000000); }
void BM_ClassicLunarToSolar(benchmark::State& state) { LunarToSolar(state, ClassicModel(), 20000); }

void BM_ConvertClassic(benchmark::State& state) { Convert(state, false, false, 2000); }
void BM_ConvertClassicJson(benchmark::State& state) { Convert(state, false, true, 2000); }
void BM_ClassicSolarToLunar(benchmark::State& state) { Engine(state, ClassicModel(), 2000); }
void BM_ConvertPrecise(benchmark::State& state) { Convert(state, true, false, 1000000); }
void BM_ConvertPreciseJson(benchmark::State& state) { Convert(state, true, true, 1000000); }
void BM_PreciseSolarToLunar(benchmark::State& state) { Engine(state, cli::OfficialModel(), 1000000); }

}  // namespace

BENCHMARK(BM_ClassicSolarToLunar)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClassicSolarToLunarInOrder)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClassicSolarToLunarRandom)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreciseLunarToSolar)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ClassicLunarToSolar)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConvertClassic)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConvertClassicJson)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreciseSolarToLunar)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConvertPrecise)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConvertPreciseJson)->Unit(benchmark::kMillisecond);
