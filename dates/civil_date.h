// The civil date every layer above the engines speaks, and the one day count
// that every calendar is a view of.
//
// SerialDay counts days from 1970-01-01 (day 0; 1969-12-31 is -1), the same
// days whatever calendar names them: JDN = serial day + 2440588. A CivilDate
// is a year, month and day with astronomical year numbers (the year before 1
// is 0, the one before that -1) in one of two Gregorian calendars, which name
// the same days alike from 0000-03-01 to 4000-02-28:
//
//   Gregorian  ISO 8601's proleptic Gregorian calendar (year 0 a leap year),
//              as the Swiss Ephemeris, the time-zone library and RFC 5545
//              count. The precise model names its days in it.
//   Classic    the classic theory's calendar: the same rules and one more,
//              years divisible by 4000 are common (year 0 among them), so
//              before 0000-03-01 its names run a day behind the Gregorian
//              ones (classic -584-05-21 is Gregorian -584-05-22).
//
// Which calendar names a date is the model's to say (CalendarModel::Days()):
// a CivilDate alone does not tell.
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

// A day of the one count.
struct SerialDay {
    int64_t Count = 0;  // days from 1970-01-01
    friend constexpr SerialDay operator+(SerialDay Day, int64_t Days) noexcept { return {Day.Count + Days}; }
    friend constexpr SerialDay operator-(SerialDay Day, int64_t Days) noexcept { return {Day.Count - Days}; }
    friend constexpr int64_t operator-(SerialDay Later, SerialDay Earlier) noexcept { return Later.Count - Earlier.Count; }
    friend bool operator==(const SerialDay&, const SerialDay&) = default;
    friend auto operator<=>(const SerialDay&, const SerialDay&) = default;
};

// Julian Day Number of serial day 0 (noon of 1970-01-01 UT is JD 2440588.0).
inline constexpr int64_t JulianDayNumberOfSerialDayZero = 2440588;
constexpr int64_t JulianDayNumber(SerialDay Day) noexcept { return Day.Count + JulianDayNumberOfSerialDayZero; }

// The calendar that names the days (see above).
enum class Calendar { Gregorian, Classic };

namespace detail {

constexpr int64_t FloorDiv(int64_t A, int64_t B) { return A / B - ((A % B != 0) && ((A < 0) != (B < 0))); }

// Both calendars count in years that begin on 1 March, so that a leap day
// ends its year; the 400 Gregorian years of an era are 146097 days.
constexpr int64_t DaysPerEra = 146097;
// Days from 0000-03-01 to 1970-01-01.
constexpr int64_t MarchOfYearZero = -719468;

// Days from 1 March to the first of Month (1..12) of its March-based year.
constexpr int64_t DaysFromMarch(int Month) { return (153 * (Month > 2 ? Month - 3 : Month + 9) + 2) / 5; }

// Howard Hinnant's days_from_civil: the serial day of a valid Gregorian date.
constexpr int64_t GregorianSerial(int64_t Year, int Month, int Day) {
    const int64_t y = Month <= 2 ? Year - 1 : Year;  // the March-based year
    const int64_t era = FloorDiv(y, 400);
    const int64_t yearOfEra = y - era * 400;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + DaysFromMarch(Month) + Day - 1;
    return MarchOfYearZero + era * DaysPerEra + dayOfEra;
}

// The classic calendar leaves out the leap day that ends each March-based
// year 4000k - 1: from 0000-03-01 on its serial days are the Gregorian ones
// less the leap days left out since, before it more by those left out until.
constexpr int64_t LeftOutLeapDays(int64_t Year, int Month) { return FloorDiv(Month <= 2 ? Year - 1 : Year, 4000); }

// Howard Hinnant's civil_from_days.
constexpr CivilDate GregorianDate(int64_t Serial) {
    const int64_t z = Serial - MarchOfYearZero;
    const int64_t era = FloorDiv(z, DaysPerEra);
    const int64_t dayOfEra = z - era * DaysPerEra;  // 0..146096
    const int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    const int month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    const int64_t year = era * 400 + yearOfEra + (month <= 2 ? 1 : 0);
    return {static_cast<int32_t>(year), static_cast<int16_t>(month), static_cast<int16_t>(day)};
}

// Whole cycles keep the classic arithmetic on small, non-negative numbers:
// 4000 Gregorian years less their one common year divisible by 4000.
constexpr int64_t YearsPerCycle = 4000;
constexpr int64_t DaysPerCycle = 10 * DaysPerEra - 1;  // 1460969

constexpr CivilDate ClassicDate(int64_t Serial) {
    const int64_t z = Serial - MarchOfYearZero;
    const int64_t cycle = FloorDiv(z, DaysPerCycle);
    const int64_t dayOfCycle = z - cycle * DaysPerCycle;  // 0..1460968
    // The last era of a cycle is one day short, which only shortens its last
    // year; within the cycle the Gregorian arithmetic holds unchanged.
    const CivilDate inCycle = GregorianDate(MarchOfYearZero + dayOfCycle);
    return {static_cast<int32_t>(inCycle.Year + cycle * YearsPerCycle), inCycle.Month, inCycle.Day};
}

}  // namespace detail

