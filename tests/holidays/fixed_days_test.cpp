#include <gtest/gtest.h>

#include "day_cases.h"
#include "holidays.h"
#include "test_calendars.h"

using namespace velmaro;
using namespace velmaro::holidays_test;

TEST(FixedHolidays, DaysThatCameAndWent) {
    const KoreanHolidays Holidays(TableCalendar::Reference());
    ExpectDays(Holidays, {
        {{2000, 1, 1}, {"1월 1일"}, "1 January alone is a holiday since 1999"},
        {{2000, 1, 2}, {}, "1월 2일 was dropped in 1999"},
        {{2005, 4, 5}, {"식목일"}, "the last year of 식목일"},
        {{2006, 4, 5}, {}, "식목일 dropped from 2006"},
        {{2007, 7, 17}, {"제헌절"}, "제헌절 kept until the end of 2007"},
        {{2008, 7, 17}, {}, "제헌절 dropped from 2008"},
        {{2025, 7, 17}, {}, "제헌절 still no holiday"},
        {{2026, 7, 17}, {"제헌절"}, "제헌절 a holiday again from 2026"},
        {{2012, 10, 9}, {}, "한글날 not yet a holiday again"},
        {{2013, 10, 9}, {"한글날"}, "한글날 a holiday again from 2013"},
        {{2025, 5, 1}, {}, "근로자의 날 is no public holiday"},
        {{2026, 5, 1}, {"노동절"}, "노동절 from 2026"},
        {{2000, 3, 1}, {"3ㆍ1절"}, "3ㆍ1절"},
        {{2000, 5, 5}, {"어린이날"}, "어린이날"},
        {{2000, 6, 6}, {"현충일"}, "현충일"},
        {{2000, 8, 15}, {"광복절"}, "광복절"},
        {{2000, 10, 3}, {"개천절"}, "개천절"},
        {{2000, 12, 25}, {"기독탄신일"}, "기독탄신일"},
        {{2000, 12, 31}, {}, "no holiday"},
    });
}

TEST(FixedHolidays, NamesSpelledAsTheListsSpellThem) {
    const KoreanHolidays Holidays(TableCalendar::Reference());
    // 3ㆍ1절 is written with U+318D HANGUL LETTER ARAEA, not a middle dot.
    EXPECT_EQ(Holidays.On({2025, 3, 1}), std::vector<std::string>{"3\xE3\x86\x8D" "1\xEC\xA0\x88"});
    EXPECT_EQ(Holidays.On({2025, 1, 1}), std::vector<std::string>{"1\xEC\x9B\x94" " 1\xEC\x9D\xBC"});
}

TEST(FixedHolidays, TheStandingDaysInEveryYear) {
    const StandInCalendar Calendar;
    const KoreanHolidays Holidays(Calendar);
    struct Standing {
        int16_t Month;
        int16_t Day;
        const char* Name;
        int32_t Since;
    };
    const Standing Days[] = {{1, 1, "1월 1일", 1949}, {3, 1, "3ㆍ1절", 1949},   {5, 5, "어린이날", 1975},
                             {6, 6, "현충일", 1956},  {8, 15, "광복절", 1949}, {10, 3, "개천절", 1949},
                             {12, 25, "기독탄신일", 1949}};
    for (int32_t Year = FirstHolidayYear; Year <= LastHolidayYear; ++Year) {
        for (const Standing& Day : Days) {
            if (Year < Day.Since) continue;
            const std::vector<std::string> Names = Holidays.On({Year, Day.Month, Day.Day});
            ASSERT_FALSE(Names.empty()) << Year << "-" << Day.Month << "-" << Day.Day;
            EXPECT_EQ(Names.front(), Day.Name) << Year;
        }
    }
}
