#include "year_view.h"

#include <string>

#include "pirella_f.h"
#include "saju_dialog.h"
#include "today.h"
#include "wall_print.h"

namespace velmaro {

TYearForm* YearForm = nullptr;

namespace {

constexpr int Columns = 4;
constexpr int Rows = 3;
constexpr double TitleHeight = 36;
constexpr int ButtonRow = 40;

}  // namespace

TYearForm::TYearForm(toolkit::TComponent* Owner) : TForm(Owner) {
    SetCaption("한 해 보기");
    SetBounds(160, 60, 900 + FrameWidth, 660 + FrameHeight);
    SetColor(toolkit::clWhite);
    Months = new toolkit::TPaintBox(this);
    Months->SetParent(this);
    Months->SetAccessibleName("열두 달");
    Months->OnPaint = [this](toolkit::TCanvas& Canvas) { Paint(Canvas); };
    Months->OnClick = [this](toolkit::TObject* Sender, double X, double Y) { MonthsClick(Sender, X, Y); };
    CloseButton = new toolkit::TButton(this);
    CloseButton->SetParent(this);
    CloseButton->SetCaption(CloseCaption);
    CloseButton->OnClick = [this](toolkit::TObject*) { Close(); };
    SetClosesWithEscape(true);
    SetKeyPreview(true);
    OnKeyDown = toolkit::KeyHandler(this, &TYearForm::KeyDown);
    OnResize = toolkit::Notify(this, &TYearForm::Resize);
    Resize(this);
}

TYearForm::~TYearForm() {
    if (YearForm == this) YearForm = nullptr;
}

void TYearForm::Resize(toolkit::TObject* /*Sender*/) {
    Months->SetBounds(0, 0, ClientWidth(), std::max(0, ClientHeight() - ButtonRow));
    CloseButton->SetBounds(ClientWidth() - 96, ClientHeight() - ButtonRow + 6, 88, 28);
}

void TYearForm::ShowYear(const CalendarModel& Model, int32_t Year) {
    if (Year < Model.FirstYear() || Year > Model.LastYear()) return;
    model_ = &Model;
    year_ = Year;
    yearName_ = WallYearName(Model, Year);
    months_.clear();
    for (int16_t Month = 1; Month <= 12; ++Month) months_.push_back(WallMonthOf(Model, Year, Month));
    SetCaption("한 해 보기 — " + std::to_string(Year) + "년");
    Months->Invalidate();
    Show();
}

void TYearForm::Paint(toolkit::TCanvas& Canvas) {
    if (months_.size() != 12) return;
    Canvas.FillRect(0, 0, Canvas.Width(), Canvas.Height(), toolkit::clWhite);
    Canvas.SetFont(22, true, toolkit::RGB(20, 20, 20));
    Canvas.TextBox(12, 4, Canvas.Width() - 24, TitleHeight - 4, std::to_string(year_) + "년", toolkit::TTextAlign::Left);
    Canvas.SetFont(15, false, toolkit::RGB(210, 20, 20));
    Canvas.TextBox(12, 4, Canvas.Width() - 24, TitleHeight - 4,
                   yearName_ + " · " + ModelWord(model_->Kind()), toolkit::TTextAlign::Right);
    const double CellW = Canvas.Width() / Columns;
    const double CellH = (Canvas.Height() - TitleHeight) / Rows;
    for (int Index = 0; Index < 12; ++Index) {
        const double X = (Index % Columns) * CellW;
        const double Y = TitleHeight + (Index / Columns) * CellH;
        Canvas.SetFont(14, true, toolkit::RGB(20, 20, 20));
        Canvas.TextBox(X + 10, Y, CellW - 20, 20, std::to_string(Index + 1) + "월", toolkit::TTextAlign::Left);
        DrawWallMonth(Canvas, months_[static_cast<size_t>(Index)], X + 10, Y + 20, CellW - 20, CellH - 26, true);
    }
}

int TYearForm::MonthAt(double X, double Y) const {
    const double CellW = static_cast<double>(Months->Width()) / Columns;
    const double CellH = (Months->Height() - TitleHeight) / Rows;
    if (X < 0 || Y < TitleHeight || CellW <= 0 || CellH <= 0) return 0;
    const int Column = static_cast<int>(X / CellW);
    const int Row = static_cast<int>((Y - TitleHeight) / CellH);
    if (Column >= Columns || Row >= Rows) return 0;
    return Row * Columns + Column + 1;
}

// The month clicked is shown in the main window, and the view closes.
void TYearForm::MonthsClick(toolkit::TObject* /*Sender*/, double X, double Y) {
    const int Month = MonthAt(X, Y);
    if (Month == 0) return;
    Close();
    Form1->ShowMonth(year_, static_cast<int16_t>(Month));
}

void TYearForm::KeyDown(toolkit::TObject* /*Sender*/, uint16_t& Key, toolkit::TShiftState Shift) {
    if (Shift != 0 || model_ == nullptr) return;
    if (Key == toolkit::VK_PRIOR || Key == toolkit::VK_NEXT) {
        ShowYear(*model_, year_ + (Key == toolkit::VK_NEXT ? 1 : -1));
        Key = 0;
    } else if (Key == toolkit::VK_HOME) {
        ShowYear(*model_, Today().Year);
        Key = 0;
    }
}

}  // namespace velmaro
