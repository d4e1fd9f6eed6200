#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QChildEvent>
#include <QProgressBar>

#include "window_fixture.h"

namespace velmaro::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* YearWarning = "년의 범위는 -20000~20000입니다";
constexpr const char* MonthWarning = "월의 범위는 1~12입니다";

TEST_F(WindowTest, ATypedYearIsDrawnWhenTheFocusLeavesItsEdit) {
    Type(YearEdit, "2030");
    EXPECT_EQ(ShownYear, 2024) << "typing alone draws nothing";
    QTest::keyClick(Native(*YearEdit), Qt::Key_Tab);
    EXPECT_EQ(ShownYear, 2030);
    EXPECT_EQ(ShownMonth, 2);
    ExpectSheet(ComputeMonthSheet(2030, 2), false);
    EXPECT_EQ(EditEventCount, 3);
    EXPECT_THAT(dialogs.Records(), IsEmpty());
}

TEST_F(WindowTest, EveryChangeOfTheMonthTextDrawsAtOnce) {
    Type(MonthEdit, "11");
    EXPECT_EQ(ShownMonth, 11) << "\"1\" drew January, \"11\" November";
    ExpectSheet(ComputeMonthSheet(2024, 11), false);
}

TEST_F(WindowTest, TheUpDownStepsPastDecemberIntoJanuaryOfTheNextYear) {
    GoTo(2024, 12);
    ClickArrow("up");
    EXPECT_EQ(YearEdit->Text(), "2025");
    EXPECT_EQ(MonthEdit->Text(), "1");
    EXPECT_EQ(ShownYear, 2025);
    EXPECT_EQ(ShownMonth, 1);
    ExpectSheet(ComputeMonthSheet(2025, 1), false);
    ClickArrow("up");
    EXPECT_EQ(ShownMonth, 2);
}

TEST_F(WindowTest, TheUpDownStepsBeforeJanuaryIntoDecemberOfTheYearBefore) {
    GoTo(2024, 1);
    ClickArrow("down");
    EXPECT_EQ(YearEdit->Text(), "2023");
    EXPECT_EQ(MonthEdit->Text(), "12");
    EXPECT_EQ(ShownYear, 2023);
    EXPECT_EQ(ShownMonth, 12);
    ClickArrow("down");
    EXPECT_EQ(ShownMonth, 11);
}

TEST_F(WindowTest, TheUpAndDownKeysInTheMonthEditStepTheMonth) {
    MonthEdit->SetFocus();
    QTest::keyClick(Native(*MonthEdit), Qt::Key_Up);
    EXPECT_EQ(ShownMonth, 3);
    QTest::keyClick(Native(*MonthEdit), Qt::Key_Down);
    QTest::keyClick(Native(*MonthEdit), Qt::Key_Down);
    EXPECT_EQ(ShownMonth, 1);
}

// The up-down's position follows the month that the window writes back, so
// a later resize finds nothing to write and the sheet stays put.
TEST_F(WindowTest, AResizeAfterSteppingPastDecemberKeepsTheMonthShown) {
    GoTo(2024, 12);
    ClickArrow("up");
    ASSERT_EQ(ShownYear, 2025);
    Form1->SetClientWidth(Form1->ClientWidth() + 40);
    Form1->SetClientHeight(Form1->ClientHeight() + 30);
    EXPECT_EQ(ShownYear, 2025);
    EXPECT_EQ(ShownMonth, 1);
    EXPECT_EQ(MonthEdit->Text(), "1");
    ClickArrow("down");
    Form1->SetClientWidth(Form1->ClientWidth() - 40);
    EXPECT_EQ(ShownYear, 2024);
    EXPECT_EQ(ShownMonth, 12);
}

TEST_F(WindowTest, AYearTypedAndNotLeftIsNotDrawnByAResize) {
    Type(YearEdit, "2031");
    Form1->SetClientWidth(Form1->ClientWidth() + 40);
    EXPECT_EQ(ShownYear, 2024);
}

struct InputCase {
    const char* year;
    const char* month;
    int64_t shownYear;
    int64_t shownMonth;
    const char* yearText;   // in the edits afterwards
    const char* monthText;
    std::vector<std::string> warnings;
};

void PrintTo(const InputCase& c, std::ostream* out) { *out << '"' << c.year << "\" \"" << c.month << '"'; }

// Each case sets the year text, then the month text, whose change runs the
// handler. The window starts on February 2024.
class InputTest : public WindowTest, public ::testing::WithParamInterface<InputCase> {};

