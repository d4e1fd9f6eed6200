#include <gtest/gtest.h>

#include <random>

#include "calendar_unit.h"
#include "engine_test_util.h"

using namespace velmaro;

namespace {
DateTime Prev(const Lunation& l) { return {l.PrevYear, l.PrevMonth, l.PrevDay, l.PrevHour, l.PrevMinute}; }
DateTime Full(const Lunation& l) { return {l.FullYear, l.FullMonth, l.FullDay, l.FullHour, l.FullMinute}; }
DateTime Next(const Lunation& l) { return {l.NextYear, l.NextMonth, l.NextDay, l.NextHour, l.NextMinute}; }
Lunation Of(const Date& d) {
    Lunation l;
    LunationOfDate(d.Year, d.Month, d.Day, l);
    return l;
}
int32_t DaysFrom(const DateTime& a, const DateTime& b) { return DaysBetween(b.Year, b.Month, b.Day, a.Year, a.Month, a.Day); }
constexpr Extended kUnpinned = 1000;

struct Case {
    Date date;
    DateTime prev, full, next;
    Extended prevNode, fullNode, nextNode;  // to 3 decimals; kUnpinned: not checked
};
}  // namespace

TEST(LunationOfDate, KnownLunations) {
    const Case cases[] = {
        // new moon before 09:00 on the date
        {{2024, 4, 9}, {2024, 4, 9, 3, 22}, {2024, 4, 24, 8, 45}, {2024, 5, 8, 12, 14}, 3.764L, kUnpinned, kUnpinned},
        // new moon after 09:00 on the date: the date begins the lunation
        {{2009, 7, 22}, {2009, 7, 22, 11, 27}, {2009, 8, 6, 9, 55}, {2009, 8, 20, 18, 35}, -0.811L, kUnpinned, kUnpinned},
        {{2009, 7, 21}, {2009, 6, 23, 4, 49}, {2009, 7, 7, 18, 23}, {2009, 7, 22, 11, 27}, kUnpinned, kUnpinned, -0.811L},
        {{2000, 1, 10}, {2000, 1, 7, 3, 12}, {2000, 1, 21, 13, 24}, {2000, 2, 5, 22, 2}, kUnpinned, -3.574L, kUnpinned},
        // the same new moon a backward and a forward search apart
        {{2017, 8, 22}, {2017, 8, 22, 3, 4}, {}, {}, 4.963L, kUnpinned, kUnpinned},
        {{2017, 8, 21}, {}, {}, {2017, 8, 22, 3, 4}, kUnpinned, kUnpinned, 4.972L},
        {{1995, 12, 22}, {1995, 12, 22, 11, 29}, {}, {}, 66.805L, kUnpinned, kUnpinned},
        {{1996, 1, 1}, {1995, 12, 22, 11, 29}, {}, {}, 66.795L, kUnpinned, kUnpinned},
        // before the reference date, where truncation moves to the later minute
        {{1990, 5, 5}, {1990, 4, 25, 13, 54}, {1990, 5, 10, 4, 28}, {1990, 5, 24, 20, 53}, kUnpinned, kUnpinned, kUnpinned},
        // a day step would carry the elongation over the new moon of 1726-07-29
        {{1726, 7, 28}, {1726, 6, 30, 2, 46}, {1726, 7, 14, 16, 18}, {1726, 7, 29, 8, 58}, kUnpinned, kUnpinned, kUnpinned},
    };
    for (const auto& c : cases) {
        const Lunation l = Of(c.date);
        if (c.prev.Year) {
            EXPECT_EQ(Prev(l), c.prev) << c.date;
        }
        if (c.full.Year) {
            EXPECT_EQ(Full(l), c.full) << c.date;
        }
        if (c.next.Year) {
            EXPECT_EQ(Next(l), c.next) << c.date;
        }
        if (c.prevNode != kUnpinned) {
            EXPECT_NEAR(double(l.PrevNode), double(c.prevNode), 0.0015) << c.date;
        }
        if (c.fullNode != kUnpinned) {
            EXPECT_NEAR(double(l.FullNode), double(c.fullNode), 0.0015) << c.date;
        }
        if (c.nextNode != kUnpinned) {
            EXPECT_NEAR(double(l.NextNode), double(c.nextNode), 0.0015) << c.date;
        }
    }
}

