// The window at any scale of the desktop (run also with QT_SCALE_FACTOR=2,
// 200 %): every line of every cell fits its cell uncut, and the frame of
// today's cell is drawn in whole device pixels, sharp against the fill.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <string>

#include "window_fixture.h"

namespace velmaro::testing {
namespace {

TEST_F(WindowTest, ScaledWindowShowsEveryLineUncut) {
    for (int Number = 1; Number < SheetCellCount; ++Number) {
        if (!Cell(Number)->Visible() || Line(Number, 1) == nullptr) continue;
        const QRect Inside = Native(*Cell(Number))->rect();
        for (int L = 1; L <= 4; ++L) {
            auto* Label = Native<QLabel>(*Line(Number, L));
            SCOPED_TRACE("cell " + std::to_string(Number) + " line " + std::to_string(L));
            EXPECT_TRUE(Inside.contains(Label->geometry())) << Label->text().toStdString();
            EXPECT_GE(Label->width(), Label->sizeHint().width());
            EXPECT_GE(Label->height(), Label->sizeHint().height());
        }
    }
}

TEST_F(WindowTest, ScaledWindowDrawsTodaysFrameSharp) {
    QWidget* Today = Native(*Cell(5 + 14));
    const QImage Shown = Today->grab().toImage();
    const qreal Scale = Shown.devicePixelRatio();
    // The scale the run was asked for is the one drawn at.
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        EXPECT_EQ(Scale, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
    }
    EXPECT_EQ(Shown.width(), qRound(Today->width() * Scale));
    const QColor Orange(255, 128, 0);
    const int Middle = Shown.height() / 2;
    const int Frame = qRound(toolkit::PanelHighlightWidth * Scale);
    // Every device pixel of the frame's width is the frame's colour, the
    // next one already the fill: no blended edge.
    for (int X = 0; X < Frame; ++X) EXPECT_EQ(Shown.pixelColor(X, Middle), Orange) << "x " << X;
    EXPECT_EQ(Shown.pixelColor(Frame, Middle), QColor(Qt::white));
    for (int X = Shown.width() - Frame; X < Shown.width(); ++X) EXPECT_EQ(Shown.pixelColor(X, Middle), Orange) << "x " << X;
    EXPECT_EQ(Shown.pixelColor(Shown.width() - Frame - 1, Middle), QColor(Qt::white));
}

}  // namespace
}  // namespace velmaro::testing
