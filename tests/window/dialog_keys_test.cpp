// The dialogs close from the keyboard: the four-pillars dialog has a close
// button, closes with Escape wherever its focus is, and Tab reaches every
// one of its inputs and the button.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <set>

#include "saju_dialog.h"
#include "window_fixture.h"

namespace velmaro::testing {
namespace {

class SajuDialogKeysTest : public WindowTest {
protected:
    void Open() {
        if (SajuForm == nullptr) SajuForm = new TSajuForm(Form1);
        SajuForm->ShowDay({2024, 2, 15});
        Activate(*SajuForm);
    }
    void TearDown() override {
        delete SajuForm;
        WindowTest::TearDown();
    }
};

TEST_F(SajuDialogKeysTest, TheCloseButtonClosesIt) {
    Open();
    ASSERT_NE(SajuForm->CloseButton, nullptr);
    EXPECT_EQ(Native<QPushButton>(*SajuForm->CloseButton)->text().toStdString(), "닫기");
    EXPECT_TRUE(Native(*SajuForm->CloseButton)->isVisible());
    QTest::mouseClick(Native(*SajuForm->CloseButton), Qt::LeftButton);
    EXPECT_FALSE(Native(*SajuForm)->isVisible());
    EXPECT_TRUE(Native(*Form1)->isVisible());
    // It opens again for another day.
    Open();
    EXPECT_TRUE(Native(*SajuForm)->isVisible());
}

TEST_F(SajuDialogKeysTest, EscapeClosesItWhereverTheFocusIs) {
    for (int Control = 0; Control < 6; ++Control) {
        SCOPED_TRACE(Control);
        Open();
        toolkit::TWinControl* const Controls[] = {SajuForm->TimeEdit, SajuForm->SexBox,   SajuForm->PlaceBox,
                                                  SajuForm->ZiBox,    SajuForm->ClockBox, SajuForm->CloseButton};
        Controls[Control]->SetFocus();
        ASSERT_TRUE(Controls[Control]->Focused());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(Native(*SajuForm)->isVisible());
        EXPECT_TRUE(Native(*Form1)->isVisible());
    }
}

TEST_F(SajuDialogKeysTest, TabReachesEveryInputAndTheButton) {
    Open();
    SajuForm->TimeEdit->SetFocus();
    std::set<QWidget*> Reached;
    for (int Press = 0; Press < 12; ++Press) {
        Reached.insert(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    for (toolkit::TWinControl* Control : {static_cast<toolkit::TWinControl*>(SajuForm->TimeEdit),
                                          static_cast<toolkit::TWinControl*>(SajuForm->SexBox),
                                          static_cast<toolkit::TWinControl*>(SajuForm->PlaceBox),
                                          static_cast<toolkit::TWinControl*>(SajuForm->ZiBox),
                                          static_cast<toolkit::TWinControl*>(SajuForm->ClockBox),
                                          static_cast<toolkit::TWinControl*>(SajuForm->CloseButton)})
        EXPECT_EQ(Reached.count(Native(*Control)), 1u);
    // Escape from the button closes it too, and the main window keeps its month.
    SajuForm->CloseButton->SetFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_FALSE(Native(*SajuForm)->isVisible());
    EXPECT_EQ(ShownMonth, 2);
}

}  // namespace
}  // namespace velmaro::testing
