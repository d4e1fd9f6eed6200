#include "pirella_f.h"

#include <memory>
#include <string>
#include <typeinfo>

#include "calendar_unit.h"
#include "checked.h"
#include "dialogs.h"
#include "rtl.h"
#include "today.h"
#include "velmaro_version.h"

namespace velmaro {

using toolkit::Notify;
using toolkit::TEdit;
using toolkit::TLabel;
using toolkit::TObject;
using toolkit::TPanel;
using toolkit::TProgressBar;
using toolkit::TUpDown;

TForm1* Form1 = nullptr;
TEdit* YearEdit = nullptr;
TEdit* MonthEdit = nullptr;
TUpDown* MonthUpDown = nullptr;
TLabel* YearLabel = nullptr;
TLabel* MonthLabel = nullptr;
int64_t EditEventCount = 0;
bool IgnoreEditEvents = false;
int64_t ShownYear = 0;
int64_t ShownMonth = 0;

namespace {

constexpr const char* YearRangeWarning = "년의 범위는 -20000~20000입니다";
constexpr const char* MonthRangeWarning = "월의 범위는 1~12입니다";

// Years a text may give when it is not a number: the sheet of 1998, January.
constexpr int32_t DefaultYear = 1998;
constexpr int32_t DefaultMonth = 1;

// Stepping past December or before January never leaves these years, although
// a typed year may lie far beyond them.
constexpr int64_t HighestSteppedYear = 30000;
constexpr int64_t LowestSteppedYear = -30000;

// The sheet's cells stay legible down to this client area.
constexpr int64_t MinimumClientWidth = 478;
constexpr int64_t MinimumClientHeight = 400;

constexpr int64_t SheetColumns = 7;
constexpr int32_t DayFontPoints = 15;
constexpr int32_t LineFontPoints = 10;

int64_t Plus(int64_t A, int64_t B) { return checked::Add<int64_t>(A, B, "window arithmetic"); }
int64_t Minus(int64_t A, int64_t B) { return checked::Sub<int64_t>(A, B, "window arithmetic"); }
int64_t Times(int64_t A, int64_t B) { return checked::Mul<int64_t>(A, B, "window arithmetic"); }
int64_t Per(int64_t A, int64_t B) { return checked::Div<int64_t>(A, B, "window arithmetic"); }
int32_t Pixels(int64_t Value) { return checked::Narrow<int32_t>(Value, "control position or size"); }

toolkit::TColor LineColour(CellColor Color) {
    switch (Color) {
        case CellColor::Red: return toolkit::clRed;
        case CellColor::Blue: return toolkit::clBlue;
        case CellColor::Fuchsia: return toolkit::clFuchsia;
        case CellColor::Default: break;
    }
    return toolkit::clWindowText;
}

int64_t ReadYear() { return toolkit::StrToIntDef(YearEdit->Text(), DefaultYear); }
int64_t ReadMonth() { return toolkit::StrToIntDef(MonthEdit->Text(), DefaultMonth); }

}  // namespace

TForm1::TForm1(toolkit::TComponent* Owner) : TForm(Owner) {
    SetBounds(373, 235, 630, 501);
    SetCaption(ProgramTitle);
    SetColor(toolkit::clBtnFace);
    Font().SetName("굴림체");
    Font().SetHeight(-16);
    Font().SetCharset(toolkit::HANGEUL_CHARSET);
    Font().SetColor(toolkit::clWindowText);
    OnCreate = Notify(this, &TForm1::FormCreate);
    OnResize = Notify(this, &TForm1::FormResize);
}

void TForm1::FormCreate(TObject* /*Sender*/) {
    const int64_t h = Per(ClientHeight(), 12);
    const int64_t w = Per(ClientWidth(), 20);

    // Set before any control exists, so that every call of Edit1Enter counts.
    EditEventCount = 1;
    IgnoreEditEvents = true;

    const Date today = Today();
    const int64_t Year = today.Year;
    const int64_t Month = today.Month;

    YearEdit = new TEdit(this);
    YearEdit->SetParent(this);
    YearEdit->SetLeft(Pixels(Minus(Times(8, w), 15)));
    YearEdit->SetTop(Pixels(h));
    YearEdit->SetWidth(60);
    YearEdit->SetHeight(24);
    YearEdit->SetText(toolkit::IntToStr(Year));
    YearEdit->OnExit = Notify(this, &TForm1::Edit1Enter);

    MonthEdit = new TEdit(this);
    MonthEdit->SetParent(this);
    MonthEdit->SetHeight(24);
    MonthEdit->SetLeft(Pixels(Plus(YearEdit->Left(), 80)));
    MonthEdit->SetTop(Pixels(h));
    MonthEdit->SetWidth(25);
    MonthEdit->OnExit = Notify(this, &TForm1::Edit1Enter);
    MonthEdit->OnChange = Notify(this, &TForm1::Edit1Enter);

    // Associating writes the up-down's position, still 0, into the empty
    // month edit: that change is the first call of Edit1Enter. The month set
    // afterwards is only recorded until the up-down's window exists.
    MonthUpDown = new TUpDown(this);
    MonthUpDown->SetParent(this);
    MonthUpDown->SetWidth(15);
    MonthUpDown->SetHeight(24);
    MonthUpDown->SetAssociate(MonthEdit);
    MonthUpDown->SetTabOrder(1);
    MonthUpDown->SetMin(0);
    MonthUpDown->SetMax(13);
    MonthUpDown->SetPosition(Pixels(Month));

    YearLabel = new TLabel(this);
    YearLabel->SetParent(this);
    YearLabel->SetCaption("년");
    MonthLabel = new TLabel(this);
    MonthLabel->SetParent(this);
    MonthLabel->SetCaption("월");

    DrawFirstSheet(Year, Month);
    ShownMonth = Month;
    ShownYear = Year;
}

// The sheet of the month the window opens with. Every panel is made here;
// cells without a day stay hidden and get no labels.
void TForm1::DrawFirstSheet(int64_t Year, int64_t Month) {
    const auto Cell = [this](const SheetCell& Content) {
        const int64_t Row = (Content.Index - 1) / SheetColumns;
        const int64_t Column = (Content.Index - 1) % SheetColumns;
        auto* Panel = new TPanel(this);
        Panel->SetParent(this);
        DayPanels[Row][Column] = Panel;
        Panel->SetColor(toolkit::clWhite);
        PlaceDayPanel(Panel, Row + 1, Column + 1);
        Panel->OnClick = Notify(this, &TForm1::Panel1Click);
        Panel->SetVisible(Content.Visible);
        Panel->SetHint(Content.Key);
        if (Content.IsInfo) {
            Panel->SetCaption(InfoCaption);
            return;
        }
        if (Content.Day != 0) PutDayLabels(Content, Panel);
    };
    ComputeFirstDrawing(checked::Narrow<int32_t>(Year, "year"), checked::Narrow<int16_t>(Month, "month"), Cell);
}

void TForm1::FormResize(TObject* /*Sender*/) {
    // Each correction resizes the window, which runs this handler again
    // before it returns; the height is corrected before the width.
    if (ClientHeight() < MinimumClientHeight) SetClientHeight(Pixels(MinimumClientHeight));
    if (ClientWidth() < MinimumClientWidth) SetClientWidth(Pixels(MinimumClientWidth));

    const int64_t h = Per(ClientHeight(), 12);
    const int64_t w = Per(ClientWidth(), 20);
    YearEdit->SetLeft(Pixels(Minus(Times(8, w), 10)));
    YearEdit->SetTop(Pixels(h));
    MonthEdit->SetLeft(Pixels(Plus(YearEdit->Left(), 80)));
    MonthEdit->SetTop(Pixels(h));
    YearLabel->SetLeft(Pixels(Plus(YearEdit->Left(), 62)));
    YearLabel->SetTop(Pixels(Plus(h, 4)));
    MonthLabel->SetLeft(Pixels(Plus(YearEdit->Left(), 120)));
    MonthLabel->SetTop(Pixels(Plus(h, 4)));
    // Brings the up-down to the edit's new place; it writes its position
    // only into a month text that differs from it.
    MonthUpDown->SetAssociate(MonthEdit);

    for (int64_t Row = 1; Row <= 6; ++Row)
        for (int64_t Column = 1; Column <= SheetColumns; ++Column) PlaceDayPanel(DayPanels[Row - 1][Column - 1], Row, Column);
}

// Seven columns of an eighth of the client width from a sixteenth of it,
// six rows of an eighth of the height from three sixteenths of it.
void TForm1::PlaceDayPanel(TPanel* Panel, int64_t Row, int64_t Column) {
    Panel->SetHeight(Pixels(Per(ClientHeight(), 8)));
    Panel->SetWidth(Pixels(Per(ClientWidth(), 8)));
    Panel->SetLeft(Pixels(Plus(Times(Column - 1, Panel->Width()), Per(ClientWidth(), 16))));
    Panel->SetTop(Pixels(Plus(Times(3, Per(ClientHeight(), 16)), Times(Row - 1, Panel->Height()))));
}

// The four lines of a day cell, made anew. Their places come from the
// panel's width alone, the vertical ones too: the day in the right half at
// the top, the lunisolar date and the day's name below it on the left, the
// solar term beside the day's name.
void TForm1::PutDayLabels(const SheetCell& Content, TPanel* Panel) {
    for (int Line = 1; Line <= 4; ++Line) {
        TLabel*& Slot = DayLabels[Content.Index - 1][Line - 1];
        delete Slot;
        Slot = nullptr;
        auto* Label = new TLabel(this);
        Slot = Label;
        Label->SetParent(Panel);
        const int64_t W = Panel->Width();
        const int64_t Sixth = Per(W, 6);
        const int64_t Left = Line == 1 ? Per(W, 2) : Line == 4 ? Plus(Per(W, 2), 1) : 1;
        const int64_t Top = Line == 1 ? 1 : Plus(Times(Line == 2 ? 2 : 3, Sixth), 1);
        Label->SetLeft(Pixels(Left));
        Label->SetTop(Pixels(Top));
        Label->Font().SetSize(Line == 1 ? DayFontPoints : LineFontPoints);
        const CellLine& Text = Content.Lines[Line - 1];
        Label->SetCaption(Text.Text);
        if (Text.Color != CellColor::Default) Label->Font().SetColor(LineColour(Text.Color));
    }
}

TPanel* TForm1::CellPanel(int Cell) const {
    return DayPanels[(Cell - 1) / SheetColumns][(Cell - 1) % SheetColumns];
}

void TForm1::Edit1Enter(TObject* /*Sender*/) {
    bool ok = !YearEdit->Text().empty();

    // The warning names a narrower range than the one accepted.
    const int64_t TypedYear = ReadYear();
    if (TypedYear < FirstAcceptedYear || TypedYear > LastAcceptedYear) {
        YearEdit->SetText(toolkit::IntToStr(ShownYear));
        ok = false;
        toolkit::MessageDlg(YearRangeWarning, toolkit::mtWarning, toolkit::mbOK, 0);
    }
    // 0 and 13 are the up-down's steps before January and past December.
    const int64_t TypedMonth = ReadMonth();
    if (TypedMonth < 0 || TypedMonth > 13) {
        MonthEdit->SetText(toolkit::IntToStr(ShownMonth));
        ok = false;
        toolkit::MessageDlg(MonthRangeWarning, toolkit::mtWarning, toolkit::mbOK, 0);
    }

    if (!IgnoreEditEvents && ok) {
        // Every write into the month edit below runs this handler again at
        // once; the inner call usually draws, and this one then finds the
        // month on display.
        int64_t Year = ReadYear();
        int64_t Month = ReadMonth();
        MonthEdit->SetText(toolkit::IntToStr(Month));
        if (Month == 13) {
            Year = Plus(Year, 1);
            Month = 1;
            if (Year > HighestSteppedYear) Year = HighestSteppedYear;
            YearEdit->SetText(toolkit::IntToStr(Year));
            MonthEdit->SetText(toolkit::IntToStr(Month));
        }
        if (Month == 0) {
            Year = Minus(Year, 1);
            Month = 12;
            if (Year < LowestSteppedYear) Year = LowestSteppedYear;
            YearEdit->SetText(toolkit::IntToStr(Year));
            MonthEdit->SetText(toolkit::IntToStr(Month));
        }
        MonthEdit->SelectAll();
        if (Month != ShownMonth || Year != ShownYear) {
            YearEdit->SetText(toolkit::IntToStr(Year));
            ShowMonthSheet(Year, Month);
            ShownMonth = Month;
            ShownYear = Year;
        }
    }

    EditEventCount = Plus(EditEventCount, 1);
    if (EditEventCount > 2) {
        EditEventCount = 3;
        IgnoreEditEvents = false;
    }
}

// Puts each cell into its panel as the month-sheet layer hands it on, while
// a progress bar under the sheet counts the cells. The bar goes when the
// drawing ends, also when an error ends it part way.
void TForm1::ShowMonthSheet(int64_t Year, int64_t Month) {
    auto Progress = std::make_unique<TProgressBar>(this);
    Progress->SetParent(this);
    Progress->SetMin(1);
    Progress->SetMax(SheetCellCount);
    Progress->SetStep(1);
    Progress->SetTop(Pixels(Times(Per(ClientHeight(), 16), 15)));
    Progress->SetLeft(Pixels(Per(ClientWidth(), 16)));

    const auto Cell = [this, &Progress](const SheetCell& Content) {
        Progress->SetPosition(Content.Index);
        TPanel* Panel = CellPanel(Content.Index);
        Panel->SetVisible(Content.Visible);
        Panel->SetHint(Content.Key);
        Panel->SetColor(toolkit::clWhite);
        if (Content.IsInfo) {
            Panel->SetCaption(InfoCaption);
            return;
        }
        PutDayLabels(Content, Panel);
    };
    SheetSource(checked::Narrow<int32_t>(Year, "year"), checked::Narrow<int16_t>(Month, "month"), Cell);
}

// A day cell's key gives the date whose details are shown; the information
// cell's key gives the information text.
void TForm1::Panel1Click(TObject* Sender) {
    auto* Panel = dynamic_cast<TPanel*>(Sender);
    if (Panel == nullptr) throw std::bad_cast();
    std::string Text;
    if (Panel->Hint() == InfoCellKey) {
        Text = InformationText();
    } else {
        const Date Day = ReadDayKey(Panel->Hint());
        Text = DayDetailsText(Day.Year, Day.Month, Day.Day);
    }
    toolkit::MessageDlg(Text, toolkit::mtInformation, toolkit::mbOK, 0);
}

}  // namespace velmaro
