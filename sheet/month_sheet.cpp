// The two ways the window fills its 42 cells with a Gregorian month: the
// month sheet drawn on request, which counts the lunar day and the day name
// on from cell to cell, and the first drawing made while the window is built,
// which asks the engine about every day on its own. Both find a month's days
// (MonthDay) and render each into its cell's lines.
#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "day_key_text.h"
#include "eclipse_words.h"
#include "month_sheet.h"
#include "calendar_names.h"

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
void WritePaddedNumber(std::string& Text, int Value) {
    Text.clear();
    if (Value < 10) Text += ' ';
    Text += std::to_string(Value);
}

// Line 1: the day of the month, red on Sundays.
void WriteDayNumber(CellLine& Line, int Day, int Column) {
    WritePaddedNumber(Line.Text, Day);
    Line.Color = Column == SundayColumn ? CellColor::Red : CellColor::Default;
}

// The mark of the first eclipse of the body on the day, or nothing.
std::optional<EclipseDay> EclipseOn(const std::vector<EclipseDay>& Eclipses, const dates::CivilDate& Day,
                                    EclipseReport::Body Of) {
    for (const EclipseDay& Eclipse : Eclipses) {
        if (Eclipse.Of == Of && Eclipse.Day == Day) return Eclipse;
    }
    return std::nullopt;
}

// The days of the eclipses the model shows in the month.
std::vector<EclipseDay> EclipsesOfMonth(const CalendarModel& Model, int32_t Year, int16_t Month, int16_t LastDay) {
    return Model.EclipseDaysBetween({Year, Month, 1}, {Year, Month, LastDay});
}

// The marks of Layers on the month's days, handed out day by day in order.
class MonthMarks {
public:
    MonthMarks() = default;
    MonthMarks(const CalendarModel& Model, int32_t Year, int16_t Month, int16_t LastDay, const MarkLayers& Layers)
        : marks_(MarksBetween(Model, {Year, Month, 1}, {Year, Month, LastDay}, Layers)) {}

    void MoveInto(const dates::CivilDate& Day, std::vector<DayMark>& Marks) {
        Marks.clear();
        for (; next_ < marks_.size() && marks_[next_].Day == Day; ++next_) Marks.push_back(std::move(marks_[next_].Mark));
    }

private:
    std::vector<DatedMark> marks_;
    size_t next_ = 0;
};

// Line 1: the day of the month, red on Sundays and on a day off the reader
// sees marked, which also gets DayOffMark after its number.
void WriteDayNumber(CellLine& Line, const MonthDay& Day, const MarkLayers& Shown, std::string_view DayOffMark) {
    WriteDayNumber(Line, Day.Date.Day, Day.Weekday + 1);
    if (std::any_of(Day.Marks.begin(), Day.Marks.end(),
                    [&](const DayMark& Mark) { return Mark.DayOff && Shows(Shown, Mark.Layer); })) {
        Line.Text += DayOffMark;
        Line.Color = CellColor::Red;
    }
}

// Line 2: the lunar day, or "month.day" in blue on the 1st of the Gregorian
// month and on each new moon ("윤" before the month of a leap month). The
// full moon gets " 망" in blue; the eclipses the model shows on the day are
// marked before and after it (a hint on the day of its new or full moon, a
// real eclipse on the day of its greatest phase).
void WriteLunarDate(CellLine& Line, const MonthDay& Day) {
    if (Day.Date.Day == 1 || Day.Lunar.LunarDay == 1) {
        Line.Text.clear();
        if (Day.Lunar.Leap) Line.Text += "윤";
        Line.Text += std::to_string(Day.Lunar.LunarMonth);
        Line.Text += '.';
        Line.Text += std::to_string(Day.Lunar.LunarDay);
        Line.Color = CellColor::Blue;
    } else {
        WritePaddedNumber(Line.Text, Day.Lunar.LunarDay);
        Line.Color = CellColor::Default;
    }
    if (Day.SolarEclipse) Line.Text += EclipseDayMark(*Day.SolarEclipse);
    if (Day.FullMoon) {
        Line.Text += " 망";
        Line.Color = CellColor::Blue;
    }
    if (Day.LunarEclipse) Line.Text += EclipseDayMark(*Day.LunarEclipse);
}

// Line 3: the day's name in the sexagenary cycle.
void WriteDayName(CellLine& Line, const MonthDay& Day) {
    Line.Text.assign(CycleName(Day.DayIndex));
    Line.Color = CellColor::Default;
}

