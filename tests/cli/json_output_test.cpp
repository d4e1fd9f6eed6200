#include "json_output.h"
#include "reader_layers.h"

// The day's JSON is held against the classic engine's own answers.
#include "calendar_unit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace velmaro::cli {
namespace {

using Json = nlohmann::json;

// Written out and read back, as a script receives it.
Json RoundTrip(const nlohmann::ordered_json& Value) {
    return Json::parse(Value.dump());
}

Json DateTimeArray(int32_t Year, int16_t Month, int16_t Day, int16_t Hour, int16_t Minute) {
    return Json::array({Year, Month, Day, Hour, Minute});
}

void ExpectNode(const Json& Value, Extended Node) {
    ASSERT_TRUE(Value.is_number_float());
    const double node = Value.get<double>();
    EXPECT_LE(std::fabs(node - static_cast<double>(Node)), 1e-9 * std::fmax(1.0, std::fabs(static_cast<double>(Node))));
}

class DayJsonOf : public ::testing::TestWithParam<dates::CivilDate> {};

// Each field against the engine's own results for the day; the names and
// terms are those in force at 23:25.
TEST_P(DayJsonOf, CarriesTheEnginesResults) {
    const auto [y, m, d] = GetParam();
    const Json json = RoundTrip(DayJson(GetParam()));

    EXPECT_EQ(json.at("date"), Json::array({y, m, d}));
    EXPECT_EQ(json.at("weekday"), WeekdayOf(y, m, d));
    EXPECT_EQ(json.at("mansion"), MansionOf(y, m, d));

    LunarDate lunar;
    SolarToLunar(y, m, d, lunar);
    EXPECT_EQ(json.at("lunar"), (Json{{"year", lunar.LunarYear},
                                      {"month", lunar.LunarMonth},
                                      {"day", lunar.LunarDay},
                                      {"leap", lunar.Leap},
                                      {"big", lunar.BigMonth}}));

    Ganzhi ganzhi;
    GanzhiOfDate(y, m, d, 23, 25, ganzhi);
    EXPECT_EQ(json.at("ganzhi").at("year"), ganzhi.YearIndex);
    EXPECT_EQ(json.at("ganzhi").at("month"), ganzhi.MonthIndex);
    EXPECT_EQ(json.at("ganzhi").at("day"), ganzhi.DayIndex);

    TermGroup terms[3];
    SolarTermsOfMonth(y, m, d, 23, 25, terms[0], terms[1], terms[2]);
    ASSERT_EQ(json.at("terms").size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(json.at("terms")[i].at("index"), terms[i].Term);
        EXPECT_EQ(json.at("terms")[i].at("at"),
                  DateTimeArray(terms[i].Year, terms[i].Month, terms[i].Day, terms[i].Hour, terms[i].Minute));
    }

    Lunation l;
    LunationOfDate(y, m, d, l);
    const Json& moons = json.at("lunation");
    EXPECT_EQ(moons.at("new").at("at"), DateTimeArray(l.PrevYear, l.PrevMonth, l.PrevDay, l.PrevHour, l.PrevMinute));
    EXPECT_EQ(moons.at("full").at("at"), DateTimeArray(l.FullYear, l.FullMonth, l.FullDay, l.FullHour, l.FullMinute));
    EXPECT_EQ(moons.at("next").at("at"), DateTimeArray(l.NextYear, l.NextMonth, l.NextDay, l.NextHour, l.NextMinute));
    ExpectNode(moons.at("new").at("node"), l.PrevNode);
    ExpectNode(moons.at("full").at("node"), l.FullNode);
    ExpectNode(moons.at("next").at("node"), l.NextNode);
}

INSTANTIATE_TEST_SUITE_P(Days, DayJsonOf,
                         ::testing::Values(dates::CivilDate{2000, 1, 1}, dates::CivilDate{2024, 2, 10}, dates::CivilDate{-44, 3, 15},
                                           dates::CivilDate{327400, 12, 31}, dates::CivilDate{-327290, 1, 1}));

// Ipchun 2024 begins on 4 February before 23:25: that day already belongs to
// the new solar month and year, as in the day details.
TEST(DayJson, TakesTermsAndNamesAt2325) {
    const Json json = RoundTrip(DayJson({2024, 2, 4}));
    EXPECT_EQ(json.at("terms")[0].at("index"), 0);
    EXPECT_EQ(json.at("terms")[0].at("name"), TermNames[0]);
    const Json at = json.at("terms")[0].at("at");
    EXPECT_EQ(at[0], 2024);
    EXPECT_EQ(at[1], 2);
    EXPECT_EQ(at[2], 4);
    EXPECT_EQ(json.at("ganzhi").at("names")[0], "甲辰");
    EXPECT_EQ(json.at("ganzhi").at("names")[1], "丙寅");
}

TEST(MonthJson, HoldsTheFortyTwoCellsAsTheSheetGivesThem) {
    const std::vector<SheetCell> cells = ComputeMonthSheet(2024, 3);
    const Json json = RoundTrip(MonthJson(ClassicModel(), ReaderMonth(ClassicModel(), 2024, 3)));
    EXPECT_EQ(json.at("year"), 2024);
    EXPECT_EQ(json.at("month"), 3);
    ASSERT_EQ(json.at("cells").size(), cells.size());
    for (size_t i = 0; i < cells.size(); ++i) {
        const Json& cell = json.at("cells")[i];
        EXPECT_EQ(cell.at("index"), cells[i].Index);
        EXPECT_EQ(cell.at("day"), cells[i].Day);
        EXPECT_EQ(cell.at("visible"), cells[i].Visible);
        EXPECT_EQ(cell.at("info"), cells[i].IsInfo);
        EXPECT_EQ(cell.at("key"), cells[i].Key);
        ASSERT_EQ(cell.at("lines").size(), 4u);
        for (size_t line = 0; line < 4; ++line) {
            EXPECT_EQ(cell.at("lines")[line].at("text"), cells[i].Lines[line].Text);
            static const char* const names[] = {"default", "red", "blue", "fuchsia"};
            EXPECT_EQ(cell.at("lines")[line].at("color"), names[static_cast<int>(cells[i].Lines[line].Color)]);
        }
    }
    EXPECT_EQ(json.at("cells")[41].at("caption"), InfoCaption);
}

TEST(SolarDatesJson, ListsTheQueryAndEveryDate) {
    const Json json = RoundTrip(SolarDatesJson({-327290, 1, 1, false}, {{-327290, 1, 11}, {-327290, 12, 31}}));
    EXPECT_EQ(json.at("lunar"), (Json{{"year", -327290}, {"month", 1}, {"day", 1}, {"leap", false}}));
    EXPECT_EQ(json.at("dates"), Json::parse("[[-327290,1,11],[-327290,12,31]]"));
}

}  // namespace
}  // namespace velmaro::cli
