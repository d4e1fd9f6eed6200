// The Julian calendar: every fourth year a leap year, astronomical year
// numbers (the year 0 is the year 1 BC and a leap year). Historians write
// dates before the Gregorian reform (1582-10-15 Gregorian = 1582-10-05 Julian)
// in it, and Korea's official converter shows them so.
//
// Days are counted as the civil calendar of the precise engine counts them
// (precise/civil_days.h): day 0 is 1970-01-01 of the Gregorian calendar, which
// is 1969-12-19 Julian. That Gregorian calendar runs without limit, with a
// year 0 and one rule beyond Gregory's: years divisible by 4000 are common
// years (as in the classic engine).
//
// Pure functions; they throw std::invalid_argument for a date that does not
// exist and nothing else. Years are 64-bit, so every date of either model
// converts without overflow.
#pragma once

#include <cstdint>

namespace velmaro::dates {

struct JulianDate {
    int64_t Year = 0;
    int Month = 0;  // 1-12
    int Day = 0;    // 1-31
    friend bool operator==(const JulianDate&, const JulianDate&) = default;
};

// A date of the project's Gregorian calendar.
struct GregorianDate {
    int64_t Year = 0;
    int Month = 0;
    int Day = 0;
    friend bool operator==(const GregorianDate&, const GregorianDate&) = default;
};

bool IsJulianLeapYear(int64_t Year);
// Days in a month 1-12 of a Julian year.
int JulianDaysInMonth(int64_t Year, int Month);
bool IsValidJulianDate(const JulianDate& Date);

// Day number (from 1970-01-01 Gregorian) of a Julian date, and back.
int64_t DaysFromJulian(const JulianDate& Date);
JulianDate JulianFromDays(int64_t Days);

// The same count for the project's Gregorian calendar.
bool IsGregorianLeapYear(int64_t Year);
int GregorianDaysInMonth(int64_t Year, int Month);
int64_t DaysFromGregorian(const GregorianDate& Date);
GregorianDate GregorianFromDays(int64_t Days);

// Conversions through the day count.
JulianDate JulianOfGregorian(const GregorianDate& Date);
GregorianDate GregorianOfJulian(const JulianDate& Date);

// The first day of the Gregorian calendar: 1582-10-15 (Julian 1582-10-05).
inline constexpr GregorianDate GregorianReform{1582, 10, 15};

}  // namespace velmaro::dates
