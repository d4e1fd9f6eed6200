#include <gtest/gtest.h>

#include "window_fixture.h"

namespace velmaro::testing {
namespace {

struct Size {
    int32_t width, height;  // asked for
    int32_t keptWidth, keptHeight;
};

class MinimumSizeTest : public WindowTest, public ::testing::WithParamInterface<Size> {};

TEST_P(MinimumSizeTest, TheClientAreaKeepsAtLeast478By400) {
    const Size& s = GetParam();
    Native(*Form1)->resize(s.width, s.height);
    EXPECT_EQ(Form1->ClientWidth(), s.keptWidth);
    EXPECT_EQ(Form1->ClientHeight(), s.keptHeight);
}

INSTANTIATE_TEST_SUITE_P(Sizes, MinimumSizeTest,
                         ::testing::Values(Size{300, 300, 478, 400}, Size{300, 600, 478, 600}, Size{700, 100, 700, 400},
                                           Size{477, 399, 478, 400}, Size{478, 400, 478, 400}, Size{0, 0, 478, 400},
                                           Size{900, 700, 900, 700}));

TEST_F(WindowTest, AtTheMinimumSizeEveryControlHasItsPlace) {
    Native(*Form1)->resize(200, 200);
    ASSERT_EQ(Form1->ClientWidth(), 478);
    ASSERT_EQ(Form1->ClientHeight(), 400);
    EXPECT_EQ(QPoint(YearEdit->Left(), YearEdit->Top()), QPoint(174, 33));
    EXPECT_EQ(QPoint(MonthEdit->Left(), MonthEdit->Top()), QPoint(254, 33));
    EXPECT_EQ(QPoint(MonthUpDown->Left(), MonthUpDown->Top()), QPoint(279, 33));
    EXPECT_EQ(QPoint(YearLabel->Left(), YearLabel->Top()), QPoint(236, 37));
    EXPECT_EQ(QPoint(MonthLabel->Left(), MonthLabel->Top()), QPoint(294, 37));
    for (int n = 1; n <= 42; ++n) {
        EXPECT_EQ(Cell(n)->Width(), 59) << "cell " << n;
        EXPECT_EQ(Cell(n)->Height(), 50) << "cell " << n;
    }
    EXPECT_EQ(QPoint(Cell(1)->Left(), Cell(1)->Top()), QPoint(29, 75));
    EXPECT_EQ(QPoint(Cell(42)->Left(), Cell(42)->Top()), QPoint(383, 325));
    EXPECT_EQ(QPoint(Cell(9)->Left(), Cell(9)->Top()), QPoint(29 + 59, 75 + 50));
}

// Cells grow with the window; the lines inside keep the places and sizes of
// the last drawing, and nothing is drawn anew.
TEST_F(WindowTest, EnlargingGrowsTheCellsAndLeavesTheirLinesAlone) {
    const std::vector<toolkit::TLabel*> labels = AllLabels();
    const QRect line4 = Native(*Line(5, 4))->geometry();
    Native(*Form1)->resize(960, 800);
    EXPECT_EQ(Cell(5)->Width(), 120);
    EXPECT_EQ(Cell(5)->Height(), 100);
    EXPECT_EQ(Cell(5)->Left(), 4 * 120 + 60);
    EXPECT_EQ(Cell(5)->Top(), 3 * 50);
    EXPECT_EQ(Native(*Line(5, 4))->geometry(), line4);
    EXPECT_EQ(AllLabels(), labels);
    EXPECT_EQ(ShownMonth, 2);
    EXPECT_TRUE(dialogs.Records().empty());
}

// A drawing after the enlargement places the lines by the new width.
TEST_F(WindowTest, TheNextDrawingPlacesTheLinesByTheNewWidth) {
    Native(*Form1)->resize(960, 800);
    GoTo(2024, 3);  // the 1st is a Friday, cell 6
    EXPECT_EQ(Line(6, 1)->Left(), 60);
    EXPECT_EQ(Line(6, 2)->Top(), 2 * 20 + 1);
    EXPECT_EQ(Line(6, 4)->Left(), 61);
    EXPECT_EQ(Line(6, 4)->Top(), 3 * 20 + 1);
}

// A month typed into the edit is the up-down's position too: a resize has
// nothing to write back.
TEST_F(WindowTest, AResizeWritesNoMonthWhenTheEditHoldsThePosition) {
    Type(MonthEdit, "7");
    ASSERT_EQ(ShownMonth, 7);
    const std::vector<toolkit::TLabel*> labels = AllLabels();
    Native(*Form1)->resize(700, 500);
    EXPECT_EQ(MonthEdit->Text(), "7");
    EXPECT_EQ(AllLabels(), labels);
}

}  // namespace
}  // namespace velmaro::testing
