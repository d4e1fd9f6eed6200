// The year view: Ctrl+Y and the window's menu open it on the year shown, a
// click on a month shows that month in the window, Page Up and Page Down
// step its year, Escape closes it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>

#include "native.h"
#include "window_fixture.h"
#include "year_view.h"

namespace velmaro::testing {
namespace {

class YearViewTest : public WindowTest {
protected:
    void PressCtrlY() {
        PressKey(Qt::Key_Y, Qt::ControlModifier);
        ASSERT_NE(YearForm, nullptr);
        ASSERT_TRUE(Native(*YearForm)->isVisible());
        Activate(*YearForm);
    }
    // The middle of month Month's place.
    QPoint MonthCentre(int Month) {
        QWidget* Box = Native(*YearForm->Months);
        for (int Y = 0; Y < Box->height(); Y += 4)
            for (int X = 0; X < Box->width(); X += 4)
                if (YearForm->MonthAt(X, Y) == Month) return QPoint(X + Box->width() / 8, Y + Box->height() / 6);
        return {};
    }
    void TearDown() override {
        delete YearForm;
        WindowTest::TearDown();
    }
};

TEST_F(YearViewTest, ClickingAMonthShowsItInTheWindow) {
    GoTo(1998, 7);
    PressCtrlY();
    EXPECT_EQ(YearForm->Year(), 1998);
    EXPECT_NE(YearForm->Caption().find("1998"), std::string::npos);
    QTest::mouseClick(Native(*YearForm->Months), Qt::LeftButton, {}, MonthCentre(10));
    EXPECT_FALSE(Native(*YearForm)->isVisible());
    EXPECT_EQ(ShownYear, 1998);
    EXPECT_EQ(ShownMonth, 10);
    EXPECT_EQ(MonthEdit->Text(), "10");
    EXPECT_TRUE(dialogs.Records().empty());
}

TEST_F(YearViewTest, MonthsLieFourAcrossThreeDown) {
    PressCtrlY();
    for (int Month = 1; Month <= 12; ++Month) {
        const QPoint At = MonthCentre(Month);
        EXPECT_EQ(YearForm->MonthAt(At.x(), At.y()), Month);
    }
    const QPoint January = MonthCentre(1), February = MonthCentre(2), May = MonthCentre(5);
    EXPECT_LT(January.x(), February.x());
    EXPECT_EQ(January.y(), February.y());
    EXPECT_EQ(January.x(), May.x());
    EXPECT_LT(January.y(), May.y());
    EXPECT_EQ(YearForm->MonthAt(5, 5), 0) << "the title is no month";
    EXPECT_GT(YearForm->Months->PaintForTesting(), 0.0);
}

TEST_F(YearViewTest, PageKeysStepTheYearAndEscapeCloses) {
    PressCtrlY();
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : Native(*YearForm), Qt::Key_PageDown);
    EXPECT_EQ(YearForm->Year(), 2025);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : Native(*YearForm), Qt::Key_PageUp);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : Native(*YearForm), Qt::Key_PageUp);
    EXPECT_EQ(YearForm->Year(), 2023);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : Native(*YearForm), Qt::Key_Escape);
    EXPECT_FALSE(Native(*YearForm)->isVisible());
    EXPECT_EQ(ShownYear, 2024) << "the window keeps its month";
}

TEST_F(YearViewTest, TheMenuOpensIt) {
    QMenu* Menu = toolkit::NativeMenu(*Form1->ModelMenu);
    ASSERT_EQ(Menu->actions().size(), 6);
    EXPECT_EQ(Menu->actions()[4]->text().toStdString(), YearViewMenuCaption);
    Menu->actions()[4]->trigger();
    ASSERT_NE(YearForm, nullptr);
    EXPECT_TRUE(Native(*YearForm)->isVisible());
    EXPECT_EQ(YearForm->Year(), 2024);
}

}  // namespace
}  // namespace velmaro::testing
