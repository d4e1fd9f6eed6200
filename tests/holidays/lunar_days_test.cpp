#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "day_cases.h"
#include "holidays.h"
#include "test_calendars.h"

using namespace velmaro;
using namespace velmaro::holidays_test;

namespace {

bool Has(const std::vector<std::string>& Names, const std::string& Name) {
    return std::find(Names.begin(), Names.end(), Name) != Names.end();
}

// The three days named Names[0..2] start on First, and the days around them
// carry none of these names.
void ExpectRun(const KoreanHolidays& Holidays, const Date& First, const std::vector<std::string>& Names) {
    for (int32_t Offset = -1; Offset <= static_cast<int32_t>(Names.size()); ++Offset) {
        const Date Day = DaysAfter(First, Offset);
        const std::vector<std::string> Found = Holidays.On(Day);
        for (size_t Index = 0; Index < Names.size(); ++Index) {
            EXPECT_EQ(Has(Found, Names[Index]), Offset == static_cast<int32_t>(Index))
                << Show(Day) << " " << Names[Index];
        }
    }
}

}  // namespace

TEST(LunarHolidays, TheDaysOfKnownYears) {
    struct Case {
        Date Seollal;  // lunar 1-1
        Date Buddha;   // lunar 4-8
        Date Chuseok;  // lunar 8-15
        const char* Why;
    };
    const Case Cases[] = {
        {{2000, 2, 5}, {2000, 5, 11}, {2000, 9, 12}, "first year of the range"},
        {{2001, 1, 24}, {2001, 5, 1}, {2001, 10, 1}, "leap month 4"},
        {{2006, 1, 29}, {2006, 5, 5}, {2006, 10, 6}, "leap month 7 pushes 추석 into October"},
        {{2012, 1, 23}, {2012, 5, 28}, {2012, 9, 30}, "leap month 3"},
        {{2017, 1, 28}, {2017, 5, 3}, {2017, 10, 4}, "leap month 5"},
        {{2020, 1, 25}, {2020, 4, 30}, {2020, 10, 1}, "leap month 4: 4-8 of the ordinary month"},
        {{2023, 1, 22}, {2023, 5, 27}, {2023, 9, 29}, "leap month 2"},
        {{2024, 2, 10}, {2024, 5, 15}, {2024, 9, 17}, "a common year"},
        {{2033, 1, 31}, {2033, 5, 6}, {2033, 9, 8}, "the year of the 2033 problem"},
        {{2050, 1, 23}, {2050, 5, 28}, {2050, 9, 30}, "last year of the reference table"},
    };
    const KoreanHolidays Holidays(TableCalendar::Reference());
    for (const Case& Case : Cases) {
        SCOPED_TRACE(std::to_string(Case.Seollal.Year) + ": " + Case.Why);
        ExpectRun(Holidays, DaysAfter(Case.Seollal, -1), {"설날 전날", "설날", "설날 다음 날"});
        ExpectRun(Holidays, DaysAfter(Case.Chuseok, -1), {"추석 전날", "추석", "추석 다음 날"});
        ExpectRun(Holidays, Case.Buddha, {Case.Buddha.Year <= 2017 ? "석가탄신일" : "부처님 오신 날"});
    }
}

TEST(LunarHolidays, LeapMonthsHoldNoHoliday) {
    const KoreanHolidays Holidays(TableCalendar::Reference());
    ExpectDays(Holidays, {
        {{2020, 5, 30}, {}, "4-8 of the leap month 4 of 2020"},
        {{2006, 9, 7}, {}, "8-15 counted as if leap month 7 of 2006 were month 8"},
    });
}

TEST(LunarHolidays, BuddhasBirthdayRenamedFrom2018) {
    const KoreanHolidays Holidays(TableCalendar::Reference());
    ExpectDays(Holidays, {
        {{2017, 5, 3}, {"석가탄신일"}, "the name until the October 2017 amendment"},
        {{2018, 5, 22}, {"부처님 오신 날"}, "the name of the lists from 2018"},
    });
}

TEST(LunarHolidays, ACalendarOutsideTheLunarYearIsRejected) {
    struct Case {
        int16_t Month;
        Date FirstDay;
        const char* Why;
    };
    const Case Cases[] = {
        {1, {2026, 1, 29}, "a calendar numbering lunar years by the year they end in"},
        {8, {2025, 13, 1}, "a date that does not exist"},
        {4, {2024, 4, 27}, "a year too early"},
    };
    for (const Case& Case : Cases) {
        StandInCalendar Calendar;
        Calendar.Set(2025, Case.Month, Case.FirstDay);
        const KoreanHolidays Holidays(Calendar);
        const auto ExpectBrokenCalendar = [&Case](const auto& Ask) {
            try {
                Ask();
                ADD_FAILURE() << "accepted " << Case.Why;
            } catch (const HolidayRangeError& Error) {
                ADD_FAILURE() << "taken for a range error: " << Error.what();
            } catch (const std::logic_error& Error) {
                EXPECT_NE(std::string(Error.what()).find("lunar year 2025"), std::string::npos) << Error.what();
            }
        };
        ExpectBrokenCalendar([&] { Holidays.OfYear(2025); });
        ExpectBrokenCalendar([&] { Holidays.On({2025, 1, 1}); });
    }
}
