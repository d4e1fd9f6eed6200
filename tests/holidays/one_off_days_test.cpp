#include <gtest/gtest.h>

#include "day_cases.h"
#include "holidays.h"
#include "one_off_days.h"
#include "test_calendars.h"

using namespace velmaro;
using namespace velmaro::holidays_test;

TEST(OneOffHolidays, DaysOfTheOfficialLists) {
    const KoreanHolidays Holidays(TableCalendar::Reference());
    ExpectDays(Holidays, {
        {{2000, 4, 13}, {"제16대 국회의원선거"}, "an election designated a holiday before 2006"},
        {{2002, 7, 1}, {"임시공휴일"}, "the day after the World Cup"},
        {{2002, 12, 19}, {"대통령선거"}, "presidential election"},
        {{2006, 5, 31}, {"전국동시지방선거"}, "the last election made a holiday by designation"},
        {{2007, 12, 19}, {"대통령선거"}, "election days a holiday by the regulation from 2006"},
        {{2015, 8, 14}, {"임시공휴일"}, "70 years of liberation"},
        {{2017, 5, 9}, {"임시공휴일(대통령선거)"}, "presidential election after a vacancy"},
        {{2017, 10, 2}, {"임시공휴일"}, "before 추석"},
        {{2024, 4, 10}, {"제22대국회의원선거"}, "spelled without a space, as the list has it"},
        {{2025, 1, 27}, {"임시공휴일"}, "before 설날"},
        {{2025, 6, 3}, {"임시공휴일(대통령선거)"}, "presidential election after a vacancy"},
        {{2026, 6, 3}, {"전국동시지방선거"}, "the last one-off day published"},
        {{2001, 4, 11}, {}, "no election in 2001"},
    });
}

TEST(OneOffHolidays, NoneKnownAfterTheLastPublishedYear) {
    EXPECT_EQ(LastPublishedYear(), 2027);
    const StandInCalendar Calendar;
    const KoreanHolidays Holidays(Calendar);
    EXPECT_TRUE(Holidays.On({2028, 4, 12}).empty()) << "the 23rd National Assembly election is not yet in a list";
    for (int32_t Year = LastPublishedYear() + 1; Year <= LastHolidayYear; ++Year) {
        for (const Holiday& Day : Holidays.OfYear(Year)) {
            for (const std::string& Name : Day.Names) {
                EXPECT_EQ(Name.find("임시공휴일"), std::string::npos) << Show(Day.Day);
                EXPECT_EQ(Name.find("선거"), std::string::npos) << Show(Day.Day);
            }
        }
    }
}

TEST(OneOffHolidays, EachAloneOnAWorkingDay) {
    const KoreanHolidays Holidays(TableCalendar::Reference());
    for (const holidays_internal::OneOffDay& OneOff : holidays_internal::OneOffDays()) {
        const std::vector<std::string> Names = Holidays.On(OneOff.Day);
        ASSERT_FALSE(Names.empty()) << Show(OneOff.Day);
        EXPECT_EQ(Names.back(), OneOff.Name) << Show(OneOff.Day) << ": a one-off day's name comes last";
        const int16_t Weekday = WeekdayOf(OneOff.Day.Year, OneOff.Day.Month, OneOff.Day.Day);
        EXPECT_NE(Weekday, 0) << Show(OneOff.Day) << " is a Sunday";
        // Saturdays were working days of public offices until 2005; two
        // elections of 1960 fell on days the regulation made holidays too.
        if (OneOff.Day.Year >= 2000) {
            EXPECT_EQ(Names.size(), 1u) << Show(OneOff.Day);
            EXPECT_TRUE(Weekday >= 1 && Weekday <= 5) << Show(OneOff.Day);
        }
    }
    EXPECT_EQ(Holidays.On({1960, 3, 15}), (std::vector<std::string>{"사방의 날", "대통령선거"}));
}
