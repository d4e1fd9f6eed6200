// velmaro-cli in the two models and with the public holidays, run as a
// process: choosing the model, what every JSON output says of it, the
// precise model's years and ephemeris, and the holidays in every command.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "json_output.h"
#include "month_sheet.h"
#include "month_text.h"
#include "process_runner.h"

namespace velmaro::cli {
namespace {

using testing::ProcessResult;
using testing::RunCli;
using testing::RunOptions;
using Json = nlohmann::json;

void ExpectSuccess(const ProcessResult& Result) {
    EXPECT_EQ(Result.ExitStatus, 0) << Result.Err;
    EXPECT_EQ(Result.Err, "");
}

void ExpectUsageFailure(const ProcessResult& Result, const std::string& MessagePart) {
    EXPECT_EQ(Result.ExitStatus, 2);
    EXPECT_EQ(Result.Out, "");
    EXPECT_EQ(std::count(Result.Err.begin(), Result.Err.end(), '\n'), 1) << Result.Err;
    EXPECT_EQ(Result.Err.rfind("velmaro-cli: ", 0), 0u) << Result.Err;
    EXPECT_NE(Result.Err.find(MessagePart), std::string::npos) << Result.Err;
}

RunOptions WithEnvironment(std::vector<std::string> Variables) { return RunOptions{std::move(Variables), {}}; }

// The lunisolar line of the day details.
std::string LunarLine(const ProcessResult& Result) {
    const size_t start = Result.Out.find("음력 ");
    return start == std::string::npos ? "" : Result.Out.substr(start, Result.Out.find('\n', start) - start);
}

// Seollal 2016: the official calendar puts it on 8 February, the classic
// theory a day later.
TEST(CliModels, TheOptionAndTheEnvironmentChooseTheModel) {
    const std::string precise = "음력 2016년 1월 1일 대월 평달";
    const std::string classic = "음력 2015년 12월 30일 대월 평달";
    struct Case {
        std::vector<std::string> Args;
        std::vector<std::string> Environment;
        std::string Lunar;
    };
    const Case cases[] = {
        {{"day", "2016-2-8"}, {"VELMARO_MODEL"}, classic},
        {{"day", "2016-2-8", "--precise"}, {"VELMARO_MODEL"}, precise},
        {{"day", "2016-2-8"}, {"VELMARO_MODEL=precise"}, precise},
        {{"day", "2016-2-8", "--classic"}, {"VELMARO_MODEL=precise"}, classic},
        {{"day", "2016-2-8"}, {"VELMARO_MODEL=classic"}, classic},
        {{"day", "2016-2-8"}, {"VELMARO_MODEL="}, classic},
    };
    for (const Case& c : cases) {
        const ProcessResult result = RunCli(c.Args, WithEnvironment(c.Environment));
        ExpectSuccess(result);
        EXPECT_EQ(LunarLine(result), c.Lunar) << c.Args.back() << " " << c.Environment.front();
    }
}

TEST(CliModels, EveryJsonOutputNamesItsModel) {
    const std::vector<std::vector<std::string>> commands = {
        {"day", "2024-4-9", "--json"}, {"month", "2024", "4", "--json"}, {"solar", "2024-3-1", "--json"}};
    for (const std::vector<std::string>& command : commands) {
        for (const char* model : {"classic", "precise"}) {
            std::vector<std::string> args = command;
            args.push_back(std::string("--") + model);
            const ProcessResult result = RunCli(args);
            ExpectSuccess(result);
            EXPECT_EQ(Json::parse(result.Out).at("model"), model) << command.front();
        }
    }
    const ProcessResult holidays = RunCli({"holidays", "2024", "--json", "--classic"});
    ExpectSuccess(holidays);
    EXPECT_EQ(Json::parse(holidays.Out).at("model"), "precise");
}

// The precise day matches the library's own JSON of the day, eclipses
// included: the total solar eclipse of 8 April 2024 (UT), greatest on the
// 9th in Korea, which Seoul did not see.
TEST(CliModels, PreciseDayJsonWithItsEclipses) {
    const ProcessResult result = RunCli({"day", "2024-4-9", "--json", "--precise"});
    ExpectSuccess(result);
    const Json json = Json::parse(result.Out);
    EXPECT_EQ(json, Json::parse(DayJson(PreciseModel(), {2024, 4, 9}).dump()));
    ASSERT_EQ(json.at("eclipses").size(), 1u);
    const Json& eclipse = json.at("eclipses")[0];
    EXPECT_EQ(eclipse.at("body"), "sun");
    EXPECT_EQ(eclipse.at("kind"), "total");
    EXPECT_EQ(eclipse.at("at")[2], 9);
    EXPECT_EQ(eclipse.at("visible_in_seoul"), false);
    EXPECT_EQ(json.at("terms")[0].at("at"), Json::parse("[2024,4,4,16,2]"));

    // The classic model lists its hints, without visibility.
    const Json classic = Json::parse(RunCli({"day", "2024-4-9", "--json"}).Out);
    ASSERT_EQ(classic.at("eclipses").size(), 1u);
    EXPECT_EQ(classic.at("eclipses")[0].at("kind"), "hint");
    EXPECT_FALSE(classic.at("eclipses")[0].contains("visible_in_seoul"));
    // Korean and Hanja are written as UTF-8, not as \u escapes.
    EXPECT_EQ(result.Out.find("\\u"), std::string::npos);
    EXPECT_NE(result.Out.find("개기일식"), std::string::npos);
}

TEST(CliModels, PreciseMonthAndSolarFollowTheOfficialCalendar) {
    const ProcessResult month = RunCli({"month", "2033", "12", "--precise"});
    ExpectSuccess(month);
    EXPECT_EQ(month.Out, RenderMonthText(2033, 12, ComputeMonthSheet(PreciseModel(), 2033, 12), false));
    EXPECT_NE(month.Out.find("윤11.1"), std::string::npos);

    const ProcessResult leap = RunCli({"solar", "2033-11-1", "--leap", "--precise"});
    ExpectSuccess(leap);
    EXPECT_EQ(leap.Out, "2033-12-22\n");
    ExpectUsageFailure(RunCli({"solar", "2033-11-1", "--leap"}), "no leap month 11");
    ExpectUsageFailure(RunCli({"solar", "2033-7-1", "--leap", "--precise"}), "no leap month 7");
}

struct BadPrecise {
    std::vector<std::string> Args;
    std::vector<std::string> Environment;
    const char* MessagePart;
};
void PrintTo(const BadPrecise& Case, std::ostream* Out) {
    for (const std::string& a : Case.Args) *Out << a << ' ';
    for (const std::string& e : Case.Environment) *Out << e << ' ';
}

class CliBadModelInput : public ::testing::TestWithParam<BadPrecise> {};

// Years outside the precise model, a bad VELMARO_MODEL, both options: one
// line and status 2, never a classic answer in precise clothing.
TEST_P(CliBadModelInput, FailsWithOneLineAndStatusTwo) {
    ExpectUsageFailure(RunCli(GetParam().Args, WithEnvironment(GetParam().Environment)), GetParam().MessagePart);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, CliBadModelInput,
    ::testing::Values(BadPrecise{{"day", "3000-1-1", "--precise"}, {}, "precise model's years -2999 to 2999"},
                      BadPrecise{{"day", "-3000-12-31", "--precise"}, {}, "precise model's years"},
                      BadPrecise{{"month", "5000", "1"}, {"VELMARO_MODEL=precise"}, "precise model's years"},
                      BadPrecise{{"solar", "3000-1-1", "--precise"}, {}, "precise model's years"},
                      BadPrecise{{"day", "2024-1-1", "--precise", "--classic"}, {}, "excludes"},
                      BadPrecise{{"day", "2024-1-1"}, {"VELMARO_MODEL=exact"}, "VELMARO_MODEL"},
                      BadPrecise{{"month", "2024", "1"}, {"VELMARO_MODEL=PRECISE"}, "VELMARO_MODEL"},
                      BadPrecise{{"holidays", "1999"}, {}, "holiday years 2000 to 2100"},
                      BadPrecise{{"holidays", "2101", "--json"}, {}, "holiday years"},
                      BadPrecise{{"holidays"}, {}, "YEAR"}, BadPrecise{{"holidays", "next"}, {}, "invalid year"}));

// A directory holding the ephemeris files as the test makes them, removed
// afterwards.
class EphemerisDirectory : public ::testing::Test {
protected:
    void SetUp() override {
        directory_ = std::filesystem::temp_directory_path() /
                     ("velmaro-ephemeris-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(directory_);
    }
    void TearDown() override { std::filesystem::remove_all(directory_); }

    RunOptions Using() const { return WithEnvironment({"VELMARO_EPHEMERIS_PATH=" + directory_.string()}); }

    std::filesystem::path directory_;
};

TEST_F(EphemerisDirectory, MissingFilesAreAClearError) {
    ExpectUsageFailure(RunCli({"day", "2024-1-1", "--precise"}, Using()), "ephemeris");
    ExpectUsageFailure(RunCli({"holidays", "2024"}, Using()), "ephemeris");
    // The classic model needs no ephemeris, away from the holidays' years.
    ExpectSuccess(RunCli({"day", "1990-1-3"}, Using()));
}

TEST_F(EphemerisDirectory, DamagedFilesAreAClearError) {
    for (const char* name : {"sepl_18.se1", "semo_18.se1"}) {
        std::filesystem::copy_file(std::filesystem::path("/usr/share/libswe/ephe") / name, directory_ / name);
    }
    ExpectSuccess(RunCli({"day", "2024-1-1", "--precise"}, Using()));
    // The library may blame either file of the pair for a truncated one.
    std::filesystem::resize_file(directory_ / "semo_18.se1", 4096);
    ExpectUsageFailure(RunCli({"day", "2024-1-1", "--precise"}, Using()), "damaged");
}

TEST(CliHolidays, ListsAYearInDateOrder) {
    const ProcessResult text = RunCli({"holidays", "2025"});
    ExpectSuccess(text);
    EXPECT_NE(text.Out.find("2025-01-27 월 임시공휴일\n"), std::string::npos) << text.Out;
    EXPECT_NE(text.Out.find("2025-05-05 월 어린이날, 부처님 오신 날\n"), std::string::npos) << text.Out;
    EXPECT_NE(text.Out.find("2025-05-06 화 대체공휴일(부처님 오신 날)\n"), std::string::npos) << text.Out;

    const Json json = Json::parse(RunCli({"holidays", "2025", "--json"}).Out);
    EXPECT_EQ(json.at("year"), 2025);
    const Json& list = json.at("holidays");
    ASSERT_GE(list.size(), 15u);
    EXPECT_EQ(list[0], Json::parse(R"({"date": [2025, 1, 1], "names": ["1월 1일"]})"));
    for (size_t i = 1; i < list.size(); ++i) EXPECT_LT(list[i - 1].at("date"), list[i].at("date"));
    size_t lines = 0;
    for (const char c : text.Out) lines += c == '\n' ? 1 : 0;
    EXPECT_EQ(lines, list.size());

    // The help says which one-off days are known.
    const ProcessResult help = RunCli({"holidays", "--help"});
    ExpectSuccess(help);
    EXPECT_NE(help.Out.find("one-off days are not yet known"), std::string::npos);
}

// Month and day show the holidays in either model: a mark after the day
// number that survives without colours, red on a terminal, the names in
// JSON and in the day's last line.
TEST(CliHolidays, MarkedInMonthAndDay) {
    const ProcessResult month = RunCli({"month", "2024", "2", "--color", "never"});
    ExpectSuccess(month);
    EXPECT_NE(month.Out.find(" 9*"), std::string::npos) << month.Out;
    EXPECT_NE(month.Out.find("12*"), std::string::npos) << month.Out;
    EXPECT_EQ(month.Out.find("13*"), std::string::npos) << month.Out;
    EXPECT_NE(month.Out.find("(* 공휴일)"), std::string::npos) << month.Out;
    const ProcessResult coloured = RunCli({"month", "2024", "2", "--color", "always"});
    EXPECT_NE(coloured.Out.find("\x1b[31m 9*\x1b[0m"), std::string::npos);
    // Outside the holidays' years nothing is marked.
    EXPECT_EQ(RunCli({"month", "1999", "1", "--color", "never"}).Out.find('*'), std::string::npos);

    const Json cells = Json::parse(RunCli({"month", "2024", "2", "--json"}).Out).at("cells");
    for (const Json& cell : cells) {
        if (!cell.at("visible") || cell.at("info")) {
            EXPECT_FALSE(cell.contains("holidays"));
            continue;
        }
        const int day = cell.at("day");
        const Json expected = day == 9    ? Json::parse(R"(["설날 전날"])")
                              : day == 10 ? Json::parse(R"(["설날"])")
                              : day == 11 ? Json::parse(R"(["설날 다음 날"])")
                              : day == 12 ? Json::parse(R"j(["대체공휴일(설날)"])j")
                                          : Json::array();
        EXPECT_EQ(cell.at("holidays"), expected) << day;
    }

    for (const char* model : {"--classic", "--precise"}) {
        const ProcessResult day = RunCli({"day", "2024-2-12", model});
        ExpectSuccess(day);
        EXPECT_EQ(day.Out.substr(day.Out.rfind('\n', day.Out.size() - 2) + 1), "공휴일 : 대체공휴일(설날)\n") << model;
        EXPECT_EQ(Json::parse(RunCli({"day", "2024-2-12", "--json", model}).Out).at("holidays"),
                  Json::parse(R"j(["대체공휴일(설날)"])j"));
    }
}

}  // namespace
}  // namespace velmaro::cli
