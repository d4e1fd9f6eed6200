// The month sheet as a text calendar for the terminal: a title, the weekday
// initials and, for every week, the lines of its day cells side by side,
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

// A month's days as a text calendar. With Colors the lines carry ANSI colour
// codes for their colours (red, blue, fuchsia); the information cell is a
// window control and is left out. Every mark of the days is shown: a day off
// by HolidayMark after its number and the number in red, as on a Sunday,
// and the title then explains the mark; any other mark on a line of the
// cell of its own. Each line ends with "\n" and has no trailing blanks.
// ModelWord, when given, is named in the title line ("2024년 2월 · 정밀
// 계산"). Days that are not the month's throw std::invalid_argument.
std::string RenderMonthText(const MonthFacts& Month, bool Colors, std::string_view ModelWord = {});

}  // namespace velmaro::cli
