// The content of the window's month sheet, day details and information text,
// in either calendar model (calendar_model.h). No window library is
// involved, so the command-line companion, the tests and the benchmarks use
// it directly. The forms without a model are the classic model's.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar_model.h"
#include "calendar_unit.h"

namespace velmaro {

// Text colours of a cell line; Default is the window font's colour.
enum class CellColor { Default, Red, Blue, Fuchsia };

struct CellLine {
    std::string Text;
    CellColor Color = CellColor::Default;
    friend bool operator==(const CellLine&, const CellLine&) = default;
};

// The day a cell shows, as values: what its lines say, for a reader that
// does not see them (cell_words.h).
struct CellDay {
    dates::CivilDate Date;
    int16_t Weekday = 0;           // 0 Sunday .. 6 Saturday
    LunisolarDate Lunar;           // the sheet drawn on request counts its day on from the last new moon
    bool FullMoon = false;         // the day of its lunation's full moon
    int8_t DayIndex = 0;           // the day's name in the sexagenary cycle, 0 甲子 .. 59 癸亥
    std::optional<int16_t> Term;   // the solar term named on the day, 0 입춘 .. 23 대한
    std::optional<EclipseDay> SolarEclipse;  // the first of each body the model shows on the day
    std::optional<EclipseDay> LunarEclipse;
    std::vector<std::string> Holidays;       // the public holidays the model shows
    friend bool operator==(const CellDay&, const CellDay&) = default;
};

// One of the 42 cells of a month sheet: six weeks of seven days, Sunday first.
struct SheetCell {
    int Index = 0;         // 1..42, left to right, then top to bottom
    int Day = 0;           // day of the month, 0 for a blank cell
    bool Visible = false;  // false for a blank cell
    std::string Key;       // the cell's DayKey, "42" for the information cell
    bool IsInfo = false;   // cell 42: caption InfoCaption, no lines
    std::array<CellLine, 4> Lines;  // day, lunisolar date, day name, solar term
    std::optional<CellDay> Facts;   // the day the lines show; none for a blank or the information cell
    friend bool operator==(const SheetCell&, const SheetCell&) = default;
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
void ComputeMonthSheet(const CalendarModel& Model, int32_t Year, int16_t Month, const SheetCellSink& Sink);
std::vector<SheetCell> ComputeMonthSheet(const CalendarModel& Model, int32_t Year, int16_t Month);
void ComputeMonthSheet(int32_t Year, int16_t Month, const SheetCellSink& Sink);
std::vector<SheetCell> ComputeMonthSheet(int32_t Year, int16_t Month);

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
Date ReadDayKey(std::string_view Key);

// The eleven-line details of a day and the nine-line information text, lines
// joined by a bare carriage return. The precise model names the kind of an
// eclipse and whether it can be seen from Seoul in the details, ends them
// with a line naming the day's public holidays, if any, and adds a tenth line
// to the information text naming what it computes on.
std::string DayDetailsText(const CalendarModel& Model, int32_t Year, int16_t Month, int16_t Day);
std::string InformationText(const CalendarModel& Model);
std::string DayDetailsText(int32_t Year, int16_t Month, int16_t Day);
std::string InformationText();

}  // namespace velmaro
