// velmaro-cli saju as a process: the chart and its JSON, the options, bad
// input as one line with status 2, and many births a line each.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "process_runner.h"

namespace velmaro::cli {
namespace {

using testing::ProcessResult;
using testing::RunCli;
using testing::RunOptions;
using Json = nlohmann::json;

size_t LineCount(const std::string& Text) { return static_cast<size_t>(std::count(Text.begin(), Text.end(), '\n')); }

TEST(SajuCommand, JsonChartHasTheDocumentedFields) {
    const ProcessResult r = RunCli({"saju", "1990-05-15", "14:30", "--sex", "f", "--json", "--years", "2024-2025"});
    ASSERT_EQ(r.ExitStatus, 0) << r.Err;
    EXPECT_EQ(r.Err, "");
    const Json j = Json::parse(r.Out);
    EXPECT_EQ(j["model"], "precise");
    EXPECT_EQ(j["pillars"]["year"], "庚午");
    EXPECT_EQ(j["pillars"]["month"], "辛巳");
    EXPECT_EQ(j["pillars"]["day"], "庚辰");
    EXPECT_EQ(j["pillars"]["hour"], "癸未");
    EXPECT_EQ(j["instant_utc"], "1990-05-15T05:30:00Z");
    EXPECT_EQ(j["clock"]["kind"], "mean");
    EXPECT_EQ(j["clock"]["date"], Json::parse("[1990,5,15]"));
    EXPECT_EQ(j["clock"]["time"], Json::parse("[13,57,55]"));
    EXPECT_EQ(j["zi"], "split");
    EXPECT_EQ(j["details"]["day"]["stem"]["ten_god"], nullptr);
    EXPECT_EQ(j["details"]["hour"]["stem"]["ten_god"], "傷官");
    EXPECT_EQ(j["details"]["year"]["branch"]["hidden"].size(), 3u);
    EXPECT_EQ(j["void"], Json::parse(R"(["申","酉"])"));
    int total = 0;
    for (const auto& [name, n] : j["elements"].items()) total += n.get<int>();
    EXPECT_EQ(total, 8);
    EXPECT_EQ(j["luck"]["direction"], "backward");
    EXPECT_EQ(j["luck"]["start_age"], 3);
    EXPECT_EQ(j["luck"]["pillars"].size(), 10u);
    EXPECT_EQ(j["luck"]["pillars"][0]["pillar"], "庚辰");
    EXPECT_EQ(j["years"][0]["pillar"], "甲辰");
    EXPECT_TRUE(j["warnings"].is_array());
}

TEST(SajuCommand, OptionsChangeTheClockThePlaceAndTheRule) {
    struct Case {
        std::vector<std::string> Args;
        const char* Key;
        const char* Expected;
    } cases[] = {
        {{"saju", "2024-03-10", "23:30", "--sex", "m", "--clock", "wall"}, "hour", "甲子"},
        {{"saju", "2024-03-10", "23:30", "--sex", "m", "--clock", "wall", "--zi", "jasi"}, "day", "甲戌"},
        {{"saju", "2024-03-10", "23:30", "--sex", "m", "--clock", "wall", "--zi", "midnight"}, "hour", "壬子"},
        {{"saju", "1990-05-15", "07:05", "--sex", "m", "--clock", "wall"}, "hour", "庚辰"},
        {{"saju", "1990-05-15", "07:05", "--sex", "m"}, "hour", "己卯"},
        {{"saju", "1990-05-15", "07:05", "--sex", "m", "--clock", "apparent"}, "hour", "己卯"},
        {{"saju", "1990-05-15", "07:03", "--sex", "m", "--longitude", "135", "--tz", "Asia/Tokyo"}, "hour", "庚辰"},
        {{"saju", "2020-4-1", "12:00", "--sex", "m", "--lunar", "--leap"}, "day", "丙寅"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.Args;
        args.push_back("--json");
        const ProcessResult r = RunCli(args);
        ASSERT_EQ(r.ExitStatus, 0) << r.Err;
        EXPECT_EQ(Json::parse(r.Out)["pillars"][c.Key], c.Expected) << args[1] << " " << args[2];
    }
    const ProcessResult busan = RunCli({"saju", "1990-05-15", "14:30", "--sex", "f", "--place", "부산", "--json"});
    EXPECT_EQ(Json::parse(busan.Out)["clock"]["offsets"]["longitude"], 30978);
    const ProcessResult fold = RunCli({"saju", "1987-10-11", "02:30", "--sex", "f", "--fold", "second", "--json"});
    EXPECT_EQ(Json::parse(fold.Out)["instant_utc"], "1987-10-10T17:30:00Z");
    EXPECT_NE(Json::parse(fold.Out)["warnings"][0].get<std::string>().find("두 번 있었습니다"), std::string::npos);
}

TEST(SajuCommand, TextChartSaysPreciseAndShowsTheFourColumns) {
    const ProcessResult r = RunCli({"saju", "2021-02-03", "23:59", "--sex", "m"});
    ASSERT_EQ(r.ExitStatus, 0) << r.Err;
    EXPECT_NE(r.Out.find("precise"), std::string::npos);
    EXPECT_NE(r.Out.find("時柱 시주"), std::string::npos);
    EXPECT_NE(r.Out.find("辛丑 신축"), std::string::npos);
    EXPECT_NE(r.Out.find("warning: 입춘(立春) 2021-02-03 23:59"), std::string::npos) << r.Out;
}

TEST(SajuCommand, BadInputIsOneLineWithStatusTwo) {
    const std::vector<std::vector<std::string>> cases = {
        {"saju", "1990-05-15", "14:30", "--sex", "m", "--classic"},
        {"saju", "1990-02-30", "14:30", "--sex", "m"},
        {"saju", "1990-05-15", "24:30", "--sex", "m"},
        {"saju", "1990-05-15", "14h30", "--sex", "m"},
        {"saju", "1990-05-15", "14:30", "--sex", "x"},
        {"saju", "1990-05-15", "14:30"},
        {"saju", "1990-05-15", "--sex", "m"},
        {"saju", "1990-05-15", "14:30", "--sex", "m", "--place", "Atlantis"},
        {"saju", "1990-05-15", "14:30", "--sex", "m", "--longitude", "190"},
        {"saju", "1990-05-15", "14:30", "--sex", "m", "--longitude", "127", "--tz", "Mars/Base"},
        {"saju", "1990-05-15", "14:30", "--sex", "m", "--clock", "sundial"},
        {"saju", "1990-05-15", "14:30", "--sex", "m", "--zi", "late"},
        {"saju", "2024-2-1", "14:30", "--sex", "m", "--lunar", "--leap"},
        {"saju", "2999-05-15", "14:30", "--sex", "m"},
        {"saju", "1990-05-15", "14:30", "--sex", "m", "--years", "2030-2020"},
        // An empty value (a script's empty variable) is no value, never Seoul's.
        {"saju", "1990-05-15", "14:30", "--sex", "m", "--place", ""},
        {"saju", "1990-05-15", "14:30", "--sex", "m", "--longitude", ""},
        {"saju", "1990-05-15", "14:30", "--sex", "m", "--longitude", "127", "--tz", ""},
        {"saju", "1990-05-15", "14:30", "--sex", "m", "--tz", "", "--longitude", ""},
        {"saju", "1990-05-15", "14:30", "--sex", "m", "--fold", ""},
        {"saju", "1990-05-15", "7:5", "--sex", "m"},
        {"saju", "1990-05-15", "23:60", "--sex", "m"},
        {"saju", "1990-05-15", "14:30", "--sex", "m", "--years", "\xd9\xa1-2"},
        {"saju", "1990-05-15", "14:30", "--sex", "m", "--years", "+1-2"},
        {"saju", "1990-05-15", "14:30", "--sex", "m", "--longitude", "12\xc2\xb7"},
        {"saju", "1990-05-15", "14:30", "--sex", "m", "--longitude", "inf"},
    };
    for (const auto& args : cases) {
        const ProcessResult r = RunCli(args);
        EXPECT_EQ(r.ExitStatus, 2) << args[1] << " " << r.Err;
        EXPECT_EQ(r.Out, "");
        EXPECT_EQ(LineCount(r.Err), 1u) << r.Err;
    }
    const ProcessResult missing =
        RunCli({"saju", "1990-05-15", "14:30", "--sex", "m"}, RunOptions{{"VELMARO_EPHEMERIS_PATH=/nonexistent"}, ""});
    EXPECT_EQ(missing.ExitStatus, 2);
    EXPECT_EQ(LineCount(missing.Err), 1u) << missing.Err;
}

TEST(SajuCommand, MessagesQuoteTheBytesOfAnOptionAsEveryCommandDoes) {
    struct Case {
        std::vector<std::string> Args;
        const char* Quoted;
    } cases[] = {
        {{"saju", "1990-05-15", "14:30", "--sex", "\x1b[31m"}, "\"\\x1b[31m\""},
        {{"saju", "1990-05-15", "\x1b:00", "--sex", "m"}, "\"\\x1b:00\""},
        {{"saju", "1990-05-15", "14:30", "--sex", "m", "--place", "\x1b]0;x\x07"}, "\"\\x1b]0;x\\x07\""},
        {{"saju", "1990-05-15", "14:30", "--sex", "m", "--longitude", "1", "--tz", "\x1b"}, "\"\\x1b\""},
        {{"saju", "1990-05-15", "14:30", "--sex", "m", "--longitude", "\x1b"}, "\"\\x1b\""},
        {{"saju", "1990-05-15", "14:30", "--sex", "m", "--years", "\x01-2"}, "\"\\x01-2\""},
        {{"saju", "1990-05-15", "14:30", "--sex", "m", "--clock", "\x1b"}, "\"\\x1b\""},
    };
    for (const Case& c : cases) {
        const ProcessResult r = RunCli(c.Args);
        EXPECT_EQ(r.ExitStatus, 2) << r.Err;
        EXPECT_NE(r.Err.find(c.Quoted), std::string::npos) << r.Err;
        EXPECT_EQ(r.Err.find('\x1b'), std::string::npos) << r.Err;
    }
    // The same quoting as day's.
    const ProcessResult day = RunCli({"day", "\x1b"});
    EXPECT_NE(day.Err.find("\"\\x1b\""), std::string::npos) << day.Err;
}

TEST(SajuCommand, TimesAreWrittenWholeWhateverTheYearsDigits) {
    struct Case {
        const char* Date;
        const char* Birth;
    } cases[] = {
        {"-2998-01-01", "birth: -2998-01-01 12:00 wall clock"},
        {"100-01-01", "birth: 100-01-01 12:00 wall clock"},
        {"1990-05-15", "birth: 1990-05-15 12:00 wall clock"},
    };
    for (const Case& c : cases) {
        const ProcessResult r = RunCli({"saju", c.Date, "12:00", "--sex", "m"});
        ASSERT_EQ(r.ExitStatus, 0) << r.Err;
        EXPECT_NE(r.Out.find(std::string(c.Birth) + ","), std::string::npos) << r.Out;
    }
}

TEST(SajuCommand, ManyBirthsALineEachErrorsPerLine) {
    const ProcessResult r = RunCli(
        {"saju"}, RunOptions{{}, "1990-05-15 14:30 m\r\n\nnonsense\n1987-05-10 02:30 f\n2999-01-01 00:00 m\n2021-02-03 23:59 m\n"});
    EXPECT_EQ(r.ExitStatus, 1);
    EXPECT_EQ(r.Err, "");
    ASSERT_EQ(LineCount(r.Out), 5u) << r.Out;
    EXPECT_EQ(r.Out.substr(0, r.Out.find('\n')),
              "1990-05-15 14:30 m\t庚午 辛巳 庚辰 癸未\t1990-05-15T05:30:00Z\tforward 7\t壬午 癸未 甲申 乙酉 丙戌 丁亥 戊子 己丑 庚寅 辛卯\t");
    EXPECT_NE(r.Out.find("nonsense\terror: "), std::string::npos);
    EXPECT_NE(r.Out.find("없던 시각"), std::string::npos);
    EXPECT_NE(r.Out.find("2999-01-01 00:00 m\terror: "), std::string::npos);
    const ProcessResult json = RunCli({"saju", "--json", "--lunar"}, RunOptions{{}, "2020-4-1 12:00 m leap\n"});
    EXPECT_EQ(json.ExitStatus, 0) << json.Out;
    const Json j = Json::parse(json.Out);
    EXPECT_EQ(j["input"], "2020-4-1 12:00 m leap");
    EXPECT_EQ(j["birth"]["date"], Json::parse("[2020,5,23]"));
}

}  // namespace
}  // namespace velmaro::cli
