#include "date_search.h"

#include "calendar_unit.h"
#include "checked.h"

namespace velmaro::detail {

int32_t FirstYearGuess(int32_t Year, int64_t Count) {
    const int64_t solarYears = Count / MinutesPerYear;
    return checked::Narrow<int32_t>(checked::Sub<int64_t>(Year, solarYears, "year guess"), "year guess");
}

void MinutesBeforeBySearch(int32_t Year, int16_t Month, int16_t Day, int64_t Count, int16_t Hour,
                           int16_t Minute, int32_t& OutYear, int16_t& OutMonth, int16_t& OutDay,
                           int16_t& OutHour, int16_t& OutMinute) {
    // A candidate lies after the target (start minus Count) exactly when it
    // is fewer than Count minutes before the start.
    auto after = [&](int32_t y, int16_t m, int16_t d, int16_t h) {
        return MinutesBetween(Year, Month, Day, Hour, Minute, y, m, d, h, 0) < Count;
    };
    auto dec = [](auto v) { return checked::Narrow<decltype(v)>(int64_t(v) - 1, "search field"); };
    auto inc = [](auto v) { return checked::Narrow<decltype(v)>(int64_t(v) + 1, "search field"); };

    int32_t y = FirstYearGuess(Year, Count);
    int16_t m, d, h;
    if (Count >= 0) {
        y = inc(y);
        while (after(y, 1, 1, 0)) y = dec(y);
        m = 12;
        while (after(y, m, 1, 0)) m = dec(m);
        d = 31;
        while (after(y, m, d, 0)) d = dec(d);
        h = 23;
        while (after(y, m, d, h)) h = dec(h);
    } else {
        y = dec(y);
        while (!after(y, 1, 1, 0)) y = inc(y);
        y = dec(y);
        m = 1;
        while (!after(y, m, 1, 0)) m = inc(m);
        m = dec(m);
        d = 1;
        while (!after(y, m, d, 0)) d = inc(d);
        d = dec(d);
        h = 0;
        while (!after(y, m, d, h)) h = inc(h);
        h = dec(h);
    }
    const int64_t minute = checked::Sub<int64_t>(MinutesBetween(Year, Month, Day, Hour, Minute, y, m, d, h, 0),
                                                 Count, "minute");
    OutYear = y;
    OutMonth = m;
    OutDay = d;
    OutHour = h;
    OutMinute = checked::Narrow<int16_t>(minute, "minute");
}

}  // namespace velmaro::detail
