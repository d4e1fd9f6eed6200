// The Moon's quarters, its age and the day's sky through the model seam: the
// precise model's as the engine computes them, the classic model's none.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <vector>

#include "calendar_model.h"
#include "civil_date.h"

namespace velmaro {
namespace {

// January 2025: 상현 01-07 08:56, 망 01-14 07:27, 하현 01-22 05:31, 합삭
// 01-29 21:36 (Seollal's new moon; astronomy-engine's table has the four
// within a minute, its 상현 at 08:56:51, 36 seconds of Delta T later).
TEST(SkyThroughTheModels, QuartersOfJanuary2025) {
    const std::optional<std::vector<MoonQuarterInstant>> quarters =
        PreciseModel().MoonQuarters({2025, 1, 1}, {2025, 1, 31});
    ASSERT_TRUE(quarters.has_value());
    const std::vector<MoonQuarterInstant> want = {
        {MoonQuarter::FirstQuarter, {2025, 1, 7, 8, 56}, 0},
        {MoonQuarter::FullMoon, {2025, 1, 14, 7, 27}, 0},
        {MoonQuarter::LastQuarter, {2025, 1, 22, 5, 31}, 0},
        {MoonQuarter::NewMoon, {2025, 1, 29, 21, 36}, 0},
    };
    ASSERT_EQ(quarters->size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ((*quarters)[i].Quarter, want[i].Quarter) << i;
        EXPECT_EQ((*quarters)[i].At, want[i].At) << i;
        // The shown minute is the instant's nearest (Korea: UTC+9).
        const int64_t shown = PreciseModel().SerialDayOf(dates::DateOf(want[i].At)).Count * 86400 + want[i].At.Hour * 3600 +
                              want[i].At.Minute * 60 - 9 * 3600;
        EXPECT_LE(std::llabs((*quarters)[i].UtcSecond - shown), 31) << i;
    }
    EXPECT_FALSE(ClassicModel().MoonQuarters({2025, 1, 1}, {2025, 1, 31}).has_value());
}

TEST(SkyThroughTheModels, AgeAndSunriseOnlyInThePreciseModel) {
    const std::optional<double> age = PreciseModel().MoonAgeOfDate({2025, 6, 1});
    ASSERT_TRUE(age.has_value());
    EXPECT_NEAR(*age, 5.37, 0.01);  // KASI prints 5.4
    EXPECT_FALSE(ClassicModel().MoonAgeOfDate({2025, 6, 1}).has_value());

    const int64_t midnight = PreciseModel().SerialDayOf({2025, 6, 1}).Count * 86400 - 9 * 3600;
    const SkyPlace seoul{126.978, 37.5665, 0};
    const std::optional<SunAndMoonTimes> times = PreciseModel().SunAndMoonBetween(seoul, midnight, midnight + 86400);
    ASSERT_TRUE(times.has_value());
    ASSERT_TRUE((*times)[SkyEvent::Sunrise].has_value());
    EXPECT_EQ((*(*times)[SkyEvent::Sunrise] - midnight + 30) / 60, 5 * 60 + 13);  // 05:13
    EXPECT_FALSE((*times)[SkyEvent::Moonset].has_value());
    EXPECT_FALSE(ClassicModel().SunAndMoonBetween(seoul, midnight, midnight + 86400).has_value());
    EXPECT_THROW(PreciseModel().SunAndMoonBetween({127, 95, 0}, midnight, midnight + 86400), std::invalid_argument);
    EXPECT_EQ(FailureOf([] { PreciseModel().MoonAgeOfDate({3000, 1, 1}); }), FailureKind::Range);
}

}  // namespace
}  // namespace velmaro
