#include "table_command.h"

#include <memory>
#include <optional>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "business_days.h"
#include "calendar_names.h"
#include "command.h"
#include "date_argument.h"
#include "line_reader.h"
#include "official_holidays.h"
#include "solar_command.h"
#include "usage_error.h"

namespace velmaro::cli {
namespace {

using Json = nlohmann::ordered_json;

// Output is handed on in blocks of about this size.
constexpr size_t OutputBlock = 64 * 1024;

// What the table says of a day. The holiday columns are known only within
// the holiday years and with the official calendar's ephemeris.
struct DayRow {
    dates::CivilDate Date;
    int Weekday = 0;
    LunisolarDate Lunar;
    SexagenaryIndices Ganzhi;
    std::string Terms;  // "입춘 17:27", several joined by ", "
    struct Off {
        std::string Holidays;  // names joined by ", "
        bool DayOff = false;
        bool Workday[3] = {};
    };
    std::optional<Off> Holidays;
};

std::string TwoDigits(int Value) { return (Value < 10 ? "0" : "") + std::to_string(Value); }

std::string Joined(const std::vector<std::string>& Names) {
    std::string Text;
    for (const std::string& Name : Names) Text += (Text.empty() ? "" : ", ") + Name;
    return Text;
}

DayRow RowOf(const CalendarModel& Model, const dates::CivilDate& Day, bool WithHolidays) {
    DayRow Row;
    Row.Date = Day;
    Row.Weekday = Model.WeekdayOf(Day);
    Row.Lunar = Model.SolarToLunar(Day);
    // The names in force at 23:25, as day --json gives them.
    const dates::CivilDateTime Late{Day.Year, Day.Month, Day.Day, 23, 25};
    Row.Ganzhi = Model.SexagenaryOf(Late);
    const SolarMonthTerms Terms = Model.SolarTermsOfMonth(Late);
    for (const SolarTermTime* Term : {&Terms.Opening, &Terms.Middle, &Terms.NextOpening}) {
        if (dates::DateOf(Term->At) != Day) continue;
        Row.Terms += (Row.Terms.empty() ? "" : ", ") + std::string(TermName(Term->Term)) + " " +
                     TwoDigits(Term->At.Hour) + ":" + TwoDigits(Term->At.Minute);
    }
    if (WithHolidays && IsHolidayYear(Day.Year)) {
        DayRow::Off Off;
        const std::vector<std::string> Names = HolidayNames(Day);
        Off.Holidays = Joined(Names);
        Off.DayOff = !Names.empty() || Row.Weekday == 0 || Row.Weekday == 6;
        for (const WorkCalendar Calendar : WorkCalendars())
            Off.Workday[static_cast<size_t>(Calendar)] = OfficialBusinessDays().IsBusinessDay(Day, Calendar);
        Row.Holidays = std::move(Off);
    }
    return Row;
}

const char* Bool(bool Value) { return Value ? "true" : "false"; }

void AppendCsv(std::string& Out, const DayRow& Row, const char* ModelName) {
    const auto Field = [&](const std::string& Text) {
        Out += CsvField(Text);
        Out += ',';
    };
    Field(IsoDate(Row.Date));
    Field(std::to_string(Row.Weekday));
    Field(WeekdayNames[Row.Weekday]);
    Field(std::to_string(Row.Lunar.LunarYear));
    Field(std::to_string(Row.Lunar.LunarMonth));
    Field(std::to_string(Row.Lunar.LunarDay));
    Field(Bool(Row.Lunar.Leap));
    Field(Row.Lunar.BigMonth ? "30" : "29");
    Field(CycleNames[Row.Ganzhi.YearIndex]);
    Field(CycleNames[Row.Ganzhi.MonthIndex]);
    Field(CycleNames[Row.Ganzhi.DayIndex]);
    Field(Row.Terms);
    if (Row.Holidays) {
        Field(Row.Holidays->Holidays);
        Field(Bool(Row.Holidays->DayOff));
        for (const bool Workday : Row.Holidays->Workday) Field(Bool(Workday));
    } else {
        Out += ",,,,,";  // unknown: NULL in a database
    }
    Out += ModelName;
    Out += '\n';
}

void AppendJson(std::string& Out, const DayRow& Row, const char* ModelName) {
    const std::vector<std::string>& Keys = TableColumns();
    Json Line;
    size_t Key = 0;
    const auto Put = [&](Json Value) { Line[Keys[Key++]] = std::move(Value); };
    Put(IsoDate(Row.Date));
    Put(Row.Weekday);
    Put(WeekdayNames[Row.Weekday]);
    Put(Row.Lunar.LunarYear);
    Put(Row.Lunar.LunarMonth);
    Put(Row.Lunar.LunarDay);
    Put(Row.Lunar.Leap);
    Put(Row.Lunar.BigMonth ? 30 : 29);
    Put(CycleNames[Row.Ganzhi.YearIndex]);
    Put(CycleNames[Row.Ganzhi.MonthIndex]);
    Put(CycleNames[Row.Ganzhi.DayIndex]);
    Put(Row.Terms.empty() ? Json() : Json(Row.Terms));
    if (Row.Holidays) {
        Put(Row.Holidays->Holidays.empty() ? Json() : Json(Row.Holidays->Holidays));
        Put(Row.Holidays->DayOff);
        for (const bool Workday : Row.Holidays->Workday) Put(Workday);
    } else {
        for (int Unknown = 0; Unknown < 5; ++Unknown) Put(Json());
    }
    Put(ModelName);
    Out += Line.dump();
    Out += '\n';
}

void Flush(std::ostream& Out, std::string& Block) {
    WriteText(Out, Block);
    Block.clear();
}

}  // namespace

const std::vector<std::string>& TableColumns() {
    static const std::vector<std::string> Columns{
        "date",          "weekday",     "weekday_name", "lunar_year",  "lunar_month",     "lunar_day",
        "lunar_leap",    "lunar_month_days", "year_ganzhi", "month_ganzhi", "day_ganzhi", "terms",
        "holidays",      "day_off",     "workday_gov",  "workday_private", "workday_krx", "model"};
    return Columns;
}

std::string CsvField(const std::string& Text) {
    if (Text.find_first_of(",\"\r\n") == std::string::npos) return Text;
    std::string Quoted = "\"";
    for (const char C : Text) {
        if (C == '"') Quoted += '"';
        Quoted += C;
    }
    return Quoted + "\"";
}

CLI::App* AddTableCommand(CLI::App& App, TableOptions& Options) {
    CLI::App* command = App.add_subcommand("table", "Write a table of days, one row a day, for a database");
    command->add_option("--from", Options.From, "The first day, YEAR-MONTH-DAY")->required();
    command->add_option("--to", Options.To, "The last day, YEAR-MONTH-DAY")->required();
    CLI::Option* csv = command->add_flag("--csv", Options.Csv, "CSV with a header row (the default)");
    command->add_flag("--json", Options.Json, "JSON Lines: one object a day")->excludes(csv);
    AddModelOption(*command, Options.Model);
    command->footer(
        "Columns: date, weekday (0 Sunday .. 6 Saturday), weekday_name, lunar_year, lunar_month, lunar_day, "
        "lunar_leap, lunar_month_days (29 or 30), year_ganzhi, month_ganzhi, day_ganzhi (the names in force at "
        "23:25, as day --json gives them), terms (the solar terms of the day with their minute, \"입춘 17:27\"), "
        "holidays (their names, joined by \", \"), day_off (a holiday, a Saturday or a Sunday), workday_gov, "
        "workday_private, workday_krx (business days, as velmaro-cli workdays counts them), model. An empty field "
        "is no value (NULL): no term, no holiday, and the holiday columns outside the holiday years. CSV quotes "
        "as RFC 4180 does, lines end with LF; it loads with PostgreSQL's COPY ... CSV HEADER. One model for the "
        "whole table (auto: the precise model where it covers both dates).");
    return command;
}

void RunTable(const TableOptions& Options, const ModelChoice& Models, std::ostream& Out) {
    const dates::CivilDate from = ParseCivilDate(WithoutBlanks(Options.From), Models.Request());
    const dates::CivilDate to = ParseCivilDate(WithoutBlanks(Options.To), Models.Request());
    if (to < from) throw UsageError("--to " + Options.To + " is before --from " + Options.From);
    const CalendarModel& model = Models.ForYears(from.Year, to.Year);
    CheckYearOf(model, from.Year, "date " + Options.From);
    CheckYearOf(model, to.Year, "date " + Options.To);
    const bool touchesHolidays = MeetsHolidayYears(from.Year, to.Year);
    const bool withHolidays = touchesHolidays && HolidaysAvailable();

    std::string block;
    if (!Options.Json) {
        for (const std::string& column : TableColumns()) block += column + ",";
        block.back() = '\n';
    }
    const dates::SerialDay last = model.SerialDayOf(to);
    for (dates::SerialDay serial = model.SerialDayOf(from); serial.Count <= last.Count; ++serial.Count) {
        const DayRow row = RowOf(model, model.DateOf(serial), withHolidays);
        if (Options.Json) AppendJson(block, row, model.Name());
        else AppendCsv(block, row, model.Name());
        if (block.size() >= OutputBlock) Flush(Out, block);
    }
    Flush(Out, block);
}

std::unique_ptr<Command> MakeTableCommand() {
    return MakeCommand<TableOptions>(&AddTableCommand, [](const TableOptions& Options, const Context& With) {
        RunTable(Options, With.Models, With.Out);
        return 0;
    });
}

}  // namespace velmaro::cli
