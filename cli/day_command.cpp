#include "day_command.h"

#include <algorithm>
#include <memory>
#include <tuple>
#include <vector>

#include <CLI/CLI.hpp>

#include "command.h"
#include "date_argument.h"
#include "json_output.h"
#include "month_sheet.h"
#include "official_holidays.h"
#include "solar_command.h"

namespace velmaro::cli {

CLI::App* AddDayCommand(CLI::App& App, DayOptions& Options) {
    CLI::App* command = App.add_subcommand("day", "Show the details of a day");
    command->add_option("DATE", Options.Date, "Gregorian date YEAR-MONTH-DAY (Julian with --julian)")->required();
    command->add_flag("--json", Options.Json, "Print the day's calendar values as one JSON object");
    command->add_flag("--julian", Options.Julian, "DATE is a date of the Julian calendar");
    AddModelOption(*command, Options.Model);
    command->footer("The details end with the public holiday, if any, and a line naming the model.");
    return command;
}

std::string RunDay(const DayOptions& Options, const ModelChoice& Models) {
    const std::string_view dateText = WithoutBlanks(Options.Date);
    const dates::CivilDate date =
        Options.Julian ? ParseJulianDate(dateText, Models.Request()) : ParseCivilDate(dateText, Models.Request());
    const CalendarModel& model = Models.ForYear(date.Year);
    CheckYearOf(model, date.Year, "date " + Options.Date);
    if (Options.Json) return DayJson(model, date).dump() + "\n";
    // The details come with bare carriage returns between their lines. The
    // public holidays are named in either model: the precise details end with
    // them already.
    std::string text = DayDetailsText(model, date.Year, date.Month, date.Day);
    if (!model.ShowsHolidays() && date.Year >= FirstHolidayYear && date.Year <= LastHolidayYear && HolidaysAvailable()) {
        const std::vector<std::string> holidays = HolidayNames(date);
        if (!holidays.empty()) text += "\r" + HolidayLine(holidays);
    }
    // Before the Gregorian reform the precise model (the official calendar)
    // also names the day in the Julian calendar, as historians write it; so
    // does every model for a date typed as Julian.
    const bool beforeReform = date < dates::CivilDate{1582, 10, 15};
    if (Options.Julian || (model.Kind() == ModelKind::Precise && beforeReform)) {
        const dates::CivilDate julian = JulianOf(date, model);
        const std::string line = "\r율리우스력 " + std::to_string(julian.Year) + "년 " + std::to_string(julian.Month) +
                                 "월 " + std::to_string(julian.Day) + "일";
        // After the Gregorian date's line.
        const size_t gregorian = text.find("양력 ");
        const size_t end = gregorian == std::string::npos ? std::string::npos : text.find('\r', gregorian);
        text.insert(end == std::string::npos ? text.size() : end, line);
    }
    std::replace(text.begin(), text.end(), '\r', '\n');
    return text + "\n" + ModelLine(model);
}

std::unique_ptr<Command> MakeDayCommand() {
    return MakeCommand<DayOptions>(&AddDayCommand, [](const DayOptions& Options, const Context& With) {
        return WriteText(With.Out, RunDay(Options, With.Models));
    });
}

}  // namespace velmaro::cli
