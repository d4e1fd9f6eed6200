// Go to date: the inputs resolve to a solar date or to one Korean message
// (a lunar date that does not exist says so in the words of velmaro-cli
// solar too); Ctrl+G and the window's menu open the dialog, Enter goes, the
// month is shown with the day framed, and bad input keeps the dialog open.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>

#include "go_to_dialog.h"
#include "lunar_dates.h"
#include "model_window_fixture.h"

namespace velmaro::testing {
namespace {

using ::testing::HasSubstr;

struct GoToCase {
    const char* name;
    ModelKind model;
    const char *year, *month, *day;
    bool lunar, leap;
    dates::CivilDate found;  // year 0: none
    const char* problem;     // the Korean message's start
    const char* words;       // the command line's words, for a lunar date that does not exist
};

class ResolveGoToTest : public ::testing::TestWithParam<GoToCase> {};

TEST_P(ResolveGoToTest, GivesTheDateOrOneMessage) {
    const GoToCase& c = GetParam();
    const CalendarModel& Model = ModelOfKind(c.model);
    const GoToAnswer Answer = ResolveGoTo(Model, c.year, c.month, c.day, c.lunar, c.leap);
    if (c.found.Year != 0) {
        ASSERT_TRUE(Answer.Day.has_value()) << Answer.Problem;
        EXPECT_EQ(*Answer.Day, c.found);
        EXPECT_EQ(Answer.Problem, "");
        return;
    }
    EXPECT_FALSE(Answer.Day.has_value());
    EXPECT_EQ(Answer.Problem.rfind(c.problem, 0), 0u) << Answer.Problem;
    if (*c.words != 0) {
        EXPECT_THAT(Answer.Problem, HasSubstr(std::string("\r(") + c.words + ")"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, ResolveGoToTest,
    ::testing::Values(
        GoToCase{"SolarLeapDay", ModelKind::Classic, "2024", "2", "29", false, false, {2024, 2, 29}, "", ""},
        GoToCase{"SolarNoLeapDay", ModelKind::Classic, "2023", "2", "29", false, false, {}, "2023년 2월은 1일부터 28일까지입니다", ""},
        GoToCase{"Month13", ModelKind::Classic, "2024", "13", "1", false, false, {}, "월은 1~12입니다", ""},
        GoToCase{"NotANumber", ModelKind::Classic, "이천", "1", "1", false, false, {}, "연, 월, 일을 숫자로", ""},
        GoToCase{"YearOutsidePrecise", ModelKind::Precise, "3000", "1", "1", false, false, {}, "정밀 계산의 연도는 -2999~2999입니다", ""},
        GoToCase{"YearOutsideClassic", ModelKind::Classic, "400000", "1", "1", false, false, {}, "기본 계산의 연도는 -327290~327400입니다", ""},
        // 윤2월 of 2023 began on 22 March; 설날 2024 was 10 February.
        GoToCase{"LunarLeapMonth", ModelKind::Precise, "2023", "2", "1", true, true, {2023, 3, 22}, "", ""},
        GoToCase{"LunarNewYear", ModelKind::Precise, "2024", "1", "1", true, false, {2024, 2, 10}, "", ""},
        GoToCase{"LunarNewYearClassic", ModelKind::Classic, "2024", "1", "1", true, false, {2024, 2, 10}, "", ""},
        GoToCase{"NoSuchLeapMonth", ModelKind::Precise, "2024", "2", "1", true, true, {}, "음력 2024년 윤2월은 없습니다",
                 "lunar year 2024 has no leap month 2"},
        GoToCase{"Day30OfASmallMonth", ModelKind::Precise, "2024", "1", "30", true, false, {},
                 "음력 2024년 1월은 29일까지 있는 작은달입니다",
                 "lunar date 2024-1-30 does not exist: month 1 of lunar year 2024 has only 29 days"},
        GoToCase{"LunarDay31", ModelKind::Precise, "2024", "1", "31", true, false, {}, "음력 날짜는 1일부터 30일까지입니다", ""},
        // The lunar year before the first: its last days are past the model's first year's start.
        GoToCase{"LunarBeforeTheYears", ModelKind::Precise, "-3000", "1", "1", true, false, {}, "음력 -3000년 1월 1일의 양력 날짜는",
                 "lunar date -3000-1-1 falls outside the precise model's years -2999 to 2999"}),
    [](const auto& Info) { return std::string(Info.param.name); });

TEST(ResolveGoToWords, AreTheCommandLinesForALunarDateThatDoesNotExist) {
    const CalendarModel& Model = PreciseModel();
    const LunarSearch Search = SearchLunarDate(Model, 2024, 2, 1, true);
    const GoToAnswer Answer = ResolveGoTo(Model, "2024", "2", "1", true, true);
    EXPECT_THAT(Answer.Problem, HasSubstr(LunarNotFoundText(Model, 2024, 2, 1, true, Search)));
}

class GoToDialogTest : public ModelWindowTest {
protected:
    void PressCtrlG() {
        PressKey(Qt::Key_G, Qt::ControlModifier);
        ASSERT_NE(GoToForm, nullptr);
        ASSERT_TRUE(Native(*GoToForm)->isVisible());
        Activate(*GoToForm);
    }
    void Fill(const char* Calendar, const std::string& Year, const std::string& Month, const std::string& Day, bool Leap) {
        GoToForm->CalendarBox->SetItemIndex(std::string(Calendar) == "음력" ? 1 : 0);
        GoToForm->CalendarBox->OnChange(GoToForm->CalendarBox);
        GoToForm->LeapBox->SetChecked(Leap);
        GoToForm->YearInput->SetText(Year);
        GoToForm->MonthInput->SetText(Month);
        GoToForm->DayInput->SetText(Day);
    }
    void TearDown() override {
        delete GoToForm;
        ModelWindowTest::TearDown();
    }
};

TEST_F(GoToDialogTest, CtrlGOpensOnTheMonthShownAndEnterGoesToALunarDate) {
    PressCtrlG();
    EXPECT_EQ(GoToForm->YearInput->Text(), "2024");
    EXPECT_EQ(GoToForm->MonthInput->Text(), "2");
    EXPECT_EQ(GoToForm->DayInput->Text(), "1");
    EXPECT_FALSE(GoToForm->LeapBox->Enabled()) << "no leap month for a solar date";
    Fill("음력", "2023", "2", "1", true);
    EXPECT_TRUE(GoToForm->LeapBox->Enabled());
    GoToForm->YearInput->SetFocus();
    QTest::keyClick(Native(*GoToForm->YearInput), Qt::Key_Return);
    EXPECT_FALSE(Native(*GoToForm)->isVisible());
    EXPECT_EQ(ShownYear, 2023);
    EXPECT_EQ(ShownMonth, 3);
    ASSERT_TRUE(Form1->FocusedDay().has_value());
    EXPECT_EQ(*Form1->FocusedDay(), (dates::CivilDate{2023, 3, 22}));
    EXPECT_TRUE(Cell(CellOfDate(Form1->Model(), 2023, 3, {2023, 3, 22}))->FocusFrame());
    EXPECT_THAT(dialogs.Records(), ::testing::IsEmpty());

    // Opened again, it starts on the framed day.
    PressCtrlG();
    EXPECT_EQ(GoToForm->DayInput->Text(), "22");
}

TEST_F(GoToDialogTest, BadInputWarnsAndTheDialogStays) {
    PressCtrlG();
    Fill("양력", "2024", "13", "1", false);
    GoToForm->GoButton->Click();
    ASSERT_EQ(dialogs.Records().size(), 1u);
    EXPECT_EQ(dialogs.Records()[0].Text, "월은 1~12입니다");
    EXPECT_EQ(dialogs.Records()[0].Kind, toolkit::mtWarning);
    EXPECT_TRUE(Native(*GoToForm)->isVisible());
    EXPECT_EQ(ShownYear, 2024);
    EXPECT_EQ(ShownMonth, 2);
    EXPECT_FALSE(Form1->FocusedDay().has_value());
}

TEST_F(GoToDialogTest, TheMenuOpensItAndEscapeClosesIt) {
    QMenu* Menu = toolkit::NativeMenu(*Form1->ModelMenu);
    ASSERT_EQ(Menu->actions().size(), 6);
    EXPECT_TRUE(Menu->actions()[2]->isSeparator());
    EXPECT_EQ(Menu->actions()[3]->text().toStdString(), GoToMenuCaption);
    Menu->actions()[3]->trigger();
    ASSERT_NE(GoToForm, nullptr);
    ASSERT_TRUE(Native(*GoToForm)->isVisible());
    Activate(*GoToForm);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(Native(*GoToForm)->isVisible());
    EXPECT_EQ(ShownMonth, 2);
}

}  // namespace
}  // namespace velmaro::testing
