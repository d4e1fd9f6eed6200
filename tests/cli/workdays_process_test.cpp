// velmaro-cli workdays and holidays --summary run as a process: the answers
// in both forms, and every mistake as one line with status 2.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "holidays.h"
#include "process_runner.h"

namespace velmaro::cli {
namespace {

using testing::ProcessResult;
using testing::RunCli;

struct Case {
    std::vector<std::string> Args;
    std::string Out;
};

TEST(WorkdaysProcess, CountsStepsAndLists) {
    const Case Cases[] = {
        {{"workdays", "2025-01-01", "2025-12-31"}, "244\n"},
        {{"workdays", "2025-01-01", "2025-12-31", "--calendar", "private"}, "243\n"},
        {{"workdays", "2025-12-31", "2025-01-01", "--calendar", "krx"}, "-242\n"},
        {{"workdays", "2025-01-01", "2025-12-31", "--calendar", "krx", "--json"},
         R"({"from":"2025-01-01","to":"2025-12-31","calendar":"krx","count":242})" "\n"},
        {{"workdays", "--add", "-5", "2025-01-31"}, "2025-01-20\n"},
        {{"workdays", "--add=1", "2025-01-24", "--json"}, R"({"date":"2025-01-31"})" "\n"},
        {{"--classic", "workdays", "--add", "+1", "2025-12-30", "--calendar", "krx"}, "2026-01-02\n"},
        {{"workdays", "2025-01-24", "2025-02-03", "--list"}, "2025-01-24\n2025-01-31\n2025-02-03\n"},
        {{"workdays", "2025-01-25", "2025-01-26", "--list", "--json"},
         R"({"from":"2025-01-25","to":"2025-01-26","calendar":"gov","dates":[]})" "\n"},
    };
    for (const Case& C : Cases) {
        const ProcessResult Result = RunCli(C.Args);
        EXPECT_EQ(Result.ExitStatus, 0) << C.Args[1] << Result.Err;
        EXPECT_EQ(Result.Err, "");
        EXPECT_EQ(Result.Out, C.Out) << C.Args[1];
    }
}

TEST(WorkdaysProcess, MistakesAreOneLineWithStatusTwo) {
    // The years just outside the holiday years.
    const std::string Before = std::to_string(FirstHolidayYear - 1), After = std::to_string(LastHolidayYear + 1);
    const Case Cases[] = {
        {{"workdays", Before + "-12-31", "2025-01-01"}, "velmaro-cli: date " + Before + "-12-31 is outside the holiday years"},
        {{"workdays", "2025-01-01", After + "-01-01"}, "velmaro-cli: date " + After + "-01-01 is outside the holiday years"},
        {{"workdays", "--add", "100000", "2025-01-01"}, "velmaro-cli: 100000 business days from 2025-01-01 lead outside"},
        {{"workdays", "2025-01-01"}, "velmaro-cli: expected two dates, FROM and TO (or --add N FROM)"},
        {{"workdays", "--add", "1", "2025-01-01", "2025-02-01"}, "velmaro-cli: --add takes one date, FROM"},
        {{"workdays", "--add", "1.5", "2025-01-01"}, "velmaro-cli: --add \"1.5\": expected a whole number"},
        {{"workdays", "--add", "+-5", "2025-01-01"}, "velmaro-cli: --add \"+-5\": expected a whole number"},
        // Control bytes quoted as escapes (no second line, no terminal command), other bytes as given.
        {{"workdays", "--add", "1\n2", "2025-01-01"}, "velmaro-cli: --add \"1\\x0a2\": expected a whole number"},
        {{"workdays", "--add", "\x8e" "4", "2025-01-01"}, "velmaro-cli: --add \"\x8e" "4\": expected a whole number"},
        {{"workdays", "2025-01-01", "2025-02-01", "--calendar", "\x1b[31m"},
         "velmaro-cli: --calendar \"\\x1b[31m\": expected gov, private or krx"},
        {{"workdays", "2025-01-01", "2025-02-30"}, "velmaro-cli: "},
        {{"workdays", "2025-01-01", "2025-02-01", "--calendar", "bank"}, "velmaro-cli: --calendar \"bank\": expected gov, private or krx"},
        {{"workdays", "--add", "1", "2025-01-01", "--list"}, "velmaro-cli: "},
        {{"holidays", Before, "--summary"}, "velmaro-cli: year " + Before + " is outside the holiday years"},
    };
    for (const Case& C : Cases) {
        const ProcessResult Result = RunCli(C.Args);
        EXPECT_EQ(Result.ExitStatus, 2) << C.Out;
        EXPECT_EQ(Result.Out, "");
        EXPECT_EQ(Result.Err.rfind(C.Out, 0), 0u) << Result.Err;
        EXPECT_EQ(Result.Err.find('\n'), Result.Err.size() - 1) << Result.Err;
    }
}

TEST(WorkdaysProcess, MissingEphemerisIsNamed) {
    const ProcessResult Result =
        RunCli({"workdays", "2025-01-01", "2025-02-01"}, {{"VELMARO_EPHEMERIS_PATH=/nonexistent"}, ""});
    EXPECT_EQ(Result.ExitStatus, 2);
    EXPECT_EQ(Result.Out, "");
    EXPECT_NE(Result.Err.find("swe-basic-data"), std::string::npos) << Result.Err;
}

TEST(HolidaysSummaryProcess, PlainAndJson) {
    const ProcessResult Plain = RunCli({"holidays", "2025", "--summary"});
    EXPECT_EQ(Plain.ExitStatus, 0) << Plain.Err;
    EXPECT_EQ(Plain.Out,
              "2025년\n"
              "공휴일: 19일 (평일 17일)\n"
              "쉬는 날 (주 5일제): 121일\n"
              "3일 이상 연휴: 6번\n"
              "  2025-01-25 ~ 2025-01-30 6일\n"
              "  2025-03-01 ~ 2025-03-03 3일\n"
              "  2025-05-03 ~ 2025-05-06 4일\n"
              "  2025-06-06 ~ 2025-06-08 3일\n"
              "  2025-08-15 ~ 2025-08-17 3일\n"
              "  2025-10-03 ~ 2025-10-09 7일\n"
              "계산 모델: precise\n");
    const ProcessResult Json = RunCli({"holidays", "2024", "--summary", "--json"});
    EXPECT_EQ(Json.ExitStatus, 0) << Json.Err;
    const nlohmann::json Value = nlohmann::json::parse(Json.Out);
    EXPECT_EQ(Value["model"], "precise");
    EXPECT_EQ(Value["holidays"], 19);
    EXPECT_EQ(Value["weekday_holidays"], 16);
    EXPECT_EQ(Value["days_off"], 120);
    EXPECT_EQ(Value["long_runs"].size(), 5u);
    EXPECT_EQ(Value["long_runs"][0].dump(), R"({"days":3,"first":[2023,12,30],"last":[2024,1,1]})");
}

}  // namespace
}  // namespace velmaro::cli
