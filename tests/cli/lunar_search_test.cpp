#include "lunar_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "usage_error.h"

namespace velmaro::cli {
namespace {

LunarDate LunarOf(const Date& Day) {
    LunarDate lunar;
    SolarToLunar(Day.Year, Day.Month, Day.Day, lunar);
    return lunar;
}

LunarQuery QueryOf(const LunarDate& Lunar) {
    return LunarQuery{Lunar.LunarYear, Lunar.LunarMonth, Lunar.LunarDay, Lunar.Leap};
}

bool SameLunarDate(const LunarDate& Lunar, const LunarQuery& Query) {
    return QueryOf(Lunar) == Query;
}

// The engine's date of a date the search gives.
Date EngineDate(const dates::CivilDate& Day) { return {Day.Year, Day.Month, Day.Day}; }

std::string Text(const Date& Day) {
    return std::to_string(Day.Year) + "-" + std::to_string(Day.Month) + "-" + std::to_string(Day.Day);
}

// The lunations that begin from the one holding From up to To, found by
// asking SolarToLunar for the first day of each in turn.
struct Lunation {
    LunarDate Lunar;
    LunarMonthSpan Span;
};

std::vector<Lunation> LunationsBetween(const Date& From, const Date& To) {
    std::vector<Lunation> lunations;
    Date day = From;
    while (DaysBetween(day.Year, day.Month, day.Day, To.Year, To.Month, To.Day) <= 0) {
        const LunarDate lunar = LunarOf(day);
        const Date first = AddDays(day, 1 - lunar.LunarDay);
        const int16_t length = lunar.BigMonth ? 30 : 29;
        lunations.push_back({lunar, {{first.Year, first.Month, first.Day}, length}});
        day = AddDays(first, length);
    }
    return lunations;
}

TEST(AddDays, StepsOverMonthYearAndLeapDayBoundaries) {
    EXPECT_EQ(AddDays({2024, 2, 28}, 1), (Date{2024, 2, 29}));
    EXPECT_EQ(AddDays({2023, 2, 28}, 1), (Date{2023, 3, 1}));
    EXPECT_EQ(AddDays({4000, 3, 1}, -1), (Date{4000, 2, 28}));
    EXPECT_EQ(AddDays({0, 1, 1}, -1), (Date{-1, 12, 31}));
    EXPECT_EQ(AddDays({2023, 12, 31}, 366), (Date{2024, 12, 31}));
    EXPECT_EQ(AddDays({2024, 12, 31}, 366), (Date{2026, 1, 1}));
    EXPECT_EQ(AddDays({2024, 3, 10}, 0), (Date{2024, 3, 10}));
}

struct KnownDate {
    LunarQuery Lunar;
    dates::CivilDate Solar;
};
void PrintTo(const KnownDate& k, std::ostream* os) {
    *os << k.Solar.Year << '-' << k.Solar.Month << '-' << k.Solar.Day;
}


class KnownLunarDates : public ::testing::TestWithParam<KnownDate> {};

TEST_P(KnownLunarDates, FindTheirGregorianDate) {
    EXPECT_EQ(FindSolarDates(GetParam().Lunar), std::vector<dates::CivilDate>{GetParam().Solar});
}

// Leap months, a month 12 beginning in January and months renumbered by the
// check against the preceding lunation.
INSTANTIATE_TEST_SUITE_P(
    Calendar, KnownLunarDates,
    ::testing::Values(KnownDate{{2024, 1, 1, false}, {2024, 2, 10}}, KnownDate{{2024, 1, 29, false}, {2024, 3, 9}},
                      KnownDate{{2024, 2, 1, false}, {2024, 3, 10}}, KnownDate{{2023, 2, 1, true}, {2023, 3, 22}},
                      KnownDate{{2023, 2, 29, true}, {2023, 4, 19}}, KnownDate{{2023, 3, 1, false}, {2023, 4, 20}},
                      KnownDate{{2020, 4, 1, true}, {2020, 5, 23}}, KnownDate{{2017, 5, 1, true}, {2017, 6, 24}},
                      KnownDate{{2033, 7, 1, true}, {2033, 8, 25}}, KnownDate{{2033, 11, 1, false}, {2033, 12, 22}},
                      KnownDate{{2033, 12, 1, false}, {2034, 1, 20}}, KnownDate{{2034, 1, 1, false}, {2034, 2, 19}},
                      KnownDate{{1984, 10, 3, true}, {1984, 11, 25}}, KnownDate{{1984, 12, 8, false}, {1985, 1, 28}},
                      KnownDate{{1985, 1, 7, false}, {1985, 2, 26}}));

// Every lunation with lunar year Year begins in Year or the year after; the
// brute force walks a wider span still.
std::vector<LunarMonthSpan> AllMonthsOfLunarYear(int32_t Year) {
    std::vector<LunarMonthSpan> months;
    const Date from{std::max(Year - 1, FirstAcceptedYear), 1, 1};
    const Date to{Year + 2, 12, 31};
    for (const Lunation& lunation : LunationsBetween(from, to))
        if (lunation.Lunar.LunarYear == Year) months.push_back(lunation.Span);
    return months;
}

class LunarYearsAcrossTheRange : public ::testing::TestWithParam<int32_t> {};

// The search finds every lunation that carries a month number, not just the
// first one near its expected place: far from the present the solar terms
// have drifted against the Gregorian calendar by weeks, a lunar year may
// begin in the December before or hold the same month twice.
TEST_P(LunarYearsAcrossTheRange, SearchFindsExactlyTheLunationsOfEachMonth) {
    const int32_t year = GetParam();
    const std::vector<LunarMonthSpan> expected = AllMonthsOfLunarYear(year);
    ASSERT_GE(expected.size(), 10u);  // a year near the ends may lose its months 11 and 12

    std::vector<LunarMonthSpan> found;
    for (int16_t month = 1; month <= 12; ++month)
        for (bool leap : {false, true}) {
            const std::vector<LunarMonthSpan> months = FindLunarMonths(year, month, leap);
            found.insert(found.end(), months.begin(), months.end());
        }
    std::sort(found.begin(), found.end(), [](const LunarMonthSpan& A, const LunarMonthSpan& B) {
        return DaysBetween(A.FirstDay.Year, A.FirstDay.Month, A.FirstDay.Day, B.FirstDay.Year, B.FirstDay.Month,
                           B.FirstDay.Day) < 0;
    });
    EXPECT_EQ(found, expected);
}

// The search is the exact inverse of SolarToLunar: the first and last day of
// every lunation of the year lead back to themselves, and every answer maps
// onto the lunar date asked for.
TEST_P(LunarYearsAcrossTheRange, SearchInvertsSolarToLunarOnEveryMonthsFirstAndLastDay) {
    const int32_t year = GetParam();
    for (const LunarMonthSpan& month : AllMonthsOfLunarYear(year)) {
        for (const Date& day : {EngineDate(month.FirstDay), AddDays(EngineDate(month.FirstDay), month.Length - 1)}) {
            if (day.Year < FirstAcceptedYear || day.Year > LastAcceptedYear) continue;
            const LunarQuery query = QueryOf(LunarOf(day));
            std::vector<Date> found;
            for (const dates::CivilDate& date : FindSolarDates(query)) found.push_back(EngineDate(date));
            EXPECT_NE(std::find(found.begin(), found.end(), day), found.end()) << Text(day);
            for (const Date& date : found) EXPECT_TRUE(SameLunarDate(LunarOf(date), query)) << Text(date);
        }
    }
}

// Years where the calendar turns (around 0, the 4000-year rule, the
// present), the two ends of the accepted years and a stride over all of them.
std::vector<int32_t> SampledYears() {
    std::vector<int32_t> years{-327290, -327289, -16300, -4000, -44, -1, 0, 1, 1582, 1984, 1985,
                               2023,    2033,    2100,   4000,  9999, 327399, 327400};
    for (int32_t year = FirstAcceptedYear + 5557; year < LastAcceptedYear; year += 11111) years.push_back(year);
    return years;
}

INSTANTIATE_TEST_SUITE_P(Years, LunarYearsAcrossTheRange, ::testing::ValuesIn(SampledYears()));

struct MissingDate {
    LunarQuery Lunar;
    const char* MessagePart;
};
void PrintTo(const MissingDate& m, std::ostream* os) { *os << m.MessagePart; }


class MissingLunarDates : public ::testing::TestWithParam<MissingDate> {};

TEST_P(MissingLunarDates, AreUsageErrors) {
    try {
        const std::vector<dates::CivilDate> found = FindSolarDates(GetParam().Lunar);
        ADD_FAILURE() << "found " << found.size() << " date(s), the first " << Text(EngineDate(found.front()));
    } catch (const UsageError& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().MessagePart), std::string::npos) << error.what();
    }
}

// 2024's month 1 has 29 days; 2024 has no leap month; 2023 has leap month 2
// only.
INSTANTIATE_TEST_SUITE_P(Calendar, MissingLunarDates,
                         ::testing::Values(MissingDate{{2024, 1, 30, false}, "has only 29 days"},
                                           MissingDate{{2023, 2, 30, true}, "has only 29 days"},
                                           MissingDate{{2024, 3, 1, true}, "no leap month 3"},
                                           MissingDate{{2023, 3, 1, true}, "no leap month 3"},
                                           MissingDate{{2023, 1, 1, true}, "no leap month 1"}));

TEST(LunarSearch, RejectsQueriesOutsideItsDomain) {
    EXPECT_THROW(FindLunarMonths(LastAcceptedYear + 1, 1, false), std::invalid_argument);
    EXPECT_THROW(FindLunarMonths(2024, 13, false), std::invalid_argument);
    EXPECT_THROW(FindLunarMonths(2024, 0, false), std::invalid_argument);
}

}  // namespace
}  // namespace velmaro::cli
