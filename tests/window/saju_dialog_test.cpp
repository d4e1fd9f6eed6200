// The four-pillars dialog: a right click on a day cell offers it, it opens
// for that date, recomputes on every input and remembers the inputs.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>

#include "private_directory.h"
#include "saju_dialog.h"
#include "window_fixture.h"

namespace velmaro::testing {
namespace {

class SajuDialogTest : public WindowTest {
protected:
    // A right click on a cell and the menu's one item.
    void OpenFromCell(int Number) {
        QWidget* cell = Native(*Cell(Number));
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(3, 3), cell->mapToGlobal(QPoint(3, 3)));
        QApplication::sendEvent(cell, &click);
        QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu->actions().size(), 1);
        EXPECT_EQ(menu->actions()[0]->text().toStdString(), SajuMenuCaption);
        menu->close();
        Form1->SajuMenu->Items(0)->Click();
        ASSERT_NE(SajuForm, nullptr);
    }
};

TEST_F(SajuDialogTest, ARightClickOnADayOpensTheChartOfThatDay) {
    OpenFromCell(5 + 3);  // 4 February 2024: 입춘 at 17:27
    EXPECT_EQ(SajuForm->Caption().rfind("사주", 0), 0u) << SajuForm->Caption();
    EXPECT_NE(SajuForm->Caption().find("2024-02-04"), std::string::npos);
    EXPECT_TRUE(SajuForm->Visible());
    SajuForm->TimeEdit->SetText("17:20");
    EXPECT_EQ(SajuForm->StemPanels[3]->Caption(), "癸 계");  // 癸卯 year before 입춘
    EXPECT_NE(SajuForm->WarningsLabel->Caption().find("입춘"), std::string::npos);
    SajuForm->TimeEdit->SetText("17:40");
    EXPECT_EQ(SajuForm->StemPanels[3]->Caption(), "甲 갑");  // 甲辰 after it
    SajuForm->TimeEdit->SetText("25:00");
    EXPECT_NE(SajuForm->WarningsLabel->Caption().find("없는 시각"), std::string::npos);
    EXPECT_EQ(SajuForm->StemPanels[3]->Caption(), "");
}

TEST_F(SajuDialogTest, TimesAreReadAsTheCommandLineReadsThemAndRefusedInKorean) {
    OpenFromCell(5 + 3);
    struct Case {
        const char* Text;
        const char* Words;  // of the message; nullptr: a chart
    } cases[] = {
        {"7:05", nullptr}, {"07:05", nullptr}, {"0:00", nullptr}, {"23:59", nullptr},
        {"7:5", "시:분"},  {"07:5", "시:분"},  {"7", "시:분"},     {" 7:05", "시:분"},  {"007:05", "시:분"},
        {"24:00", "없는 시각"}, {"23:60", "없는 시각"}, {"99:99", "없는 시각"},
    };
    for (const Case& c : cases) {
        SajuForm->TimeEdit->SetText(c.Text);
        const std::string shown = SajuForm->WarningsLabel->Caption();
        if (c.Words == nullptr) {
            EXPECT_NE(SajuForm->StemPanels[3]->Caption(), "") << c.Text << ": " << shown;
            continue;
        }
        EXPECT_EQ(SajuForm->StemPanels[3]->Caption(), "") << c.Text;
        EXPECT_NE(shown.find(c.Words), std::string::npos) << c.Text << ": " << shown;
        EXPECT_EQ(shown.find("does not exist"), std::string::npos) << c.Text << ": " << shown;
    }
}

TEST_F(SajuDialogTest, ALongMessageIsWrappedInsideTheDialog) {
    OpenFromCell(5 + 3);
    QWidget* label = Native(*SajuForm->WarningsLabel);
    QWidget* dialog = Native(*SajuForm);
    SajuForm->TimeEdit->SetText("17:20");  // the warning of 입춘 is longer than a line
    ASSERT_NE(SajuForm->WarningsLabel->Caption().find("입춘"), std::string::npos);
    EXPECT_LE(label->x() + label->width(), dialog->width());
    EXPECT_GE(label->height(), 2 * label->fontMetrics().lineSpacing());
    std::string message;
    for (int i = 0; i < 40; ++i) message += "the ephemeris file cannot be read ";
    SajuForm->WarningsLabel->SetCaption(message);
    EXPECT_LE(label->x() + label->width(), dialog->width());
    EXPECT_GE(label->height(), 5 * label->fontMetrics().lineSpacing());
}

TEST_F(SajuDialogTest, TheInputsAreRememberedForTheNextDialog) {
    OpenFromCell(5 + 14);
    SajuForm->TimeEdit->SetText("06:15");
    SajuForm->ClockBox->SetItemIndex(2);
    SajuForm->SexBox->SetItemIndex(1);
    SajuForm->SexBox->OnChange(SajuForm->SexBox);
    delete SajuForm;
    OpenFromCell(5 + 15);
    EXPECT_EQ(SajuForm->TimeEdit->Text(), "06:15");
    EXPECT_EQ(SajuForm->SexBox->ItemIndex(), 1);
    EXPECT_EQ(SajuForm->ClockBox->ItemIndex(), 2);
}

TEST_F(SajuDialogTest, ADamagedTimeZoneDatabaseIsSaidInTheDialogAndTheWindowStays) {
    // A private database whose Asia/Seoul is zero-filled, through TZDIR.
    const PrivateDirectory database;
    const std::string& dir = database.Path();
    std::filesystem::create_directories(dir + "/Asia");
    std::ofstream(dir + "/Asia/Seoul", std::ios::binary) << std::string(2000, '\0');
    std::ofstream(dir + "/tzdata.zi") << "Z Asia/Seoul 9 - KST\n";
    ::setenv("TZDIR", dir.c_str(), 1);
    OpenFromCell(5 + 14);
    SajuForm->TimeEdit->SetText("10:00");
    ::unsetenv("TZDIR");
    EXPECT_EQ(SajuForm->WarningsLabel->Caption().rfind("시간대 자료(tzdata)를 읽을 수 없어", 0), 0u)
        << SajuForm->WarningsLabel->Caption();
    EXPECT_EQ(SajuForm->StemPanels[3]->Caption(), "");
    EXPECT_TRUE(Form1->Visible());
    SajuForm->TimeEdit->SetText("10:01");  // the real database again
    EXPECT_NE(SajuForm->StemPanels[3]->Caption(), "");
}

TEST_F(SajuDialogTest, TheInformationCellOffersNoChart) {
    EXPECT_EQ(Cell(42)->PopupMenu(), nullptr);
    EXPECT_EQ(Cell(19)->PopupMenu(), Form1->SajuMenu);
}

}  // namespace
}  // namespace velmaro::testing