// Line 4: the solar term that falls on the day, in fuchsia, or nothing.
void WriteTerm(CellLine& Line, const MonthDay& Day) {
    if (Day.Term) {
        Line.Text.assign(TermName(*Day.Term));
        Line.Color = CellColor::Fuchsia;
    } else {
        Line.Text.clear();
        Line.Color = CellColor::Default;
    }
}

// The lines of a day cell: the four of every day, then the marks of the shown
// layers that are not days off (a day off is told by its red number), in the
// order of the day's marks, each where its kind's Place puts it: the first
// of those for the term line there when the day has no term, the others on
// lines of their own. The lines' storage is kept.
void RenderDayLines(const MonthDay& Day, const MarkLayers& Shown, std::string_view DayOffMark,
                    std::vector<CellLine>& Lines) {
    Lines.resize(4);
    WriteDayNumber(Lines[0], Day, Shown, DayOffMark);
    WriteLunarDate(Lines[1], Day);
    WriteDayName(Lines[2], Day);
    WriteTerm(Lines[3], Day);
    for (const DayMark& Mark : Day.Marks) {
        if (Mark.DayOff || !Shows(Shown, Mark.Layer)) continue;
        const MarkKind* Kind = MarkKindOf(Mark.Kind);
        const MarkPlace Place = Kind ? Kind->Place : MarkPlace::OwnLine;
        if (Place == MarkPlace::BesideNumber) {
            Lines[0].Text += Kind->Sign;
        } else if (Place == MarkPlace::TermLine && Lines[3].Text.empty()) {
            Lines[3].Text = Mark.Name;
        } else {
            Lines.push_back({Mark.Name, CellColor::Default});
        }
    }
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

// The term that falls on the day, or none; the later of two.
std::optional<int16_t> TermOnDay(const std::vector<SolarTermTime>& Terms, int Day) {
    std::optional<int16_t> Found;
    for (const SolarTermTime& Term : Terms) {
        if (Term.At.Day == Day) Found = Term.Term;
    }
    return Found;
}

// The days of a month as the sheet drawn on request finds them, one after
// the other from the 1st: the lunar date and lunation of the 1st are taken
// again only on the day whose number is that of the next new moon, or when
// the lunar month has run out, and the day name is counted on.
class CountedDays {
public:
    CountedDays(const CalendarModel& Model, int32_t Year, int16_t Month, const MarkLayers& Layers)
        : model_(Model), year_(Year), month_(Month) {
        Resynchronise(1);
        dayIndex_ = Model.SexagenaryOf({Year, Month, 1, 1, 0}).DayIndex;
        // A term is named on the day it falls on: year, month and day.
        terms_ = TermsInMonth(Model, Year, Month);
        eclipses_ = EclipsesOfMonth(Model, Year, Month, lastDay_);
        marks_ = MonthMarks(Model, Year, Month, lastDay_, Layers);
    }

    int FirstWeekday() const { return firstWeekday_; }
    int16_t LastDay() const { return lastDay_; }

    // The next day, Day; Into keeps its storage.
    void Next(int Day, MonthDay& Into) {
        Into.Date = {year_, month_, static_cast<int16_t>(Day)};
        Into.Weekday = static_cast<int16_t>((firstWeekday_ + Day - 1) % 7);
        // Also past the month's last day: an official month (precise model,
        // 1391-1899) may begin a day before or after its computed new moon.
        if (nextNewMoonDay_ == Day || lunarDay_ > (lunar_.BigMonth ? 30 : 29)) Resynchronise(Day);
        Into.Lunar = lunar_;
        Into.Lunar.LunarDay = static_cast<int16_t>(lunarDay_++);
        Into.FullMoon = fullDay_ == Day;
        Into.DayIndex = static_cast<int8_t>(dayIndex_);
        // After 癸亥, the 59th, comes 甲子 again.
        dayIndex_ = dayIndex_ + 1 == 60 ? 0 : dayIndex_ + 1;
        Into.Term = TermOnDay(terms_, Day);
        Into.SolarEclipse = EclipseOn(eclipses_, Into.Date, EclipseReport::Body::Sun);
        Into.LunarEclipse = EclipseOn(eclipses_, Into.Date, EclipseReport::Body::Moon);
        marks_.MoveInto(Into.Date, Into.Marks);
    }

private:
    void Resynchronise(int Day) {
        const dates::CivilDate Date{year_, month_, static_cast<int16_t>(Day)};
        lunar_ = model_.SolarToLunar(Date);
        const LunationDays Moon = model_.LunationDaysOfDate(Date);
        lunarDay_ = lunar_.LunarDay;
        fullDay_ = Moon.FullMoon.Day;
        nextNewMoonDay_ = Moon.NextNewMoon.Day;
    }

    const CalendarModel& model_;
    int32_t year_;
    int16_t month_;
    int firstWeekday_ = model_.WeekdayOf({year_, month_, 1});
    int16_t lastDay_ = static_cast<int16_t>(model_.DaysInMonth(year_, month_));
    std::vector<SolarTermTime> terms_;
    std::vector<EclipseDay> eclipses_;
    MonthMarks marks_;
    LunisolarDate lunar_;
    int lunarDay_ = 0;
    int fullDay_ = 0;  // day of the month of the lunation's full moon
    int nextNewMoonDay_ = 0;
    int dayIndex_ = 0;
};

// The days of a month as the first drawing finds them: every day's lunar date
// and its own three solar terms are asked for on their own.
class EachDay {
public:
    EachDay(const CalendarModel& Model, int32_t Year, int16_t Month, const MarkLayers& Layers)
        : model_(Model), year_(Year), month_(Month), firstWeekday_(Model.WeekdayOf({Year, Month, 1})),
          lastDay_(static_cast<int16_t>(Model.DaysInMonth(Year, Month))),
          // The full moon of the lunation running on the 1st, replaced by that
          // of every lunation that begins within the month.
          fullDay_(Model.LunationDaysOfDate({Year, Month, 1}).FullMoon.Day),
          eclipses_(EclipsesOfMonth(Model, Year, Month, lastDay_)), marks_(Model, Year, Month, lastDay_, Layers) {}

    int FirstWeekday() const { return firstWeekday_; }
    int16_t LastDay() const { return lastDay_; }

    void Next(int Day, MonthDay& Into) {
        const auto CellDay = static_cast<int16_t>(Day);
        Into.Date = {year_, month_, CellDay};
        Into.Weekday = static_cast<int16_t>((firstWeekday_ + Day - 1) % 7);
        Into.Lunar = model_.SolarToLunar(Into.Date);
        if (Into.Lunar.LunarDay == 1) fullDay_ = model_.LunationDaysOfDate(Into.Date).FullMoon.Day;
        Into.FullMoon = fullDay_ == Day;
        if (Day == 1) dayIndex_ = model_.SexagenaryOf({year_, month_, 1, 1, 0}).DayIndex;
        Into.DayIndex = static_cast<int8_t>(dayIndex_);
        dayIndex_ = dayIndex_ + 1 == 60 ? 0 : dayIndex_ + 1;
        // Every term that falls on the day is one of the three terms framing
        // the solar month in force at 01:00 that day. A later group wins over
        // an earlier one.
        const SolarMonthTerms Solar = model_.SolarTermsOfMonth({year_, month_, CellDay, 1, 0});
        Into.Term.reset();
        for (const SolarTermTime* Group : {&Solar.Opening, &Solar.Middle, &Solar.NextOpening}) {
            if (Group->At.Month == month_ && Group->At.Day == Day) Into.Term = Group->Term;
        }
        Into.SolarEclipse = EclipseOn(eclipses_, Into.Date, EclipseReport::Body::Sun);
        Into.LunarEclipse = EclipseOn(eclipses_, Into.Date, EclipseReport::Body::Moon);
        marks_.MoveInto(Into.Date, Into.Marks);
    }

private:
    const CalendarModel& model_;
    int32_t year_;
    int16_t month_;
    int firstWeekday_;
    int16_t lastDay_;
    int fullDay_;
    std::vector<EclipseDay> eclipses_;
    MonthMarks marks_;
    int dayIndex_ = 0;
};

// Hands the 42 cells of a month whose 1st is on FirstWeekday and whose last
// day is LastDay to Sink, the days rendered from NextDay(Day, Into) in order.
// One cell is filled again and again, so that its storage is kept. A
// blank cell of the sheet drawn on request has the day number line " 0"
// (red on a Sunday) and three empty ones; a blank cell of the first drawing
// four empty lines.
template <typename DayFunction>
void RenderSheet(int32_t Year, int16_t Month, int FirstWeekday, int LastDay, bool NumberBlanks, const MarkLayers& Shown,
                 std::string_view DayOffMark, DayFunction&& NextDay, const SheetCellSink& Sink) {
    SheetCell Cell;
    MonthDay Day;
    WalkSheet(FirstWeekday + 1, LastDay, [&](int Index, int Column, int DayNumber) {
        Cell.Index = Index;
        Cell.Day = DayNumber;
        Cell.IsInfo = Index == SheetCellCount;
        Cell.Visible = Cell.IsInfo || DayNumber != 0;
        if (Cell.IsInfo) {
            Cell.Key = InfoCellKey;
        } else {
            Cell.Key = WriteDayKey(Year, Month, static_cast<int16_t>(DayNumber));
        }
        if (Cell.IsInfo || DayNumber == 0) {
            Cell.Lines.assign(4, CellLine{});
            Cell.Facts.reset();
            if (!Cell.IsInfo && NumberBlanks) WriteDayNumber(Cell.Lines[0], 0, Column);
        } else {
            NextDay(DayNumber, Day);
            RenderDayLines(Day, Shown, DayOffMark, Cell.Lines);
            // The day as values beside its lines (kept storage, assigned),
            // with the marks of the layers shown.
            Cell.Facts = Day;
            std::erase_if(Cell.Facts->Marks, [&](const DayMark& Mark) { return !Shows(Shown, Mark.Layer); });
        }
        Sink(Cell);
    });
}

template <typename Compute>
std::vector<SheetCell> CollectCells(Compute&& ComputeInto) {
    std::vector<SheetCell> Cells;
    Cells.reserve(SheetCellCount);
    ComputeInto([&Cells](const SheetCell& Cell) { Cells.push_back(Cell); });
    return Cells;
}

}  // namespace

