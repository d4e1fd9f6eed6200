#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QToolButton>
#include <QTest>

#include "com_ctrls.h"
#include "dialogs.h"
#include "toolkit_fixture.h"

namespace velmaro::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using toolkit::TObject;

// The month input of the window in small: an edit with an up-down of range
// 0 to 13 attached, and a second edit to take the focus from it.
class UpDownTest : public FormFixture {
protected:
    void SetUp() override {
        FormFixture::SetUp();
        upDown = new toolkit::TUpDown(form);
        upDown->SetParent(form);
    }

    void Attach(int32_t Position) {
        upDown->SetAssociate(first);
        upDown->SetMin(0);
        upDown->SetMax(13);
        upDown->SetPosition(Position);
    }

    QToolButton* Arrow(const char* Name) { return Native(*upDown)->findChild<QToolButton*>(Name); }

    toolkit::TUpDown* upDown = nullptr;
};

TEST_F(UpDownTest, AssociatingWritesThePositionAndSitsRightOfTheEdit) {
    Record(first, "month");
    upDown->SetAssociate(first);
    EXPECT_THAT(events, ElementsAre("month change 0"));
    EXPECT_EQ(upDown->Left(), first->Left() + first->Width());
    EXPECT_EQ(upDown->Top(), first->Top());
    EXPECT_EQ(upDown->Height(), first->Height());
    EXPECT_EQ(upDown->Width(), 15);
    EXPECT_EQ(first->Width(), 60) << "the edit keeps its width";
}

TEST_F(UpDownTest, WithoutANativeWindowThePositionIsOnlyRecorded) {
    Record(first, "month");
    Attach(7);
    EXPECT_EQ(upDown->Position(), 7);
    EXPECT_EQ(first->Text(), "0");
    form->HandleNeeded();
    EXPECT_EQ(first->Text(), "7");
    EXPECT_THAT(events, ElementsAre("month change 0", "month change 7"));
}

TEST_F(UpDownTest, ReassociatingWritesOnlyWhenTheTextDiffers) {
    Attach(5);
    form->HandleNeeded();
    Record(first, "month");
    upDown->SetAssociate(first);
    EXPECT_THAT(events, IsEmpty());
    first->SetLeft(100);
    upDown->SetAssociate(first);
    EXPECT_EQ(upDown->Left(), 160) << "the up-down follows the edit when associated again";
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(UpDownTest, WithANativeWindowThePositionIsWrittenAndKeptInRange) {
    Attach(5);
    form->HandleNeeded();
    upDown->SetPosition(20);
    EXPECT_EQ(upDown->Position(), 13);
    EXPECT_EQ(first->Text(), "13");
    upDown->SetPosition(-3);
    EXPECT_EQ(first->Text(), "0");
}

struct ArrowCase {
    int32_t start;
    const char* arrow;
    int clicks;
    const char* text;
    size_t changes;
};

class UpDownArrowTest : public UpDownTest, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(UpDownArrowTest, ArrowsStepWithinTheRangeAndWriteEachStep) {
    const ArrowCase& c = GetParam();
    Attach(c.start);
    ShowActive(*form);
    Record(first, "month");
    for (int i = 0; i < c.clicks; ++i) QTest::mouseClick(Arrow(c.arrow), Qt::LeftButton);
    EXPECT_EQ(first->Text(), c.text);
    EXPECT_EQ(events.size(), c.changes);
}

INSTANTIATE_TEST_SUITE_P(Steps, UpDownArrowTest,
                         ::testing::Values(ArrowCase{12, "up", 1, "13", 1}, ArrowCase{12, "up", 3, "13", 1},
                                           ArrowCase{1, "down", 1, "0", 1}, ArrowCase{0, "down", 2, "0", 0},
                                           ArrowCase{6, "up", 2, "8", 2}, ArrowCase{6, "down", 2, "4", 2}));

TEST_F(UpDownTest, UpAndDownKeysInTheEditStep) {
    Attach(12);
    ShowActive(*form);
    first->SetFocus();
    QTest::keyClick(Native(*first), Qt::Key_Up);
    EXPECT_EQ(first->Text(), "13");
    QTest::keyClick(Native(*first), Qt::Key_Up);
    EXPECT_EQ(first->Text(), "13");
    for (int i = 0; i < 15; ++i) QTest::keyClick(Native(*first), Qt::Key_Down);
    EXPECT_EQ(first->Text(), "0");
}

TEST_F(UpDownTest, ThePositionFollowsANumberInRangeWrittenIntoTheEdit) {
    Attach(12);
    ShowActive(*form);
    QTest::mouseClick(Arrow("up"), Qt::LeftButton);
    ASSERT_EQ(upDown->Position(), 13);
    first->SetText("1");  // as the window does after a step past December
    EXPECT_EQ(upDown->Position(), 1);
    Record(first, "month");
    upDown->SetAssociate(first);  // as every layout pass does
    EXPECT_THAT(events, IsEmpty()) << "no stale 13 is written back";
    first->SetText("abc");
    first->SetText("14");
    EXPECT_EQ(upDown->Position(), 1) << "no number in range: the position stays";
    QTest::mouseClick(Arrow("up"), Qt::LeftButton);
    EXPECT_EQ(first->Text(), "2");
}

TEST_F(UpDownTest, ATypedMonthMovesThePosition) {
    Attach(3);
    ShowActive(*form);
    first->SetFocus();
    QTest::keyClick(Native(*first), Qt::Key_Backspace);
    QTest::keyClicks(Native(*first), "9");
    EXPECT_EQ(upDown->Position(), 9);
    QTest::keyClick(Native(*first), Qt::Key_Up);
    EXPECT_EQ(first->Text(), "10");
}

TEST_F(UpDownTest, PressingAnArrowHandsTheFocusToTheEditBeforeTheStep) {
    Attach(4);
    ShowActive(*form);
    second->SetFocus();
    Record(first, "month");
    Record(second, "year");
    QTest::mouseClick(Arrow("up"), Qt::LeftButton);
    EXPECT_TRUE(first->Focused());
    EXPECT_THAT(events, ElementsAre("year exit ", "month change 5"));
}

TEST_F(UpDownTest, ADialogOpenedByThePressLetsTheArrowGo) {
    DialogLog dialogs;
    Attach(4);
    ShowActive(*form);
    second->SetFocus();
    second->OnExit = [](TObject*) { toolkit::MessageDlg("warning", toolkit::mtWarning, toolkit::mbOK, 0); };
    QTest::mousePress(Arrow("up"), Qt::LeftButton);
    EXPECT_FALSE(Arrow("up")->isDown()) << "a held arrow would go on repeating behind the dialog";
    QTest::mouseRelease(Arrow("up"), Qt::LeftButton);
    EXPECT_EQ(dialogs.Records().size(), 1u);
    EXPECT_EQ(first->Text(), "4");
}

}  // namespace
}  // namespace velmaro::testing
