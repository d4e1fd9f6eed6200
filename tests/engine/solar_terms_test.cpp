#include <gtest/gtest.h>

#include "calendar_unit.h"
#include "engine_test_util.h"

using namespace velmaro;

namespace {
struct GanzhiCase {
    DateTime at;
    int32_t yearCount;
    int yearIndex, monthIndex, dayIndex, hourIndex;  // -1: not pinned
};
}  // namespace

TEST(GanzhiOfDate, KnownInstants) {
    const GanzhiCase cases[] = {
        {{1996, 2, 4, 22, 9}, 0, 12, 26, 7, 35},
        {{1996, 2, 4, 22, 8}, 0, 12, 26, 7, 35},  // exactly at the Ipchun: the new year
        {{1996, 2, 4, 22, 7}, 1, 11, 25, 7, 35},
        {{1995, 2, 4, 16, 19}, 1, 11, 14, -1, -1},
        {{1995, 2, 4, 16, 18}, 2, 10, 13, -1, -1},
        {{1997, 2, 4, 3, 57}, -1, 13, 38, -1, -1},
        {{1997, 2, 4, 3, 56}, 0, 12, 37, -1, -1},
        {{2000, 1, 1, 1, 0}, -3, 15, 12, 54, 48},
        {{2000, 1, 1, 23, 29}, -3, 15, 12, 54, 59},
        {{2000, 1, 1, 23, 30}, -3, 15, 12, 55, 0},  // the day name changes at 23:30
        {{2000, 1, 1, 23, 25}, -3, 15, 12, 54, -1},
        {{1996, 2, 4, 0, 0}, 1, 11, 25, 7, 24},
        {{1996, 2, 4, 1, 29}, 1, 11, 25, 7, 24},
        {{1996, 2, 4, 1, 30}, 1, 11, 25, 7, 25},
        {{-20000, 1, 1, 1, 0}, 21997, 35, 12, 45, 0},
        {{20000, 12, 31, 23, 25}, -18004, 16, 24, 39, 59},
    };
    for (const auto& c : cases) {
        Ganzhi g;
        GanzhiOfDate(c.at.Year, c.at.Month, c.at.Day, c.at.Hour, c.at.Minute, g);
        EXPECT_EQ(g.YearCount, c.yearCount) << c.at;
        EXPECT_EQ(g.YearIndex, c.yearIndex) << c.at;
        EXPECT_EQ(g.MonthIndex, c.monthIndex) << c.at;
        if (c.dayIndex >= 0) {
            EXPECT_EQ(g.DayIndex, c.dayIndex) << c.at;
        }
        if (c.hourIndex >= 0) {
            EXPECT_EQ(g.HourIndex, c.hourIndex) << c.at;
        }
    }
}

namespace {
struct TermsCase {
    DateTime at;
    int term;
    DateTime opening, middle, next;
};
DateTime AtOf(const TermGroup& g) { return {g.Year, g.Month, g.Day, g.Hour, g.Minute}; }
}  // namespace

