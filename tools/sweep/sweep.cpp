// velmaro_sweep: draws month sheets across the accepted years and checks each
// one (days in their weekday columns, one lunar day a day except at a new
// moon, day names one step a day, every solar term on the day it falls on and
// no other, names from the tables, keys that lead back to their days), then
// reports what the sheets showed. The months checked day by day against the
// engine are also compared with the window's first drawing.
//
// By default it covers one whole 4000-year cycle of the leap rule (the years
// -2000 to 1999, every residue of the cycle), every 97th year across all the
// accepted years (97 and 4000 share no factor, so the stride meets every
// residue again at every distance from the present), and the years at both
// ends. All twelve months of every year are drawn.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "calendar_unit.h"
#include "month_sheet.h"
#include "sheet_consistency.h"

namespace {

using velmaro::FirstAcceptedYear;
using velmaro::LastAcceptedYear;
using velmaro::fuzz::SheetTally;

struct Settings {
    const velmaro::CalendarModel* Model = &velmaro::ClassicModel();
    int32_t CycleStart = -2000;  // first year of the whole 4000-year cycle
    int32_t Stride = 97;         // 0: no strided years
    bool AllYears = false;       // every accepted year (about eight million months)
    int EveryDayStride = 50;     // every Nth month is also checked day by day against the engine; 0: none
    unsigned Threads = 2;
};

[[noreturn]] void Usage() {
    std::fprintf(stderr,
                 "usage: velmaro_sweep [--model classic|precise] [--cycle-start YEAR] [--stride N] [--all]\n"
                 "                     [--every-day N] [--threads N]\n"
                 "  --model M           the calendar model (default classic); the precise model draws every\n"
                 "                      year from 1583 to 2100 in full and strides over -2999 to 2999\n"
                 "  --cycle-start YEAR  first of the 4000 consecutive years drawn in full (default -2000)\n"
                 "  --stride N          also every Nth accepted year (default 97; 0 for none)\n"
                 "  --all               every accepted year instead (hours)\n"
                 "  --every-day N       check every Nth month day by day against the engine and the first\n"
                 "                      drawing (default 50; 0: none)\n"
                 "  --threads N         worker threads (default 2)\n");
    std::exit(2);
}

Settings ReadSettings(int argc, char** argv) {
    Settings Chosen;
    for (int i = 1; i < argc; ++i) {
        const std::string_view Option = argv[i];
        const auto Number = [&]() -> long {
            if (i + 1 >= argc) Usage();
            char* End = nullptr;
            const long Value = std::strtol(argv[++i], &End, 10);
            if (End == argv[i] || *End != '\0') Usage();
            return Value;
        };
        if (Option == "--model") {
            if (i + 1 >= argc) Usage();
            const auto Kind = velmaro::ModelKindNamed(argv[++i]);
            if (!Kind) Usage();
            Chosen.Model = &velmaro::ModelOfKind(*Kind);
        } else if (Option == "--cycle-start") {
            Chosen.CycleStart = static_cast<int32_t>(std::clamp<long>(Number(), FirstAcceptedYear, LastAcceptedYear - 3999));
        } else if (Option == "--stride") {
            Chosen.Stride = static_cast<int32_t>(std::clamp<long>(Number(), 0, 1'000'000));
        } else if (Option == "--all") {
            Chosen.AllYears = true;
        } else if (Option == "--every-day") {
            Chosen.EveryDayStride = static_cast<int>(std::clamp<long>(Number(), 0, 1'000'000));
        } else if (Option == "--threads") {
            Chosen.Threads = static_cast<unsigned>(std::clamp<long>(Number(), 1, 64));
        } else {
            Usage();
        }
    }
    return Chosen;
}

std::vector<int32_t> YearsToDraw(const Settings& Chosen) {
    std::set<int32_t> Years;
    const int32_t First = Chosen.Model->FirstYear();
    const int32_t Last = Chosen.Model->LastYear();
    if (Chosen.AllYears) {
        for (int32_t Year = First; Year <= Last; ++Year) Years.insert(Year);
    } else if (Chosen.Model->Kind() == velmaro::ModelKind::Precise) {
        // The years of the official tables and the ephemeris files in full,
        // and a stride over the analytical theory's years.
        for (int32_t Year = 1583; Year <= 2100; ++Year) Years.insert(Year);
        if (Chosen.Stride > 0) {
            for (int64_t Year = First; Year <= Last; Year += Chosen.Stride) Years.insert(static_cast<int32_t>(Year));
        }
        for (const int32_t Year : {First, First + 1, -1, 0, 1, 1911, 1912, Last - 1, Last}) Years.insert(Year);
    } else {
        for (int32_t Year = Chosen.CycleStart; Year < Chosen.CycleStart + 4000; ++Year) Years.insert(Year);
        if (Chosen.Stride > 0) {
            for (int64_t Year = FirstAcceptedYear; Year <= LastAcceptedYear; Year += Chosen.Stride) {
                Years.insert(static_cast<int32_t>(Year));
            }
        }
        for (const int32_t Year : {FirstAcceptedYear, FirstAcceptedYear + 1, -1, 0, 1, LastAcceptedYear - 1,
                                   LastAcceptedYear}) {
            Years.insert(Year);
        }
    }
    return {Years.begin(), Years.end()};
}

struct Outcome {
    SheetTally Tally;
    std::vector<std::string> Failures;
    int64_t MonthsCheckedDayByDay = 0;
};

// Draws and checks the months Index, Index + Step, ... of the list.
void Sweep(const std::vector<int32_t>& Years, const Settings& Chosen, size_t First, size_t Step, Outcome& Result) {
    const size_t Months = Years.size() * 12;
    for (size_t Index = First; Index < Months; Index += Step) {
        const int32_t Year = Years[Index / 12];
        const auto Month = static_cast<int16_t>(Index % 12 + 1);
        velmaro::fuzz::SheetCheckOptions Options;
        Options.EveryDayFromEngine = Chosen.EveryDayStride > 0 && Index % Chosen.EveryDayStride == 0;
        Options.AgainstFirstDrawing = Options.EveryDayFromEngine;
        try {
            Options.Model = Chosen.Model;
            const std::vector<velmaro::SheetCell> Cells = velmaro::ComputeMonthSheet(*Chosen.Model, Year, Month);
            const std::string Problem = velmaro::fuzz::CheckMonthSheet(Year, Month, Cells, &Result.Tally, Options);
            if (!Problem.empty()) Result.Failures.push_back(Problem);
            if (Options.EveryDayFromEngine) ++Result.MonthsCheckedDayByDay;
        } catch (const std::exception& Error) {
            Result.Failures.push_back(std::to_string(Year) + "-" + std::to_string(Month) + " failed: " + Error.what());
        }
    }
}

void Report(const Outcome& Total, size_t Years, double Seconds) {
    const SheetTally& T = Total.Tally;
    std::printf("years drawn                 %zu (all 12 months each)\n", Years);
    std::printf("months consistent           %lld of %zu\n", static_cast<long long>(T.Months), Years * 12);
    std::printf("months checked day by day   %lld\n", static_cast<long long>(Total.MonthsCheckedDayByDay));
    std::printf("days                        %lld\n", static_cast<long long>(T.Days));
    std::printf("new moons                   %lld (leap months begun: %lld)\n", static_cast<long long>(T.NewMoons),
                static_cast<long long>(T.LeapMonthStarts));
    std::printf("full moons                  %lld (lunar day %d to %d)\n", static_cast<long long>(T.FullMoons),
                T.FullMoonLunarDayLow, T.FullMoonLunarDayHigh);
    std::printf("solar eclipse marks         %lld, possible %lld\n", static_cast<long long>(T.SolarEclipses),
                static_cast<long long>(T.PossibleSolarEclipses));
    std::printf("lunar eclipse marks         %lld, possible %lld\n", static_cast<long long>(T.LunarEclipses),
                static_cast<long long>(T.PossibleLunarEclipses));
    std::printf("solar terms shown           %lld (months without two: %lld)\n", static_cast<long long>(T.Terms),
                static_cast<long long>(T.MonthsWithoutTwoTerms));
    std::printf("unusual lunar month numbers %lld\n", static_cast<long long>(T.UnusualMonthNumbers));
    for (const std::string& Month : T.Remarkable) std::printf("  %s\n", Month.c_str());
    std::printf("time                        %.1f s (%.3f ms a month)\n", Seconds,
                Years == 0 ? 0.0 : 1000.0 * Seconds / static_cast<double>(Years * 12));
    std::printf("failures                    %zu\n", Total.Failures.size());
    for (size_t i = 0; i < Total.Failures.size() && i < 20; ++i) std::printf("  %s\n", Total.Failures[i].c_str());
}

}  // namespace

int main(int argc, char** argv) {
    const Settings Chosen = ReadSettings(argc, argv);
    const std::vector<int32_t> Years = YearsToDraw(Chosen);
    const auto Start = std::chrono::steady_clock::now();

    std::vector<Outcome> Outcomes(Chosen.Threads);
    std::vector<std::thread> Workers;
    for (unsigned Worker = 0; Worker < Chosen.Threads; ++Worker) {
        Workers.emplace_back(Sweep, std::cref(Years), std::cref(Chosen), Worker, Chosen.Threads,
                             std::ref(Outcomes[Worker]));
    }
    Outcome Total;
    for (unsigned Worker = 0; Worker < Chosen.Threads; ++Worker) {
        Workers[Worker].join();
        Total.Tally.Add(Outcomes[Worker].Tally);
        Total.MonthsCheckedDayByDay += Outcomes[Worker].MonthsCheckedDayByDay;
        Total.Failures.insert(Total.Failures.end(), Outcomes[Worker].Failures.begin(), Outcomes[Worker].Failures.end());
    }
    const double Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
    Report(Total, Years.size(), Seconds);
    return Total.Failures.empty() ? 0 : 1;
}
