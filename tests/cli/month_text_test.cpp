#include "month_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "display_width.h"
#include "reader_layers.h"

namespace velmaro::cli {
namespace {

std::vector<std::string> Lines(const std::string& Text) {
    std::vector<std::string> lines;
    std::istringstream in(Text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The part of a line from display column Column on ("" past its end).
std::string FromColumn(const std::string& Line, size_t Column) {
    size_t bytes = 0;
    size_t width = 0;
    while (bytes < Line.size() && width < Column) {
        size_t length = 1;
        while (bytes + length < Line.size() && (static_cast<unsigned char>(Line[bytes + length]) & 0xC0) == 0x80)
            ++length;
        width += DisplayWidth(Line.substr(bytes, length));
        bytes += length;
    }
    return width == Column ? Line.substr(bytes) : "<between columns>";
}

bool IsDayCell(const SheetCell& Cell) { return Cell.Visible && !Cell.IsInfo; }

// March 2024 has a full-moon mark with a lunar-eclipse hint (" 망 월식가능"),
// Hanja day names, Hangul solar terms and a lunar month beginning.
class MonthText : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Month = new MonthFacts(ReaderMonth(ClassicModel(), 2024, 3));
        Cells = new std::vector<SheetCell>(ComputeMonthSheet(2024, 3));
    }
    static void TearDownTestSuite() {
        delete Cells;
        delete Month;
    }
    static std::vector<SheetCell>* Cells;
    static MonthFacts* Month;
};

std::vector<SheetCell>* MonthText::Cells = nullptr;
MonthFacts* MonthText::Month = nullptr;

TEST_F(MonthText, StartsWithTitleAndWeekdayInitialsSundayFirst) {
    const std::vector<std::string> lines = Lines(RenderMonthText(*Month, false));
    ASSERT_GE(lines.size(), 3u);
    EXPECT_NE(lines[0].find("2024년 3월"), std::string::npos);
    std::istringstream header(lines[1]);
    std::vector<std::string> initials;
    for (std::string word; header >> word;) initials.push_back(word);
    EXPECT_EQ(initials, (std::vector<std::string>{"일", "월", "화", "수", "목", "금", "토"}));
}

// Every line of every day cell stands in its weekday's column, the column
// where that weekday's initial stands, counting Hangul and Hanja as two
// columns; weeks are separated by one empty line.
TEST_F(MonthText, EveryCellLineStandsUnderItsWeekday) {
    const std::vector<std::string> lines = Lines(RenderMonthText(*Month, false));
    const std::string& header = lines[1];
    std::vector<size_t> columns;
    for (size_t column = 0; column < DisplayWidth(header); ++column)
        if (column == 0 || (FromColumn(header, column - 1).front() == ' ' && FromColumn(header, column).front() != ' '))
            columns.push_back(column);
    ASSERT_EQ(columns.size(), 7u);

    size_t at = 2;
    int checkedLines = 0;
    for (size_t week = 0; week < 6; ++week) {
        const auto first = Cells->begin() + static_cast<std::ptrdiff_t>(week * 7);
        if (std::none_of(first, first + 7, IsDayCell)) continue;
        ASSERT_LT(at, lines.size());
        EXPECT_EQ(lines[at++], "");
        for (size_t line = 0; line < 4; ++line) {
            if (std::all_of(first, first + 7, [&](const SheetCell& c) { return !IsDayCell(c) || c.Lines[line].Text.empty(); }))
                continue;
            ASSERT_LT(at, lines.size());
            const std::string& row = lines[at++];
            EXPECT_EQ(row.find_last_not_of(' ') + 1, row.size()) << "trailing blanks: " << row;
            for (size_t column = 0; column < 7; ++column) {
                const SheetCell& cell = first[static_cast<std::ptrdiff_t>(column)];
                if (!IsDayCell(cell) || cell.Lines[line].Text.empty()) continue;
                EXPECT_EQ(FromColumn(row, columns[column]).rfind(cell.Lines[line].Text, 0), 0u)
                    << "cell " << cell.Index << " line " << line + 1 << " in: " << row;
                ++checkedLines;
            }
        }
    }
    EXPECT_EQ(at, lines.size());
    EXPECT_EQ(checkedLines, 31 * 3 + 2);  // day, lunar date, day name; two solar terms
}

TEST_F(MonthText, ColoursOnlyWhenAskedAndAsTheCellsSay) {
    EXPECT_EQ(RenderMonthText(*Month, false).find('\x1b'), std::string::npos);
    const std::string coloured = RenderMonthText(*Month, true);
    for (const SheetCell& cell : *Cells) {
        if (!IsDayCell(cell)) continue;
        for (const CellLine& line : cell.Lines) {
            if (line.Color == CellColor::Default || line.Text.empty()) continue;
            const char* code = line.Color == CellColor::Red ? "\x1b[31m" : line.Color == CellColor::Blue ? "\x1b[34m" : "\x1b[35m";
            EXPECT_NE(coloured.find(code + line.Text + "\x1b[0m"), std::string::npos) << line.Text;
        }
    }
    EXPECT_NE(coloured.find("\x1b[31m 3\x1b[0m"), std::string::npos);  // Sunday the 3rd
}

TEST(MonthTextWeeks, OnlyWeeksHoldingDaysAreShown) {
    // February 2015 fills four weeks exactly; October 2022 needs six.
    const auto weeks = [](int32_t Year, int16_t Month) {
        const std::vector<std::string> lines = Lines(RenderMonthText(ReaderMonth(ClassicModel(), Year, Month), false));
        return std::count(lines.begin(), lines.end(), "");
    };
    EXPECT_EQ(weeks(2015, 2), 4);
    EXPECT_EQ(weeks(2022, 10), 6);
}

TEST(MonthTextTitle, ShowsNegativeYearsAsSigned) {
    const std::string text = RenderMonthText(ReaderMonth(ClassicModel(), -44, 3), false);
    EXPECT_NE(Lines(text)[0].find("-44년 3월"), std::string::npos);
}

TEST(MonthTextCells, RejectsDaysThatAreNotTheMonths) {
    MonthFacts month = ReaderMonth(ClassicModel(), 2024, 3);
    month.Days.pop_back();
    EXPECT_THROW(RenderMonthText(month, false), std::invalid_argument);
    month.Month = 13;
    EXPECT_THROW(RenderMonthText(month, false), std::invalid_argument);
}

}  // namespace
}  // namespace velmaro::cli
