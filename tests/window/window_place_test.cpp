// The window's size and place between runs: kept in the settings file when
// the window closes, given back at the next start, never on a place off
// every screen; a value that cannot be read is warned of and passed over.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "model_window_fixture.h"
#include "window_place.h"

namespace velmaro::testing {
namespace {

using ::testing::HasSubstr;

TEST(WindowPlaceText, ReadsOnlyFourNumbersInRange) {
    const struct {
        const char* Text;
        std::optional<WindowPlace> Place;
    } Cases[] = {
        {"373 235 630 501", WindowPlace{373, 235, 630, 501}},
        {"-1200 -20 700 560", WindowPlace{-1200, -20, 700, 560}},
        {"100000 -100000 100000 1", WindowPlace{100000, -100000, 100000, 1}},
        {"", std::nullopt},
        {"1 2 3", std::nullopt},
        {"1 2 3 4 5", std::nullopt},
        {"1 2 3 ", std::nullopt},
        {"a b c d", std::nullopt},
        {"1  2 3 4", std::nullopt},
        {"1,2,3,4", std::nullopt},
        {"-0 0 1 1", std::nullopt},
        {"010 0 1 1", std::nullopt},
        {"+1 2 3 4", std::nullopt},
        {"1 2 3 4\n", std::nullopt},
        {"1 2 0 4", std::nullopt},
        {"1 2 3 -4", std::nullopt},
        {"100001 2 3 4", std::nullopt},
        {"99999999999 2 3 4", std::nullopt},
    };
    for (const auto& Case : Cases) {
        EXPECT_EQ(ReadWindowPlace(Case.Text), Case.Place) << '"' << Case.Text << '"';
        if (Case.Place) {
            EXPECT_EQ(WindowPlaceText(*Case.Place), Case.Text);
        }
    }
}

struct StartCase {
    const char* Name;
    const char* Settings;
    WindowPlace Expected;
    const char* Warning;  // a part of the one warning, or none
};

void PrintTo(const StartCase& Case, std::ostream* Out) { *Out << Case.Name; }

class WindowPlaceStartTest : public ModelWindowTest, public ::testing::WithParamInterface<StartCase> {
protected:
    void BeforeTheWindow() override {
        if (GetParam().Settings != nullptr) PutSettings(GetParam().Settings);
    }
};

TEST_P(WindowPlaceStartTest, OpensWhereRemembered) {
    const StartCase& Case = GetParam();
    const WindowPlace Place{Form1->Left(), Form1->Top(), Form1->Width(), Form1->Height()};
    EXPECT_EQ(Place, Case.Expected) << WindowPlaceText(Place);
    if (Case.Warning == nullptr) {
        EXPECT_TRUE(dialogs.Texts().empty()) << dialogs.Texts().front();
    } else {
        ASSERT_EQ(dialogs.Texts().size(), 1u);
        EXPECT_THAT(dialogs.Texts()[0], HasSubstr(Case.Warning));
    }
}

constexpr WindowPlace FirstPlace{373, 235, 630, 501};

INSTANTIATE_TEST_SUITE_P(
    Settings, WindowPlaceStartTest,
    ::testing::Values(StartCase{"NoFile", nullptr, FirstPlace, nullptr},
                      StartCase{"Remembered", "[General]\nwindow=100 40 700 560\n", {100, 40, 700, 560}, nullptr},
                      StartCase{"WithTheModel", "[General]\nmodel=classic\nwindow=10 20 650 520\n", {10, 20, 650, 520}, nullptr},
                      // A screen no longer there: the size, not the place.
                      StartCase{"OffEveryScreen", "[General]\nwindow=-5000 -5000 700 560\n", {373, 235, 700, 560}, nullptr},
                      StartCase{"BelowTheScreen", "[General]\nwindow=100 5000 700 560\n", {373, 235, 700, 560}, nullptr},
                      // Too small a size is widened to the smallest sheet, as a resize is.
                      StartCase{"TooSmall", "[General]\nwindow=100 40 50 50\n", {100, 40, 486, 434}, nullptr},
                      StartCase{"Unreadable", "[General]\nwindow=big\n", FirstPlace, "window 값 \"big\"을(를) 읽을 수 없습니다"},
                      // A damaged file is warned of once, by the model's warning.
                      StartCase{"DamagedFile", "window=1 2 700 560\n[", FirstPlace, "설정 파일이 손상되었습니다"}),
    [](const ::testing::TestParamInfo<StartCase>& Info) { return std::string(Info.param.Name); });

class WindowPlaceTest : public ModelWindowTest {};

TEST_F(WindowPlaceTest, ClosingKeepsThePlaceForTheNextRun) {
    Form1->SetBounds(120, 60, 720, 540);
    Form1->Close();
    EXPECT_EQ(SettingsText(), "[General]\nwindow=120 60 720 540\n");
    Restart();
    EXPECT_EQ((WindowPlace{Form1->Left(), Form1->Top(), Form1->Width(), Form1->Height()}), (WindowPlace{120, 60, 720, 540}));
    // The model's choice and the place live side by side.
    ClickPreciseItem();
    Form1->Close();
    EXPECT_EQ(SettingsText(), "[General]\nmodel=precise\nwindow=120 60 720 540\n");
    EXPECT_TRUE(dialogs.Texts().empty());
}

class DamagedPlaceFileTest : public ModelWindowTest {
protected:
    void BeforeTheWindow() override { PutSettings("model=precise\n["); }
};

// As with the model, a damaged file is left as it is until the model is chosen.
TEST_F(DamagedPlaceFileTest, IsLeftAloneOnClosing) {
    Form1->SetBounds(120, 60, 720, 540);
    Form1->Close();
    EXPECT_EQ(SettingsText(), "model=precise\n[");
}

}  // namespace
}  // namespace velmaro::testing
