// What a screen reader reads through Qt's accessibility interface: each
// day's cell names its date and weekday and describes what the cell shows;
// the edits name the year and the month.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleInterface>

#include "window_fixture.h"

namespace velmaro::testing {
namespace {

std::string Read(QWidget* Widget, QAccessible::Text Which) {
    QAccessibleInterface* Interface = QAccessible::queryAccessibleInterface(Widget);
    return Interface != nullptr ? Interface->text(Which).toStdString() : std::string("(none)");
}

using AccessibleTest = WindowTest;

TEST_F(AccessibleTest, CellsAndEditsHaveNamesAndDescriptions) {
    EXPECT_EQ(Read(Native(*YearEdit), QAccessible::Name), "년");
    EXPECT_EQ(Read(Native(*MonthEdit), QAccessible::Name), "월");
    // 10 February 2024, 설날: Saturday, cell 15.
    QWidget* Cell10 = Native(*Cell(CellOfDate(2024, 2, {2024, 2, 10})));
    EXPECT_EQ(Read(Cell10, QAccessible::Name), "2024년 2월 10일 토요일");
    std::string Expected;
    for (const toolkit::TLabel* Label : Form1->DayLabels[static_cast<size_t>(CellOfDate(2024, 2, {2024, 2, 10}) - 1)]) {
        if (Label->Caption().empty()) continue;
        Expected += (Expected.empty() ? "" : " · ") + Label->Caption();
    }
    EXPECT_EQ(Read(Cell10, QAccessible::Description), Expected);
    EXPECT_NE(Expected.find("1.1"), std::string::npos) << Expected;
    // A new month names its cells anew.
    GoTo(2025, 1);
    EXPECT_EQ(Read(Native(*Cell(CellOfDate(2025, 1, {2025, 1, 1}))), QAccessible::Name), "2025년 1월 1일 수요일");
}

}  // namespace
}  // namespace velmaro::testing
