#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "day_cases.h"
#include "holiday_law.h"
#include "holidays.h"
#include "test_calendars.h"

using namespace velmaro;
using namespace velmaro::holidays_test;

namespace {

bool IsSubstituteName(const std::string& Name) { return Name.rfind("대체공휴일(", 0) == 0; }

}  // namespace

TEST(SubstituteHolidays, RealYears) {
    const KoreanHolidays Holidays(TableCalendar::Reference());
    ExpectDays(Holidays, {
        // Before 2014 a lost holiday stays lost.
        {{2013, 2, 12}, {}, "설날 on Sunday 2013-02-10"},
        {{2013, 5, 6}, {}, "어린이날 on Sunday 2013-05-05"},
        {{2006, 5, 8}, {}, "어린이날 and 석가탄신일 on Friday 2006-05-05"},
        // 2014-2020: 설날 and 추석 on a Sunday or another holiday, 어린이날 also on a Saturday.
        {{2014, 9, 10}, {"대체공휴일(추석)"}, "the first substitute: 추석 전날 on Sunday 9-7"},
        {{2015, 9, 29}, {"대체공휴일(추석)"}, "추석 on Sunday 9-27"},
        {{2016, 2, 10}, {"대체공휴일(설날)"}, "설날 전날 on Sunday 2-7"},
        {{2017, 1, 30}, {"대체공휴일(설날)"}, "설날 다음 날 on Sunday 1-29"},
        {{2017, 10, 3}, {"개천절", "추석 전날"}, "추석 전날 on 개천절, a Tuesday"},
        {{2017, 10, 6}, {"대체공휴일(추석)"}, "the day they lose goes to 추석; 개천절 earns none yet"},
        {{2018, 5, 7}, {"대체공휴일(어린이날)"}, "어린이날 on Saturday: the Sunday is passed over"},
        {{2019, 9, 16}, {}, "추석 다음 날 on Saturday 9-14 loses nothing"},
        {{2020, 10, 5}, {}, "개천절 on Saturday earns nothing before 2021"},
        {{2021, 2, 15}, {}, "설날 다음 날 on Saturday 2-13 loses nothing"},
        // From 2021 also 3ㆍ1절, 광복절, 개천절 and 한글날, on Saturdays too.
        {{2021, 8, 16}, {"대체공휴일(광복절)"}, "광복절 on Sunday"},
        {{2021, 10, 4}, {"대체공휴일(개천절)"}, "개천절 on Sunday"},
        {{2021, 10, 11}, {"대체공휴일(한글날)"}, "한글날 on Saturday"},
        {{2021, 12, 27}, {}, "기독탄신일 on Saturday earns nothing before 2023"},
        {{2022, 1, 3}, {}, "1월 1일 on Saturday never earns"},
        {{2022, 5, 9}, {}, "부처님 오신 날 on Sunday earns nothing before 2023"},
        {{2022, 9, 12}, {"대체공휴일(추석)"}, "추석 on Saturday loses nothing, 추석 다음 날 on Sunday does"},
        {{2022, 9, 13}, {}, "one substitute only"},
        {{2022, 12, 26}, {}, "기독탄신일 on Sunday earns nothing before 2023"},
        // From 2023 also 부처님 오신 날 and 기독탄신일.
        {{2023, 1, 24}, {"대체공휴일(설날)"}, "설날 전날 on Saturday nothing, 설날 on Sunday"},
        {{2023, 5, 29}, {"대체공휴일(부처님 오신 날)"}, "부처님 오신 날 on Saturday"},
        {{2024, 2, 12}, {"대체공휴일(설날)"}, "설날 on Saturday nothing, 설날 다음 날 on Sunday"},
        {{2024, 2, 13}, {}, "one substitute only"},
        {{2025, 3, 3}, {"대체공휴일(3ㆍ1절)"}, "3ㆍ1절 on Saturday"},
        {{2025, 5, 5}, {"어린이날", "부처님 오신 날"}, "two holidays on Monday"},
        {{2025, 5, 6}, {"대체공휴일(부처님 오신 날)"}, "they lose one day; 부처님 오신 날 comes first in the regulation"},
        {{2025, 5, 7}, {}, "one substitute only"},
        {{2025, 10, 8}, {"대체공휴일(추석)"}, "추석 전날 on Sunday 10-5"},
        {{2027, 6, 7}, {}, "현충일 on Sunday never earns"},
        {{2027, 12, 27}, {"대체공휴일(기독탄신일)"}, "기독탄신일 on Saturday"},
        // From 2026 also 노동절 and the restored 제헌절.
        {{2027, 5, 3}, {"대체공휴일(노동절)"}, "노동절 on Saturday"},
        {{2027, 7, 19}, {"대체공휴일(제헌절)"}, "제헌절 on Saturday"},
        // Years to come.
        {{2028, 10, 3}, {"개천절", "추석"}, "추석 on 개천절, a Tuesday"},
        {{2028, 10, 5}, {"대체공휴일(개천절)"}, "the day they lose goes to 개천절, first in the regulation"},
        {{2028, 10, 6}, {}, "one substitute only"},
        {{2033, 12, 26}, {"대체공휴일(기독탄신일)"}, "기독탄신일 on Sunday"},
        {{2036, 10, 6}, {"대체공휴일(개천절)"}, "추석 전날 on 개천절, a Friday"},
        {{2036, 10, 7}, {"대체공휴일(추석)"}, "and 추석 다음 날 on Sunday 10-5: two substitutes"},
        {{2039, 10, 4}, {"대체공휴일(추석)"}, "추석 on Sunday 10-2"},
        {{2039, 10, 5}, {"대체공휴일(개천절)"}, "추석 다음 날 on 개천절, a Monday"},
        {{2044, 5, 6}, {"대체공휴일(부처님 오신 날)"}, "어린이날 and 부처님 오신 날 on Thursday"},
        {{2047, 10, 7}, {"대체공휴일(개천절)"}, "추석 전날 on 개천절, a Thursday: past 추석 on Friday and the weekend"},
    });
}

