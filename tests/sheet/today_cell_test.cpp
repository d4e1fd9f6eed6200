// Which cell of a month sheet is today's: the cell whose key is the date's,
// in every model, and none in another month.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "calendar_model.h"
#include "month_sheet.h"
#include "today.h"
#include "today_seam.h"

namespace velmaro {
namespace {

struct CellCase {
    dates::CivilDate day;
    int cell;
};

class CellOfDateTest : public ::testing::TestWithParam<CellCase> {};

TEST_P(CellOfDateTest, IsTheCellThatHoldsTheDate) {
    const dates::CivilDate& Day = GetParam().day;
    EXPECT_EQ(CellOfDate(ClassicModel(), Day.Year, Day.Month, Day), GetParam().cell);
    for (const CalendarModel* Model : {&ClassicModel(), &PreciseModel()}) {
        if (Day.Year < Model->FirstYear() || Day.Year > Model->LastYear()) continue;
        const std::vector<SheetCell> Cells = ComputeMonthSheet(*Model, Day.Year, Day.Month);
        const int Cell = CellOfDate(*Model, Day.Year, Day.Month, Day);
        EXPECT_EQ(Cells[Cell - 1].Key, DayKey(Day.Year, Day.Month, Day.Day)) << Model->Name();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Days, CellOfDateTest,
    ::testing::Values(CellCase{{2024, 2, 15}, 19},  // the 1st a Thursday
                      CellCase{{2024, 2, 1}, 5}, CellCase{{2024, 2, 29}, 33},
                      CellCase{{2015, 2, 1}, 1},     // the 1st a Sunday
                      CellCase{{2022, 10, 31}, 37},  // the 1st a Saturday: the last row
                      CellCase{{2023, 12, 31}, 36}, CellCase{{-44, 3, 15}, 20}, CellCase{{0, 2, 28}, 31},  // classic 0000-02-01 a Wednesday (the Gregorian 2nd)
                      CellCase{{100000, 1, 1}, 4}));

// The sheets of February 0: 29 days in the precise model's calendar, 28 in
// the classic one's, whose names run a day behind there (its 1st is the
// precise model's 2nd).
TEST(CellOfDate, FollowsEachModelsCalendar) {
    EXPECT_EQ(CellOfDate(PreciseModel(), 0, 2, {0, 2, 29}), CellOfDate(PreciseModel(), 0, 2, {0, 2, 1}) + 28);
    EXPECT_EQ(CellOfDate(ClassicModel(), 0, 2, {0, 2, 29}), 0);
    EXPECT_EQ(CellOfDate(PreciseModel(), 0, 2, {0, 2, 1}) % 7, (CellOfDate(ClassicModel(), 0, 2, {0, 2, 1}) + 6) % 7);
    for (const CalendarModel* Model : {&ClassicModel(), &PreciseModel()}) {
        int Days = 0;
        for (const SheetCell& Cell : ComputeMonthSheet(*Model, 0, 2)) Days += Cell.Key.size() == 10 && Cell.Key.substr(8) != "00";
        EXPECT_EQ(Days, Model == &PreciseModel() ? 29 : 28) << Model->Name();
    }
}

struct OtherCase {
    int32_t year;
    int16_t month;
    dates::CivilDate day;
};

class NoCellTest : public ::testing::TestWithParam<OtherCase> {};

TEST_P(NoCellTest, ForADateOfAnotherMonth) {
    EXPECT_EQ(CellOfDate(ClassicModel(), GetParam().year, GetParam().month, GetParam().day), 0);
}

INSTANTIATE_TEST_SUITE_P(Days, NoCellTest,
                         ::testing::Values(OtherCase{2024, 3, {2024, 2, 29}}, OtherCase{2025, 2, {2024, 2, 15}},
                                           OtherCase{2024, 1, {2024, 2, 1}}, OtherCase{2024, 2, {2024, 2, 0}},
                                           OtherCase{2024, 2, {2024, 2, 30}}));

TEST(CellOfDate, AMonthOutside1To12IsRefused) {
    EXPECT_THROW(CellOfDate(ClassicModel(), 2024, 13, dates::CivilDate{2024, 13, 1}), std::invalid_argument);
    EXPECT_THROW(CellOfDate(ClassicModel(), 2024, 0, dates::CivilDate{2024, 2, 1}), std::invalid_argument);
}

TEST(TodaysCell, FollowsThePinnedDate) {
    SetTodayForTesting(dates::CivilDate{2024, 2, 15});
    EXPECT_EQ(TodaysCell(ClassicModel(), 2024, 2), 19);
    EXPECT_EQ(TodaysCell(ClassicModel(), 2024, 3), 0);
    EXPECT_EQ(TodaysCell(ClassicModel(), 2023, 2), 0);
    SetTodayForTesting(dates::CivilDate{2024, 2, 16});
    EXPECT_EQ(TodaysCell(ClassicModel(), 2024, 2), 20);
    SetTodayForTesting(std::nullopt);
}

TEST(MillisecondsToNextDay, AtMostADaysWorth) {
    const int64_t Left = MillisecondsToNextDay();
    EXPECT_GE(Left, 1);
    EXPECT_LE(Left, 25 * 3600 * 1000);
}

}  // namespace
}  // namespace velmaro
