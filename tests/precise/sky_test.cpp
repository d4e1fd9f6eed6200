// The Moon's quarters and age and the Sun and the Moon over a place, against
// the values the Korea Astronomy and Space Science Institute (KASI) has
// published for Seoul and against the library's own rise and transit search.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "precise_sky.h"
#include "reference_tables.h"

namespace velmaro::precise {
namespace {

constexpr Observer Seoul{126.9780, 37.5665, 0};

// 00:00 of a date in Korean time (UTC+9), as a Julian day of UT.
double KoreanMidnight(const CivilDate& date) { return testing::JulianDay(date) - 9.0 / 24; }

// "HH:MM" of an instant in Korean time, rounded to the nearest minute, or
// "--:--" for none.
std::string KoreanMinute(const std::optional<double>& ut, double midnight) {
    if (!ut) return "--:--";
    const int minutes = static_cast<int>(std::floor((*ut - midnight) * 1440 + 0.5));
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes / 60, minutes % 60);
    return text;
}

// KASI's monthly tables for Seoul (height 0 m) and its announcement of the
// moon of 2014-02-14: sunrise, sunset, moonrise, moon's transit, moonset;
// "" where the source gives no value, "--:--" where it prints no event.
struct Published {
    CivilDate Date;
    const char* Sunrise;
    const char* Sunset;
    const char* Moonrise;
    const char* MoonTransit;
    const char* Moonset;
};
constexpr Published SeoulTables[] = {
    {{2025, 2, 2}, "07:35", "17:57", "09:42", "", "22:16"},
    {{2025, 2, 3}, "07:34", "17:58", "10:08", "", "23:27"},
    {{2025, 2, 4}, "07:33", "17:59", "10:36", "", "--:--"},
    {{2025, 2, 5}, "07:32", "18:00", "11:07", "", "00:40"},
    {{2025, 2, 12}, "07:25", "18:08", "17:46", "", "07:23"},
    {{2025, 6, 1}, "05:13", "19:48", "10:11", "", "--:--"},
    {{2025, 6, 2}, "05:12", "19:48", "11:17", "", "00:29"},
    {{2025, 6, 3}, "05:12", "19:49", "12:19", "", "00:55"},
    {{2025, 6, 10}, "05:10", "19:53", "19:17", "", "03:49"},
    {{2014, 2, 14}, "", "", "17:40", "", ""},
    {{2014, 2, 15}, "", "", "", "00:25", "07:04"},
};

TEST(SunAndMoonOverSeoul, AsKasiPublishesThem) {
    for (const Published& day : SeoulTables) {
        const double midnight = KoreanMidnight(day.Date);
        const SkyEvents events = SkyEventsBetween(Seoul, midnight, midnight + 1);
        const std::pair<const char*, SkyEvent> columns[] = {{day.Sunrise, SkyEvent::Sunrise},
                                                            {day.Sunset, SkyEvent::Sunset},
                                                            {day.Moonrise, SkyEvent::Moonrise},
                                                            {day.MoonTransit, SkyEvent::MoonTransit},
                                                            {day.Moonset, SkyEvent::Moonset}};
        for (const auto& [want, event] : columns) {
            if (*want == '\0') continue;
            EXPECT_EQ(KoreanMinute(events[event], midnight), want)
                << testing::Text(day.Date) << " event " << static_cast<int>(event);
        }
    }
}

// KASI's 월령 of its monthly tables: the age at 12:00 UT, to a tenth.
TEST(MoonAge, AsKasiPrintsItForEachDate) {
    const std::pair<CivilDate, double> published[] = {
        {{2025, 2, 1}, 3.0},  {{2025, 2, 4}, 6.0},   {{2025, 2, 12}, 14.0}, {{2025, 2, 15}, 17.0},
        {{2025, 6, 1}, 5.4},  {{2025, 6, 3}, 7.4},   {{2025, 6, 10}, 14.4}, {{2025, 6, 15}, 19.4},
    };
    for (const auto& [date, age] : published) {
        const double got = MoonAgeAt(MoonAgeInstantOf(date));
        EXPECT_EQ(std::round(got * 10) / 10, age) << testing::Text(date) << ": " << got;
    }
    // At noon in Korea the ages would read 2.6 and 5.0 on those first days.
    EXPECT_LT(MoonAgeAt(KoreanMidnight({2025, 2, 1}) + 0.5), 2.65);
}

// The library's rise and transit search (its slow, step-by-step method with
// the same horizon) finds the same events within seconds, at the latitudes
// people live at and beyond the polar circles, where some events are missing.
TEST(SunAndMoonOverAPlace, AgreeWithTheLibrarysSearch) {
    const Observer places[] = {Seoul,          {126.978, 37.5665, 500}, {-58.4, -34.6, 25},
                               {25.7, 66.0, 0}, {15.6, 78.2, 0},         {0, 0, 0}};
    int compared = 0, missing = 0;
    for (const Observer& place : places) {
        for (int day = 0; day < 366; day += 11) {
            const double from = testing::JulianDay(CivilDate{2024, 1, 1}) + day - place.Longitude / 360;
            const SkyEvents fast = SkyEventsBetween(place, from, from + 1);
            const SkyEvents library = SkyEventsByLibraryForTesting(place, from, from + 1);
            for (int i = 0; i < SkyEventCount; ++i) {
                ASSERT_EQ(fast.Ut[i].has_value(), library.Ut[i].has_value())
                    << "latitude " << place.Latitude << " day " << day << " event " << i;
                if (!fast.Ut[i]) {
                    ++missing;
                    continue;
                }
                ++compared;
                EXPECT_LT(std::fabs(*fast.Ut[i] - *library.Ut[i]) * 86400, 5.0)
                    << "latitude " << place.Latitude << " day " << day << " event " << i;
            }
        }
    }
    EXPECT_GT(missing, 100);  // Svalbard's polar day and night, the Moon's skipped days
    EXPECT_GT(compared, 1500);
}

TEST(SunAndMoonOverAPlace, RefusesPlacesOffTheGlobeAndLongIntervals) {
    const double from = KoreanMidnight({2025, 1, 1});
    EXPECT_THROW(SkyEventsBetween({181, 37, 0}, from, from + 1), std::invalid_argument);
    EXPECT_THROW(SkyEventsBetween({127, -90.5, 0}, from, from + 1), std::invalid_argument);
    EXPECT_THROW(SkyEventsBetween({127, 37, -1}, from, from + 1), std::invalid_argument);
    EXPECT_THROW(SkyEventsBetween({127, 37, 0}, from, from + 3), std::invalid_argument);
    EXPECT_THROW(SkyEventsBetween({127, 37, 0}, 0.0, 1.0), RangeError);
}

}  // namespace
}  // namespace velmaro::precise