int CellOfDate(const CalendarModel& Model, int32_t Year, int16_t Month, const dates::CivilDate& Day) {
    CheckMonth(Month);
    if (Day.Year != Year || Day.Month != Month || Day.Day < 1 || Day.Day > Model.DaysInMonth(Year, Month)) return 0;
    // As WalkSheet places them: the 1st in its weekday's column of row 1.
    return Model.WeekdayOf({Year, Month, 1}) + Day.Day;
}

MonthFacts ComputeMonthFacts(const CalendarModel& Model, int32_t Year, int16_t Month, const MarkLayers& Layers) {
    CheckMonth(Month);
    MonthFacts Facts;
    Facts.Year = Year;
    Facts.Month = Month;
    CountedDays Days(Model, Year, Month, Layers);
    Facts.FirstWeekday = static_cast<int16_t>(Days.FirstWeekday());
    Facts.Days.resize(static_cast<size_t>(Days.LastDay()));
    for (size_t Index = 0; Index < Facts.Days.size(); ++Index) Days.Next(static_cast<int>(Index + 1), Facts.Days[Index]);
    return Facts;
}

std::vector<SheetCell> SheetCellsOf(const MonthFacts& Facts, const MarkLayers& Shown, std::string_view DayOffMark) {
    CheckMonth(Facts.Month);
    // The month's length in either model's calendar (February 0 has 29 days
    // in the precise model's, 28 in the classic model's).
    const auto Length = static_cast<int>(Facts.Days.size());
    if (Length != dates::DaysInMonth(Facts.Year, Facts.Month, dates::Calendar::Gregorian) &&
        Length != dates::DaysInMonth(Facts.Year, Facts.Month, dates::Calendar::Classic)) {
        throw std::invalid_argument("the days given are not those of " + std::to_string(Facts.Year) + "-" +
                                    std::to_string(Facts.Month));
    }
    return CollectCells([&](const SheetCellSink& Sink) {
        RenderSheet(Facts.Year, Facts.Month, Facts.FirstWeekday, static_cast<int>(Facts.Days.size()), true, Shown, DayOffMark,
                    [&](int Day, MonthDay& Into) { Into = Facts.Days[static_cast<size_t>(Day - 1)]; }, Sink);
    });
}

void ComputeMonthSheet(const CalendarModel& Model, int32_t Year, int16_t Month, const SheetCellSink& Sink) {
    ComputeMonthSheet(Model, Year, Month, LayersShownIn(Model), Sink);
}

void ComputeMonthSheet(const CalendarModel& Model, int32_t Year, int16_t Month, const MarkLayers& Layers,
                       const SheetCellSink& Sink) {
    CheckMonth(Month);
    CountedDays Days(Model, Year, Month, Layers);
    RenderSheet(Year, Month, Days.FirstWeekday(), Days.LastDay(), true, Layers, {},
                [&](int Day, MonthDay& Into) { Days.Next(Day, Into); }, Sink);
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
    ComputeFirstDrawing(Model, Year, Month, LayersShownIn(Model), Sink);
}

void ComputeFirstDrawing(const CalendarModel& Model, int32_t Year, int16_t Month, const MarkLayers& Layers,
                         const SheetCellSink& Sink) {
    CheckMonth(Month);
    EachDay Days(Model, Year, Month, Layers);
    RenderSheet(Year, Month, Days.FirstWeekday(), Days.LastDay(), false, Layers, {},
                [&](int Day, MonthDay& Into) { Days.Next(Day, Into); }, Sink);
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
