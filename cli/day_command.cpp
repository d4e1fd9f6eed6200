#include "day_command.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include <CLI/CLI.hpp>

#include "date_argument.h"
#include "json_output.h"
#include "month_sheet.h"
#include "official_holidays.h"

namespace velmaro::cli {

CLI::App* AddDayCommand(CLI::App& App, DayOptions& Options) {
    CLI::App* command = App.add_subcommand("day", "Show the details of a day");
    command->add_option("DATE", Options.Date, "Gregorian date YEAR-MONTH-DAY (Julian with --julian)")->required();
    command->add_flag("--json", Options.Json, "Print the day's calendar values as one JSON object");
    command->add_flag("--julian", Options.Julian, "DATE is a date of the Julian calendar");
    AddModelOption(*command, Options.Model);
    return command;
}

std::string RunDay(const DayOptions& Options) {
    const Date date = Options.Julian ? ParseJulianDate(Options.Date) : ParseCivilDate(Options.Date);
    const CalendarModel& model = ChosenModel(Options.Model);
    CheckYearOf(model, date.Year, "date " + Options.Date);
    if (Options.Json) return DayJson(model, date).dump() + "\n";
    // The details come with bare carriage returns between their lines. The
    // public holidays are named in either model: the precise details end with
    // them already.
    std::string text = DayDetailsText(model, date.Year, date.Month, date.Day);
    if (model.HolidaysShown(date).empty() && date.Year >= FirstHolidayYear && date.Year <= LastHolidayYear) {
        OfficialModel();
        const std::vector<std::string> holidays = HolidayNames(date);
        if (!holidays.empty()) text += "\r" + HolidayLine(holidays);
    }
    // Before the Gregorian reform the precise model (the official calendar)
    // also names the day in the Julian calendar, as historians write it; so
    // does every model for a date typed as Julian.
    const bool beforeReform = std::tie(date.Year, date.Month, date.Day) < std::make_tuple(1582, 10, 15);
    if (Options.Julian || (model.Kind() == ModelKind::Precise && beforeReform)) {
        const Date julian = JulianOf(date);
        const std::string line = "\r율리우스력 " + std::to_string(julian.Year) + "년 " + std::to_string(julian.Month) +
                                 "월 " + std::to_string(julian.Day) + "일";
        // After the Gregorian date's line.
        const size_t gregorian = text.find("양력 ");
        const size_t end = gregorian == std::string::npos ? std::string::npos : text.find('\r', gregorian);
        text.insert(end == std::string::npos ? text.size() : end, line);
    }
    std::replace(text.begin(), text.end(), '\r', '\n');
    return text + "\n";
}

}  // namespace velmaro::cli
