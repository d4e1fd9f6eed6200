// Day arithmetic of the civil calendar: the Gregorian calendar extended
// without limit in both directions, astronomical year numbers (a year 0), and
// years divisible by 4000 made common years.
//
// Days are counted from 1970-01-01 (day 0). The 4000-year rule makes a cycle
// of 4000 years exactly 1460969 days: ten 400-year blocks of 146097 days less
// the leap day the rule takes from the last block. The functions follow the
// shape of Howard Hinnant's days_from_civil / civil_from_days with that cycle
// in place of the 400-year era, and years starting on 1 March so that the leap
// day is the last day of its year.
#pragma once

#include <cstdint>

namespace velmaro::precise::detail {

inline constexpr int64_t DaysPer400Years = 146097;
inline constexpr int64_t DaysPer4000Years = 10 * DaysPer400Years - 1;
// Days from 0000-03-01, the start of the cycle that holds the present, to 1970-01-01.
inline constexpr int64_t CycleStartToUnixEpoch = 719468;
// Julian day at 0h Universal Time of day 0 (1970-01-01); 1995-12-31 is 2450082.5.
inline constexpr double JulianDayOfDayZero = 2440587.5;

constexpr int64_t FloorDiv(int64_t a, int64_t b) {
    const int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

constexpr bool IsLeapYear(int64_t year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0) && year % 4000 != 0;
}

constexpr int DaysInMonth(int64_t year, int month) {
    constexpr int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : lengths[month - 1];
}

// Day number of a valid date.
constexpr int64_t DaysFromCivil(int64_t year, int month, int day) {
    const int64_t y = month <= 2 ? year - 1 : year;  // the March-based year
    const int64_t cycle = FloorDiv(y, 4000);
    const int64_t yearOfCycle = y - cycle * 4000;  // 0..3999
    const int64_t dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    // Leap days of the civil years 1..yearOfCycle of the cycle; the year 4000
    // of the rule falls on the cycle's last March-based year, so it never counts.
    const int64_t dayOfCycle =
        yearOfCycle * 365 + yearOfCycle / 4 - yearOfCycle / 100 + yearOfCycle / 400 + dayOfYear;
    return cycle * DaysPer4000Years + dayOfCycle - CycleStartToUnixEpoch;
}

struct Ymd {
    int64_t Year;
    int Month;
    int Day;
};

constexpr Ymd CivilFromDays(int64_t days) {
    const int64_t z = days + CycleStartToUnixEpoch;
    const int64_t cycle = FloorDiv(z, DaysPer4000Years);
    const int64_t dayOfCycle = z - cycle * DaysPer4000Years;  // 0..1460968
    // The last 400-year block of a cycle is one day short, which only shortens
    // its last year; the block arithmetic below is Hinnant's unchanged.
    const int64_t block = dayOfCycle / DaysPer400Years;  // 0..9
    const int64_t dayOfBlock = dayOfCycle - block * DaysPer400Years;
    const int64_t yearOfBlock =
        (dayOfBlock - dayOfBlock / 1460 + dayOfBlock / 36524 - dayOfBlock / 146096) / 365;
    const int64_t dayOfYear = dayOfBlock - (365 * yearOfBlock + yearOfBlock / 4 - yearOfBlock / 100);
    const int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    const int month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    const int64_t y = cycle * 4000 + block * 400 + yearOfBlock;
    return {month <= 2 ? y + 1 : y, month, day};
}

static_assert(DaysFromCivil(1970, 1, 1) == 0);
static_assert(JulianDayOfDayZero + static_cast<double>(DaysFromCivil(1995, 12, 31)) == 2450082.5);
static_assert(DaysFromCivil(0, 3, 1) - DaysFromCivil(0, 2, 28) == 1);  // year 0 is common
static_assert(DaysFromCivil(4000, 3, 1) - DaysFromCivil(4000, 2, 28) == 1);
static_assert(DaysFromCivil(-4, 3, 1) - DaysFromCivil(-4, 2, 28) == 2);
static_assert(CivilFromDays(DaysFromCivil(-1, 12, 31)).Year == -1);
static_assert(CivilFromDays(DaysFromCivil(3999, 2, 28) + 1).Month == 3);

}  // namespace velmaro::precise::detail
