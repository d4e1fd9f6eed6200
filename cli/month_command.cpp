#include "month_command.h"

#include <memory>
#include <string>

#include <CLI/CLI.hpp>

#include "command.h"
#include "date_argument.h"
#include "holidays.h"
#include "json_output.h"
#include "month_sheet.h"
#include "month_text.h"
#include "reader_layers.h"
#include "today.h"

namespace velmaro::cli {

CLI::App* AddMonthCommand(CLI::App& App, MonthOptions& Options) {
    CLI::App* command = App.add_subcommand("month", "Show a month as a text calendar, Sunday first");
    Options.YearGiven = command->add_option("YEAR", Options.Year, "Year (default: this year)");
    Options.MonthGiven = command->add_option("MONTH", Options.Month, "Month 1-12 (default: this month)");
    command->add_flag("--json", Options.Json, "Print the 42 cells of the month sheet as one JSON object");
    command->add_option("--color", Options.Color, "Colour the calendar: auto (on a terminal), always or never")
        ->check(CLI::IsMember({"auto", "always", "never"}));
    AddModelOption(*command, Options.Model);
    command->footer("The title line names the model (기본 계산: classic, 정밀 계산: precise). A * after a day number "
                    "marks a public holiday of Korea (" +
                    std::to_string(FirstHolidayYear) + " to " + std::to_string(LastHolidayYear) +
                    ", on the official calendar in either model); velmaro-cli holidays YEAR names them.");
    return command;
}

std::string RunMonth(const MonthOptions& Options, const ModelChoice& Models, bool ColorsByDefault) {
    const bool hasYear = Options.YearGiven != nullptr && Options.YearGiven->count() > 0;
    const bool hasMonth = Options.MonthGiven != nullptr && Options.MonthGiven->count() > 0;
    // An omitted year or month is today's.
    const dates::CivilDate today = hasYear && hasMonth ? dates::CivilDate{} : Today();
    const int32_t year = hasYear ? ParseYear(Options.Year) : today.Year;
    const int16_t month = hasMonth ? ParseMonth(Options.Month) : today.Month;
    const CalendarModel& model = Models.ForYear(year);
    CheckYearOf(model, year, "year " + (hasYear ? Options.Year : std::to_string(year)));
    const MonthFacts facts = ReaderMonth(model, year, month);
    if (Options.Json) return MonthJson(model, facts).dump() + "\n";
    const bool colors = Options.Color == "always" || (Options.Color == "auto" && ColorsByDefault);
    return RenderMonthText(facts, colors, ModelWord(model.Kind()));
}

std::unique_ptr<Command> MakeMonthCommand() {
    return MakeCommand<MonthOptions>(&AddMonthCommand, [](const MonthOptions& Options, const Context& With) {
        return WriteText(With.Out, RunMonth(Options, With.Models, With.ColorsByDefault));
    });
}

}  // namespace velmaro::cli
