// The four-pillars dialog: a right click on a day cell offers "사주 보기…",
// which opens the chart of a birth on that date as a Korean 만세력 shows it
// (four columns 시주 일주 월주 년주 of large stems and branches coloured by
// their element, the ten gods, hidden stems and twelve stages beneath, the
// element counts, the luck pillars and the warnings). The time, sex, place,
// 자시 rule and clock are the dialog's inputs; the last ones are remembered
// in the settings file.
#pragma once

#include <array>
#include <string>

#include "civil_date.h"
#include "ext_ctrls.h"
#include "forms.h"
#include "menus.h"
#include "std_ctrls.h"

namespace velmaro {

inline constexpr const char* SajuMenuCaption = "사주 보기…";
// The caption of every dialog's close button.
inline constexpr const char* CloseCaption = "닫기";

class TSajuForm : public toolkit::TForm {
public:
    explicit TSajuForm(toolkit::TComponent* Owner);
    ~TSajuForm() override;

    // Shows the chart of a birth on Day with the inputs as they are.
    void ShowDay(const dates::CivilDate& Day);
    const dates::CivilDate& Day() const { return day_; }

    toolkit::TEdit* TimeEdit = nullptr;
    toolkit::TComboBox* SexBox = nullptr;
    toolkit::TComboBox* PlaceBox = nullptr;
    toolkit::TComboBox* ZiBox = nullptr;
    toolkit::TComboBox* ClockBox = nullptr;
    // The four columns, hour first: [column] of the large stem and branch.
    std::array<toolkit::TPanel*, 4> StemPanels{};
    std::array<toolkit::TPanel*, 4> BranchPanels{};
    toolkit::TLabel* WarningsLabel = nullptr;
    toolkit::TButton* CloseButton = nullptr;

private:
    void InputChanged(toolkit::TObject* Sender);
    void Redraw();
    void Remember();

    dates::CivilDate day_;
    toolkit::TLabel* dateLabel_ = nullptr;
    toolkit::TLabel* clockLabel_ = nullptr;
    std::array<toolkit::TLabel*, 4> headers_{}, stemGods_{}, branchGods_{}, hidden_{}, stages_{};
    toolkit::TLabel* elementsLabel_ = nullptr;
    toolkit::TLabel* luckLabel_ = nullptr;
    std::array<toolkit::TPanel*, 10> luckPanels_{};
    std::array<toolkit::TLabel*, 10> luckAges_{};
};

// The day cells' menu, owned by Owner: its one item opens the dialog (made
// once, owned by Owner) for the date of the cell right-clicked.
toolkit::TPopupMenu* MakeSajuMenu(toolkit::TForm* Owner);

// The dialog, once the menu has opened it.
extern TSajuForm* SajuForm;

}  // namespace velmaro
