// Day and minute arithmetic on the engine's calendar.
//
// Day counting is closed-form: the leap years between two years are counted
// with the rule's four divisors (4, 100, 400, 4000), so a call costs the same
// at year 2024 and at year 327400. The results are those of walking the years
// one by one and of searching a date-time field by field, overflow checks
// included.
#include "calendar_unit.h"
#include "checked.h"
#include "date_search.h"
#include "day_count.h"

namespace velmaro {

using detail::DaysBeforeYear;

bool IsLeapYear(int32_t Year) noexcept {
    return Year % 4 == 0 && (Year % 100 != 0 || Year % 400 == 0) && Year % 4000 != 0;
}

int16_t DaysInMonth(int32_t Year, int16_t Month) {
    if (Month < 1 || Month > 12) checked::Fail("month of DaysInMonth");
    const int Index = Month - 1;
    const int Length = detail::CumulativeDays[Index + 1] - detail::CumulativeDays[Index];
    return static_cast<int16_t>(Index == 1 && IsLeapYear(Year) ? Length + 1 : Length);
}

int16_t DayOfYear(int32_t Year, int16_t Month, int16_t Day) {
    // Months 1..Month-1 are added; every month past December counts 31 days,
    // so month 13 day 1 is the first day after the year.
    int64_t months = 0;
    if (Month > 13) {
        months = 365 + (IsLeapYear(Year) ? 1 : 0) + 31 * int64_t(Month - 13);
    } else if (Month > 1) {
        months = detail::CumulativeDays[Month - 1] + ((Month > 2 && IsLeapYear(Year)) ? 1 : 0);
    }
    checked::Narrow<int16_t>(months, "day of year (month sum)");
    return checked::Narrow<int16_t>(months + Day, "day of year");
}

int32_t DaysBetween(int32_t Year1, int16_t Month1, int16_t Day1,
                    int32_t Year2, int16_t Month2, int16_t Day2) {
    if (Year1 == Year2) return int32_t(DayOfYear(Year1, Month1, Day1)) - DayOfYear(Year2, Month2, Day2);

    const bool firstIsLater = Year1 > Year2;
    const int32_t yL = firstIsLater ? Year2 : Year1;
    const int32_t yH = firstIsLater ? Year1 : Year2;
    const int16_t dayL = firstIsLater ? DayOfYear(Year2, Month2, Day2) : DayOfYear(Year1, Month1, Day1);

    // Days left in the earlier year after its date, then every whole year in
    // between: the running total only grows, so it overflows exactly when its
    // final value does not fit.
    const int64_t restOfFirstYear = int64_t(DayOfYear(yL, 12, 31)) - dayL;
    const int64_t wholeYears = DaysBeforeYear(yH) - DaysBeforeYear(int64_t(yL) + 1);
    const int32_t total = checked::Narrow<int32_t>(restOfFirstYear + wholeYears, "day count between years");
    const int16_t dayH = firstIsLater ? DayOfYear(Year1, Month1, Day1) : DayOfYear(Year2, Month2, Day2);
    const int32_t span = checked::Add<int32_t>(total, dayH, "day count");
    return checked::Mul<int32_t>(firstIsLater ? 1 : -1, span, "day count");
}

int64_t MinutesBetween(int32_t Year1, int16_t Month1, int16_t Day1, int16_t Hour1, int16_t Minute1,
                       int32_t Year2, int16_t Month2, int16_t Day2, int16_t Hour2, int16_t Minute2) {
    const int64_t days = DaysBetween(Year1, Month1, Day1, Year2, Month2, Day2);
    const int64_t dayMinutes = checked::Mul<int64_t>(checked::Mul<int64_t>(days, 24, "minute count"), 60, "minute count");
    const int32_t hourMinutes = checked::Mul<int32_t>(int32_t(Hour1) - Hour2, 60, "hour difference");
    const int32_t minutes = int32_t(Minute1) - Minute2;
    return checked::Add<int64_t>(checked::Add<int64_t>(dayMinutes, hourMinutes, "minute count"), minutes,
                                 "minute count");
}

namespace {

// Minutes from 1 January of year 0, 00:00, to the given date-time (any field
// values, counted on as the day arithmetic counts them).
int64_t AbsoluteMinute(int32_t Year, int16_t Month, int16_t Day, int16_t Hour, int16_t Minute) {
    const int64_t day = DaysBeforeYear(Year) + DayOfYear(Year, Month, Day) - 1;
    return day * 1440 + int64_t(Hour) * 60 + Minute;
}

constexpr int64_t kFarYears = 5'000'000;  // day counts between such years always fit 32 bits
constexpr int64_t kFarDays = 1'000'000'000'000;  // beyond any 32-bit year; keeps the year estimate in range

}  // namespace

void MinutesBefore(int32_t Year, int16_t Month, int16_t Day, int64_t Count, int16_t Hour,
                   int16_t Minute, int32_t& OutYear, int16_t& OutMonth, int16_t& OutDay,
                   int16_t& OutHour, int16_t& OutMinute) {
    // The target's fields are computed directly. The field search that
    // defines this operation finds the same fields wherever its year search,
    // which begins next to a first guess of the year and walks one way, can
    // reach the target's year: for every start whose fields lie in or near
    // their ranges. For a start far outside them (hour 8808, month 25) it
    // would stop at an edge that is no date-time; the target's own fields are
    // the sound answer there. Only at distances where the day counts leave
    // 32 bits does the search itself run, and then any result that is not a
    // real date-time is refused.
    const int32_t guess = detail::FirstYearGuess(Year, Count);
    const int32_t searchStart = Count >= 0 ? checked::Add<int32_t>(guess, 1, "year")
                                           : checked::Sub<int32_t>(guess, 1, "year");
    const int64_t start = AbsoluteMinute(Year, Month, Day, Hour, Minute);
    int64_t target;
    if (!__builtin_sub_overflow(start, Count, &target)) {
        const int64_t day = detail::FloorDiv(target, 1440);
        const int64_t y = (day > -kFarDays && day < kFarDays) ? detail::YearOfAbsoluteDay(day) : INT64_MAX;
        const bool near = y - Year <= kFarYears && Year - y <= kFarYears &&
                          searchStart - int64_t(Year) <= kFarYears && int64_t(Year) - searchStart <= kFarYears;
        if (y != INT64_MAX && near && y > INT32_MIN && y < INT32_MAX) {
            const int64_t dayOfYear = day - DaysBeforeYear(y);  // 0-based
            const bool leap = IsLeapYear(int32_t(y));
            int month = 12;
            while (detail::CumulativeDays[month - 1] + ((month > 2 && leap) ? 1 : 0) > dayOfYear) --month;
            const int64_t monthStart = detail::CumulativeDays[month - 1] + ((month > 2 && leap) ? 1 : 0);
            const int64_t minuteOfDay = target - day * 1440;
            OutYear = int32_t(y);
            OutMonth = int16_t(month);
            OutDay = int16_t(dayOfYear - monthStart + 1);
            OutHour = int16_t(minuteOfDay / 60);
            OutMinute = int16_t(minuteOfDay % 60);
            return;
        }
    }
    detail::MinutesBeforeBySearch(Year, Month, Day, Count, Hour, Minute, OutYear, OutMonth, OutDay, OutHour,
                                  OutMinute);
    const bool real = OutMonth >= 1 && OutMonth <= 12 && OutDay >= 1 &&
                      OutDay <= DayOfYear(OutYear, int16_t(OutMonth + 1), 1) - DayOfYear(OutYear, OutMonth, 1) &&
                      OutHour >= 0 && OutHour <= 23 && OutMinute >= 0 && OutMinute <= 59;
    if (!real) checked::Fail("start of MinutesBefore far outside its fields' ranges");
}

DateTime MinutesBefore(const DateTime& Start, int64_t Count) {
    DateTime r;
    MinutesBefore(Start.Year, Start.Month, Start.Day, Count, Start.Hour, Start.Minute, r.Year, r.Month, r.Day,
                  r.Hour, r.Minute);
    return r;
}

Date AddDays(const Date& Start, int32_t Days) {
    // A 32-bit day count times 1440 stays far inside 64 bits.
    const DateTime Moved = MinutesBefore(DateTime{Start.Year, Start.Month, Start.Day, 0, 0}, -int64_t{Days} * 1440);
    return {Moved.Year, Moved.Month, Moved.Day};
}

}  // namespace velmaro
