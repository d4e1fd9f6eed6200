// The classic model's remembered lunations against the engine's own
// searches: the same lunisolar dates and lunations, to the bit of every node
// value, whatever the order of the questions, near and far from the present.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "calendar_model.h"
#include "classic_lunation_cache.h"

namespace velmaro {
namespace {

bool SameBits(Extended a, Extended b) { return std::memcmp(&a, &b, 10) == 0; }

std::string Text(const Date& d) {
    return std::to_string(d.Year) + "-" + std::to_string(d.Month) + "-" + std::to_string(d.Day);
}

// Both answers for one date; a failure names the date and the field.
void ExpectSameAsEngine(const Date& d) {
    LunarDate want;
    SolarToLunar(d.Year, d.Month, d.Day, want);
    LunarDate got;
    classic::SolarToLunar(d.Year, d.Month, d.Day, got);
    EXPECT_TRUE(got.LunarYear == want.LunarYear && got.LunarMonth == want.LunarMonth &&
                got.LunarDay == want.LunarDay && got.Leap == want.Leap && got.BigMonth == want.BigMonth)
        << "lunisolar date of " << Text(d);

    Lunation a;
    LunationOfDate(d.Year, d.Month, d.Day, a);
    Lunation b;
    classic::LunationOfDate(d.Year, d.Month, d.Day, b);
    EXPECT_TRUE(a.PrevYear == b.PrevYear && a.PrevMonth == b.PrevMonth && a.PrevDay == b.PrevDay &&
                a.PrevHour == b.PrevHour && a.PrevMinute == b.PrevMinute && SameBits(a.PrevNode, b.PrevNode))
        << "new moon of " << Text(d);
    EXPECT_TRUE(a.FullYear == b.FullYear && a.FullMonth == b.FullMonth && a.FullDay == b.FullDay &&
                a.FullHour == b.FullHour && a.FullMinute == b.FullMinute && SameBits(a.FullNode, b.FullNode))
        << "full moon of " << Text(d);
    EXPECT_TRUE(a.NextYear == b.NextYear && a.NextMonth == b.NextMonth && a.NextDay == b.NextDay &&
                a.NextHour == b.NextHour && a.NextMinute == b.NextMinute && SameBits(a.NextNode, b.NextNode))
        << "next new moon of " << Text(d);
}

std::vector<Date> EveryDay(Date first, Date last) {
    std::vector<Date> days;
    for (Date d = first; !(d == AddDays(last, 1)); d = AddDays(d, 1)) days.push_back(d);
    return days;
}

TEST(ClassicLunationCache, EveryDayInDateOrderIsTheEngines) {
    classic::ForgetLunations();
    for (const Date& d : EveryDay({1990, 1, 1}, {2031, 12, 31})) ExpectSameAsEngine(d);
}

// The same days asked in a scrambled order, from an empty memory and from
// one that holds other lunations: the answers do not depend on the order.
TEST(ClassicLunationCache, ScrambledOrderGivesTheSameAnswers) {
    std::vector<Date> days = EveryDay({2010, 1, 1}, {2014, 12, 31});
    std::mt19937 random(7);
    std::shuffle(days.begin(), days.end(), random);
    classic::ForgetLunations();
    for (const Date& d : days) ExpectSameAsEngine(d);
    std::reverse(days.begin(), days.end());
    for (const Date& d : days) ExpectSameAsEngine(d);
}

// Every day of years far from the present, where other roundings decide the
// minutes, and of the first and last accepted years.
struct FarYears {
    Date First;
    Date Last;
};
const FarYears FarSpans[] = {
    {{FirstAcceptedYear, 1, 1}, {FirstAcceptedYear + 1, 12, 31}},
    {{-300000, 1, 1}, {-299999, 12, 31}},
    {{-1, 1, 1}, {0, 12, 31}},
    {{20000, 1, 1}, {20001, 12, 31}},
    {{LastAcceptedYear - 1, 1, 1}, {LastAcceptedYear, 12, 31}},
};

TEST(ClassicLunationCache, EveryDayOfFarYearsIsTheEngines) {
    for (const FarYears& span : FarSpans) {
        classic::ForgetLunations();
        for (const Date& d : EveryDay(span.First, span.Last)) ExpectSameAsEngine(d);
    }
}

TEST(ClassicLunationCache, RandomDatesOfAllAcceptedYearsAreTheEngines) {
    std::mt19937_64 random(20240210);
    std::uniform_int_distribution<int32_t> year(FirstAcceptedYear, LastAcceptedYear);
    std::uniform_int_distribution<int> month(1, 12);
    std::uniform_int_distribution<int> day(1, 31);
    for (int i = 0; i < 4000; ++i) {
        const int32_t y = year(random);
        const auto m = static_cast<int16_t>(month(random));
        const auto d = static_cast<int16_t>(std::min<int>(day(random), DaysInMonth(y, m)));
        ExpectSameAsEngine({y, m, d});
        // And the days around it, which share its lunation.
        ExpectSameAsEngine(AddDays({y, m, d}, 1));
        ExpectSameAsEngine(AddDays({y, m, d}, -15));
    }
}

// Day and month numbers past their ranges are counted on by the engine and
// compared as given; years past the accepted ones overflow there. Both go to
// the engine and give its answers or its error.
TEST(ClassicLunationCache, NumbersPastTheirRangesAndFarYearsAreTheEngines) {
    const Date cases[] = {{2024, 2, 30}, {2024, 4, 31}, {2024, 13, 1}, {2024, 1, 0}, {2023, 12, 32},
                          {2024, 0, 15}, {2024, 3, -1}, {LastAcceptedYear + 5, 6, 1}, {FirstAcceptedYear - 5, 6, 1}};
    for (const Date& d : cases) ExpectSameAsEngine(d);
    for (const int32_t year : {INT32_MAX, INT32_MIN + 1, 100000000}) {
        bool engineThrew = false;
        try {
            LunarDate lunar;
            SolarToLunar(year, 6, 1, lunar);
        } catch (const CalendarRangeError&) {
            engineThrew = true;
        }
        LunarDate lunar;
        if (engineThrew) {
            EXPECT_THROW(classic::SolarToLunar(year, 6, 1, lunar), CalendarRangeError) << year;
        } else {
            ExpectSameAsEngine({year, 6, 1});
        }
    }
}

// The model answers from the memory too.
TEST(ClassicLunationCache, TheClassicModelAnswersAsTheEngine) {
    for (const Date& d : EveryDay({2024, 1, 1}, {2024, 3, 31})) {
        LunarDate want;
        SolarToLunar(d.Year, d.Month, d.Day, want);
        const LunisolarDate got = ClassicModel().SolarToLunar({d.Year, d.Month, d.Day});
        EXPECT_TRUE(got.LunarMonth == want.LunarMonth && got.LunarDay == want.LunarDay && got.Leap == want.Leap)
            << Text(d);
    }
}

// Each thread keeps its own memory; threads asking at once get the engine's
// answers.
TEST(ClassicLunationCache, ThreadsAskingAtOnceGetTheEnginesAnswers) {
    const std::vector<Date> days = EveryDay({1999, 1, 1}, {2000, 12, 31});
    std::vector<int> wrong(2, 0);
    std::vector<std::thread> threads;
    for (int k = 0; k < 2; ++k) {
        threads.emplace_back([&, k] {
            for (size_t i = 0; i < days.size(); ++i) {
                const Date& d = days[k == 0 ? i : days.size() - 1 - i];
                LunarDate want;
                SolarToLunar(d.Year, d.Month, d.Day, want);
                LunarDate got;
                classic::SolarToLunar(d.Year, d.Month, d.Day, got);
                wrong[k] += got.LunarMonth != want.LunarMonth || got.LunarDay != want.LunarDay ||
                            got.Leap != want.Leap || got.LunarYear != want.LunarYear;
            }
        });
    }
    for (std::thread& t : threads) t.join();
    EXPECT_EQ(wrong[0] + wrong[1], 0);
}

}  // namespace
}  // namespace velmaro
