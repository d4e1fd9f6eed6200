// The main window: a year input, a month input with its up-down, and the
// month sheet of 42 cells (six weeks, Sunday first; cell 42 opens the
// information text). Everything it shows comes from the month-sheet layer.
#pragma once

#include <array>
#include <cstdint>

#include "com_ctrls.h"
#include "ext_ctrls.h"
#include "forms.h"
#include "month_sheet.h"
#include "std_ctrls.h"

namespace velmaro {

class TForm1 : public toolkit::TForm {
public:
    // Applies the window's own settings: place, size, caption, colour, font
    // and the construction and resize handlers. The controls come with
    // FormCreate.
    explicit TForm1(toolkit::TComponent* Owner);

    void FormCreate(toolkit::TObject* Sender);
    void FormResize(toolkit::TObject* Sender);
    void Panel1Click(toolkit::TObject* Sender);
    void Edit1Enter(toolkit::TObject* Sender);

    // The cells, [row 0..5][column 0..6] with column 0 Sunday; cell number n
    // (1..42) is row * 7 + column + 1. Panels live as long as the window.
    std::array<std::array<toolkit::TPanel*, 7>, 6> DayPanels{};
    // The four text lines of cell n at [n - 1][line - 1]; replaced at every
    // drawing, never filled for the information cell.
    std::array<std::array<toolkit::TLabel*, 4>, SheetCellCount> DayLabels{};

    // Where Edit1Enter's sheets come from: the month-sheet layer, or in
    // tests a source that fails part way.
    using MonthSheetSource = void (*)(int32_t Year, int16_t Month, const SheetCellSink& Sink);
    MonthSheetSource SheetSource = &ComputeMonthSheet;

private:
    void DrawFirstSheet(int64_t Year, int64_t Month);
    void ShowMonthSheet(int64_t Year, int64_t Month);
    toolkit::TPanel* CellPanel(int Cell) const;
    void PlaceDayPanel(toolkit::TPanel* Panel, int64_t Row, int64_t Column);
    void PutDayLabels(const SheetCell& Content, toolkit::TPanel* Panel);
};

// The window unit's variables, zero until FormCreate gives them their values.
extern TForm1* Form1;
extern toolkit::TEdit* YearEdit;
extern toolkit::TEdit* MonthEdit;
extern toolkit::TUpDown* MonthUpDown;
extern toolkit::TLabel* YearLabel;
extern toolkit::TLabel* MonthLabel;
// Calls of Edit1Enter so far, held at 3 from the third on; the first two come
// while the window is built and draw nothing.
extern int64_t EditEventCount;
extern bool IgnoreEditEvents;
// The month on display.
extern int64_t ShownYear;
extern int64_t ShownMonth;

}  // namespace velmaro
