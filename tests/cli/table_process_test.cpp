// velmaro-cli table run as a process: the header and quoting of its CSV, its
// JSON Lines, its rows against day --json's values and the business days,
// and its mistakes.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "calendar_model.h"
#include "json_output.h"
#include "process_runner.h"
#include "solar_command.h"
#include "table_command.h"

namespace velmaro::cli {
namespace {

using testing::ProcessResult;
using testing::RunCli;

std::vector<std::string> Lines(const std::string& Text) {
    std::vector<std::string> Found;
    std::istringstream In(Text);
    for (std::string Line; std::getline(In, Line);) Found.push_back(Line);
    return Found;
}

TEST(TableCsv, QuotesOnlyWhereRfc4180Needs) {
    EXPECT_EQ(CsvField("설날"), "설날");
    EXPECT_EQ(CsvField(""), "");
    EXPECT_EQ(CsvField("어린이날, 부처님 오신 날"), "\"어린이날, 부처님 오신 날\"");
    EXPECT_EQ(CsvField("a\"b"), "\"a\"\"b\"");
    EXPECT_EQ(CsvField("a\nb"), "\"a\nb\"");
    EXPECT_EQ(CsvField("a\rb"), "\"a\rb\"");
}

TEST(TableProcess, CsvHasAHeaderAndOneRowADay) {
    const ProcessResult Result = RunCli({"table", "--from", "2025-05-04", "--to", "2025-05-06"});
    ASSERT_EQ(Result.ExitStatus, 0) << Result.Err;
    EXPECT_EQ(Result.Err, "");
    EXPECT_EQ(Lines(Result.Out), (std::vector<std::string>{
        "date,weekday,weekday_name,lunar_year,lunar_month,lunar_day,lunar_leap,lunar_month_days,year_ganzhi,"
        "month_ganzhi,day_ganzhi,terms,holidays,day_off,workday_gov,workday_private,workday_krx,model",
        "2025-05-04,0,일요일,2025,4,7,false,29,乙巳,庚辰,癸酉,,,true,false,false,false,precise",
        "2025-05-05,1,월요일,2025,4,8,false,29,乙巳,辛巳,甲戌,입하 14:57,\"어린이날, 부처님 오신 날\",true,false,false,false,precise",
        "2025-05-06,2,화요일,2025,4,9,false,29,乙巳,辛巳,乙亥,,대체공휴일(부처님 오신 날),true,false,false,false,precise",
    }));
}

TEST(TableProcess, RowsAgreeWithTheDayValues) {
    // Every 97th day of 1900-2100: the lunisolar date and the names as day
    // --json gives them, the terms among its three.
    const ProcessResult Result = RunCli({"table", "--from", "1900-01-01", "--to", "2100-12-31", "--json"});
    ASSERT_EQ(Result.ExitStatus, 0) << Result.Err;
    const std::vector<std::string> Rows = Lines(Result.Out);
    ASSERT_EQ(Rows.size(), 73414u);
    for (size_t I = 0; I < Rows.size(); I += 97) {
        const nlohmann::json Row = nlohmann::json::parse(Rows[I]);
        const nlohmann::ordered_json Ordered = nlohmann::ordered_json::parse(Rows[I]);
        std::vector<std::string> Keys;
        for (auto Entry = Ordered.begin(); Entry != Ordered.end(); ++Entry) Keys.push_back(Entry.key());
        ASSERT_EQ(Keys, TableColumns());
        const dates::CivilDate Day = dates::AddDays({1900, 1, 1}, static_cast<int64_t>(I), dates::Calendar::Gregorian);
        const nlohmann::json Expected = nlohmann::json::parse(DayJson(ReadyModel(ModelKind::Precise), Day).dump());
        EXPECT_EQ(Row["date"], IsoDate(Day));
        EXPECT_EQ(Row["weekday"], Expected["weekday"]);
        EXPECT_EQ(Row["lunar_year"], Expected["lunar"]["year"]);
        EXPECT_EQ(Row["lunar_month"], Expected["lunar"]["month"]);
        EXPECT_EQ(Row["lunar_day"], Expected["lunar"]["day"]);
        EXPECT_EQ(Row["lunar_leap"], Expected["lunar"]["leap"]);
        EXPECT_EQ(Row["lunar_month_days"], Expected["lunar"]["big"] ? 30 : 29);
        EXPECT_EQ(Row["year_ganzhi"], Expected["ganzhi"]["names"][0]);
        EXPECT_EQ(Row["month_ganzhi"], Expected["ganzhi"]["names"][1]);
        EXPECT_EQ(Row["day_ganzhi"], Expected["ganzhi"]["names"][2]);
        std::string Terms;
        for (const auto& Term : Expected["terms"]) {
            if (Term["at"][0] != Day.Year || Term["at"][1] != Day.Month || Term["at"][2] != Day.Day) continue;
            char Minute[8];
            std::snprintf(Minute, sizeof Minute, "%02d:%02d", Term["at"][3].get<int>(), Term["at"][4].get<int>());
            Terms += (Terms.empty() ? "" : ", ") + Term["name"].get<std::string>() + " " + Minute;
        }
        EXPECT_EQ(Row["terms"], Terms.empty() ? nlohmann::json() : nlohmann::json(Terms)) << Rows[I];
        std::string Holidays;
        for (const auto& Name : Expected["holidays"]) Holidays += (Holidays.empty() ? "" : ", ") + Name.get<std::string>();
        if (Row["day_off"].is_null()) {
            EXPECT_TRUE(Row["workday_gov"].is_null());
            EXPECT_TRUE(Expected["holidays"].empty());
        } else {
            EXPECT_EQ(Row["holidays"], Holidays.empty() ? nlohmann::json() : nlohmann::json(Holidays)) << Rows[I];
            EXPECT_EQ(Row["day_off"].get<bool>(), !Holidays.empty() || Row["weekday"] == 0 || Row["weekday"] == 6);
        }
        EXPECT_EQ(Row["model"], "precise");
    }
}

TEST(TableProcess, OneModelForTheWholeTable) {
    const ProcessResult Classic = RunCli({"--classic", "table", "--from", "2024-02-09", "--to", "2024-02-10"});
    ASSERT_EQ(Classic.ExitStatus, 0) << Classic.Err;
    EXPECT_EQ(Lines(Classic.Out)[2].substr(Lines(Classic.Out)[2].size() - 8), ",classic");
    // Beyond the precise model's years auto takes the classic model, without holidays.
    const ProcessResult Far = RunCli({"table", "--from", "3000-01-01", "--to", "3000-01-01", "--json"});
    ASSERT_EQ(Far.ExitStatus, 0) << Far.Err;
    const nlohmann::json Row = nlohmann::json::parse(Lines(Far.Out)[0]);
    EXPECT_EQ(Row["model"], "classic");
    EXPECT_TRUE(Row["day_off"].is_null());
    EXPECT_TRUE(Row["holidays"].is_null());
}

TEST(TableProcess, MistakesAreOneLineWithStatusTwo) {
    const std::vector<std::vector<std::string>> Cases = {
        {"table", "--from", "2025-01-02", "--to", "2025-01-01"},
        {"table", "--from", "2025-01-01"},
        {"table", "--from", "2025-02-30", "--to", "2025-03-01"},
        {"table", "--from", "2025-01-01", "--to", "2025-01-02", "--csv", "--json"},
        {"--precise", "table", "--from", "2999-12-31", "--to", "3000-01-01"},
    };
    for (const std::vector<std::string>& Args : Cases) {
        const ProcessResult Result = RunCli(Args);
        EXPECT_EQ(Result.ExitStatus, 2) << Args[2];
        EXPECT_EQ(Result.Out, "");
        EXPECT_EQ(Result.Err.rfind("velmaro-cli: ", 0), 0u) << Result.Err;
        EXPECT_EQ(Result.Err.find('\n'), Result.Err.size() - 1) << Result.Err;
    }
}

}  // namespace
}  // namespace velmaro::cli
