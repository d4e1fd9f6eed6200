// The official months of lunar 1391-1899 (compiled in from
// precise/official_months.tsv) against the reference tables: the same
// package converted day by day, and a second package (manseryeok).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <tuple>

#include "civil_days.h"
#include "precise_calendar.h"
#include "reference_tables.h"
#include "store.h"

namespace velmaro::precise {
namespace {

using testing::ReadMonthStarts;
using testing::Text;

std::string Describe(const LunarMonth& m) {
    return Text(m.FirstDay) + " " + std::to_string(m.Year) + "/" + std::to_string(m.Month) + (m.Leap ? " leap" : "") +
           " (" + std::to_string(m.Length) + " days)";
}

bool SameMonth(const LunarMonth& a, const LunarMonth& b) {
    return a.FirstDay == b.FirstDay && a.Year == b.Year && a.Month == b.Month && a.Leap == b.Leap &&
           a.Length == b.Length;
}

std::vector<LunarMonth> EngineMonths(int32_t first, int32_t last) {
    std::vector<LunarMonth> months;
    for (int32_t y = first; y <= last; ++y) {
        for (const LunarMonth& m : LunarMonthsOfYear(y)) months.push_back(m);
    }
    return months;
}

CivilDate DateOf(int64_t day) {
    const detail::Ymd d = detail::CivilFromDays(day);
    return {static_cast<int32_t>(d.Year), static_cast<int16_t>(d.Month), static_cast<int16_t>(d.Day)};
}
int64_t DayOf(const CivilDate& d) { return detail::DaysFromCivil(d.Year, d.Month, d.Day); }

TEST(OfficialMonths, EveryMonthOf1391To1899IsThePackagesTable) {
    const std::vector<LunarMonth> reference = ReadMonthStarts("month_starts_1391_1899.tsv");
    ASSERT_EQ(reference.size(), 6295u);
    const std::vector<LunarMonth> engine = EngineMonths(1391, 1899);
    ASSERT_EQ(engine.size(), reference.size());
    int disagreements = 0;
    for (size_t i = 0; i < reference.size(); ++i) {
        const LunarMonth& want = reference[i];
        if (!SameMonth(engine[i], want)) {
            ++disagreements;
            ADD_FAILURE() << "table " << Describe(want) << ", engine " << Describe(engine[i]);
        }
        // The day functions on the first and the last day of the month.
        for (const int16_t day : {int16_t{1}, want.Length}) {
            const CivilDate date = DateOf(DayOf(want.FirstDay) + day - 1);
            const LunarDate got = SolarToLunar(date);
            EXPECT_EQ(std::tie(got.Year, got.Month, got.Leap, got.Day), std::tie(want.Year, want.Month, want.Leap, day))
                << Text(date) << " in " << Describe(want);
            EXPECT_EQ(got.BigMonth, want.Length == 30) << Describe(want);
            EXPECT_TRUE(MonthIsOfficial(date)) << Text(date);
        }
        EXPECT_EQ(LunarMonthOf(want.FirstDay), engine[i]) << Describe(want);
    }
    EXPECT_EQ(disagreements, 0);
}

// The computed months meet the table without a gap or an overlap: the day
// before lunar 1391-01-01 ends the computed lunar 1390, and lunar 1900 begins
// computed on the day after the table's last day.
TEST(OfficialMonths, SeamsToTheComputedMonths) {
    struct Case {
        CivilDate Date;
        int32_t Year;
        int16_t Month;
        bool Leap;
        int16_t Day;
        bool Official;
    };
    const Case cases[] = {
        {{1391, 2, 12}, 1390, 12, false, 30, false},  // Julian 1391-02-04
        {{1391, 2, 13}, 1391, 1, false, 1, true},     // Julian 1391-02-05
        {{1900, 1, 30}, 1899, 12, false, 30, true},
        {{1900, 1, 31}, 1900, 1, false, 1, false},
    };
    for (const Case& c : cases) {
        const LunarDate got = SolarToLunar(c.Date);
        EXPECT_EQ(std::tie(got.Year, got.Month, got.Leap, got.Day), std::tie(c.Year, c.Month, c.Leap, c.Day)) << c.Date;
        EXPECT_EQ(MonthIsOfficial(c.Date), c.Official) << c.Date;
    }
    // The computed months, without the table, begin months on both seam days.
    for (const auto& [solsticeYear, seam] : {std::pair{1390, CivilDate{1391, 2, 13}}, std::pair{1899, CivilDate{1900, 1, 31}}}) {
        const detail::Span computed = detail::ComputedSpanForTesting(solsticeYear);
        bool found = false;
        for (const int64_t day : computed.StartDay) found = found || day == DayOf(seam);
        EXPECT_TRUE(found) << "no computed month begins on " << seam;
    }
    // The lunar years on both sides list their months without a gap.
    for (const int32_t year : {1390, 1391, 1899, 1900}) {
        const std::vector<LunarMonth> months = LunarMonthsOfYear(year);
        ASSERT_GE(months.size(), 12u);
        for (size_t i = 1; i < months.size(); ++i) {
            EXPECT_EQ(DayOf(months[i].FirstDay) - DayOf(months[i - 1].FirstDay), months[i - 1].Length) << year;
        }
    }
    const std::vector<LunarMonth> before = LunarMonthsOfYear(1390);
    EXPECT_EQ(DayOf(before.back().FirstDay) + before.back().Length, DayOf({1391, 2, 13}));
    const std::vector<LunarMonth> last = LunarMonthsOfYear(1899);
    EXPECT_EQ(DayOf(last.back().FirstDay) + last.back().Length, DayOf({1900, 1, 31}));
}

TEST(OfficialMonths, LeapMonthsOfTheTable) {
    struct Case {
        int32_t Year;
        int LeapAfter;
        CivilDate LeapFirstDay;
    };
    // Among them the leap months the rules of today place elsewhere, and the
    // leap months where the second source differs (1395, 1447, 1735).
    const Case cases[] = {
        {1392, 12, {1393, 1, 21}}, {1395, 9, {1395, 10, 23}}, {1447, 4, {1447, 5, 24}},
        {1582, 0, {}},             {1650, 11, {1650, 12, 23}}, {1735, 4, {1735, 5, 22}},
        {1898, 3, {1898, 4, 21}},  {1899, 0, {}},
    };
    for (const Case& c : cases) {
        const std::vector<LunarMonth> months = LunarMonthsOfYear(c.Year);
        ASSERT_EQ(months.size(), c.LeapAfter ? 13u : 12u) << c.Year;
        for (size_t i = 0; i < months.size(); ++i) {
            if (!months[i].Leap) continue;
            EXPECT_EQ(months[i].Month, c.LeapAfter) << c.Year;
            EXPECT_EQ(months[i - 1].Month, c.LeapAfter) << c.Year;
            EXPECT_EQ(months[i].FirstDay, c.LeapFirstDay) << c.Year;
            const LunarDate first = SolarToLunar(c.LeapFirstDay);
            EXPECT_TRUE(first.Leap && first.Day == 1 && first.Month == c.LeapAfter) << c.LeapFirstDay;
        }
    }
    // 188 leap months in the table's 509 years.
    int leaps = 0;
    for (const LunarMonth& m : ReadMonthStarts("month_starts_1391_1899.tsv")) leaps += m.Leap;
    EXPECT_EQ(leaps, 6295 - 509 * 12);
}

// The computed new moon stays as it is: an official month's first day is
// within a day of the civil date of its lunation's new moon, and the
// lunation runs on month by month across the seams.
TEST(OfficialMonths, NewMoonsStayComputed) {
    const std::vector<LunarMonth> months = EngineMonths(1390, 1900);
    std::map<int64_t, int> offsets;
    for (size_t i = 0; i + 1 < months.size(); ++i) {
        const Lunation lunation = LunationOfDate(months[i].FirstDay);
        const CivilDate newMoonDate{lunation.New.At.Exact.Year, lunation.New.At.Exact.Month, lunation.New.At.Exact.Day};
        const int64_t offset = DayOf(newMoonDate) - DayOf(months[i].FirstDay);
        ++offsets[offset];
        EXPECT_LE(std::abs(offset), 1) << Describe(months[i]);
        EXPECT_EQ(lunation.New, LunationOfDate(DateOf(DayOf(months[i].FirstDay) + months[i].Length - 1)).New);
        EXPECT_EQ(lunation.Next, LunationOfDate(months[i + 1].FirstDay).New) << Describe(months[i]);
        EXPECT_EQ(months[i].NewMoon, lunation.New.At);
        if (!MonthIsOfficial(months[i].FirstDay)) {
            EXPECT_EQ(offset, 0);
        }
    }
    for (const auto& [offset, count] : offsets) {
        std::printf("[ measure  ] months whose computed new moon is %+lld days from their first day: %d\n",
                    static_cast<long long>(offset), count);
    }
}

// A second source: manseryeok's months, taken from KASI's lunisolar API.
// They are the table's but for 91 months of 45 years: 41 leap months of
// 1401-1569 that manseryeok begins a day earlier (and so the month before a
// day shorter), the leap month of 1395 (the table: after month 9, manseryeok:
// after 8), of 1447 (after 4 / after 3) and of 1735 (after 4 / after 3), and
// month 9 of 1597 (the table: from 1597-10-10, manseryeok: from 10-11). The
// test prints each with the date of its computed new moon.
TEST(OfficialMonths, CrossCheckWithASecondSource) {
    const std::vector<LunarMonth> table = ReadMonthStarts("month_starts_1391_1899.tsv");
    const std::vector<LunarMonth> other = ReadMonthStarts("manseryeok_months_1391_1899.tsv");
    ASSERT_EQ(other.size(), table.size());
    std::set<int32_t> yearsDiffering;
    int leapOneDayEarlier = 0;
    int same = 0;
    for (size_t i = 0; i < table.size(); ++i) {
        if (SameMonth(table[i], other[i])) {
            ++same;
            continue;
        }
        yearsDiffering.insert(table[i].Year);
        const Instant newMoon = LunationOfDate(table[i].FirstDay).New.At;
        std::printf("[ measure  ]   differs: table %s, manseryeok %s, computed new moon %s\n", Describe(table[i]).c_str(),
                    Describe(other[i]).c_str(), Text(newMoon.Shown).c_str());
        if (table[i].Leap && other[i].Leap && table[i].Month == other[i].Month &&
            DayOf(other[i].FirstDay) == DayOf(table[i].FirstDay) - 1 && table[i].Year >= 1401 && table[i].Year <= 1569) {
            ++leapOneDayEarlier;
        }
    }
    EXPECT_EQ(leapOneDayEarlier, 41);
    // Each of the 41 leap months also makes the month before it differ in length.
    EXPECT_EQ(same, static_cast<int>(table.size()) - 91);
    for (const int32_t y : {1395, 1447, 1597, 1735}) EXPECT_TRUE(yearsDiffering.count(y)) << y;
    EXPECT_EQ(yearsDiffering.size(), 41u + 4u);
    std::printf("[ measure  ] manseryeok: %d of %zu months the same in every field\n", same, table.size());
}

// Measures (does not require) how far the rules of today, computed without
// the table, agree with the official months of each century.
TEST(OfficialMonths, AgreementOfTheComputedMonthsIsMeasured) {
    const std::vector<LunarMonth> reference = ReadMonthStarts("month_starts_1391_1899.tsv");
    std::map<CivilDate, LunarMonth> computed;
    for (int32_t y = 1389; y <= 1899; ++y) {
        const detail::Span span = detail::ComputedSpanForTesting(y);
        for (int j = 0; j < span.Months(); ++j) {
            LunarMonth m;
            m.FirstDay = DateOf(span.StartDay[j]);
            m.Year = span.Year[j];
            m.Month = span.Number[j];
            m.Leap = span.Leap[j] != 0;
            m.Length = static_cast<int16_t>(span.StartDay[j + 1] - span.StartDay[j]);
            computed[m.FirstDay] = m;
        }
    }
    struct Count {
        int Months = 0, SameStart = 0, SameEverything = 0, Leaps = 0, LeapsSame = 0;
    };
    std::map<int, Count> byCentury;
    for (const LunarMonth& want : reference) {
        Count& c = byCentury[want.Year / 100];
        ++c.Months;
        c.Leaps += want.Leap;
        const auto found = computed.find(want.FirstDay);
        if (found == computed.end()) continue;
        ++c.SameStart;
        if (SameMonth(found->second, want)) {
            ++c.SameEverything;
            c.LeapsSame += want.Leap;
        }
    }
    std::printf("[ measure  ] computed rules against the official months (lunar years):\n");
    for (const auto& [century, c] : byCentury) {
        std::printf("[ measure  ]   %d00s: %4d months, same first day %5.1f %%, same in every field %5.1f %%, "
                    "leap months placed alike %d of %d\n",
                    century, c.Months, 100.0 * c.SameStart / c.Months, 100.0 * c.SameEverything / c.Months,
                    c.LeapsSame, c.Leaps);
    }
    EXPECT_GT(byCentury[18].SameEverything, byCentury[18].Months / 2);
}

}  // namespace
}  // namespace velmaro::precise
