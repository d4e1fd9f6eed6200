// Page Up and Page Down step the month, with Ctrl the year, Home goes to
// today's month, whichever control has the focus; each writes the edits and
// lets Edit1Enter check, step and draw, as typing does.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QChildEvent>
#include <QProgressBar>

#include "model_window_fixture.h"

namespace velmaro::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Compared whole, so the dialog's text has to match it to the character.
constexpr const char* YearWarning = "년의 범위는 -20000~20000입니다";

// Scoped, because YearEdit and MonthEdit are also the names of the window's controls.
enum class Focus { YearEdit, MonthEdit, Nothing };

struct KeyStep {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* name;
    int32_t fromYear;
    int16_t fromMonth;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int32_t toYear;
    int16_t toMonth;
};

// Pairs each step with each place of the focus, so a key that works only while one of the edits
// has the focus fails here.
class KeyStepTest : public ModelWindowTest, public ::testing::WithParamInterface<std::tuple<KeyStep, Focus>> {
protected:
    void Press(Qt::Key Key, Qt::KeyboardModifiers Modifiers) {
        // Qt reports a focus widget only for an active window; without this the calls below could
        // leave it null and the key would go to the form in all three cases.
        EnsureActive();
        switch (std::get<Focus>(GetParam())) {
            case Focus::YearEdit: YearEdit->SetFocus(); break;
            case Focus::MonthEdit: MonthEdit->SetFocus(); break;
            case Focus::Nothing:
                if (QApplication::focusWidget() != nullptr) QApplication::focusWidget()->clearFocus();
                break;
        }
        // The key goes where a real keyboard would send it: to the control with the focus, or to
        // the form when there is none.
        QWidget* Target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : Native(*Form1);
        QTest::keyClick(Target, Key, Modifiers);
    }
};

TEST_P(KeyStepTest, DrawsTheMonthTheKeyStepsTo) {
    const KeyStep& s = std::get<KeyStep>(GetParam());
    GoTo(s.fromYear, s.fromMonth);
    Press(s.key, s.modifiers);
    EXPECT_EQ(ShownYear, s.toYear);
    EXPECT_EQ(ShownMonth, s.toMonth);
    EXPECT_EQ(YearEdit->Text(), std::to_string(s.toYear));
    EXPECT_EQ(MonthEdit->Text(), std::to_string(s.toMonth));
    // The up-down keeps a position of its own beside the edit's text, and a key has to move both.
    EXPECT_EQ(MonthUpDown->Position(), s.toMonth);
    // Three steps end where they began: HomeInTodaysMonth and the Ctrl steps held at 30000 and
    // -30000. The sheet is not compared for them.
    if (s.toYear != s.fromYear || s.toMonth != s.fromMonth) ExpectModelSheet(ClassicModel());
    EXPECT_THAT(dialogs.Records(), IsEmpty());
    EXPECT_EQ(EditEventCount, 3);
}

