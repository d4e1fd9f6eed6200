// Day arithmetic for the holiday rules, on the engine's Gregorian calendar, and dates in messages.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "calendar_unit.h"
#include "civil_date.h"

namespace velmaro::holidays_internal {

inline constexpr int16_t Sunday = 0;
inline constexpr int16_t Saturday = 6;

inline int16_t WeekdayOfDate(const Date& Day) { return WeekdayOf(Day.Year, Day.Month, Day.Day); }

inline bool IsWeekend(const Date& Day) {
    const int16_t Weekday = WeekdayOfDate(Day);
    return Weekday == Saturday || Weekday == Sunday;
}

// The engine's dates in the date vocabulary (civil_date.h).
inline dates::CivilDate Civil(const Date& Day) { return {Day.Year, Day.Month, Day.Day}; }

inline bool Precedes(const Date& Earlier, const Date& Later) { return Civil(Earlier) < Civil(Later); }

// True for a date that exists: month 1-12 and a day within that month. The
// engine would count an overflowing day on into the next month instead.
inline bool IsRealDate(const Date& Day) { return dates::IsValid(Civil(Day), dates::Calendar::Gregorian); }

// "YYYY-MM-DD", for messages.
inline std::string ShowDate(const Date& Day) {
    char Text[32];
    std::snprintf(Text, sizeof Text, "%04d-%02d-%02d", static_cast<int>(Day.Year), static_cast<int>(Day.Month),
                  static_cast<int>(Day.Day));
    return Text;
}

}  // namespace velmaro::holidays_internal
