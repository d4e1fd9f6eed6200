#include <gtest/gtest.h>

#include <random>

#include "calendar_unit.h"
#include "engine_test_util.h"

using namespace velmaro;

namespace {
struct Case {
    Date date;
    LunarDate expected;
};
LunarDate Convert(const Date& d) {
    LunarDate r;
    SolarToLunar(d.Year, d.Month, d.Day, r);
    return r;
}
std::string Show(const LunarDate& r) {
    return "(" + std::to_string(r.LunarYear) + ", " + std::to_string(r.LunarMonth) + ", " + std::to_string(r.LunarDay) +
           ", " + (r.Leap ? "leap" : "plain") + ", " + (r.BigMonth ? "big" : "small") + ")";
}
}  // namespace

TEST(SolarToLunar, KnownDates) {
    const Case cases[] = {
        {{2024, 2, 10}, {2024, 1, 1, false, false}},
        {{2024, 3, 9}, {2024, 1, 29, false, false}},
        {{2024, 3, 10}, {2024, 2, 1, false, true}},
        // no principal term: the next one falls on the date of the next new moon
        {{2023, 3, 22}, {2023, 2, 1, true, false}},
        {{2023, 4, 19}, {2023, 2, 29, true, false}},
        {{2023, 4, 20}, {2023, 3, 1, false, true}},
        {{2020, 5, 23}, {2020, 4, 1, true, false}},
        {{2017, 6, 24}, {2017, 5, 1, true, false}},
        {{2033, 8, 25}, {2033, 7, 1, true, false}},
        // no principal term, but the preceding lunation is month 10
        {{2033, 12, 22}, {2033, 11, 1, false, false}},
        // a month 12 beginning in January belongs to the previous lunar year
        {{2034, 1, 20}, {2033, 12, 1, false, true}},
        {{2034, 2, 19}, {2034, 1, 1, false, false}},
        {{1984, 11, 25}, {1984, 10, 3, true, false}},
        {{1985, 1, 28}, {1984, 12, 8, false, true}},
        {{1985, 2, 26}, {1985, 1, 7, false, false}},
        // the day step over the new moon of 1726-07-29 is taken back
        {{1726, 7, 28}, {1726, 6, 29, false, false}},
    };
    for (const auto& c : cases) {
        const LunarDate r = Convert(c.date);
        EXPECT_EQ(Show(r), Show(c.expected)) << c.date;
    }
}

TEST(SolarToLunar, MonthTwelveBeginningInJanuaryOfYearZero) {
    // Scan January of year 0 for a lunar first day of month 12.
    for (int16_t d = 1; d <= 31; ++d) {
        const LunarDate r = Convert({0, 1, d});
        if (r.LunarDay == 1 && r.LunarMonth == 12) {
            EXPECT_EQ(r.LunarYear, -1);
        }
    }
}

TEST(SolarToLunar, CountsOneADayFromEachNewMoon) {
    // Over whole stretches of days in far-apart years: day 1 on each
    // new-moon date, +1 a day in between, 29 or 30 days a month, and the month
    // number moving on by one (or repeating as a leap month).
    for (Date start : {Date{-327290, 1, 1}, Date{-16307, 1, 1}, Date{1700, 3, 1}, Date{2023, 1, 1},
                       Date{20000, 6, 1}, Date{327399, 6, 1}}) {
        DateTime t{start.Year, start.Month, start.Day, 0, 0};
        LunarDate last = Convert(start);
        for (int i = 0; i < 200; ++i) {
            t = MinutesBefore(t, -1440);
            const LunarDate r = Convert({t.Year, t.Month, t.Day});
            if (r.LunarDay == 1) {
                ASSERT_TRUE(last.LunarDay == 29 || last.LunarDay == 30) << t;
                ASSERT_EQ(last.BigMonth, last.LunarDay == 30) << t;
                const int expectedMonth = last.LunarMonth % 12 + 1;
                ASSERT_TRUE(r.LunarMonth == expectedMonth || (r.Leap && r.LunarMonth == last.LunarMonth)) << t;
                Lunation l;
                LunationOfDate(t.Year, t.Month, t.Day, l);
                ASSERT_EQ((Date{l.PrevYear, l.PrevMonth, l.PrevDay}), (Date{t.Year, t.Month, t.Day}));
            } else {
                ASSERT_EQ(r.LunarDay, last.LunarDay + 1) << t;
                ASSERT_EQ(r.LunarMonth, last.LunarMonth) << t;
                ASSERT_EQ(r.Leap, last.Leap) << t;
                ASSERT_EQ(r.LunarYear, last.LunarYear) << t;
            }
            last = r;
        }
    }
}

TEST(SolarToLunar, EveryLunationIs29Or30DaysOverAWideSpan) {
    std::mt19937 rng(17);
    std::uniform_int_distribution<int32_t> year(-327290, 327400);
    std::uniform_int_distribution<int> month(1, 12), day(1, 28);
    for (int i = 0; i < 300; ++i) {
        const Date d{year(rng), int16_t(month(rng)), int16_t(day(rng))};
        const LunarDate r = Convert(d);
        ASSERT_TRUE(r.LunarDay >= 1 && r.LunarDay <= (r.BigMonth ? 30 : 29)) << d << ' ' << Show(r);
        ASSERT_TRUE(r.LunarMonth >= 1 && r.LunarMonth <= 12) << d;
        ASSERT_LE(r.LunarYear, d.Year) << d;
        ASSERT_GE(r.LunarYear, d.Year - 1) << d;
    }
}
