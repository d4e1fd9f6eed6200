#include "julian.h"

#include <stdexcept>
#include <string>

namespace velmaro::dates {
namespace {

constexpr int64_t FloorDiv(int64_t a, int64_t b) {
    const int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// Days from 1 March to the first of a month of a March-based year (March = 0).
constexpr int64_t DaysBeforeMonth(int month) { return (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5; }

// The Julian calendar repeats every 4 years (1461 days). Years begin on
// 1 March, so that the leap day ends its year.
constexpr int64_t JulianCycle = 4 * 365 + 1;
// Day number of 0000-03-01 Julian: the Julian calendar is two days behind the
// Gregorian one in March of the year 0 (Gregorian 0000-03-01 is day -719468).
constexpr int64_t JulianYearZeroMarch = -719468 - 2;

std::string Text(int64_t year, int month, int day) {
    return std::to_string(year) + "-" + std::to_string(month) + "-" + std::to_string(day);
}

void CheckMonth(int64_t year, int month) {
    if (month < 1 || month > 12) throw std::invalid_argument("no month " + std::to_string(month) + " in " + std::to_string(year));
}

}  // namespace

bool IsJulianLeapYear(int64_t Year) { return FloorDiv(Year, 4) * 4 == Year; }

int JulianDaysInMonth(int64_t Year, int Month) {
    CheckMonth(Year, Month);
    constexpr int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return Month == 2 && IsJulianLeapYear(Year) ? 29 : lengths[Month - 1];
}

bool IsValidJulianDate(const JulianDate& Date) {
    return Date.Month >= 1 && Date.Month <= 12 && Date.Day >= 1 && Date.Day <= JulianDaysInMonth(Date.Year, Date.Month);
}

SerialDay SerialDayOf(const JulianDate& Date) {
    if (!IsValidJulianDate(Date))
        throw std::invalid_argument("no Julian date " + Text(Date.Year, Date.Month, Date.Day));
    const int64_t y = Date.Month <= 2 ? Date.Year - 1 : Date.Year;  // the March-based year
    const int64_t cycle = FloorDiv(y, 4);
    const int64_t yearOfCycle = y - 4 * cycle;  // 0..3; its fourth year ends with the leap day
    return {JulianYearZeroMarch + cycle * JulianCycle + yearOfCycle * 365 + DaysBeforeMonth(Date.Month) + Date.Day - 1};
}

JulianDate JulianDateOf(SerialDay Day) {
    const int64_t z = Day.Count - JulianYearZeroMarch;
    const int64_t cycle = FloorDiv(z, JulianCycle);
    const int64_t dayOfCycle = z - cycle * JulianCycle;                 // 0..1460
    const int64_t yearOfCycle = dayOfCycle == 1460 ? 3 : dayOfCycle / 365;  // the leap day closes year 3
    const int64_t dayOfYear = dayOfCycle - 365 * yearOfCycle;
    const int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    const int month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    const int64_t y = 4 * cycle + yearOfCycle;
    return {month <= 2 ? y + 1 : y, month, day};
}

}  // namespace velmaro::dates
