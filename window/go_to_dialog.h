// Go to date (Ctrl+G, or "날짜로 이동…" in the window's right-click menu): a
// solar date, or a lunar date with its 윤달 box. The window shows the month
// and puts the day focus on the day; a date that cannot be shown gets one
// Korean message saying why, and the dialog stays for a correction.
#pragma once

#include <string>

#include "calendar_model.h"
#include "go_to_date.h"
#include "forms.h"
#include "std_ctrls.h"

namespace velmaro {

inline constexpr const char* GoToMenuCaption = "날짜로 이동…\tCtrl+G";

class TGoToForm : public toolkit::TForm {
public:
    explicit TGoToForm(toolkit::TComponent* Owner);
    ~TGoToForm() override;

    // Shows the dialog with Day in its inputs (as a solar date), the year
    // input focused.
    void Open(const dates::CivilDate& Day);

    toolkit::TEdit* YearInput = nullptr;
    toolkit::TEdit* MonthInput = nullptr;
    toolkit::TEdit* DayInput = nullptr;
    toolkit::TComboBox* CalendarBox = nullptr;  // 양력, 음력
    toolkit::TCheckBox* LeapBox = nullptr;      // 윤달, for a lunar date
    toolkit::TButton* GoButton = nullptr;       // 이동, pressed by Enter too
    toolkit::TButton* CloseButton = nullptr;

private:
    void GoClick(toolkit::TObject* Sender);
    void CalendarChange(toolkit::TObject* Sender);
};

// The dialog, once opened (owned by the main window).
extern TGoToForm* GoToForm;

}  // namespace velmaro
