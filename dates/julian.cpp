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

// The Gregorian calendar with years divisible by 4000 common: 4000 years are
// ten 400-year blocks less one day.
constexpr int64_t Gregorian400 = 146097;
constexpr int64_t Gregorian4000 = 10 * Gregorian400 - 1;
constexpr int64_t GregorianYearZeroMarch = -719468;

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

int64_t DaysFromJulian(const JulianDate& Date) {
    if (!IsValidJulianDate(Date))
        throw std::invalid_argument("no Julian date " + Text(Date.Year, Date.Month, Date.Day));
    const int64_t y = Date.Month <= 2 ? Date.Year - 1 : Date.Year;  // the March-based year
    const int64_t cycle = FloorDiv(y, 4);
    const int64_t yearOfCycle = y - 4 * cycle;  // 0..3; its fourth year ends with the leap day
    return JulianYearZeroMarch + cycle * JulianCycle + yearOfCycle * 365 + DaysBeforeMonth(Date.Month) + Date.Day - 1;
}

JulianDate JulianFromDays(int64_t Days) {
    const int64_t z = Days - JulianYearZeroMarch;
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

bool IsGregorianLeapYear(int64_t Year) {
    const auto divides = [Year](int64_t n) { return FloorDiv(Year, n) * n == Year; };
    return divides(4) && (!divides(100) || divides(400)) && !divides(4000);
}

int GregorianDaysInMonth(int64_t Year, int Month) {
    CheckMonth(Year, Month);
    constexpr int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return Month == 2 && IsGregorianLeapYear(Year) ? 29 : lengths[Month - 1];
}

int64_t DaysFromGregorian(const GregorianDate& Date) {
    if (Date.Month < 1 || Date.Month > 12 || Date.Day < 1 || Date.Day > GregorianDaysInMonth(Date.Year, Date.Month))
        throw std::invalid_argument("no Gregorian date " + Text(Date.Year, Date.Month, Date.Day));
    const int64_t y = Date.Month <= 2 ? Date.Year - 1 : Date.Year;
    const int64_t cycle = FloorDiv(y, 4000);
    const int64_t yearOfCycle = y - cycle * 4000;
    // Leap days of the civil years 1..yearOfCycle of the cycle; the year 4000
    // falls on the cycle's last March-based year, so it never counts.
    const int64_t dayOfCycle = yearOfCycle * 365 + yearOfCycle / 4 - yearOfCycle / 100 + yearOfCycle / 400 +
                               DaysBeforeMonth(Date.Month) + Date.Day - 1;
    return GregorianYearZeroMarch + cycle * Gregorian4000 + dayOfCycle;
}

GregorianDate GregorianFromDays(int64_t Days) {
    const int64_t z = Days - GregorianYearZeroMarch;
    const int64_t cycle = FloorDiv(z, Gregorian4000);
    const int64_t dayOfCycle = z - cycle * Gregorian4000;
    const int64_t block = dayOfCycle / Gregorian400;  // the last block is a day short: only its last year is
    const int64_t dayOfBlock = dayOfCycle - block * Gregorian400;
    const int64_t yearOfBlock = (dayOfBlock - dayOfBlock / 1460 + dayOfBlock / 36524 - dayOfBlock / 146096) / 365;
    const int64_t dayOfYear = dayOfBlock - (365 * yearOfBlock + yearOfBlock / 4 - yearOfBlock / 100);
    const int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
    const int day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    const int month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    const int64_t y = cycle * 4000 + block * 400 + yearOfBlock;
    return {month <= 2 ? y + 1 : y, month, day};
}

JulianDate JulianOfGregorian(const GregorianDate& Date) { return JulianFromDays(DaysFromGregorian(Date)); }

GregorianDate GregorianOfJulian(const JulianDate& Date) { return GregorianFromDays(DaysFromJulian(Date)); }

}  // namespace velmaro::dates
