// The content of the window's month sheet, day details and information text,
// in either calendar model (calendar_model.h). No window library is
// involved, so the command-line companion, the tests and the benchmarks use
// it directly. The forms without a model are the classic model's.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar_model.h"
#include "day_facts.h"
#include "day_marks.h"

namespace velmaro {

// Text colours of a cell line; Default is the window font's colour.
enum class CellColor { Default, Red, Blue, Fuchsia };

struct CellLine {
    std::string Text;
    CellColor Color = CellColor::Default;
    friend bool operator==(const CellLine&, const CellLine&) = default;
};

// One of the 42 cells of a month sheet: six weeks of seven days, Sunday first.
struct SheetCell {
    int Index = 0;         // 1..42, left to right, then top to bottom
    int Day = 0;           // day of the month, 0 for a blank cell
    bool Visible = false;  // false for a blank cell
    std::string Key;       // the cell's DayKey, "42" for the information cell
    bool IsInfo = false;   // cell 42: caption InfoCaption, no lines
    // Day, lunisolar date, day name and solar term, then a line for each
    // mark the cell names; a blank or the information cell has the first four.
    std::vector<CellLine> Lines;
    friend bool operator==(const SheetCell&, const SheetCell&) = default;
};

// A day as a month's cell shows it.
struct MonthDay {
    dates::CivilDate Date;
    int16_t Weekday = 0;  // 0 Sunday .. 6 Saturday
    LunisolarDate Lunar;         // the sheet drawn on request counts its day on from the last new moon
    bool FullMoon = false;       // the day of its lunation's full moon
    int8_t DayIndex = 0;         // the day's name in the sexagenary cycle, 0 甲子 .. 59 癸亥
    std::optional<int16_t> Term;  // the solar term that falls on the day (the later of two)
    std::optional<EclipseDay> SolarEclipse;  // the first of each body the model shows on the day
    std::optional<EclipseDay> LunarEclipse;
    std::vector<DayMark> Marks;  // of the layers asked for, in the order of their kinds
    friend bool operator==(const MonthDay&, const MonthDay&) = default;
};

// A month: its days and where the 1st stands in the week.
struct MonthFacts {
    int32_t Year = 0;
    int16_t Month = 0;
    int16_t FirstWeekday = 0;    // of the 1st, 0 Sunday
    std::vector<MonthDay> Days;  // the 1st to the last
};

using SheetCellSink = std::function<void(const SheetCell&)>;

inline constexpr int SheetCellCount = 42;
inline constexpr const char* InfoCellKey = "42";
inline constexpr const char* InfoCaption = "안내";

// The month sheet of a year of the model and a month 1..12, handed to Sink
// cell by cell as soon as each is complete (so a window can show progress).
// The lunar day and the day name are counted on from cell to cell; the
// lunisolar date is computed again only on the day of the next new moon. Each
// solar term is named on the day it falls on. A month outside 1..12 throws
// std::invalid_argument (both sheets); a year outside the model's, the
// model's ModelRangeError before any cell.
// The forms with a model show the marks of the layers the window shows in it
// (LayersShownIn): red day numbers for days off, and a line for each other
// mark.
void ComputeMonthSheet(const CalendarModel& Model, int32_t Year, int16_t Month, const SheetCellSink& Sink);
std::vector<SheetCell> ComputeMonthSheet(const CalendarModel& Model, int32_t Year, int16_t Month);
void ComputeMonthSheet(int32_t Year, int16_t Month, const SheetCellSink& Sink);
std::vector<SheetCell> ComputeMonthSheet(int32_t Year, int16_t Month);

// The days of the month sheet drawn on request, with the marks of Layers.
MonthFacts ComputeMonthFacts(const CalendarModel& Model, int32_t Year, int16_t Month, const MarkLayers& Layers);
// Its 42 cells, the marks of the Shown layers among them; a day off's number
// is followed by DayOffMark. Days that are not the month's throw
// std::invalid_argument.
std::vector<SheetCell> SheetCellsOf(const MonthFacts& Facts, const MarkLayers& Shown, std::string_view DayOffMark = {});

// The sheet the window draws once when it is built: every day is computed on
// its own (its lunisolar date, its own three solar terms).
void ComputeFirstDrawing(const CalendarModel& Model, int32_t Year, int16_t Month, const SheetCellSink& Sink);
std::vector<SheetCell> ComputeFirstDrawing(const CalendarModel& Model, int32_t Year, int16_t Month);
void ComputeFirstDrawing(int32_t Year, int16_t Month, const SheetCellSink& Sink);
std::vector<SheetCell> ComputeFirstDrawing(int32_t Year, int16_t Month);

// The cell (1..41) that holds Day on the sheet of Year and Month, or 0 when
// Day is a date of another month. A month outside 1..12 throws
// std::invalid_argument.
int CellOfDate(int32_t Year, int16_t Month, const dates::CivilDate& Day);

// The key a cell keeps to find its date again: "+2024y0305", "-0044y0315",
// "+12345y0101"; day 0 for a blank cell ("+2024y0300"). A month outside 1..12
// or a day outside 0..the month's last day throws std::invalid_argument.
std::string DayKey(int32_t Year, int16_t Month, int16_t Day);

// Reads a key written by DayKey back into its date. Anything that is not of
// the key's form throws std::invalid_argument.
dates::CivilDate ReadDayKey(std::string_view Key);

// The eleven-line details of a day and the nine-line information text, lines
// joined by a bare carriage return. The precise model names the kind of an
// eclipse and whether it can be seen from Seoul in the details and adds a
// tenth line to the information text naming what it computes on. The details
// end with a line for each kind of the day's marks ("공휴일 : 설날"); with
// WithJulianLine the Gregorian date's line is followed by the day's Julian
// date ("율리우스력 1582년 10월 5일"). The form with a model shows the marks
// of the layers the window shows in it (LayersShownIn).
std::string DayDetailsText(const DayFacts& Facts, bool WithJulianLine = false);
std::string DayDetailsText(const CalendarModel& Model, int32_t Year, int16_t Month, int16_t Day);
std::string InformationText(const CalendarModel& Model);
std::string DayDetailsText(int32_t Year, int16_t Month, int16_t Day);
std::string InformationText();

}  // namespace velmaro
