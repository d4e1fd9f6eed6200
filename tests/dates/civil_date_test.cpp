// The one day count and its two Gregorian calendars: the classic one against
// the engine's own date arithmetic, which the classic model computes with,
// the ISO one against its plain rules and known Julian Day Numbers.
#include "civil_date.h"

#include <gtest/gtest.h>

#include "calendar_unit.h"
#include "text.h"

namespace velmaro::dates {
namespace {

constexpr Calendar Gregorian = Calendar::Gregorian;
constexpr Calendar Classic = Calendar::Classic;

TEST(SerialDay, EpochAndJulianDayNumbers) {
    for (const Calendar In : {Gregorian, Classic}) {
        EXPECT_EQ(SerialDayOf({1970, 1, 1}, In), SerialDay{0});
        EXPECT_EQ(SerialDayOf({1969, 12, 31}, In), SerialDay{-1});
        // 2000-01-01 is JDN 2451545; 1582-10-15 (the Gregorian reform) 2299161.
        EXPECT_EQ(JulianDayNumber(SerialDayOf({2000, 1, 1}, In)), 2451545);
        EXPECT_EQ(JulianDayNumber(SerialDayOf({1582, 10, 15}, In)), 2299161);
    }
    // ISO 8601's 0000-01-01 is JDN 1721060 and -4713-11-24 is JDN 0; the
    // classic names run a day behind before 0000-03-01 and two before
    // -4000-03-01.
    EXPECT_EQ(JulianDayNumber(SerialDayOf({0, 1, 1}, Gregorian)), 1721060);
    EXPECT_EQ(JulianDayNumber(SerialDayOf({-4713, 11, 24}, Gregorian)), 0);
    EXPECT_EQ(JulianDayNumber(SerialDayOf({0, 1, 1}, Classic)), 1721061);
    EXPECT_EQ(JulianDayNumber(SerialDayOf({-4713, 11, 22}, Classic)), 0);
    EXPECT_EQ(WeekdayOf(SerialDay{0}), 4);  // Thursday
    EXPECT_EQ(WeekdayOf(SerialDay{-1}), 3);
}

// Every day of wide spans, both directions: the classic calendar against the
// engine's day counts and weekdays (years divisible by 4000 are common, as in
// the engine), the Gregorian one against a plain walk of its rules.
TEST(SerialDay, AgreesWithTheEngineAndRoundTrips) {
    for (const int32_t First : {-327290, -8001, -4001, -401, -1, 1899, 3999, 7999, 327397}) {
        const Date Start{First, 1, 1};
        const SerialDay Base = SerialDayOf({First, 1, 1}, Classic);
        for (int32_t Offset = 0; Offset < 3 * 366; ++Offset) {
            const Date Engine = velmaro::AddDays(Start, Offset);
            const CivilDate Ours{Engine.Year, Engine.Month, Engine.Day};
            ASSERT_TRUE(IsValid(Ours, Classic));
            ASSERT_EQ(SerialDayOf(Ours, Classic), Base + Offset) << Engine.Year << "-" << Engine.Month << "-" << Engine.Day;
            ASSERT_EQ(DateOf(Base + Offset, Classic), Ours);
            ASSERT_EQ(WeekdayOf(Base + Offset), velmaro::WeekdayOf(Engine.Year, Engine.Month, Engine.Day));
        }
    }
    EXPECT_EQ(DaysFrom(CivilDate{-44, 3, 15}, CivilDate{2024, 3, 1}, Classic), DaysBetween(2024, 3, 1, -44, 3, 15));
}

TEST(SerialDay, TheGregorianCalendarRunsOnItsPlainRules) {
    const auto leap = [](int64_t Y) { return Y % 4 == 0 && (Y % 100 != 0 || Y % 400 == 0); };
    for (const int32_t First : {-327290, -8001, -4001, -401, -1, 1899, 3999, 7999, 327397}) {
        SerialDay Day = SerialDayOf({First, 1, 1}, Gregorian);
        for (int32_t Year = First; Year < First + 3; ++Year) {
            for (int16_t Month = 1; Month <= 12; ++Month) {
                const int Length = Month == 2 ? (leap(Year) ? 29 : 28) : DaysInMonth(2023, Month, Gregorian);
                ASSERT_EQ(DaysInMonth(Year, Month, Gregorian), Length) << Year << "-" << Month;
                for (int16_t D = 1; D <= Length; ++D, Day = Day + 1) {
                    ASSERT_EQ(SerialDayOf({Year, Month, D}, Gregorian), Day) << Year << "-" << Month << "-" << D;
                    ASSERT_EQ(DateOf(Day, Gregorian), (CivilDate{Year, Month, D}));
                }
            }
        }
    }
}

// The two calendars name the same days alike from 0000-03-01 to 4000-02-28;
// the classic names run a day behind before, and a day ahead after.
TEST(SerialDay, TheCalendarsNameTheSameDays) {
    struct Case {
        CivilDate Gregorian;
        CivilDate Classic;
    };
    for (const Case& Case : {Case{{0, 3, 1}, {0, 3, 1}}, Case{{0, 2, 29}, {0, 2, 28}}, Case{{0, 2, 28}, {0, 2, 27}},
                             Case{{-584, 5, 22}, {-584, 5, 21}}, Case{{-1, 6, 1}, {-1, 5, 31}},
                             Case{{-4000, 3, 1}, {-4000, 2, 28}}, Case{{-4000, 2, 29}, {-4000, 2, 27}},
                             Case{{4000, 2, 28}, {4000, 2, 28}}, Case{{4000, 2, 29}, {4000, 3, 1}},
                             Case{{2024, 2, 29}, {2024, 2, 29}}}) {
        EXPECT_EQ(Renamed(Case.Gregorian, Gregorian, Classic), Case.Classic) << Case.Gregorian.Year;
        EXPECT_EQ(Renamed(Case.Classic, Classic, Gregorian), Case.Gregorian) << Case.Classic.Year;
    }
}

TEST(CivilDates, ValidityAndOrder) {
    struct Case {
        CivilDate Date;
        bool Gregorian;
        bool Classic;
    };
    for (const Case& Case : {Case{{2024, 2, 29}, true, true}, Case{{2023, 2, 29}, false, false},
                             Case{{2000, 2, 29}, true, true}, Case{{1900, 2, 29}, false, false},
                             Case{{4000, 2, 29}, true, false}, Case{{0, 2, 29}, true, false},
                             Case{{-4, 2, 29}, true, true}, Case{{2024, 4, 31}, false, false},
                             Case{{2024, 0, 1}, false, false}, Case{{2024, 13, 1}, false, false},
                             Case{{2024, 1, 0}, false, false}}) {
        EXPECT_EQ(IsValid(Case.Date, Gregorian), Case.Gregorian) << Case.Date.Year << "-" << Case.Date.Month;
        EXPECT_EQ(IsValid(Case.Date, Classic), Case.Classic) << Case.Date.Year << "-" << Case.Date.Month;
    }
    EXPECT_LT((CivilDate{2024, 1, 31}), (CivilDate{2024, 2, 1}));
    EXPECT_LT((CivilDate{-1, 12, 31}), (CivilDate{0, 1, 1}));
    EXPECT_EQ(AddDays(CivilDate{2024, 2, 28}, 2, Classic), (CivilDate{2024, 3, 1}));
    EXPECT_EQ(AddDays(CivilDate{0, 2, 28}, 2, Classic), (CivilDate{0, 3, 2}));
    EXPECT_EQ(AddDays(CivilDate{0, 2, 28}, 2, Gregorian), (CivilDate{0, 3, 1}));
    EXPECT_EQ(DaysFrom(CivilDate{2024, 1, 1}, CivilDate{2025, 1, 1}, Gregorian), 366);
    EXPECT_EQ(MinutesFrom({0, 2, 28, 23, 0}, {0, 3, 1, 0, 30}, Gregorian), 24 * 60 + 90);
    EXPECT_EQ(MinutesFrom({0, 2, 28, 23, 0}, {0, 3, 1, 0, 30}, Classic), 90);
}

TEST(Text, DigitsAndQuotes) {
    EXPECT_TRUE(AllDigits("0123456789"));
    EXPECT_FALSE(AllDigits(""));
    EXPECT_FALSE(AllDigits("12a"));
    EXPECT_FALSE(AllDigits("-1"));
    EXPECT_EQ(Quoted("2024-02-30"), "\"2024-02-30\"");
    // Control characters are escaped: a NUL byte cannot cut a message short.
    EXPECT_EQ(Quoted("a\tb"), "\"a\\x09b\"");
    EXPECT_EQ(Quoted(std::string("2024-\0-1", 8)), "\"2024-\\x00-1\"");
    EXPECT_EQ(Quoted("\x7f\xEA\xB0\x80"), "\"\\x7f\xEA\xB0\x80\"");
    EXPECT_EQ(QuotedExcerpt("2024-02-30"), "\"2024-02-30\"");
    EXPECT_EQ(QuotedExcerpt("a\tb\xff"), "\"a\xEF\xBF\xBD" "b\xEF\xBF\xBD\"");
    EXPECT_EQ(QuotedExcerpt(std::string(100, 'x')), "\"" + std::string(100, 'x') + "\"");
    EXPECT_EQ(QuotedExcerpt(std::string(101, 'x')), "\"" + std::string(100, 'x') + "...\"");
}

}  // namespace
}  // namespace velmaro::dates
