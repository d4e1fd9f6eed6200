/*
 * Runs the calendar window on models that throw CalendarRangeError and checks what is left
 * standing: one error dialog, the old year and month still on display, and a window that draws
 * again once ClassicModel is set. One model fails part way through a sheet; the other fails before
 * its first cell and is put through the ways of asking for a month listed in the Request table.
 * Form1, the edits, ShownYear, ShownMonth and the dialog records are shared by the steps of a
 * test, so the records are cleared before a later step expects none. The last test turns to clicks
 * on cells and damages one cell's hint.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QProgressBar>

#include "calendar_unit.h"
#include "failing_model.h"
#include "window_fixture.h"

namespace velmaro::testing {
namespace {

using ::testing::ElementsAre;

// The first test expects this text unchanged in the error dialog.
void ValueOverflows() { throw CalendarRangeError("calendar value out of range: test"); }

// The classic model, failing as the engine does when a value overflows from
// 3 February 2030 on, a new moon in the middle of that month's sheet.
const FailingModel OverflowingModel(ClassicModel(), {2030, 2, 3}, &ValueOverflows);

TEST_F(WindowTest, AnEngineErrorEndsTheDrawingAndTheWindowGoesOn) {
    // The cells the sheet hands on before it fails.
    std::vector<SheetCell> handed;
    // The callback stores each cell as it comes, so those handed over before the throw outlast it.
    EXPECT_THROW(ComputeMonthSheet(OverflowingModel, 2030, 2, [&](const SheetCell& Cell) { handed.push_back(Cell); }),
                 CalendarRangeError);
    // With no cell or all 42 handed over, one of the two loops below would have nothing to
    // compare.
    ASSERT_GT(handed.size(), 0u);
    ASSERT_LT(handed.size(), 42u);

    Form1->SetModel(OverflowingModel);
    // The sheet on display before the failure, for the cells that the broken drawing never
    // reaches.
    const std::vector<SheetCell> before = ComputeFirstDrawing(2024, 2);
    Type(YearEdit, "2030");
    // Tab takes the focus out of the edit, and leaving it is what asks for the typed year.
    QTest::keyClick(Native(*YearEdit), Qt::Key_Tab);

    ASSERT_EQ(dialogs.Records().size(), 1u);
    EXPECT_EQ(dialogs.Records()[0].Kind, toolkit::mtError);
    EXPECT_EQ(dialogs.Records()[0].Text, "calendar value out of range: test");
    EXPECT_EQ(ShownYear, 2024) << "the month on display is still the old one";
    EXPECT_EQ(ShownMonth, 2);
    // Cells count from 1 and the vectors from 0. Were 20 cells handed over, cells 1 to 20 would
    // carry keys of the 2030 sheet and cells 21 to 42 still those of 2024.
    const int drawn = static_cast<int>(handed.size());
    for (int n = 1; n <= drawn; ++n) EXPECT_EQ(Cell(n)->Hint(), handed[n - 1].Key) << "cell " << n << " was drawn";
    for (int n = drawn + 1; n <= 42; ++n) EXPECT_EQ(Cell(n)->Hint(), before[n - 1].Key) << "cell " << n << " was not";
    EXPECT_TRUE(Native(*Form1)->findChildren<QProgressBar*>().isEmpty()) << "the progress bar goes all the same";

    Form1->SetModel(ClassicModel());
    dialogs.Clear();
    Type(YearEdit, "2031");
    QTest::keyClick(Native(*YearEdit), Qt::Key_Tab);
    EXPECT_TRUE(dialogs.Records().empty());
    EXPECT_EQ(ShownYear, 2031);
    ExpectSheet(ComputeMonthSheet(2031, 2), false);
}

// A model that fails before the first cell of any sheet.
const FailingModel ModelThatFails(ClassicModel(), {-400000, 1, 1}, &ValueOverflows);

// Request points to functions taking the fixture, and the fixture has Request as its parameter
// type, so one of them must be declared ahead.
class FailedDrawingTest;

struct Request {
    const char* name;
    // A plain function pointer, so the lambdas in the table can capture nothing and work through
    // the fixture and the globals.
    void (*ask)(FailedDrawingTest&);
};

// The using lines make both helpers public, because PressKey and the table's lambdas call them
// from outside the class.
class FailedDrawingTest : public WindowTest, public ::testing::WithParamInterface<Request> {
public:
    using WindowTest::EnsureActive;
    using WindowTest::LeaveYearEdit;
};

// Whichever way a month is asked for, a drawing that fails leaves the edits
// on the month on display (February 2024), with one error message.
TEST_P(FailedDrawingTest, LeavesTheEditsOnTheMonthShown) {
    Form1->SetModel(ModelThatFails);
    GetParam().ask(*this);
    ASSERT_EQ(dialogs.Records().size(), 1u);
    EXPECT_EQ(dialogs.Records()[0].Kind, toolkit::mtError);
    EXPECT_EQ(ShownYear, 2024);
    EXPECT_EQ(ShownMonth, 2);
    // Both texts must be put back, not just left alone: PastDecember, for one, has written 2082
    // and 13 by the time the drawing fails.
    EXPECT_EQ(YearEdit->Text(), "2024");
    EXPECT_EQ(MonthEdit->Text(), "2");

    // The next request that succeeds draws as ever.
    Form1->SetModel(ClassicModel());
    dialogs.Clear();
    MonthEdit->SetText("3");
    EXPECT_TRUE(dialogs.Records().empty());
    EXPECT_EQ(ShownMonth, 3);
    ExpectSheet(ComputeMonthSheet(2024, 3), false);
}

void PressKey(FailedDrawingTest& T, Qt::Key K, Qt::KeyboardModifiers Modifiers) {
    T.EnsureActive();
    QTest::keyClick(Native(*YearEdit), K, Modifiers);
}

INSTANTIATE_TEST_SUITE_P(
    Requests, FailedDrawingTest,
    ::testing::Values(Request{"YearTyped",
                              [](FailedDrawingTest& T) {
                                  YearEdit->SetText("2082");
                                  T.LeaveYearEdit();
                              }},
                      Request{"MonthWritten", [](FailedDrawingTest&) { MonthEdit->SetText("7"); }},
                      Request{"PastDecember",
                              [](FailedDrawingTest&) {
                                  // Writing the year asks for nothing by itself; only the month's
                                  // text does, which is why a single message is expected after two
                                  // writes.
                                  YearEdit->SetText("2082");
                                  MonthEdit->SetText("13");
                              }},
                      Request{"BeforeJanuary", [](FailedDrawingTest&) { MonthEdit->SetText("0"); }},
                      Request{"NextMonthKey",
                              [](FailedDrawingTest& T) { PressKey(T, Qt::Key_PageDown, Qt::NoModifier); }},
                      Request{"NextYearKey",
                              [](FailedDrawingTest& T) { PressKey(T, Qt::Key_PageDown, Qt::ControlModifier); }},
                      Request{"PreviousYearKey",
                              [](FailedDrawingTest& T) { PressKey(T, Qt::Key_PageUp, Qt::ControlModifier); }}),
    [](const ::testing::TestParamInfo<Request>& info) { return info.param.name; });

// February 2024 starts in cell 5, so cell 20 is the 16th and the hint names the right day, but in
// a form that is not a key. Cell 21 keeps its own key and must still answer with information, so
// one bad cell does not spoil the next click.
TEST_F(WindowTest, AKeyThatIsNoDateIsReportedAsAnError) {
    Cell(20)->SetHint("2024-02-16");
    ClickCell(20);
    ASSERT_EQ(dialogs.Records().size(), 1u);
    EXPECT_EQ(dialogs.Records()[0].Kind, toolkit::mtError);
    ClickCell(21);
    ASSERT_EQ(dialogs.Records().size(), 2u);
    EXPECT_EQ(dialogs.Records()[1].Kind, toolkit::mtInformation);
}

}  // namespace
}  // namespace velmaro::testing
