#include "commands.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

#include <CLI/CLI.hpp>

#include "calendar_model.h"
#include "convert_command.h"
#include "day_command.h"
#include "holidays.h"
#include "holidays_command.h"
#include "ics_command.h"
#include "model_option.h"
#include "month_command.h"
#include "solar_command.h"
#include "usage_error.h"
#include "velmaro_version.h"

namespace velmaro::cli {
namespace {

constexpr const char* ProgramName = "velmaro-cli";

// One line on the error stream, whatever the message holds.
int Fail(std::ostream& Err, std::string_view Message, int Status) {
    std::string line(Message);
    std::replace(line.begin(), line.end(), '\n', ' ');
    std::replace(line.begin(), line.end(), '\r', ' ');
    Err << ProgramName << ": " << line << '\n';
    return Status;
}

// A failed write to standard output, with the reason the system gave.
int WriteFailure(std::ostream& Err) {
    const int error = errno != 0 ? errno : EIO;
    return Fail(Err, std::string("cannot write the output: ") + std::strerror(error), 1);
}

// The model options may come before the command as well as after it
// (velmaro-cli --precise month 2016 2): those before count as the command's
// own, and the two still exclude each other.
void TakeGlobalModel(const ModelOption& Global, ModelOption& Command) {
    Command.Precise = Command.Precise || Global.Precise;
    Command.Classic = Command.Classic || Global.Classic;
    if (Command.Precise && Command.Classic) throw UsageError("--precise and --classic exclude each other");
}

}  // namespace

std::string VersionText() {
    return std::string(ProgramName) + " " + VersionNumber +
           "\n"
           "Velmaro is free software under the GNU Affero General Public License, version 3 or later "
           "(AGPL-3.0-or-later).\n"
           "Its precise model computes on the Swiss Ephemeris " +
           EphemerisLibraryVersion() + " by Astrodienst AG, licensed under AGPL-3.0.";
}

int RunCommandLine(int argc, const char* const* argv, std::ostream& Out, std::ostream& Err, bool ColorsByDefault) {
    StringSource nothing("");
    return RunCommandLine(argc, argv, nothing, Out, Err, ColorsByDefault);
}

int RunCommandLine(int argc, const char* const* argv, ByteSource& In, std::ostream& Out, std::ostream& Err,
                   bool ColorsByDefault) {
    CLI::App app{"Korean perpetual calendar in the terminal: lunisolar dates, solar terms, sexagenary names, "
                 "new and full moons, eclipses and public holidays.",
                 ProgramName};
    app.set_version_flag("--version", VersionText());
    app.require_subcommand(0, 1);

    MonthOptions month;
    DayOptions day;
    SolarOptions solar;
    HolidaysOptions holidays;
    ConvertOptions convert;
    IcsOptions ics;
    ModelOption globalModel;
    AddModelOption(app, globalModel);
    AddMonthCommand(app, month);
    CLI::App* dayCommand = AddDayCommand(app, day);
    CLI::App* solarCommand = AddSolarCommand(app, solar);
    CLI::App* holidaysCommand = AddHolidaysCommand(app, holidays);
    CLI::App* convertCommand = AddConvertCommand(app, convert);
    CLI::App* icsCommand = AddIcsCommand(app, ics);

    // The subcommands' own help texts explain their arguments; the program's
    // adds the dates, the models and examples.
    app.footer(
        "Dates are YEAR-MONTH-DAY, the year astronomical with an optional sign: 2024-02-10, -44-3-15,\n"
        "+327400-12-31. Two models: the precise model, the official Korean calendar's rules on the Swiss\n"
        "Ephemeris (years -2999 to 2999; VELMARO_EPHEMERIS_PATH: its files, by default /usr/share/libswe/ephe\n"
        "from the package swe-basic-data), and the classic model (years -327290 to 327400). By default\n"
        "(auto) each date is computed in the precise model within its years and in the classic beyond them;\n"
        "--precise or --classic, before or after the command, or VELMARO_MODEL=auto, precise or classic\n"
        "chooses. Every output names its model: the month's title line, a last line \"계산 모델: ...\" of\n"
        "day, solar and holidays, a last column of convert, \"model\" in JSON. The classic model works\n"
        "without the ephemeris, then without the public holidays.\n"
        "\n"
        "Without a command, shows this month. Examples:\n"
        "  velmaro-cli month 2024 2\n"
        "  velmaro-cli day -44-3-15 --json\n"
        "  velmaro-cli solar 2023-2-1 --leap\n"
        "  velmaro-cli holidays 2025\n"
        "  velmaro-cli --classic month 2024 2\n"
        "  velmaro-cli convert < dates.txt\n"
        "  velmaro-cli ics --lunar 3-15 --summary \"어머니 생신\" --from 2025 --to 2035 > birthday.ics");

    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& success) {
        errno = 0;
        const int status = app.exit(success, Out, Err);  // --help and --version
        Out.flush();
        return Out ? status : WriteFailure(Err);
    } catch (const CLI::ParseError& error) {
        return Fail(Err, error.what(), UsageExitStatus);
    }
    TakeNotes();  // from an earlier run in the same process

    // Each command's text is complete before any of it is written, so a
    // failure leaves the output empty.
    try {
        for (ModelOption* model : {&month.Model, &day.Model, &solar.Model, &holidays.Model, &convert.Model, &ics.Model})
            TakeGlobalModel(globalModel, *model);
        // Notes (holidays left out) go to the error stream after the output.
        const auto withNotes = [&](int Status) {
            for (const std::string& note : TakeNotes()) Err << ProgramName << ": " << note << '\n';
            return Status;
        };
        // convert streams its lines; a failed line is in its output.
        errno = 0;
        if (*convertCommand) return withNotes(RunConvert(convert, In, Out));
        std::string text;
        if (*dayCommand) text = RunDay(day);
        else if (*solarCommand) text = RunSolar(solar);
        else if (*holidaysCommand) text = RunHolidays(holidays);
        else if (*icsCommand) text = RunIcs(ics);
        else text = RunMonth(month, ColorsByDefault);
        errno = 0;
        Out << text << std::flush;
        // A full disk or a closed output is no success.
        if (!Out) return WriteFailure(Err);
        return withNotes(0);
    } catch (const UsageError& error) {
        return Fail(Err, error.what(), UsageExitStatus);
    } catch (const ModelRangeError& error) {
        return Fail(Err, error.what(), UsageExitStatus);
    } catch (const HolidayRangeError& error) {
        return Fail(Err, error.what(), UsageExitStatus);
    } catch (const ModelDataError& error) {
        return Fail(Err, WithEphemerisHelp(error.what()), UsageExitStatus);
    } catch (const StreamError& error) {
        return Fail(Err, error.what(), 1);
    } catch (const std::exception& error) {
        return Fail(Err, std::string("calendar error: ") + error.what(), 1);
    }
}

}  // namespace velmaro::cli
