#include <gtest/gtest.h>

#include <QImage>
#include <QTest>

#include "ext_ctrls.h"
#include "toolkit_fixture.h"

namespace velmaro::testing {
namespace {

class PanelHighlightTest : public FormFixture {
protected:
    void SetUp() override {
        FormFixture::SetUp();
        panel = new toolkit::TPanel(form);
        panel->SetParent(form);
        panel->SetBounds(100, 100, 80, 60);
        panel->SetColor(toolkit::clWhite);
        panel->SetCaption("안내");
        ShowActive(*form);
    }

    QImage Picture() { return Native(*panel)->grab().toImage(); }

    toolkit::TPanel* panel = nullptr;
};

// Every pixel of the outer ring at Distance from the edge.
std::vector<QColor> Ring(const QImage& Picture, int Distance) {
    std::vector<QColor> ring;
    const int w = Picture.width(), h = Picture.height();
    for (int x = Distance; x < w - Distance; ++x) {
        ring.push_back(Picture.pixelColor(x, Distance));
        ring.push_back(Picture.pixelColor(x, h - 1 - Distance));
    }
    for (int y = Distance; y < h - Distance; ++y) {
        ring.push_back(Picture.pixelColor(Distance, y));
        ring.push_back(Picture.pixelColor(w - 1 - Distance, y));
    }
    return ring;
}

TEST_F(PanelHighlightTest, AHighlightedPanelHasATwoPixelFrameInTheHighlightColour) {
    const QImage plain = Picture();
    panel->SetHighlight(true);
    EXPECT_TRUE(panel->Highlight());
    const QImage framed = Picture();
    const QColor orange(255, 128, 0);
    for (int distance = 0; distance < toolkit::PanelHighlightWidth; ++distance)
        for (const QColor& pixel : Ring(framed, distance)) ASSERT_EQ(pixel, orange) << "ring " << distance;
    for (const QColor& pixel : Ring(framed, 2)) ASSERT_EQ(pixel, QColor(Qt::white));
    // Inside the frame nothing changes: the white face and the caption.
    for (int y = 2; y < 58; ++y)
        for (int x = 2; x < 78; ++x) ASSERT_EQ(framed.pixelColor(x, y), plain.pixelColor(x, y)) << x << "," << y;
}

TEST_F(PanelHighlightTest, WithoutTheHighlightTheBevelIsBack) {
    const QImage plain = Picture();
    panel->SetHighlight(true);
    panel->SetHighlight(false);
    EXPECT_FALSE(panel->Highlight());
    EXPECT_EQ(Picture(), plain);
}

}  // namespace
}  // namespace velmaro::testing
