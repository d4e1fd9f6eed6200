// An arrow of the up-down pressed while the year edit holds a year out of
// range: the press moves the focus to the month edit, leaving the year edit
// raises the year warning, and the person lets the mouse button go while the
// warning is open, so the arrow never sees the release.
#include <gtest/gtest.h>

#include <QToolButton>
#include <QWindow>

#include "window_fixture.h"

namespace velmaro::testing {
namespace {

TEST_F(WindowTest, AnArrowPressedIntoAWarningStopsStepping) {
    Type(YearEdit, "999999");
    QWidget* Window = Native(*Form1);
    QToolButton* Up = Native(*MonthUpDown)->findChild<QToolButton*>("up");
    const QPoint Arrow = Up->mapTo(Window, Up->rect().center());
    int Warnings = 0;
    toolkit::SetDialogAnswerer([&](const toolkit::DialogRecord&) {
        ++Warnings;
        QTest::qWait(600);  // the person reads the warning and lets go of the button
        QTest::mouseRelease(Window->windowHandle(), Qt::LeftButton, {}, Arrow);
    });
    QTest::mousePress(Window->windowHandle(), Qt::LeftButton, {}, Arrow);
    EXPECT_EQ(Warnings, 1);
    EXPECT_EQ(YearEdit->Text(), "2024");
    const int64_t Month = ShownMonth;
    QTest::qWait(1000);
    EXPECT_EQ(ShownMonth, Month) << "the month goes on stepping with no button held";
    EXPECT_LE(ShownMonth, 3) << "the month stepped while the warning was open";
}

}  // namespace
}  // namespace velmaro::testing
