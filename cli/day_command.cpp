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
#include "reader_layers.h"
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
    const dates::CivilDate date = Options.Julian ? ParseJulianDate(dateText) : ParseCivilDate(dateText);
    const CalendarModel& model = Models.ForYear(date.Year);
    CheckYearOf(model, date.Year, "date " + Options.Date);
    const DayFacts facts = FactsOfDay(model, date, ReaderLayers(model, date, date));
    if (Options.Json) return DayJson(facts).dump() + "\n";
    // Before the Gregorian reform the precise model (the official calendar)
    // also names the day in the Julian calendar, as historians write it; so
    // does every model for a date typed as Julian.
    const bool beforeReform = date < dates::CivilDate{1582, 10, 15};
    std::string text = DayDetailsText(facts, Options.Julian || (model.Kind() == ModelKind::Precise && beforeReform));
    // The details come with bare carriage returns between their lines.
    std::replace(text.begin(), text.end(), '\r', '\n');
    return text + "\n" + ModelLine(model);
}

std::unique_ptr<Command> MakeDayCommand() {
    return MakeCommand<DayOptions>(&AddDayCommand, [](const DayOptions& Options, const Context& With) {
        return WriteText(With.Out, RunDay(Options, With.Models));
    });
}

}  // namespace velmaro::cli
