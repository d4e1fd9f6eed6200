#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QEvent>
#include <QFrame>
#include <QHelpEvent>
#include <QImage>
#include <QTest>
#include <QToolTip>

#include "ext_ctrls.h"
#include "toolkit_fixture.h"

namespace velmaro::testing {
namespace {

using toolkit::TObject;

class PanelTest : public FormFixture {
protected:
    void SetUp() override {
        FormFixture::SetUp();
        panel = new toolkit::TPanel(form);
        panel->SetParent(form);
        panel->SetBounds(100, 100, 80, 60);
        panel->SetColor(toolkit::clWhite);
        label = new toolkit::TLabel(form);
        label->SetParent(panel);
        label->SetBounds(40, 1, 10, 10);
        label->SetCaption("15");
        panel->OnClick = [this](TObject* Sender) { clicks.push_back(Sender); };
        ShowActive(*form);
    }

    QImage Picture() { return Native(*panel)->grab().toImage(); }

    toolkit::TPanel* panel = nullptr;
    toolkit::TLabel* label = nullptr;
    std::vector<TObject*> clicks;
};

TEST_F(PanelTest, ALeftClickOnTheFreeAreaIsAClickOfThePanel) {
    QTest::mouseClick(Native(*panel), Qt::LeftButton, {}, QPoint(10, 40));
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0], panel);
}

TEST_F(PanelTest, TheLabelTakesTheClicksOnItsText) {
    QTest::mouseClick(Native(*label), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_TRUE(clicks.empty());
}

TEST_F(PanelTest, OtherButtonsAndReleasesOutsideAreNoClick) {
    QTest::mouseClick(Native(*panel), Qt::RightButton, {}, QPoint(10, 40));
    QTest::mousePress(Native(*panel), Qt::LeftButton, {}, QPoint(10, 40));
    QTest::mouseRelease(Native(*panel), Qt::LeftButton, {}, QPoint(200, 40));
    EXPECT_TRUE(clicks.empty());
}

TEST_F(PanelTest, TheHintIsKeptAndNeverShown) {
    panel->SetHint("+2024y0305");
    EXPECT_EQ(panel->Hint(), "+2024y0305");
    EXPECT_TRUE(Native(*panel)->toolTip().isEmpty());
    QHelpEvent help(QEvent::ToolTip, QPoint(10, 40), Native(*panel)->mapToGlobal(QPoint(10, 40)));
    QCoreApplication::sendEvent(Native(*panel), &help);
    EXPECT_FALSE(QToolTip::isVisible());
}

TEST_F(PanelTest, WhiteWithARaisedOnePixelBevel) {
    const QImage picture = Picture();
    const QColor inside = picture.pixelColor(10, 40);
    const QColor topLeft = picture.pixelColor(0, 30);
    const QColor bottomRight = picture.pixelColor(79, 30);
    const QColor secondFromRight = picture.pixelColor(78, 30);
    EXPECT_EQ(inside, QColor(Qt::white));
    EXPECT_GE(topLeft.lightness(), bottomRight.lightness());
    EXPECT_LT(bottomRight.lightness(), inside.lightness()) << "dark edge at the bottom right";
    EXPECT_EQ(secondFromRight, QColor(Qt::white)) << "the bevel is one pixel wide";
}

TEST_F(PanelTest, TheCaptionIsPaintedInTheMiddle) {
    auto darkPixelsInTheMiddle = [this] {
        const QImage picture = Picture();
        int dark = 0;
        for (int y = 20; y < 40; ++y)
            for (int x = 20; x < 60; ++x) dark += picture.pixelColor(x, y).lightness() < 128;
        return dark;
    };
    EXPECT_EQ(darkPixelsInTheMiddle(), 0);
    panel->SetCaption("안내");
    EXPECT_EQ(panel->Caption(), "안내");
    EXPECT_GT(darkPixelsInTheMiddle(), 10);
}

TEST_F(PanelTest, BoundsAndVisibility) {
    panel->SetBounds(29, 75, 59, 50);
    EXPECT_EQ(Native(*panel)->geometry(), QRect(29, 75, 59, 50));
    panel->Hide();
    EXPECT_FALSE(panel->Visible());
    EXPECT_FALSE(Native(*panel)->isVisible());
    EXPECT_FALSE(Native(*label)->isVisible()) << "the labels hide with their panel";
    panel->Show();
    EXPECT_TRUE(Native(*label)->isVisible());
}

}  // namespace
}  // namespace velmaro::testing
