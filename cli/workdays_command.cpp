#include "workdays_command.h"

#include <charconv>
#include <memory>

#include <CLI/CLI.hpp>

#include "business_days.h"
#include "command.h"
#include "date_argument.h"
#include "json_output.h"
#include "solar_command.h"
#include "text.h"
#include "usage_error.h"

namespace velmaro::cli {
namespace {

using Json = nlohmann::ordered_json;

WorkCalendar CalendarOf(const std::string& Name) {
    if (const auto Calendar = WorkCalendarNamed(Name)) return *Calendar;
    throw UsageError("--calendar " + Quoted(Name) + ": expected gov, private or krx");
}

// The holiday years are the official calendar's, named as the precise model names its days.
dates::CivilDate DateOf(const std::string& Text) { return ParseCivilDate(WithoutBlanks(Text), ModelKind::Precise); }

int64_t StepsOf(const std::string& Text) {
    std::string_view Number = WithoutBlanks(Text);
    // Digits after one sign, checked before the conversion sees them.
    const bool Signed = Number.starts_with('+') || Number.starts_with('-');
    const bool Digits = AllDigits(Number.substr(Signed ? 1 : 0));
    if (Number.starts_with('+')) Number.remove_prefix(1);
    int64_t N = 0;
    const char* const End = Number.data() + Number.size();
    const auto [Stop, Error] = Digits ? std::from_chars(Number.data(), End, N)
                                      : std::from_chars_result{Number.data(), std::errc::invalid_argument};
    if (Error != std::errc() || Stop != End)
        throw UsageError("--add " + Quoted(Text) + ": expected a whole number of business days");
    return N;
}

}  // namespace

CLI::App* AddWorkdaysCommand(CLI::App& App, WorkdaysOptions& Options) {
    CLI::App* command = App.add_subcommand("workdays", "Count, step or list business days (영업일)");
    command->add_option("DATES", Options.Dates, "FROM TO (both included), or FROM with --add")->expected(1, 2)->required();
    CLI::Option* add =
        command->add_option("--add", Options.Add, "Give the N-th business day after FROM (N negative: before)")
            ->allow_extra_args(false);
    command->add_option("--calendar", Options.Calendar, "gov (default), private or krx");
    command->add_flag("--list", Options.List, "List the business days from FROM to TO, one a line")->excludes(add);
    command->add_flag("--json", Options.Json, "Print the answer as one JSON object");
    AddModelOption(*command, Options.Model);
    command->footer(
        "Calendars: gov (관공서: Saturdays, Sundays and public holidays off), private (also 근로자의 날, "
        "1 May until it became the public holiday 노동절 in 2026, 10 March before 1994), krx (the Korea "
        "Exchange: also 근로자의 날 and the year-end closing day, 31 December or the last business day before "
        "it, 유가증권시장 업무규정 제5조). Every year with a five-day week. Dates within the holiday years " +
        std::to_string(FirstHolidayYear) + " to " + std::to_string(LastHolidayYear) +
        "; the holidays are the official calendar's (precise model). A count from a later date to an earlier "
        "one is negative; --add 0 gives FROM, or the next business day when FROM is none.");
    return command;
}

std::string RunWorkdays(const WorkdaysOptions& Options) {
    const WorkCalendar calendar = CalendarOf(Options.Calendar);
    const bool stepping = !Options.Add.empty();
    if (stepping && Options.Dates.size() != 1) throw UsageError("--add takes one date, FROM");
    if (!stepping && Options.Dates.size() != 2) throw UsageError("expected two dates, FROM and TO (or --add N FROM)");
    const int64_t steps = stepping ? StepsOf(Options.Add) : 0;
    const dates::CivilDate from = DateOf(Options.Dates[0]);
    OfficialModel();  // the holidays' ephemeris, or the message how to get it
    const BusinessDays& days = OfficialBusinessDays();

    if (stepping) {
        const dates::CivilDate found = days.Add(from, steps, calendar);
        if (Options.Json) return Json{{"date", IsoDate(found)}}.dump() + "\n";
        return IsoDate(found) + "\n";
    }
    const dates::CivilDate to = DateOf(Options.Dates[1]);
    Json answer{{"from", IsoDate(from)}, {"to", IsoDate(to)}, {"calendar", WorkCalendarName(calendar)}};
    if (Options.List) {
        // Both dates are checked even when the list is empty.
        days.Count(from, to, calendar);
        std::string text;
        Json list = Json::array();
        for (const dates::CivilDate& day : days.List(from, to, calendar)) {
            if (Options.Json) list.push_back(IsoDate(day));
            else text += IsoDate(day) + "\n";
        }
        if (!Options.Json) return text;
        answer["dates"] = std::move(list);
        return answer.dump() + "\n";
    }
    const int64_t count = days.Count(from, to, calendar);
    if (!Options.Json) return std::to_string(count) + "\n";
    answer["count"] = count;
    return answer.dump() + "\n";
}

std::string HolidaySummaryText(int32_t Year, bool AsJson) {
    const HolidaySummary summary = OfficialBusinessDays().Summary(Year);
    if (AsJson) {
        Json runs = Json::array();
        for (const OffRun& run : summary.LongRuns)
            runs.push_back(Json{{"first", DateArray(run.First)}, {"last", DateArray(run.Last)}, {"days", run.Days}});
        return Json{{"model", ModelName(ModelKind::Precise)},
                    {"year", Year},
                    {"holidays", summary.Holidays},
                    {"weekday_holidays", summary.WeekdayHolidays},
                    {"days_off", summary.DaysOff},
                    {"long_runs", std::move(runs)}}
                   .dump() +
               "\n";
    }
    std::string text = std::to_string(Year) + "년\n";
    text += "공휴일: " + std::to_string(summary.Holidays) + "일 (평일 " + std::to_string(summary.WeekdayHolidays) + "일)\n";
    text += "쉬는 날 (주 5일제): " + std::to_string(summary.DaysOff) + "일\n";
    text += "3일 이상 연휴: " + std::to_string(summary.LongRuns.size()) + "번\n";
    for (const OffRun& run : summary.LongRuns)
        text += "  " + IsoDate(run.First) + " ~ " + IsoDate(run.Last) + " " + std::to_string(run.Days) + "일\n";
    return text + ModelLine(OfficialModel());
}

std::unique_ptr<Command> MakeWorkdaysCommand() {
    return MakeCommand<WorkdaysOptions>(&AddWorkdaysCommand, [](const WorkdaysOptions& Options, const Context& With) {
        return WriteText(With.Out, RunWorkdays(Options));
    });
}

}  // namespace velmaro::cli
