#include "reference_walk.h"

namespace reference {

int64_t DayOfYear(int64_t Year, int64_t Month, int64_t Day) {
    int64_t sum = 0;
    for (int64_t i = 1; i <= Month - 1; ++i) {
        sum += 31;
        if (i == 2 || i == 4 || i == 6 || i == 9 || i == 11) sum -= 1;
        if (i == 2) {
            sum -= 2;
            if (Year % 4 == 0) sum += 1;
            if (Year % 100 == 0) sum -= 1;
            if (Year % 400 == 0) sum += 1;
            if (Year % 4000 == 0) sum -= 1;
        }
    }
    return sum + Day;
}

namespace {
struct Shortcut {
    int64_t year, daysTo1991;
};
constexpr Shortcut kShortcuts[] = {
    {-9000, 4014377}, {-8000, 3649135}, {-7000, 3283893}, {-6000, 2918651}, {-5000, 2553408}, {-4000, 2188166},
    {-3000, 1822924}, {-2000, 1457682}, {-1750, 1366371}, {-1500, 1275060}, {-1250, 1183750}, {-1000, 1092439},
    {-750, 1001128},  {-500, 909818},   {-250, 818507},   {0, 727197},      {250, 635887},    {500, 544576},
    {750, 453266},    {1000, 361955},   {1250, 270644},   {1500, 179334},   {1750, 88023}};
}  // namespace

int64_t DaysBetween(int64_t Year1, int64_t Month1, int64_t Day1, int64_t Year2, int64_t Month2, int64_t Day2) {
    if (Year1 == Year2) return DayOfYear(Year1, Month1, Day1) - DayOfYear(Year2, Month2, Day2);
    const bool firstLater = Year1 > Year2;
    const int64_t yL = firstLater ? Year2 : Year1, mL = firstLater ? Month2 : Month1, dL = firstLater ? Day2 : Day1;
    const int64_t yH = firstLater ? Year1 : Year2, mH = firstLater ? Month1 : Month2, dH = firstLater ? Day1 : Day2;
    int64_t total = DayOfYear(yL, 12, 31) - DayOfYear(yL, mL, dL);
    for (int64_t y = yL + 1; y <= yH - 1; ++y) {
        if (yH - 1 > 1990) {
            for (const Shortcut& s : kShortcuts) {
                if (y == s.year) {
                    total += s.daysTo1991;
                    y = 1991;
                    break;
                }
            }
        }
        total += DayOfYear(y, 12, 31);
    }
    return (firstLater ? 1 : -1) * (total + DayOfYear(yH, mH, dH));
}

int64_t MinutesBetween(int64_t Y1, int64_t M1, int64_t D1, int64_t h1, int64_t m1, int64_t Y2, int64_t M2,
                       int64_t D2, int64_t h2, int64_t m2) {
    return DaysBetween(Y1, M1, D1, Y2, M2, D2) * 24 * 60 + (h1 - h2) * 60 + (m1 - m2);
}

Fields MinutesBefore(int64_t Year, int64_t Month, int64_t Day, int64_t Count, int64_t Hour, int64_t Minute) {
    auto after = [&](int64_t y, int64_t m, int64_t d, int64_t h) {
        return MinutesBetween(Year, Month, Day, Hour, Minute, y, m, d, h, 0) < Count;
    };
    int64_t y = Year - Count / 525949, m, d, h;
    if (Count >= 0) {
        for (++y; after(y, 1, 1, 0);) --y;
        for (m = 12; after(y, m, 1, 0);) --m;
        for (d = 31; after(y, m, d, 0);) --d;
        for (h = 23; after(y, m, d, h);) --h;
    } else {
        for (--y; !after(y, 1, 1, 0);) ++y;
        --y;
        for (m = 1; !after(y, m, 1, 0);) ++m;
        --m;
        for (d = 1; !after(y, m, d, 0);) ++d;
        --d;
        for (h = 0; !after(y, m, d, h);) ++h;
        --h;
    }
    return {y, m, d, h, MinutesBetween(Year, Month, Day, Hour, Minute, y, m, d, h, 0) - Count};
}

}  // namespace reference
