#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QProgressBar>
#include <QTest>

#include "com_ctrls.h"
#include "toolkit_fixture.h"

namespace velmaro::testing {
namespace {

using ::testing::ElementsAre;
using toolkit::TObject;

TEST_F(FormFixture, OuterBoundsLeaveTheClientAreaInsideTheFrame) {
    form->SetBounds(373, 235, 630, 501);
    EXPECT_EQ(form->ClientWidth(), 630 - toolkit::TForm::FrameWidth);
    EXPECT_EQ(form->ClientHeight(), 501 - toolkit::TForm::FrameHeight);
    EXPECT_EQ(form->Width(), 630);
    EXPECT_EQ(form->Height(), 501);
    form->SetCaption("Velmaro V0.93");
    EXPECT_EQ(Native(*form)->windowTitle(), "Velmaro V0.93");
}

TEST_F(FormFixture, NoResizeEventBeforeTheFormIsShownAndOneWhenItIs) {
    std::vector<std::string> sizes;
    form->OnResize = [&](TObject*) {
        sizes.push_back(std::to_string(form->ClientWidth()) + "x" + std::to_string(form->ClientHeight()));
    };
    form->SetClientWidth(300);
    EXPECT_TRUE(sizes.empty());
    ShowActive(*form);
    EXPECT_THAT(sizes, ElementsAre("300x266"));
}

// The window keeps a minimum size from its resize handler: the correction
// raises the handler again, nested, before it returns.
TEST_F(FormFixture, ResizingAShownFormRaisesOnResizeBeforeReturning) {
    ShowActive(*form);
    std::vector<std::string> calls;
    form->OnResize = [&](TObject*) {
        calls.push_back("enter " + std::to_string(form->ClientWidth()));
        if (form->ClientWidth() < 478) form->SetClientWidth(478);
        calls.push_back("leave " + std::to_string(form->ClientWidth()));
    };
    form->SetClientWidth(300);
    EXPECT_THAT(calls, ElementsAre("enter 300", "enter 478", "leave 478", "leave 478"));
    EXPECT_EQ(form->ClientWidth(), 478);
}

TEST_F(FormFixture, TabOrderFollowsTheTabOrderProperty) {
    toolkit::TEdit* third = MakeEdit(10, 90);
    EXPECT_EQ(first->TabOrder(), 0);
    EXPECT_EQ(third->TabOrder(), 2);
    third->SetTabOrder(1);
    EXPECT_EQ(third->TabOrder(), 1);
    EXPECT_EQ(second->TabOrder(), 2);
    ShowActive(*form);
    first->SetFocus();
    QTest::keyClick(Native(*first), Qt::Key_Tab);
    EXPECT_TRUE(third->Focused());
    QTest::keyClick(Native(*third), Qt::Key_Tab);
    EXPECT_TRUE(second->Focused());
}

TEST_F(FormFixture, AProgressBarShowsItsPositionWithinItsRange) {
    auto* bar = new toolkit::TProgressBar(form);
    bar->SetParent(form);
    bar->SetMin(1);
    bar->SetMax(42);
    bar->SetStep(1);
    ShowActive(*form);
    for (int32_t cell = 1; cell <= 42; ++cell) {
        bar->SetPosition(cell);
        EXPECT_EQ(Native<QProgressBar>(*bar)->value(), cell);
    }
    EXPECT_EQ(bar->Width(), 150);
    EXPECT_EQ(bar->Height(), 16);
    delete bar;
}

}  // namespace
}  // namespace velmaro::testing
