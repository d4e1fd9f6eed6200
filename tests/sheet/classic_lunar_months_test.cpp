// The classic model's search of lunar months by number, on its memory of
// lunations and with the months it has found remembered, against the same
// search on the engine's own conversion: the same months, first days and
// lengths for every query, the first time and when remembered, whatever the
// order of the queries, near and far from the present.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "calendar_model.h"
#include "lunar_months.h"

namespace velmaro {
namespace {

struct Query {
    int32_t Year;
    int16_t Month;
    bool Leap;
};

std::string Text(const Query& q) {
    return (q.Leap ? "leap " : "") + std::to_string(q.Year) + "-" + std::to_string(q.Month);
}

std::vector<LunarMonthSpan> EngineMonths(const Query& q) {
    return detail::FindLunarMonthsWith(&SolarToLunar, q.Year, q.Month, q.Leap);
}

// Asked twice: found, then remembered.
void ExpectSameAsEngine(const Query& q) {
    const std::vector<LunarMonthSpan> want = EngineMonths(q);
    EXPECT_EQ(FindLunarMonths(q.Year, q.Month, q.Leap), want) << Text(q);
    EXPECT_EQ(FindLunarMonths(q.Year, q.Month, q.Leap), want) << Text(q) << ", remembered";
}

std::vector<Query> EveryMonthOf(int32_t FirstYear, int32_t LastYear) {
    std::vector<Query> queries;
    for (int32_t year = FirstYear; year <= LastYear; ++year)
        for (int16_t month = 1; month <= 12; ++month)
            for (const bool leap : {false, true}) queries.push_back({year, month, leap});
    return queries;
}

TEST(ClassicLunarMonths, EveryMonthNearThePresentIsTheEngines) {
    for (const Query& q : EveryMonthOf(1890, 2060)) ExpectSameAsEngine(q);
}

// The lunar years at both ends of the accepted years (the first accepted
// days lie in the lunar year before them) and far from the present, where
// the solar terms have drifted by weeks and a year may hold a month twice.
TEST(ClassicLunarMonths, EveryMonthOfFarYearsIsTheEngines) {
    for (const int32_t year : {FirstAcceptedYear - 1, FirstAcceptedYear, -300000, -1, 0, 20000, 250001,
                               LastAcceptedYear - 1, LastAcceptedYear}) {
        for (const Query& q : EveryMonthOf(year, year)) ExpectSameAsEngine(q);
    }
}

// Random queries over all the accepted years, in one order and then in the
// reverse one, with queries that take each other's place in the memory
// (170 lunar years and 8 months apart) asked in turn.
TEST(ClassicLunarMonths, AnswersDoNotDependOnTheOrderOfTheQueries) {
    std::mt19937_64 random(20240210);
    std::uniform_int_distribution<int32_t> year(FirstAcceptedYear - 1, LastAcceptedYear);
    std::uniform_int_distribution<int> month(1, 12);
    std::vector<Query> queries;
    for (int i = 0; i < 400; ++i)
        queries.push_back({year(random), static_cast<int16_t>(month(random)), (random() & 1) != 0});
    for (const Query& q : queries) ExpectSameAsEngine(q);
    std::reverse(queries.begin(), queries.end());
    for (const Query& q : queries) ExpectSameAsEngine(q);

    const Query rivals[] = {{2024, 1, false}, {2194, 9, false}, {2023, 2, true}, {2193, 10, true}};
    for (int round = 0; round < 3; ++round)
        for (const Query& q : rivals) ExpectSameAsEngine(q);
}

// A query outside the lunar years or the months 1-12 is refused as the
// engine's search refuses it, and takes nothing from the memory.
TEST(ClassicLunarMonths, QueriesOutOfRangeAreRefusedAndRememberNothing) {
    const Query refused[] = {{FirstAcceptedYear - 2, 1, false}, {LastAcceptedYear + 1, 1, false},
                             {2024, 0, false}, {2024, 13, true}, {2024, -1, false}};
    for (const Query& q : refused) {
        EXPECT_THROW(EngineMonths(q), std::invalid_argument) << Text(q);
        EXPECT_THROW(FindLunarMonths(q.Year, q.Month, q.Leap), std::invalid_argument) << Text(q);
    }
    // 2024-13 has the key of 2025-1: the refusal left its slot alone.
    ExpectSameAsEngine({2025, 1, false});
    EXPECT_THROW(FindLunarMonths(2024, 13, false), std::invalid_argument);
}

}  // namespace
}  // namespace velmaro
