#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "calendar_unit.h"

using namespace velmaro;

// Far outside the calendar's years the engine must refuse with its typed
// error, never wrap around, crash or give a silently wrong value.
TEST(RangeErrors, FarYearsThrowTheTypedError) {
    const int32_t billions = 2'000'000'000;
    const std::function<void()> calls[] = {
        [&] { DaysBetween(billions, 1, 1, -billions, 1, 1); },
        [&] { DaysBetween(-billions, 1, 1, billions, 1, 1); },
        [&] { MinutesBetween(billions, 1, 1, 0, 0, 1996, 1, 1, 0, 0); },
        [&] { WeekdayOf(billions, 1, 1); },
        [&] { MansionOf(-billions, 1, 1); },
        [&] { Ganzhi g; GanzhiOfDate(billions, 1, 1, 0, 0, g); },
        [&] { TermGroup a, b, c; SolarTermsOfMonth(-billions, 1, 1, 0, 0, a, b, c); },
        [&] { Lunation l; LunationOfDate(billions, 6, 1, l); },
        [&] { LunarDate r; SolarToLunar(-billions, 6, 1, r); },
        [&] { MinutesBefore(DateTime{1996, 1, 1, 0, 0}, std::numeric_limits<int64_t>::min()); },
        [&] { MinutesBefore(DateTime{std::numeric_limits<int32_t>::max(), 12, 31, 23, 59}, -1); },
        [&] { DayOfYear(2024, std::numeric_limits<int16_t>::max(), 1); },
        [&] { NormalizeDegrees(1e30L); },
        [&] { NormalizeDegrees(std::numeric_limits<Extended>::quiet_NaN()); },
    };
    int i = 0;
    for (const auto& call : calls) {
        try {
            call();
            ADD_FAILURE() << "call " << i << " did not throw";
        } catch (const CalendarRangeError& e) {
            EXPECT_NE(std::string(e.what()).find("out of range"), std::string::npos) << e.what();
        }
        ++i;
    }
}

TEST(RangeErrors, TheTypedErrorIsAStandardOverflowError) {
    try {
        DaysBetween(2'000'000'000, 1, 1, -2'000'000'000, 1, 1);
        FAIL();
    } catch (const std::overflow_error& e) {
        EXPECT_NE(std::string(e.what()).find("day count"), std::string::npos) << e.what();
    }
}

TEST(RangeErrors, TheEndsOfTheAcceptedYearsComputeNormally) {
    LunarDate r;
    EXPECT_NO_THROW(SolarToLunar(LastAcceptedYear, 12, 31, r));
    EXPECT_NO_THROW(SolarToLunar(FirstAcceptedYear, 1, 1, r));
    EXPECT_NO_THROW(SolarToLunar(LastAcceptedYear + 1, 1, 31, r));
    EXPECT_NO_THROW(SolarToLunar(FirstAcceptedYear - 1, 12, 1, r));
}
