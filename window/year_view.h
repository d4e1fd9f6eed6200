// The year at a glance (Ctrl+Y, or "한 해 보기…" in the window's menu): the
// twelve months of a year, each day's number coloured as the sheet colours
// it, the lunar months' first days with their lunar date, a bar under the
// solar terms' days, the public holidays shaded. A click on a month shows
// it in the main window; Page Up and Page Down step the year, Home goes to
// this year; Escape and the 닫기 button close it.
#pragma once

#include <vector>

#include "calendar_model.h"
#include "canvas.h"
#include "forms.h"
#include "std_ctrls.h"
#include "wall_calendar.h"

namespace velmaro {

inline constexpr const char* YearViewMenuCaption = "한 해 보기…\tCtrl+Y";

class TYearForm : public toolkit::TForm {
public:
    explicit TYearForm(toolkit::TComponent* Owner);
    ~TYearForm() override;

    // Shows the year of Model, computing its months.
    void ShowYear(const CalendarModel& Model, int32_t Year);
    int32_t Year() const { return year_; }

    // Where month 1..12 lies on the paint box, and the month at a point of it
    // (0: none).
    int MonthAt(double X, double Y) const;

    toolkit::TPaintBox* Months = nullptr;
    toolkit::TButton* CloseButton = nullptr;

private:
    void Paint(toolkit::TCanvas& Canvas);
    void MonthsClick(toolkit::TObject* Sender, double X, double Y);
    void Resize(toolkit::TObject* Sender);
    void KeyDown(toolkit::TObject* Sender, uint16_t& Key, toolkit::TShiftState Shift);

    const CalendarModel* model_ = nullptr;
    int32_t year_ = 0;
    std::string yearName_;
    std::vector<WallMonth> months_;
};

extern TYearForm* YearForm;

}  // namespace velmaro
