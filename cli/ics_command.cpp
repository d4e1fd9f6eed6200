#include "ics_command.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <tuple>

#include <CLI/CLI.hpp>

#include "command.h"
#include "date_argument.h"
#include "icalendar.h"
#include "line_reader.h"
#include "day_marks.h"
#include "official_holidays.h"
#include "text.h"
#include "usage_error.h"
#include "utf8_text.h"
#include "velmaro_version.h"

namespace velmaro::cli {
namespace {

// iCalendar reckons in the Gregorian calendar of years 1 to 9999, which
// knows no 4000-year rule; the two calendars agree up to 4000-02-28.
constexpr int32_t FirstIcsYear = 1;
constexpr int32_t LastIcsYear = 3999;
constexpr int32_t MostYears = 1000;
constexpr int64_t MostEvents = MostIcsEvents;

// The domain of every event's UID, fixed: an event keeps its UID whatever
// home page a build names, so that a file made by another build updates the
// events imported before instead of adding them again.
constexpr const char* UidDomain = "velmaro.example.org";

struct Pair {
    LunarMonthDay Date;
    std::string Summary;
};

std::optional<int> SmallNumber(std::string_view Text) {
    if (!AllDigits(Text) || Text.size() > 4) return std::nullopt;
    return std::stoi(std::string(Text));
}

// "once", "twice", "3 times", "not at all".
std::string Times(size_t Count) {
    switch (Count) {
        case 0: return "not at all";
        case 1: return "once";
        case 2: return "twice";
        default: return std::to_string(Count) + " times";
    }
}

// The lunar dates of one year for a pair: the date itself, or where the year
// lacks it the last day of the month (day 29) and the ordinary month for a
// leap one. Normally one date; the classic model may number two months alike.
void AddLunarEvents(const CalendarModel& Model, const Pair& Pair, int32_t Year, std::vector<AllDayEvent>& Events) {
    const LunarMonthDay wanted = Pair.Date;
    bool leap = wanted.Leap;
    std::vector<LunarMonthSpan> months = Model.LunarMonths(Year, wanted.Month, leap);
    if (months.empty() && leap) {
        leap = false;
        months = Model.LunarMonths(Year, wanted.Month, false);
    }
    // A classic year now and then numbers no ordinary month 10: where a
    // leap month 10 takes its place, that month stands in for it; where the
    // months go from 9 to 11, the month before that place does, as the
    // ordinary month, which a leap month follows, stands in for a leap one.
    if (months.empty() && !leap) {
        leap = true;
        months = Model.LunarMonths(Year, wanted.Month, true);
    }
    int16_t monthNumber = wanted.Month;
    if (months.empty() && wanted.Month > 1) {
        monthNumber = static_cast<int16_t>(wanted.Month - 1);
        leap = true;
        months = Model.LunarMonths(Year, monthNumber, true);
        if (months.empty()) {
            leap = false;
            months = Model.LunarMonths(Year, monthNumber, false);
        }
    }
    if (months.empty())
        throw UsageError("lunar year " + std::to_string(Year) + " has no month " + std::to_string(wanted.Month));
    for (size_t index = 0; index < months.size(); ++index) {
        const LunarMonthSpan& month = months[index];
        const int16_t day = std::min(wanted.Day, month.Length);
        const dates::CivilDate date = Model.AddDays(month.FirstDay, day - 1);
        const std::string lunarText = std::to_string(wanted.Month) + "-" + std::to_string(wanted.Day) +
                                      (wanted.Leap ? "L" : "");
        if (date.Year < Model.FirstYear() || date.Year > Model.LastYear())
            throw UsageError("lunar date " + lunarText + " of lunar year " + std::to_string(Year) + " falls outside " +
                             YearsText(Model));
        if (date.Year < FirstIcsYear || date >= dates::CivilDate{4000, 2, 28})
            throw UsageError("lunar date " + lunarText + " of lunar year " + std::to_string(Year) + " falls on " +
                             std::to_string(date.Year) + "-" + std::to_string(date.Month) + "-" +
                             std::to_string(date.Day) + ", outside the iCalendar dates of the years " +
                             std::to_string(FirstIcsYear) + " to " + std::to_string(LastIcsYear));

        std::string description = KoreanLunarDate(monthNumber, day, leap);
        if (monthNumber != wanted.Month || leap != wanted.Leap || day != wanted.Day)
            description += "\n이 해에는 " + KoreanLunarDate(wanted.Month, wanted.Day, wanted.Leap) + "이 없어 " +
                           KoreanLunarDate(monthNumber, day, leap) + "에 둡니다 (" +
                           (monthNumber != wanted.Month ? "없는 달은 그 앞 달, "
                            : leap == wanted.Leap       ? ""
                            : wanted.Leap               ? "윤달이 없으면 평달, "
                                                        : "평달이 없으면 같은 수의 윤달, ") +
                           "없는 30일은 그 달의 마지막 날)";
        description += "\n음력 " + std::to_string(Year) + "년\n계산 모델: " + Model.Name();

        const std::string key = std::string("lunar|") + Model.Name() + "|" + lunarText + "|" + Pair.Summary + "|" +
                                std::to_string(Year) + (index > 0 ? "|" + std::to_string(index) : "");
        Events.push_back(AllDayEvent{EventUid(key), date, Pair.Summary, description});
    }
}

// An event for each kind of mark on each day of Year that has marks of
// Layers: the names as its summary, the kind's caption, the lunar date and
// the model in its description. Marks on the official calendar take their
// lunar dates from it, the others from Model.
void AddMarkEvents(const CalendarModel& Model, const MarkLayers& Layers, int32_t Year,
                   std::vector<AllDayEvent>& Events) {
    // The official calendar's ephemeris is checked first, as anything else.
    const CalendarModel* official = nullptr;
    for (const MarkKind& kind : MarkKinds())
        if (kind.OnOfficialCalendar && Shows(Layers, kind.Layer) && official == nullptr)
            official = &ReadyModel(ModelKind::Precise);
    for (const MarkedDay& marked : MarkedDays(MarksBetween(Model, {Year, 1, 1}, {Year, 12, 31}, Layers))) {
        for (const MarkKind& kind : MarkKinds()) {
            const std::string names = JoinedNames(NamesOfKind(marked.Marks, kind.Id));
            if (names.empty()) continue;
            const CalendarModel& lunarModel = kind.OnOfficialCalendar ? *official : Model;
            const LunisolarDate lunar = lunarModel.SolarToLunar(marked.Day);
            const std::string description = std::string(kind.Caption) + ": " + names + "\n" +
                                            KoreanLunarDate(lunar.LunarMonth, lunar.LunarDay, lunar.Leap) + "\n" +
                                            "계산 모델: " + lunarModel.Name();
            const std::string key = std::string(kind.Id) + "|" + std::to_string(marked.Day.Year) + "-" +
                                    std::to_string(marked.Day.Month) + "-" + std::to_string(marked.Day.Day) + "|" +
                                    names;
            Events.push_back(AllDayEvent{EventUid(key), marked.Day, names, description});
        }
    }
}

}  // namespace

LunarMonthDay ParseLunarMonthDay(std::string_view Text) {
    const std::string form = "invalid lunar date " + QuotedExcerpt(Text) + ": expected MONTH-DAY such as 3-15, or 3-15L for the leap month";
    std::string_view rest = Text;
    LunarMonthDay result;
    if (!rest.empty() && (rest.back() == 'L' || rest.back() == 'l')) {
        result.Leap = true;
        rest.remove_suffix(1);
    }
    const size_t dash = rest.find('-');
    if (dash == std::string_view::npos) throw UsageError(form);
    const std::optional<int> month = SmallNumber(rest.substr(0, dash));
    const std::optional<int> day = SmallNumber(rest.substr(dash + 1));
    if (!month || !day) throw UsageError(form);
    if (*month < 1 || *month > 12)
        throw UsageError("lunar month " + std::to_string(*month) + " in " + QuotedExcerpt(Text) + " is not between 1 and 12");
    if (*day < 1 || *day > 30)
        throw UsageError("lunar day " + std::to_string(*day) + " in " + QuotedExcerpt(Text) + " is not between 1 and 30");
    result.Month = static_cast<int16_t>(*month);
    result.Day = static_cast<int16_t>(*day);
    return result;
}

void CheckSummary(std::string_view Summary) {
    if (!IsValidUtf8(Summary)) throw UsageError("summary " + QuotedExcerpt(Summary) + " is not UTF-8 text");
    size_t characters = 0;
    bool blank = true;
    for (size_t i = 0; i < Summary.size(); i += std::max<size_t>(1, Utf8SequenceLength(Summary.substr(i)))) {
        const std::string_view character = Summary.substr(i, Utf8SequenceLength(Summary.substr(i)));
        if (IsControlCharacter(character))
            throw UsageError("summary " + QuotedExcerpt(Summary) + " holds a control character (a line break or tab)");
        if (character != " ") blank = false;
        ++characters;
    }
    if (blank) throw UsageError("summary is empty");
    if (characters > LongestSummary)
        throw UsageError("summary " + QuotedExcerpt(Summary) + " has " + std::to_string(characters) +
                         " characters, more than the " + std::to_string(LongestSummary) + " allowed");
}

std::string KoreanLunarDate(int16_t Month, int16_t Day, bool Leap) {
    return "음력 " + std::string(Leap ? "윤" : "") + std::to_string(Month) + "월 " + std::to_string(Day) + "일";
}

std::string EventUid(std::string_view Key) {
    uint64_t hash = 14695981039346656037ull;  // FNV-1a, 64 bits
    for (const char c : Key) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    return std::string(hex) + "@" + UidDomain;
}

std::string RunStamp() {
    const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
    if (epoch == nullptr || *epoch == '\0') return UtcDateTimeValue(static_cast<int64_t>(std::time(nullptr)));
    const std::string_view text = epoch;
    if (!AllDigits(text) || text.size() > 12)
        throw UsageError("SOURCE_DATE_EPOCH is " + QuotedExcerpt(text) + ": it must be a whole number of seconds since 1970");
    return UtcDateTimeValue(std::stoll(std::string(text)));
}

CLI::App* AddIcsCommand(CLI::App& App, IcsOptions& Options) {
    CLI::App* command = App.add_subcommand("ics", "Write lunisolar anniversaries or the public holidays as iCalendar");
    command->add_option("--lunar", Options.Lunar, "Lunisolar MONTH-DAY of an event every year, 3-15L for the leap month")
        ->expected(1)
        ->take_all();
    command->add_option("--summary", Options.Summary, "The title of the events of the --lunar given in the same place")
        ->expected(1)
        ->take_all();
    command->add_flag("--leap", Options.Leap, "Every --lunar date is in the leap month (as if written 3-15L)");
    command->add_flag("--holidays", Options.Holidays,
                      "The public holidays of Korea (years " + std::to_string(FirstHolidayYear) + "-" +
                          std::to_string(LastHolidayYear) + ")");
    std::vector<std::string> layerNames;
    for (const std::string_view layer : AllLayers()) layerNames.emplace_back(layer);
    command->add_option("--layer", Options.Layers, "The day marks of a layer, one event a day and kind of mark: " +
                                                       JoinedNames(layerNames))
        ->expected(1)
        ->take_all()
        ->delimiter(',')
        ->check(CLI::IsMember(layerNames));
    command->add_option("--from", Options.From, "First year")->required();
    command->add_option("--to", Options.To, "Last year (at most 1000 years after --from)")->required();
    AddModelOption(*command, Options.Model);
    command->footer(
        "Writes an iCalendar file (RFC 5545) to standard output: an all-day event for each year from --from\n"
        "to --to on the Gregorian date of each --lunar date (the years are lunar years), and with\n"
        "--holidays one for each public holiday of those years (--layer holidays is the same). The i-th\n"
        "--summary titles the events of the i-th --lunar; there must be as many of each. A year that\n"
        "lacks the date gets the usual substitute, and its DESCRIPTION says so: for day 30 of a 29-day\n"
        "month the last day of the month (day 29), for a leap month the year does not have the ordinary\n"
        "month of that number; for an ordinary month it does not have (month 10 in a few years of the\n"
        "classic model) the leap month of that number, or where there is none the month before its place.\n"
        "\n"
        "Each event's UID is the same on every run for the same model, date, summary and year, so that a\n"
        "calendar imported again is updated rather than doubled; DTSTAMP is now in UTC, or\n"
        "SOURCE_DATE_EPOCH when set. The years are -2999 to 2999 in the precise model and 1 to 3999 for\n"
        "iCalendar, at most 1000 in one run; summaries are 1 to 200 characters without line breaks. The\n"
        "events are written as they are made, at most 100000 in one run (--lunar dates times years).\n"
        "One model computes the whole file, and each DESCRIPTION names it: by default the precise model\n"
        "(the official calendar) when --from and --to are within its years, else the classic one. The\n"
        "holidays are always the official calendar's.\n"
        "\n"
        "Examples:\n"
        "  velmaro-cli ics --lunar 3-15 --summary \"어머니 생신\" --from 2025 --to 2035 > birthday.ics\n"
        "  velmaro-cli ics --lunar 1-1 --summary 설 --lunar 8-15 --summary 추석 --from 2025 --to 2030\n"
        "  velmaro-cli ics --holidays --from 2025 --to 2026 --precise");
    return command;
}

void WriteIcs(const IcsOptions& Options, const ModelChoice& Models, std::ostream& Out) {
    if (Options.Lunar.size() != Options.Summary.size())
        throw UsageError("--lunar is given " + Times(Options.Lunar.size()) + " but --summary " +
                         Times(Options.Summary.size()) + ": each --lunar needs a --summary of its own");
    // The layers of day marks asked for.
    MarkLayers layers;
    if (Options.Holidays) layers.push_back(HolidayLayer);
    for (const std::string& name : Options.Layers)
        for (const std::string_view layer : AllLayers())
            if (layer == name && !Shows(layers, layer)) layers.push_back(layer);
    if (Options.Lunar.empty() && layers.empty())
        throw UsageError("nothing to write: give --lunar MONTH-DAY with --summary TEXT, or --holidays");
    std::vector<Pair> pairs;
    std::set<std::tuple<int16_t, int16_t, bool, std::string>> given;
    for (size_t i = 0; i < Options.Lunar.size(); ++i) {
        Pair pair{ParseLunarMonthDay(Options.Lunar[i]), Options.Summary[i]};
        pair.Date.Leap = pair.Date.Leap || Options.Leap;
        CheckSummary(pair.Summary);
        if (!given.emplace(pair.Date.Month, pair.Date.Day, pair.Date.Leap, pair.Summary).second)
            throw UsageError("--lunar " + Options.Lunar[i] + " with --summary " + QuotedExcerpt(pair.Summary) +
                             " is given twice");
        pairs.push_back(std::move(pair));
    }
    const int32_t from = ParseYear(Options.From);
    const int32_t to = ParseYear(Options.To);
    if (from > to) throw UsageError("--from " + Options.From + " is after --to " + Options.To);
    if (static_cast<int64_t>(to) - from + 1 > MostYears)
        throw UsageError("--from " + Options.From + " to --to " + Options.To + " spans " +
                         std::to_string(static_cast<int64_t>(to) - from + 1) + " years, more than " +
                         std::to_string(MostYears));
    if (from < FirstIcsYear || to > LastIcsYear)
        throw UsageError("years " + Options.From + " to " + Options.To + " are outside the years " +
                         std::to_string(FirstIcsYear) + " to " + std::to_string(LastIcsYear) + " of iCalendar dates");
    if (Shows(layers, HolidayLayer) && (!IsHolidayYear(from) || !IsHolidayYear(to)))
        throw UsageError("--holidays covers the years " + std::to_string(FirstHolidayYear) + " to " +
                         std::to_string(LastHolidayYear) + ", not " + Options.From + " to " + Options.To);
    const int64_t events = static_cast<int64_t>(pairs.size()) * (static_cast<int64_t>(to) - from + 1);
    if (events > MostEvents)
        throw UsageError(std::to_string(pairs.size()) + " --lunar dates over " +
                         std::to_string(static_cast<int64_t>(to) - from + 1) + " years make " + std::to_string(events) +
                         " events, more than the " + std::to_string(MostEvents) + " one run writes");
    // One model for the whole file, so that each event's UID stays the same
    // from run to run: under auto the precise one when it covers --from and
    // --to, else the classic.
    const CalendarModel& model = Models.ForYears(from, to);
    CheckYearOf(model, from, "year " + Options.From);
    CheckYearOf(model, to, "year " + Options.To);
    const std::string stamp = RunStamp();

    // The first and the last year are where a date may fall outside the
    // model's or iCalendar's years, and the holidays need the official
    // calendar's ephemeris: tried first, so that such a mistake leaves the
    // output empty.
    {
        std::vector<AllDayEvent> tried;
        AddMarkEvents(model, layers, from, tried);
        for (const Pair& pair : pairs) {
            AddLunarEvents(model, pair, from, tried);
            AddLunarEvents(model, pair, to, tried);
        }
    }

    // Events are written in date order as they are made. Those of later
    // years fall on or after the 1st of January of the next year (holidays)
    // and the 1st day of the next lunar year (anniversaries), so whatever
    // lies before that is final; only about a year's events wait.
    Out << CalendarStart(std::string("-//Velmaro//velmaro-cli ") + VersionNumber + "//KO");
    std::vector<AllDayEvent> waiting;
    const auto writeBefore = [&](const std::optional<dates::CivilDate>& Bound) {
        std::stable_sort(waiting.begin(), waiting.end(), [](const AllDayEvent& A, const AllDayEvent& B) {
            return A.Day < B.Day;
        });
        size_t written = 0;
        for (; written < waiting.size(); ++written) {
            const dates::CivilDate& day = waiting[written].Day;
            if (Bound && day >= *Bound)
                break;
            Out << EventText(stamp, waiting[written]);
        }
        waiting.erase(waiting.begin(), waiting.begin() + static_cast<ptrdiff_t>(written));
        if (!Out) throw StreamError(WriteFailureText());
    };
    for (int32_t year = from; year <= to; ++year) {
        AddMarkEvents(model, layers, year, waiting);
        for (const Pair& pair : pairs) AddLunarEvents(model, pair, year, waiting);
        if (year == to) break;
        std::optional<dates::CivilDate> bound;
        if (!layers.empty()) bound = dates::CivilDate{year + 1, 1, 1};
        if (!pairs.empty()) {
            const std::vector<LunarMonthSpan> first = model.LunarMonths(year + 1, 1, false);
            if (first.empty()) continue;  // nothing known to be final yet
            const dates::CivilDate newYear = first.front().FirstDay;
            if (!bound || newYear < *bound)
                bound = newYear;
        }
        writeBefore(bound);
    }
    writeBefore(std::nullopt);
    Out << CalendarEnd();
    if (!Out) throw StreamError(WriteFailureText());
}

std::string RunIcs(const IcsOptions& Options, const ModelChoice& Models) {
    std::ostringstream out;
    WriteIcs(Options, Models, out);
    return out.str();
}

std::unique_ptr<Command> MakeIcsCommand() {
    return MakeCommand<IcsOptions>(&AddIcsCommand, [](const IcsOptions& Options, const Context& With) {
        // Written as the events are made, after every option is checked.
        WriteIcs(Options, With.Models, With.Out);
        return WriteText(With.Out, "");
    });
}

}  // namespace velmaro::cli
