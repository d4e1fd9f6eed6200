#include "go_to_dialog.h"

#include <string>

#include "civil_date.h"
#include "dialogs.h"
#include "lunar_dates.h"
#include "pirella_f.h"
#include "rtl.h"
#include "saju_dialog.h"

namespace velmaro {

TGoToForm* GoToForm = nullptr;

namespace {

std::string YearsOf(const CalendarModel& Model, int64_t First, int64_t Last) {
    return std::string(ModelWord(Model.Kind())) + "의 연도는 " + std::to_string(First) + "~" + std::to_string(Last) +
           "입니다";
}

// The search's own words follow on a line of their own, as velmaro-cli
// solar gives them.
std::string LunarProblem(const std::string& Korean, const std::string& Words) { return Korean + "\r(" + Words + ")"; }

}  // namespace

GoToAnswer ResolveGoTo(const CalendarModel& Model, const std::string& YearText, const std::string& MonthText,
                       const std::string& DayText, bool Lunar, bool Leap) {
    int32_t Year = 0, Month = 0, Day = 0;
    if (!toolkit::TryStrToInt(YearText, Year) || !toolkit::TryStrToInt(MonthText, Month) ||
        !toolkit::TryStrToInt(DayText, Day))
        return {std::nullopt, "연, 월, 일을 숫자로 적어 주십시오"};
    // A lunar year may be the one before the model's first: its last months
    // hold the first days.
    const int64_t First = Lunar ? int64_t{Model.FirstYear()} - 1 : Model.FirstYear();
    if (Year < First || Year > Model.LastYear()) return {std::nullopt, YearsOf(Model, First, Model.LastYear())};
    if (Month < 1 || Month > 12) return {std::nullopt, "월은 1~12입니다"};
    const auto Y = static_cast<int32_t>(Year);
    const auto M = static_cast<int16_t>(Month);
    if (!Lunar) {
        const int Last = dates::DaysInMonth(Y, M);
        if (Day < 1 || Day > Last)
            return {std::nullopt, std::to_string(Y) + "년 " + std::to_string(M) + "월은 1일부터 " + std::to_string(Last) +
                                      "일까지입니다"};
        return {dates::CivilDate{Y, M, static_cast<int16_t>(Day)}, {}};
    }
    if (Day < 1 || Day > 30) return {std::nullopt, "음력 날짜는 1일부터 30일까지입니다"};
    const auto D = static_cast<int16_t>(Day);
    const LunarSearch Search = SearchLunarDate(Model, Y, M, D, Leap);
    const std::string Words = LunarNotFoundText(Model, Y, M, D, Leap, Search);
    const std::string Named = "음력 " + std::to_string(Y) + "년 " + (Leap ? "윤" : "") + std::to_string(M) + "월";
    switch (Search.Result) {
        case LunarSearch::Outcome::Found: return {Search.Dates.front(), {}};
        case LunarSearch::Outcome::NoSuchMonth:
            return {std::nullopt, LunarProblem(Named + "은 없습니다" + (Leap ? " (그해에 그 윤달이 없습니다)" : ""), Words)};
        case LunarSearch::Outcome::NoSuchDay:
            return {std::nullopt, LunarProblem(Named + "은 " + std::to_string(Search.MonthLength) +
                                                   "일까지 있는 작은달입니다",
                                               Words)};
        case LunarSearch::Outcome::OutsideYears:
            return {std::nullopt, LunarProblem(Named + " " + std::to_string(D) + "일의 양력 날짜는 " +
                                                   YearsOf(Model, Model.FirstYear(), Model.LastYear()) + "의 밖입니다",
                                               Words)};
    }
    return {std::nullopt, {}};
}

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