TEST_P(InputTest, ValidatesNormalisesAndDraws) {
    const InputCase& c = GetParam();
    YearEdit->SetText(c.year);
    MonthEdit->SetText(c.month);
    EXPECT_EQ(ShownYear, c.shownYear);
    EXPECT_EQ(ShownMonth, c.shownMonth);
    EXPECT_EQ(YearEdit->Text(), c.yearText);
    EXPECT_EQ(MonthEdit->Text(), c.monthText);
    EXPECT_EQ(dialogs.Texts(), c.warnings);
    for (const auto& record : dialogs.Records()) EXPECT_EQ(record.Kind, toolkit::mtWarning);
    EXPECT_EQ(EditEventCount, 3);
    const bool drawn = c.shownYear != Today.Year || c.shownMonth != Today.Month;
    if (drawn) ExpectSheet(ComputeMonthSheet(static_cast<int32_t>(c.shownYear), static_cast<int16_t>(c.shownMonth)), false);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, InputTest,
    ::testing::Values(
        // 13 and 0 are the steps past December and before January
        InputCase{"2024", "13", 2025, 1, "2025", "1", {}}, InputCase{"2024", "0", 2023, 12, "2023", "12", {}},
        InputCase{"30000", "13", 30000, 1, "30000", "1", {}}, InputCase{"35000", "13", 30000, 1, "30000", "1", {}},
        InputCase{"-30000", "0", -30000, 12, "-30000", "12", {}},
        InputCase{"-35000", "0", -30000, 12, "-30000", "12", {}},
        // the accepted years reach past the range the warning names
        InputCase{"327400", "5", 327400, 5, "327400", "5", {}}, InputCase{"-327290", "5", -327290, 5, "-327290", "5", {}},
        InputCase{"327401", "5", 2024, 2, "2024", "5", {YearWarning}},
        InputCase{"-327291", "5", 2024, 2, "2024", "5", {YearWarning}},
        InputCase{"2024", "14", 2024, 2, "2024", "2", {MonthWarning}},
        InputCase{"2024", "-1", 2024, 2, "2024", "2", {MonthWarning}},
        InputCase{"327401", "14", 2024, 2, "2024", "2", {YearWarning, MonthWarning}},
        // texts that are no integer give the defaults without a warning
        InputCase{"abc", "3", 1998, 3, "1998", "3", {}}, InputCase{"99999999999", "3", 1998, 3, "1998", "3", {}},
        InputCase{"2024", "abc", 2024, 1, "2024", "1", {}}, InputCase{"0044", "3", 44, 3, "44", "3", {}},
        InputCase{"2024", "05", 2024, 5, "2024", "5", {}}, InputCase{"-44", "3", -44, 3, "-44", "3", {}},
        // an empty year draws nothing and warns of nothing
        InputCase{"", "3", 2024, 2, "", "3", {}}));

TEST_F(WindowTest, AnOutOfRangeYearGetsTheShownYearBackWhenItsEditIsLeft) {
    Type(YearEdit, "400000");
    QTest::keyClick(Native(*YearEdit), Qt::Key_Tab);
    EXPECT_THAT(dialogs.Texts(), ElementsAre(YearWarning));
    EXPECT_EQ(YearEdit->Text(), "2024");
    EXPECT_EQ(ShownYear, 2024);
    EXPECT_TRUE(QTest::qWaitForWindowActive(Native(*Form1)));
    EXPECT_TRUE(MonthEdit->Focused()) << "the focus went on to the month edit";
}

TEST_F(WindowTest, AMonthTypedOutOfRangeIsWarnedOfAndTheShownMonthWrittenBack) {
    Type(MonthEdit, "14");
    EXPECT_THAT(dialogs.Texts(), ElementsAre(MonthWarning));
    EXPECT_EQ(MonthEdit->Text(), "1") << "\"1\" drew January before \"14\" was refused";
    EXPECT_EQ(ShownMonth, 1);
}

TEST_F(WindowTest, AskingForTheMonthOnDisplayDrawsNothingAndSelectsTheMonth) {
    const std::vector<toolkit::TLabel*> before = AllLabels();
    LeaveYearEdit();
    EXPECT_EQ(AllLabels(), before);
    EXPECT_EQ(MonthEdit->SelText(), "2");
}

TEST_F(WindowTest, AnEmptyYearIsLeftAloneWithoutAWarning) {
    const std::vector<toolkit::TLabel*> before = AllLabels();
    Type(YearEdit, "");
    QTest::keyClick(Native(*YearEdit), Qt::Key_Tab);
    EXPECT_EQ(YearEdit->Text(), "");
    EXPECT_EQ(AllLabels(), before);
    EXPECT_THAT(dialogs.Records(), IsEmpty());
}

// Watches the window for the progress bar of a drawing and keeps, for each
// position it shows, whether that cell had already been filled.
TEST_F(WindowTest, AProgressBarCountsTheCellsWhileTheSheetIsShown) {
    ProgressWatch watch(Form1);
    GoTo(2030, 2);
    EXPECT_EQ(watch.bars, 1);
    std::vector<int> expected(42);
    for (int i = 0; i < 42; ++i) expected[i] = i + 1;
    EXPECT_EQ(watch.positions, expected);
    // Each position is shown before its cell changes: the cells still carry 2024.
    for (const std::string& hint : watch.hintsAtPosition) EXPECT_THAT(hint, ::testing::AnyOf("42", ::testing::StartsWith("+2024y")));
    EXPECT_TRUE(Native(*Form1)->findChildren<QProgressBar*>().isEmpty()) << "the bar goes with the drawing";
}

// Later drawings give every cell but the information cell its four lines,
// blank cells included (hidden with their panel).
TEST_F(WindowTest, LaterDrawingsFillBlankCellsToo) {
    GoTo(2015, 2);  // 28 days from a Sunday: rows 5 and 6 blank but for the information cell
    ExpectSheet(ComputeMonthSheet(2015, 2), false);
    GoTo(2022, 10);  // a Saturday the 1st and 31 days: cells 7 to 37
    ExpectSheet(ComputeMonthSheet(2022, 10), false);
}

}  // namespace
}  // namespace velmaro::testing
