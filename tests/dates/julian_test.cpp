// The Julian calendar against known correspondences with ISO 8601's
// proleptic Gregorian calendar, and its own rules.
#include <gtest/gtest.h>

#include <stdexcept>

#include "julian.h"

namespace velmaro::dates {
namespace {

TEST(Julian, KnownCorrespondences) {
    struct Case {
        JulianDate Julian;
        CivilDate Gregorian;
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
        {{0, 3, 1}, {0, 2, 28}},           // year 0 is a leap year in both calendars
        {{0, 3, 2}, {0, 2, 29}},
        {{-44, 3, 15}, {-44, 3, 13}},
        {{-584, 5, 28}, {-584, 5, 22}},    // the solar eclipse of Thales
        {{-4712, 1, 1}, {-4713, 11, 24}},  // Julian day 0
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DateOf(SerialDayOf(c.Julian), Calendar::Gregorian), c.Gregorian) << c.Julian.Year << "-" << c.Julian.Month;
        EXPECT_EQ(JulianDateOf(SerialDayOf(c.Gregorian, Calendar::Gregorian)), c.Julian)
            << c.Gregorian.Year << "-" << c.Gregorian.Month;
    }
    EXPECT_EQ(JulianDayNumber(SerialDayOf(JulianDate{-4712, 1, 1})), 0);
    EXPECT_EQ(SerialDayOf(JulianDate{1969, 12, 19}), SerialDay{0});
    EXPECT_EQ(SerialDayOf(JulianDate{1582, 10, 4}) + 1, SerialDayOf(GregorianReform, Calendar::Gregorian));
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
    EXPECT_THROW(SerialDayOf(JulianDate{1501, 2, 29}), std::invalid_argument);
    EXPECT_THROW(JulianDaysInMonth(1500, 0), std::invalid_argument);
}

// Day by day over ±12,000 years (and at the classic model's ends): the
// count runs on by one and the dates by one day, and either Gregorian
// calendar's date of each day counts back to it.
TEST(Julian, DayCountsRunOnWithoutGaps) {
    for (const auto& [from, to] : {std::pair<int64_t, int64_t>{-12000 * 366, 12000 * 366},
                                   std::pair<int64_t, int64_t>{-119'560'000, -119'550'000},
                                   std::pair<int64_t, int64_t>{118'860'000, 118'870'000}}) {
        JulianDate previous = JulianDateOf(SerialDay{from - 1});
        for (int64_t day = from; day <= to; ++day) {
            const JulianDate j = JulianDateOf(SerialDay{day});
            ASSERT_TRUE(IsValidJulianDate(j)) << day;
            ASSERT_EQ(SerialDayOf(j), SerialDay{day});
            const bool next = j.Day == previous.Day + 1 && j.Month == previous.Month && j.Year == previous.Year;
            const bool newMonth = j.Day == 1 && previous.Day == JulianDaysInMonth(previous.Year, previous.Month) &&
                                  (j.Month == previous.Month + 1 ? j.Year == previous.Year
                                                                 : j.Month == 1 && previous.Month == 12 && j.Year == previous.Year + 1);
            ASSERT_TRUE(next || newMonth) << day;
            previous = j;
            for (const Calendar In : {Calendar::Gregorian, Calendar::Classic}) {
                const CivilDate g = DateOf(SerialDay{day}, In);
                ASSERT_TRUE(IsValid(g, In)) << day;
                ASSERT_EQ(SerialDayOf(g, In), SerialDay{day});
            }
        }
    }
    EXPECT_EQ(SerialDayOf(JulianDate{4000, 3, 1}) - SerialDayOf(JulianDate{4000, 2, 28}), 2);
}

}  // namespace
}  // namespace velmaro::dates
