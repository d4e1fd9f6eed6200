#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "calendar_unit.h"

using namespace velmaro;

TEST(NormalizeDegrees, ReducesIntoOneTurn) {
    struct Case { Extended in, out; } cases[] = {
        {0, 0}, {360, 0}, {-360, 0}, {720, 0}, {-0.5L, 359.5L}, {-370.5L, 349.5L},
        {100000000.25L, 280.25L}, {719.7L, 719.7L - 360}, {359.999L, 359.999L},
    };
    for (const auto& c : cases) EXPECT_EQ(NormalizeDegrees(c.in), c.out) << double(c.in);
}

TEST(SunAndMoon, ValuesToSixDecimals) {
    struct Case { Extended days, elongation, node; } cases[] = {
        {0, 113.712664L, 10.046396L},
        {10000, 339.797398L, 3.680275L},
        {-1000.25L, 152.724002L, -87.750563L},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(double(MoonSunElongation(c.days)), double(c.elongation), 5e-7) << double(c.days);
        EXPECT_NEAR(double(MoonNodeDistance(c.days)), double(c.node), 5e-7) << double(c.days);
    }
}

TEST(SunAndMoon, ExactToTheLastBit) {
    // The 80-bit values themselves: a different sine, operation order or
    // rounding changes the last bits first, and the minute of a new moon later.
    struct Case { Extended days, elongation, node; } cases[] = {
        {0x0p+0L, 0xe.36ce25203026db4p+3L, 0xa.0be0966d1ae21cp+0L},
        {0x9.c4p+10L, 0xa.9e6112318a7386p+5L, 0xe.b899f3dedf4eep-2L},
        {-0xf.a1p+6L, 0x9.8b958393ff8a7dp+4L, -0xa.f8049c30fc68c8p+3L},
        {0xe.4e1cp+23L, 0xf.0718c6e111p+3L, -0xd.613dcdf4444p+1L},
        {-0xe.4e1cp+23L, 0xb.601588cac3p+3L, 0xf.93395a78d54p+1L},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MoonSunElongation(c.days), c.elongation) << double(c.days);
        EXPECT_EQ(MoonNodeDistance(c.days), c.node) << double(c.days);
    }
}

TEST(SunAndMoon, RangesAndSteadyGrowth) {
    std::mt19937_64 rng(5);
    std::uniform_real_distribution<double> days(-1.2e8, 1.2e8);
    for (int i = 0; i < 20000; ++i) {
        const Extended d = days(rng);
        const Extended e = MoonSunElongation(d), n = MoonNodeDistance(d);
        ASSERT_TRUE(e >= 0 && e < 360) << double(d);
        ASSERT_TRUE(n > -90 && n <= 90) << double(d);
        // One day later the elongation has grown by 10.5 to 13.6 degrees.
        Extended gain = MoonSunElongation(d + 1) - e;
        if (gain < 0) gain += 360;
        ASSERT_TRUE(gain > 10.5L && gain < 13.6L) << double(d) << ' ' << double(gain);
    }
}