// Fifteen steps with three places of the focus make 45 tests. The Home cases rely on the fixture's
// today lying in February 2024. A limit on the year does not stop the month: Page Down from
// December 30000 carries to January, the year 30001 is held at 30000, and January 30000 is drawn.
// The limit also pulls back a year already beyond it when stepping up, 100000 to 30000, but
// stepping down from there goes to 99999.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyStepTest,
    ::testing::Combine(
        ::testing::Values(KeyStep{"PageDown", 2024, 5, Qt::Key_PageDown, Qt::NoModifier, 2024, 6},
                          KeyStep{"PageUp", 2024, 5, Qt::Key_PageUp, Qt::NoModifier, 2024, 4},
                          KeyStep{"PageDownIntoNextYear", 2024, 12, Qt::Key_PageDown, Qt::NoModifier, 2025, 1},
                          KeyStep{"PageUpIntoYearBefore", 2024, 1, Qt::Key_PageUp, Qt::NoModifier, 2023, 12},
                          KeyStep{"CtrlPageDown", 2024, 5, Qt::Key_PageDown, Qt::ControlModifier, 2025, 5},
                          KeyStep{"CtrlPageUp", 2024, 5, Qt::Key_PageUp, Qt::ControlModifier, 2023, 5},
                          KeyStep{"CtrlPageUpIntoYear0", 1, 3, Qt::Key_PageUp, Qt::ControlModifier, 0, 3},
                          KeyStep{"Home", 1990, 7, Qt::Key_Home, Qt::NoModifier, 2024, 2},
                          KeyStep{"HomeInTodaysMonthOfAnotherYear", 1990, 2, Qt::Key_Home, Qt::NoModifier, 2024, 2},
                          KeyStep{"HomeInTodaysMonth", 2024, 2, Qt::Key_Home, Qt::NoModifier, 2024, 2},
                          // the stepped years end at 30000 and -30000, as the up-down's steps do
                          KeyStep{"CtrlPageDownAt30000", 30000, 5, Qt::Key_PageDown, Qt::ControlModifier, 30000, 5},
                          KeyStep{"CtrlPageUpAtMinus30000", -30000, 5, Qt::Key_PageUp, Qt::ControlModifier, -30000, 5},
                          KeyStep{"PageDownAt30000", 30000, 12, Qt::Key_PageDown, Qt::NoModifier, 30000, 1},
                          KeyStep{"CtrlPageDownFarAway", 100000, 5, Qt::Key_PageDown, Qt::ControlModifier, 30000, 5},
                          KeyStep{"CtrlPageUpFarAway", 100000, 5, Qt::Key_PageUp, Qt::ControlModifier, 99999, 5}),
        ::testing::Values(Focus::YearEdit, Focus::MonthEdit, Focus::Nothing)),
    [](const ::testing::TestParamInfo<std::tuple<KeyStep, Focus>>& info) {
        // The focus goes into the name because the three tests of one step would otherwise share
        // it, and names in a suite must differ; PageDown becomes PageDown_InYear and so on.
        const Focus f = std::get<Focus>(info.param);
        return std::string(std::get<KeyStep>(info.param).name) +
               (f == Focus::YearEdit ? "_InYear" : f == Focus::MonthEdit ? "_InMonth" : "_NoFocus");
    });

using KeyTest = ModelWindowTest;

