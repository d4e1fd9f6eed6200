// The Julian calendar: every fourth year a leap year, astronomical year
// numbers (the year 0 is the year 1 BC and a leap year). Historians write
// dates before the Gregorian reform (1582-10-15 Gregorian = 1582-10-05 Julian)
// in it, and Korea's official converter shows them so.
//
// A view of the one day count (civil_date.h): serial day 0, 1970-01-01
// Gregorian, is 1969-12-19 Julian.
//
// Pure functions; they throw std::invalid_argument for a date that does not
// exist and nothing else. Years are 64-bit, so every date of either model
// converts without overflow.
#pragma once

#include <cstdint>

#include "civil_date.h"

namespace velmaro::dates {

struct JulianDate {
    int64_t Year = 0;
    int Month = 0;  // 1-12
    int Day = 0;    // 1-31
    friend bool operator==(const JulianDate&, const JulianDate&) = default;
};

bool IsJulianLeapYear(int64_t Year);
// Days in a month 1-12 of a Julian year.
int JulianDaysInMonth(int64_t Year, int Month);
bool IsValidJulianDate(const JulianDate& Date);

// The serial day of a Julian date, and back.
SerialDay SerialDayOf(const JulianDate& Date);
JulianDate JulianDateOf(SerialDay Day);

// The first day of the Gregorian calendar: 1582-10-15 (Julian 1582-10-05).
inline constexpr CivilDate GregorianReform{1582, 10, 15};

}  // namespace velmaro::dates
