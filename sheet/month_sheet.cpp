// The two ways the window fills its 42 cells with a Gregorian month: the
// month sheet drawn on request, which counts the lunar day and the day name
// on from cell to cell, and the first drawing made while the window is built,
// which asks the engine about every day on its own.
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "day_key_text.h"
#include "eclipse_words.h"
#include "month_sheet.h"
#include "official_holidays.h"

namespace velmaro {

namespace {

constexpr int SheetRows = 6;
constexpr int SheetColumns = 7;
constexpr int SundayColumn = 1;

void CheckMonth(int16_t Month) {
    if (Month < 1 || Month > 12) {
        throw std::invalid_argument("month " + std::to_string(Month) +
                                    " has no sheet: the month must be 1 to 12");
    }
}

// Day and lunar day numbers are right-aligned to two places with a blank.
std::string PaddedNumber(int Value) {
    return Value < 10 ? " " + std::to_string(Value) : std::to_string(Value);
}

// Line 1: the day of the month, red on Sundays.
CellLine DayNumberLine(int Day, int Column) {
    return {PaddedNumber(Day), Column == SundayColumn ? CellColor::Red : CellColor::Default};
}

// The public holidays the model shows on the day.
std::vector<std::string> HolidaysShown(const CalendarModel& Model, const dates::CivilDate& CellDate) {
    return Model.ShowsHolidays() ? HolidayNames(CellDate) : std::vector<std::string>();
}

// A public holiday the model shows is red like a Sunday.
void MarkHoliday(const std::vector<std::string>& Holidays, CellLine& DayLine) {
    if (!Holidays.empty()) DayLine.Color = CellColor::Red;
}

// The first eclipse of the body on the day, or none.
std::optional<EclipseDay> EclipseOn(const std::vector<EclipseDay>& Eclipses, const dates::CivilDate& Day,
                                    EclipseReport::Body Of) {
    for (const EclipseDay& Eclipse : Eclipses) {
        if (Eclipse.Of == Of && Eclipse.Day == Day) return Eclipse;
    }
    return std::nullopt;
}

// The mark of the first eclipse of the body on the day, or nothing.
std::string MarkOn(const std::vector<EclipseDay>& Eclipses, const dates::CivilDate& Day, EclipseReport::Body Of) {
    const std::optional<EclipseDay> Eclipse = EclipseOn(Eclipses, Day, Of);
    return Eclipse ? EclipseDayMark(*Eclipse) : std::string();
}

// The day of a cell as values, beside the lines that show it.
// The column of a cell is its weekday, Sunday first.
CellDay FactsOfCell(const std::vector<EclipseDay>& Eclipses, const dates::CivilDate& CellDate, int Column,
                    const LunisolarDate& Lunar, bool FullMoon, int DayIndex, std::optional<int16_t> Term,
                    std::vector<std::string> Holidays) {
    CellDay Facts;
    Facts.Date = CellDate;
    Facts.Weekday = static_cast<int16_t>(Column - SundayColumn);
    Facts.Lunar = Lunar;
    Facts.FullMoon = FullMoon;
    Facts.DayIndex = static_cast<int8_t>(DayIndex);
    // Term 24, the next solar year's 입춘, is 입춘 on the day it falls on.
    if (Term) Facts.Term = static_cast<int16_t>(*Term % 24);
    Facts.SolarEclipse = EclipseOn(Eclipses, CellDate, EclipseReport::Body::Sun);
    Facts.LunarEclipse = EclipseOn(Eclipses, CellDate, EclipseReport::Body::Moon);
    Facts.Holidays = std::move(Holidays);
    return Facts;
}

// The days of the eclipses the model shows in the month.
std::vector<EclipseDay> EclipsesOfMonth(const CalendarModel& Model, int32_t Year, int16_t Month) {
    return Model.EclipseDaysBetween({Year, Month, 1}, {Year, Month, DaysInMonth(Year, Month)});
}

// What line 2 needs to know of a day's place in the lunisolar calendar and
// of the new and full moon of its lunation.
struct LunarState {
    int LunarMonth = 0;
    int LunarDay = 0;
    bool Leap = false;
    int FullDay = 0;  // day of the month of the lunation's full moon
};

// Line 2: the lunar day, or "month.day" in blue on the 1st of the Gregorian
// month and on each new moon ("윤" before the month of a leap month). The
// full moon gets " 망" in blue; the eclipses the model shows on the day are
// marked before and after it (a hint on the day of its new or full moon, a
// real eclipse on the day of its greatest phase).
CellLine LunarDateLine(const std::vector<EclipseDay>& Eclipses, const dates::CivilDate& CellDate, const LunarState& State) {
    const int Day = CellDate.Day;
    CellLine Line;
    if (Day == 1 || State.LunarDay == 1) {
        Line.Text = (State.Leap ? "윤" : "") + std::to_string(State.LunarMonth) + "." +
                    std::to_string(State.LunarDay);
        Line.Color = CellColor::Blue;
    } else {
        Line.Text = PaddedNumber(State.LunarDay);
    }
    Line.Text += MarkOn(Eclipses, CellDate, EclipseReport::Body::Sun);
    const bool FullMoonDay = State.FullDay == Day;
    if (FullMoonDay) {
        Line.Text += " 망";
        Line.Color = CellColor::Blue;
    }
    Line.Text += MarkOn(Eclipses, CellDate, EclipseReport::Body::Moon);
    return Line;
}

// Line 3: the day's name in the sexagenary cycle; Index is advanced to the
// next day's (after 癸亥, the 59th, comes 甲子 again).
CellLine DayNameLine(int& Index) {
    CellLine Line{CycleNames[Index], CellColor::Default};
    Index = Index + 1 == 60 ? 0 : Index + 1;
    return Line;
}

// Line 4: the solar term that falls on the day, in fuchsia, or nothing.
CellLine TermLine(std::optional<int16_t> Term) {
    if (!Term) return {};
    return {TermNames[*Term], CellColor::Fuchsia};
}

SheetCell InfoCell(int Index, int Day) {
    SheetCell Cell;
    Cell.Index = Index;
    Cell.Day = Day;
    Cell.Visible = true;
    Cell.Key = InfoCellKey;
    Cell.IsInfo = true;
    return Cell;
}

SheetCell PlainCell(int Index, int Day, int32_t Year, int16_t Month) {
    SheetCell Cell;
    Cell.Index = Index;
    Cell.Day = Day;
    Cell.Visible = Day != 0;
    Cell.Key = WriteDayKey(Year, Month, static_cast<int16_t>(Day));
    return Cell;
}

// Walks the six weeks of the sheet, Sunday first. The 1st sits in its
// weekday's column of the first row; after the last day every cell is blank
// (day 0). Cell 42 is handed on like the others; it never holds a day.
template <typename CellFunction>
void WalkSheet(int FirstColumn, int LastDay, CellFunction&& OnCell) {
    int Day = 0;
    for (int Row = 1; Row <= SheetRows; ++Row) {
        for (int Column = 1; Column <= SheetColumns; ++Column) {
            if (Column == FirstColumn) {
                Day = 1;
                FirstColumn = SheetColumns + 1;
            }
            OnCell((Row - 1) * SheetColumns + Column, Column, Day);
            if (Day != 0 && ++Day > LastDay) Day = 0;
        }
    }
}

bool InMonth(const SolarTermTime& Term, int32_t Year, int16_t Month) {
    return Term.At.Year == Year && Term.At.Month == Month;
}

bool AfterMonth(const SolarTermTime& Term, int32_t Year, int16_t Month) {
    return Term.At.Year > Year || (Term.At.Year == Year && Term.At.Month > Month);
}

// The solar terms whose dates lie in the Gregorian month, earliest first: the
// terms of every solar month that overlaps it, found by walking from the
// solar month in force at the 1st to the one that begins after the month.
// Near the present these are the opening and the middle term of the solar
// month that holds the 20th. Far from the present the solar year has drifted
// against the calendar by weeks, and a Gregorian month holds the terms of
// other solar months, sometimes three of them.
std::vector<SolarTermTime> TermsInMonth(const CalendarModel& Model, int32_t Year, int16_t Month) {
    std::vector<SolarTermTime> Terms;
    SolarMonthTerms Solar = Model.SolarTermsOfMonth({Year, Month, 1, 0, 0});
    if (InMonth(Solar.Opening, Year, Month)) Terms.push_back(Solar.Opening);
    for (;;) {
        if (InMonth(Solar.Middle, Year, Month)) Terms.push_back(Solar.Middle);
        if (AfterMonth(Solar.NextOpening, Year, Month)) break;
        Terms.push_back(Solar.NextOpening);
        // The instant of an opening term belongs to the solar month it opens.
        Solar = Model.SolarTermsOfMonth(dates::CivilDateTime{Solar.NextOpening.At});
    }
    return Terms;
}

// The term that falls on the day (the later of two), or none.
std::optional<int16_t> TermOnDay(const std::vector<SolarTermTime>& Terms, int Day) {
    std::optional<int16_t> Found;
    for (const SolarTermTime& Term : Terms) {
        if (Term.At.Day == Day) Found = Term.Term;
    }
    return Found;
}

template <typename Compute>
std::vector<SheetCell> CollectCells(Compute&& ComputeInto) {
    std::vector<SheetCell> Cells;
    Cells.reserve(SheetCellCount);
    ComputeInto([&Cells](const SheetCell& Cell) { Cells.push_back(Cell); });
    return Cells;
}

}  // namespace

int CellOfDate(int32_t Year, int16_t Month, const dates::CivilDate& Day) {
    CheckMonth(Month);
    if (Day.Year != Year || Day.Month != Month || Day.Day < 1 || Day.Day > DaysInMonth(Year, Month)) return 0;
    // As WalkSheet places them: the 1st in its weekday's column of row 1.
    return WeekdayOf(Year, Month, 1) + Day.Day;
}

void ComputeMonthSheet(const CalendarModel& Model, int32_t Year, int16_t Month, const SheetCellSink& Sink) {
    CheckMonth(Month);
    const int FirstColumn = WeekdayOf(Year, Month, 1) + 1;

    // The lunar date and lunation of the 1st; both are taken again only on
    // the day whose number is that of the next new moon, or when the lunar
    // month has run out.
    LunisolarDate Lunar;
    LunationDays Moon;
    LunarState State;
    int NextNewMoonDay = 0;
    auto Resynchronise = [&](int Day) {
        Lunar = Model.SolarToLunar({Year, Month, static_cast<int16_t>(Day)});
        Moon = Model.LunationDaysOfDate({Year, Month, static_cast<int16_t>(Day)});
        State = {Lunar.LunarMonth, Lunar.LunarDay, Lunar.Leap, Moon.FullMoon.Day};
        NextNewMoonDay = Moon.NextNewMoon.Day;
    };
    Resynchronise(1);

    int DayIndex = Model.SexagenaryOf({Year, Month, 1, 1, 0}).DayIndex;

    // A term is named on the day it falls on: year, month and day.
    const std::vector<SolarTermTime> Terms = TermsInMonth(Model, Year, Month);
    const std::vector<EclipseDay> Eclipses = EclipsesOfMonth(Model, Year, Month);

    const int LastDay = DaysInMonth(Year, Month);

    WalkSheet(FirstColumn, LastDay, [&](int Index, int Column, int Day) {
        if (Index == SheetCellCount) {
            Sink(InfoCell(Index, Day));
            return;
        }
        SheetCell Cell = PlainCell(Index, Day, Year, Month);
        Cell.Lines[0] = DayNumberLine(Day, Column);
        if (Day == 0) {
            Sink(Cell);
            return;
        }
        const dates::CivilDate CellDate{Year, Month, static_cast<int16_t>(Day)};
        std::vector<std::string> Holidays = HolidaysShown(Model, CellDate);
        MarkHoliday(Holidays, Cell.Lines[0]);

        // Also past the month's last day: an official month (precise model,
        // 1391-1899) may begin a day before or after its computed new moon.
        if (NextNewMoonDay == Day || State.LunarDay > (Lunar.BigMonth ? 30 : 29)) Resynchronise(Day);
        Cell.Lines[1] = LunarDateLine(Eclipses, CellDate, State);
        LunisolarDate Shown = Lunar;
        Shown.LunarDay = static_cast<int16_t>(State.LunarDay);
        const bool FullMoon = State.FullDay == Day;
        ++State.LunarDay;

        const int Named = DayIndex;
        Cell.Lines[2] = DayNameLine(DayIndex);

        const std::optional<int16_t> Term = TermOnDay(Terms, Day);
        Cell.Lines[3] = TermLine(Term);
        Cell.Facts = FactsOfCell(Eclipses, CellDate, Column, Shown, FullMoon, Named, Term, std::move(Holidays));
        Sink(Cell);
    });
}

std::vector<SheetCell> ComputeMonthSheet(const CalendarModel& Model, int32_t Year, int16_t Month) {
    return CollectCells([&](const SheetCellSink& Sink) { ComputeMonthSheet(Model, Year, Month, Sink); });
}

void ComputeMonthSheet(int32_t Year, int16_t Month, const SheetCellSink& Sink) {
    ComputeMonthSheet(ClassicModel(), Year, Month, Sink);
}

std::vector<SheetCell> ComputeMonthSheet(int32_t Year, int16_t Month) {
    return ComputeMonthSheet(ClassicModel(), Year, Month);
}

void ComputeFirstDrawing(const CalendarModel& Model, int32_t Year, int16_t Month, const SheetCellSink& Sink) {
    CheckMonth(Month);
    const int FirstColumn = WeekdayOf(Year, Month, 1) + 1;

    // The full moon of the lunation running on the 1st, replaced by that of
    // every lunation that begins within the month.
    int FullDay = Model.LunationDaysOfDate({Year, Month, 1}).FullMoon.Day;
    const std::vector<EclipseDay> Eclipses = EclipsesOfMonth(Model, Year, Month);

    int DayIndex = 0;
    const int LastDay = DaysInMonth(Year, Month);

    WalkSheet(FirstColumn, LastDay, [&](int Index, int Column, int Day) {
        if (Index == SheetCellCount) {
            Sink(InfoCell(Index, Day));
            return;
        }
        // Blank cells get no lines at all here.
        SheetCell Cell = PlainCell(Index, Day, Year, Month);
        if (Day == 0) {
            Sink(Cell);
            return;
        }
        const auto CellDay = static_cast<int16_t>(Day);
        const dates::CivilDate CellDate{Year, Month, CellDay};
        Cell.Lines[0] = DayNumberLine(Day, Column);
        std::vector<std::string> Holidays = HolidaysShown(Model, CellDate);
        MarkHoliday(Holidays, Cell.Lines[0]);

        const LunisolarDate Lunar = Model.SolarToLunar({Year, Month, CellDay});
        if (Lunar.LunarDay == 1) FullDay = Model.LunationDaysOfDate({Year, Month, CellDay}).FullMoon.Day;
        Cell.Lines[1] = LunarDateLine(Eclipses, {Year, Month, CellDay},
                                      {Lunar.LunarMonth, Lunar.LunarDay, Lunar.Leap, FullDay});

        if (Day == 1) DayIndex = Model.SexagenaryOf({Year, Month, 1, 1, 0}).DayIndex;
        const int Named = DayIndex;
        Cell.Lines[2] = DayNameLine(DayIndex);

        // Every term that falls on the day is one of the three terms framing
        // the solar month in force at 01:00 that day. A later group wins over
        // an earlier one.
        const SolarMonthTerms Solar = Model.SolarTermsOfMonth({Year, Month, CellDay, 1, 0});
        std::optional<int16_t> Term;
        for (const SolarTermTime* Group : {&Solar.Opening, &Solar.Middle, &Solar.NextOpening}) {
            if (Group->At.Month == Month && Group->At.Day == Day) Term = Group->Term;
        }
        Cell.Lines[3] = TermLine(Term);
        Cell.Facts = FactsOfCell(Eclipses, CellDate, Column, Lunar, FullDay == Day, Named, Term, std::move(Holidays));
        Sink(Cell);
    });
}

std::vector<SheetCell> ComputeFirstDrawing(const CalendarModel& Model, int32_t Year, int16_t Month) {
    return CollectCells([&](const SheetCellSink& Sink) { ComputeFirstDrawing(Model, Year, Month, Sink); });
}

void ComputeFirstDrawing(int32_t Year, int16_t Month, const SheetCellSink& Sink) {
    ComputeFirstDrawing(ClassicModel(), Year, Month, Sink);
}

std::vector<SheetCell> ComputeFirstDrawing(int32_t Year, int16_t Month) {
    return ComputeFirstDrawing(ClassicModel(), Year, Month);
}

}  // namespace velmaro
