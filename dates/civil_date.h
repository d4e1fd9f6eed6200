// The civil date every layer above the engines speaks: a day of the
// proleptic Gregorian calendar with a year 0 (astronomical numbering: the
// year before 1 is 0, the one before that -1), as the engines reckon it,
// including their one extra rule that years divisible by 4000 are common
// (year 0 among them). From year 1 to 3999 that is the plain proleptic
// Gregorian calendar.
//
// One day count serves every conversion: the serial day, a plain integer
// counting days from 1970-01-01 (serial day 0; 1969-12-31 is -1). Another
// calendar (the Julian one, a week, a Julian Day Number) reaches the dates by
// converting to and from the serial day: JDN = serial day + 2440588 from
// 0000-03-01 on (year 0 has no 29 February here).
#pragma once

#include <compare>
#include <cstdint>

namespace velmaro::dates {

struct CivilDate {
    int32_t Year = 0;
    int16_t Month = 0;  // 1..12
    int16_t Day = 0;    // 1..the month's last day
    friend bool operator==(const CivilDate&, const CivilDate&) = default;
    friend auto operator<=>(const CivilDate&, const CivilDate&) = default;
};

// A civil date with a time of day to the minute (Hour 0..23, Minute 0..59),
// as the models give the instants of new moons, full moons, solar terms and
// eclipses in their civil time. Ordered in time.
struct CivilDateTime {
    int32_t Year = 0;
    int16_t Month = 0;
    int16_t Day = 0;
    int16_t Hour = 0;
    int16_t Minute = 0;
    friend bool operator==(const CivilDateTime&, const CivilDateTime&) = default;
    friend auto operator<=>(const CivilDateTime&, const CivilDateTime&) = default;
};

// The civil date of a date-time.
constexpr CivilDate DateOf(const CivilDateTime& At) noexcept { return {At.Year, At.Month, At.Day}; }

inline constexpr int64_t SerialDayOf1970 = 0;
// Julian Day Number of serial day 0 (noon of 1970-01-01 UT is JD 2440588.0).
inline constexpr int64_t JulianDayNumberOfSerialDayZero = 2440588;

// Every 4th year, except every 100th unless every 400th, and never a
// multiple of 4000.
bool IsLeapYear(int64_t Year) noexcept;

// 28..31 for Month 1..12; 0 for a month that does not exist.
int DaysInMonth(int64_t Year, int Month) noexcept;

// Month 1..12 and Day 1..the month's last day (any year).
bool IsValid(const CivilDate& Date) noexcept;

// The serial day of Date (which need not be valid: month and day are counted
// on as the engines do, day 0 being the month's day before its 1st) and the
// date of a serial day. Years must lie within the int32 range.
int64_t SerialDay(const CivilDate& Date) noexcept;
CivilDate DateOfSerialDay(int64_t Serial) noexcept;

// Days from A to B (negative when B is earlier).
inline int64_t DaysFrom(const CivilDate& A, const CivilDate& B) noexcept { return SerialDay(B) - SerialDay(A); }

// Date moved by Days.
inline CivilDate AddDays(const CivilDate& Date, int64_t Days) noexcept {
    return DateOfSerialDay(SerialDay(Date) + Days);
}

// 0 for Sunday .. 6 for Saturday (1970-01-01 was a Thursday).
int WeekdayOfSerialDay(int64_t Serial) noexcept;

}  // namespace velmaro::dates
