/*
 * Clicks cells of the real window and checks the dialog that follows. Each test clicks through the
 * fixture, then reads the recorded dialogs and compares their text with what DayDetailsText or
 * InformationText gives, so the point is which date reaches the text. Korean prefixes written out
 * here pin part of the wording on their own.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "window_fixture.h"

namespace velmaro::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// A '\r' ends a line and is dropped. The list starts with one empty string, so an empty text gives
// one empty line and "a\r\rb" gives "a", "", "b".
std::vector<std::string> SplitLines(const std::string& Text) {
    std::vector<std::string> lines(1);
    for (char c : Text) {
        if (c == '\r') lines.emplace_back();
        else lines.back() += c;
    }
    return lines;
}

TEST_F(WindowTest, AClickOnADaysFreeAreaShowsThatDaysDetails) {
    // 1 February 2024 is a Thursday, cell 5 of a week that starts on Sunday, so day 15 is cell 5 +
    // 14 = 19.
    ClickCell(5 + 14);  // 15 February 2024
    ASSERT_EQ(dialogs.Records().size(), 1u);
    EXPECT_EQ(dialogs.Records()[0].Kind, toolkit::mtInformation);
    EXPECT_EQ(dialogs.Records()[0].Text, DayDetailsText(2024, 2, 15));
    EXPECT_THAT(dialogs.Records()[0].Text, HasSubstr("양력 2024년 2월 15일 "));
}

TEST_F(WindowTest, AClickOnTheInformationCellShowsTheInformationText) {
    ClickCell(42);
    ASSERT_EQ(dialogs.Records().size(), 1u);
    EXPECT_EQ(dialogs.Records()[0].Kind, toolkit::mtInformation);
    EXPECT_EQ(dialogs.Records()[0].Text, InformationText());
}

TEST_F(WindowTest, AClickOnTheTextOfACellIsNoClickOfTheCell) {
    for (int line = 1; line <= 4; ++line) QTest::mouseClick(Native(*Line(19, line)), Qt::LeftButton, {}, QPoint(1, 1));
    EXPECT_THAT(dialogs.Records(), IsEmpty());
}

struct DayCase {
    int32_t year;
    int16_t month;
    int16_t day;
    const char* line3;
};

class DayDetailsTest : public WindowTest, public ::testing::WithParamInterface<DayCase> {};

// The window hands the clicked cell's own date to the details, negative
// years included.
TEST_P(DayDetailsTest, TheClickedCellsDate) {
    const DayCase& c = GetParam();
    GoTo(c.year, c.month);
    int cell = 0;
    // Stops before cell 42, which holds the information and no day. Days below 10 carry a leading
    // blank, so day 1 is looked for as " 1".
    for (int n = 1; n <= 41 && cell == 0; ++n)
        if (Cell(n)->Visible() && Line(n, 1)->Caption() == (c.day < 10 ? " " : "") + std::to_string(c.day)) cell = n;
    ASSERT_NE(cell, 0);
    ClickCell(cell);
    ASSERT_EQ(dialogs.Records().size(), 1u);
    const std::string& text = dialogs.Records()[0].Text;
    EXPECT_EQ(text, DayDetailsText(c.year, c.month, c.day));
    const std::vector<std::string> lines = SplitLines(text);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Velmaro V0.93");
    EXPECT_THAT(lines[2], ::testing::StartsWith(c.line3));
}

INSTANTIATE_TEST_SUITE_P(Days, DayDetailsTest,
                         ::testing::Values(DayCase{2000, 1, 1, "양력 2000년 1월 1일 토요일 胃"},
                                           DayCase{-44, 3, 15, "양력 -44년 3월 15일 "},
                                           DayCase{2024, 2, 29, "양력 2024년 2월 29일 "}));

}  // namespace
}  // namespace velmaro::testing
