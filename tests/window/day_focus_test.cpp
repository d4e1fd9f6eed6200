// The day focus: the arrow keys move a framed day through the sheet and into
// the months around it, Enter shows that day's details, Ctrl+C copies them,
// Home puts the focus on today, and Tab reaches the sheet from the edits. The
// edits keep their own keys.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <vector>

#include "window_fixture.h"

namespace velmaro::testing {
namespace {

class DayFocusTest : public WindowTest {
protected:
    void LeaveEdits() {
        EnsureActive();
        if (QApplication::focusWidget() != nullptr) QApplication::focusWidget()->clearFocus();
    }

    // The framed cells of the sheet, by number.
    std::vector<int> FramedCells() const {
        std::vector<int> Cells;
        for (int Number = 1; Number <= 42; ++Number)
            if (Cell(Number)->FocusFrame()) Cells.push_back(Number);
        return Cells;
    }

    // The focus is on Day: its month shown, its cell alone framed and holding
    // the keyboard.
    void ExpectFocusOn(const dates::CivilDate& Day) {
        ASSERT_TRUE(Form1->FocusedDay().has_value());
        EXPECT_EQ(*Form1->FocusedDay(), Day);
        EXPECT_EQ(ShownYear, Day.Year);
        EXPECT_EQ(ShownMonth, Day.Month);
        EXPECT_EQ(YearEdit->Text(), std::to_string(Day.Year));
        EXPECT_EQ(MonthEdit->Text(), std::to_string(Day.Month));
        const int Number = CellOfDate(Form1->Model(), Day.Year, Day.Month, Day);
        EXPECT_THAT(FramedCells(), ::testing::ElementsAre(Number));
        EXPECT_EQ(QApplication::focusWidget(), Native(*Cell(Number)));
    }
};

struct ArrowWalk {
    const char* name;
    // None (year 0): the first arrow puts the focus on February 2024's sheet;
    // day 0: on the sheet of that month.
    dates::CivilDate from;
    std::vector<Qt::Key> keys;
    dates::CivilDate to;
};

class ArrowWalkTest : public DayFocusTest, public ::testing::WithParamInterface<ArrowWalk> {};

TEST_P(ArrowWalkTest, MovesTheFramedDay) {
    const ArrowWalk& Walk = GetParam();
    if (Walk.from.Year != 0 && Walk.from.Day == 0) GoTo(Walk.from.Year, Walk.from.Month);
    LeaveEdits();
    if (Walk.from.Day != 0) {
        PressKey(Qt::Key_Right);  // the sheet takes the keyboard
        Form1->FocusDay(Walk.from);
        ExpectFocusOn(Walk.from);
    }
    for (const Qt::Key Key : Walk.keys) PressKey(Key);
    ExpectFocusOn(Walk.to);
    EXPECT_THAT(dialogs.Records(), ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Walks, ArrowWalkTest,
    ::testing::Values(
        // Today is 15 February 2024 (a Thursday): the first arrow lands there.
        ArrowWalk{"FirstArrowOnToday", {}, {Qt::Key_Down}, {2024, 2, 15}},
        ArrowWalk{"RightAndLeft", {}, {Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Left}, {2024, 2, 16}},
        ArrowWalk{"UpIntoJanuary", {}, {Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Up}, {2024, 1, 25}},
        ArrowWalk{"DownIntoMarchPastTheLeapDay", {}, {Qt::Key_Down, Qt::Key_Down, Qt::Key_Down, Qt::Key_Down}, {2024, 3, 7}},
        ArrowWalk{"LeftFromTheFirst", {2024, 2, 1}, {Qt::Key_Left}, {2024, 1, 31}},
        ArrowWalk{"RightIntoTheNextYear", {2024, 12, 31}, {Qt::Key_Right}, {2025, 1, 1}},
        ArrowWalk{"UpIntoTheYearBefore", {2024, 1, 3}, {Qt::Key_Up}, {2023, 12, 27}},
        // A month without today: the first arrow lands on its first day.
        ArrowWalk{"FirstArrowOnAMonthWithoutToday", {1998, 7, 0}, {Qt::Key_Right}, {1998, 7, 1}},
        ArrowWalk{"ThenOnFromThere", {1998, 7, 0}, {Qt::Key_Right, Qt::Key_Down}, {1998, 7, 8}}),
    [](const auto& Info) { return std::string(Info.param.name); });

TEST_F(DayFocusTest, EnterShowsTheFocusedDaysDetailsAndCtrlCCopiesThem) {
    LeaveEdits();
    PressKey(Qt::Key_Right);
    PressKey(Qt::Key_Left);
    PressKey(Qt::Key_Left);  // 13 February 2024
    PressKey(Qt::Key_Return);
    ASSERT_EQ(dialogs.Records().size(), 1u);
    const std::string Details = DayDetailsText(Form1->Model(), 2024, 2, 13);
    EXPECT_EQ(dialogs.Records()[0].Text, Details);

    QGuiApplication::clipboard()->clear();
    PressKey(Qt::Key_C, Qt::ControlModifier);
    const std::string Copied = QGuiApplication::clipboard()->text().toStdString();
    EXPECT_EQ(Copied.find('\r'), std::string::npos);
    std::string Expected = Details;
    for (char& C : Expected)
        if (C == '\r') C = '\n';
    EXPECT_EQ(Copied, Expected.back() == '\n' ? Expected : Expected + "\n");
    EXPECT_NE(Copied.find("2024"), std::string::npos);
    EXPECT_EQ(dialogs.Records().size(), 1u);
}

TEST_F(DayFocusTest, HomeFocusesTodayFromAnotherMonth) {
    GoTo(1998, 7);
    LeaveEdits();
    PressKey(Qt::Key_Home);
    ExpectFocusOn({2024, 2, 15});
    EXPECT_TRUE(Cell(CellOfDate(Form1->Model(), 2024, 2, {2024, 2, 15}))->Highlight());
}

TEST_F(DayFocusTest, TheEditsKeepTheirKeys) {
    YearEdit->SetFocus();
    QWidget* Year = Native(*YearEdit);
    QTest::keyClick(Year, Qt::Key_End);
    QTest::keyClick(Year, Qt::Key_Left);
    QTest::keyClick(Year, Qt::Key_Return);
    QTest::keyClick(Year, Qt::Key_C, Qt::ControlModifier);
    EXPECT_FALSE(Form1->FocusedDay().has_value());
    EXPECT_THAT(FramedCells(), ::testing::IsEmpty());
    EXPECT_EQ(ShownMonth, 2);
    MonthEdit->SetFocus();
    QTest::keyClick(Native(*MonthEdit), Qt::Key_Up);
    EXPECT_EQ(ShownMonth, 3);
    EXPECT_FALSE(Form1->FocusedDay().has_value());
    EXPECT_THAT(dialogs.Records(), ::testing::IsEmpty());
}

TEST_F(DayFocusTest, TheFrameGoesAndComesBackWithItsMonth) {
    LeaveEdits();
    PressKey(Qt::Key_Down);
    PressKey(Qt::Key_Down);  // 22 February 2024, cell 26
    GoTo(1998, 2);        // cell 26 is 26 February 1998
    EXPECT_THAT(FramedCells(), ::testing::IsEmpty());
    GoTo(2024, 2);
    EXPECT_THAT(FramedCells(), ::testing::ElementsAre(26));
}

TEST_F(DayFocusTest, TabReachesTheSheetOnTodaysCell) {
    MonthEdit->SetFocus();
    QTest::keyClick(Native(*MonthEdit), Qt::Key_Tab);
    ExpectFocusOn({2024, 2, 15});
    PressKey(Qt::Key_Right);
    ExpectFocusOn({2024, 2, 16});
}

TEST_F(DayFocusTest, AStepOutOfTheModelsYearsIsRefusedAndTheFocusStays) {
    LeaveEdits();
    PressKey(Qt::Key_Right);
    Form1->FocusDay({20000, 12, 31});
    // Beyond the classic model's years: the window warns and keeps the month.
    const size_t Before = dialogs.Records().size();
    Form1->FocusDay({327401, 1, 1});
    EXPECT_GT(dialogs.Records().size(), Before);
    ASSERT_TRUE(Form1->FocusedDay().has_value());
    EXPECT_EQ(*Form1->FocusedDay(), (dates::CivilDate{20000, 12, 31}));
    EXPECT_EQ(ShownYear, 20000);
}

}  // namespace
}  // namespace velmaro::testing
