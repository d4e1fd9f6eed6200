// The month sheet drawn on request: where the days sit, what the four lines
// of a day say and in which colours.
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "month_sheet.h"
#include "sheet_test_util.h"

namespace velmaro {
namespace {

using testing::CellOfDay;

// Where the 1st sits (its weekday's column in the first row) and how many
// days the month has by the engine's leap rule.
struct LayoutCase {
    int32_t Year;
    int16_t Month;
    int FirstCell;
    int LastDay;
};

void PrintTo(const LayoutCase& Case, std::ostream* Out) {
    *Out << Case.Year << "-" << Case.Month;
}

class SheetLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(SheetLayout, DaysFollowTheFirstAndBlankCellsCarryDayZero) {
    const LayoutCase& Case = GetParam();
    const std::vector<SheetCell> Cells = ComputeMonthSheet(Case.Year, Case.Month);
    ASSERT_EQ(Cells.size(), 42u);
    for (int Index = 1; Index <= 41; ++Index) {
        const SheetCell& Cell = Cells[Index - 1];
        EXPECT_EQ(Cell.Index, Index);
        EXPECT_FALSE(Cell.IsInfo);
        const int Day = Index - Case.FirstCell + 1;
        if (Day >= 1 && Day <= Case.LastDay) {
            EXPECT_EQ(Cell.Day, Day) << "cell " << Index;
            EXPECT_TRUE(Cell.Visible) << "cell " << Index;
            EXPECT_EQ(Cell.Key, DayKey(Case.Year, Case.Month, static_cast<int16_t>(Day)));
        } else {
            EXPECT_EQ(Cell.Day, 0) << "cell " << Index;
            EXPECT_FALSE(Cell.Visible) << "cell " << Index;
            EXPECT_EQ(Cell.Key, DayKey(Case.Year, Case.Month, 0)) << "cell " << Index;
            // Line 1 is written for a blank cell too; the cell is hidden.
            EXPECT_EQ(Cell.Lines[0].Text, " 0") << "cell " << Index;
            for (int Line = 1; Line < 4; ++Line) {
                EXPECT_EQ(Cell.Lines[Line], CellLine{}) << "cell " << Index << " line " << Line;
            }
        }
    }
    const SheetCell& Info = Cells[41];
    EXPECT_EQ(Info.Index, 42);
    EXPECT_TRUE(Info.IsInfo);
    EXPECT_TRUE(Info.Visible);
    EXPECT_EQ(Info.Key, "42");
    EXPECT_EQ(Info.Day, 0);
    for (const CellLine& Line : Info.Lines) EXPECT_EQ(Line, CellLine{});
}

INSTANTIATE_TEST_SUITE_P(
    Months, SheetLayout,
    ::testing::Values(LayoutCase{2023, 1, 1, 31},   // begins on a Sunday
                      LayoutCase{2022, 10, 7, 31},  // a Saturday: day 31 in cell 37
                      LayoutCase{2015, 2, 1, 28},   // fills four rows exactly
                      LayoutCase{2000, 2, 3, 29}, LayoutCase{2024, 2, 5, 29},
                      LayoutCase{0, 2, 4, 28},     // year 0 is a common year
                      LayoutCase{1900, 2, 5, 28}, LayoutCase{4000, 2, 3, 28},
                      LayoutCase{2024, 4, 2, 30}, LayoutCase{-44, 3, 6, 31}));

TEST(SheetLayout, HiddenCellsKeepTheirMonthInTheKey) {
    const std::vector<SheetCell> Cells = ComputeMonthSheet(2022, 10);
    EXPECT_EQ(Cells[0].Key, "+2022y1000");
    EXPECT_EQ(Cells[37].Key, "+2022y1000");
    EXPECT_EQ(Cells[36].Key, "+2022y1031");
    EXPECT_EQ(ComputeMonthSheet(-44, 3)[0].Key, "-0044y0300");
}

TEST(SheetCells, ReachTheSinkOneByOneInIndexOrder) {
    std::vector<SheetCell> Seen;
    ComputeMonthSheet(2024, 4, [&Seen](const SheetCell& Cell) { Seen.push_back(Cell); });
    ASSERT_EQ(Seen.size(), 42u);
    for (int Index = 1; Index <= 42; ++Index) EXPECT_EQ(Seen[Index - 1].Index, Index);
    EXPECT_EQ(Seen, ComputeMonthSheet(2024, 4));
}

TEST(SheetCells, MonthOutsideOneToTwelveIsRefused) {
    for (int16_t Month : {0, 13, -1}) {
        EXPECT_THROW(ComputeMonthSheet(2024, Month), std::invalid_argument) << Month;
    }
}

// The four lines of a day: text and colour.
struct DayCase {
    int Day;
    CellLine DayNumber;
    CellLine LunarDate;
    CellLine DayName;
    CellLine Term;
};

void ExpectDays(int32_t Year, int16_t Month, const std::vector<DayCase>& Days) {
    const std::vector<SheetCell> Cells = ComputeMonthSheet(Year, Month);
    for (const DayCase& Case : Days) {
        const SheetCell& Cell = CellOfDay(Cells, Case.Day);
        SCOPED_TRACE(Cell.Key);
        EXPECT_EQ(Cell.Lines[0], Case.DayNumber);
        EXPECT_EQ(Cell.Lines[1], Case.LunarDate);
        EXPECT_EQ(Cell.Lines[2], Case.DayName);
        EXPECT_EQ(Cell.Lines[3], Case.Term);
    }
}

constexpr CellColor Plain = CellColor::Default;
constexpr CellColor Red = CellColor::Red;
constexpr CellColor Blue = CellColor::Blue;
constexpr CellColor Fuchsia = CellColor::Fuchsia;

// January 2000 begins on lunar 11.25 (a Saturday, day name 戊午). The lunar
// month 12 begins on the 7th; the full moon of the 21st is a lunar eclipse
// (node -3.57). The day names run through 癸亥 to 甲子 on the 6th and 7th.
TEST(SheetLines, January2000) {
    ExpectDays(2000, 1,
               {
                   {1, {" 1", Plain}, {"11.25", Blue}, {"戊午", Plain}, {}},
                   {2, {" 2", Red}, {"26", Plain}, {"己未", Plain}, {}},
                   {6, {" 6", Plain}, {"30", Plain}, {"癸亥", Plain}, {"소한", Fuchsia}},
                   {7, {" 7", Plain}, {"12.1", Blue}, {"甲子", Plain}, {}},
                   {8, {" 8", Plain}, {" 2", Plain}, {"乙丑", Plain}, {}},
                   {21, {"21", Plain}, {"15 망 월식", Blue}, {"戊寅", Plain}, {"대한", Fuchsia}},
                   {31, {"31", Plain}, {"25", Plain}, {"戊子", Plain}, {}},
               });
}

// April 2024: the 1st is lunar 2.23; the new moon of the 9th (lunar 3.1) is
// the total solar eclipse of 8 April Universal Time (node 3.76).
TEST(SheetLines, April2024) {
    ExpectDays(2024, 4,
               {
                   {1, {" 1", Plain}, {"2.23", Blue}, {"乙未", Plain}, {}},
                   {4, {" 4", Plain}, {"26", Plain}, {"戊戌", Plain}, {"청명", Fuchsia}},
                   {7, {" 7", Red}, {"29", Plain}, {"辛丑", Plain}, {}},
                   {9, {" 9", Plain}, {"3.1 일식", Blue}, {"癸卯", Plain}, {}},
                   {10, {"10", Plain}, {" 2", Plain}, {"甲辰", Plain}, {}},
                   {19, {"19", Plain}, {"11", Plain}, {"癸丑", Plain}, {"곡우", Fuchsia}},
                   {30, {"30", Plain}, {"22", Plain}, {"甲子", Plain}, {}},
               });
}

// The 1st of a month inside a leap month shows "윤" before its month; so does
// the first day of the leap month. A lunar month's full moon is marked also
// when no new moon came before it in the Gregorian month.
TEST(SheetLines, LeapMonthOf2023) {
    const std::vector<SheetCell> March = ComputeMonthSheet(2023, 3);
    EXPECT_EQ(CellOfDay(March, 1).Lines[1], (CellLine{"2.10", Blue}));
    EXPECT_EQ(CellOfDay(March, 21).Lines[1], (CellLine{"30", Plain}));
    EXPECT_EQ(CellOfDay(March, 22).Lines[1], (CellLine{"윤2.1", Blue}));
    EXPECT_EQ(CellOfDay(March, 23).Lines[1], (CellLine{" 2", Plain}));
    EXPECT_EQ(CellOfDay(March, 7).Lines[1], (CellLine{"16 망", Blue}));

    const std::vector<SheetCell> April = ComputeMonthSheet(2023, 4);
    EXPECT_EQ(CellOfDay(April, 1).Lines[1], (CellLine{"윤2.11", Blue}));
    EXPECT_EQ(CellOfDay(April, 19).Lines[1], (CellLine{"29", Plain}));
    // The hybrid solar eclipse of 20 April 2023.
    EXPECT_EQ(CellOfDay(April, 20).Lines[1], (CellLine{"3.1 일식", Blue}));
}

// December 2024 holds two new moons, on the 1st and on the 31st: both show
// the lunar month.
TEST(SheetLines, MonthWithTwoNewMoons) {
    const std::vector<SheetCell> Cells = ComputeMonthSheet(2024, 12);
    EXPECT_EQ(CellOfDay(Cells, 1).Lines[0], (CellLine{" 1", Red}));
    EXPECT_EQ(CellOfDay(Cells, 1).Lines[1], (CellLine{"11.1", Blue}));
    EXPECT_EQ(CellOfDay(Cells, 2).Lines[1], (CellLine{" 2", Plain}));
    EXPECT_EQ(CellOfDay(Cells, 15).Lines[1], (CellLine{"15 망", Blue}));
    EXPECT_EQ(CellOfDay(Cells, 30).Lines[1], (CellLine{"30", Plain}));
    EXPECT_EQ(CellOfDay(Cells, 31).Lines[1], (CellLine{"12.1", Blue}));
    EXPECT_EQ(CellOfDay(Cells, 7).Lines[3], (CellLine{"대설", Fuchsia}));
    EXPECT_EQ(CellOfDay(Cells, 21).Lines[3], (CellLine{"동지", Fuchsia}));
}

struct TermsCase {
    int32_t Year;
    int16_t Month;
    std::vector<std::pair<int, const char*>> Terms;  // day of the month, term
};

void PrintTo(const TermsCase& Case, std::ostream* Out) { *Out << Case.Year << "-" << Case.Month; }

class TermsOnTheirOwnDays : public ::testing::TestWithParam<TermsCase> {};

// Each solar term is named on the date it falls on, year, month and day, and
// every term of the month is named. Far from the present the solar year has
// drifted by weeks against the calendar: the solar month of the 20th then
// begins or ends in another Gregorian month, and a month holds one, two or
// three terms of other solar months.
TEST_P(TermsOnTheirOwnDays, EveryTermOfTheMonthOnItsDay) {
    const TermsCase& Case = GetParam();
    std::vector<std::pair<int, std::string>> Shown;
    for (const SheetCell& Cell : ComputeMonthSheet(Case.Year, Case.Month)) {
        if (!Cell.Visible || Cell.IsInfo || Cell.Lines[3].Text.empty()) continue;
        EXPECT_EQ(Cell.Lines[3].Color, Fuchsia);
        Shown.emplace_back(Cell.Day, Cell.Lines[3].Text);
    }
    std::vector<std::pair<int, std::string>> Expected;
    for (const auto& [Day, Term] : Case.Terms) Expected.emplace_back(Day, Term);
    EXPECT_EQ(Shown, Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Months, TermsOnTheirOwnDays,
    ::testing::Values(
        TermsCase{2024, 2, {{4, "입춘"}, {19, "우수"}}}, TermsCase{2000, 1, {{6, "소한"}, {21, "대한"}}},
        // 동지 on 2, 소한 on 16 and 대한 on 31 January, 입춘 on 15 February
        // and 우수 on 2 March 100000: February holds Ipchun alone.
        TermsCase{100000, 1, {{2, "동지"}, {16, "소한"}, {31, "대한"}}}, TermsCase{100000, 2, {{15, "입춘"}}},
        TermsCase{100000, 3, {{2, "우수"}, {17, "경칩"}}},
        // The solar month of 20 January -327290 opens with the Ipchun of
        // 30 December -327291; January holds its 우수 and the next 경칩.
        TermsCase{-327290, 1, {{14, "우수"}, {29, "경칩"}}},
        // Ipchun on 31 January -16307, after 소한 and 대한.
        TermsCase{-16307, 1, {{2, "소한"}, {17, "대한"}, {31, "입춘"}}}));

// Only the Sunday column is red; the lunar line is blue only for a lunar
// month or a full moon; the day name never changes colour; a month shows
// exactly its two terms.
TEST(SheetLines, ColoursOfAWholeMonth) {
    for (const auto& [Year, Month] : {std::pair<int32_t, int16_t>{2024, 4}, {2000, 1}}) {
        int Terms = 0;
        for (const SheetCell& Cell : ComputeMonthSheet(Year, Month)) {
            if (!Cell.Visible || Cell.IsInfo) continue;
            SCOPED_TRACE(Cell.Key);
            EXPECT_EQ(Cell.Lines[0].Color, (Cell.Index - 1) % 7 == 0 ? Red : Plain);
            const std::string& Lunar = Cell.Lines[1].Text;
            const bool Marked = Lunar.find('.') != std::string::npos ||
                                Lunar.find(" 망") != std::string::npos;
            EXPECT_EQ(Cell.Lines[1].Color, Marked ? Blue : Plain);
            EXPECT_EQ(Cell.Lines[2].Color, Plain);
            EXPECT_EQ(Cell.Lines[3].Color, Cell.Lines[3].Text.empty() ? Plain : Fuchsia);
            if (!Cell.Lines[3].Text.empty()) ++Terms;
        }
        EXPECT_EQ(Terms, 2);
    }
}

}  // namespace
}  // namespace velmaro
