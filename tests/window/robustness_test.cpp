#include <gtest/gtest.h>

#include <QToolButton>
#include <random>

#include "calendar_unit.h"
#include "window_fixture.h"

namespace velmaro::testing {
namespace {

// Texts a person might type, or paste, into either edit.
const std::vector<std::string> Texts = {
    "", "0", "1", "12", "13", "14", "-1", "05", "2024", "-44", "0044", "30000", "35000", "-30000", "-35000",
    "327400", "327401", "-327290", "-327291", "2147483647", "2147483648", "-2147483648", "99999999999",
    "abc", "1e3", "$7E8", "0x10", " 7", "7 ", "+3", "--1", "년", "甲子", "１２", "3.5"};

// Random typing, stepping, clicking, pressing keys and resizing, many times
// over: the window never fails, never reports an error, and always shows a
// month it accepts in a client area of at least 478 x 400.
TEST_F(WindowTest, AnySequenceOfInputsLeavesTheWindowWorking) {
    std::mt19937 random(20240215);
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    for (int step = 0; step < 250; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        EnsureActive();
        switch (pick(8)) {
            case 0: Type(YearEdit, Texts[pick(static_cast<int>(Texts.size()))]); break;
            case 1: Type(MonthEdit, Texts[pick(static_cast<int>(Texts.size()))]); break;
            case 2: ClickArrow(pick(2) == 0 ? "up" : "down"); break;
            case 3:
                MonthEdit->SetFocus();
                QTest::keyClick(Native(*MonthEdit), pick(2) == 0 ? Qt::Key_Up : Qt::Key_Down);
                break;
            case 4: {
                const int n = 1 + pick(42);
                if (Cell(n)->Visible())
                    QTest::mouseClick(Native(*Cell(n)), Qt::LeftButton, {},
                                      QPoint(pick(Cell(n)->Width()), pick(Cell(n)->Height())));
                break;
            }
            case 5: Native(*Form1)->resize(pick(1000), pick(900)); break;
            case 6: QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); break;
            default: QTest::mouseClick(Native(*(pick(2) == 0 ? YearEdit : MonthEdit)), Qt::LeftButton); break;
        }
        ASSERT_GE(Form1->ClientWidth(), 478);
        ASSERT_GE(Form1->ClientHeight(), 400);
        ASSERT_EQ(EditEventCount, 3);
        ASSERT_FALSE(IgnoreEditEvents);
        ASSERT_GE(ShownMonth, 1);
        ASSERT_LE(ShownMonth, 12);
        ASSERT_GE(ShownYear, FirstAcceptedYear);
        ASSERT_LE(ShownYear, LastAcceptedYear);
        for (const auto& record : dialogs.Records()) ASSERT_NE(record.Kind, toolkit::mtError) << record.Text;
    }
}

}  // namespace
}  // namespace velmaro::testing