TEST(SubstituteHolidays, HolidaysMovedOntoTheirCases) {
    struct Case {
        int32_t LunarYear;
        int16_t Month;
        Date FirstDay;
        std::vector<DayCase> Days;
    };
    const Case Cases[] = {
        {2029, 4, {2029, 4, 28},
         {{{2029, 5, 5}, {"어린이날", "부처님 오신 날"}, "both on Saturday 2029-05-05"},
          {{2029, 5, 7}, {"대체공휴일(부처님 오신 날)"}, "a weekend day is lost to each of them"},
          {{2029, 5, 8}, {"대체공휴일(어린이날)"}, "a weekend day is lost to each of them"}}},
        {2027, 8, {2027, 9, 19},
         {{{2027, 10, 2}, {"추석 전날"}, "Saturday"},
          {{2027, 10, 3}, {"개천절", "추석"}, "both on Sunday 2027-10-03"},
          {{2027, 10, 5}, {"대체공휴일(개천절)"}, "after 추석 다음 날"},
          {{2027, 10, 6}, {"대체공휴일(추석)"}, "the next free weekday"},
          {{2027, 10, 11}, {"대체공휴일(한글날)"}, "한글날 on Saturday 10-9 comes after them"}}},
        {2028, 4, {2028, 4, 28},
         {{{2028, 5, 5}, {"어린이날", "부처님 오신 날"}, "both on Friday 2028-05-05"},
          {{2028, 5, 6}, {}, "a substitute is never a Saturday"},
          {{2028, 5, 8}, {"대체공휴일(부처님 오신 날)"}, "the Monday after"}}},
        {2015, 4, {2015, 4, 28},
         {{{2015, 5, 5}, {"어린이날", "석가탄신일"}, "both on Tuesday 2015-05-05"},
          {{2015, 5, 6}, {"대체공휴일(어린이날)"}, "석가탄신일 earns nothing in 2015, so the lost day is 어린이날's"}}},
    };
    for (const Case& Case : Cases) {
        StandInCalendar Calendar;
        Calendar.Set(Case.LunarYear, Case.Month, Case.FirstDay);
        const KoreanHolidays Holidays(Calendar);
        ExpectDays(Holidays, Case.Days);
    }
}

