// The date vocabulary against the engine's own date arithmetic, which the
// classic model computes with.
#include "civil_date.h"

#include <gtest/gtest.h>

#include "calendar_unit.h"
#include "text.h"

namespace velmaro::dates {
namespace {

TEST(SerialDay, EpochAndJulianDayNumbers) {
    EXPECT_EQ(SerialDay({1970, 1, 1}), 0);
    EXPECT_EQ(SerialDay({1969, 12, 31}), -1);
    // 2000-01-01 is JDN 2451545; 1582-10-15 (the Gregorian reform) 2299161.
    EXPECT_EQ(SerialDay({2000, 1, 1}) + JulianDayNumberOfSerialDayZero, 2451545);
    EXPECT_EQ(SerialDay({1582, 10, 15}) + JulianDayNumberOfSerialDayZero, 2299161);
    EXPECT_EQ(WeekdayOfSerialDay(0), 4);  // Thursday
    EXPECT_EQ(WeekdayOfSerialDay(-1), 3);
}

// Every day of wide spans, both directions, and the engine's day counts and
// weekdays; years divisible by 4000 are common as in the engine.
TEST(SerialDay, AgreesWithTheEngineAndRoundTrips) {
    for (const int32_t First : {-327290, -8001, -4001, -401, -1, 1899, 3999, 7999, 327397}) {
        const Date Start{First, 1, 1};
        const int64_t Base = SerialDay({First, 1, 1});
        for (int32_t Offset = 0; Offset < 3 * 366; ++Offset) {
            const Date Engine = velmaro::AddDays(Start, Offset);
            const CivilDate Ours{Engine.Year, Engine.Month, Engine.Day};
            ASSERT_TRUE(IsValid(Ours));
            ASSERT_EQ(SerialDay(Ours), Base + Offset) << Engine.Year << "-" << Engine.Month << "-" << Engine.Day;
            ASSERT_EQ(DateOfSerialDay(Base + Offset), Ours);
            ASSERT_EQ(WeekdayOfSerialDay(Base + Offset), WeekdayOf(Engine.Year, Engine.Month, Engine.Day));
        }
    }
    EXPECT_EQ(SerialDay(CivilDate{2024, 3, 1}) - SerialDay(CivilDate{-44, 3, 15}), DaysBetween(2024, 3, 1, -44, 3, 15));
}

TEST(CivilDates, ValidityAndOrder) {
    struct Case {
        CivilDate Date;
        bool Valid;
    };
    for (const Case& Case : {Case{{2024, 2, 29}, true}, Case{{2023, 2, 29}, false}, Case{{2000, 2, 29}, true},
                             Case{{1900, 2, 29}, false}, Case{{4000, 2, 29}, false}, Case{{0, 2, 29}, false},
                             Case{{-4, 2, 29}, true}, Case{{2024, 4, 31}, false}, Case{{2024, 0, 1}, false},
                             Case{{2024, 13, 1}, false}, Case{{2024, 1, 0}, false}}) {
        EXPECT_EQ(IsValid(Case.Date), Case.Valid) << Case.Date.Year << "-" << Case.Date.Month << "-" << Case.Date.Day;
    }
    EXPECT_LT((CivilDate{2024, 1, 31}), (CivilDate{2024, 2, 1}));
    EXPECT_LT((CivilDate{-1, 12, 31}), (CivilDate{0, 1, 1}));
    EXPECT_EQ(AddDays(CivilDate{2024, 2, 28}, 2), (CivilDate{2024, 3, 1}));
    EXPECT_EQ(DaysFrom(CivilDate{2024, 1, 1}, CivilDate{2025, 1, 1}), 366);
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
