// Solar terms and new and full moons against an independent ephemeris
// (npm astronomy-engine: VSOP87 and its own lunar theory and Delta T).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "precise_calendar.h"
#include "reference_tables.h"

namespace velmaro::precise {
namespace {

using testing::JulianDay;
using testing::ParseSecond;

// The engine's minute of an instant, worked out here from its Julian day.
CivilMinute RoundedCivilMinute(double jdUt) {
    const CivilDate utc9 = testing::DateOfJulianDay(jdUt, 540);
    const int offset = utc9 < CivilDate{1912, 1, 1} ? 480 : 540;
    const CivilDate date = testing::DateOfJulianDay(jdUt, offset);
    const double seconds = (jdUt - JulianDay(date)) * 86400.0 + offset * 60.0;
    const int minute = seconds >= 86370.0 ? 1439 : static_cast<int>(std::floor((seconds + 30.0) / 60.0));
    return {date.Year, date.Month, date.Day, static_cast<int16_t>(minute / 60), static_cast<int16_t>(minute % 60)};
}

struct Deviation {
    double MaxSeconds = 0;
    double SumSeconds = 0;
    double SignedSum = 0;
    int Count = 0;
    void Add(double seconds) {
        MaxSeconds = std::max(MaxSeconds, std::fabs(seconds));
        SumSeconds += std::fabs(seconds);
        SignedSum += seconds;
        ++Count;
    }
    void Print(const char* what) const {
        std::printf("[ measure  ] %d %s: engine minus reference at most %.1f s, mean |%.2f| s, mean %+.2f s\n", Count,
                    what, MaxSeconds, SumSeconds / Count, SignedSum / Count);
    }
};

void CheckInstant(const Instant& got, const std::string& referenceUt, const std::string& referenceCivil,
                  Deviation& deviation, const std::string& what) {
    const double want = JulianDay(ParseSecond(referenceUt));
    const double seconds = (got.JulianDayUt - want) * 86400.0;
    deviation.Add(seconds);
    EXPECT_LT(std::fabs(seconds), 120.0) << what << " " << referenceCivil << ": engine "
                                         << testing::Text(got.Shown);
    EXPECT_EQ(got.Shown, RoundedCivilMinute(got.JulianDayUt)) << what << " " << referenceCivil;
    EXPECT_EQ(got.Exact.Year, got.Shown.Year);
    EXPECT_EQ(got.Exact.Month, got.Shown.Month);
    EXPECT_EQ(got.Exact.Day, got.Shown.Day);
}

TEST(SolarTerms, Every1900To2050TermWithinTwoMinutes) {
    const std::vector<testing::Row> reference = testing::ReadTable("solar_terms_1900_2050.tsv");
    const std::vector<SolarTerm> terms = SolarTermsBetween({1900, 1, 1}, {2050, 12, 31});
    ASSERT_EQ(terms.size(), reference.size());
    ASSERT_EQ(terms.size(), 151u * 24);
    Deviation deviation;
    for (size_t i = 0; i < terms.size(); ++i) {
        const testing::Row& row = reference[i];
        EXPECT_EQ(terms[i].Index, std::stoi(row.at("index"))) << row.at("civil");
        CheckInstant(terms[i].At, row.at("ut"), row.at("civil"), deviation, "term");
    }
    deviation.Print("solar terms");
}

TEST(MoonPhases, Every1900To2050NewAndFullMoonWithinTwoMinutes) {
    const std::vector<testing::Row> reference = testing::ReadTable("moon_phases_1900_2050.tsv");
    // New moons from the months, full moons from their lunations.
    std::vector<std::pair<std::string, MoonPhase>> engine;
    for (int32_t y = 1899; y <= 2050; ++y) {
        for (const LunarMonth& m : LunarMonthsOfYear(y)) {
            if (m.FirstDay < CivilDate{1899, 12, 1} || m.FirstDay > CivilDate{2050, 12, 31}) continue;
            const Lunation lunation = LunationOfDate(m.FirstDay);
            EXPECT_EQ(lunation.New.At, m.NewMoon);
            engine.emplace_back("new", lunation.New);
            engine.emplace_back("full", lunation.Full);
            EXPECT_LT(lunation.New.At.JulianDayUt, lunation.Full.At.JulianDayUt);
            EXPECT_LT(lunation.Full.At.JulianDayUt, lunation.Next.At.JulianDayUt);
        }
    }
    std::vector<std::pair<std::string, MoonPhase>> inRange;
    for (const auto& phase : engine) {
        const CivilDate d{phase.second.At.Shown.Year, phase.second.At.Shown.Month, phase.second.At.Shown.Day};
        if (d >= CivilDate{1900, 1, 1} && d <= CivilDate{2050, 12, 31}) inRange.push_back(phase);
    }
    ASSERT_EQ(inRange.size(), reference.size());
    Deviation newMoons;
    Deviation fullMoons;
    for (size_t i = 0; i < inRange.size(); ++i) {
        const testing::Row& row = reference[i];
        ASSERT_EQ(inRange[i].first, row.at("phase")) << row.at("civil");
        CheckInstant(inRange[i].second.At, row.at("ut"), row.at("civil"), row.at("phase") == "new" ? newMoons : fullMoons,
                     row.at("phase"));
        EXPECT_GT(inRange[i].second.NodeDistance, -90.0);
        EXPECT_LE(inRange[i].second.NodeDistance, 90.0);
    }
    newMoons.Print("new moons");
    fullMoons.Print("full moons");
}

// A month's sheet takes the days of a lunation's phases, mostly from their
// estimates: they are the days of the phases LunationOfDate computes, for
// the first day of every lunar month of 1899-2301 (where the estimates are
// used, and the days near midnight computed), and on days of other eras
// (computed there), official months of the 1400s and 1800s among them.
TEST(MoonPhases, TheDaysOfALunationAreThoseOfItsPhases) {
    const auto dayOf = [](const Instant& At) { return CivilDate{At.Shown.Year, At.Shown.Month, At.Shown.Day}; };
    const auto check = [&](const CivilDate& Date) {
        const Lunation lunation = LunationOfDate(Date);
        const LunationDays days = LunationDaysOfDate(Date);
        EXPECT_EQ(days.New, dayOf(lunation.New.At)) << Date;
        EXPECT_EQ(days.Full, dayOf(lunation.Full.At)) << Date;
        EXPECT_EQ(days.Next, dayOf(lunation.Next.At)) << Date;
    };
    int checked = 0;
    for (int32_t y = 1899; y <= 2301; ++y) {
        for (const LunarMonth& m : LunarMonthsOfYear(y)) {
            check(m.FirstDay);
            check(CivilDate{m.FirstDay.Year, m.FirstDay.Month, static_cast<int16_t>(std::min<int>(m.FirstDay.Day, 28))});
            ++checked;
        }
    }
    EXPECT_GT(checked, 4900);
    for (const int32_t y : {-2999, -1000, 1400, 1450, 1850, 1898, 2400, 2999}) {
        for (int16_t month = 1; month <= 12; ++month) check(CivilDate{y, month, 15});
    }
}

// The folded node distance is the Moon's distance in longitude from the
// nearer node, which decides eclipses: every eclipse of the independent table
// happens within the ecliptic limits (about 18.5 degrees at most), and every
// syzygy closer to a node than about 12 degrees has an eclipse.
TEST(MoonPhases, NodeDistanceSeparatesEclipsesFromOtherSyzygies) {
    std::vector<std::pair<std::string, double>> eclipses;  // body, greatest (JD UT)
    for (const testing::Row& row : testing::ReadTable("eclipses_1900_2100.tsv")) {
        eclipses.emplace_back(row.at("body"), JulianDay(ParseSecond(row.at("greatest_ut"))));
    }
    auto hasEclipse = [&](const char* body, double jd) {
        return std::any_of(eclipses.begin(), eclipses.end(),
                           [&](const auto& e) { return e.first == body && std::fabs(e.second - jd) < 1; });
    };
    int withEclipse = 0;
    for (int32_t y = 1900; y <= 2049; ++y) {
        for (const LunarMonth& m : LunarMonthsOfYear(y)) {
            const Lunation l = LunationOfDate(m.FirstDay);
            for (const auto& [body, phase] : {std::pair{"sun", l.New}, std::pair{"moon", l.Full}}) {
                EXPECT_GT(phase.NodeDistance, -90.0);
                EXPECT_LE(phase.NodeDistance, 90.0);
                const bool eclipse = hasEclipse(body, phase.At.JulianDayUt);
                withEclipse += eclipse;
                if (eclipse) {
                    EXPECT_LT(std::fabs(phase.NodeDistance), 19.0) << body << " " << m.FirstDay;
                }
                if (std::fabs(phase.NodeDistance) < 12.0) {
                    EXPECT_TRUE(eclipse) << body << " " << m.FirstDay;
                }
            }
        }
    }
    EXPECT_GT(withEclipse, 600);
}

// The fold itself: the new moons of one lunation after another advance by
// about 30.6 degrees in the node's frame (the node moves back 1.6 degrees a
// month), folded into (-90, 90].
TEST(MoonPhases, NodeDistanceAdvancesAndFolds) {
    const Lunation a = LunationOfDate({2024, 1, 20});
    const Lunation b = LunationOfDate({2024, 2, 20});
    EXPECT_EQ(a.Next.At, b.New.At);
    EXPECT_EQ(a.Next.NodeDistance, b.New.NodeDistance);
    double step = b.New.NodeDistance - a.New.NodeDistance;
    if (step <= -90) step += 180;
    if (step > 90) step -= 180;
    EXPECT_NEAR(step, 30.6, 3.0);
}

}  // namespace
}  // namespace velmaro::precise