TEST(SubstituteHolidays, PassOverOneOffDays) {
    using namespace velmaro::holidays_internal;
    const std::vector<RuleDay> Days = RuleDaysOfYear(2025, TableCalendar::Reference());
    const std::vector<SubstituteDay> Substitutes = SubstituteDaysOf(2025, Days, {{2025, 5, 6}});
    const auto Found = std::find_if(Substitutes.begin(), Substitutes.end(),
                                    [](const SubstituteDay& Day) { return Day.Name == "대체공휴일(부처님 오신 날)"; });
    ASSERT_NE(Found, Substitutes.end());
    EXPECT_EQ(Show(Found->Day), "2025-05-07");
}

TEST(SubstituteHolidays, AlwaysAWeekdayOfItsOwn) {
    const KoreanHolidays Holidays(TableCalendar::Reference());
    // Before 2014 only the next-day rules of 1959-1960 and 1989-1990 gave any.
    const std::map<int32_t, int> EarlierSubstitutes = {{1959, 1}, {1960, 4}, {1989, 1}};
    for (int32_t Year = FirstHolidayYear; Year <= 2050; ++Year) {
        int Substitutes = 0;
        for (const Holiday& Day : Holidays.OfYear(Year)) {
            if (std::none_of(Day.Names.begin(), Day.Names.end(), IsSubstituteName)) continue;
            ++Substitutes;
            const int16_t Weekday = WeekdayOf(Day.Day.Year, Day.Day.Month, Day.Day.Day);
            EXPECT_TRUE(Weekday >= 1 && Weekday <= 5) << Show(Day.Day);
            // The day after a holiday of 1960 could be a one-off day as well.
            const size_t Names = Show(Day.Day) == "1960-12-26" ? 2u : 1u;
            EXPECT_EQ(Day.Names.size(), Names) << Show(Day.Day);
        }
        if (Year < 2014) {
            const auto Known = EarlierSubstitutes.find(Year);
            EXPECT_EQ(Substitutes, Known == EarlierSubstitutes.end() ? 0 : Known->second) << Year;
        }
    }
}

// The day after a holiday on a Sunday, from 27 March 1959 to the end of 1960
// for every holiday, from February 1989 to November 1990 for the holidays of
// one day only.
TEST(SubstituteHolidays, TheNextDayRulesOf1959And1989) {
    const KoreanHolidays Holidays(TableCalendar::Reference());
    ExpectDays(Holidays, {
        {{1959, 3, 2}, {}, "3ㆍ1절 on Sunday 1959-03-01, before the amendment of 27 March"},
        {{1959, 4, 6}, {"대체공휴일(식목일)"}, "식목일 on Sunday 1959-04-05: the first"},
        {{1960, 1, 4}, {"대체공휴일(1월 1일)"}, "1월 3일 on a Sunday: the rule of 1959 spares no day"},
        {{1960, 7, 18}, {"대체공휴일(제헌절)"}, "제헌절 on Sunday"},
        {{1960, 10, 10}, {"대체공휴일(한글날)"}, "한글날 on Sunday"},
        {{1960, 12, 26}, {"대체공휴일(기독탄신일)", "지방선거"}, "the last, on an election day"},
        {{1961, 1, 2}, {"1월 2일"}, "1월 1일 on Sunday 1961: the rule is gone, 1-2 a holiday of its own"},
        {{1961, 1, 4}, {}, "no day after the three of 1961"},
        {{1989, 2, 8}, {}, "설날 전날 on Sunday 1989-02-05: a holiday of several days earns none"},
        {{1989, 10, 2}, {"대체공휴일(국군의 날)"}, "국군의 날 on Sunday 1989-10-01"},
        {{1990, 1, 29}, {}, "설날 다음 날 on Sunday 1990-01-28 earns none"},
        {{1991, 5, 6}, {}, "어린이날 on Sunday 1991-05-05, after the amendment of November 1990"},
    });
}
