// velmaro-cli run as a process: exit statuses, what goes to which stream,
// and the outputs of the commands against the libraries they are built on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <ctime>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "json_output.h"
#include "month_sheet.h"
#include "month_text.h"
#include "process_runner.h"
#include "reader_layers.h"

namespace velmaro::cli {
namespace {

using testing::ProcessResult;
using testing::RunCli;

std::string DetailsAsLines(int32_t Year, int16_t Month, int16_t Day) {
    std::string text = DayDetailsText(Year, Month, Day);
    std::replace(text.begin(), text.end(), '\r', '\n');
    return text + "\n";
}

// The last line of the plain outputs of the classic model.
const std::string ClassicLine = "계산 모델: classic\n";

void ExpectSuccess(const ProcessResult& Result) {
    EXPECT_EQ(Result.ExitStatus, 0);
    EXPECT_EQ(Result.Err, "");
}

TEST(CliProcess, VersionAndHelpGoToStandardOutput) {
    // The version, then Velmaro's licence and the ephemeris of the precise
    // model with its licence.
    const ProcessResult version = RunCli({"--version"});
    ExpectSuccess(version);
    EXPECT_EQ(version.Out.substr(0, version.Out.find('\n') + 1), VELMARO_VERSION_LINE "\n");
    EXPECT_NE(version.Out.find("AGPL-3.0-or-later"), std::string::npos) << version.Out;
    EXPECT_NE(version.Out.find("Swiss Ephemeris 2."), std::string::npos) << version.Out;
    EXPECT_EQ(std::count(version.Out.begin(), version.Out.end(), '\n'), 3);

    const ProcessResult help = RunCli({"--help"});
    ExpectSuccess(help);
    for (const char* word : {"month", "day", "solar", "--version"})
        EXPECT_NE(help.Out.find(word), std::string::npos) << word;

    const ProcessResult solarHelp = RunCli({"solar", "--help"});
    ExpectSuccess(solarHelp);
    EXPECT_NE(solarHelp.Out.find("--leap"), std::string::npos);
}

TEST(CliProcess, MonthPrintsTheTextCalendarOfTheSheet) {
    const ProcessResult result = RunCli({"month", "2024", "3", "--classic"});
    ExpectSuccess(result);
    EXPECT_EQ(result.Out, RenderMonthText(ReaderMonth(ClassicModel(), 2024, 3), false, "기본 계산"));
}

TEST(CliProcess, NegativeYearsAreArgumentsNotOptions) {
    const ProcessResult month = RunCli({"month", "-44", "3", "--classic"});
    ExpectSuccess(month);
    EXPECT_EQ(month.Out, RenderMonthText(ReaderMonth(ClassicModel(), -44, 3), false, "기본 계산"));

    const ProcessResult day = RunCli({"--classic", "day", "-44-3-15"});
    ExpectSuccess(day);
    EXPECT_EQ(day.Out, DetailsAsLines(-44, 3, 15) + ClassicLine);
    EXPECT_NE(day.Out.find("양력 -44년 3월 15일"), std::string::npos);
}

// Without a command, or without year or month, it is today's month. The
// date is read before and after the run in case midnight passes between.
TEST(CliProcess, DefaultsToTheCurrentMonth) {
    const auto title = [] {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        return std::to_string(local.tm_year + 1900) + "년 " + std::to_string(local.tm_mon + 1) + "월";
    };
    for (const std::vector<std::string>& args : {std::vector<std::string>{}, std::vector<std::string>{"month"}}) {
        const std::string before = title();
        const ProcessResult result = RunCli(args);
        const std::string after = title();
        ExpectSuccess(result);
        const std::string firstLine = result.Out.substr(0, result.Out.find('\n'));
        EXPECT_TRUE(firstLine.find(before) != std::string::npos || firstLine.find(after) != std::string::npos)
            << firstLine;
    }
}

TEST(CliProcess, DayPrintsTheDetailsOneLinePerLine) {
    const ProcessResult result = RunCli({"day", "2000-01-03", "--classic"});
    ExpectSuccess(result);
    EXPECT_EQ(result.Out, DetailsAsLines(2000, 1, 3) + ClassicLine);
    EXPECT_EQ(std::count(result.Out.begin(), result.Out.end(), '\n'), 12);
    EXPECT_EQ(result.Out.find('\r'), std::string::npos);

    // A public holiday is named in a line of its own, in the classic model too.
    const ProcessResult holiday = RunCli({"day", "2000-01-01", "--classic"});
    ExpectSuccess(holiday);
    EXPECT_EQ(holiday.Out, DetailsAsLines(2000, 1, 1) + "공휴일 : 1월 1일\n" + ClassicLine);

    // Blanks around the date are read past, as convert reads its lines.
    const ProcessResult blanks = RunCli({"day", " 2000-01-03\t", "--classic"});
    ExpectSuccess(blanks);
    EXPECT_EQ(blanks.Out, result.Out);
}

TEST(CliProcess, JsonOutputsAreOneObjectEach) {
    const ProcessResult day = RunCli({"day", "+2024-2-10", "--json", "--classic"});
    ExpectSuccess(day);
    EXPECT_EQ(nlohmann::json::parse(day.Out), nlohmann::json::parse(DayJson({2024, 2, 10}).dump()));

    const ProcessResult month = RunCli({"--classic", "month", "--json", "2024", "2"});
    ExpectSuccess(month);
    EXPECT_EQ(nlohmann::json::parse(month.Out),
              nlohmann::json::parse(MonthJson(ClassicModel(), ReaderMonth(ClassicModel(), 2024, 2)).dump()));

    const ProcessResult solar = RunCli({"solar", "2023-2-1", "--leap", "--json", "--classic"});
    ExpectSuccess(solar);
    EXPECT_EQ(nlohmann::json::parse(solar.Out).at("dates"), nlohmann::json::parse("[[2023,3,22]]"));
}

TEST(CliProcess, SolarPrintsTheGregorianDates) {
    struct Case {
        std::vector<std::string> Args;
        std::string Out;
    };
    const Case cases[] = {
        {{"solar", "2024-1-1"}, "2024-02-10\n"},
        {{"solar", "2023-2-1"}, "2023-02-20\n"},
        {{"solar", "2023-2-1", "--leap"}, "2023-03-22\n"},
        {{"solar", "--leap", "2023-02-29"}, "2023-04-19\n"},
        {{"solar", "1984-12-8"}, "1985-01-28\n"},
        {{"solar", " 1984-12-8 "}, "1985-01-28\n"},
    };
    for (Case c : cases) {
        c.Args.push_back("--classic");
        c.Out += ClassicLine;
        const ProcessResult result = RunCli(c.Args);
        ExpectSuccess(result);
        EXPECT_EQ(result.Out, c.Out) << c.Args[1];
    }
}

struct BadInput {
    std::vector<std::string> Args;
    const char* MessagePart;
};
void PrintTo(const BadInput& b, std::ostream* os) {
    for (const std::string& a : b.Args) *os << a << ' ';
}


class CliBadInput : public ::testing::TestWithParam<BadInput> {};

// One line on standard error, status 2, nothing on standard output, and
// never a crash.
TEST_P(CliBadInput, FailsWithOneLineAndStatusTwo) {
    const ProcessResult result = RunCli(GetParam().Args);
    EXPECT_EQ(result.ExitStatus, 2);
    EXPECT_EQ(result.Out, "");
    EXPECT_EQ(std::count(result.Err.begin(), result.Err.end(), '\n'), 1) << result.Err;
    EXPECT_EQ(result.Err.back(), '\n');
    EXPECT_EQ(result.Err.rfind("velmaro-cli: ", 0), 0u) << result.Err;
    EXPECT_NE(result.Err.find(GetParam().MessagePart), std::string::npos) << result.Err;
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, CliBadInput,
    ::testing::Values(BadInput{{"day", "2024-02-30"}, "day 30"}, BadInput{{"day", "2023-2-29"}, "day 29"},
                      BadInput{{"day", "2024-13-01"}, "month 13"}, BadInput{{"day", "2024-0-1"}, "month 0"},
                      BadInput{{"day", "10.2.2024"}, "invalid date"}, BadInput{{"day", "yesterday"}, "invalid date"},
                      BadInput{{"day", "327401-1-1"}, "accepted years"},
                      BadInput{{"day", "-327291-12-31"}, "accepted years"},
                      BadInput{{"day", "99999999999999999999-1-1"}, "accepted years"},
                      BadInput{{"day"}, "DATE"}, BadInput{{"day", "2024-1-1", "2024-1-2"}, "2024-1-2"},
                      BadInput{{"day", "2024-1-1", "--leap"}, "--leap"},
                      BadInput{{"month", "2024", "13"}, "month 13"}, BadInput{{"month", "2024", "0"}, "month 0"},
                      BadInput{{"month", "2024", "-1"}, "month -1"}, BadInput{{"month", "twenty"}, "invalid year"},
                      BadInput{{"month", ""}, "invalid year"}, BadInput{{"month", "2024", ""}, "invalid month"},
                      BadInput{{"month", "327401"}, "accepted years"},
                      BadInput{{"month", "-327291", "1"}, "accepted years"},
                      BadInput{{"month", "2024", "2", "3"}, "3"},
                      BadInput{{"month", "--color", "sometimes"}, "sometimes"},
                      BadInput{{"solar", "2024-1-30"}, "does not exist"},
                      BadInput{{"solar", "2024-3-1", "--leap"}, "no leap month 3"},
                      BadInput{{"solar", "2024-1-31"}, "lunar day 31"}, BadInput{{"solar", "2024-13-1"}, "month 13"},
                      BadInput{{"solar", "327401-1-1"}, "accepted years"}, BadInput{{"solar"}, "LUNAR-DATE"},
                      BadInput{{"--frobnicate"}, "--frobnicate"}, BadInput{{"month", "-x"}, "-x"},
                      BadInput{{"--json"}, "--json"},
                      // a word in the command's place that names none
                      BadInput{{"frobnicate"}, "unknown command \"frobnicate\": the commands are month, day,"},
                      BadInput{{"2024"}, "unknown command \"2024\": the commands are"},
                      BadInput{{"Month", "2024"}, "unknown command \"Month\""},
                      BadInput{{"--classic", "frob"}, "unknown command \"frob\""},
                      // words left over after a command are not taken for commands
                      BadInput{{"day", "2024-1-1", "extra"}, "not expected: extra"},
                      // control characters in a message are escaped, never cut it short
                      BadInput{{"day", "2024\t2\x7f"}, "\"2024\\x092\\x7f\""},
                      BadInput{{"day", " "}, "invalid date \"\""},
                      // counts in words
                      BadInput{{"ics", "--lunar", "1-1", "--from", "2024", "--to", "2024"},
                               "--lunar is given once but --summary not at all: each --lunar needs a --summary of its "
                               "own"},
                      BadInput{{"ics", "--lunar", "1-1", "--lunar", "2-2", "--summary", "a", "--from", "2024", "--to",
                                "2024"},
                               "--lunar is given twice but --summary once"}));

// The line for an unknown command names every command there is.
TEST(CliProcess, AnUnknownCommandIsAnsweredWithTheCommandsThereAre) {
    const ProcessResult result = RunCli({"frobnicate"});
    for (const char* command : {"month", "day", "solar", "holidays", "convert", "ics", "saju"}) {
        EXPECT_NE(result.Err.find(std::string(" ") + command), std::string::npos) << command << " in " << result.Err;
    }
}

// A full disk or a closed output is a failure with its reason, for every
// output: the help, the version, a command's text and convert's stream.
TEST(CliProcess, AFailedWriteIsStatusOneWithTheReason) {
    const std::vector<std::vector<std::string>> commands = {
        {"--help"}, {"--version"}, {"day", "--help"}, {"month", "2024", "2"}, {"holidays", "2024", "--json"},
        {"convert", "2024-1-1"}};
    for (const std::vector<std::string>& args : commands) {
        std::string command = "exec " VELMARO_CLI_PATH;
        for (const std::string& arg : args) command += " '" + arg + "'";
        const std::string errFile = ::testing::TempDir() + "velmaro-cli-full-" + std::to_string(::getpid());
        command += " >/dev/full 2>" + errFile;
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << command;
        EXPECT_EQ(WEXITSTATUS(status), 1) << command;
        std::ifstream in(errFile);
        const std::string err((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::remove(errFile.c_str());
        EXPECT_EQ(err, "velmaro-cli: cannot write the output: No space left on device\n") << command;
    }
}

}  // namespace
}  // namespace velmaro::cli
