#include <gtest/gtest.h>

#include <random>

#include "calendar_unit.h"
#include "engine_test_util.h"

using namespace velmaro;

TEST(LeapRule, YearLengths) {
    for (int y : {2000, 2024, 2400, -4, -400}) EXPECT_EQ(DayOfYear(y, 12, 31), 366) << y;
    for (int y : {1900, 2023, 4000, 8000, 0, -100, -4000}) EXPECT_EQ(DayOfYear(y, 12, 31), 365) << y;
}

TEST(DayOfYear, CountsMonthsOnPastTheirEnds) {
    struct Case { int32_t y; int16_t m, d; int16_t expected; } cases[] = {
        {2024, 3, 1, 61}, {2023, 3, 1, 60}, {2024, 4, 31, 122}, {2024, 5, 1, 122},
        {2024, 13, 1, 367}, {2023, 13, 1, 366}, {2024, 0, 5, 5}, {2024, 1, 1, 1},
        {2024, 14, 1, 398},  // every month past December counts 31 days
    };
    for (const auto& c : cases) EXPECT_EQ(DayOfYear(c.y, c.m, c.d), c.expected) << c.y << '-' << c.m << '-' << c.d;
}

TEST(DaysInMonth, FollowsTheCalendarsLeapRule) {
    EXPECT_EQ(DaysInMonth(2024, 2), 29);
    EXPECT_EQ(DaysInMonth(2000, 2), 29);
    EXPECT_EQ(DaysInMonth(1900, 2), 28);
    EXPECT_EQ(DaysInMonth(4000, 2), 28);
    EXPECT_EQ(DaysInMonth(0, 2), 28);
    EXPECT_EQ(DaysInMonth(-4, 2), 29);
    EXPECT_EQ(DaysInMonth(2024, 12), 31);
    EXPECT_EQ(DaysInMonth(327400, 12), 31);
    EXPECT_EQ(DaysInMonth(2024, 4), 30);
    EXPECT_THROW(DaysInMonth(2024, 0), CalendarRangeError);
    EXPECT_THROW(DaysInMonth(2024, 13), CalendarRangeError);
}

// The length of a month is the day of the instant 200 minutes before the
// first moment of the next month.
TEST(DaysInMonth, IsTheLastDayBeforeTheNextMonth) {
    for (const int32_t Year : {-327291, -4000, -401, -1, 0, 1, 1900, 1996, 2000, 2024, 4000, 327401}) {
        for (int16_t Month = 1; Month <= 12; ++Month) {
            const DateTime FirstOfNext = Month == 12 ? DateTime{Year + 1, 1, 1, 0, 0}
                                                     : DateTime{Year, static_cast<int16_t>(Month + 1), 1, 0, 0};
            EXPECT_EQ(DaysInMonth(Year, Month), MinutesBefore(FirstOfNext, 200).Day) << Year << "-" << Month;
        }
    }
}

TEST(DaysBetween, KnownSpans) {
    struct Case { int32_t y1; int16_t m1, d1; int32_t y2; int16_t m2, d2; int32_t expected; } cases[] = {
        {1996, 2, 5, 1996, 2, 4, 1},
        {1996, 2, 4, 1996, 2, 5, -1},
        {2000, 1, 1, 1996, 2, 4, 1427},
        {1, 1, 1, 0, 1, 1, 365},  // year 0 is common
        {0, 1, 1, -1, 1, 1, 365},
        {-3, 1, 1, -4, 1, 1, 366},
        {1992, 1, 1, -9000, 1, 1, 4014742},
        {-9000, 1, 1, 1992, 1, 1, -4014742},
        {20000, 1, 1, -20000, 1, 1, 14609690},
        {327401, 1, 1, -327291, 1, 1, 239121180},
        {4001, 1, 1, 4000, 1, 1, 365},  // 4000 is common
        {2024, 13, 1, 2025, 1, 1, 0},   // month 13 is January of the next year
        {2023, 4, 31, 2023, 5, 1, 0},   // day 31 of April is 1 May
    };
    for (const auto& c : cases)
        EXPECT_EQ(DaysBetween(c.y1, c.m1, c.d1, c.y2, c.m2, c.d2), c.expected)
            << c.y1 << '-' << c.m1 << '-' << c.d1 << " to " << c.y2 << '-' << c.m2 << '-' << c.d2;
}

