// Velmaro calendar engine: the whole contract of the engine in one header.
//
// The calendar is the Gregorian calendar extended without limit in both
// directions, with a year 0 (astronomical numbering) and one extra rule:
// years divisible by 4000 are common years. There is no switch to the Julian
// calendar. All date-times are in one local civil time, Universal Time plus
// 9 hours; there are no seconds.
//
// Every operation is a pure function: it keeps no state, validates nothing and
// gives its results through output parameters (a struct stands for a group of
// outputs that belongs together, with the fields in the order of the outputs).
// Month, day and hour values past their ranges are counted on: day 31 of a
// 30-day month is the 1st of the next month, month 13 is January of the next
// year, hour 24 is 00:00 of the next day.
//
// Integer arithmetic is overflow-checked and every narrowing is range-checked.
// A violation throws CalendarRangeError, whose message names what overflowed.
// For the years -327290 to 327400 and their neighbours no check fires.
//
// Reals are the 80-bit x87 extended type (64-bit significand). The minute of
// a computed new or full moon depends on every rounding, so the order of the
// operations inside the engine is part of its contract.
#pragma once

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

namespace velmaro {

static_assert(std::numeric_limits<long double>::digits == 64,
              "the engine needs the 80-bit x87 extended type for long double");

using Extended = long double;

// Thrown for every integer overflow and failed narrowing inside the engine.
class CalendarRangeError : public std::overflow_error {
public:
    explicit CalendarRangeError(const std::string& what) : std::overflow_error(what) {}
};

// ---------------------------------------------------------------------------
// Dates and the reference instant

struct Date {
    int32_t Year = 0;
    int16_t Month = 0;
    int16_t Day = 0;
    friend bool operator==(const Date&, const Date&) = default;
};

struct DateTime {
    int32_t Year = 0;
    int16_t Month = 0;
    int16_t Day = 0;
    int16_t Hour = 0;
    int16_t Minute = 0;
    friend bool operator==(const DateTime&, const DateTime&) = default;
};

// Ipchun of 1996-02-04 22:08, which opens solar year 1996. Solar years, solar
// terms and the sexagenary cycle count from this instant; weekdays and lunar
// mansions count from its date (a Sunday).
inline constexpr int32_t EpochYear = 1996;
inline constexpr uint8_t EpochMonth = 2;
inline constexpr uint8_t EpochDay = 4;
inline constexpr uint8_t EpochHour = 22;
inline constexpr uint8_t EpochMinute = 8;
inline constexpr DateTime Epoch{EpochYear, EpochMonth, EpochDay, EpochHour, EpochMinute};

// Length of every solar year: 365 days 5 hours 49 minutes.
inline constexpr int64_t MinutesPerYear = 525949;

// The lowest and highest years the window accepts.
inline constexpr int32_t FirstAcceptedYear = -327290;
inline constexpr int32_t LastAcceptedYear = 327400;

// True when Year is a leap year of the engine's calendar.
bool IsLeapYear(int32_t Year) noexcept;

// Number of days of month Month of Year: 28 to 31, February by the leap rule
// above. The one measure of a month's length for the whole program; it equals
// the day of MinutesBefore(first of the next month 00:00, 200). A Month
// outside 1-12 names no month and throws CalendarRangeError.
int16_t DaysInMonth(int32_t Year, int16_t Month);

// Day number within the year, 1 for 1 January: the lengths of months 1 to
// Month-1 plus Day. A Month of 1 or less gives Day itself; every month past
// 12 adds 31 days (month 13 day 1 is the year's length plus 1).
int16_t DayOfYear(int32_t Year, int16_t Month, int16_t Day);

// Days from the second date to the first (first minus second).
int32_t DaysBetween(int32_t Year1, int16_t Month1, int16_t Day1,
                    int32_t Year2, int16_t Month2, int16_t Day2);

// Minutes from the second date-time to the first (first minus second).
int64_t MinutesBetween(int32_t Year1, int16_t Month1, int16_t Day1, int16_t Hour1, int16_t Minute1,
                       int32_t Year2, int16_t Month2, int16_t Day2, int16_t Hour2, int16_t Minute2);

// The date-time that lies Count minutes before the start (start minus Count);
// a negative Count moves forward. The result is a normal date-time (month
// 1-12, day within the month, hour 0-23, minute 0-59).
void MinutesBefore(int32_t Year, int16_t Month, int16_t Day, int64_t Count, int16_t Hour,
                   int16_t Minute, int32_t& OutYear, int16_t& OutMonth, int16_t& OutDay,
                   int16_t& OutHour, int16_t& OutMinute);
DateTime MinutesBefore(const DateTime& Start, int64_t Count);

// The date Days days after Start (before it when Days is negative).
Date AddDays(const Date& Start, int32_t Days);

// ---------------------------------------------------------------------------
// Name tables (UTF-8). Indices: term 0-24 (0 = Ipchun, 24 = the next Ipchun),
// stem 0-9, branch 0-11, sexagenary 0-59, weekday 0-6 (0 = Sunday),
// mansion 0-27.

extern const char* const TermNames[25];
extern const char* const StemNames[10];
extern const char* const BranchNames[12];
extern const char* const CycleNames[60];
extern const char* const WeekdayNames[7];
extern const char* const MansionNames[28];

// Weekday index 0-6 (0 = Sunday) and lunar mansion index 0-27 of a date.
int16_t WeekdayOf(int32_t Year, int16_t Month, int16_t Day);
int16_t MansionOf(int32_t Year, int16_t Month, int16_t Day);

// ---------------------------------------------------------------------------
// Solar terms and sexagenary names

// Minutes from the Ipchun that opens a solar year to each of its 25 terms.
extern const int32_t TermMinutes[25];

struct Ganzhi {
    int32_t YearCount = 0;  // solar years from the instant's solar year to solar year 1996 (-k for year k)
    int8_t YearIndex = 0;   // sexagenary index of the solar year
    int8_t MonthIndex = 0;  // of the solar month
    int8_t DayIndex = 0;    // of the day (it changes at 23:30)
    int8_t HourIndex = 0;   // of the double hour
};

// The sexagenary index of a solar year from its YearCount (solar year 1996,
// count 0, is 丙子), and that of its solar month SolarMonth (0-11; month 0 is
// opened by Ipchun and is the 寅 month): the year's stem fixes the stem of its
// first month, and each later month adds one. GanzhiOfDate names years and
// months this way; so may any other reckoning of the solar terms. A
// YearIndex outside 0-59 or a SolarMonth outside 0-11 throws
// CalendarRangeError.
int8_t SexagenaryYearIndex(int32_t YearCount);
int8_t SexagenaryMonthIndex(int8_t YearIndex, int16_t SolarMonth);

// Sexagenary names of a date-time (Hour 0-23, Minute 0-59).
void GanzhiOfDate(int32_t Year, int16_t Month, int16_t Day, int16_t Hour, int16_t Minute,
                  Ganzhi& Result);

struct TermGroup {
    int16_t Term = 0;  // index into TermNames and TermMinutes
    int32_t Year = 0;
    int16_t Month = 0;
    int16_t Day = 0;
    int16_t Hour = 0;
    int16_t Minute = 0;
};

// The three solar terms framing the solar month of a date-time: the term that
// opens it, its middle term and the term that opens the next solar month.
void SolarTermsOfMonth(int32_t Year, int16_t Month, int16_t Day, int16_t Hour, int16_t Minute,
                       TermGroup& Opening, TermGroup& Middle, TermGroup& NextOpening);

// ---------------------------------------------------------------------------
// Sun and moon. A day count is an extended real: days with fraction since
// 1995-12-31 00:00 Universal Time (09:00 local time). Angles are degrees.

// The angle reduced to 0 (inclusive) .. 360 (exclusive).
Extended NormalizeDegrees(Extended Angle);

// Moon's true longitude minus the sun's, 0 .. <360 (0 at new moon, 180 at full moon).
Extended MoonSunElongation(Extended Days);

// Moon's distance in longitude from the nearer node of its orbit, -90 .. 90;
// negative while the moon has not yet reached that node.
Extended MoonNodeDistance(Extended Days);

// ---------------------------------------------------------------------------
// New moon, full moon and eclipse values

struct Lunation {
    int32_t PrevYear = 0;  // the new moon that begins the lunation (local time)
    int16_t PrevMonth = 0;
    int16_t PrevDay = 0;
    int16_t PrevHour = 0;
    int16_t PrevMinute = 0;
    Extended PrevNode = 0;
    int32_t FullYear = 0;  // the full moon of the lunation
    int16_t FullMonth = 0;
    int16_t FullDay = 0;
    int16_t FullHour = 0;
    int16_t FullMinute = 0;
    Extended FullNode = 0;
    int32_t NextYear = 0;  // the new moon that ends it
    int16_t NextMonth = 0;
    int16_t NextDay = 0;
    int16_t NextHour = 0;
    int16_t NextMinute = 0;
    Extended NextNode = 0;
};

// The lunation containing a civil date: the latest new moon whose local date is
// on or before the date, the full moon after it and the new moon after that.
void LunationOfDate(int32_t Year, int16_t Month, int16_t Day, Lunation& Result);

// ---------------------------------------------------------------------------
// Gregorian to lunisolar

struct LunarDate {
    int32_t LunarYear = 0;  // same astronomical numbering as the civil year
    int16_t LunarMonth = 0; // 1-12
    int16_t LunarDay = 0;   // 1-30, 1 on the date of the new moon
    bool Leap = false;      // a leap month repeats the number of the month before it
    bool BigMonth = false;  // 30 days (true) or 29 (false)
};

void SolarToLunar(int32_t Year, int16_t Month, int16_t Day, LunarDate& Result);

}  // namespace velmaro