// Other keys and other modifiers reach the edit as before.
TEST_F(KeyTest, OtherKeysAndModifiersGoToTheEdit) {
    YearEdit->SetFocus();
    // End puts the cursor behind the text, so that Shift+Home selects all of it wherever the
    // cursor stood before.
    QTest::keyClick(Native(*YearEdit), Qt::Key_End);
    QTest::keyClick(Native(*YearEdit), Qt::Key_Home, Qt::ShiftModifier);
    EXPECT_EQ(YearEdit->SelText(), "2024") << "Shift+Home selects in the edit";
    // The modifiers have to match exactly: Ctrl+Shift+Page Up is not taken for Ctrl+Page Up, nor
    // Alt or Shift with Page Down for the plain key.
    QTest::keyClick(Native(*YearEdit), Qt::Key_PageDown, Qt::AltModifier);
    QTest::keyClick(Native(*YearEdit), Qt::Key_PageDown, Qt::ShiftModifier);
    QTest::keyClick(Native(*YearEdit), Qt::Key_PageUp, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(ShownYear, 2024);
    EXPECT_EQ(ShownMonth, 2);
    EXPECT_THAT(dialogs.Records(), IsEmpty());
}

// A year typed and not yet left is the year the keys step from.
TEST_F(KeyTest, AYearTypedAndNotLeftIsSteppedFrom) {
    // No Tab follows the typing, so ShownYear is still 2024 when the key comes. March 2030 shows
    // that the step starts from the edit's text; starting from the year on display would give
    // March 2024.
    Type(YearEdit, "2030");
    QTest::keyClick(Native(*YearEdit), Qt::Key_PageDown);
    EXPECT_EQ(ShownYear, 2030);
    EXPECT_EQ(ShownMonth, 3);
    Type(YearEdit, "1999");
    // Again from the text: 1999 gives 1998, where the year on display, 2030, would give 2029.
    QTest::keyClick(Native(*YearEdit), Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(ShownYear, 1998);
    EXPECT_EQ(ShownMonth, 3);
}

// Holds input only, since each refused year must lead to the same outcome.
struct BadYear {
    const char* name;
    const char* text;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

class BadYearKeyTest : public ModelWindowTest, public ::testing::WithParamInterface<BadYear> {};

// A year the window refuses, in the year edit when a key is pressed, is
// warned of as on leaving the edit: the shown year comes back and the month
// on display stays.
TEST_P(BadYearKeyTest, IsWarnedOfAndTheMonthStays) {
    Type(YearEdit, GetParam().text);
    QTest::keyClick(Native(*YearEdit), GetParam().key, GetParam().modifiers);
    // The year is refused before it is stepped. If the step came first, Ctrl+Page Down could bring
    // 400000 down to 30000, as it does 100000, and no warning would appear. A single element also
    // rules out a second warning.
    EXPECT_THAT(dialogs.Texts(), ElementsAre(YearWarning));
    EXPECT_EQ(YearEdit->Text(), "2024");
    EXPECT_EQ(ShownYear, 2024);
    EXPECT_EQ(ShownMonth, 2);
    EXPECT_EQ(EditEventCount, 3);
}

INSTANTIATE_TEST_SUITE_P(Keys, BadYearKeyTest,
                         ::testing::Values(BadYear{"PageDown", "400000", Qt::Key_PageDown, Qt::NoModifier},
                                           BadYear{"PageUp", "-400000", Qt::Key_PageUp, Qt::NoModifier},
                                           BadYear{"CtrlPageDown", "400000", Qt::Key_PageDown, Qt::ControlModifier},
                                           BadYear{"CtrlPageUp", "-327291", Qt::Key_PageUp, Qt::ControlModifier},
                                           BadYear{"CtrlPageDownBelow", "-400000", Qt::Key_PageDown,
                                                   Qt::ControlModifier}),
                         [](const ::testing::TestParamInfo<BadYear>& info) { return info.param.name; });

struct EnterCase {
    const char* name;
    bool inYearEdit;  // else the month edit
    const char* text;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int32_t toYear;
    int16_t toMonth;
    // Also picks the checks: with 0 the new month must be drawn, otherwise the old year must
    // return.
    int warnings;
};

class EnterKeyTest : public ModelWindowTest, public ::testing::WithParamInterface<EnterCase> {};

// Enter, or the keypad's, confirms what is typed in an edit as leaving the
// edit does: the month asked for is drawn at once and the focus stays.
TEST_P(EnterKeyTest, ConfirmsTheEdit) {
    const EnterCase& c = GetParam();
    toolkit::TEdit* Edit = c.inYearEdit ? YearEdit : MonthEdit;
    Type(Edit, c.text);
    QTest::keyClick(Native(*Edit), c.key, c.modifiers);
    EXPECT_EQ(ShownYear, c.toYear);
    EXPECT_EQ(ShownMonth, c.toMonth);
    EXPECT_EQ(static_cast<int>(dialogs.Records().size()), c.warnings);
    if (c.warnings == 0) {
        // Both texts are compared, since confirming one edit can rewrite the other: 13 in the
        // month edit becomes month 1 and turns the year from 2024 to 2025.
        EXPECT_EQ(YearEdit->Text(), std::to_string(c.toYear));
        EXPECT_EQ(MonthEdit->Text(), std::to_string(c.toMonth));
        ExpectModelSheet(ClassicModel());
        EXPECT_TRUE(Edit->Focused()) << "the focus stays in the edit";
    } else {
        EXPECT_EQ(YearEdit->Text(), "2024") << "the shown year comes back, as on leaving the edit";
    }
    EXPECT_EQ(EditEventCount, 3);
}

// The keypad's Enter is a key of its own in Qt and arrives with KeypadModifier, so a test for no
// modifiers at all would miss it. Both keys are tried in both edits.
INSTANTIATE_TEST_SUITE_P(
    Keys, EnterKeyTest,
    ::testing::Values(EnterCase{"ReturnInYear", true, "2016", Qt::Key_Return, Qt::NoModifier, 2016, 2, 0},
                      EnterCase{"KeypadEnterInYear", true, "1990", Qt::Key_Enter, Qt::KeypadModifier, 1990, 2, 0},
                      EnterCase{"ReturnInYearFarAway", true, "-44", Qt::Key_Return, Qt::NoModifier, -44, 2, 0},
                      EnterCase{"ReturnInMonth", false, "7", Qt::Key_Return, Qt::NoModifier, 2024, 7, 0},
                      EnterCase{"KeypadEnterInMonth", false, "13", Qt::Key_Enter, Qt::KeypadModifier, 2025, 1, 0},
                      EnterCase{"ReturnWithABadYear", true, "400000", Qt::Key_Return, Qt::NoModifier, 2024, 2, 1}),
    [](const ::testing::TestParamInfo<EnterCase>& info) { return info.param.name; });

// Unlike the keypad's modifier, Ctrl keeps Return from confirming: the typed year stays in the
// edit, neither drawn nor put back.
TEST_F(KeyTest, EnterWithAModifierIsTheEdits) {
    Type(YearEdit, "2016");
    QTest::keyClick(Native(*YearEdit), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(ShownYear, 2024);
    EXPECT_EQ(YearEdit->Text(), "2016");
}

TEST_F(KeyTest, HomeOverwritesABadYearWithoutAWarning) {
    // Moves away from today's month first; from February 2024 the checks on the shown month would
    // pass even if Home did nothing.
    GoTo(1990, 7);
    Type(YearEdit, "400000");
    QTest::keyClick(Native(*YearEdit), Qt::Key_Home);
    EXPECT_THAT(dialogs.Records(), IsEmpty());
    EXPECT_EQ(ShownYear, 2024);
    EXPECT_EQ(ShownMonth, 2);
}

// An empty year edit asks for nothing, as when it is left: Page Down draws
// nothing; Ctrl+Page Down steps from the year on display.
TEST_F(KeyTest, AnEmptyYearEdit) {
    Type(YearEdit, "");
    // The key writes the stepped month into its edit, but with no year to go with it nothing is
    // drawn, so text and display differ for now.
    QTest::keyClick(Native(*YearEdit), Qt::Key_PageDown);
    EXPECT_EQ(ShownMonth, 2);
    EXPECT_EQ(MonthEdit->Text(), "3");
    // The year comes from the display, 2024 + 1, and the month from the edit, where the key before
    // left 3; together they give March 2025.
    QTest::keyClick(Native(*YearEdit), Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(ShownYear, 2025);
    EXPECT_EQ(ShownMonth, 3);
    EXPECT_THAT(dialogs.Records(), IsEmpty());
}

TEST_F(KeyTest, AKeyDrawingShowsTheProgressBar) {
    // Must be in place before the key is pressed, because the bar is gone again once the drawing
    // ends.
    ProgressWatch watch(Form1);
    MonthEdit->SetFocus();
    QTest::keyClick(Native(*MonthEdit), Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(ShownYear, 2025);
    EXPECT_EQ(watch.bars, 1);
    // One position for each of the 42 cells, from 1 to 42 in order, with none skipped or repeated.
    std::vector<int> Expected(42);
    for (int i = 0; i < 42; ++i) Expected[i] = i + 1;
    EXPECT_EQ(watch.positions, Expected);
    EXPECT_TRUE(Native(*Form1)->findChildren<QProgressBar*>().isEmpty());
}

TEST_F(KeyTest, KeysDrawInThePreciseModelToo) {
    ClickPreciseItem();
    MonthEdit->SetFocus();
    // Ctrl+Page Down leads from February 2024 to February 2025, and Page Up from there to January
    // 2025. Comparing with PreciseModel shows that the keys keep the chosen model rather than fall
    // back to the classic one.
    QTest::keyClick(Native(*MonthEdit), Qt::Key_PageDown, Qt::ControlModifier);
    QTest::keyClick(Native(*MonthEdit), Qt::Key_PageUp);
    EXPECT_EQ(ShownYear, 2025);
    EXPECT_EQ(ShownMonth, 1);
    ExpectModelSheet(PreciseModel());
    QTest::keyClick(Native(*MonthEdit), Qt::Key_Home);
    EXPECT_EQ(ShownYear, 2024);
    ExpectModelSheet(PreciseModel());
}

// A key pressed while a dialog is open is the dialog's.
TEST_F(KeyTest, KeysInADialogAreNotTheWindows) {
    std::vector<int64_t> Months;
    // Called while the dialog is open, which is the only time a key can be sent to it; the month
    // is noted right after the key, before the dialog closes.
    toolkit::SetDialogAnswerer([&](const toolkit::DialogRecord&) {
        QTest::keyClick(QApplication::activeModalWidget(), Qt::Key_PageDown);
        Months.push_back(ShownMonth);
    });
    ClickCell(19);
    // The answerer holds a reference to Months, so it is taken out before that vector goes out of
    // scope.
    toolkit::SetDialogAnswerer(nullptr);
    // Exactly one entry also proves that the click opened a dialog; without this check the test
    // would pass if none had appeared.
    EXPECT_THAT(Months, ElementsAre(2));
    EXPECT_EQ(ShownMonth, 2);
}

}  // namespace
}  // namespace velmaro::testing
