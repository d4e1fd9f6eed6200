// Today's cell has the highlighted frame while its month is shown, in both
// models; at midnight the frame moves on.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "model_window_fixture.h"
#include "timer_seam.h"

namespace velmaro::testing {
namespace {

// The cells that have the frame.
std::vector<int> Framed(const TForm1& Form) {
    // Numbers are collected in ascending order from 1, so a single expected element also rules out
    // a second frame. Cell 19 is row 2, column 4, both counted from 0.
    std::vector<int> Cells;
    for (int n = 1; n <= SheetCellCount; ++n)
        if (Form.DayPanels[(n - 1) / 7][(n - 1) % 7]->Highlight()) Cells.push_back(n);
    return Cells;
}

class TodayFrameTest : public ModelWindowTest, public ::testing::WithParamInterface<bool> {
protected:
    void BeforeTheWindow() override {
        // The setting has to be in place before the window is built; for false nothing is written
        // and the window starts with its default model.
        if (GetParam()) PutSettings("[General]\nmodel=precise\n");
    }
    void SetUp() override {
        ModelWindowTest::SetUp();
        ASSERT_EQ(PreciseShown(), GetParam());
    }

    // The clock passes midnight: the date moves on and the timer ends.
    void Midnight(const dates::CivilDate& NewDay) {
        // The date has to move before the timer fires: with an unchanged date the frame stays
        // where it is.
        SetTodayForTesting(NewDay);
        toolkit::FireTimerForTesting(*Form1->MidnightTimer);
    }
};

// 15 February 2024 is cell 19 (the 1st is a Thursday).
TEST_P(TodayFrameTest, OnlyTodaysCellIsFramedWhileItsMonthIsShown) {
    EXPECT_THAT(Framed(*Form1), ::testing::ElementsAre(19));
    GoTo(2024, 3);
    EXPECT_THAT(Framed(*Form1), ::testing::IsEmpty());
    GoTo(2023, 2);
    EXPECT_THAT(Framed(*Form1), ::testing::IsEmpty()) << "the same month of another year";
    GoTo(2024, 2);
    EXPECT_THAT(Framed(*Form1), ::testing::ElementsAre(19));
}

TEST_P(TodayFrameTest, TheFrameLeavesTheOtherCellsLooksAlone) {
    const toolkit::TPanel* Today = Cell(19);
    EXPECT_EQ(Today->Color(), toolkit::clWhite);
    // No other month has been drawn yet, so the sheet is still compared as a first drawing.
    ExpectSheet(ComputeFirstDrawing(Form1->Model(), 2024, 2), true);
}

TEST_P(TodayFrameTest, AtMidnightTheFrameMovesToTheNewDay) {
    EXPECT_TRUE(Form1->MidnightTimer->Running());
    EXPECT_GE(Form1->MidnightTimer->Interval(), 1u);
    // The limit is 25 hours because a local day can last that long when the clocks go back.
    EXPECT_LE(Form1->MidnightTimer->Interval(), 25u * 3600 * 1000);
    Midnight({2024, 2, 16});
    EXPECT_THAT(Framed(*Form1), ::testing::ElementsAre(20));
    EXPECT_TRUE(Form1->MidnightTimer->Running()) << "set again for the next midnight";
    EXPECT_EQ(ShownMonth, 2) << "the month on display stays";
    EXPECT_THAT(dialogs.Records(), ::testing::IsEmpty());
}

TEST_P(TodayFrameTest, AtTheMonthsLastMidnightTheFrameLeavesTheSheet) {
    // Setting the date does not fire the timer, so the trip to March and back has February drawn
    // again with the 29th as today: 5 + 29 - 1 = cell 33.
    SetTodayForTesting(dates::CivilDate{2024, 2, 29});
    GoTo(2024, 3);
    GoTo(2024, 2);
    EXPECT_THAT(Framed(*Form1), ::testing::ElementsAre(33));
    Midnight({2024, 3, 1});
    EXPECT_THAT(Framed(*Form1), ::testing::IsEmpty());
    GoTo(2024, 3);
    // 1 March 2024 is a Friday, hence cell 6; the frame appears once March is shown.
    EXPECT_THAT(Framed(*Form1), ::testing::ElementsAre(6));
}

// The timer may end a little before midnight: nothing moves then.
TEST_P(TodayFrameTest, ATimerEndingEarlyMovesNothing) {
    // Fired without a new date, so the handler finds the 15th still current.
    toolkit::FireTimerForTesting(*Form1->MidnightTimer);
    EXPECT_THAT(Framed(*Form1), ::testing::ElementsAre(19));
}

TEST_P(TodayFrameTest, TheFrameStaysWhenTheModelChanges) {
    // In the precise run this picks the model already in use, so both a repeated choice and a real
    // change are covered.
    ClickPreciseItem();
    EXPECT_THAT(Framed(*Form1), ::testing::ElementsAre(19));
    ClickClassicItem();
    EXPECT_THAT(Framed(*Form1), ::testing::ElementsAre(19));
}

INSTANTIATE_TEST_SUITE_P(Models, TodayFrameTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Precise" : "Classic"; });

}  // namespace
}  // namespace velmaro::testing
