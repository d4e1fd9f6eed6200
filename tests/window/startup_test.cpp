/*
 * The tests pin today's date, build the real main window on it, and compare the shown month, the
 * edits, the labels and the native widgets with expected values. The date has to be pinned before
 * the form exists, because the first drawing takes its month from it. StartupTest runs
 * construction, native window creation and showing as separate steps to look at the state between
 * them; the other tests start from a window already shown. All of them share the global form and
 * control pointers, so teardown deletes the form and clears its pointer for the next test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "window_fixture.h"

namespace velmaro::testing {
namespace {

// The window built step by step as the application object builds it: the
// form's construction with FormCreate, its native windows, then showing it.
class StartupTest : public ::testing::Test {
protected:
    // Only the date is set here; each test builds the form itself and decides how far to take it.
    void SetUp() override { SetTodayForTesting(dates::CivilDate{2024, 2, 15}); }
    void TearDown() override {
        delete Form1;
        Form1 = nullptr;
        SetTodayForTesting(std::nullopt);
    }

    // Flattens the labels in cell order, four to a cell, with null entries kept for cells that
    // have no labels.
    std::vector<toolkit::TLabel*> Labels() const {
        std::vector<toolkit::TLabel*> labels;
        for (const auto& cell : Form1->DayLabels) labels.insert(labels.end(), cell.begin(), cell.end());
        return labels;
    }

    DialogLog dialogs;
};

TEST_F(StartupTest, TwoIgnoredCallsThenTheCurrentMonthInTheEditAndOneDrawing) {
    Form1 = new TForm1(&toolkit::Application);
    Form1->DoCreate();
    // The counter reads one more than the calls made: 2 after the first call, 3 after the second.
    EXPECT_EQ(EditEventCount, 2) << "one call, from associating the up-down";
    EXPECT_TRUE(IgnoreEditEvents);
    EXPECT_EQ(YearEdit->Text(), "2024");
    EXPECT_EQ(MonthEdit->Text(), "0") << "the up-down has no window yet";
    EXPECT_EQ(MonthUpDown->Position(), 2);
    EXPECT_EQ(ShownYear, 2024);
    EXPECT_EQ(ShownMonth, 2);
    // Kept as pointers, not captions: a later drawing also gives labels to cells without a day, so
    // the null entries of cells 1 to 4 would change even if the same month were drawn again.
    const std::vector<toolkit::TLabel*> firstDrawing = Labels();

    Form1->HandleNeeded();
    EXPECT_EQ(MonthEdit->Text(), "2") << "the up-down's window writes its position";
    EXPECT_EQ(EditEventCount, 3) << "the second call was the last one ignored";
    EXPECT_FALSE(IgnoreEditEvents);

    ShowActive(*Form1);
    EXPECT_EQ(MonthEdit->Text(), "2");
    EXPECT_EQ(YearEdit->Text(), "2024");
    EXPECT_EQ(Labels(), firstDrawing) << "no sheet is drawn a second time";
    EXPECT_EQ(ShownYear, 2024);
    EXPECT_EQ(ShownMonth, 2);
    EXPECT_TRUE(dialogs.Records().empty());
}

TEST_F(StartupTest, TheApplicationObjectBuildsTheMainWindowWithItsNativeWindows) {
    // CreateForm fills in Form1 itself. The window is not activated here, so the month text "2"
    // and the count of 3 show that the native windows were made during the call.
    toolkit::Application.CreateForm(Form1);
    ASSERT_NE(Form1, nullptr);
    EXPECT_EQ(toolkit::Application.MainForm(), Form1);
    EXPECT_EQ(MonthEdit->Text(), "2");
    EXPECT_EQ(EditEventCount, 3);
    EXPECT_FALSE(IgnoreEditEvents);
}

using WindowSettingsTest = WindowTest;

TEST_F(WindowSettingsTest, CaptionPlaceSizeColourAndFont) {
    QWidget* window = Native(*Form1);
    EXPECT_EQ(window->windowTitle(), "Velmaro V0.93");
    EXPECT_EQ(window->pos(), QPoint(373, 235));
    EXPECT_EQ(Form1->Width(), 630);
    EXPECT_EQ(Form1->Height(), 501);
    // Compared with the application's palette rather than fixed RGB values, so the test holds
    // under any desktop theme.
    EXPECT_EQ(window->palette().color(QPalette::Window), QApplication::palette().color(QPalette::Button));
    // value(0) gives an empty string for an empty list, so a window without a font family fails
    // the comparison instead of reading out of range.
    EXPECT_EQ(window->font().families().value(0), QString::fromUtf8("굴림체"));
    EXPECT_EQ(window->font().pixelSize(), 16);
    EXPECT_EQ(YearLabel->Caption(), "년");
    EXPECT_EQ(MonthLabel->Caption(), "월");
}

TEST_F(WindowSettingsTest, TabOrderIsYearUpDownMonth) {
    EXPECT_EQ(YearEdit->TabOrder(), 0);
    EXPECT_EQ(MonthUpDown->TabOrder(), 1);
    EXPECT_EQ(MonthEdit->TabOrder(), 2);
    YearEdit->SetFocus();
    QTest::keyClick(Native(*YearEdit), Qt::Key_Tab);
    EXPECT_TRUE(MonthEdit->Focused()) << "the up-down takes no focus";
}

// The first layout pass moves the input row 5 pixels right of where it was
// built and gives the two texts their places; the up-down sits against the
// month edit.
TEST_F(WindowSettingsTest, TheInputRowAfterTheFirstLayout) {
    // The division comes first and drops the remainder: a client width of 622 gives w = 31 and a
    // year edit at 8 * 31 - 10 = 238, where 8 * 622 / 20 would give 248 before the subtraction.
    // The month edit is then at 318, the up-down at 343 and the month label at 358, right where
    // the up-down ends.
    const int32_t w = Form1->ClientWidth() / 20;
    const int32_t h = Form1->ClientHeight() / 12;
    EXPECT_EQ(YearEdit->Left(), 8 * w - 10);
    EXPECT_EQ(YearEdit->Top(), h);
    EXPECT_EQ(YearEdit->Width(), 60);
    EXPECT_EQ(YearEdit->Height(), 24);
    EXPECT_EQ(MonthEdit->Left(), YearEdit->Left() + 80);
    EXPECT_EQ(MonthEdit->Width(), 25);
    EXPECT_EQ(MonthUpDown->Left(), MonthEdit->Left() + 25);
    EXPECT_EQ(MonthUpDown->Top(), h);
    EXPECT_EQ(MonthUpDown->Width(), 15);
    EXPECT_EQ(MonthUpDown->Height(), 24);
    EXPECT_EQ(YearLabel->Left(), YearEdit->Left() + 62);
    EXPECT_EQ(YearLabel->Top(), h + 4);
    EXPECT_EQ(MonthLabel->Left(), YearEdit->Left() + 120);
}

struct FirstMonth {
    dates::CivilDate today;
    int firstCell;  // the cell of the 1st
    // Equals firstCell plus the number of days minus 1: 5 + 29 - 1 = 33 for February 2024.
    int lastCell;   // the cell of the last day
};

class FirstDrawingTest : public WindowTest, public ::testing::WithParamInterface<FirstMonth> {
protected:
    // Replaces the base SetUp instead of calling it, since that would pin its own date and build
    // the window for February 2024. The inherited TearDown still applies.
    void SetUp() override {
        SetTodayForTesting(GetParam().today);
        toolkit::Application.CreateForm(Form1);
        ShowActive(*Form1);
    }
};

TEST_P(FirstDrawingTest, TheCurrentMonthAsTheFirstDrawingComputesIt) {
    const FirstMonth& month = GetParam();
    ExpectSheet(ComputeFirstDrawing(month.today.Year, static_cast<int16_t>(month.today.Month)), true);
    // Checks visibility against the table's own cell numbers, independently of the computed sheet.
    // Cell 42 is left out because it is visible without holding a day.
    for (int n = 1; n <= 41; ++n) {
        const bool holdsADay = n >= month.firstCell && n <= month.lastCell;
        EXPECT_EQ(Cell(n)->Visible(), holdsADay) << "cell " << n;
        if (!holdsADay) {
            EXPECT_THAT(Cell(n)->Hint(), ::testing::EndsWith("00")) << "cell " << n;
        }
    }
    EXPECT_TRUE(Cell(42)->Visible());
    EXPECT_EQ(Cell(42)->Hint(), "42");
    EXPECT_EQ(Line(month.firstCell, 1)->Caption(), " 1");
    EXPECT_EQ(ShownYear, month.today.Year);
    EXPECT_EQ(ShownMonth, month.today.Month);
}

// The last three months all end in cell 31 but start in different columns: 1 + 31 - 1, 4 + 28 - 1
// and 2 + 30 - 1.
INSTANTIATE_TEST_SUITE_P(
    Months, FirstDrawingTest,
    ::testing::Values(FirstMonth{{2024, 2, 15}, 5, 33},   // Thursday the 1st, 29 days
                      FirstMonth{{2022, 10, 31}, 7, 37},  // Saturday the 1st, 31 days
                      FirstMonth{{2015, 2, 1}, 1, 28},    // Sunday the 1st, 28 days: rows 5 and 6 empty
                      FirstMonth{{2023, 1, 9}, 1, 31},
                      FirstMonth{{2023, 2, 28}, 4, 31},
                      FirstMonth{{2024, 4, 30}, 2, 31}));

// The labels of a cell take their places from the panel's width at the
// moment they are made, the vertical ones too.
TEST_F(WindowTest, TheLinesOfACellSitByThePanelsWidth) {
    const int32_t W = Form1->ClientWidth() / 8;  // 622 / 8 = 77
    ASSERT_EQ(Cell(5)->Width(), W);
    struct Place {
        int line;
        int32_t left, top, pixels;
    };
    for (const Place p : {Place{1, W / 2, 1, 20}, Place{2, 1, 2 * (W / 6) + 1, 13}, Place{3, 1, 3 * (W / 6) + 1, 13},
                          Place{4, W / 2 + 1, 3 * (W / 6) + 1, 13}}) {
        EXPECT_EQ(Line(5, p.line)->Left(), p.left) << "line " << p.line;
        EXPECT_EQ(Line(5, p.line)->Top(), p.top) << "line " << p.line;
        EXPECT_EQ(Native(*Line(5, p.line))->font().pixelSize(), p.pixels) << "line " << p.line;
    }
}

}  // namespace
}  // namespace velmaro::testing
