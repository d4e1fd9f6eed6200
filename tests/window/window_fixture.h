// The real main window, built as the program builds it on a pinned date,
// shown and active, with every dialog answered and logged.
#pragma once

#include <gtest/gtest.h>

#include <QLabel>
#include <QPalette>
#include <QProgressBar>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "application.h"
#include "today_seam.h"
#include "month_sheet.h"
#include "pirella_f.h"
#include "toolkit_testing.h"

namespace velmaro::testing {

class WindowTest : public ::testing::Test {
protected:
    // February 2024: the 1st is a Thursday (cell 5), 29 days.
    static constexpr dates::CivilDate Today{2024, 2, 15};

    void SetUp() override {
        SetTodayForTesting(Today);
        toolkit::Application.CreateForm(Form1);
        ShowActive(*Form1);
    }

    void TearDown() override {
        delete Form1;
        Form1 = nullptr;
        SetTodayForTesting(std::nullopt);
    }

    // A person acts on the window once it is active again after a dialog.
    void EnsureActive() {
        if (!Native(*Form1)->isActiveWindow()) Activate(*Form1);
    }

    // A key pressed where the keyboard is: the widget with the focus, or the
    // window when nothing has it.
    void PressKey(Qt::Key Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier) {
        EnsureActive();
        QWidget* Target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : Native(*Form1);
        QTest::keyClick(Target, Key, Modifiers);
    }

    // The focus goes from the year edit to the month edit, as with the Tab key.
    void LeaveYearEdit() {
        EnsureActive();
        YearEdit->SetFocus();
        QTest::keyClick(Native(*YearEdit), Qt::Key_Tab);
    }

    // Replaces the text of an edit by typing, key by key; characters without
    // a key of their own come as the text of a key event.
    void Type(toolkit::TEdit* Edit, const std::string& Text) {
        EnsureActive();
        Edit->SetFocus();
        QWidget* widget = Native(*Edit);
        QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(widget, Qt::Key_Delete);
        for (const QChar character : QString::fromStdString(Text)) {
            if (character.unicode() < 0x80) {
                QTest::keyClick(widget, static_cast<char>(character.unicode()));
            } else {
                QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(character), Qt::NoModifier);
                QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(character), Qt::NoModifier);
            }
        }
    }

    // Asks for a month the way a person does: the year typed and left, then
    // the month typed.
    void GoTo(int32_t Year, int16_t Month) {
        YearEdit->SetText(std::to_string(Year));
        if (MonthEdit->Text() == std::to_string(Month)) {
            LeaveYearEdit();
        } else {
            MonthEdit->SetText(std::to_string(Month));
        }
        ASSERT_EQ(ShownYear, Year);
        ASSERT_EQ(ShownMonth, Month);
    }

    void ClickArrow(const char* Name) {
        EnsureActive();
        QTest::mouseClick(Native(*MonthUpDown)->findChild<QToolButton*>(Name), Qt::LeftButton);
    }

    toolkit::TPanel* Cell(int Number) const { return Form1->DayPanels[(Number - 1) / 7][(Number - 1) % 7]; }
    toolkit::TLabel* Line(int Number, int LineNumber) const {
        const std::vector<toolkit::TLabel*>& Labels = Form1->DayLabels[Number - 1];
        return static_cast<size_t>(LineNumber) <= Labels.size() ? Labels[LineNumber - 1] : nullptr;
    }

    // A point of a cell that no label covers: near its bottom left corner.
    QPoint FreeArea(int Number) const { return QPoint(3, Cell(Number)->Height() - 3); }

    void ClickCell(int Number) { QTest::mouseClick(Native(*Cell(Number)), Qt::LeftButton, {}, FreeArea(Number)); }

    QColor Colour(CellColor Color) const {
        switch (Color) {
            case CellColor::Red: return QColor(255, 0, 0);
            case CellColor::Blue: return QColor(0, 0, 255);
            case CellColor::Fuchsia: return QColor(255, 0, 255);
            case CellColor::Default: break;
        }
        return Native(*Form1)->palette().color(QPalette::WindowText);
    }

    // Every panel and label shows what the month-sheet layer computed. The
    // first drawing gives no labels to cells without a day.
    void ExpectSheet(const std::vector<SheetCell>& Cells, bool FirstDrawing) {
        ASSERT_EQ(Cells.size(), 42u);
        for (const SheetCell& Content : Cells) {
            SCOPED_TRACE("cell " + std::to_string(Content.Index));
            const toolkit::TPanel* Panel = Cell(Content.Index);
            EXPECT_EQ(Panel->Visible(), Content.Visible);
            EXPECT_EQ(Panel->Hint(), Content.Key);
            EXPECT_EQ(Panel->Caption(), Content.IsInfo ? "안내" : "");
            const bool Labelled = !Content.IsInfo && (!FirstDrawing || Content.Day != 0);
            EXPECT_EQ(Form1->DayLabels[Content.Index - 1].size(), Labelled ? Content.Lines.size() : 0u);
            for (int L = 1; L <= static_cast<int>(std::max<size_t>(4, Content.Lines.size())); ++L) {
                toolkit::TLabel* Label = Line(Content.Index, L);
                if (!Labelled) {
                    EXPECT_EQ(Label, nullptr);
                    continue;
                }
                ASSERT_NE(Label, nullptr);
                EXPECT_EQ(Label->Parent(), Panel);
                EXPECT_EQ(Label->Caption(), Content.Lines[L - 1].Text) << "line " << L;
                EXPECT_EQ(Native(*Label)->palette().color(QPalette::WindowText), Colour(Content.Lines[L - 1].Color))
                    << "line " << L;
            }
        }
    }

    std::vector<toolkit::TLabel*> AllLabels() const {
        std::vector<toolkit::TLabel*> labels;
        for (const auto& cell : Form1->DayLabels) labels.insert(labels.end(), cell.begin(), cell.end());
        return labels;
    }

    DialogLog dialogs;
};

// Watches the drawings of a window: the progress bars made, the positions
// each showed in turn, and the hint of the cell at each position.
class ProgressWatch : public QObject {
public:
    explicit ProgressWatch(TForm1* Form) : form_(Form) { Native(*Form)->installEventFilter(this); }

    std::vector<int> positions;
    std::vector<std::string> hintsAtPosition;  // the hint of the cell at that moment
    int bars = 0;

protected:
    bool eventFilter(QObject*, QEvent* Event) override {
        if (Event->type() != QEvent::ChildAdded) return false;
        auto* bar = qobject_cast<QProgressBar*>(static_cast<QChildEvent*>(Event)->child());
        if (bar == nullptr) return false;
        ++bars;
        connect(bar, &QProgressBar::valueChanged, this, [this](int value) {
            positions.push_back(value);
            hintsAtPosition.push_back(form_->DayPanels[(value - 1) / 7][(value - 1) % 7]->Hint());
        });
        return false;
    }

private:
    TForm1* form_;
};

}  // namespace velmaro::testing
