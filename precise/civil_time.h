// Civil dates and times of the precise engine: validation against the range,
// the UTC+8 / UTC+9 convention, and the shown minute of an instant.
#pragma once

#include <cstdint>

#include "civil_days.h"
#include "precise_calendar.h"

namespace velmaro::precise::detail {

// Day number of 1912-01-01, from which civil time is UTC+9.
inline constexpr int64_t FirstDayOfUtc9 = DaysFromCivil(1912, 1, 1);

inline constexpr int64_t FirstDay = DaysFromCivil(FirstYear, 1, 1);
inline constexpr int64_t LastDay = DaysFromCivil(LastYear, 12, 31);

// Throws for a date that CheckedDay refuses: std::invalid_argument for a
// non-date, RangeError outside FirstYear..LastYear.
[[noreturn]] void RefuseDay(const CivilDate& date);

// The day number of a date; std::invalid_argument for a non-date,
// RangeError outside FirstYear..LastYear. Inline: every conversion starts here.
[[gnu::always_inline]] inline int64_t CheckedDay(const CivilDate& date) {
    if (date.Month < 1 || date.Month > 12 || date.Day < 1 || date.Day > DaysInMonth(date.Year, date.Month) ||
        date.Year < FirstYear || date.Year > LastYear) [[unlikely]]
        RefuseDay(date);
    return DaysFromCivil(date.Year, date.Month, date.Day);
}
// The same for a minute, as minutes since 1970-01-01 00:00 civil time.
int64_t CheckedMinute(const CivilMinute& minute);
// RangeError unless FirstYear - 1 <= year <= LastYear.
void CheckLunarYear(int32_t year);

CivilDate DateOfDay(int64_t day);

inline int OffsetMinutesOfDay(int64_t day) { return day >= FirstDayOfUtc9 ? 540 : 480; }

// Julian day (UT) of a civil day's 00:00.
inline double JulianDayOfCivilMidnight(int64_t day) {
    return JulianDayOfDayZero + static_cast<double>(day) - OffsetMinutesOfDay(day) / 1440.0;
}

Instant MakeInstant(double jdUt);

// Day number of an instant's civil date.
int64_t CivilDayOf(double jdUt);

inline int64_t DayOf(const CivilDate& d) { return DaysFromCivil(d.Year, d.Month, d.Day); }
inline int64_t MinuteOf(const CivilMinute& m) {
    return DaysFromCivil(m.Year, m.Month, m.Day) * 1440 + m.Hour * 60 + m.Minute;
}

}  // namespace velmaro::precise::detail
