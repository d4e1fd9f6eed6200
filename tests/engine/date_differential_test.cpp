// The engine counts days in closed form; the calendar is defined by walking
// the years one by one and by searching a date-time field by field. These
// tests hold the two to the same results over a wide sample, including the
// odd inputs the engine can meet: months 0 and 13, day 31 of short months,
// hour 24 and negative counts.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "calendar_unit.h"
#include "date_search.h"
#include "engine_test_util.h"
#include "reference_walk.h"

using namespace velmaro;

namespace {

struct Sampler {
    std::mt19937_64 rng{2024};
    // Years from the whole accepted range and beyond it, with extra weight
    // on the places where the walk changes: year 0, the shortcut rows, 1991,
    // the ends of the range.
    int32_t Year() {
        static const int32_t special[] = {-327291, -327290, -9001, -9000, -8999, -1, 0, 1, 1990, 1991, 1992,
                                          3999, 4000, 4001, 327400, 327401, -4000, 8000};
        switch (rng() % 4) {
            case 0: return special[rng() % std::size(special)];
            case 1: return int32_t(rng() % 24001) - 12000;
            default: return int32_t(rng() % 654693) - 327291;
        }
    }
    int16_t Month() { return int16_t(rng() % 14); }  // 0..13
    int16_t Day() { return int16_t(rng() % 32); }    // 0..31
    int16_t Hour() { return int16_t(rng() % 25); }   // 0..24
    int16_t Minute() { return int16_t(rng() % 60); }
};

}  // namespace

TEST(ClosedFormDayCount, MatchesTheMonthByMonthDayOfYear) {
    for (int32_t y : {-4000, -400, -100, -4, -1, 0, 1, 4, 100, 400, 2000, 2023, 2024, 4000, 8000})
        for (int16_t m = -2; m <= 40; ++m)
            for (int16_t d : {-5, 0, 1, 15, 28, 29, 30, 31, 32, 400})
                ASSERT_EQ(DayOfYear(y, m, d), reference::DayOfYear(y, m, d)) << y << '-' << m << '-' << d;
}

TEST(ClosedFormDayCount, ShortcutRowsAreTheDaysTo1991) {
    // Each row of the walk's shortcut table must equal the plain sum of year
    // lengths, or the walk itself would be inconsistent.
    for (int32_t k : {-9000, -8000, -7000, -6000, -5000, -4000, -3000, -2000, -1750, -1500, -1250, -1000, -750, -500,
                      -250, 0, 250, 500, 750, 1000, 1250, 1500, 1750}) {
        int64_t sum = 0;
        for (int32_t y = k; y <= 1990; ++y) sum += DayOfYear(y, 12, 31);
        EXPECT_EQ(DaysBetween(1991, 1, 1, k, 1, 1), sum) << k;
    }
}

TEST(ClosedFormDayCount, MatchesTheYearByYearWalk) {
    Sampler s;
    for (int i = 0; i < 3000; ++i) {
        const int32_t y1 = s.Year(), y2 = s.Year();
        const int16_t m1 = s.Month(), d1 = s.Day(), m2 = s.Month(), d2 = s.Day();
        ASSERT_EQ(DaysBetween(y1, m1, d1, y2, m2, d2), reference::DaysBetween(y1, m1, d1, y2, m2, d2))
            << y1 << '-' << m1 << '-' << d1 << " to " << y2 << '-' << m2 << '-' << d2;
    }
}

TEST(ClosedFormMinutesBefore, MatchesTheFieldSearch) {
    // The search form itself, on the engine's day count, over a large sample.
    Sampler s;
    std::uniform_int_distribution<int64_t> far(-400'000LL * 525949, 400'000LL * 525949);
    std::uniform_int_distribution<int64_t> near(-3'000'000, 3'000'000);
    for (int i = 0; i < 200000; ++i) {
        const int32_t y = s.Year();
        const int16_t m = s.Month(), d = s.Day(), h = s.Hour(), mi = s.Minute();
        const int64_t count = i % 3 == 0 ? far(s.rng) : near(s.rng);
        DateTime fast{}, slow{};
        bool fastThrew = false, slowThrew = false;
        try {
            fast = MinutesBefore(DateTime{y, m, d, h, mi}, count);
        } catch (const CalendarRangeError&) {
            fastThrew = true;
        }
        try {
            detail::MinutesBeforeBySearch(y, m, d, count, h, mi, slow.Year, slow.Month, slow.Day, slow.Hour,
                                          slow.Minute);
        } catch (const CalendarRangeError&) {
            slowThrew = true;
        }
        ASSERT_EQ(fastThrew, slowThrew) << DateTime{y, m, d, h, mi} << " - " << count;
        if (!fastThrew) {
            ASSERT_EQ(fast, slow) << DateTime{y, m, d, h, mi} << " - " << count;
        }
    }
}

TEST(ClosedFormMinutesBefore, MatchesTheSearchOnTheYearWalk) {
    // Near the walk's shortcut years the search on the literal walk is cheap
    // enough to run directly.
    Sampler s;
    std::uniform_int_distribution<int32_t> year(1700, 2300);
    std::uniform_int_distribution<int64_t> count(-60'000'000, 60'000'000);
    for (int i = 0; i < 1500; ++i) {
        const int32_t y = year(s.rng);
        const int16_t m = s.Month(), d = s.Day(), h = s.Hour(), mi = s.Minute();
        const int64_t n = count(s.rng);
        const DateTime fast = MinutesBefore(DateTime{y, m, d, h, mi}, n);
        const reference::Fields slow = reference::MinutesBefore(y, m, d, n, h, mi);
        ASSERT_EQ((reference::Fields{fast.Year, fast.Month, fast.Day, fast.Hour, fast.Minute}), slow)
            << DateTime{y, m, d, h, mi} << " - " << n;
    }
}
