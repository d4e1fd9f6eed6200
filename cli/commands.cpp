#include "commands.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <string_view>

#include <CLI/CLI.hpp>

#include "date_argument.h"
#include "json_output.h"
#include "lunar_search.h"
#include "month_sheet.h"
#include "month_text.h"
#include "today.h"
#include "usage_error.h"
#include "velmaro_version.h"

namespace velmaro::cli {
namespace {

constexpr const char* ProgramName = "velmaro-cli";

struct MonthCommand {
    std::string Year, Month;
    bool HasYear = false, HasMonth = false;  // given, even if empty
    bool Json = false;
    std::string Color = "auto";
};

struct DayCommand {
    std::string Date;
    bool Json = false;
};

struct SolarCommand {
    std::string LunarDate;
    bool Leap = false;
    bool Json = false;
};

std::string RunMonth(const MonthCommand& Command, bool ColorsByDefault) {
    // An omitted year or month is today's.
    const Date today = Command.HasYear && Command.HasMonth ? Date{} : Today();
    const int32_t year = Command.HasYear ? ParseYear(Command.Year) : today.Year;
    const int16_t month = Command.HasMonth ? ParseMonth(Command.Month) : today.Month;
    const std::vector<SheetCell> cells = ComputeMonthSheet(year, month);
    if (Command.Json) return MonthJson(year, month, cells).dump() + "\n";
    const bool colors = Command.Color == "always" || (Command.Color == "auto" && ColorsByDefault);
    return RenderMonthText(year, month, cells, colors);
}

std::string RunDay(const DayCommand& Command) {
    const Date date = ParseCivilDate(Command.Date);
    if (Command.Json) return DayJson(date).dump() + "\n";
    // The details come with bare carriage returns between their lines.
    std::string text = DayDetailsText(date.Year, date.Month, date.Day);
    std::replace(text.begin(), text.end(), '\r', '\n');
    return text + "\n";
}

std::string TwoDigits(int Value) {
    return (Value < 10 ? "0" : "") + std::to_string(Value);
}

// 2024-02-10, -44-03-15: the form the commands read, month and day padded.
std::string IsoDate(const Date& Day) {
    return std::to_string(Day.Year) + "-" + TwoDigits(Day.Month) + "-" + TwoDigits(Day.Day);
}

std::string RunSolar(const SolarCommand& Command) {
    const LunarQuery query = ParseLunarDate(Command.LunarDate, Command.Leap);
    const std::vector<Date> dates = FindSolarDates(query);
    if (Command.Json) return SolarDatesJson(query, dates).dump() + "\n";
    std::string text;
    for (const Date& date : dates) text += IsoDate(date) + "\n";
    return text;
}

// One line on the error stream, whatever the message holds.
int Fail(std::ostream& Err, std::string_view Message, int Status) {
    std::string line(Message);
    std::replace(line.begin(), line.end(), '\n', ' ');
    Err << ProgramName << ": " << line << '\n';
    return Status;
}

}  // namespace

int RunCommandLine(int argc, const char* const* argv, std::ostream& Out, std::ostream& Err, bool ColorsByDefault) {
    CLI::App app{"Korean perpetual calendar in the terminal: lunisolar dates, solar terms, sexagenary names "
                 "and new and full moons.",
                 ProgramName};
    app.set_version_flag("--version", std::string(ProgramName) + " " + VersionNumber);
    app.require_subcommand(0, 1);
    // Subcommands take the footer over when they are added: each help text
    // explains the dates, the program's own adds examples below.
    constexpr const char* DateNote =
        "Dates are YEAR-MONTH-DAY, the year astronomical with an optional sign: 2024-02-10, -44-3-15,\n"
        "+327400-12-31. Accepted years are -327290 to 327400.";
    app.footer(DateNote);

    MonthCommand month;
    CLI::App* monthApp = app.add_subcommand("month", "Show a month as a text calendar, Sunday first");
    const CLI::Option* yearOption = monthApp->add_option("YEAR", month.Year, "Year (default: this year)");
    const CLI::Option* monthOption = monthApp->add_option("MONTH", month.Month, "Month 1-12 (default: this month)");
    monthApp->add_flag("--json", month.Json, "Print the 42 cells of the month sheet as one JSON object");
    monthApp->add_option("--color", month.Color, "Colour the calendar: auto (on a terminal), always or never")
        ->check(CLI::IsMember({"auto", "always", "never"}));

    DayCommand day;
    CLI::App* dayApp = app.add_subcommand("day", "Show the details of a day");
    dayApp->add_option("DATE", day.Date, "Gregorian date YEAR-MONTH-DAY")->required();
    dayApp->add_flag("--json", day.Json, "Print the day's calendar values as one JSON object");

    SolarCommand solar;
    CLI::App* solarApp = app.add_subcommand("solar", "Find the Gregorian date(s) of a lunisolar date");
    solarApp->add_option("LUNAR-DATE", solar.LunarDate, "Lunisolar date YEAR-MONTH-DAY")->required();
    solarApp->add_flag("--leap", solar.Leap, "The month is the leap month of that number");
    solarApp->add_flag("--json", solar.Json, "Print the dates as one JSON object");

    app.footer(std::string(DateNote) +
               "\n\nWithout a command, shows this month. Examples:\n"
               "  velmaro-cli month 2024 2\n"
               "  velmaro-cli day -44-3-15 --json\n"
               "  velmaro-cli solar 2023-2-1 --leap");

    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& success) {
        return app.exit(success, Out, Err);  // --help and --version
    } catch (const CLI::ParseError& error) {
        return Fail(Err, error.what(), UsageExitStatus);
    }

    // Each command's text is complete before any of it is written, so a
    // failure leaves the output empty.
    try {
        std::string text;
        if (*dayApp) text = RunDay(day);
        else if (*solarApp) text = RunSolar(solar);
        else {
            month.HasYear = yearOption->count() > 0;
            month.HasMonth = monthOption->count() > 0;
            text = RunMonth(month, ColorsByDefault);
        }
        Out << text << std::flush;
        return 0;
    } catch (const UsageError& error) {
        return Fail(Err, error.what(), UsageExitStatus);
    } catch (const std::exception& error) {
        return Fail(Err, std::string("calendar error: ") + error.what(), 1);
    }
}

}  // namespace velmaro::cli
