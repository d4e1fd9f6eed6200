// The solar month in force at a minute: its solar year, number and framing
// terms, against the independent table of solar terms.
#include <gtest/gtest.h>

#include <cmath>

#include "precise_calendar.h"
#include "reference_tables.h"

namespace velmaro::precise {
namespace {

CivilMinute MinuteAt(const CivilSecond& t, int deltaMinutes) {
    // Moves a civil time by whole minutes within the tables' proleptic calendar.
    const double jd = testing::JulianDay(t) + deltaMinutes / 1440.0 + 1e-7;
    const CivilDate d = testing::DateOfJulianDay(jd, 0);
    const double ofDay = (jd - testing::JulianDay(d)) * 1440.0;
    const int minute = static_cast<int>(std::floor(ofDay));
    return {d.Year, d.Month, d.Day, static_cast<int16_t>(minute / 60), static_cast<int16_t>(minute % 60)};
}

TEST(SolarMonth, EveryOpeningTerm1901To2049FramesItsMonth) {
    const std::vector<testing::Row> reference = testing::ReadTable("solar_terms_1900_2050.tsv");
    int checked = 0;
    for (size_t i = 2; i + 3 < reference.size(); ++i) {
        const int index = std::stoi(reference[i].at("index"));
        if (index % 2 != 0) continue;
        const CivilSecond civil = testing::ParseSecond(reference[i].at("civil"));
        // Five minutes after the reference instant the month is in force,
        // five minutes before it the previous one still is.
        const SolarMonth in = SolarMonthAt(MinuteAt(civil, 5));
        const SolarMonth before = SolarMonthAt(MinuteAt(civil, -5));
        EXPECT_EQ(in.Month, index / 2) << reference[i].at("civil");
        EXPECT_EQ(in.Opening.Index, index);
        EXPECT_EQ(in.Middle.Index, index + 1);
        EXPECT_EQ(in.NextOpening.Index, index + 2);
        // Index 0 (Ipchun) opens the solar year of its own civil year.
        const int32_t expectedYear = index <= 20 ? civil.Year : civil.Year - 1;
        EXPECT_EQ(in.SolarYear, expectedYear) << reference[i].at("civil");
        EXPECT_EQ(before.Month, (index + 22) / 2 % 12) << reference[i].at("civil");
        EXPECT_EQ(before.NextOpening.At, in.Opening.At);
        EXPECT_EQ(before.SolarYear, index == 0 ? in.SolarYear - 1 : in.SolarYear);
        for (const auto& [term, row] : {std::pair{in.Opening, i}, std::pair{in.Middle, i + 1}, std::pair{in.NextOpening, i + 2}}) {
            const double want = testing::JulianDay(testing::ParseSecond(reference[row].at("ut")));
            EXPECT_LT(std::fabs(term.At.JulianDayUt - want) * 86400, 120) << reference[row].at("civil");
        }
        ++checked;
    }
    EXPECT_GT(checked, 1780);
}

TEST(SolarMonth, ATermIsInForceFromItsShownMinute) {
    for (const SolarTerm& term : SolarTermsBetween({2020, 1, 1}, {2026, 12, 31})) {
        if (term.Index % 2 != 0) continue;
        const CivilMinute shown = term.At.Shown;
        const SolarMonth at = SolarMonthAt(shown);
        EXPECT_EQ(at.Opening, term) << shown;
        // The minute before belongs to the month before.
        CivilMinute earlier = shown;
        if (earlier.Minute > 0) {
            --earlier.Minute;
        } else if (earlier.Hour > 0) {
            --earlier.Hour;
            earlier.Minute = 59;
        } else {
            continue;
        }
        const SolarTerm next = SolarMonthAt(earlier).NextOpening;
        EXPECT_EQ(next.At, term.At) << shown;
        EXPECT_EQ(next.Index, term.Index == 0 ? 24 : term.Index) << shown;
    }
}

TEST(SolarMonth, YearBoundaryCases) {
    struct Case {
        CivilMinute At;
        int32_t SolarYear;
        int16_t Month;
        int16_t Opening;
    };
    const Case cases[] = {
        {{2024, 1, 1, 0, 0}, 2023, 10, 20},    // after Daeseol of 2023
        {{2024, 1, 10, 12, 0}, 2023, 11, 22},  // Sohan opens the last month; next opening is 24
        {{2024, 2, 4, 17, 26}, 2023, 11, 22},  // Ipchun 2024 is shown at 17:27
        {{2024, 2, 4, 17, 27}, 2024, 0, 0},
        {{2024, 12, 31, 23, 59}, 2024, 10, 20},
    };
    for (const Case& c : cases) {
        const SolarMonth m = SolarMonthAt(c.At);
        EXPECT_EQ(m.SolarYear, c.SolarYear) << c.At;
        EXPECT_EQ(m.Month, c.Month) << c.At;
        EXPECT_EQ(m.Opening.Index, c.Opening) << c.At;
        EXPECT_EQ(m.NextOpening.Index, c.Opening + 2) << c.At;
    }
}

}  // namespace
}  // namespace velmaro::precise
