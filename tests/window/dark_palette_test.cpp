// A dark desktop palette gives dark cells whose red, blue and fuchsia texts
// keep a contrast of at least 4.5 to 1 (the WCAG's level for text); a light
// one keeps the sheet's own white cells and pure colours.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>
#include <cmath>

#include "window_fixture.h"

namespace velmaro::testing {
namespace {

double Luminance(const QColor& Colour) {
    const auto Channel = [](double C) { return C <= 0.03928 ? C / 12.92 : std::pow((C + 0.055) / 1.055, 2.4); };
    return 0.2126 * Channel(Colour.redF()) + 0.7152 * Channel(Colour.greenF()) + 0.0722 * Channel(Colour.blueF());
}

double Contrast(const QColor& A, const QColor& B) {
    const double L1 = Luminance(A), L2 = Luminance(B);
    return (std::max(L1, L2) + 0.05) / (std::min(L1, L2) + 0.05);
}

class DarkPaletteTest : public WindowTest {
protected:
    void SetUp() override {
        light = QApplication::palette();
        QPalette Dark;
        Dark.setColor(QPalette::Window, QColor(40, 40, 44));
        Dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
        Dark.setColor(QPalette::Base, QColor(28, 28, 30));
        Dark.setColor(QPalette::Text, QColor(230, 230, 230));
        Dark.setColor(QPalette::Button, QColor(50, 50, 54));
        Dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
        QApplication::setPalette(Dark);
        WindowTest::SetUp();
    }
    void TearDown() override {
        WindowTest::TearDown();
        QApplication::setPalette(light);
    }
    QPalette light;
};

TEST_F(DarkPaletteTest, CellsAreDarkAndTheirTextsLegible) {
    for (int Month : {2, 5, 9}) {  // 입춘 and 설날, 어린이날, 추석: every colour of the sheet
        GoTo(2024, static_cast<int16_t>(Month));
        for (int Number = 1; Number <= 41; ++Number) {
            if (!Cell(Number)->Visible()) continue;
            const QColor Background = Native(*Cell(Number))->palette().color(QPalette::Window);
            ASSERT_LT(Background.lightness(), 80) << "cell " << Number;
            for (const toolkit::TLabel* Label : Form1->DayLabels[static_cast<size_t>(Number - 1)]) {
                const QColor Text = Native(*Label)->palette().color(QPalette::WindowText);
                EXPECT_GE(Contrast(Text, Background), 4.5)
                    << "cell " << Number << " " << Label->Caption() << " " << Text.name().toStdString();
            }
        }
    }
}

using LightPaletteTest = WindowTest;

TEST_F(LightPaletteTest, KeepsTheSheetsWhiteCellsAndPureColours) {
    ASSERT_FALSE(toolkit::DarkPalette());
    const int Sunday = CellOfDate(2024, 2, {2024, 2, 4});  // 입춘, in red and fuchsia
    EXPECT_EQ(Native(*Cell(Sunday))->palette().color(QPalette::Window), QColor(255, 255, 255));
    EXPECT_EQ(Native(*Line(Sunday, 1))->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    EXPECT_EQ(Native(*Line(Sunday, 4))->palette().color(QPalette::WindowText), QColor(255, 0, 255));
}

}  // namespace
}  // namespace velmaro::testing
