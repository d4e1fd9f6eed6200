#include "solar_command.h"

#include <memory>
#include <vector>

#include <CLI/CLI.hpp>

#include "command.h"
#include "date_argument.h"
#include "json_output.h"
#include "lunar_search.h"

namespace velmaro::cli {
namespace {

std::string TwoDigits(int Value) { return (Value < 10 ? "0" : "") + std::to_string(Value); }

}  // namespace

std::string ModelLine(const CalendarModel& Model) { return std::string("계산 모델: ") + Model.Name() + "\n"; }

std::string IsoDate(const dates::CivilDate& Day) {
    return std::to_string(Day.Year) + "-" + TwoDigits(Day.Month) + "-" + TwoDigits(Day.Day);
}

CLI::App* AddSolarCommand(CLI::App& App, SolarOptions& Options) {
    CLI::App* command = App.add_subcommand("solar", "Find the Gregorian date(s) of a lunisolar date");
    command->add_option("LUNAR-DATE", Options.LunarDate, "Lunisolar date YEAR-MONTH-DAY")->required();
    command->add_flag("--leap", Options.Leap, "The month is the leap month of that number");
    command->add_flag("--json", Options.Json, "Print the dates as one JSON object");
    command->add_flag("--julian", Options.Julian, "Write the dates in the Julian calendar");
    AddModelOption(*command, Options.Model);
    command->footer("One date a line (two where the classic model numbers two months alike), then a line naming "
                    "the model.");
    return command;
}

std::string RunSolar(const SolarOptions& Options, const ModelChoice& Models) {
    const LunarQuery query = ParseLunarDate(WithoutBlanks(Options.LunarDate), Options.Leap);
    const CalendarModel& model = Models.ForYear(query.Year);
    CheckLunarYearOf(model, query.Year, "lunar date " + Options.LunarDate);
    std::vector<dates::CivilDate> found = FindSolarDates(model, query);
    if (Options.Julian) {
        for (dates::CivilDate& date : found) date = JulianOf(date, model);
    }
    if (Options.Json) return SolarDatesJson(model, query, found).dump() + "\n";
    std::string text;
    for (const dates::CivilDate& date : found) text += IsoDate(date) + "\n";
    return text + ModelLine(model);
}

std::unique_ptr<Command> MakeSolarCommand() {
    return MakeCommand<SolarOptions>(&AddSolarCommand, [](const SolarOptions& Options, const Context& With) {
        return WriteText(With.Out, RunSolar(Options, With.Models));
    });
}

}  // namespace velmaro::cli
