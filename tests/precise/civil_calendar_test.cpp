// The civil calendar and civil time: ISO 8601's proleptic Gregorian days,
// the Julian day anchor, the UTC+8 / UTC+9 switch and the shown minute.
#include <gtest/gtest.h>

#include <cmath>

#include "civil_days.h"
#include "civil_time.h"
#include "precise_calendar.h"
#include "reference_tables.h"

namespace velmaro::precise {
namespace {

using detail::CivilFromDays;
using detail::DaysFromCivil;
using detail::JulianDayOfDayZero;

// The calendar's rule stated plainly, for the year-by-year walk.
bool PlainLeap(int64_t y) {
    if (y % 400 == 0) return true;
    if (y % 100 == 0) return false;
    return y % 4 == 0;
}

TEST(CivilCalendar, EveryDayOfTheRangeRoundTripsAgainstAYearByYearWalk) {
    // Walk back from the anchor 1995-12-31 = JD 2450082.5 to the first day,
    // then forward over every day to the last, counting days plainly.
    const int monthLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int64_t daysBeforeAnchor = 0;  // days from FirstYear-01-01 to 1995-12-31
    for (int64_t y = FirstYear; y < 1995; ++y) daysBeforeAnchor += PlainLeap(y) ? 366 : 365;
    daysBeforeAnchor += 364;
    double jd = 2450082.5 - static_cast<double>(daysBeforeAnchor);
    int64_t mismatches = 0;
    int64_t checked = 0;
    for (int64_t y = FirstYear; y <= LastYear; ++y) {
        for (int m = 1; m <= 12; ++m) {
            const int length = m == 2 && PlainLeap(y) ? 29 : monthLengths[m - 1];
            for (int d = 1; d <= length; ++d, jd += 1.0, ++checked) {
                const int64_t day = DaysFromCivil(y, m, d);
                const detail::Ymd back = CivilFromDays(day);
                if (JulianDayOfDayZero + static_cast<double>(day) != jd || back.Year != y || back.Month != m ||
                    back.Day != d) {
                    if (++mismatches <= 5) ADD_FAILURE() << y << "-" << m << "-" << d << " day " << day;
                }
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_EQ(checked, DaysFromCivil(LastYear, 12, 31) - DaysFromCivil(FirstYear, 1, 1) + 1);
}

TEST(CivilCalendar, LeapYearRuleAndJulianDayAnchors) {
    struct Case {
        int64_t Year;
        bool Leap;
    };
    for (const Case c : {Case{0, true}, Case{-4000, true}, Case{4000, true}, Case{8000, true}, Case{-4, true},
                         Case{-400, true}, Case{-100, false}, Case{1900, false}, Case{2000, true}, Case{2024, true},
                         Case{2100, false}, Case{2400, true}, Case{-2999, false}, Case{-2996, true}}) {
        EXPECT_EQ(detail::IsLeapYear(c.Year), c.Leap) << c.Year;
        EXPECT_EQ(DaysFromCivil(c.Year + 1, 1, 1) - DaysFromCivil(c.Year, 1, 1), c.Leap ? 366 : 365) << c.Year;
    }
    EXPECT_EQ(JulianDayOfDayZero + static_cast<double>(DaysFromCivil(1995, 12, 31)), 2450082.5);
    EXPECT_EQ(JulianDayOfDayZero + static_cast<double>(DaysFromCivil(2000, 1, 1)), 2451544.5);
    EXPECT_EQ(JulianDayOfDayZero + static_cast<double>(DaysFromCivil(1582, 10, 15)), 2299160.5);
    // Year 0 has its 29 February, as the Swiss Ephemeris counts: 0000-01-01
    // is JD 1721059.5 and -4713-11-24 (Julian -4712-01-01) JD -0.5.
    EXPECT_EQ(JulianDayOfDayZero + static_cast<double>(DaysFromCivil(0, 3, 1)), 1721119.5);
    EXPECT_EQ(JulianDayOfDayZero + static_cast<double>(DaysFromCivil(0, 2, 29)), 1721118.5);
    EXPECT_EQ(JulianDayOfDayZero + static_cast<double>(DaysFromCivil(0, 1, 1)), 1721059.5);
    EXPECT_EQ(JulianDayOfDayZero + static_cast<double>(DaysFromCivil(-4713, 11, 24)), -0.5);
}

TEST(CivilCalendar, NonDatesAreRejected) {
    for (const CivilDate d : {CivilDate{2023, 2, 29}, CivilDate{2024, 13, 1}, CivilDate{2024, 0, 1}, CivilDate{2024, 4, 31},
                              CivilDate{2024, 1, 0}, CivilDate{2024, 1, 32}, CivilDate{1, 2, 29}, CivilDate{1900, 2, 29},
                              CivilDate{2024, -1, 5}}) {
        EXPECT_THROW(SolarToLunar(d), std::invalid_argument) << d;
        EXPECT_THROW(UtcOffsetMinutes(d), std::invalid_argument) << d;
        EXPECT_THROW(LunationOfDate(d), std::invalid_argument) << d;
        EXPECT_THROW(SolarTermsBetween(d, d), std::invalid_argument) << d;
        EXPECT_THROW(EclipsesBetween(d, d), std::invalid_argument) << d;
    }
    for (const CivilMinute m : {CivilMinute{2024, 1, 1, 24, 0}, CivilMinute{2024, 1, 1, 23, 60},
                                CivilMinute{2024, 1, 1, -1, 0}, CivilMinute{2023, 2, 29, 12, 0}}) {
        EXPECT_THROW(SolarMonthAt(m), std::invalid_argument) << m;
    }
    for (const CivilDate d : {CivilDate{0, 2, 29}, CivilDate{-4, 2, 29}, CivilDate{-400, 2, 29}, CivilDate{2000, 2, 29}}) {
        EXPECT_NO_THROW(SolarToLunar(d)) << d;
    }
}

TEST(CivilTime, OffsetSwitchesFromUtc8ToUtc9On1912) {
    EXPECT_EQ(UtcOffsetMinutes({1900, 6, 1}), 480);
    EXPECT_EQ(UtcOffsetMinutes({1911, 12, 31}), 480);
    EXPECT_EQ(UtcOffsetMinutes({1912, 1, 1}), 540);
    EXPECT_EQ(UtcOffsetMinutes({2024, 6, 1}), 540);
    EXPECT_EQ(UtcOffsetMinutes({FirstYear, 1, 1}), 480);
    // 1911-12-31 15:00 UT is 1912-01-01 00:00 UTC+9; one second earlier is
    // still 1911-12-31 22:59:59 UTC+8.
    const double switchJd = testing::JulianDay(CivilSecond{1911, 12, 31, 15, 0, 0});
    const Instant after = detail::MakeInstant(switchJd + 0.1 / 86400);
    EXPECT_EQ(after.Exact, (CivilSecond{1912, 1, 1, 0, 0, 0}));
    const Instant before = detail::MakeInstant(switchJd - 1.0 / 86400);
    EXPECT_EQ(before.Exact, (CivilSecond{1911, 12, 31, 22, 59, 59}));
    EXPECT_EQ(before.Shown, (CivilMinute{1911, 12, 31, 23, 0}));
}

TEST(CivilTime, ShownMinuteIsTheNearestButNeverTheNextDay) {
    struct Case {
        CivilDate Date;
        double Seconds;  // civil seconds after 00:00
        CivilMinute Shown;
        CivilSecond Exact;
    };
    const Case cases[] = {
        {{2024, 3, 10}, 12 * 3600 + 29.5, {2024, 3, 10, 12, 0}, {2024, 3, 10, 12, 0, 29}},
        {{2024, 3, 10}, 12 * 3600 + 30.5, {2024, 3, 10, 12, 1}, {2024, 3, 10, 12, 0, 30}},
        {{2024, 3, 10}, 23 * 3600 + 58 * 60 + 45, {2024, 3, 10, 23, 59}, {2024, 3, 10, 23, 58, 45}},
        {{2024, 3, 10}, 23 * 3600 + 59 * 60 + 29.5, {2024, 3, 10, 23, 59}, {2024, 3, 10, 23, 59, 29}},
        {{2024, 3, 10}, 23 * 3600 + 59 * 60 + 30.5, {2024, 3, 10, 23, 59}, {2024, 3, 10, 23, 59, 30}},
        {{2024, 3, 10}, 86399.9, {2024, 3, 10, 23, 59}, {2024, 3, 10, 23, 59, 59}},
        {{2024, 3, 10}, 0.2, {2024, 3, 10, 0, 0}, {2024, 3, 10, 0, 0, 0}},
        {{1900, 1, 1}, 3600 + 59 * 60 + 40.5, {1900, 1, 1, 2, 0}, {1900, 1, 1, 1, 59, 40}},
    };
    for (const Case& c : cases) {
        const double jd = testing::JulianDay(c.Date) +
                          (c.Seconds - UtcOffsetMinutes(c.Date) * 60.0) / 86400.0;
        const Instant got = detail::MakeInstant(jd);
        EXPECT_EQ(got.Shown, c.Shown) << c.Date << " +" << c.Seconds;
        EXPECT_EQ(got.Exact, c.Exact) << c.Date << " +" << c.Seconds;
        EXPECT_EQ(got.JulianDayUt, jd);
    }
}

}  // namespace
}  // namespace velmaro::precise
