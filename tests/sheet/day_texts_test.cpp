// The day-details message and the information message, line by line.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "calendar_unit.h"
#include "month_sheet.h"
#include "sheet_test_util.h"

namespace velmaro {
namespace {

using testing::SplitLines;

std::vector<std::string> DetailLines(int32_t Year, int16_t Month, int16_t Day) {
    return SplitLines(DayDetailsText(Year, Month, Day));
}

TEST(DayDetails, ElevenLinesJoinedByBareCarriageReturns) {
    const std::string Text = DayDetailsText(2024, 4, 9);
    EXPECT_EQ(Text.find('\n'), std::string::npos);
    EXPECT_NE(Text.back(), '\r');
    const std::vector<std::string> Lines = SplitLines(Text);
    ASSERT_EQ(Lines.size(), 11u);
    EXPECT_EQ(Lines[0], "Velmaro V0.93");
    EXPECT_EQ(Lines[1], "");
}

// The day of the 8 April 2024 total solar eclipse (local date 9 April), with
// names and terms counted from the reference Ipchun and the new and full moons
// of the lunation. The node moves about 15.5 degrees from new to full moon:
// no eclipse at the full moon of the 24th nor at the next new moon.
TEST(DayDetails, WholeTextOfTheNinthOfApril2024) {
    const std::vector<std::string> Lines = DetailLines(2024, 4, 9);
    ASSERT_EQ(Lines.size(), 11u);
    const std::vector<std::string> Expected = {
        "Velmaro V0.93",
        "",
        "양력 2024년 4월 9일 화요일 尾",
        "음력 2024년 3월 1일 소월 평달",
        "甲辰년 戊辰월 癸卯일",
        "이번달 절입 : 청명 양력2024년 4월 4일 15시 55분",
        "이번달 중기 : 곡우 양력2024년 4월 19일 23시 6분",
        "다음달 절입 : 입하 양력2024년 5월 5일 9시 18분",
        "이번달 합삭일시 : 양력 2024년 4월 9일 3시 22분  일식    3.76",
        "이번달    망일시 : 양력 2024년 4월 24일 8시 45분   19.46",
        "다음달 합삭일시 : 양력 2024년 5월 8일 12시 14분   33.95",
    };
    for (size_t I = 0; I < Expected.size(); ++I) EXPECT_EQ(Lines[I], Expected[I]) << "line " << I + 1;
}

// The terms of the day's solar month may lie in the previous Gregorian year.
TEST(DayDetails, FirstOfJanuary2000) {
    const std::vector<std::string> Lines = DetailLines(2000, 1, 1);
    ASSERT_EQ(Lines.size(), 11u);
    EXPECT_EQ(Lines[2], "양력 2000년 1월 1일 토요일 胃");
    EXPECT_EQ(Lines[3], "음력 1999년 11월 25일 대월 평달");
    EXPECT_EQ(Lines[4], "己卯년 丙子월 戊午일");
    EXPECT_EQ(Lines[5], "이번달 절입 : 대설 양력1999년 12월 7일 22시 35분");
    EXPECT_EQ(Lines[6], "이번달 중기 : 동지 양력1999년 12월 22일 16시 30분");
    EXPECT_EQ(Lines[7], "다음달 절입 : 소한 양력2000년 1월 6일 9시 48분");
}

// The total lunar eclipse of 21 January 2000 (node -3.574).
TEST(DayDetails, LunarEclipseWordAndNegativeNode) {
    const std::vector<std::string> Lines = DetailLines(2000, 1, 10);
    ASSERT_EQ(Lines.size(), 11u);
    EXPECT_EQ(Lines[8].rfind("이번달 합삭일시 : 양력 2000년 1월 7일 3시 12분 ", 0), 0u) << Lines[8];
    EXPECT_EQ(Lines[9], "이번달    망일시 : 양력 2000년 1월 21일 13시 24분  월식   -3.57");
    EXPECT_EQ(Lines[10].rfind("다음달 합삭일시 : 양력 2000년 2월 5일 22시 2분 ", 0), 0u) << Lines[10];
}

TEST(DayDetails, NegativeYearFromItsKey) {
    const dates::CivilDate Day = ReadDayKey("-0044y0315");
    const std::vector<std::string> Lines = DetailLines(Day.Year, Day.Month, Day.Day);
    ASSERT_EQ(Lines.size(), 11u);
    EXPECT_EQ(Lines[2], "양력 -44년 3월 15일 금요일 누");
}

// Line 4 carries one of 대월/소월 and one of 윤달/평달.
struct LunarLineCase {
    int32_t Year;
    int16_t Month;
    int16_t Day;
    const char* Line;
};

class LunarLine : public ::testing::TestWithParam<LunarLineCase> {};

TEST_P(LunarLine, ShowsSizeAndLeapFlag) {
    const LunarLineCase& Case = GetParam();
    EXPECT_EQ(DetailLines(Case.Year, Case.Month, Case.Day).at(3), Case.Line);
}

INSTANTIATE_TEST_SUITE_P(
    Days, LunarLine,
    ::testing::Values(LunarLineCase{2023, 3, 22, "음력 2023년 2월 1일 소월 윤달"},
                      LunarLineCase{2023, 4, 20, "음력 2023년 3월 1일 대월 평달"},
                      LunarLineCase{2024, 3, 10, "음력 2024년 2월 1일 대월 평달"},
                      LunarLineCase{2024, 3, 9, "음력 2024년 1월 29일 소월 평달"},
                      LunarLineCase{2034, 1, 20, "음력 2033년 12월 1일 대월 평달"},
                      LunarLineCase{1984, 11, 25, "음력 1984년 10월 3일 소월 윤달"}));

// The names and terms are those in force at 23:25. Gyeongchip 2022 begins at
// 23:25 on 5 March: that day is already in the new solar month. Ipha 1816
// begins at 23:26 on 5 May: that day still belongs to the month before.
TEST(DayDetails, TermAtTwentyThreeTwentyFiveCounts) {
    const std::vector<std::string> Lines = DetailLines(2022, 3, 5);
    ASSERT_EQ(Lines.size(), 11u);
    EXPECT_EQ(Lines[4], "壬寅년 癸卯월 丁巳일");
    EXPECT_EQ(Lines[5], "이번달 절입 : 경칩 양력2022년 3월 5일 23시 25분");
    EXPECT_EQ(Lines[6], "이번달 중기 : 춘분 양력2022년 3월 21일 0시 20분");
    EXPECT_EQ(Lines[7], "다음달 절입 : 청명 양력2022년 4월 5일 4시 17분");

    const std::vector<std::string> DayBefore = DetailLines(2022, 3, 4);
    ASSERT_EQ(DayBefore.size(), 11u);
    EXPECT_EQ(DayBefore[4], "壬寅년 壬寅월 丙辰일");
    EXPECT_EQ(DayBefore[5], "이번달 절입 : 입춘 양력2022년 2월 4일 5시 22분");
    EXPECT_EQ(DayBefore[7], "다음달 절입 : 경칩 양력2022년 3월 5일 23시 25분");
}

TEST(DayDetails, TermAfterTwentyThreeTwentyFiveBelongsToTheNextDay) {
    const std::vector<std::string> Lines = DetailLines(1816, 5, 5);
    ASSERT_EQ(Lines.size(), 11u);
    EXPECT_EQ(Lines[4], "丙子년 壬辰월 戊午일");
    EXPECT_EQ(Lines[5], "이번달 절입 : 청명 양력1816년 4월 5일 6시 3분");
    EXPECT_EQ(Lines[7], "다음달 절입 : 입하 양력1816년 5월 5일 23시 26분");

    const std::vector<std::string> NextDay = DetailLines(1816, 5, 6);
    ASSERT_EQ(NextDay.size(), 11u);
    EXPECT_EQ(NextDay[4], "丙子년 癸巳월 己未일");
    EXPECT_EQ(NextDay[5], "이번달 절입 : 입하 양력1816년 5월 5일 23시 26분");
}

TEST(InformationText, NineLinesWithTheSettings) {
    const std::string Expected =
        "Velmaro V0.93 안내\r"
        "\r"
        "유효기간 : -10,000년~10,000년(이만년)\r"
        "그레고리오력,태음태양력,일진,24절기,합삭시간,28수,일식,월식 표시\r"
        "\r"
        "팁 : 날짜칸의 빈곳을 누르면 그날의 자세한 사항이 나옵니다.\r"
        "\r"
        "만세력 홈페이지 : " VELMARO_HOMEPAGE "\r"
        "              Email : " VELMARO_EMAIL;
    EXPECT_EQ(InformationText(), Expected);
    EXPECT_EQ(SplitLines(InformationText()).size(), 9u);
}

}  // namespace
}  // namespace velmaro
