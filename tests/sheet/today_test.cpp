#include <gtest/gtest.h>

#include <optional>

#include "today.h"
#include "today_seam.h"

namespace velmaro {
namespace {

TEST(Today, ADayOfTheCalendarFromTheClock) {
    const dates::CivilDate today = Today();
    EXPECT_GE(today.Month, 1);
    EXPECT_LE(today.Month, 12);
    EXPECT_GE(today.Day, 1);
    EXPECT_LE(today.Day, dates::DaysInMonth(today.Year, today.Month, dates::Calendar::Gregorian));
    EXPECT_GE(today.Year, 2024);
}

TEST(Today, APinnedDateUntilTheClockIsBack) {
    SetTodayForTesting(dates::CivilDate{2024, 2, 15});
    EXPECT_EQ(Today(), (dates::CivilDate{2024, 2, 15}));
    SetTodayForTesting(std::nullopt);
    EXPECT_GE(Today().Year, 2024);
}

}  // namespace
}  // namespace velmaro
