#include "month_text.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "display_width.h"
#include "model_option.h"
#include "official_holidays.h"

namespace velmaro::cli {
namespace {

constexpr int DaysPerWeek = 7;
constexpr size_t ColumnGap = 2;

const char* ColorCode(CellColor Color) {
    switch (Color) {
        case CellColor::Red: return "\x1b[31m";
        case CellColor::Blue: return "\x1b[34m";
        case CellColor::Fuchsia: return "\x1b[35m";
        case CellColor::Default: break;
    }
    return nullptr;
}

void RightTrim(std::string& Line) {
    Line.erase(Line.find_last_not_of(' ') + 1);
}

bool IsDayCell(const SheetCell& Cell) { return Cell.Visible && !Cell.IsInfo; }

// The cells with each public holiday's day number marked: HolidayMark after
// the number, and red like a Sunday's.
std::vector<SheetCell> WithHolidaysMarked(int32_t Year, int16_t Month, const std::vector<SheetCell>& Cells,
                                          bool& AnyHoliday) {
    std::vector<SheetCell> marked = Cells;
    AnyHoliday = false;
    if (Year < FirstHolidayYear || Year > LastHolidayYear || !HolidaysAvailable()) return marked;
    for (SheetCell& cell : marked) {
        if (!IsDayCell(cell) || HolidayNames({Year, Month, static_cast<int16_t>(cell.Day)}).empty()) continue;
        cell.Lines[0].Text += HolidayMark;
        cell.Lines[0].Color = CellColor::Red;
        AnyHoliday = true;
    }
    return marked;
}

}  // namespace

std::string WeekdayInitial(int Weekday) {
    const std::string name = WeekdayNames[Weekday];
    size_t length = 1;
    while (length < name.size() && (static_cast<unsigned char>(name[length]) & 0xC0) == 0x80) ++length;
    return name.substr(0, length);
}

std::string RenderMonthText(int32_t Year, int16_t Month, const std::vector<SheetCell>& SheetCells, bool Colors,
                            std::string_view ModelName) {
    if (SheetCells.size() != SheetCellCount) throw std::invalid_argument("a month sheet has 42 cells");
    bool anyHoliday = false;
    const std::vector<SheetCell> Cells = WithHolidaysMarked(Year, Month, SheetCells, anyHoliday);

    // Each weekday's column is as wide as its widest line, so that a long
    // eclipse mark widens one column only.
    std::array<size_t, DaysPerWeek> widths{};
    for (int day = 0; day < DaysPerWeek; ++day) widths[day] = DisplayWidth(WeekdayInitial(day));
    for (size_t at = 0; at < Cells.size(); ++at)
        if (IsDayCell(Cells[at]))
            for (const CellLine& line : Cells[at].Lines)
                widths[at % DaysPerWeek] = std::max(widths[at % DaysPerWeek], DisplayWidth(line.Text));

    size_t tableWidth = (DaysPerWeek - 1) * ColumnGap;
    for (size_t width : widths) tableWidth += width;
    std::string title = std::to_string(Year) + "년 " + std::to_string(Month) + "월";
    if (!ModelName.empty()) title += " · " + std::string(ModelName);
    if (anyHoliday) title += std::string("  (") + HolidayMark + " 공휴일)";
    const size_t titleWidth = DisplayWidth(title);
    std::string text(tableWidth > titleWidth ? (tableWidth - titleWidth) / 2 : 0, ' ');
    text += title + "\n";

    std::string header;
    for (int day = 0; day < DaysPerWeek; ++day) header += PadToWidth(WeekdayInitial(day), widths[day] + ColumnGap);
    RightTrim(header);
    text += header + "\n";

    for (size_t week = 0; week * DaysPerWeek < Cells.size(); ++week) {
        const auto first = Cells.begin() + static_cast<std::ptrdiff_t>(week * DaysPerWeek);
        const auto last = first + DaysPerWeek;
        if (std::none_of(first, last, IsDayCell)) continue;
        text += "\n";
        for (size_t line = 0; line < 4; ++line) {
            // A line empty in every day of the week (the solar-term line of most
            // weeks) is left out.
            if (std::all_of(first, last, [&](const SheetCell& c) { return !IsDayCell(c) || c.Lines[line].Text.empty(); }))
                continue;
            std::string row;
            for (int column = 0; column < DaysPerWeek; ++column) {
                const auto cell = first + column;
                const CellLine* shown = IsDayCell(*cell) ? &cell->Lines[line] : nullptr;
                const std::string content = shown ? shown->Text : std::string();
                const char* code = shown && Colors && !content.empty() ? ColorCode(shown->Color) : nullptr;
                if (code) row += code + content + "\x1b[0m";
                else row += content;
                row.append(widths[column] + ColumnGap - DisplayWidth(content), ' ');
            }
            RightTrim(row);
            text += row + "\n";
        }
    }
    return text;
}

}  // namespace velmaro::cli
