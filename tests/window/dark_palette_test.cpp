// The window under a dark desktop palette: dark cells, and text in every
// colour of the sheet (the red of Sundays and holidays, the blue of new and
// full moons, the fuchsia of terms) that stays legible by WCAG's contrast
// ratio; back under the light palette, the classic colours exactly.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "window_fixture.h"

namespace velmaro::testing {
namespace {

// WCAG 2.x: relative luminance of an sRGB colour and the contrast ratio.
double Luminance(const QColor& Colour) {
    const auto linear = [](double Channel) {
        return Channel <= 0.03928 ? Channel / 12.92 : std::pow((Channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(Colour.redF()) + 0.7152 * linear(Colour.greenF()) + 0.0722 * linear(Colour.blueF());
}

double ContrastRatio(const QColor& A, const QColor& B) {
    const double L1 = Luminance(A);
    const double L2 = Luminance(B);
    return (std::max(L1, L2) + 0.05) / (std::min(L1, L2) + 0.05);
}

struct DarkCase {
    const char* Name;
    QColor Window, Base, Text, Button;
};

void PrintTo(const DarkCase& Case, std::ostream* Out) { *Out << Case.Name; }

QPalette PaletteOf(const DarkCase& Case) {
    QPalette Palette;
    Palette.setColor(QPalette::Window, Case.Window);
    Palette.setColor(QPalette::WindowText, Case.Text);
    Palette.setColor(QPalette::Base, Case.Base);
    Palette.setColor(QPalette::AlternateBase, Case.Window);
    Palette.setColor(QPalette::Text, Case.Text);
    Palette.setColor(QPalette::Button, Case.Button);
    Palette.setColor(QPalette::ButtonText, Case.Text);
    return Palette;
}

// The application's palette for one test, the one before it restored after.
class PaletteGuard {
public:
    explicit PaletteGuard(const QPalette& Palette) : before_(QApplication::palette()) { QApplication::setPalette(Palette); }
    ~PaletteGuard() { QApplication::setPalette(before_); }
    PaletteGuard(const PaletteGuard&) = delete;
    PaletteGuard& operator=(const PaletteGuard&) = delete;

private:
    QPalette before_;
};

class DarkPaletteTest : public WindowTest, public ::testing::WithParamInterface<DarkCase> {
protected:
    // Every shown day cell is dark on screen, and each of its lines stands
    // out from it by 4.5 at least, in its own hue.
    void ExpectLegibleSheet(const std::vector<SheetCell>& Cells) {
        int Coloured = 0;
        for (const SheetCell& Content : Cells) {
            if (!Content.Visible || Content.IsInfo) continue;
            SCOPED_TRACE("cell " + std::to_string(Content.Index));
            QWidget* Panel = Native(*Cell(Content.Index));
            const QColor Fill = Panel->palette().color(QPalette::Window);
            EXPECT_LT(Luminance(Fill), 0.05);
            const QImage Shown = Panel->grab().toImage();
            EXPECT_EQ(Shown.pixelColor(FreeArea(Content.Index) * Shown.devicePixelRatio()), Fill);
            for (int L = 1; L <= 4; ++L) {
                const QColor Ink = Native(*Line(Content.Index, L))->palette().color(QPalette::WindowText);
                EXPECT_GE(ContrastRatio(Ink, Fill), 4.5) << "line " << L << " " << Ink.name().toStdString();
                const bool RedLeads = Ink.red() > Ink.green() + 40;
                const bool BlueLeads = Ink.blue() > Ink.green() + 40;
                switch (Content.Lines[L - 1].Color) {
                    case CellColor::Red: EXPECT_TRUE(RedLeads && Ink.red() > Ink.blue() + 40) << L; break;
                    case CellColor::Blue: EXPECT_TRUE(BlueLeads && Ink.blue() > Ink.red() + 40) << L; break;
                    case CellColor::Fuchsia: EXPECT_TRUE(RedLeads && BlueLeads) << L; break;
                    case CellColor::Default: continue;
                }
                ++Coloured;
            }
        }
        // Each of February and March 2024: Sundays, the 1st's and the new
        // moon's lunar dates, the full moon, two terms.
        EXPECT_GE(Coloured, 8);
    }
};

TEST_P(DarkPaletteTest, CellsAreDarkAndEveryLineLegible) {
    const PaletteGuard Dark(PaletteOf(GetParam()));
    // The sheet on display takes the new palette at once, and a month drawn
    // under it is drawn in it.
    ExpectLegibleSheet(ComputeFirstDrawing(2024, 2));
    GoTo(2024, 3);
    ExpectLegibleSheet(ComputeMonthSheet(2024, 3));
}

INSTANTIATE_TEST_SUITE_P(Palettes, DarkPaletteTest,
                         ::testing::Values(DarkCase{"Grey", QColor("#353535"), QColor("#2a2a2a"), QColor("#f0f0f0"), QColor("#353535")},
                                           DarkCase{"Black", QColor("#000000"), QColor("#000000"), QColor("#dddddd"), QColor("#202020")},
                                           DarkCase{"Navy", QColor("#1b2636"), QColor("#0f1724"), QColor("#c8d3e0"), QColor("#243246")}));

// Back under the light palette, the classic white cells and pure colours.
TEST_F(WindowTest, ALightPaletteAgainGivesTheClassicColours) {
    {
        const PaletteGuard Dark(PaletteOf({"Grey", QColor("#353535"), QColor("#2a2a2a"), QColor("#f0f0f0"), QColor("#353535")}));
    }
    ExpectSheet(ComputeFirstDrawing(2024, 2), true);
    for (int Number = 5; Number < 5 + 29; ++Number) {
        EXPECT_EQ(Native(*Cell(Number))->palette().color(QPalette::Window), QColor(Qt::white)) << "cell " << Number;
    }
}

}  // namespace
}  // namespace velmaro::testing
