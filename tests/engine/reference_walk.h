// The straightforward forms of the day arithmetic: a month-by-month day of the
// year and a year-by-year walk between two dates (with its table of
// shortcuts to 1991). Slow at far years; the engine's closed forms must give
// the same results.
#pragma once

#include <cstdint>

namespace reference {

int64_t DayOfYear(int64_t Year, int64_t Month, int64_t Day);
int64_t DaysBetween(int64_t Year1, int64_t Month1, int64_t Day1, int64_t Year2, int64_t Month2, int64_t Day2);
int64_t MinutesBetween(int64_t Y1, int64_t M1, int64_t D1, int64_t h1, int64_t m1, int64_t Y2, int64_t M2,
                       int64_t D2, int64_t h2, int64_t m2);

struct Fields {
    int64_t Year, Month, Day, Hour, Minute;
    bool operator==(const Fields&) const = default;
};
// The field-by-field search, with the walk underneath.
Fields MinutesBefore(int64_t Year, int64_t Month, int64_t Day, int64_t Count, int64_t Hour, int64_t Minute);

}  // namespace reference
