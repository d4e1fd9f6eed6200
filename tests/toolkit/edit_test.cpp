#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <QWidget>

#include "dialogs.h"
#include "toolkit_fixture.h"

namespace velmaro::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using toolkit::TObject;

using EditChangeTest = FormFixture;

TEST_F(EditChangeTest, SetTextRaisesOnChangeBeforeItReturnsAndOnlyOnRealChanges) {
    Record(first, "first");
    first->SetText("2024");
    EXPECT_THAT(events, ElementsAre("first change 2024"));
    first->SetText("2024");
    first->SetText("2024");
    EXPECT_EQ(events.size(), 1u) << "setting the same text again is no change";
    first->SetText("");
    EXPECT_THAT(events, ElementsAre("first change 2024", "first change "));
}

TEST_F(EditChangeTest, EveryTypedCharacterIsAChange) {
    ShowActive(*form);
    Record(first, "first");
    first->SetFocus();
    QTest::keyClicks(Native(*first), "12");
    QTest::keyClick(Native(*first), Qt::Key_Backspace);
    EXPECT_THAT(events, ElementsAre("first change 1", "first change 12", "first change 1"));
}

TEST_F(EditChangeTest, AHandlerThatRewritesTheTextRunsNestedAndSeesItsOwnText) {
    std::vector<std::string> seen;
    first->OnChange = [&](TObject*) {
        seen.push_back(first->Text());
        if (first->Text() == "13") first->SetText("1");
        seen.push_back("after " + first->Text());
    };
    first->SetText("13");
    EXPECT_THAT(seen, ElementsAre("13", "1", "after 1", "after 1"));
    EXPECT_EQ(first->Text(), "1");
}

TEST_F(EditChangeTest, SelectAllSelectsTheWholeText) {
    first->SetText("1998");
    EXPECT_EQ(first->SelText(), "");
    first->SelectAll();
    EXPECT_EQ(first->SelText(), "1998");
}

TEST_F(EditChangeTest, TextIsUtf8BothWays) {
    first->SetText("년 甲子");
    EXPECT_EQ(first->Text(), "년 甲子");
    EXPECT_EQ(Native<QLineEdit>(*first)->text(), QString::fromUtf8("년 甲子"));
}

class EditExitTest : public FormFixture {
protected:
    void SetUp() override {
        FormFixture::SetUp();
        ShowActive(*form);
        first->SetFocus();
        ASSERT_TRUE(first->Focused());
        Record(first, "first");
        Record(second, "second");
    }
};

TEST_F(EditExitTest, TabToTheNextControlIsAnExit) {
    QTest::keyClick(Native(*first), Qt::Key_Tab);
    EXPECT_TRUE(second->Focused());
    EXPECT_THAT(events, ElementsAre("first exit "));
}

TEST_F(EditExitTest, ClickOnAnotherEditIsAnExit) {
    QTest::mouseClick(Native(*second), Qt::LeftButton);
    EXPECT_TRUE(second->Focused());
    EXPECT_THAT(events, ElementsAre("first exit "));
    EXPECT_EQ(form->ActiveControl(), second);
}

TEST_F(EditExitTest, SetFocusOnAnotherControlIsAnExitAndReturningIsTheOthersExit) {
    second->SetFocus();
    first->SetFocus();
    EXPECT_THAT(events, ElementsAre("first exit ", "second exit "));
}

TEST_F(EditExitTest, AMessageDialogTakesTheFocusWithoutAnExit) {
    DialogLog dialogs;
    toolkit::MessageDlg("hello", toolkit::mtWarning, toolkit::mbOK, 0);
    ASSERT_EQ(dialogs.Records().size(), 1u);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_TRUE(QTest::qWaitForWindowActive(Native(*form)));
    EXPECT_TRUE(first->Focused()) << "the focus comes back to the edit";
    second->SetFocus();
    EXPECT_THAT(events, ElementsAre("first exit "));
}

TEST_F(EditExitTest, AnExitHandlerThatOpensADialogRunsOnce) {
    DialogLog dialogs;
    first->OnExit = [&](TObject*) {
        events.push_back("first exit");
        toolkit::MessageDlg("warning", toolkit::mtWarning, toolkit::mbOK, 0);
    };
    QTest::mouseClick(Native(*second), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitForWindowActive(Native(*form)));
    EXPECT_TRUE(second->Focused());
    EXPECT_THAT(events, ElementsAre("first exit"));
    EXPECT_EQ(dialogs.Records().size(), 1u);
}

TEST_F(EditExitTest, DeactivatingTheWindowIsNoExit) {
    QWidget other;
    other.setGeometry(500, 500, 100, 100);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    Activate(*form);
    EXPECT_TRUE(first->Focused());
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(EditExitTest, AClickOnAnotherControlAfterComingBackIsAnExit) {
    QWidget other;
    other.setGeometry(500, 500, 100, 100);
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    QTest::mouseClick(Native(*second), Qt::LeftButton);
    Activate(*form);
    second->SetFocus();
    EXPECT_THAT(events, ElementsAre("first exit "));
}

}  // namespace
}  // namespace velmaro::testing