TEST(LunationOfDate, NodeValuesExactToTheLastBit) {
    struct Gold { Date date; Extended prev, full, next; } golds[] = {
        {{2024, 4, 9}, 0xf.0eaa2f21a9489p-2L, 0x9.bb254cf038a5bp+1L, 0x8.7cefc39a8c8973p+2L},
        {{2000, 1, 10}, -0x9.83a8f124b5762dp+1L, -0xe.4c0f4c955a5fc8p-2L, 0xc.db95b6a80e831ap+0L},
        {{-300000, 6, 15}, -0xf.ce5f58df2f4p+1L, -0x8.6f7ade46374p+1L, -0xb.16a75baa1p-5L},
        {{327400, 12, 31}, 0x9.643213ce92cp+1L, 0x8.3d451877054p+2L, 0xc.137af58dab2p+2L},
        {{-327290, 1, 1}, -0xb.373cf3633a5p+3L, -0x9.72fce430031p+3L, -0xe.eb40672395p+2L},
        {{20000, 7, 1}, -0xb.bde90c871dc8p+1L, -0x8.835d425cf058p+0L, 0xd.2bbc05360a6p-1L},
    };
    for (const auto& g : golds) {
        const Lunation l = Of(g.date);
        EXPECT_EQ(l.PrevNode, g.prev) << g.date;
        EXPECT_EQ(l.FullNode, g.full) << g.date;
        EXPECT_EQ(l.NextNode, g.next) << g.date;
    }
}

TEST(LunationOfDate, LunationsAre29Or30DaysAndHoldTheDate) {
    std::mt19937 rng(3);
    std::uniform_int_distribution<int32_t> year(-327290, 327400), nearYear(-20000, 20000);
    std::uniform_int_distribution<int> month(1, 12), day(1, 28);
    for (int i = 0; i < 1500; ++i) {
        const Date d{i % 2 ? year(rng) : nearYear(rng), int16_t(month(rng)), int16_t(day(rng))};
        const Lunation l = Of(d);
        const DateTime at{d.Year, d.Month, d.Day, 0, 0};
        const int32_t length = DaysFrom(Prev(l), Next(l));
        ASSERT_TRUE(length == 29 || length == 30) << d << " length " << length;
        ASSERT_GE(DaysFrom(Prev(l), at), 0) << d;
        ASSERT_GT(DaysFrom(at, Next(l)), 0) << d;
        const int32_t toFull = DaysFrom(Prev(l), Full(l));
        ASSERT_TRUE(toFull >= 13 && toFull <= 17) << d << " full moon " << toFull << " days in";
    }
}

TEST(LunationOfDate, ConsecutiveLunationsJoin) {
    // Chains of lunations, each asked for by the date of the previous one's
    // end: the same new moon, found once forward and once backward, at most a
    // minute apart. The chain around 1726 crosses the lunation whose day
    // stepping would jump over a new moon.
    for (Date d : {Date{1726, 1, 1}, Date{-15000, 3, 1}, Date{2100, 1, 1}, Date{300000, 1, 1}}) {
        for (int i = 0; i < 40; ++i) {
            const Lunation l = Of(d);
            const Date nextDate{l.NextYear, l.NextMonth, l.NextDay};
            const Lunation after = Of(nextDate);
            const DateTime a = Next(l), b = Prev(after);
            const int64_t gap = MinutesBetween(a.Year, a.Month, a.Day, a.Hour, a.Minute, b.Year, b.Month, b.Day,
                                               b.Hour, b.Minute);
            ASSERT_LE(gap < 0 ? -gap : gap, 1) << d;
            d = nextDate;
        }
    }
}
