// An independent statement of the engine's calendar for the fuzz targets to
// compare against: the proleptic Gregorian day count in Howard Hinnant's
// shifted-year form, less one day for each 29 February that the 4000-year
// rule takes away. It shares no code with the engine.
#pragma once

#include <cstdint>

#include "calendar_unit.h"

namespace velmaro::fuzz {

__extension__ typedef __int128 Int128;

constexpr int64_t FloorDiv(int64_t A, int64_t B) {
    const int64_t Q = A / B;
    return (A % B != 0 && (A < 0) != (B < 0)) ? Q - 1 : Q;
}

constexpr int64_t FloorMod(int64_t A, int64_t B) { return A - FloorDiv(A, B) * B; }

// Days from 1970-01-01 of the Gregorian calendar without the 4000-year rule;
// the year counts from 1 March, so the leap day is the last of its year.
constexpr int64_t GregorianDay(int64_t Year, int64_t Month, int64_t Day) {
    const int64_t ShiftedYear = Month <= 2 ? Year - 1 : Year;
    const int64_t Era = FloorDiv(ShiftedYear, 400);
    const int64_t YearOfEra = ShiftedYear - Era * 400;
    const int64_t DayOfShiftedYear = (153 * (Month > 2 ? Month - 3 : Month + 9) + 2) / 5 + Day - 1;
    const int64_t DayOfEra = YearOfEra * 365 + YearOfEra / 4 - YearOfEra / 100 + DayOfShiftedYear;
    return Era * 146097 + DayOfEra - 719468;
}

// The engine's day number of a real date (month 1..12, day within it): the
// 29 February of every year divisible by 4000 up to the shifted year is gone.
constexpr int64_t CalendarDay(int64_t Year, int64_t Month, int64_t Day) {
    const int64_t ShiftedYear = Month <= 2 ? Year - 1 : Year;
    return GregorianDay(Year, Month, Day) - FloorDiv(ShiftedYear, 4000);
}

constexpr int64_t MonthLength(int64_t Year, int64_t Month) {
    return Month == 12 ? CalendarDay(Year + 1, 1, 1) - CalendarDay(Year, 12, 1)
                       : CalendarDay(Year, Month + 1, 1) - CalendarDay(Year, Month, 1);
}

constexpr int64_t YearLength(int64_t Year) { return CalendarDay(Year + 1, 1, 1) - CalendarDay(Year, 1, 1); }

// The day of the year as the engine's contract counts it for any fields: a
// month of 1 or less gives the day itself, months 2..13 add the lengths of
// the months before them, every month past 13 adds 31 days more.
constexpr int64_t CountedDayOfYear(int64_t Year, int64_t Month, int64_t Day) {
    if (Month <= 1) return Day;
    if (Month <= 13) return CalendarDay(Year, Month == 13 ? 12 : Month, 1) - CalendarDay(Year, 1, 1) +
                            (Month == 13 ? 31 : 0) + Day;
    return YearLength(Year) + 31 * (Month - 13) + Day;
}

// Days since 1970-01-01 and minutes since its midnight of any fields,
// counted on as the engine counts them.
constexpr int64_t CountedDay(int64_t Year, int64_t Month, int64_t Day) {
    return CalendarDay(Year, 1, 1) + CountedDayOfYear(Year, Month, Day) - 1;
}

constexpr Int128 CountedMinute(int64_t Year, int64_t Month, int64_t Day, int64_t Hour, int64_t Minute) {
    return Int128{CountedDay(Year, Month, Day)} * 1440 + Hour * 60 + Minute;
}

constexpr bool IsRealDate(int64_t Year, int64_t Month, int64_t Day) {
    return Month >= 1 && Month <= 12 && Day >= 1 && Day <= MonthLength(Year, Month);
}

constexpr bool IsRealDateTime(int64_t Year, int64_t Month, int64_t Day, int64_t Hour, int64_t Minute) {
    return IsRealDate(Year, Month, Day) && Hour >= 0 && Hour <= 23 && Minute >= 0 && Minute <= 59;
}

// ISO 8601's proleptic Gregorian calendar, on which the precise model names
// its days: the same day count without the 4000-year rule, so that year 0
// (and -4000, 4000) keeps its 29 February and a day before 0-03-01 is named
// one day later than in the engine's calendar (two before -4000-03-01).
constexpr int64_t GregorianMonthLength(int64_t Year, int64_t Month) {
    return Month == 12 ? GregorianDay(Year + 1, 1, 1) - GregorianDay(Year, 12, 1)
                       : GregorianDay(Year, Month + 1, 1) - GregorianDay(Year, Month, 1);
}

constexpr bool IsRealGregorianDate(int64_t Year, int64_t Month, int64_t Day) {
    return Month >= 1 && Month <= 12 && Day >= 1 && Day <= GregorianMonthLength(Year, Month);
}

constexpr bool IsRealGregorianDateTime(int64_t Year, int64_t Month, int64_t Day, int64_t Hour, int64_t Minute) {
    return IsRealGregorianDate(Year, Month, Day) && Hour >= 0 && Hour <= 23 && Minute >= 0 && Minute <= 59;
}

inline bool IsRealDateTime(const DateTime& At) {
    return IsRealDateTime(At.Year, At.Month, At.Day, At.Hour, At.Minute);
}

inline Int128 MinuteOf(const DateTime& At) {
    return CountedMinute(At.Year, At.Month, At.Day, At.Hour, At.Minute);
}

// The years whose dates the engine computes without any range check firing:
// the accepted years and a margin of neighbours on both sides.
inline constexpr int64_t NeighbourYears = 1000;
constexpr bool IsNearAcceptedYear(int64_t Year) {
    return Year >= FirstAcceptedYear - NeighbourYears && Year <= LastAcceptedYear + NeighbourYears;
}

static_assert(CalendarDay(1970, 1, 1) == 0);
static_assert(MonthLength(2024, 2) == 29 && MonthLength(2023, 2) == 28);
static_assert(MonthLength(4000, 2) == 28 && MonthLength(0, 2) == 28 && MonthLength(2000, 2) == 29);
static_assert(MonthLength(1900, 2) == 28 && MonthLength(-4, 2) == 29 && MonthLength(-4000, 2) == 28);
static_assert(GregorianMonthLength(0, 2) == 29 && GregorianMonthLength(4000, 2) == 29 &&
              GregorianMonthLength(1900, 2) == 28 && GregorianMonthLength(2024, 12) == 31);
static_assert(GregorianDay(-1, 12, 31) == CalendarDay(-1, 12, 31) - 1 && GregorianDay(2024, 1, 1) == CalendarDay(2024, 1, 1));
static_assert(CountedDayOfYear(2023, 13, 1) == 366 && CountedDayOfYear(2024, 3, 1) == 61);

}  // namespace velmaro::fuzz
