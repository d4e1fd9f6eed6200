// Charts of births at the edges: civil time from the database, the terms, the
// clocks and 子 rules, the luck pillars, the warnings and bad input.
#include <cmath>
#include <optional>

#include <gtest/gtest.h>

#include "calendar_model.h"
#include "four_pillars.h"
#include "model_calendar.h"

namespace velmaro::saju {
namespace {

class Charts : public ::testing::Test {
protected:
    static void SetUpTestSuite() { UseEphemeris(EphemerisDirectory()); }
    FourPillars pillars{PreciseCalendar()};
    Chart At(int32_t Y, int M, int D, int h, int m, ClockKind Clock = ClockKind::Mean, ZiRule Zi = ZiRule::Split,
             Fold F = Fold::First) {
        Birth b;
        b.Year = Y, b.Month = static_cast<int16_t>(M), b.Day = static_cast<int16_t>(D);
        b.Hour = static_cast<int16_t>(h), b.Minute = static_cast<int16_t>(m);
        b.Clock = Clock, b.Zi = Zi, b.Repeated = F;
        return pillars.Compute(b);
    }
    static bool Has(const Chart& C, WarningKind K) {
        for (const Warning& w : C.WarningList())
            if (w.Kind == K) return true;
        return false;
    }
};

std::string Four(const Chart& C) {
    return PillarHanja(C.Year()) + " " + PillarHanja(C.Month()) + " " + PillarHanja(C.Day()) + " " +
           PillarHanja(C.Hour());
}

TEST_F(Charts, WallClockToTheRealInstantThroughKoreasClockHistory) {
    struct Case {
        int Y, M, D, h, m;
        int32_t Offset;
        const char* Utc;
    } cases[] = {
        {1900, 1, 1, 12, 0, 8 * 3600 + 27 * 60 + 52, "1900-01-01T03:32:08Z"},  // Seoul's local mean time
        {1910, 6, 1, 12, 0, 8 * 3600 + 1800, "1910-06-01T03:30:00Z"},          // UTC+8:30
        {1930, 6, 1, 12, 0, 9 * 3600, "1930-06-01T03:00:00Z"},
        {1958, 1, 1, 12, 0, 8 * 3600 + 1800, "1958-01-01T03:30:00Z"},          // UTC+8:30 again
        {1958, 7, 1, 12, 0, 9 * 3600 + 1800, "1958-07-01T02:30:00Z"},          // and daylight saving
        {1987, 7, 1, 12, 0, 10 * 3600, "1987-07-01T02:00:00Z"},
        {2024, 7, 1, 12, 0, 9 * 3600, "2024-07-01T03:00:00Z"},
    };
    for (const Case& c : cases) {
        const Chart chart = At(c.Y, c.M, c.D, c.h, c.m);
        EXPECT_EQ(chart.Clock.ZoneOffset, c.Offset) << c.Y;
        EXPECT_EQ(IsoUtc(chart.Instant), c.Utc) << c.Y;
    }
}

TEST_F(Charts, SkippedAndRepeatedWallTimesAreReadAsDocumentedWithAWarning) {
    const Chart skipped = At(1987, 5, 10, 2, 30);
    EXPECT_TRUE(Has(skipped, WarningKind::SkippedTime));
    EXPECT_EQ(skipped.Clock.ZoneOffset, 9 * 3600);  // the offset before the change
    EXPECT_NE(WarningText(skipped, skipped.Warnings[0]).find("없던 시각"), std::string::npos);
    const Chart first = At(1987, 10, 11, 2, 30);
    const Chart second = At(1987, 10, 11, 2, 30, ClockKind::Mean, ZiRule::Split, Fold::Second);
    EXPECT_TRUE(Has(first, WarningKind::RepeatedTime));
    EXPECT_EQ(first.Clock.ZoneOffset, 10 * 3600);
    EXPECT_EQ(second.Clock.ZoneOffset, 9 * 3600);
    EXPECT_EQ(second.Instant - first.Instant, 3600);
    EXPECT_FALSE(Has(At(1987, 10, 11, 4, 30), WarningKind::RepeatedTime));
}

TEST_F(Charts, IpchunDecidesTheYearToTheMinute) {
    // 입춘 2021 fell at 23:58:48 in Seoul on 2021-02-03: in force from 23:59,
    // as the official tables print it.
    const Chart before = At(2021, 2, 3, 23, 58, ClockKind::Wall);
    const Chart after = At(2021, 2, 3, 23, 59, ClockKind::Wall);
    EXPECT_EQ(PillarHanja(before.Year()) + PillarHanja(before.Month()), "庚子己丑");
    EXPECT_EQ(PillarHanja(after.Year()) + PillarHanja(after.Month()), "辛丑庚寅");
    EXPECT_TRUE(Has(before, WarningKind::NearTerm));
    EXPECT_TRUE(Has(after, WarningKind::NearTerm));
    EXPECT_EQ(LocalText(after.MonthOpening + 9 * 3600), "2021-02-03 23:59:00");
    for (const Warning& w : after.WarningList())
        if (w.Kind == WarningKind::NearTerm) {
            EXPECT_EQ(PillarHanja(w.Alternative[0]) + PillarHanja(w.Alternative[1]), "庚子己丑");
            const std::string text = WarningText(after, w);
            EXPECT_NE(text.find("입춘"), std::string::npos) << text;
            EXPECT_NE(text.find("23:59"), std::string::npos) << text;
        }
    EXPECT_FALSE(Has(At(2021, 2, 4, 1, 0, ClockKind::Wall), WarningKind::NearTerm));
}

TEST_F(Charts, TheThreeZiRulesAndTheirWarning) {
    struct Case {
        ZiRule Zi;
        const char* DayHour;
    } cases[] = {{ZiRule::Split, "癸酉甲子"}, {ZiRule::Jasi, "甲戌甲子"}, {ZiRule::Midnight, "癸酉壬子"}};
    for (const Case& c : cases) {
        const Chart chart = At(2024, 3, 10, 23, 30, ClockKind::Wall, c.Zi);
        EXPECT_EQ(PillarHanja(chart.Day()) + PillarHanja(chart.Hour()), c.DayHour) << ZiRuleName(c.Zi);
        EXPECT_TRUE(Has(chart, WarningKind::LateZi));
    }
    // Midnight on the clock changes the day under split: a warning both sides.
    EXPECT_TRUE(Has(At(2024, 3, 10, 23, 55, ClockKind::Wall), WarningKind::NearMidnight));
    EXPECT_TRUE(Has(At(2024, 3, 11, 0, 5, ClockKind::Wall), WarningKind::NearMidnight));
    EXPECT_FALSE(Has(At(2024, 3, 11, 0, 5, ClockKind::Wall, ZiRule::Jasi), WarningKind::NearMidnight));
}

TEST_F(Charts, MeanAndApparentClocksMoveTheHour) {
    // 07:05 in Seoul: mean time 06:33 (卯), wall 辰.
    const Chart wall = At(1990, 5, 15, 7, 5, ClockKind::Wall);
    const Chart mean = At(1990, 5, 15, 7, 5);
    const Chart apparent = At(1990, 5, 15, 7, 5, ClockKind::Apparent);
    EXPECT_EQ(BranchHanja(wall.Hour().Branch), "辰");
    EXPECT_EQ(BranchHanja(mean.Hour().Branch), "卯");
    EXPECT_EQ(mean.Clock.LongitudeOffset, std::lround(126.978 * 240));
    EXPECT_EQ(LocalText(mean.Clock.At), "1990-05-15 06:32:55");
    EXPECT_NEAR(apparent.Clock.EquationOfTime, 3 * 60 + 40, 5);  // mid-May: about +3m40s
    // Near an hour change on the chosen clock.
    const Chart near = At(1990, 5, 15, 7, 15);  // mean 06:42
    EXPECT_FALSE(Has(near, WarningKind::NearHour));
    const Chart nearer = At(1990, 5, 15, 7, 25);  // mean 06:52
    EXPECT_TRUE(Has(nearer, WarningKind::NearHour));
}

TEST_F(Charts, EquationOfTimeAgainstMeeusExample) {
    // Astronomical Algorithms, example 28.a: 1992-10-13 0h TD, E = +13m42.6s.
    const UtcSeconds t = 718934400 - 59;  // 1992-10-13T00:00:00 TD is about 59 s earlier in UT
    EXPECT_NEAR(EquationOfTimeSeconds(t), 13 * 60 + 42.6, 2.0);
    EXPECT_NEAR(EquationOfTimeSeconds(1707609600), -14 * 60 - 14, 10);  // 2024-02-11: about -14m14s
}

TEST_F(Charts, LuckPillarsDirectionStartAndYears) {
    Birth b;
    b.Year = 1990, b.Month = 5, b.Day = 15, b.Hour = 14, b.Minute = 30;
    b.Of = Sex::Female;  // 庚 yang year: a woman goes backward
    const Chart woman = pillars.Compute(b);
    b.Of = Sex::Male;
    const Chart man = pillars.Compute(b);
    EXPECT_FALSE(woman.Luck.Forward);
    EXPECT_TRUE(man.Luck.Forward);
    EXPECT_EQ(woman.Luck.Seconds, woman.Instant - woman.MonthOpening);
    EXPECT_EQ(man.Luck.Seconds, man.NextOpening - man.Instant);
    EXPECT_EQ(PillarHanja(woman.Luck.Pillars[0]), "庚辰");
    EXPECT_EQ(PillarHanja(man.Luck.Pillars[0]), "壬午");
    for (const Chart* c : {&woman, &man}) {
        const LuckPillars& l = c->Luck;
        EXPECT_EQ(l.StartYears * 259200 + l.StartMonths * 21600 + l.StartDays * 720, l.Seconds / 720 * 720);
        EXPECT_EQ(l.StartAge, std::max<int64_t>(1, std::llround(l.Days() / 3.0)));
        EXPECT_EQ(l.Year(1) - l.Year(0), 10);
        EXPECT_EQ(l.Age(9), l.StartAge + 90);
    }
}

TEST_F(Charts, LunarBirthsOnTheOfficialCalendar) {
    Birth b;
    b.Year = 2020, b.Month = 4, b.Day = 1, b.Lunar = true, b.Leap = true, b.Hour = 12;
    EXPECT_EQ(pillars.Compute(b).Date, (CivilDay{2020, 5, 23}));
    b.Leap = false;
    EXPECT_EQ(pillars.Compute(b).Date, (CivilDay{2020, 4, 23}));
}

TEST_F(Charts, BadBirthsSayWhatIsWrong) {
    struct Case {
        Birth B;
        const char* Message;
    };
    Birth base;
    base.Year = 2024, base.Month = 2, base.Day = 10, base.Hour = 12;
    std::vector<Case> cases;
    Birth b = base;
    b.Day = 30;
    cases.push_back({b, "date 2024-2-30 does not exist"});
    b = base, b.Hour = 24;
    cases.push_back({b, "time 24:00 does not exist"});
    b = base, b.Longitude = 200;
    cases.push_back({b, "longitude"});
    b = base, b.Lunar = true, b.Leap = true;
    cases.push_back({b, "lunar year 2024 has no leap month 2"});
    b = base, b.Lunar = true, b.Year = 2023, b.Month = 1, b.Day = 30;
    cases.push_back({b, "has only 29 days"});
    for (const Case& c : cases) {
        try {
            pillars.Compute(c.B);
            ADD_FAILURE() << c.Message;
        } catch (const Failure& e) {
            EXPECT_EQ(e.Kind(), FailureKind::Input) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.Message), std::string::npos) << e.what();
        }
    }
    b = base, b.Year = 2999;
    EXPECT_EQ(FailureOf([&] { pillars.Compute(b); }), FailureKind::Range);
    EXPECT_EQ(FailureOf([] { Zone::Named("Mars/Olympus_Mons"); }), FailureKind::Input);
}

TEST_F(Charts, ResultsDoNotDependOnWhatCameBefore) {
    FourPillars fresh{PreciseCalendar()};
    const Chart a = At(1955, 6, 1, 3, 3);
    At(2040, 1, 1, 0, 0);
    Birth b;
    b.Year = 1955, b.Month = 6, b.Day = 1, b.Hour = 3, b.Minute = 3;
    const Chart c = fresh.Compute(b);
    EXPECT_EQ(Four(a), Four(c));
    EXPECT_EQ(a.Instant, c.Instant);
    EXPECT_EQ(a.Luck.Seconds, c.Luck.Seconds);
}

}  // namespace
}  // namespace velmaro::saju
