// The first drawing asks the engine about every day on its own; wherever the
// counted month sheet is right, both show the same day cells.
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "month_sheet.h"
#include "sheet_test_util.h"

namespace velmaro {
namespace {

using testing::CellOfDay;

struct MonthCase {
    int32_t Year;
    int16_t Month;
};

void PrintTo(const MonthCase& Case, std::ostream* Out) {
    *Out << Case.Year << "-" << Case.Month;
}

class FirstDrawingAgrees : public ::testing::TestWithParam<MonthCase> {};

TEST_P(FirstDrawingAgrees, WithTheMonthSheet) {
    const MonthCase& Case = GetParam();
    const std::vector<SheetCell> First = ComputeFirstDrawing(Case.Year, Case.Month);
    const std::vector<SheetCell> Sheet = ComputeMonthSheet(Case.Year, Case.Month);
    ASSERT_EQ(First.size(), 42u);
    ASSERT_EQ(Sheet.size(), 42u);
    for (size_t I = 0; I < 42; ++I) {
        SCOPED_TRACE(Sheet[I].Key + " cell " + std::to_string(I + 1));
        if (Sheet[I].Visible) {
            EXPECT_EQ(First[I], Sheet[I]);
            continue;
        }
        // A blank cell of the first drawing gets no labels at all.
        EXPECT_EQ(First[I].Index, Sheet[I].Index);
        EXPECT_EQ(First[I].Day, 0);
        EXPECT_FALSE(First[I].Visible);
        EXPECT_EQ(First[I].Key, Sheet[I].Key);
        for (const CellLine& Line : First[I].Lines) EXPECT_EQ(Line, CellLine{});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Months, FirstDrawingAgrees,
    ::testing::Values(MonthCase{2000, 1}, MonthCase{2015, 2}, MonthCase{2022, 10},
                      MonthCase{2023, 1}, MonthCase{2023, 3}, MonthCase{2023, 4},
                      MonthCase{2024, 2}, MonthCase{2024, 4}, MonthCase{2024, 12},
                      MonthCase{1996, 2}, MonthCase{1900, 2},
                      // Far from the present the solar terms have drifted by
                      // weeks against the calendar: a month holds terms of
                      // other solar months, and both drawings name each on
                      // its own day.
                      MonthCase{-16307, 1}, MonthCase{-100000, 6}, MonthCase{100000, 2},
                      MonthCase{100000, 12}, MonthCase{-327290, 1}, MonthCase{327400, 3},
                      MonthCase{327400, 12}));

// In -16307 Ipchun falls on 31 January, after 소한 and 대한 of that month:
// the month holds three solar terms, and both drawings name all three.
TEST(FirstDrawing, ShowsAThirdTermOfTheMonth) {
    const std::vector<SheetCell> First = ComputeFirstDrawing(-16307, 1);
    const std::vector<SheetCell> Sheet = ComputeMonthSheet(-16307, 1);
    EXPECT_EQ(CellOfDay(First, 31).Lines[3], (CellLine{"입춘", CellColor::Fuchsia}));
    EXPECT_EQ(CellOfDay(Sheet, 31).Lines[3], (CellLine{"입춘", CellColor::Fuchsia}));
    int FirstTerms = 0;
    int SheetTerms = 0;
    for (size_t I = 0; I < 41; ++I) {
        FirstTerms += First[I].Lines[3].Text.empty() ? 0 : 1;
        SheetTerms += Sheet[I].Lines[3].Text.empty() ? 0 : 1;
    }
    EXPECT_EQ(FirstTerms, 3);
    EXPECT_EQ(SheetTerms, 3);
}

TEST(FirstDrawing, InfoCellAndRefusedMonths) {
    const std::vector<SheetCell> Cells = ComputeFirstDrawing(2024, 2);
    ASSERT_EQ(Cells.size(), 42u);
    EXPECT_TRUE(Cells[41].IsInfo);
    EXPECT_TRUE(Cells[41].Visible);
    EXPECT_EQ(Cells[41].Key, "42");
    EXPECT_EQ(Cells[40].Key, "+2024y0200");
    EXPECT_EQ(CellOfDay(Cells, 29).Index, 33);
    EXPECT_THROW(ComputeFirstDrawing(2024, 0), std::invalid_argument);
    EXPECT_THROW(ComputeFirstDrawing(2024, 13), std::invalid_argument);
}

}  // namespace
}  // namespace velmaro
