// The engine's lunation searches skip evaluations where the elongation's
// bounded rate proves the outcome; they must stop at exactly the samples of
// the plain stepping. Every output is compared bit for bit.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>

#include "calendar_unit.h"
#include "engine_test_util.h"
#include "plain_stepping.h"

using namespace velmaro;

namespace {

bool SameBits(Extended a, Extended b) { return std::memcmp(&a, &b, 10) == 0; }

::testing::AssertionResult SameLunation(const Date& d) {
    Lunation fast, slow;
    LunationOfDate(d.Year, d.Month, d.Day, fast);
    plain::LunationOfDate(d.Year, d.Month, d.Day, slow);
    const bool same =
        fast.PrevYear == slow.PrevYear && fast.PrevMonth == slow.PrevMonth && fast.PrevDay == slow.PrevDay &&
        fast.PrevHour == slow.PrevHour && fast.PrevMinute == slow.PrevMinute && SameBits(fast.PrevNode, slow.PrevNode) &&
        fast.FullYear == slow.FullYear && fast.FullMonth == slow.FullMonth && fast.FullDay == slow.FullDay &&
        fast.FullHour == slow.FullHour && fast.FullMinute == slow.FullMinute && SameBits(fast.FullNode, slow.FullNode) &&
        fast.NextYear == slow.NextYear && fast.NextMonth == slow.NextMonth && fast.NextDay == slow.NextDay &&
        fast.NextHour == slow.NextHour && fast.NextMinute == slow.NextMinute && SameBits(fast.NextNode, slow.NextNode);
    if (same) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "lunation of " << d << " differs";
}

::testing::AssertionResult SameLunarDate(const Date& d) {
    LunarDate fast, slow;
    SolarToLunar(d.Year, d.Month, d.Day, fast);
    plain::SolarToLunar(d.Year, d.Month, d.Day, slow);
    if (fast.LunarYear == slow.LunarYear && fast.LunarMonth == slow.LunarMonth && fast.LunarDay == slow.LunarDay &&
        fast.Leap == slow.Leap && fast.BigMonth == slow.BigMonth)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "lunisolar date of " << d << " differs";
}

}  // namespace

TEST(FastLunationSearch, RateBoundsCoverTheTheory) {
    // The rate bounds the searches rely on, recomputed from the theory's
    // constants: coefficient (degrees) times the rate of its argument
    // (radians a day), and times its square for the change of the rate.
    const double pi = 3.14159265358979323846, deg = pi / 180;
    const double ms = (0.98564736 - 0.00004708) * deg, mm = (13.17639648 - 0.11140356) * deg,
                 f = (13.17639648 + 0.05295377) * deg;
    const double terms[][2] = {{5.068889, mm},      {0.146111, 2 * mm},      {0.01, 3 * mm},
                               {0.238056, ms},      {0.087778, mm + ms},     {0.048889, mm - ms},
                               {0.129722, 2 * f},   {0.011111, 2 * f - mm},  {0.012778, 2 * f + mm},
                               {1.919, ms},         {0.02, 2 * ms}};
    double rate = 0, change = 0;
    for (const auto& t : terms) rate += t[0] * std::fabs(t[1]), change += t[0] * t[1] * t[1];
    EXPECT_LT(13.17639648 - 0.98564736 + rate, 13.6);
    EXPECT_LT(change, 0.5);
}

TEST(FastLunationSearch, EveryDayFrom1900To2100) {
    Date d{1900, 1, 1};
    DateTime t{1900, 1, 1, 0, 0};
    int days = 0;
    while (t.Year <= 2100) {
        d = {t.Year, t.Month, t.Day};
        ASSERT_TRUE(SameLunation(d));
        t = MinutesBefore(t, -1440);
        ++days;
    }
    EXPECT_EQ(days, 73414);  // 201 years, 49 of them leap years
}

TEST(FastLunationSearch, RandomDatesOfTheWholeRange) {
    std::mt19937 rng(99);
    std::uniform_int_distribution<int32_t> year(-327291, 327401);
    std::uniform_int_distribution<int> month(1, 12), day(1, 31);
    for (int i = 0; i < 20000; ++i) ASSERT_TRUE(SameLunation({year(rng), int16_t(month(rng)), int16_t(day(rng))}));
}

TEST(FastLunationSearch, LunarDatesOverTheRange) {
    std::mt19937 rng(101);
    std::uniform_int_distribution<int32_t> year(-327291, 327401), modern(1900, 2100);
    std::uniform_int_distribution<int> month(1, 12), day(1, 31);
    for (int i = 0; i < 1500; ++i)
        ASSERT_TRUE(SameLunarDate({i % 2 ? year(rng) : modern(rng), int16_t(month(rng)), int16_t(day(rng))}));
}
