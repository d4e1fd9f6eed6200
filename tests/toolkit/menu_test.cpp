#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QWindow>

#include "ext_ctrls.h"
#include "menus.h"
#include "toolkit_fixture.h"

namespace velmaro::testing {
namespace {

using toolkit::TObject;

// A form with two edits, a panel and a menu of two items; the edits are at
// (10,10) and (10,50), the panel at (150,100) 80 x 60.
class PopupMenuTest : public FormFixture {
protected:
    void SetUp() override {
        FormFixture::SetUp();
        panel = new toolkit::TPanel(form);
        panel->SetParent(form);
        panel->SetBounds(150, 100, 80, 60);
        menu = new toolkit::TPopupMenu(form);
        plain = new toolkit::TMenuItem(menu);
        plain->SetCaption("보기");
        checked = new toolkit::TMenuItem(menu);
        checked->SetCaption("정밀 계산");
        checked->SetChecked(false);
        menu->Add(plain);
        menu->Add(checked);
        for (toolkit::TMenuItem* item : {plain, checked})
            item->OnClick = [this, item](TObject* Sender) {
                clicks.push_back(Sender);
                marksSeen.push_back(item->Checked());
            };
        form->SetPopupMenu(menu);
        ShowActive(*form);
    }

    void TearDown() override {
        if (QWidget* open = QApplication::activePopupWidget()) open->close();
        FormFixture::TearDown();
    }

    // A right click at a point of the form, through the window system.
    void RightClick(QPoint Where) {
        QTest::mouseClick(Native(*form)->windowHandle(), Qt::RightButton, {}, Where);
    }