TEST(SolarTermsOfMonth, KnownMonths) {
    const TermsCase cases[] = {
        {{1996, 2, 20, 1, 0}, 0, {1996, 2, 4, 22, 8}, {1996, 2, 19, 18, 3}, {1996, 3, 5, 16, 11}},
        {{1996, 2, 4, 22, 8}, 0, {1996, 2, 4, 22, 8}, {1996, 2, 19, 18, 3}, {1996, 3, 5, 16, 11}},
        {{1996, 2, 4, 22, 7}, 22, {1996, 1, 6, 10, 32}, {1996, 1, 21, 3, 52}, {1996, 2, 4, 22, 8}},
        {{2024, 1, 20, 1, 0}, 22, {2024, 1, 6, 5, 24}, {2024, 1, 20, 22, 44}, {2024, 2, 4, 17, 0}},
        {{2024, 2, 20, 1, 0}, 0, {2024, 2, 4, 17, 0}, {2024, 2, 19, 12, 55}, {2024, 3, 5, 11, 3}},
        {{2000, 1, 1, 23, 25}, 20, {1999, 12, 7, 22, 35}, {1999, 12, 22, 16, 30}, {2000, 1, 6, 9, 48}},
        {{-2000, 3, 20, 1, 0}, 2, {-2000, 3, 5, 4, 47}, {-2000, 3, 20, 5, 42}, {-2000, 4, 4, 9, 39}},
        {{-16307, 2, 20, 1, 0}, 0, {-16307, 1, 31, 23, 41}, {-16307, 2, 15, 19, 36}, {-16307, 3, 2, 17, 44}},
        {{327400, 3, 20, 1, 0}, 0, {327400, 3, 12, 4, 44}, {327400, 3, 27, 0, 39}, {327400, 4, 10, 22, 47}},
        {{-327290, 1, 20, 1, 0}, 0, {-327291, 12, 30, 19, 14}, {-327290, 1, 14, 15, 9}, {-327290, 1, 29, 13, 17}},
    };
    for (const auto& c : cases) {
        TermGroup a, b, n;
        SolarTermsOfMonth(c.at.Year, c.at.Month, c.at.Day, c.at.Hour, c.at.Minute, a, b, n);
        EXPECT_EQ(a.Term, c.term) << c.at;
        EXPECT_EQ(b.Term, c.term + 1) << c.at;
        EXPECT_EQ(n.Term, c.term + 2) << c.at;
        EXPECT_EQ(AtOf(a), c.opening) << c.at;
        EXPECT_EQ(AtOf(b), c.middle) << c.at;
        EXPECT_EQ(AtOf(n), c.next) << c.at;
    }
}

TEST(SolarTermsOfMonth, EveryInstantLiesInItsOwnSolarMonth) {
    // Walking through a few solar years a day at a time: the instant is never
    // before its opening term and always before the next month's.
    for (int32_t y : {-300000, -16307, 1995, 2024, 300000}) {
        DateTime t{y, 1, 1, 13, 0};
        for (int i = 0; i < 800; ++i, t = MinutesBefore(t, -1440)) {
            TermGroup a, b, n;
            SolarTermsOfMonth(t.Year, t.Month, t.Day, t.Hour, t.Minute, a, b, n);
            auto minutes = [&](const TermGroup& g) {
                return MinutesBetween(t.Year, t.Month, t.Day, t.Hour, t.Minute, g.Year, g.Month, g.Day, g.Hour,
                                      g.Minute);
            };
            ASSERT_GE(minutes(a), 0) << t;
            ASSERT_LT(minutes(n), 0) << t;
            ASSERT_EQ(minutes(a) - minutes(b), TermMinutes[b.Term] - TermMinutes[a.Term]) << t;
        }
    }
}

// The names of solar years and months on their own, for any reckoning of the
// solar terms: 丙子 for solar year 1996, and the first (寅) month of a year
// named by its stem.
TEST(SexagenaryIndices, YearsAndTheirMonths) {
    struct YearCase {
        int32_t YearCount;
        int Index;
    };
    for (const YearCase c : {YearCase{0, 12}, {1, 11}, {-1, 13}, {-3, 15}, {12, 0}, {-48, 0}, {60, 12},
                             {21997, 35}, {-18004, 16}}) {
        EXPECT_EQ(SexagenaryYearIndex(c.YearCount), c.Index) << c.YearCount;
    }
    struct MonthCase {
        int YearIndex;
        int SolarMonth;
        int Index;
    };
    // 甲 and 己 years begin with 丙寅 (2), 乙/庚 with 戊寅 (14), 丙/辛 with 庚寅
    // (26), 丁/壬 with 壬寅 (38), 戊/癸 with 甲寅 (50); the last month of a 戊
    // year runs past 59 to 乙丑 (1).
    for (const MonthCase c : {MonthCase{0, 0, 2}, {5, 0, 2}, {1, 0, 14}, {12, 0, 26}, {12, 11, 37},
                              {3, 0, 38}, {4, 0, 50}, {4, 11, 1}, {59, 10, 0}}) {
        EXPECT_EQ(SexagenaryMonthIndex(static_cast<int8_t>(c.YearIndex), static_cast<int16_t>(c.SolarMonth)),
                  c.Index)
            << c.YearIndex << " " << c.SolarMonth;
    }
    EXPECT_THROW(SexagenaryMonthIndex(12, 12), CalendarRangeError);
    EXPECT_THROW(SexagenaryMonthIndex(60, 0), CalendarRangeError);
}
