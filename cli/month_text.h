// The month sheet as a text calendar for the terminal: a title, the weekday
// initials and, for every week, the four lines of its day cells side by side,
// Sunday first. Each column is as wide as the widest line of its weekday in
// the month, counted in terminal columns.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "month_sheet.h"

namespace velmaro::cli {

// The mark after the day number of a public holiday, which survives without
// colours; with colours the number is also red, like a Sunday's.
inline constexpr const char* HolidayMark = "*";

// The first character of a weekday's name, 0 for Sunday ("일요일" gives "일").
std::string WeekdayInitial(int Weekday);

// Cells as ComputeMonthSheet gives them for Year and Month. With Colors the
// lines carry ANSI colour codes for their colours (red, blue, fuchsia);
// the information cell is a window control and is left out. Public holidays
// (of the official calendar, in either model) are marked, and the title then
// explains the mark. Each line ends with "\n" and has no trailing blanks.
// ModelName, when given, is named in the title line ("2024년 2월 · precise").
std::string RenderMonthText(int32_t Year, int16_t Month, const std::vector<SheetCell>& Cells, bool Colors,
                            std::string_view ModelName = {});

}  // namespace velmaro::cli