TEST(DaysBetween, AntisymmetricAndAdditiveAcrossTheRange) {
    std::mt19937 rng(7);
    std::uniform_int_distribution<int32_t> year(-327291, 327401);
    std::uniform_int_distribution<int> month(1, 12), day(1, 28);
    for (int i = 0; i < 20000; ++i) {
        const int32_t ya = year(rng), yb = year(rng), yc = year(rng);
        const int16_t ma = int16_t(month(rng)), mb = int16_t(month(rng)), mc = int16_t(month(rng));
        const int16_t da = int16_t(day(rng)), db = int16_t(day(rng)), dc = int16_t(day(rng));
        const int32_t ab = DaysBetween(ya, ma, da, yb, mb, db);
        ASSERT_EQ(ab, -DaysBetween(yb, mb, db, ya, ma, da));
        ASSERT_EQ(ab + DaysBetween(yb, mb, db, yc, mc, dc), DaysBetween(ya, ma, da, yc, mc, dc));
    }
}

TEST(MinutesBetween, FromMidnightToTheEpoch) {
    EXPECT_EQ(MinutesBetween(1996, 2, 4, 22, 8, 1996, 2, 4, 0, 0), 1328);
    EXPECT_EQ(MinutesBetween(1996, 2, 4, 24, 0, 1996, 2, 5, 0, 0), 0);  // hour 24 is midnight of the next day
}

TEST(MinutesBefore, KnownInstants) {
    struct Case { DateTime start; int64_t count; DateTime expected; } cases[] = {
        {Epoch, 0, {1996, 2, 4, 22, 8}},
        {Epoch, 1, {1996, 2, 4, 22, 7}},
        {Epoch, -1, {1996, 2, 4, 22, 9}},
        {Epoch, -525949, {1997, 2, 4, 3, 57}},
        {Epoch, 525949, {1995, 2, 4, 16, 19}},
        {{2024, 3, 1, 0, 0}, 200, {2024, 2, 29, 20, 40}},
        {{2023, 3, 1, 0, 0}, 200, {2023, 2, 28, 20, 40}},
        {{2024, 5, 1, 0, 0}, 1, {2024, 4, 30, 23, 59}},
        {{2024, 12, 31, 23, 59}, -1, {2025, 1, 1, 0, 0}},
        {{-20000, 1, 1, 0, 0}, -1, {-20000, 1, 1, 0, 1}},
        {{20000, 12, 31, 23, 59}, -1, {20001, 1, 1, 0, 0}},
        {{2024, 13, 1, 0, 0}, 200, {2024, 12, 31, 20, 40}},  // a start in month 13 is counted on
        {{1, 1, 1, 0, 0}, 1, {0, 12, 31, 23, 59}},
        {{0, 3, 1, 0, 0}, 1440, {0, 2, 28, 0, 0}},  // year 0 has no 29 February
        // starts far outside their fields' ranges are counted on like any other
        {{2000, 12, 31, 8808, 0}, 0, {2002, 1, 2, 0, 0}},
        {{72, 25, 0, 0, 0}, 0, {74, 1, 7, 0, 0}},
    };
    for (const auto& c : cases) EXPECT_EQ(MinutesBefore(c.start, c.count), c.expected) << c.start << " - " << c.count;
}

TEST(MinutesBefore, IsTheInverseOfMinutesBetween) {
    std::mt19937_64 rng(11);
    std::uniform_int_distribution<int32_t> year(-327291, 327401);
    std::uniform_int_distribution<int64_t> count(-200'000'000'000LL, 200'000'000'000LL);
    std::uniform_int_distribution<int> month(1, 12), day(1, 28), hour(0, 23), minute(0, 59);
    for (int i = 0; i < 20000; ++i) {
        const DateTime start{year(rng), int16_t(month(rng)), int16_t(day(rng)), int16_t(hour(rng)),
                             int16_t(minute(rng))};
        const int64_t n = i % 2 ? count(rng) : count(rng) % 100000;
        DateTime t;
        try {
            t = MinutesBefore(start, n);
        } catch (const CalendarRangeError&) {
            continue;  // far outside the calendar's years: counts that leave the 32-bit year range
        }
        ASSERT_EQ(MinutesBetween(start.Year, start.Month, start.Day, start.Hour, start.Minute, t.Year, t.Month, t.Day,
                                 t.Hour, t.Minute),
                  n)
            << start << " - " << n;
        ASSERT_TRUE(t.Month >= 1 && t.Month <= 12 && t.Day >= 1 && t.Hour >= 0 && t.Hour <= 23 && t.Minute >= 0 &&
                    t.Minute <= 59)
            << t;
        ASSERT_LT(DayOfYear(t.Year, t.Month, t.Day), DayOfYear(t.Year, int16_t(t.Month + 1), 1)) << t;
    }
}
