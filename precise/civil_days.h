// Day arithmetic of the civil calendar: ISO 8601's proleptic Gregorian
// calendar, extended without limit in both directions, with astronomical year
// numbers (a year 0, which is a leap year). Days are the date vocabulary's
// serial days (civil_date.h), counted from 1970-01-01 (day 0).
#pragma once

#include <cstdint>

#include "civil_date.h"

namespace velmaro::precise::detail {

inline constexpr int64_t DaysPer400Years = 146097;
// Julian day at 0h Universal Time of day 0 (1970-01-01); 1995-12-31 is 2450082.5.
inline constexpr double JulianDayOfDayZero = 2440587.5;

using dates::detail::FloorDiv;

constexpr bool IsLeapYear(int64_t year) { return dates::IsLeapYear(year, dates::Calendar::Gregorian); }

constexpr int DaysInMonth(int64_t year, int month) { return dates::DaysInMonth(year, month, dates::Calendar::Gregorian); }

// Day number of a valid date.
constexpr int64_t DaysFromCivil(int64_t year, int month, int day) {
    return dates::SerialDayOf({static_cast<int32_t>(year), static_cast<int16_t>(month), static_cast<int16_t>(day)},
                              dates::Calendar::Gregorian)
        .Count;
}

struct Ymd {
    int64_t Year;
    int Month;
    int Day;
};

constexpr Ymd CivilFromDays(int64_t days) {
    const dates::CivilDate date = dates::DateOf(dates::SerialDay{days}, dates::Calendar::Gregorian);
    return {date.Year, date.Month, date.Day};
}

static_assert(DaysFromCivil(1970, 1, 1) == 0);
static_assert(JulianDayOfDayZero + static_cast<double>(DaysFromCivil(1995, 12, 31)) == 2450082.5);
static_assert(DaysFromCivil(0, 3, 1) - DaysFromCivil(0, 2, 28) == 2);  // year 0 is a leap year
static_assert(DaysFromCivil(4000, 3, 1) - DaysFromCivil(4000, 2, 28) == 2);
static_assert(DaysFromCivil(-4, 3, 1) - DaysFromCivil(-4, 2, 28) == 2);
static_assert(CivilFromDays(DaysFromCivil(-1, 12, 31)).Year == -1);
static_assert(CivilFromDays(DaysFromCivil(3999, 2, 28) + 1).Month == 3);

}  // namespace velmaro::precise::detail
