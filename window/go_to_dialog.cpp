#include "go_to_dialog.h"

#include <string>

#include "dialogs.h"
#include "pirella_f.h"
#include "rtl.h"
#include "saju_dialog.h"

namespace velmaro {

TGoToForm* GoToForm = nullptr;

namespace {

toolkit::TLabel* NewLabel(toolkit::TWinControl* Parent, const char* Caption, int Left, int Top) {
    auto* Label = new toolkit::TLabel(Parent);
    Label->SetParent(Parent);
    Label->SetCaption(Caption);
    Label->SetLeft(Left);
    Label->SetTop(Top);
    return Label;
}

toolkit::TEdit* NewEdit(toolkit::TWinControl* Parent, int Left, int Width, const char* Name) {
    auto* Edit = new toolkit::TEdit(Parent);
    Edit->SetParent(Parent);
    Edit->SetBounds(Left, 16, Width, 26);
    Edit->SetAccessibleName(Name);
    return Edit;
}

}  // namespace

TGoToForm::TGoToForm(toolkit::TComponent* Owner) : TForm(Owner) {
    SetCaption("날짜로 이동");
    SetBounds(200, 200, 420 + FrameWidth, 112 + FrameHeight);
    Font().SetCharset(toolkit::HANGEUL_CHARSET);
    Font().SetHeight(-14);

    CalendarBox = new toolkit::TComboBox(this);
    CalendarBox->SetParent(this);
    CalendarBox->SetBounds(12, 16, 70, 26);
    CalendarBox->AddItem("양력");
    CalendarBox->AddItem("음력");
    CalendarBox->SetItemIndex(0);
    CalendarBox->SetAccessibleName("양력 또는 음력");
    YearInput = NewEdit(this, 92, 64, "연");
    NewLabel(this, "년", 160, 21);
    MonthInput = NewEdit(this, 184, 36, "월");
    NewLabel(this, "월", 224, 21);
    DayInput = NewEdit(this, 248, 36, "일");
    NewLabel(this, "일", 288, 21);
    LeapBox = new toolkit::TCheckBox(this);
    LeapBox->SetParent(this);
    LeapBox->SetCaption("윤달");
    LeapBox->SetLeft(316);
    LeapBox->SetTop(19);

    GoButton = new toolkit::TButton(this);
    GoButton->SetParent(this);
    GoButton->SetBounds(228, 70, 88, 28);
    GoButton->SetCaption("이동");
    GoButton->OnClick = toolkit::Notify(this, &TGoToForm::GoClick);
    CloseButton = new toolkit::TButton(this);
    CloseButton->SetParent(this);
    CloseButton->SetBounds(324, 70, 88, 28);
    CloseButton->SetCaption(CloseCaption);
    CloseButton->OnClick = [this](toolkit::TObject*) { Close(); };
    SetClosesWithEscape(true);
    // Enter goes, wherever the focus is, as the button does.
    SetKeyPreview(true);
    OnKeyDown = [this](toolkit::TObject*, uint16_t& Key, toolkit::TShiftState Shift) {
        if (Key != toolkit::VK_RETURN || Shift != 0) return;
        Key = 0;
        GoClick(this);
    };

    CalendarBox->OnChange = toolkit::Notify(this, &TGoToForm::CalendarChange);
    CalendarChange(CalendarBox);
}

TGoToForm::~TGoToForm() {
    if (GoToForm == this) GoToForm = nullptr;
}

void TGoToForm::Open(const dates::CivilDate& Day) {
    CalendarBox->SetItemIndex(0);
    CalendarChange(CalendarBox);
    YearInput->SetText(toolkit::IntToStr(Day.Year));
    MonthInput->SetText(toolkit::IntToStr(Day.Month));
    DayInput->SetText(toolkit::IntToStr(Day.Day));
    Show();
    YearInput->SetFocus();
    YearInput->SelectAll();
}

// The 윤달 box means something for a lunar date only.
void TGoToForm::CalendarChange(toolkit::TObject* /*Sender*/) {
    const bool Lunar = CalendarBox->ItemIndex() == 1;
    if (!Lunar) LeapBox->SetChecked(false);
    LeapBox->SetEnabled(Lunar);
}

void TGoToForm::GoClick(toolkit::TObject* /*Sender*/) {
    const bool Lunar = CalendarBox->ItemIndex() == 1;
    const GoToAnswer Answer = ResolveGoTo(Form1->Model(), YearInput->Text(), MonthInput->Text(), DayInput->Text(),
                                          Lunar, Lunar && LeapBox->Checked());
    if (!Answer.Day) {
        toolkit::MessageDlg(Answer.Problem, toolkit::mtWarning, toolkit::mbOK, 0);
        return;
    }
    Close();
    Form1->FocusDay(*Answer.Day);
}

}  // namespace velmaro
