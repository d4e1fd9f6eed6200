#include "commands.h"

#include <algorithm>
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
#include "month_command.h"
#include "saju_command.h"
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
    SajuOptions saju;
    AddMonthCommand(app, month);
    CLI::App* dayCommand = AddDayCommand(app, day);
    CLI::App* solarCommand = AddSolarCommand(app, solar);
    CLI::App* holidaysCommand = AddHolidaysCommand(app, holidays);
    CLI::App* convertCommand = AddConvertCommand(app, convert);
    CLI::App* icsCommand = AddIcsCommand(app, ics);
    CLI::App* sajuCommand = AddSajuCommand(app, saju);

    // The subcommands' own help texts explain their arguments; the program's
    // adds the dates, the models and examples.
    app.footer(
        "Dates are YEAR-MONTH-DAY, the year astronomical with an optional sign: 2024-02-10, -44-3-15,\n"
        "+327400-12-31. Accepted years are -327290 to 327400 in the classic model (the default) and\n"
        "-2999 to 2999 in the precise model (--precise, or VELMARO_MODEL=precise): the official Korean\n"
        "calendar's rules on the Swiss Ephemeris (VELMARO_EPHEMERIS_PATH: its files, by default\n"
        "/usr/share/libswe/ephe).\n"
        "\n"
        "Without a command, shows this month. Examples:\n"
        "  velmaro-cli month 2024 2\n"
        "  velmaro-cli day -44-3-15 --json\n"
        "  velmaro-cli solar 2023-2-1 --leap\n"
        "  velmaro-cli holidays 2025 --precise\n"
        "  velmaro-cli convert --precise < dates.txt\n"
        "  velmaro-cli saju 1990-05-15 14:30 --sex f --place 부산\n"
        "  velmaro-cli ics --lunar 3-15 --summary \"어머니 생신\" --from 2025 --to 2035 > birthday.ics");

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
        // convert streams its lines; a failed line is in its output.
        if (*convertCommand) return RunConvert(convert, In, Out);
        if (*sajuCommand) return RunSaju(saju, In, Out);
        std::string text;
        if (*dayCommand) text = RunDay(day);
        else if (*solarCommand) text = RunSolar(solar);
        else if (*holidaysCommand) text = RunHolidays(holidays);
        else if (*icsCommand) text = RunIcs(ics);
        else text = RunMonth(month, ColorsByDefault);
        Out << text << std::flush;
        // A full disk or a closed output is no success.
        if (!Out) return Fail(Err, "cannot write the output", 1);
        return 0;
    } catch (const UsageError& error) {
        return Fail(Err, error.what(), UsageExitStatus);
    } catch (const ModelRangeError& error) {
        return Fail(Err, error.what(), UsageExitStatus);
    } catch (const HolidayRangeError& error) {
        return Fail(Err, error.what(), UsageExitStatus);
    } catch (const ModelDataError& error) {
        return Fail(Err, error.what(), UsageExitStatus);
    } catch (const StreamError& error) {
        return Fail(Err, error.what(), 1);
    } catch (const std::exception& error) {
        return Fail(Err, std::string("calendar error: ") + error.what(), 1);
    }
}

}  // namespace velmaro::cli
