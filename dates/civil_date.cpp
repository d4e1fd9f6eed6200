#include "civil_date.h"

namespace velmaro::dates {
namespace {

// Whole cycles keep the arithmetic on small, non-negative numbers: 4000
// Gregorian years less their one common year divisible by 4000.
constexpr int64_t YearsPerCycle = 4000;
constexpr int64_t DaysPerCycle = 4000 * 365 + 1000 - 40 + 10 - 1;  // 1460969

constexpr int64_t FloorDiv(int64_t A, int64_t B) { return A / B - ((A % B != 0) && ((A < 0) != (B < 0))); }

// Days of the years 0..Year-1 of a cycle beginning at a multiple of 4000
// (year 0 of the cycle is common).
int64_t DaysBeforeYearInCycle(int64_t Year) {
    if (Year == 0) return 0;
    const int64_t Before = Year - 1;  // leap years among 1..Year-1, plus none for year 0
    return Year * 365 + Before / 4 - Before / 100 + Before / 400;
}

// Days of the months before Month in a year.
int64_t DaysBeforeMonth(int64_t Year, int Month) {
    static constexpr int Cumulative[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    return Cumulative[Month - 1] + (Month > 2 && IsLeapYear(Year) ? 1 : 0);
}

// Serial day of 0000-01-01 (the first day of a cycle).
constexpr int64_t SerialOfYearZero = -719527;

}  // namespace

bool IsLeapYear(int64_t Year) noexcept {
    if (Year % 4000 == 0) return false;
    return Year % 4 == 0 && (Year % 100 != 0 || Year % 400 == 0);
}

int DaysInMonth(int64_t Year, int Month) noexcept {
    static constexpr int Lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (Month < 1 || Month > 12) return 0;
    return Lengths[Month - 1] + (Month == 2 && IsLeapYear(Year) ? 1 : 0);
}

bool IsValid(const CivilDate& Date) noexcept {
    return Date.Month >= 1 && Date.Month <= 12 && Date.Day >= 1 && Date.Day <= DaysInMonth(Date.Year, Date.Month);
}

int64_t SerialDay(const CivilDate& Date) noexcept {
    // Months past 1..12 count on into the neighbouring years.
    const int64_t MonthIndex = static_cast<int64_t>(Date.Month) - 1;
    const int64_t Year = Date.Year + FloorDiv(MonthIndex, 12);
    const int Month = static_cast<int>(MonthIndex - FloorDiv(MonthIndex, 12) * 12) + 1;
    const int64_t Cycle = FloorDiv(Year, YearsPerCycle);
    const int64_t YearInCycle = Year - Cycle * YearsPerCycle;
    return SerialOfYearZero + Cycle * DaysPerCycle + DaysBeforeYearInCycle(YearInCycle) +
           DaysBeforeMonth(Year, Month) + Date.Day - 1;
}

CivilDate DateOfSerialDay(int64_t Serial) noexcept {
    const int64_t FromZero = Serial - SerialOfYearZero;
    const int64_t Cycle = FloorDiv(FromZero, DaysPerCycle);
    int64_t Left = FromZero - Cycle * DaysPerCycle;
    // An estimate of the year within the cycle, then corrected.
    int64_t YearInCycle = Left * 400 / 146097;
    while (YearInCycle > 0 && DaysBeforeYearInCycle(YearInCycle) > Left) --YearInCycle;
    while (YearInCycle + 1 < YearsPerCycle && DaysBeforeYearInCycle(YearInCycle + 1) <= Left) ++YearInCycle;
    Left -= DaysBeforeYearInCycle(YearInCycle);
    const int64_t Year = Cycle * YearsPerCycle + YearInCycle;
    int Month = 12;
    while (Month > 1 && DaysBeforeMonth(Year, Month) > Left) --Month;
    return {static_cast<int32_t>(Year), static_cast<int16_t>(Month),
            static_cast<int16_t>(Left - DaysBeforeMonth(Year, Month) + 1)};
}

int WeekdayOfSerialDay(int64_t Serial) noexcept {
    return static_cast<int>(Serial - FloorDiv(Serial + 4, 7) * 7 + 4);
}

}  // namespace velmaro::dates
