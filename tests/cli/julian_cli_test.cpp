// velmaro-cli with Julian dates (--julian, the Julian line of day, "julian"
// in day --json) and with the official months of 1391-1899, run as a process.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "process_runner.h"

namespace velmaro::cli {
namespace {

using testing::ProcessResult;
using testing::RunCli;
using Json = nlohmann::json;

std::string LineStarting(const std::string& Text, const std::string& Start) {
    const size_t at = Text.find("\n" + Start);
    if (at == std::string::npos) return "";
    return Text.substr(at + 1, Text.find('\n', at + 1) - at - 1);
}

// The Julian line of the plain day output: in the precise model before the
// reform only, in every model for a date typed as Julian.
TEST(CliJulian, DayShowsTheJulianDateBeforeTheReform) {
    struct Case {
        std::vector<std::string> Args;
        std::string Gregorian;  // the 양력 line's start
        std::string Julian;     // "" for no Julian line
        std::string Lunar;      // the 음력 line's start
    };
    const Case cases[] = {
        {{"day", "1582-10-14", "--precise"}, "양력 1582년 10월 14일", "율리우스력 1582년 10월 4일", "음력 1582년 9월 18일"},
        {{"day", "1582-10-15", "--precise"}, "양력 1582년 10월 15일", "", "음력 1582년 9월 19일"},
        {{"day", "1582-10-14", "--classic"}, "양력 1582년 10월 14일", "", ""},  // classic: unchanged
        {{"day", "1582-10-4", "--julian", "--precise"}, "양력 1582년 10월 14일", "율리우스력 1582년 10월 4일", "음력 1582년 9월 18일"},
        {{"day", "1582-10-5", "--julian", "--precise"}, "양력 1582년 10월 15일", "율리우스력 1582년 10월 5일", "음력 1582년 9월 19일"},
        {{"day", "1582-10-4", "--julian", "--classic"}, "양력 1582년 10월 14일", "율리우스력 1582년 10월 4일", ""},
        // The seam of the official months: lunar 1391-01-01 is Julian 1391-02-05.
        {{"day", "1391-2-5", "--julian", "--precise"}, "양력 1391년 2월 13일", "율리우스력 1391년 2월 5일", "음력 1391년 1월 1일 소월 평달"},
        {{"day", "1391-2-12", "--precise"}, "양력 1391년 2월 12일", "율리우스력 1391년 2월 4일", "음력 1390년 12월 30일"},
        {{"day", "1900-1-30", "--precise"}, "양력 1900년 1월 30일", "", "음력 1899년 12월 30일"},
        {{"day", "1900-1-31", "--precise"}, "양력 1900년 1월 31일", "", "음력 1900년 1월 1일"},
        // A leap month of the table that today's rules place elsewhere.
        {{"day", "1393-1-21", "--precise"}, "양력 1393년 1월 21일", "율리우스력 1393년 1월 13일", "음력 1392년 12월 1일 대월 윤달"},
    };
    for (const Case& c : cases) {
        const ProcessResult result = RunCli(c.Args);
        EXPECT_EQ(result.ExitStatus, 0) << result.Err;
        EXPECT_NE(LineStarting(result.Out, c.Gregorian), "") << c.Args[1] << "\n" << result.Out;
        EXPECT_EQ(LineStarting(result.Out, "율리우스력"), c.Julian) << c.Args[1];
        if (!c.Lunar.empty()) {
            EXPECT_NE(LineStarting(result.Out, c.Lunar), "") << c.Args[1] << "\n" << result.Out;
        }
        // The Julian line comes right after the Gregorian one.
        if (!c.Julian.empty()) {
            const size_t gregorian = result.Out.find("\n" + c.Gregorian);
            EXPECT_EQ(result.Out.find('\n', gregorian + 1) + 1, result.Out.find(c.Julian)) << c.Args[1];
        }
    }
}

TEST(CliJulian, DayJsonGivesTheJulianDateOfEveryDate) {
    struct Case {
        std::vector<std::string> Args;
        const char* Date;
        const char* Julian;
    };
    const Case cases[] = {
        {{"day", "2024-2-10", "--json"}, "[2024,2,10]", "[2024,1,28]"},
        {{"day", "2024-2-10", "--json", "--precise"}, "[2024,2,10]", "[2024,1,28]"},
        {{"day", "1582-10-15", "--json", "--precise"}, "[1582,10,15]", "[1582,10,5]"},
        {{"day", "1582-10-4", "--json", "--julian", "--precise"}, "[1582,10,14]", "[1582,10,4]"},
        {{"day", "-44-3-15", "--json", "--julian"}, "[-44,3,13]", "[-44,3,15]"},
        {{"day", "-44-3-15", "--json", "--julian", "--classic"}, "[-44,3,12]", "[-44,3,15]"},
        {{"day", "-584-5-28", "--json", "--julian"}, "[-584,5,22]", "[-584,5,28]"},
        {{"day", "1900-2-29", "--json", "--julian"}, "[1900,3,13]", "[1900,2,29]"},
    };
    for (const Case& c : cases) {
        const ProcessResult result = RunCli(c.Args);
        ASSERT_EQ(result.ExitStatus, 0) << result.Err;
        const Json json = Json::parse(result.Out);
        EXPECT_EQ(json.at("date"), Json::parse(c.Date)) << c.Args[1];
        EXPECT_EQ(json.at("julian"), Json::parse(c.Julian)) << c.Args[1];
    }
}

// Under auto the models meet at -3000/-2999, and their calendars differ by a
// day there: classic -3000-12-31 and precise -2999-01-01 are one day (one
// Julian date, weekday, mansion and day name), each output naming its model;
// 0-2-29 is a day of the precise model's calendar only.
TEST(CliModels, EachDateIsNamedInItsModelsCalendar) {
    struct Case {
        std::vector<std::string> Args;
        const char* Model;
        const char* Julian;
    };
    const Case cases[] = {
        {{"day", "-3000-12-31", "--json"}, "classic", "[-2999,1,25]"},
        {{"day", "-2999-1-1", "--json"}, "precise", "[-2999,1,25]"},
        {{"day", "-3000-12-30", "--json", "--precise"}, nullptr, nullptr},
        {{"day", "-584-5-21", "--json", "--classic"}, "classic", "[-584,5,28]"},
        {{"day", "-584-5-22", "--json"}, "precise", "[-584,5,28]"},
        {{"day", "0-3-1", "--json", "--classic"}, "classic", "[0,3,3]"},
        {{"day", "0-3-1", "--json"}, "precise", "[0,3,3]"},
        {{"day", "0-2-29", "--json"}, "precise", "[0,3,2]"},
        {{"day", "0-2-28", "--json", "--classic"}, "classic", "[0,3,2]"},
        {{"day", "0-2-29", "--json", "--classic"}, nullptr, nullptr},
    };
    std::vector<Json> days;
    for (const Case& c : cases) {
        const ProcessResult result = RunCli(c.Args);
        if (c.Model == nullptr) {
            EXPECT_NE(result.ExitStatus, 0) << c.Args[1];
            continue;
        }
        ASSERT_EQ(result.ExitStatus, 0) << result.Err;
        const Json json = Json::parse(result.Out);
        EXPECT_EQ(json.at("model"), c.Model) << c.Args[1];
        EXPECT_EQ(json.at("julian"), Json::parse(c.Julian)) << c.Args[1];
        days.push_back(json);
    }
    // The pairs above are one day each: the same weekday, mansion and names.
    ASSERT_EQ(days.size() % 2, 0u);
    for (size_t i = 0; i < days.size(); i += 2) {
        for (const char* field : {"weekday", "mansion"}) EXPECT_EQ(days[i].at(field), days[i + 1].at(field)) << i;
        EXPECT_EQ(days[i].at("ganzhi").at("day"), days[i + 1].at("ganzhi").at("day")) << i;
    }
    const ProcessResult plain = RunCli({"day", "-3000-12-31"});
    EXPECT_NE(plain.Out.find("계산 모델: classic"), std::string::npos);
    EXPECT_NE(RunCli({"day", "-2999-1-1"}).Out.find("계산 모델: precise"), std::string::npos);
}

TEST(CliJulian, SolarAndConvertReadAndWriteJulianDates) {
    struct Case {
        std::vector<std::string> Args;
        const char* Out;
    };
    const Case cases[] = {
        {{"solar", "1391-1-1", "--precise"}, "1391-02-13\n계산 모델: precise\n"},
        {{"solar", "1391-1-1", "--precise", "--julian"}, "1391-02-05\n계산 모델: precise\n"},
        {{"solar", "1392-12-1", "--leap", "--precise", "--julian"}, "1393-01-13\n계산 모델: precise\n"},
        {{"solar", "1582-9-18", "--precise", "--julian", "--json"},
         "{\"model\":\"precise\",\"lunar\":{\"year\":1582,\"month\":9,\"day\":18,\"leap\":false},\"dates\":[[1582,10,4]]}\n"},
        {{"convert", "--precise", "--julian", "1582-10-4", "1582-10-5"},
         "1582-10-4\t1582-09-18\tnormal\tprecise\n1582-10-5\t1582-09-19\tnormal\tprecise\n"},
        {{"convert", "--precise", "--julian", "--json", "1391-2-5"},
         "{\"model\":\"precise\",\"input\":\"1391-2-5\",\"date\":[1391,2,5],\"lunar\":{\"year\":1391,\"month\":1,"
         "\"day\":1,\"leap\":false,\"big\":false}}\n"},
        {{"convert", "--precise", "--julian", "--to-solar", "1899-12-30", "1900-1-1"}, "1899-12-30\t1900-01-18\tprecise\n1900-1-1\t1900-01-19\tprecise\n"},
        {{"convert", "--precise", "--to-solar", "1899-12-30", "1900-1-1"}, "1899-12-30\t1900-01-30\tprecise\n1900-1-1\t1900-01-31\tprecise\n"},
    };
    for (const Case& c : cases) {
        const ProcessResult result = RunCli(c.Args);
        EXPECT_EQ(result.ExitStatus, 0) << result.Err;
        EXPECT_EQ(result.Out, c.Out) << c.Args[1];
    }
}

TEST(CliJulian, BadJulianDatesAreRefusedClearly) {
    struct Case {
        std::vector<std::string> Args;
        const char* MessagePart;
    };
    const Case cases[] = {
        {{"day", "1501-2-29", "--julian"}, "day 29 is not between 1 and 28 in the Julian 1501-2"},
        {{"day", "1500-4-31", "--julian", "--precise"}, "day 31 is not between 1 and 30 in the Julian 1500-4"},
        {{"day", "1500-13-1", "--julian"}, "month 13 is not between 1 and 12"},
        {{"day", "327400-12-31", "--julian"}, "Julian date 327400-12-31 is Gregorian 327407-12-10, outside the accepted years"},
        {{"day", "327401-1-1", "--julian"}, "year 327401 is outside the accepted years"},
        {{"day", "2999-12-31", "--julian", "--precise"}, "outside the precise model's years -2999 to 2999"},
        {{"day", "1582-10-4x", "--julian"}, "invalid date"},
    };
    for (const Case& c : cases) {
        const ProcessResult result = RunCli(c.Args);
        EXPECT_EQ(result.ExitStatus, 2) << c.Args[1];
        EXPECT_EQ(result.Out, "");
        EXPECT_NE(result.Err.find(c.MessagePart), std::string::npos) << result.Err;
    }
    // In convert a bad line is an error line and the run goes on.
    const ProcessResult convert = RunCli({"convert", "--julian", "1501-2-29", "1500-2-29"});
    EXPECT_EQ(convert.ExitStatus, 1);
    EXPECT_EQ(convert.Out, "1501-2-29\terror: day 29 is not between 1 and 28 in the Julian 1501-2\n"
                           "1500-2-29\t1500-02-01\tnormal\tprecise\n");
}

}  // namespace
}  // namespace velmaro::cli