// Every 4th year, except every 100th unless every 400th; in the classic
// calendar never a multiple of 4000.
constexpr bool IsLeapYear(int64_t Year, Calendar In) noexcept {
    if (In == Calendar::Classic && Year % 4000 == 0) return false;
    return Year % 4 == 0 && (Year % 100 != 0 || Year % 400 == 0);
}

// 28..31 for Month 1..12; 0 for a month that does not exist.
constexpr int DaysInMonth(int64_t Year, int Month, Calendar In) noexcept {
    constexpr int Lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (Month < 1 || Month > 12) return 0;
    return Lengths[Month - 1] + (Month == 2 && IsLeapYear(Year, In) ? 1 : 0);
}

// Month 1..12 and Day 1..the month's last day (any year).
constexpr bool IsValid(const CivilDate& Date, Calendar In) noexcept {
    return Date.Month >= 1 && Date.Month <= 12 && Date.Day >= 1 && Date.Day <= DaysInMonth(Date.Year, Date.Month, In);
}

// The serial day of Date (which need not be valid: month and day are counted
// on as the engines do, day 0 being the month's day before its 1st) and the
// date of a serial day. Years must lie within the int32 range.
constexpr SerialDay SerialDayOf(const CivilDate& Date, Calendar In) noexcept {
    // Months past 1..12 count on into the neighbouring years, and days past
    // the month's into the next months, from the month's day 0.
    const int64_t MonthIndex = static_cast<int64_t>(Date.Month) - 1;
    const int64_t Year = Date.Year + detail::FloorDiv(MonthIndex, 12);
    const int Month = static_cast<int>(MonthIndex - detail::FloorDiv(MonthIndex, 12) * 12) + 1;
    int64_t Serial = detail::GregorianSerial(Year, Month, 1) + Date.Day - 1;
    if (In == Calendar::Classic) Serial -= detail::LeftOutLeapDays(Year, Month);
    return {Serial};
}
constexpr CivilDate DateOf(SerialDay Day, Calendar In) noexcept {
    return In == Calendar::Classic ? detail::ClassicDate(Day.Count) : detail::GregorianDate(Day.Count);
}

// Days from A to B (negative when B is earlier).
constexpr int64_t DaysFrom(const CivilDate& A, const CivilDate& B, Calendar In) noexcept {
    return SerialDayOf(B, In) - SerialDayOf(A, In);
}

// Date moved by Days.
constexpr CivilDate AddDays(const CivilDate& Date, int64_t Days, Calendar In) noexcept {
    return DateOf(SerialDayOf(Date, In) + Days, In);
}

// Minutes from A to B (negative when B is earlier).
constexpr int64_t MinutesFrom(const CivilDateTime& A, const CivilDateTime& B, Calendar In) noexcept {
    return DaysFrom(DateOf(A), DateOf(B), In) * 1440 + (B.Hour - A.Hour) * 60 + (B.Minute - A.Minute);
}

// The same day named in another calendar.
constexpr CivilDate Renamed(const CivilDate& Date, Calendar From, Calendar To) noexcept {
    return From == To ? Date : DateOf(SerialDayOf(Date, From), To);
}

// 0 for Sunday .. 6 for Saturday (1970-01-01 was a Thursday).
constexpr int WeekdayOf(SerialDay Day) noexcept {
    return static_cast<int>(Day.Count - detail::FloorDiv(Day.Count + 4, 7) * 7 + 4);
}

}  // namespace velmaro::dates
