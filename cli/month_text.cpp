#include "month_text.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "calendar_names.h"
#include "display_width.h"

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

// The captions of the kinds of the month's days off, in the order of the
// kinds.
std::vector<std::string_view> DayOffCaptions(const MonthFacts& Month) {
    std::vector<std::string_view> captions;
    for (const MarkKind& kind : MarkKinds()) {
        const bool off = std::any_of(Month.Days.begin(), Month.Days.end(), [&](const MonthDay& day) {
            return std::any_of(day.Marks.begin(), day.Marks.end(),
                               [&](const DayMark& mark) { return mark.DayOff && mark.Kind == kind.Id; });
        });
        if (off) captions.push_back(kind.Caption);
    }
    return captions;
}

}  // namespace

std::string WeekdayInitial(int Weekday) {
    const std::string name = WeekdayName(Weekday);
    size_t length = 1;
    while (length < name.size() && (static_cast<unsigned char>(name[length]) & 0xC0) == 0x80) ++length;
    return name.substr(0, length);
}

std::string RenderMonthText(const MonthFacts& Month, bool Colors, std::string_view ModelWord) {
    const std::vector<SheetCell> Cells = SheetCellsOf(Month, AllLayers(), HolidayMark);
    const std::vector<std::string_view> offCaptions = DayOffCaptions(Month);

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
    std::string title = std::to_string(Month.Year) + "년 " + std::to_string(Month.Month) + "월";
    if (!ModelWord.empty()) title += " · " + std::string(ModelWord);
    if (!offCaptions.empty()) {
        title += std::string("  (") + HolidayMark + " ";
        for (size_t i = 0; i < offCaptions.size(); ++i) title += (i == 0 ? "" : ", ") + std::string(offCaptions[i]);
        title += ")";
    }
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
        size_t lineCount = 0;
        for (auto cell = first; cell != last; ++cell)
            if (IsDayCell(*cell)) lineCount = std::max(lineCount, cell->Lines.size());
        const auto textOf = [](const SheetCell& c, size_t line) {
            return IsDayCell(c) && line < c.Lines.size() ? c.Lines[line].Text : std::string();
        };
        for (size_t line = 0; line < lineCount; ++line) {
            // A line empty in every day of the week (the solar-term line of most
            // weeks) is left out.
            if (std::all_of(first, last, [&](const SheetCell& c) { return textOf(c, line).empty(); })) continue;
            std::string row;
            for (int column = 0; column < DaysPerWeek; ++column) {
                const auto cell = first + column;
                const CellLine* shown = IsDayCell(*cell) && line < cell->Lines.size() ? &cell->Lines[line] : nullptr;
                const std::string content = shown ? shown->Text : std::string();
                const char* code = shown && Colors && !content.empty() ? ColorCode(shown->Color) : nullptr;
                // On the day line the colour is the number's (and its holiday
                // mark's), not that of the small signs after them.
                const size_t coloured = line == 0 ? content.find_last_of("0123456789*") + 1 : content.size();
                if (code) row += code + content.substr(0, coloured) + "\x1b[0m" + content.substr(coloured);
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