    QMenu* OpenMenu() const { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

    // Clicks an item of the open menu as a person does.
    void ClickItem(toolkit::TMenuItem* Item) {
        QMenu* open = OpenMenu();
        ASSERT_NE(open, nullptr);
        QAction* action = toolkit::NativeAction(*Item);
        QTest::mouseClick(open, Qt::LeftButton, {}, open->actionGeometry(action).center());
    }

    toolkit::TPanel* panel = nullptr;
    toolkit::TPopupMenu* menu = nullptr;
    toolkit::TMenuItem* plain = nullptr;
    toolkit::TMenuItem* checked = nullptr;
    std::vector<TObject*> clicks;
    std::vector<bool> marksSeen;
};

TEST_F(PopupMenuTest, ARightClickOnTheFreeAreaOpensTheFormsMenuThere) {
    RightClick(QPoint(300, 30));
    QMenu* open = OpenMenu();
    ASSERT_EQ(open, toolkit::NativeMenu(*menu));
    EXPECT_EQ(open->pos(), Native(*form)->mapToGlobal(QPoint(300, 30)));
    ASSERT_EQ(open->actions().size(), 2);
    EXPECT_EQ(open->actions()[0]->text(), "보기");
    EXPECT_EQ(open->actions()[1]->text(), "정밀 계산");
    EXPECT_FALSE(open->actions()[0]->isCheckable()) << "an item never checked has no mark";
    EXPECT_TRUE(open->actions()[1]->isCheckable());
    EXPECT_TRUE(clicks.empty());
}

struct PlaceCase {
    const char* name;
    QPoint where;
};

class RightClickOnAControl : public PopupMenuTest, public ::testing::WithParamInterface<PlaceCase> {};

// The controls keep their own right clicks (an edit opens its own menu).
TEST_P(RightClickOnAControl, OpensNotTheFormsMenu) {
    RightClick(GetParam().where);
    EXPECT_NE(OpenMenu(), toolkit::NativeMenu(*menu));
}

INSTANTIATE_TEST_SUITE_P(Places, RightClickOnAControl,
                         ::testing::Values(PlaceCase{"Panel", QPoint(160, 110)}, PlaceCase{"Edit", QPoint(20, 20)},
                                           PlaceCase{"PanelEdge", QPoint(229, 159)}),
                         [](const ::testing::TestParamInfo<PlaceCase>& info) { return info.param.name; });

TEST_F(PopupMenuTest, AHiddenControlLeavesItsPlaceFree) {
    panel->Hide();
    RightClick(QPoint(160, 110));
    EXPECT_EQ(OpenMenu(), toolkit::NativeMenu(*menu));
}

TEST_F(PopupMenuTest, AFormWithoutAMenuOpensNone) {
    form->SetPopupMenu(nullptr);
    RightClick(QPoint(300, 30));
    EXPECT_EQ(OpenMenu(), nullptr);
}

TEST_F(PopupMenuTest, OtherButtonsOpenNoMenu) {
    QTest::mouseClick(Native(*form)->windowHandle(), Qt::LeftButton, {}, QPoint(300, 30));
    QTest::mouseClick(Native(*form)->windowHandle(), Qt::MiddleButton, {}, QPoint(300, 30));
    EXPECT_EQ(OpenMenu(), nullptr);
}

// Without AutoCheck the mark stays as it is until the handler sets it; the
// menu has closed when the handler runs.
TEST_F(PopupMenuTest, AClickOnAnItemClosesTheMenuAndRaisesItsOnClick) {
    RightClick(QPoint(300, 30));
    bool menuOpenInHandler = true;
    checked->OnClick = [&](TObject* Sender) {
        clicks.push_back(Sender);
        marksSeen.push_back(checked->Checked());
        menuOpenInHandler = toolkit::NativeMenu(*menu)->isVisible();
    };
    ClickItem(checked);
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0], checked);
    EXPECT_THAT(marksSeen, ::testing::ElementsAre(false));
    EXPECT_FALSE(checked->Checked());
    EXPECT_FALSE(toolkit::NativeAction(*checked)->isChecked()) << "Qt's own toggle is undone";
    EXPECT_FALSE(menuOpenInHandler);
    EXPECT_EQ(OpenMenu(), nullptr);
}

TEST_F(PopupMenuTest, AutoCheckTurnsTheMarkOverBeforeOnClick) {
    checked->SetAutoCheck(true);
    for (int round = 0; round < 2; ++round) {
        RightClick(QPoint(300, 30));
        ClickItem(checked);
    }
    EXPECT_THAT(marksSeen, ::testing::ElementsAre(true, false));
    EXPECT_FALSE(toolkit::NativeAction(*checked)->isChecked());
}

TEST_F(PopupMenuTest, CheckedShowsTheMarkInTheMenu) {
    checked->SetChecked(true);
    EXPECT_TRUE(toolkit::NativeAction(*checked)->isChecked());
    checked->SetChecked(false);
    EXPECT_FALSE(toolkit::NativeAction(*checked)->isChecked());
}

TEST_F(PopupMenuTest, ADisabledItemTakesNoClick) {
    plain->SetEnabled(false);
    RightClick(QPoint(300, 30));
    ClickItem(plain);
    plain->Click();
    EXPECT_TRUE(clicks.empty());
}

TEST_F(PopupMenuTest, AnErrorInAnItemsHandlerIsReported) {
    DialogLog dialogs;
    plain->OnClick = [](TObject*) { throw std::runtime_error("item failed"); };
    RightClick(QPoint(300, 30));
    ClickItem(plain);
    EXPECT_THAT(dialogs.Texts(), ::testing::ElementsAre("item failed"));
}

TEST_F(PopupMenuTest, AnItemDeletedLeavesTheMenu) {
    delete plain;
    ASSERT_EQ(menu->Count(), 1);
    EXPECT_EQ(menu->Items(0), checked);
    EXPECT_EQ(toolkit::NativeMenu(*menu)->actions().size(), 1);
    menu->Add(checked);
    EXPECT_EQ(menu->Count(), 1) << "an item is added once";
    menu->Add(nullptr);
    EXPECT_EQ(menu->Count(), 1);
}

}  // namespace
}  // namespace velmaro::testing
