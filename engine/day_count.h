// Closed-form day counting on the engine's calendar, shared by the date
// arithmetic and its internal search forms. Not part of the public contract.
#pragma once

#include <cstdint>

namespace velmaro::detail {

// Floor division for a positive divisor.
constexpr int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

// Leap years counted from year 1 up to n (for n >= 1), extended to all n so
// that LeapYearsThrough(b) - LeapYearsThrough(a - 1) counts the leap years of
// a..b for any a <= b. Year 0 is common (divisible by 4000), so the count
// through -1 is 0.
constexpr int64_t LeapYearsThrough(int64_t n) {
    return FloorDiv(n, 4) - FloorDiv(n, 100) + FloorDiv(n, 400) - FloorDiv(n, 4000);
}

// Days from 1 January of year 0 to 1 January of year y (negative before).
constexpr int64_t DaysBeforeYear(int64_t y) { return 365 * y + LeapYearsThrough(y - 1); }

// Days of months 1..m-1 in a year: month m (1..12) begins on day Cumulative[m-1] + 1.
inline constexpr int16_t CumulativeDays[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};

// The year holding absolute day a (days since 1 January of year 0). The mean
// year is 1460969 / 4000 days, so the estimate is off by at most one year.
constexpr int64_t YearOfAbsoluteDay(int64_t a) {
    int64_t y = FloorDiv(a * 4000, 1460969);
    while (DaysBeforeYear(y) > a) --y;
    while (DaysBeforeYear(y + 1) <= a) ++y;
    return y;
}

}  // namespace velmaro::detail
