// Lunisolar months against the tables that follow the official Korean
// calendar (KASI), through npm korean-lunar-calendar.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <map>

#include "civil_time.h"
#include "ephemeris.h"
#include "events.h"
#include "precise_calendar.h"
#include "reference_tables.h"
#include "store.h"

namespace velmaro::precise {
namespace {

using testing::ReadMonthStarts;

std::string Describe(const LunarMonth& m) {
    return testing::Text(m.FirstDay) + " " + std::to_string(m.Year) + "/" + std::to_string(m.Month) +
           (m.Leap ? " leap" : "") + " (" + std::to_string(m.Length) + " days)";
}

bool SameMonth(const LunarMonth& a, const LunarMonth& b) {
    return a.FirstDay == b.FirstDay && a.Year == b.Year && a.Month == b.Month && a.Leap == b.Leap &&
           a.Length == b.Length;
}

// Every month of lunar years first..last by LunarMonthsOfYear, in order.
std::vector<LunarMonth> EngineMonths(int32_t first, int32_t last) {
    std::vector<LunarMonth> months;
    for (int32_t y = first; y <= last; ++y) {
        for (const LunarMonth& m : LunarMonthsOfYear(y)) months.push_back(m);
    }
    return months;
}

TEST(MonthStarts, All1900To2050AgreeWithTheOfficialTables) {
    const std::vector<LunarMonth> reference = ReadMonthStarts("month_starts_1900_2050.tsv");
    ASSERT_EQ(reference.size(), 1868u);
    std::map<CivilDate, LunarMonth> engine;
    for (const LunarMonth& m : EngineMonths(1899, 2050)) engine[m.FirstDay] = m;
    int disagreements = 0;
    for (size_t i = 0; i < reference.size(); ++i) {
        const LunarMonth& want = reference[i];
        const auto found = engine.find(want.FirstDay);
        // The table's last month is cut by its range; its length is the package's own bit.
        const bool lengthKnown = i + 1 < reference.size();
        if (found == engine.end() || found->second.Year != want.Year || found->second.Month != want.Month ||
            found->second.Leap != want.Leap || (lengthKnown && found->second.Length != want.Length)) {
            ++disagreements;
            ADD_FAILURE() << "reference " << Describe(want) << ", engine "
                          << (found == engine.end() ? std::string("no month starting then") : Describe(found->second));
        }
        // The same month through the day functions, on its first and last day.
        const LunarDate first = SolarToLunar(want.FirstDay);
        EXPECT_EQ(first.Day, 1) << Describe(want);
        EXPECT_EQ(first.Month, want.Month) << Describe(want);
        EXPECT_EQ(first.Leap, want.Leap) << Describe(want);
        EXPECT_EQ(first.Year, want.Year) << Describe(want);
        EXPECT_EQ(LunarMonthOf(want.FirstDay).FirstDay, want.FirstDay);
        if (lengthKnown) {
            EXPECT_EQ(first.BigMonth, want.Length == 30) << Describe(want);
        }
    }
    // Nothing extra: the engine's month starts within the table's days are the table's.
    size_t inside = 0;
    for (const auto& [day, m] : engine) inside += day >= reference.front().FirstDay && day <= reference.back().FirstDay;
    EXPECT_EQ(inside, reference.size());
    EXPECT_EQ(disagreements, 0);
}

TEST(MonthStarts, NamedDaysOfTheOfficialCalendar) {
    struct Case {
        CivilDate Date;
        int32_t Year;
        int16_t Month;
        bool Leap;
        int16_t Day;
    };
    const Case cases[] = {
        {{2016, 2, 8}, 2016, 1, false, 1},     // Seollal 2016
        {{2015, 8, 14}, 2015, 7, false, 1},
        {{2017, 2, 26}, 2017, 2, false, 1},
        {{2019, 11, 27}, 2019, 11, false, 1},
        {{2044, 11, 19}, 2044, 10, false, 1},
        {{1976, 11, 22}, 1976, 10, false, 1},
        {{1922, 6, 25}, 1922, 5, true, 1},     // leap 5th month of 1922
        {{2033, 12, 22}, 2033, 11, true, 1},   // leap 11th month of 2033
        {{2034, 1, 19}, 2033, 11, true, 29},
        {{2034, 1, 20}, 2033, 12, false, 1},   // months 11 and 12 beginning in January keep the year before
        {{2023, 3, 22}, 2023, 2, true, 1},
        {{2024, 2, 9}, 2023, 12, false, 30},
        {{2024, 2, 10}, 2024, 1, false, 1},
    };
    const std::vector<LunarMonth> reference = ReadMonthStarts("month_starts_1900_2050.tsv");
    for (const Case& c : cases) {
        const LunarDate got = SolarToLunar(c.Date);
        EXPECT_EQ(got.Year, c.Year) << c.Date;
        EXPECT_EQ(got.Month, c.Month) << c.Date;
        EXPECT_EQ(got.Leap, c.Leap) << c.Date;
        EXPECT_EQ(got.Day, c.Day) << c.Date;
        // The case table itself agrees with the official tables.
        const LunarMonth* holding = nullptr;
        for (const LunarMonth& m : reference) {
            if (m.FirstDay <= c.Date) holding = &m;
        }
        ASSERT_NE(holding, nullptr);
        EXPECT_EQ(holding->Year, c.Year) << c.Date;
        EXPECT_EQ(holding->Month, c.Month) << c.Date;
        EXPECT_EQ(holding->Leap, c.Leap) << c.Date;
    }
}

TEST(MonthStarts, LunarYearsListTheirMonthsInOrder) {
    struct Case {
        int32_t Year;
        int Months;
        int LeapAfter;  // number repeated by the leap month, 0 for none
    };
    for (const Case c : {Case{1922, 13, 5}, Case{2033, 13, 11}, Case{2023, 13, 2}, Case{2024, 12, 0},
                         Case{2025, 13, 6}, Case{1900, 13, 8}}) {
        const std::vector<LunarMonth> months = LunarMonthsOfYear(c.Year);
        ASSERT_EQ(static_cast<int>(months.size()), c.Months) << c.Year;
        int16_t expected = 1;
        for (size_t i = 0; i < months.size(); ++i) {
            EXPECT_EQ(months[i].Year, c.Year);
            if (months[i].Leap) {
                EXPECT_EQ(months[i].Month, c.LeapAfter) << c.Year;
                EXPECT_EQ(months[i - 1].Month, c.LeapAfter) << c.Year;
            } else {
                EXPECT_EQ(months[i].Month, expected++) << c.Year;
            }
            if (i > 0) {
                EXPECT_EQ(testing::JulianDay(months[i].FirstDay) - testing::JulianDay(months[i - 1].FirstDay),
                          months[i - 1].Length);
            }
        }
    }
}

// Measures (does not require) the agreement with the tables before 1900,
// which were made by other methods and time zones; the rules are not tuned to it.
TEST(MonthStarts, AgreementWith1583To1899IsMeasured) {
    const std::vector<LunarMonth> reference = ReadMonthStarts("month_starts_1583_1899.tsv");
    std::map<CivilDate, LunarMonth> engine;
    for (const LunarMonth& m : EngineMonths(1582, 1900)) engine[m.FirstDay] = m;
    int sameStart = 0;
    int sameEverything = 0;
    int differentStart = 0;
    int differentNumber = 0;
    std::map<int, int> byCentury;
    for (size_t i = 0; i + 1 < reference.size(); ++i) {
        const LunarMonth& want = reference[i];
        const auto found = engine.find(want.FirstDay);
        if (found == engine.end()) {
            ++differentStart;
            ++byCentury[want.FirstDay.Year / 100];
            continue;
        }
        ++sameStart;
        if (SameMonth(found->second, want)) {
            ++sameEverything;
        } else {
            ++differentNumber;
            ++byCentury[want.FirstDay.Year / 100];
        }
    }
    std::printf("[ measure  ] 1583-1899: %zu months compared, %d same first day (%d agree in every field), "
                "%d on another day, %d with another number, leap flag, year or length\n",
                reference.size() - 1, sameStart, sameEverything, differentStart, differentNumber);
    for (const auto& [century, count] : byCentury) {
        std::printf("[ measure  ]   %d00s: %d months differ\n", century, count);
    }
    EXPECT_GT(sameEverything, 0);
}

// The conversions of dates take a span's days from the estimates of its new
// moons and terms where those settle the day: every such span has exactly the
// days, numbers, leap months and years of the span of computed events (in
// the years of the official table, of its months).
TEST(MonthStarts, SpanDaysFromEstimatesAreTheComputedSpans) {
    int estimated = 0;
    for (int32_t y = detail::FirstSpanDaysFromEstimates - 5; y <= detail::LastSpanDaysFromEstimates + 5; ++y) {
        const std::shared_ptr<const detail::Span> days = detail::SpanDaysOfSolsticeYear(y);
        const detail::Span computed = *detail::SpanOfSolsticeYear(y);
        estimated += days->NewMoonUt.empty() ? 1 : 0;
        EXPECT_EQ(days->NewMoonUt.empty(), detail::SpanDaysFromEstimates(y)) << y;
        EXPECT_EQ(days->FirstLunation, computed.FirstLunation) << y;
        EXPECT_EQ(days->StartDay, computed.StartDay) << y;
        EXPECT_EQ(days->Number, computed.Number) << y;
        EXPECT_EQ(days->Leap, computed.Leap) << y;
        EXPECT_EQ(days->Year, computed.Year) << y;
        ClearCacheForTesting();  // the next span's days from the estimates again
    }
    EXPECT_EQ(estimated, detail::LastSpanDaysFromEstimates - detail::FirstSpanDaysFromEstimates + 1);
}

// What those days rest on: over the years they are estimated in, each
// estimate lies within half its margin of the computed event.
TEST(MonthStarts, EstimatesOfPhasesAndTermsStayWithinHalfTheirMargins) {
    const auto ut = [](double tt) {
        const auto lock = detail::AcquireLibrary();
        return tt - detail::DeltaTDays(tt);
    };
    double newMoonError = 0;
    double fullMoonError = 0;
    double termError = 0;
    const int64_t firstLunation = detail::LunationNear(
        detail::JulianDayOfCivilMidnight(detail::DayOf({detail::FirstSpanDaysFromEstimates, 10, 1})));
    const int64_t lastLunation = detail::LunationNear(detail::JulianDayOfCivilMidnight(detail::DayOf({2302, 2, 1})));
    for (int64_t k = firstLunation; k <= lastLunation; ++k) {
        newMoonError = std::max(newMoonError, std::fabs(ut(detail::NewMoonEstimateTt(k)) - detail::NewMoonOf(k).Ut));
        fullMoonError = std::max(fullMoonError, std::fabs(ut(detail::FullMoonEstimateTt(k)) - detail::FullMoonOf(k).Ut));
    }
    for (int64_t n = 24 * int64_t{detail::FirstSpanDaysFromEstimates}; n <= 24 * 2302; ++n) {
        termError = std::max(termError, std::fabs(ut(detail::SolarTermEstimateTt(n)) - detail::SolarTermAt(n)));
    }
    EXPECT_LT(newMoonError, detail::NewMoonEstimateErrorDays / 2);
    EXPECT_LT(fullMoonError, detail::FullMoonEstimateErrorDays / 2);
    EXPECT_LT(termError, detail::TermEstimateErrorDays / 2);
}

}  // namespace
}  // namespace velmaro::precise
