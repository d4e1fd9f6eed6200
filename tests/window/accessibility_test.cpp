// What a screen reader finds in the window, read back through Qt's
// accessibility interface as an assistive program reads it: every day cell
// names its date and describes its lunar date, day name and marks; the edits
// and the dialogs say what they are.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAccessible>
#include <string>
#include <vector>

#include "cell_words.h"
#include "saju_dialog.h"
#include "window_fixture.h"

namespace velmaro::testing {
namespace {

using ::testing::HasSubstr;

QAccessibleInterface* AccessibleOf(const toolkit::TControl& Control) {
    return QAccessible::queryAccessibleInterface(Native(Control));
}

std::string Said(QAccessibleInterface* Accessible, QAccessible::Text Kind) {
    return Accessible != nullptr ? Accessible->text(Kind).toStdString() : "(no accessible interface)";
}

class AccessibleWindowTest : public WindowTest {
protected:
    // Every cell of the sheet on display says what the sheet's words for it are.
    void ExpectCellsSay(const std::vector<SheetCell>& Cells) {
        for (const SheetCell& Content : Cells) {
            if (!Content.Visible) continue;
            SCOPED_TRACE("cell " + std::to_string(Content.Index));
            QAccessibleInterface* Accessible = AccessibleOf(*Cell(Content.Index));
            ASSERT_NE(Accessible, nullptr);
            EXPECT_EQ(Accessible->role(), QAccessible::Cell);
            const CellWords Words = WordsOfCell(Content);
            EXPECT_EQ(Said(Accessible, QAccessible::Name), Words.Name);
            EXPECT_EQ(Said(Accessible, QAccessible::Description), Words.Description);
        }
    }
};

TEST_F(AccessibleWindowTest, EveryCellNamesItsDateAndDescribesItsDay) {
    ExpectCellsSay(ComputeFirstDrawing(2024, 2));
    // The 10th, the lunar new year, a new moon (cell 5 is the 1st).
    QAccessibleInterface* NewYear = AccessibleOf(*Cell(5 + 9));
    EXPECT_EQ(Said(NewYear, QAccessible::Name), "2024년 2월 10일 토요일");
    EXPECT_EQ(Said(NewYear, QAccessible::Description), "음력 1월 1일, 甲辰일, 합삭");
    EXPECT_EQ(Said(AccessibleOf(*Cell(42)), QAccessible::Name), "안내");
}

TEST_F(AccessibleWindowTest, TheWordsFollowTheMonthShownAndTheModel) {
    GoTo(2025, 3);
    ExpectCellsSay(ComputeMonthSheet(2025, 3));
    Form1->SetModel(PreciseModel());
    GoTo(2024, 2);
    ExpectCellsSay(ComputeMonthSheet(PreciseModel(), 2024, 2));
    EXPECT_EQ(Said(AccessibleOf(*Cell(5 + 9)), QAccessible::Description), "음력 1월 1일, 甲辰일, 공휴일 설날, 합삭");
    // 14 March 2025 (cell 7 is the 1st): a total lunar eclipse at the full moon.
    GoTo(2025, 3);
    EXPECT_EQ(Said(AccessibleOf(*Cell(7 + 13)), QAccessible::Description), "음력 2월 15일, 壬午일, 망, 월식");
}

// Today's cell is the selected one; the frame and the state move together.
TEST_F(AccessibleWindowTest, TodaysCellIsTheSelectedOne) {
    for (int Number = 1; Number <= SheetCellCount; ++Number) {
        EXPECT_EQ(AccessibleOf(*Cell(Number))->state().selected, Number == 5 + 14) << "cell " << Number;
    }
    GoTo(2024, 3);
    for (int Number = 1; Number <= SheetCellCount; ++Number) {
        EXPECT_FALSE(AccessibleOf(*Cell(Number))->state().selected) << "cell " << Number;
    }
}

TEST_F(AccessibleWindowTest, TheEditsSayWhatTheyHold) {
    struct Case {
        const toolkit::TControl* Control;
        const char* Name;
        const char* Description;
    };
    for (const Case& C : {Case{YearEdit, "년", "보여 줄 달의 해"}, Case{MonthEdit, "월", "보여 줄 달, 1~12"},
                          Case{MonthUpDown, "월 바꾸기", "앞 달과 다음 달"}}) {
        QAccessibleInterface* Accessible = AccessibleOf(*C.Control);
        ASSERT_NE(Accessible, nullptr) << C.Name;
        EXPECT_EQ(Said(Accessible, QAccessible::Name), C.Name);
        EXPECT_THAT(Said(Accessible, QAccessible::Description), HasSubstr(C.Description));
    }
    EXPECT_EQ(AccessibleOf(*YearEdit)->role(), QAccessible::EditableText);
    EXPECT_EQ(AccessibleOf(*MonthEdit)->role(), QAccessible::EditableText);
    // The edit's value is its text; the up-down's arrows are buttons that say what they do.
    EXPECT_EQ(Said(AccessibleOf(*YearEdit), QAccessible::Value), "2024");
    QAccessibleInterface* UpDown = AccessibleOf(*MonthUpDown);
    std::vector<std::string> Arrows;
    for (int Child = 0; Child < UpDown->childCount(); ++Child) {
        EXPECT_EQ(UpDown->child(Child)->role(), QAccessible::PushButton);
        Arrows.push_back(Said(UpDown->child(Child), QAccessible::Name));
    }
    EXPECT_THAT(Arrows, ::testing::UnorderedElementsAre("하나 늘리기", "하나 줄이기"));
    EXPECT_EQ(Said(AccessibleOf(*Form1), QAccessible::Name), Form1->Caption());
}

// A day's details, a warning: the dialog is named by its title and
// described by its whole text.
TEST_F(AccessibleWindowTest, TheDialogsAreNamedAndDescribed) {
    ClickCell(5 + 14);
    GoTo(2024, 2);
    Type(MonthEdit, "14");
    ASSERT_EQ(dialogs.Records().size(), 2u);
    for (const toolkit::DialogRecord& Record : dialogs.Records()) {
        SCOPED_TRACE(Record.Text);
        EXPECT_TRUE(Record.AccessibleAsDialog);
        EXPECT_EQ(Record.AccessibleName, Record.Title);
        EXPECT_EQ(Record.AccessibleDescription, Record.ShownText);
    }
    EXPECT_THAT(dialogs.Records()[0].AccessibleDescription, HasSubstr("양력 2024년 2월 15일 목요일"));
    EXPECT_THAT(dialogs.Records()[1].AccessibleDescription, HasSubstr("월의 범위는 1~12입니다"));
}

}  // namespace
}  // namespace velmaro::testing
