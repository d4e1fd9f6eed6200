// The window's size and place: remembered when it closes, taken at the next
// start, and left at the first place for a remembered place that no screen
// shows, a size too small, or text that is no place.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "model_window_fixture.h"
#include "window_place.h"

namespace velmaro::testing {
namespace {

struct PlaceCase {
    const char* name;
    const char* remembered;
    int left, top, width, height;  // the window at start
};

class WindowPlaceTest : public ModelWindowTest, public ::testing::WithParamInterface<PlaceCase> {
protected:
    void BeforeTheWindow() override { PutSettings(std::string("[General]\nwindow_place=") + GetParam().remembered + "\n"); }
};

TEST_P(WindowPlaceTest, StartsThereOrAtTheFirstPlace) {
    const PlaceCase& c = GetParam();
    EXPECT_EQ(Form1->Left(), c.left);
    EXPECT_EQ(Form1->Top(), c.top);
    EXPECT_EQ(Form1->Width(), c.width);
    EXPECT_EQ(Form1->Height(), c.height);
    EXPECT_TRUE(dialogs.Records().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Places, WindowPlaceTest,
    ::testing::Values(PlaceCase{"Remembered", "700x520+20+30", 20, 30, 700, 520},
                      PlaceCase{"TooSmall", "300x200+20+30", 373, 235, 630, 501},
                      PlaceCase{"OffEveryScreen", "700x520+9000+9000", 373, 235, 630, 501},
                      PlaceCase{"NoPlace", "here", 373, 235, 630, 501},
                      PlaceCase{"LeftOfTheScreen", "700x520-30+10", -30, 10, 700, 520},
                      PlaceCase{"TooFewNumbers", "700x520+20", 373, 235, 630, 501}),
    [](const auto& Info) { return std::string(Info.param.name); });

using WindowPlaceMemoryTest = ModelWindowTest;

TEST_F(WindowPlaceMemoryTest, ClosingRemembersThePlaceAndTheNextStartTakesIt) {
    Form1->SetBounds(40, 50, 660, 540);
    Form1->Close();
    EXPECT_THAT(SettingsText(), ::testing::HasSubstr("window_place=660x540+40+50"));
    delete Form1;
    Form1 = nullptr;
    toolkit::Application.CreateForm(Form1);
    EXPECT_EQ(Form1->Width(), 660);
    EXPECT_EQ(Form1->Height(), 540);
    EXPECT_EQ(Form1->Left(), 40);
}

}  // namespace
}  // namespace velmaro::testing
