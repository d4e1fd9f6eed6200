// The Julian calendar against known correspondences, its own rules, and the
// precise engine's civil day count (the same numbering of days).
#include <gtest/gtest.h>

#include <stdexcept>

#include "civil_days.h"
#include "julian.h"

namespace velmaro::dates {
namespace {

TEST(Julian, KnownCorrespondences) {
    struct Case {
        JulianDate Julian;
        GregorianDate Gregorian;
    };
    const Case cases[] = {
        {{1582, 10, 4}, {1582, 10, 14}},   // the last Julian day of the reform; the next is Gregorian 10-15
        {{1582, 10, 5}, {1582, 10, 15}},
        {{1391, 2, 5}, {1391, 2, 13}},     // lunar 1391-01-01
        {{1969, 12, 19}, {1970, 1, 1}},    // day 0
        {{1900, 2, 29}, {1900, 3, 13}},    // a Julian leap day that the Gregorian calendar lacks
        {{1900, 3, 1}, {1900, 3, 14}},
        {{2000, 1, 1}, {2000, 1, 14}},
        {{1, 1, 1}, {0, 12, 30}},
        {{0, 3, 1}, {0, 2, 27}},           // year 0 is common in the Gregorian calendar here (the 4000 rule)
        // Before 0000-03-01 this Gregorian calendar's names run a day behind
        // those of the usual proleptic one (-44-03-13, -4713-11-24), which has
        // a leap day in the year 0, and before -4000-03-01 two days.
        {{-44, 3, 15}, {-44, 3, 12}},
        {{-4712, 1, 1}, {-4713, 11, 22}},  // Julian day 0
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GregorianOfJulian(c.Julian), c.Gregorian) << c.Julian.Year << "-" << c.Julian.Month;
        EXPECT_EQ(JulianOfGregorian(c.Gregorian), c.Julian) << c.Gregorian.Year << "-" << c.Gregorian.Month;
    }
    EXPECT_EQ(DaysFromJulian({1969, 12, 19}), 0);
    EXPECT_EQ(DaysFromJulian({1582, 10, 4}) + 1, DaysFromGregorian(GregorianReform));
}

TEST(Julian, LeapYearsAndMonthLengths) {
    for (const int64_t year : {-8, -4, 0, 4, 100, 1500, 1900, 2000, 4000}) EXPECT_TRUE(IsJulianLeapYear(year)) << year;
    for (const int64_t year : {-7, -1, 1, 1583, 1899, 2023}) EXPECT_FALSE(IsJulianLeapYear(year)) << year;
    EXPECT_EQ(JulianDaysInMonth(1500, 2), 29);
    EXPECT_EQ(JulianDaysInMonth(1501, 2), 28);
    EXPECT_EQ(JulianDaysInMonth(1500, 4), 30);
    EXPECT_FALSE(IsValidJulianDate({1501, 2, 29}));
    EXPECT_FALSE(IsValidJulianDate({1500, 13, 1}));
    EXPECT_FALSE(IsValidJulianDate({1500, 4, 31}));
    EXPECT_FALSE(IsValidJulianDate({1500, 4, 0}));
    EXPECT_TRUE(IsValidJulianDate({1500, 2, 29}));
    EXPECT_THROW(DaysFromJulian({1501, 2, 29}), std::invalid_argument);
    EXPECT_THROW(DaysFromGregorian({1500, 2, 29}), std::invalid_argument);
    EXPECT_THROW(JulianDaysInMonth(1500, 0), std::invalid_argument);
}

// Day by day over ±12,000 years (and at the classic model's ends): the
// count runs on by one, the dates by one day, and the Gregorian count is the
// precise engine's.
TEST(Julian, DayCountsRunOnWithoutGaps) {
    for (const auto& [from, to] : {std::pair<int64_t, int64_t>{-12000 * 366, 12000 * 366},
                                   std::pair<int64_t, int64_t>{-119'560'000, -119'550'000},
                                   std::pair<int64_t, int64_t>{118'860'000, 118'870'000}}) {
        JulianDate previous = JulianFromDays(from - 1);
        for (int64_t day = from; day <= to; ++day) {
            const JulianDate j = JulianFromDays(day);
            ASSERT_TRUE(IsValidJulianDate(j)) << day;
            ASSERT_EQ(DaysFromJulian(j), day);
            const bool next = j.Day == previous.Day + 1 && j.Month == previous.Month && j.Year == previous.Year;
            const bool newMonth = j.Day == 1 && previous.Day == JulianDaysInMonth(previous.Year, previous.Month) &&
                                  (j.Month == previous.Month + 1 ? j.Year == previous.Year
                                                                 : j.Month == 1 && previous.Month == 12 && j.Year == previous.Year + 1);
            ASSERT_TRUE(next || newMonth) << day;
            previous = j;
            const GregorianDate g = GregorianFromDays(day);
            ASSERT_EQ(DaysFromGregorian(g), day);
            const precise::detail::Ymd engine = precise::detail::CivilFromDays(day);
            ASSERT_EQ(engine.Year, g.Year) << day;
            ASSERT_EQ(engine.Month, g.Month) << day;
            ASSERT_EQ(engine.Day, g.Day) << day;
        }
    }
    EXPECT_EQ(DaysFromGregorian({4000, 3, 1}) - DaysFromGregorian({4000, 2, 28}), 1);
    EXPECT_EQ(DaysFromJulian({4000, 3, 1}) - DaysFromJulian({4000, 2, 28}), 2);
}

}  // namespace
}  // namespace velmaro::dates
