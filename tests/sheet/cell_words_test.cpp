// The words a screen reader hears for a cell: they say what the cell's lines
// show, in both models and both ways of drawing the sheet.
#include <gtest/gtest.h>

#include <algorithm>

#include <cstdint>
#include <string>
#include <vector>

#include "calendar_model.h"
#include "cell_words.h"
#include "month_sheet.h"
#include "sheet_test_util.h"

namespace velmaro {
namespace {

using testing::CellOfDay;

struct WordsCase {
    ModelKind Kind;
    int32_t Year;
    int16_t Month;
    int Day;
    CellWords Words;
};

void PrintTo(const WordsCase& Case, std::ostream* Out) {
    *Out << ModelName(Case.Kind) << " " << Case.Year << "-" << Case.Month << "-" << Case.Day;
}

}  // namespace

void PrintTo(const CellWords& Words, std::ostream* Out) { *Out << '"' << Words.Name << "\" / \"" << Words.Description << '"'; }

namespace {

class CellWordsOfDays : public ::testing::TestWithParam<WordsCase> {};

// The sheet drawn on request and the first drawing say the same of a day.
TEST_P(CellWordsOfDays, NameTheDateAndEveryMark) {
    const WordsCase& Case = GetParam();
    const CalendarModel& Model = ModelOfKind(Case.Kind);
    EXPECT_EQ(WordsOfCell(CellOfDay(ComputeMonthSheet(Model, Case.Year, Case.Month), Case.Day)), Case.Words);
    EXPECT_EQ(WordsOfCell(CellOfDay(ComputeFirstDrawing(Model, Case.Year, Case.Month), Case.Day)), Case.Words);
}

constexpr ModelKind Precise = ModelKind::Precise;
constexpr ModelKind Classic = ModelKind::Classic;

INSTANTIATE_TEST_SUITE_P(
    Days, CellWordsOfDays,
    ::testing::Values(
        // New year's day of the lunar calendar: a public holiday and a new moon.
        WordsCase{Precise, 2024, 2, 10, {"2024년 2월 10일 토요일", "음력 1월 1일, 甲辰일, 공휴일 설날, 합삭"}},
        // The classic model shows no holidays.
        WordsCase{Classic, 2024, 2, 10, {"2024년 2월 10일 토요일", "음력 1월 1일, 甲辰일, 합삭"}},
        WordsCase{Precise, 2024, 2, 4, {"2024년 2월 4일 일요일", "음력 12월 25일, 戊戌일, 입춘"}},
        WordsCase{Precise, 2024, 2, 24, {"2024년 2월 24일 토요일", "음력 1월 15일, 戊午일, 정월대보름, 망"}},
        // The first day of a leap month.
        WordsCase{Precise, 2023, 3, 22, {"2023년 3월 22일 수요일", "음력 윤2월 1일, 己卯일, 합삭"}},
        // A solar eclipse at a new moon, a lunar one at a full moon.
        WordsCase{Precise, 2023, 4, 20, {"2023년 4월 20일 목요일", "음력 3월 1일, 戊申일, 곡우, 합삭, 일식"}},
        WordsCase{Precise, 2025, 3, 14, {"2025년 3월 14일 금요일", "음력 2월 15일, 壬午일, 망, 월식"}},
        // Before the year 1 the years count astronomically.
        WordsCase{Classic, -44, 3, 15, {"-44년 3월 15일 금요일", "음력 2월 18일, 丁酉일"}}));

// The words say what the lines show, cell by cell, over years of months in
// both models and both drawings: the lunar day, the day's name, the term, the
// full moon, the eclipses and the red of a holiday.
TEST(CellWords, SayWhatTheLinesShow) {
    for (const ModelKind Kind : ModelKinds()) {
        const CalendarModel& Model = ModelOfKind(Kind);
        for (int32_t Year : {1391, 1900, 2023, 2024}) {
            for (int16_t Month = 1; Month <= 12; ++Month) {
                for (const auto& Cells : {ComputeMonthSheet(Model, Year, Month), ComputeFirstDrawing(Model, Year, Month)}) {
                    for (const SheetCell& Cell : Cells) {
                        if (Cell.IsInfo || Cell.Day == 0) continue;
                        SCOPED_TRACE(std::string(ModelName(Kind)) + " " + Cell.Key);
                        ASSERT_TRUE(Cell.Facts.has_value());
                        const MonthDay& Day = *Cell.Facts;
                        const std::string Description = WordsOfCell(Cell).Description;
                        EXPECT_EQ(Day.Date.Day, Cell.Day);
                        EXPECT_NE(Description.find(Cell.Lines[2].Text + "일"), std::string::npos);
                        if (!Cell.Lines[3].Text.empty()) {
                            EXPECT_NE(Description.find(Cell.Lines[3].Text), std::string::npos);
                        }
                        // The term line names the term, or where the day has none a
                        // mark of the layers shown (a wall calendar's 납일, 단오).
                        const bool MarkInTermLine = std::any_of(Day.Marks.begin(), Day.Marks.end(), [&](const DayMark& M) {
                            return M.Name == Cell.Lines[3].Text;
                        });
                        EXPECT_EQ(Day.Term.has_value() || MarkInTermLine, !Cell.Lines[3].Text.empty());
                        EXPECT_EQ(Day.FullMoon, Cell.Lines[1].Text.find("망") != std::string::npos);
                        // The lunar day: the number after the month's dot, or the whole padded number.
                        const std::string& Lunar = Cell.Lines[1].Text;
                        const size_t Dot = Lunar.find('.');
                        EXPECT_EQ(std::stoi(Dot == std::string::npos ? Lunar : Lunar.substr(Dot + 1)), Day.Lunar.LunarDay);
                        EXPECT_EQ(Lunar.find("일식") != std::string::npos, Day.SolarEclipse.has_value());
                        EXPECT_EQ(Lunar.find("월식") != std::string::npos, Day.LunarEclipse.has_value());
                        const bool DayOff = std::any_of(Day.Marks.begin(), Day.Marks.end(), [](const DayMark& M) { return M.DayOff; });
                        EXPECT_EQ(Cell.Lines[0].Color == CellColor::Red, Day.Weekday == 0 || DayOff);
                    }
                }
            }
        }
    }
}

TEST(CellWords, InformationCellAndBlankCells) {
    const std::vector<SheetCell> Cells = ComputeMonthSheet(2024, 2);
    EXPECT_EQ(WordsOfCell(Cells.back()), (CellWords{"안내", "누르면 프로그램 안내가 나옵니다"}));
    EXPECT_EQ(WordsOfCell(Cells.front()), CellWords{});  // February 2024 begins on a Thursday
}

}  // namespace
}  // namespace velmaro
